#pragma once

#include "calc/grilla_reporte.h"
#include "calc/longitud.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "catalog/recordset.h"
#include "comparar/sistemas_comparables.h"
#include "precios/lista_precios.h"
#include "obra/obra.h"
#include "modelo/familia.h"
#include "modelo/sistema.h"
#include "controles.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace tabicor {

// La única ventana del asistente. Guarda la conexión al catálogo, los dos recordsets que viven
// entre eventos y todos los controles. La página actual y la familia del sistema elegido viven
// en un solo lugar cada una (m_pagina, m_familia); lo demás del asistente, en los
// controles (los ítems elegidos, las marcas de las opciones de impresión). Los manejadores unen
// la lógica del núcleo con los controles, cada subsistema en su archivo (navegacion, teclado,
// seleccion, resultados, calculo, impresion...).
class frmTabicor : public QWidget
{
    Q_OBJECT

public:
    // carpetaPrograma: la carpeta del catálogo; por omisión, la del ejecutable.
    explicit frmTabicor(const QString &carpetaPrograma = QString(), QWidget *parent = nullptr);
    ~frmTabicor() override;

    using Familia = tabicor::Familia;

    // Arranque: abre el catálogo. Si falla, muestra el mensaje de arranque y deja la ventana en
    // el estado de arranque fallido (solo "Cancelar" sigue). Dice si el catálogo se abrió.
    bool Form_Load();

    // El icono de un mensaje (los valores son los de los estilos de mensaje de siempre).
    enum class Icono { Ninguno = 0, Critico = 16, Advertencia = 48, Informacion = 64 };
    // Un mensaje modal con un solo botón Aceptar. Un título vacío da el de la aplicación.
    void msgBox(const QString &texto, Icono icono = Icono::Ninguno, const QString &titulo = QString());

    // Corre un paso que lee el catálogo. Una falla del motor (o del contenido del catálogo) se
    // vuelve un mensaje claro que dice qué no se pudo leer y con las palabras del motor; la
    // ventana queda donde estaba. Devuelve false cuando el paso falló.
    bool leerCatalogo(const QString &que, const std::function<void()> &paso);

    // Lo que hizo la descarga, en orden ("cnBase cerrada", "rsResultado liberado", ...).
    const QStringList &registroDescarga() const { return m_registroDescarga; }

    // ---- las páginas del asistente (navegacion.cpp) ----
    enum class Pagina { Inicio, Paredes, Revestimientos, Cielorrasos, Resultado, Calculo };
    // La página que se ve: el único lugar que la guarda.
    Pagina paginaActual() const { return m_pagina; }
    // Muestra y habilita el marco de `pagina` y oculta y deshabilita los demás (la ficha del
    // resultado sigue habilitada detrás del cálculo). El único lugar que cambia de página.
    void mostrarPagina(Pagina pagina);
    // El marco de una página.
    QWidget *marcoPagina(Pagina pagina) const;
    // La página de preguntas de una familia.
    static Pagina paginaPreguntas(Familia familia);

    // ---- la familia del sistema que se busca o se ve ----
    // El botón de la página de inicio de cada familia: 0 paredes, 1 cielorrasos, 2 revestimientos.
    static int indiceOpcion(Familia familia);
    // Fijan la familia del sistema y el tipo de la última búsqueda de cielorrasos (que las otras
    // familias no tocan ni leen); el Tag de frmResultado ("P", "R", "C") y el de frmFinalPared
    // ("JT", "DES") los muestran a quien los lee.
    void fijarFamilia(Familia familia);
    void fijarTipoCielorraso(TipoCielorraso tipo);

    // ---- estado de la ventana ----
    Conexion cnBase;
    std::unique_ptr<Recordset> rsResultado;
    std::unique_ptr<Recordset> rsCalculo;
    std::optional<Sistema> m_sistema; // el de rsCalculo, leído al entrar a la página del cálculo
    GrillaReporte grdReporte;

    // ---- los controles que también manejan las listas de preguntas (seleccion.cpp); los demás se
    // hallan por su nombre de objeto ----
    QPushButton *cmdAnterior = nullptr;
    QPushButton *cmdSiguiente = nullptr;
    QPlainTextEdit *txtAyuda = nullptr;

    // ---- sistemas que cumplen las respuestas (resultados.cpp) ----
    void MostrarSistema();
    void ActualizarNavegacion();
    // El Id del sistema a la vista (el que se calcula e imprime); vacío si no hay ninguno.
    QString sistemaImpreso() const;

    // ---- cálculo de materiales (calculo.cpp, copiar.cpp) ----
    // Las reglas de escritura numérica sobre una caja de la ventana (la de la superficie): el
    // carácter que pasa por uno tecleado (0 lo traga), y la reparación después de un cambio.
    qint16 ANumerico(QLineEdit *Objeto, qint16 &KeyCode, qint32 lngCantEnteros, qint32 lngCantDec);
    void ValidarTexto(QLineEdit *Objeto, qint16 intEnteros);
    // La tabla del último cálculo al portapapeles, si está a la vista.
    void copiarTablaMateriales();

    // ---- la obra junto al asistente (obra.cpp) ----
    // La ventana de la obra, creada la primera vez que hace falta.
    class VentanaObra &ventanaObra();
    // El nombre corto de una partida nueva, pedido al usuario; sin valor si el usuario cancela.
    std::function<std::optional<QString>()> pedirNombrePartida;

    // ---- la comparación de los sistemas del mismo uso (comparar_sistemas.cpp) ----
    // Muestra la ventana de la comparación (por omisión, modal); las pruebas la manejan sin esperar.
    std::function<void(class VentanaComparacion &)> mostrarComparacion;
    // La lista de precios con que se compara; por omisión, la del usuario.
    std::function<ListaPrecios()> listaPrecios;
    // Abre la página del cálculo de `sistema` con las medidas, aberturas y esquinas de `partida`, y
    // calcula. Dice si llegó a la página del cálculo.
    bool abrirSistemaComparado(const SistemaComparable &sistema, const Partida &partida);

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void crearControles();
    void crearPaginaInicio();
    void crearPaginasPreguntas();
    void crearPaginaResultado();
    void crearPaginaCalculo();
    void conectarEventos();
    void conectarSeleccion();
    void conectarResultados();
    void conectarCalculo();
    void conectarImpresion();
    void conectarVistaPrevia();
    void conectarObra();
    void conectarAberturas();
    void conectarComparacion();
    void cmdComparar_Click();
    void cmdAberturas_Click();
    // La partida que la página calcula, sin nombre; sin valor si no hay sistema elegido. Lanza
    // ErrorCatalogo si no se puede leer.
    std::optional<Partida> partidaPagina();
    void conectarLongitud();
    // Pregunta por los cambios sin guardar de la obra y cierra su ventana; false si el usuario cancela.
    bool cerrarObra();

    // Enter como Tab, Enter sobre un botón enfocado, los botones predeterminado y de cancelar (teclado.cpp).
    bool Form_KeyPress(QWidget *destino, QKeyEvent *tecla);

    // ---- impresión (impresion.cpp) ----
    // Muestra el aviso de impresión y bloquea los botones mientras corre `trabajo`.
    void conAvisoDeImpresion(const std::function<void()> &trabajo);
    // "I&mprimir >" y los botones que lo acompañan, habilitados juntos (pagina_calculo.cpp).
    void habilitarImprimir(bool habilitado);
    // Vista previa e Imprimir en: visibles con la página del cálculo, habilitados con "I&mprimir >".
    void mostrarBotonesImpresion();
    void prepararCopiaTabla();
    // Nombres y descripciones para los lectores de pantalla (accesibilidad.cpp).
    void nombrarParaLectores();
    void prepararTrabajo(const QString &documento);
    std::shared_ptr<class ImpresoraQt> m_impresora;
    bool m_impresionPdf = false;
    bool m_impresionDetenida = false;
    QStringList m_archivosImpresos;
    QStringList m_fallasImpresion;

    // ---- cálculo de materiales: la superficie y la tabla de materiales (calculo.cpp) ----
    bool txtM2_KeyPress(QKeyEvent *tecla);
    // La tabla que se ve ya no corresponde a lo escrito: se oculta y el informe no la imprime.
    void olvidarCalculo();
    // El único lugar que dice si la tabla a la vista es la del cálculo vigente: la opción del
    // informe, "Agregar a la obra" y "Aberturas..." siguen a esa marca (pagina_calculo.cpp).
    void marcarCalculoVigente(bool vigente);
    // La reparación de una caja de metros (la superficie, la longitud) después de un cambio: las
    // reglas de escritura, y las mismas cifras como máximo para lo que se pegó.
    void repararMetros(QLineEdit *caja);
    // Una tecla en una caja de metros (la superficie, la longitud) bajo las reglas numéricas.
    bool teclaNumerica(QLineEdit *caja, QKeyEvent *tecla);
    // Muestra el aviso debajo de la caja, o lo oculta si está vacío.
    void avisarMedida(QLineEdit *caja, const QString &aviso);
    // El lugar para el texto en la columna de grdVisible, en twips.
    double anchoTextoGrilla() const;

    // ---- sistemas que cumplen las respuestas (resultados.cpp) ----
    // Abre rsResultado con `abrir` y muestra la página del resultado en su primera fila. Una
    // sentencia que falla, un resultado vacío o una fila ilegible dejan al usuario en la página
    // de preguntas con un mensaje. Dice si se muestra la página del resultado.
    bool buscarSistemas(const QString &sinSistemas, const std::function<void()> &abrir);
    // La ficha de la fila actual; false (con un mensaje, sin cambiar nada) si no se pudo leer.
    bool mostrarSistemaLeido();
    void pasarRegistro(bool adelante);
    void enfocarRegistro(QPushButton *primero, QPushButton *segundo);

    class VentanaObra *m_ventanaObra = nullptr;
    // Las aberturas y esquinas escritas en la página: entran en su cálculo y en la partida que se
    // agrega a la obra.
    std::vector<Abertura> m_aberturas;
    int m_esquinas = 0;
    QString m_carpetaPrograma;
    QStringList m_registroDescarga;
    bool m_descargado = false;
    Pagina m_pagina = Pagina::Inicio;
    Familia m_familia = Familia::Cielorrasos;
    // Por qué el sistema no puede construir lo del último cálculo; vacío si puede. Lo dicen la
    // tabla de la página y el informe impreso.
    QString m_noApta;
    // El texto de cierre del último cálculo vigente tal como lo muestra la tabla (con lo que dicen
    // las aberturas y la longitud estimada): el informe imprime ese mismo. Sin valor sin cálculo.
    std::optional<QString> m_cierreCalculo;
    TipoCielorraso m_tipoCielorraso = TipoCielorraso::Ninguno;

    // ---- lo que solo usa la ventana misma, desde sus archivos ----
private:
    static QString tituloAplicacion() { return QStringLiteral("AsistenteTabicor"); }
    // Cierre: cierra la conexión y los dos recordsets, en ese orden. Corre una sola vez.
    void Form_Unload();
    // La familia del botón marcado en la página de inicio.
    Familia familiaElegida() const;
    bool cnBaseCreada = false;
    double dblMargenIzq = 1.0;

    // Los controles que nadie maneja desde afuera: las imágenes, los rótulos y los marcos.
    QFrame *Frame2 = nullptr;
    Imagen *Image1 = nullptr;
    Imagen *Image4 = nullptr;
    Imagen *Image3 = nullptr;
    Imagen *Image2 = nullptr;
    QWidget *frmSalidaPared = nullptr;
    Imagen *imgPared = nullptr;
    QLabel *Label18 = nullptr, *Label20 = nullptr, *Label22 = nullptr, *Label24 = nullptr;
    QLabel *Label19 = nullptr, *Label21 = nullptr;
    QLabel *lblA = nullptr, *lblB = nullptr, *lblC = nullptr, *lblD = nullptr;
    QLabel *lblTP = nullptr, *lblAis = nullptr, *lblHoja = nullptr;
    QLabel *Label1 = nullptr; // la "/" entre el sistema a la vista y el total
    Imagen *Image5 = nullptr;
    QWidget *Frame1 = nullptr;
    Imagen *Image6 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label11 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QLabel *lblLongitud = nullptr;
    QLabel *lblLongitudM = nullptr;
    // El título del sistema junto a su número en la página del resultado.
    QLabel *lblTitulo = nullptr;
    QLabel *lblImprimiendo = nullptr;

    // ---- navegación entre páginas (navegacion.cpp) ----
    void cmdSiguiente_Click();
    void cmdAnterior_Click();
    void cmdCancelar_Click();
    // ---- listas de preguntas (seleccion.cpp) ----
    void CargarUsosParedes();
    void CargarUsosRevestimientos();
    void CargarUsosCielorrasos();
    // ---- sistemas que cumplen las respuestas (resultados.cpp) ----
    void BuscarParedes();
    void BuscarRevestimientos();
    void BuscarCielorrasos();
    void cmdSiguienteReg_Click();
    void cmdAnteriorReg_Click();
    // ---- cálculo de materiales (calculo.cpp) ----
    void txtM2_GotFocus();
    void txtM2_Change();
    void cmdCalcular_Click();
    void CalcularMateriales();
    // De qué recordset lee una plantilla sus campos.
    enum class Origen : quint8 { Resultado = 1, Calculo = 2 };
    // Llena las marcas de una plantilla en su lugar con los campos de la fila actual de `origen`;
    // blnReparto reparte 80/20 las dos primeras expresiones distintas.
    void CompletarPlantilla(QString &strPlantilla, Origen origen, bool blnReparto);
    // ---- impresión (impresion.cpp) ----
    void HabilitarImpresion();
    void ImprimirCaratula();
    void ImprimirEspecificacion();
    void ImprimirCalculo();
    // ---- la longitud de la pared o el perímetro del local (longitud.cpp) ----
    // La longitud que usa el cálculo: la escrita, o la estimada para el sistema que se ve.
    LongitudCalculo longitudUsada() const;
    // Al entrar en la página de cálculo: la caja de la longitud vacía, diciendo qué pide.
    void prepararLongitud();
    // Pone primero en el texto de cierre lo que debe decir de una longitud estimada.
    void agregarAvisoLongitud(QString &texto2) const;
    // La altura elegida en la lista de la pared o del revestimiento; sin valor si no se conoce.
    std::optional<double> alturaElegida() const;
    // Por qué el sistema que se ve no puede construir lo escrito (razonNoApta); vacío si puede.
    QString razonNoAptaPagina() const;
    // ---- la obra junto al asistente (obra.cpp) ----
    // Agrega a la obra abierta el sistema que se ve, con la superficie de su cálculo.
    void cmdAgregarObra_Click();
    // ---- impresión (impresion.cpp, vista_previa.cpp) ----
    void chkCaratula_Click();
    void chkTipologia_Click();
    void chkCalculo_Click();
    // La impresión de los documentos marcados: comenzarImpresion elige adónde van los trabajos
    // (la impresora predeterminada, o archivos PDF en la carpeta de documentos si no hay);
    // imprimirDocumento imprime uno y guarda su falla en vez de dejarla escapar;
    // terminarImpresion dice al usuario, en un mensaje, qué falló y dónde quedaron los archivos.
    void comenzarImpresion();
    void imprimirDocumento(const QString &documento, void (frmTabicor::*procedimiento)());
    void terminarImpresion();
    // La impresora, una para toda la ejecución (los atributos del texto se conservan).
    class ImpresoraQt &impresora();
    // Los documentos marcados, en el orden de impresión, cada uno por imprimirDocumento.
    void imprimirMarcados();
    // Si la página deja imprimir ahora: el cálculo a la vista, algo marcado y ninguna impresión en curso.
    bool sePuedeImprimir() const;
    // Las páginas de los documentos marcados, en el orden de impresión, en la vista previa; su
    // botón de imprimir deja elegir cualquier impresora o un archivo PDF.
    void cmdVistaPrevia_Click();
    // Los documentos marcados, como un solo documento, en la impresora o el PDF que elija el usuario.
    void cmdImprimirEn_Click();
    // Dibuja los documentos marcados, en el orden de impresión, como un solo documento en
    // `destino`, con los mismos procedimientos que la impresión; guarda las fallas como ella.
    void dibujarDocumentos(QPrinter &destino);
    // ---- copia de la tabla de materiales (copiar.cpp) ----
    // La tabla del último cálculo, una línea separada por tabulaciones por cada línea de la tabla
    // (material, unidad, cantidad, detalle), el encabezado primero; vacío si no hay tabla.
    QString textoTablaMateriales() const;

    // ---- lo que solo usa la ventana misma, desde sus archivos ----
private:
    // ---- controles de la ventana ----
    QPushButton *cmdCancelar = nullptr;
    // página de inicio
    QWidget *frmSeleccion1 = nullptr;
    std::array<QPushButton *, 3> optOpción{}; // ver indiceOpcion

    // páginas de preguntas
    QWidget *frmParedes = nullptr;
    QWidget *frmRevestimientos = nullptr;
    QWidget *frmCielorraso = nullptr;
    ListaPregunta *cmbUso = nullptr;
    ListaPregunta *cmbSubUso = nullptr;
    ListaPregunta *cmbAltMaxima = nullptr;
    ListaPregunta *cmbEspesor = nullptr;
    ListaPregunta *cmbResistFuego = nullptr;
    ListaPregunta *cmbAislacion = nullptr;
    ListaPregunta *cmbRevUsoGral = nullptr;
    ListaPregunta *cmbRevUsoEsp = nullptr;
    ListaPregunta *cmbRevAltMax = nullptr;
    ListaPregunta *cmbRevEspFin = nullptr;
    ListaPregunta *cmbCielUsoGral = nullptr;
    ListaPregunta *cmbEstruc = nullptr;
    // página del resultado
    QWidget *frmResultado = nullptr;
    QFrame *frmFinalPared = nullptr;
    QPushButton *cmdAnteriorReg = nullptr;
    QPushButton *cmdSiguienteReg = nullptr;
    QLabel *lblActual = nullptr, *lblTotal = nullptr;
    // Los sistemas del mismo uso lado a lado, con su costo (Alt+R).
    QPushButton *cmdComparar = nullptr;
    // página de cálculo
    QWidget *frmCalculo = nullptr;
    QLineEdit *txtM2 = nullptr;
    QPushButton *cmdCalcular = nullptr;
    QTableWidget *grdVisible = nullptr;
    QCheckBox *chkCaratula = nullptr;
    QCheckBox *chkTipologia = nullptr;
    QCheckBox *chkCalculo = nullptr;
    QPushButton *cmdAgregarObra = nullptr;
    // Abre la ventana de la obra desde cualquier página (Alt+B).
    QPushButton *cmdObra = nullptr;
    // Las puertas, ventanas y esquinas de la pared o el revestimiento que se calcula (Alt+U).
    QPushButton *cmdAberturas = nullptr;
    QLineEdit *txtLongitud = nullptr;
    // Junto a las cajas de metros: qué quedó y por qué, cuando no quedó lo escrito o pegado.
    QLabel *lblAvisoMedida = nullptr;
    // El número y el título del sistema en la página del cálculo.
    QLabel *lblSistemaCalculo = nullptr;
    // aviso de impresión
    QFrame *frmImprimiendo = nullptr;
    // ---- vista previa y elección de impresora o PDF, junto a "I&mprimir >" (vista_previa.cpp) ----
    QPushButton *cmdVistaPrevia = nullptr;
    QPushButton *cmdImprimirEn = nullptr;
};

// Los marcos y controles guardan su propio Visible y Enabled, muestren lo que muestren sus padres.
bool esVisible(const QWidget *w);

// Lo que la ventana espera de toda la aplicación: la fuente de los diálogos, el icono.
void prepararAplicacion();
bool estaHabilitado(const QWidget *w);
QString tag(const QObject *o);
void setTag(QObject *o, const QString &valor);

} // namespace tabicor
