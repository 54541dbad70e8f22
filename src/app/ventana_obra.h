#pragma once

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

class QPrinter;

namespace tabicor {

class Conexion;

// La obra abierta: las partidas que el usuario fue agregando desde el asistente y la tabla de
// materiales de todas juntas. Vive al lado del asistente, en una ventana propia; las cantidades
// se calculan siempre de nuevo con el catálogo, nunca se guardan.
class VentanaObra : public QWidget
{
    Q_OBJECT

public:
    explicit VentanaObra(const Conexion &cn, QWidget *parent = nullptr);

    // Agrega una partida al final y muestra la ventana.
    void agregarPartida(const Partida &partida);
    // Abre un archivo .obra en lugar de la obra actual (preguntando antes si hay cambios sin
    // guardar). Un archivo que no se puede usar deja la obra como estaba y lo dice.
    bool abrirArchivo(const QString &ruta);
    bool guardar();
    bool guardarComo();
    bool exportarCsv();
    // El informe de la obra: sus páginas en la vista previa (desde donde también se imprime), o
    // directamente en la impresora o el archivo PDF que el usuario elija.
    void vistaPrevia();
    void imprimir();
    void copiarMateriales();
    // Si hay cambios sin guardar pregunta qué hacer; devuelve false si el usuario cancela.
    bool confirmarDescarte();

    // Lo que imprime el informe de la obra.
    DatosInformeObra datosInforme() const;

    const Obra &obra() const { return m_obra; }
    const QString &ruta() const { return m_ruta; }
    bool modificada() const { return m_modificada; }
    const std::vector<MaterialObra> &materiales() const { return m_materiales; }
    // La lista de cortes de la obra y el nombre de la partida de cada pieza, por su número.
    const std::vector<CortesPerfil> &cortes() const { return m_cortes; }
    const QStringList &nombresCortes() const { return m_nombresCortes; }
    // Muestra la ventana «Lista de cortes» (creada la primera vez).
    class ListaCortes &listaCortes();

    // Lo que el usuario contesta, reemplazable en las pruebas: el archivo elegido (vacío si
    // cancela) y la respuesta a "¿Guardar los cambios?".
    std::function<QString(bool guardar, const QString &filtro, const QString &sugerido)> elegirArchivo;
    std::function<QMessageBox::StandardButton(const QString &texto)> preguntarGuardar;

    QLineEdit *txtNombre = nullptr;
    QTableWidget *grdPartidas = nullptr;
    QTableWidget *grdMateriales = nullptr;
    QLabel *lblAhorro = nullptr;
    QLabel *lblAvisos = nullptr;
    QPushButton *cmdQuitar = nullptr;
    QPushButton *cmdAbrir = nullptr;
    QPushButton *cmdGuardar = nullptr;
    QPushButton *cmdGuardarComo = nullptr;
    QPushButton *cmdCopiar = nullptr;
    QPushButton *cmdExportar = nullptr;
    QPushButton *cmdVistaPrevia = nullptr;
    QPushButton *cmdImprimir = nullptr;
    QPushButton *cmdCerrar = nullptr;
    QPushButton *cmdCortes = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void crearControles();
    void recalcular();
    void mostrarPartidas();
    void mostrarMateriales();
    void quitarPartida();
    void cambiarMedida(int fila, int columna, double valor);
    void marcarModificada(bool modificada);
    bool escribirEn(const QString &ruta);
    void avisar(const QString &texto);
    // Dibuja el informe en la impresora dada; devuelve la falla, vacía si no hubo.
    QString dibujarInforme(QPrinter &destino) const;
    std::unique_ptr<QPrinter> papel() const;

    const Conexion &m_cn;
    Obra m_obra;
    QString m_ruta;
    bool m_modificada = false;
    // Por partida: el título del sistema, o sin valor si ya no está en el catálogo, y el motivo
    // por el que no entra en la tabla (vacío si entra).
    std::vector<std::optional<QString>> m_titulos;
    std::vector<QString> m_fallas;
    std::vector<MaterialObra> m_materiales;
    std::vector<CortesPerfil> m_cortes;
    QStringList m_nombresCortes;
    class ListaCortes *m_listaCortes = nullptr;
    bool m_mostrando = false;
};

} // namespace tabicor
