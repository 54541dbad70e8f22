// Las opciones de impresión y los tres documentos impresos.
#include "frmTabicor.h"

#include "calc/aptitud.h"

#include "calc/calculo_sistema.h"
#include "catalog/valor.h"
#include "print/documentos.h"
#include "print/impresora_qt.h"
#include "results/hoja_sistema.h"
#include "results/textos_impresos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tabicor {

namespace {

// Un documento que no se puede imprimir porque al catálogo le falta lo que necesita; los demás
// documentos de la impresión salen igual.
ErrorCatalogo faltaDato(const QString &texto)
{
    // Wraps the text in an ErrorCatalogo, which imprimirDocumento catches as one document that
    // cannot be printed. Unlike an ErrorImpresion, it does not stop the documents that come after
    // it.
    return ErrorCatalogo(texto);
}

// La ruta de un archivo nuevo en la carpeta: una impresión nunca reemplaza los archivos de otra;
// un nombre ya usado recibe " (2)", " (3)"... antes de la extensión.
QString rutaNueva(const QDir &carpeta, const QString &nombre)
{
    // Tries the plain name first, then counts up from 2 until QFileInfo::exists reports a free
    // path. With "Carátula.pdf" and "Carátula (2).pdf" already in the folder, the result is
    // "Carátula (3).pdf".
    QString ruta = carpeta.filePath(nombre + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(ruta); ++n)
        ruta = carpeta.filePath(QStringLiteral("%1 (%2).pdf").arg(nombre).arg(n));
    return ruta;
}

} // namespace

void frmTabicor::conectarImpresion()
{
    connect(chkCaratula, &QCheckBox::toggled, this, [this] { chkCaratula_Click(); });
    connect(chkTipologia, &QCheckBox::toggled, this, [this] { chkTipologia_Click(); });
    connect(chkCalculo, &QCheckBox::toggled, this, [this] { chkCalculo_Click(); });
}

void frmTabicor::chkCaratula_Click() { HabilitarImpresion(); }
void frmTabicor::chkTipologia_Click() { HabilitarImpresion(); }
void frmTabicor::chkCalculo_Click() { HabilitarImpresion(); }

void frmTabicor::HabilitarImpresion()
{
    // Printing stays enabled while at least one of the three documents is checked.
    habilitarImprimir(chkTipologia->isChecked() || chkCalculo->isChecked() || chkCaratula->isChecked());
}

ImpresoraQt &frmTabicor::impresora()
{
    // The printer object is created on first use and kept afterwards, so every document of one
    // printing goes through the same ImpresoraQt.
    if (!m_impresora)
        m_impresora = std::make_shared<ImpresoraQt>();
    return *m_impresora;
}

void frmTabicor::comenzarImpresion()
{
    // When there is no default printer, the whole printing goes to PDF files; the choice is made
    // once, here. This also empties the lists that prepararTrabajo and imprimirDocumento fill, so
    // it must run before the first document, with terminarImpresion after the last.
    m_impresionPdf = ImpresoraQt::impresoraPredeterminada().isNull();
    m_impresionDetenida = false;
    m_archivosImpresos.clear();
    m_fallasImpresion.clear();
}

QString frmTabicor::sistemaImpreso() const
{
    // With no open result set, or with the cursor outside its rows, the empty result makes
    // prepararTrabajo name the job after the document alone.
    if (rsResultado && rsResultado->abierto() && !rsResultado->eof() && !rsResultado->bof())
        return textoValor(rsResultado->campo(QStringLiteral("Id")));
    return QString();
}

void frmTabicor::prepararTrabajo(const QString &documento)
{
    // For document "Carátula" and system "12", the name before nombreArchivoSeguro is "Carátula -
    // Sistema 12"; it serves both as the PDF file name and as the job title.
    const QString sistema = sistemaImpreso();
    // El nombre también titula el trabajo en la cola de impresión: con los mismos caracteres seguros.
    const QString nombre = nombreArchivoSeguro(sistema.isEmpty() ? documento
                                                          : QStringLiteral("%1 - Sistema %2").arg(documento, sistema));
    ImpresoraQt &imp = impresora();
    if (m_impresionPdf) {
        const QString carpeta = ImpresoraQt::carpetaDocumentos();
        QDir().mkpath(carpeta);
        const QString ruta = rutaNueva(QDir(carpeta), nombre);
        imp.setDestinoPdf(ruta);
        // The path is recorded as soon as the destination is set. If the document then fails,
        // imprimirDocumento can find this file and delete it.
        m_archivosImpresos << ruta;
    } else {
        imp.setDestinoImpresora(ImpresoraQt::impresoraPredeterminada());
    }
    imp.setNombreDocumento(nombre);
}

// Runs one printing procedure and turns any exception into a line of the failure list, instead of
// ending the whole printing.
void frmTabicor::imprimirDocumento(const QString &documento, void (frmTabicor::*procedimiento)())
{
    if (m_impresionDetenida)
        return;
    // Every file recorded from here on belongs to this document only; this count marks where its
    // files start.
    const int archivosAntes = m_archivosImpresos.size();
    QString detalle;
    try {
        (this->*procedimiento)();
        return;
    } catch (const ErrorImpresion &e) {
        // Falló la impresora misma: los documentos siguientes fallarían igual.
        detalle = e.texto();
        // Set only for printer failures. Catalogue and other errors leave it false, so the next
        // documents still run.
        m_impresionDetenida = true;
    } catch (const ErrorCatalogo &e) {
        detalle = e.codigoDelMotor() ? QStringLiteral("el catálogo respondió: %1.").arg(e.textoParaUsuario())
                                     : e.descripcion();
    } catch (const std::exception &e) {
        detalle = QString::fromLocal8Bit(e.what());
    } catch (...) {
        detalle = QStringLiteral("falla desconocida.");
    }
    // Cancels the job and deletes this document's files, newest first. Files from earlier
    // documents that succeeded stay on disk and in the list.
    impresora().abortar();
    while (m_archivosImpresos.size() > archivosAntes)
        QFile::remove(m_archivosImpresos.takeLast());
    m_fallasImpresion << QStringLiteral("%1: %2").arg(documento, detalle);
}

void frmTabicor::terminarImpresion()
{
    QString carpeta;
    // The folder shown to the user is the folder of the first file.
    if (!m_archivosImpresos.isEmpty())
        carpeta = QDir::toNativeSeparators(QFileInfo(m_archivosImpresos.first()).absolutePath());
    QStringList archivos;
    for (const QString &ruta : m_archivosImpresos)
        archivos << QStringLiteral("    ") + QFileInfo(ruta).fileName();

    // There are three outcomes. Failures give an error box that also lists any PDFs that were
    // saved. No failures but saved PDFs give an information box with the list. A printing sent
    // wholly to a printer without failures shows nothing.
    if (!m_fallasImpresion.isEmpty()) {
        QString texto = QStringLiteral("No se pudo imprimir:\r\n") + m_fallasImpresion.join(QStringLiteral("\r\n"));
        if (m_impresionDetenida)
            texto += QStringLiteral("\r\n\r\nLos documentos siguientes no se imprimieron. "
                                    "Revise la impresora y vuelva a intentarlo.");
        if (!archivos.isEmpty())
            texto += QStringLiteral("\r\n\r\nNo hay una impresora instalada; los demás documentos se "
                                    "guardaron como archivos PDF en la carpeta %1:\r\n%2")
                         .arg(carpeta, archivos.join(QStringLiteral("\r\n")));
        msgBox(texto, Icono::Critico, QStringLiteral("Error de impresión"));
    } else if (!archivos.isEmpty()) {
        msgBox(QStringLiteral("No hay una impresora instalada. Los documentos se guardaron como "
                              "archivos PDF en la carpeta %1:\r\n%2")
                   .arg(carpeta, archivos.join(QStringLiteral("\r\n"))),
               Icono::Informacion, QStringLiteral("Impresión"));
    }
}

void frmTabicor::ImprimirCaratula()
{
    // Without a current system there is nothing to print; the throw becomes a failure line for
    // this document only.
    if (!rsResultado || rsResultado->eof() || rsResultado->bof())
        throw faltaDato(QStringLiteral("no hay un sistema elegido."));
    const TextosCaratula textos = leerTextosCaratula(cnBase, rsResultado->campo(QStringLiteral("Nro_Hoja")));
    DatosCaratula datos;
    datos.titulo = textos.titulo;
    datos.composicion = textos.composicion;
    datos.detalle = textoValor(rsResultado->campo(QStringLiteral("Id")));
    const Valor grafico = rsResultado->campo(QStringLiteral("Nro_Grafico"));
    datos.dibujo = recursoGrafico(numeroGrafico(grafico));
    // Both an unknown graphic number (an empty resource) and an image with no size stop the cover
    // before any job is prepared, so no empty PDF is left behind.
    if (datos.dibujo.isEmpty() || tamanoImagen(datos.dibujo).isEmpty())
        throw faltaDato(QStringLiteral("el sistema pide el dibujo %1, que no está entre los dibujos del programa.")
                            .arg(textoValor(grafico)));
    CompletarPlantilla(datos.composicion, Origen::Resultado, false);
    prepararTrabajo(QStringLiteral("Carátula"));
    imprimirCaratula(impresora(), dblMargenIzq, datos);
}

void frmTabicor::ImprimirEspecificacion()
{
    if (!rsResultado || rsResultado->eof() || rsResultado->bof())
        throw faltaDato(QStringLiteral("no hay un sistema elegido."));
    QString texto = leerEspecificacion(cnBase, rsResultado->campo(QStringLiteral("Nro_Hoja")));
    CompletarPlantilla(texto, Origen::Resultado, false);
    prepararTrabajo(QStringLiteral("Especificación Técnica"));
    imprimirEspecificacion(impresora(), dblMargenIzq, texto);
}

void frmTabicor::ImprimirCalculo()
{
    // Without the calculated system, the calculation document cannot be built.
    if (!m_sistema)
        throw faltaDato(QStringLiteral("no hay datos de cálculo del sistema."));
    const Valor id = m_sistema->plantilla;
    const std::optional<PlantillaCalculo> plantilla = buscarPlantillaCalculo(cnBase, id);
    if (!plantilla)
        throw faltaFila(id, QStringLiteral("TemplatesCalculo"));
    QString texto1 = plantilla->texto1;
    QString texto2 = plantilla->texto2;
    // Whether the length line is needed is decided on the raw template texts, before
    // CompletarPlantilla replaces their fields.
    const bool conLongitud = usaLongitud({plantilla->grilla, texto1, texto2});
    CompletarPlantilla(texto1, Origen::Calculo, false);
    // El cierre es el de la tabla que se ve, con lo que dicen las aberturas; sin cálculo, el de la plantilla.
    if (m_cierreCalculo)
        texto2 = *m_cierreCalculo;
    else
        CompletarPlantilla(texto2, Origen::Calculo, true);
    // La longitud usada, escrita o estimada, va junto a la superficie.
    if (conLongitud) {
        // The length line always goes into the first text. The notice about the length goes into
        // the closing text only when that text comes from the template, because the table's own
        // closing is printed exactly as shown.
        texto1 += QStringLiteral("\r\n") + lineaLongitud(longitudUsada());
        if (!m_cierreCalculo)
            agregarAvisoLongitud(texto2);
    }
    // A system found not suitable carries that notice in the printed heading as well.
    if (!m_noApta.isEmpty())
        texto1 += QStringLiteral("\r\n") + textoNoApto(m_noApta);
    prepararTrabajo(QStringLiteral("Cálculo de Materiales"));
    imprimirCalculo(impresora(), dblMargenIzq, texto1, grdReporte, texto2);
}

} // namespace tabicor
