#pragma once

#include "calc/grilla_reporte.h"
#include "calc/longitud.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "catalog/recordset.h"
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

// The assistant's only window. It owns the catalogue connection, the two recordsets that live
// between events and every control; the wizard's state lives in the controls themselves (which
// page is visible, the Tag of two frames, the chosen items, the ticks of the print options).
// The handlers wire the logic of the core library to the controls; each subsystem's handlers
// live in a file of their own (navegacion, teclado, seleccion, resultados, calculo, impresion).
class frmTabicor : public QWidget
{
    Q_OBJECT

public:
    // carpetaPrograma: the folder that holds the catalogue; the executable's folder by default.
    explicit frmTabicor(const QString &carpetaPrograma = QString(), QWidget *parent = nullptr);
    ~frmTabicor() override;

    static QString tituloAplicacion() { return QStringLiteral("AsistenteTabicor"); }

    // Start-up: opens the catalogue. On failure shows the start-up message and leaves the window
    // in the failed-start state (only "Cancelar" leads on). Returns whether the catalogue opened.
    bool Form_Load();
    // Shut-down: closes the connection and both recordsets, in that order. Runs once.
    void Form_Unload();

    // A modal message box with an OK button only. estilo: 0 no icon, 16 critical, 48 warning,
    // 64 information. An empty title gives the application title.
    void MsgBox(const QString &texto, int estilo = 0, const QString &titulo = QString());

    // Runs one step that reads the catalogue. A failure of the engine (or of the catalogue's
    // content) becomes a clear message saying what could not be read and the engine's own words;
    // the window stays where it was. Returns false when the step failed.
    bool LeerCatalogo(const QString &que, const std::function<void()> &paso);

    // What unloading did, in order ("cnBase cerrada", "rsResultado liberado", ...).
    const QStringList &registroDescarga() const { return m_registroDescarga; }

    // ---- window-level state ----
    Conexion cnBase;
    bool cnBaseCreada = false;
    std::unique_ptr<Recordset> rsResultado;
    std::unique_ptr<Recordset> rsCalculo;
    double dblMargenIzq = 1.0;
    GrillaReporte grdReporte;

    // ---- controls on the window ----
    QPushButton *cmdCancelar = nullptr;
    QPushButton *cmdAnterior = nullptr;
    QPushButton *cmdSiguiente = nullptr;
    QFrame *Frame2 = nullptr;
    QPlainTextEdit *txtAyuda = nullptr;

    // start page
    QWidget *frmSeleccion1 = nullptr;
    Imagen *Image1 = nullptr;
    std::array<QPushButton *, 3> optOpción{}; // walls, ceilings, coverings

    // question pages
    QWidget *frmParedes = nullptr;
    QWidget *frmRevestimientos = nullptr;
    QWidget *frmCielorraso = nullptr;
    Imagen *Image4 = nullptr;
    Imagen *Image3 = nullptr;
    Imagen *Image2 = nullptr;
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

    // result page
    QWidget *frmResultado = nullptr;
    QFrame *frmFinalPared = nullptr;
    QWidget *frmSalidaPared = nullptr;
    Imagen *imgPared = nullptr;
    QLabel *Label18 = nullptr, *Label20 = nullptr, *Label22 = nullptr, *Label24 = nullptr;
    QLabel *Label19 = nullptr, *Label21 = nullptr;
    QLabel *lblA = nullptr, *lblB = nullptr, *lblC = nullptr, *lblD = nullptr;
    QLabel *lblTP = nullptr, *lblAis = nullptr, *lblHoja = nullptr;
    QPushButton *cmdAnteriorReg = nullptr;
    QPushButton *cmdSiguienteReg = nullptr;
    QLabel *lblActual = nullptr, *Label1 = nullptr, *lblTotal = nullptr;

    // calculation page
    QWidget *frmCalculo = nullptr;
    Imagen *Image5 = nullptr;
    QWidget *Frame1 = nullptr;
    Imagen *Image6 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtM2 = nullptr;
    QLabel *Label11 = nullptr;
    QPushButton *cmdCalcular = nullptr;
    QTableWidget *grdVisible = nullptr;
    QGroupBox *Frame3 = nullptr;
    QCheckBox *chkCaratula = nullptr;
    QCheckBox *chkTipologia = nullptr;
    QCheckBox *chkCalculo = nullptr;

    QPushButton *cmdAgregarObra = nullptr;
    QLabel *lblLongitud = nullptr;
    QLineEdit *txtLongitud = nullptr;
    QLabel *lblLongitudM = nullptr;

    // printing notice
    QFrame *frmImprimiendo = nullptr;
    QLabel *lblImprimiendo = nullptr;

    // ---- page navigation (navegacion.cpp) ----
    void cmdSiguiente_Click();
    void cmdAnterior_Click();
    void cmdCancelar_Click();

    // ---- question lists (seleccion.cpp) ----
    void CargarUsosParedes();
    void CargarUsosRevestimientos();
    void CargarUsosCielorrasos();

    // ---- matching systems (resultados.cpp) ----
    void BuscarParedes();
    void BuscarRevestimientos();
    void BuscarCielorrasos();
    void MostrarSistema();
    void ActualizarNavegacion();
    void cmdSiguienteReg_Click();
    void cmdAnteriorReg_Click();

    // ---- materials calculation (calculo.cpp) ----
    void txtM2_GotFocus();
    void txtM2_Change();
    void cmdCalcular_Click();
    void CalcularMateriales();
    void AjustarTextoGrilla(QString &strTexto);
    // Fills the markers of a template in place; bytOrigen 1 reads the current row of
    // rsResultado, any other value that of rsCalculo; blnReparto splits the first two distinct
    // expressions 80/20.
    void CompletarPlantilla(QString &strPlantilla, quint8 bytOrigen, bool blnReparto);

    // ---- printing (impresion.cpp) ----
    void HabilitarImpresion();
    void ImprimirCaratula();
    void ImprimirEspecificacion();
    void ImprimirCalculo();
    void ImprimirGrilla();

    // ---- the length of the wall or the perimeter of the room (longitud.cpp) ----
    // The length the calculation uses: the one typed, or the estimate for the system on show.
    LongitudCalculo longitudUsada() const;
    // Puts first in the closing text what it must say of an estimated length.
    void agregarAvisoLongitud(QString &texto2) const;
    // A wall higher than its system allows: the warning shown before the table (empty if fit).
    QString avisoAltura() const;

    // ---- the job beside the wizard (obra.cpp) ----
    // Adds the system on show, with the surface of its calculation, to the open job.
    void cmdAgregarObra_Click();
    // The job window, made the first time it is needed.
    class VentanaObra &ventanaObra();
    // The short name of a new item, asked of the user; no value when the user cancels.
    std::function<std::optional<QString>()> pedirNombrePartida;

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
    void conectarObra();
    void conectarLongitud();
    // Asks about the job's unsaved changes and closes its window; false when the user cancels.
    bool cerrarObra();

    // Enter as Tab, Enter on a focused button, the default and cancel buttons (teclado.cpp).
    bool Form_KeyPress(QWidget *destino, QKeyEvent *tecla);

    // ---- printing (impresion.cpp) ----
public:
    void chkCaratula_Click();
    void chkTipologia_Click();
    void chkCalculo_Click();
    // The print run around the ticked documents: ComenzarImpresion chooses where the jobs go
    // (the default printer, or PDF files in the documents folder when there is none);
    // ImprimirDocumento runs one document and keeps its failure instead of letting it escape;
    // TerminarImpresion tells the user, in one message, what failed and where files went.
    void ComenzarImpresion();
    void ImprimirDocumento(const QString &documento, void (frmTabicor::*procedimiento)());
    void TerminarImpresion();
    // The printer object, one for the whole run of the program (text attributes carry over).
    class ImpresoraQt &impresora();
    // Los documentos marcados, en el orden de impresión, cada uno por ImprimirDocumento.
    void ImprimirMarcados();

    // ---- vista previa y elección de impresora o PDF (vista_previa.cpp) ----
    QPushButton *cmdVistaPrevia = nullptr;
    QPushButton *cmdImprimirEn = nullptr;
    // Las páginas de los documentos marcados, en el orden de impresión, en la vista previa; su
    // botón de imprimir deja elegir cualquier impresora o un archivo PDF.
    void cmdVistaPrevia_Click();
    // Los documentos marcados, como un solo documento, en la impresora o el PDF que elija el usuario.
    void cmdImprimirEn_Click();
    // Dibuja los documentos marcados, en el orden de impresión, como un solo documento en
    // `destino`, con los mismos procedimientos que la impresión; guarda las fallas como ella.
    void DibujarDocumentos(QPrinter &destino);

    // ---- copia de la tabla de materiales (copiar.cpp) ----
    // La tabla del último cálculo, una línea separada por tabulaciones por cada línea de la tabla
    // (material, unidad, cantidad, detalle), el encabezado primero; vacío si no hay tabla.
    QString TextoTablaMateriales() const;
    void CopiarTablaMateriales();

private:
    // Muestra el aviso de impresión y bloquea los botones mientras corre `trabajo`.
    void ConAvisoDeImpresion(const std::function<void()> &trabajo);
    void crearControlesImpresion();
    void prepararCopiaTabla();
    // Nombres y descripciones para los lectores de pantalla (accesibilidad.cpp).
    void nombrarParaLectores();
    void PrepararTrabajo(const QString &documento);
    QString sistemaImpreso() const;
    std::shared_ptr<class ImpresoraQt> m_impresora;
    bool m_impresionPdf = false;
    bool m_impresionDetenida = false;
    QStringList m_archivosImpresos;
    QStringList m_fallasImpresion;

    // ---- materials calculation: surface entry and table of materials (calculo.cpp) ----
public:
    // The numeric input rules on a text box of the window (the area box is their user): the
    // character to let through for a typed one (0 swallows it), and the repair after a change.
    qint16 ANumerico(QLineEdit *Objeto, qint16 &KeyCode, qint32 lngCantEnteros, qint32 lngCantDec);
    void ValidarTexto(QLineEdit *Objeto, qint16 intEnteros);

private:
    bool txtM2_KeyPress(QKeyEvent *tecla);
    // La reparación de una caja de metros (la superficie, la longitud) después de un cambio: las
    // reglas de escritura, y las mismas cifras como máximo para lo que se pegó.
    void repararMetros(QLineEdit *caja);
    // A typed key in a box of metres (the surface, the length) under the numeric input rules.
    bool teclaNumerica(QLineEdit *caja, QKeyEvent *tecla);
    // The room for text in the column of grdVisible, in twips.
    double anchoTextoGrilla() const;

    // ---- matching systems (resultados.cpp) ----
    // Opens rsResultado with abrir and shows the result page on its first row. A failing
    // statement, an empty result or an unreadable row leaves the user on the question page
    // with a message. Returns whether the result page is shown.
    bool buscarSistemas(QWidget *preguntas, const QString &sinSistemas, const std::function<void()> &abrir);
    // The sheet of the current row; false (with a message, nothing changed) when it could not be read.
    bool mostrarSistemaLeido();
    void pasarRegistro(bool adelante);
    void enfocarRegistro(QPushButton *primero, QPushButton *segundo);

    class VentanaObra *m_ventanaObra = nullptr;
    QString m_carpetaPrograma;
    QStringList m_registroDescarga;
    bool m_descargado = false;
};

// Page frames and controls keep their own Visible and Enabled, as the wizard reads them, whatever
// their parents show.
bool esVisible(const QWidget *w);

// Application-wide settings the window relies on: the dialog font, the window icon.
void prepararAplicacion();
bool estaHabilitado(const QWidget *w);
QString tag(const QObject *o);
void setTag(QObject *o, const QString &valor);

} // namespace tabicor
