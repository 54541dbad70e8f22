#pragma once

#include "comparar/sistemas_comparables.h"

#include "obra/calculo_obra.h"
#include "obra/consolidacion.h"
#include "obra/cortes_obra.h"
#include "obra/obra.h"
#include "print/documento_obra.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QTimer;
class QToolButton;
class QUndoStack;
class QKeyEvent;
class QPrinter;

namespace tabicor {

class Conexion;

// La obra abierta: las partidas que el usuario fue agregando desde el asistente y la tabla de
// materiales de todas juntas. Es una ventana de herramienta del asistente, puesta a su lado; las
// cantidades se calculan siempre de nuevo con el catálogo, nunca se guardan. Se maneja como un
// documento: nueva, abrir, guardar, guardar como, y al cerrarla con cambios se pregunta qué hacer
// con ellos; descartarlos vuelve a la obra guardada (o a una obra vacía si nunca se guardó).
class VentanaObra : public QWidget
{
    Q_OBJECT

public:
    explicit VentanaObra(const Conexion &cn, QWidget *parent = nullptr);
    ~VentanaObra() override;

    // Muestra la ventana al lado del asistente (si estaba cerrada) y la deja activa.
    void mostrar();
    // Agrega una partida al final y muestra la ventana (el teclado queda en el asistente).
    void agregarPartida(const Partida &partida);
    // Una obra vacía en lugar de la actual (preguntando antes si hay cambios sin guardar).
    bool nueva();
    // Abre un archivo .obra en lugar de la obra actual. Primero lo lee: un archivo que no se puede
    // usar deja la obra como estaba, lo dice y no pregunta nada; después pregunta por los cambios
    // sin guardar de la obra abierta.
    bool abrirArchivo(const QString &ruta);
    // La que el usuario elige en el diálogo de abrir; false si no eligió o no se pudo abrir.
    bool abrirElegido();
    bool guardar();
    bool guardarComo();
    bool exportarCsv();
    // El informe de la obra: sus páginas en la vista previa (desde donde también se imprime), o
    // directamente en la impresora o el archivo PDF que el usuario elija.
    void vistaPrevia();
    void imprimir();
    void copiarMateriales();
    // Si hay cambios sin guardar pregunta qué hacer con ellos: guardarlos, descartarlos (la obra
    // vuelve a la última guardada) o cancelar. Devuelve false si el usuario cancela o si guardar
    // no se pudo.
    bool confirmarDescarte();

    // Lo que imprime el informe de la obra.
    DatosInformeObra datosInforme() const;

    // El plano y sus trazos (obra_plano.cpp). Pone `partida` en lugar de la de `indice` y recalcula;
    // si la obra no termina de calcularse lo dice, la deja como estaba y devuelve false.
    bool cambiarPartida(size_t indice, const Partida &partida);
    void quitarPartidaEn(size_t indice);
    void fijarPlano(const std::optional<PlanoObra> &plano);
    // La ventana del plano de esta obra, creada la primera vez.
    class VentanaPlano &ventanaPlano();
    const Conexion &conexion() const { return m_cn; }
    // Si está puesta, agregarPartida se la pasa a la partida sin trazo que llega (la del asistente)
    // antes de calcularla, una sola vez: así la ventana del plano le da las medidas de su trazo.
    std::function<void(Partida &)> alAgregarPartida;

    const Obra &obra() const { return m_obra; }
    const QString &ruta() const { return m_ruta; }
    bool modificada() const { return m_modificada; }
    const std::vector<MaterialObra> &materiales() const { return m_materiales; }
    // La lista de cortes de la obra y el nombre de la partida de cada pieza, por su número.
    const std::vector<CortesPerfil> &cortes() const { return m_cortes; }
    const QStringList &nombresCortes() const { return m_nombresCortes; }
    // Muestra la ventana «Lista de cortes» (creada la primera vez).
    class ListaCortes &listaCortes();
    // La cuenta con precios de la obra, debajo de sus materiales.
    class PanelPresupuesto &presupuesto() const { return *m_presupuesto; }

    // Lo que el usuario contesta, reemplazable en las pruebas: el archivo elegido (vacío si
    // cancela) y la respuesta a "¿Guardar los cambios?".
    std::function<QString(bool guardar, const QString &filtro, const QString &sugerido)> elegirArchivo;
    std::function<QMessageBox::StandardButton(const QString &texto)> preguntarGuardar;
    // Si el usuario quiere recuperar la obra que quedó sin guardar (true: sí).
    std::function<bool(const QString &texto)> preguntarRecuperar;

    // Cada cuánto, en milisegundos desde el primer cambio sin guardar, se escribe la copia de
    // recuperación (ventana_obra_recuperacion.cpp).
    int intervaloAutoguardado = 30000;
    // Al abrir el programa: si quedó la copia de una obra sin guardar (el programa no se cerró
    // bien), pregunta si se recupera; sí la pone en la ventana, con cambios sin guardar; no la borra.
    bool ofrecerRecuperacion();

    QLineEdit *txtNombre = nullptr;
    QTableWidget *grdPartidas = nullptr;
    QTableWidget *grdMateriales = nullptr;
    QLabel *lblAhorro = nullptr;
    QLabel *lblAvisos = nullptr;
    QPushButton *cmdQuitar = nullptr;
    QPushButton *cmdNueva = nullptr;
    QPushButton *cmdAbrir = nullptr;
    QPushButton *cmdGuardar = nullptr;
    QPushButton *cmdGuardarComo = nullptr;
    QPushButton *cmdCopiar = nullptr;
    QPushButton *cmdExportar = nullptr;
    QPushButton *cmdVistaPrevia = nullptr;
    QPushButton *cmdImprimir = nullptr;
    QPushButton *cmdCerrar = nullptr;
    QPushButton *cmdCortes = nullptr;
    QPushButton *cmdAberturas = nullptr;
    // Los sistemas del mismo uso para la partida elegida (obra_comparar.cpp).
    QPushButton *cmdComparar = nullptr;

    // Pone `sistema` en la partida `indice` con sus mismas medidas, aberturas, esquinas y nombre, y
    // calcula la obra de nuevo; si no se puede calcular, la partida queda como estaba y lo dice.
    // Es el único camino por el que la comparación cambia la obra. Dice si cambió.
    bool cambiarSistemaPartida(size_t indice, const SistemaComparable &sistema);
    // Muestra la ventana de la comparación (por omisión, modal); las pruebas la manejan sin esperar.
    std::function<void(class VentanaComparacion &)> mostrarComparacion;

    QPushButton *cmdPlano = nullptr;

    QPushButton *cmdDuplicar = nullptr;
    // Las obras abiertas o guardadas últimamente, en un menú junto a «Abrir...» (Ctrl+R).
    QToolButton *cmdRecientes = nullptr;
    // Deshacer (Ctrl+Z) y rehacer (Ctrl+Y) cualquier cambio de la obra; duplicar la partida elegida
    // (Ctrl+D). También en el menú de la tabla de partidas.
    QAction *accDeshacer = nullptr;
    QAction *accRehacer = nullptr;
    QAction *accDuplicar = nullptr;
    QUndoStack &deshacer() const { return *m_deshacer; }
    // Una copia de la partida elegida justo debajo de ella.
    void duplicarPartida();
    // Ordena las partidas por lo que muestra la columna dada (un clic en su título).
    void ordenarPor(int columna);

signals:
    // La obra cambió (una partida, el plano, otra obra abierta): quien la muestra se pone al día.
    void obraCambiada();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    friend class CambioObra;
    void crearControles();
    // La carpeta donde se proponen los archivos de la obra (guardar como, exportar): la de su
    // archivo, nunca una que el programa borra al salir; sin archivo, la de documentos.
    QString carpetaDeArchivos() const;
    // ventana_obra_edicion.cpp: la pila de cambios. Quien cambia m_obra llama a registrarCambio con
    // lo que hizo; aplicar() pone una obra de la pila; olvidarCambios() empieza la pila de nuevo
    // (una obra abierta, nueva o descartada).
    void crearEdicion();
    QWidget *crearRecientes();
    void registrarCambio(const QString &texto, int fusion = -1);
    void aplicar(const Obra &obra);
    void olvidarCambios();
    void crearAutoguardado();
    // Con cambios sin guardar, la copia se escribirá pronto; sin cambios, se borra.
    void programarAutoguardado();
    void autoguardar();
    // Calcula la obra de nuevo (solo lo que cambió); si no termina en su presupuesto lo avisa y
    // devuelve false, y quien cambió la obra la devuelve a como estaba.
    bool recalcular();
    void mostrarPartidas();
    void mostrarMateriales();
    void quitarPartida();
    // Las aberturas y esquinas de la partida elegida, en su diálogo (obra_aberturas.cpp).
    void editarAberturas();
    // La comparación de la partida elegida con los sistemas de su uso (obra_comparar.cpp).
    void compararPartida();
    void cambiarMedida(int fila, int columna, double valor);
    void marcarModificada(bool modificada);
    // La obra pasa a ser `obra`, guardada tal cual en `ruta` (vacía: nunca guardada).
    bool reemplazarObra(Obra obra, const QString &ruta);
    // La muestra (al lado del asistente si estaba cerrada) sin quitarle el teclado a quien lo tiene.
    void aparecer();
    void ubicarJuntoAlAsistente();
    // El botón o el rótulo de esta ventana cuya tecla de acceso es `tecla` (Alt y una letra).
    QWidget *controlDeTecla(const QKeyEvent *tecla) const;
    bool escribirEn(const QString &ruta);
    void avisar(const QString &texto);
    // Dibuja el informe en la impresora dada; devuelve la falla, vacía si no hubo.
    QString dibujarInforme(QPrinter &destino) const;
    struct DocumentoUnico informe();
    std::unique_ptr<QPrinter> papel() const;

    const Conexion &m_cn;
    Obra m_obra;
    // La obra como quedó en su archivo la última vez que se abrió o se guardó: a ella vuelve
    // "Descartar".
    Obra m_guardada;
    QString m_ruta;
    bool m_modificada = false;
    // Por partida: el título del sistema, o sin valor si ya no está en el catálogo, y el motivo
    // por el que no entra en la tabla (vacío si entra).
    std::vector<std::optional<QString>> m_titulos;
    std::vector<QString> m_fallas;
    std::vector<QString> m_noAptas; // por qué su sistema no puede construirla; vacío si puede
    // Una frase por partida no apta, como las escriben el CSV y la línea de órdenes.
    QStringList noAptas() const;
    std::vector<MaterialObra> m_materiales;
    CalculoObra m_calculo;
    std::vector<CortesPerfil> m_cortes;
    QStringList m_nombresCortes;
    class ListaCortes *m_listaCortes = nullptr;
    class PanelPresupuesto *m_presupuesto = nullptr;
    // Ventana aparte, no hija: sus botones no comparten las teclas de acceso de la obra.
    std::unique_ptr<class VentanaPlano> m_ventanaPlano;
    bool m_mostrando = false;
    QUndoStack *m_deshacer = nullptr;
    // La obra como quedó después del último cambio registrado: el «antes» del próximo.
    Obra m_ultima;
    bool m_aplicando = false;
    int m_columnaOrden = -1;
    bool m_ordenAscendente = true;
    QTimer *m_autoguardado = nullptr;
};

// Si quedó la copia de una obra sin guardar que ningún otro programa abierto está escribiendo.
bool hayObraPorRecuperar();

// Dónde poner una ventana de `tamano` (con su marco) junto a `asistente` dentro de `pantalla`: a
// su derecha si cabe, si no a su izquierda, si no donde menos lo tape; arriba a la altura del
// asistente, sin salir de la pantalla.
inline constexpr int kSeparacionVentanas = 8;
QPoint lugarJunto(const QRect &asistente, const QSize &tamano, const QRect &pantalla);

} // namespace tabicor
