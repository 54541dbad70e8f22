/*
 * Draws on a QPrinter with a QPainter, aimed at a system printer, a PDF file backed by a
 * PdfEntero, or an external QPrinter that the caller owns and successive jobs share. impresora()
 * creates the QPrinter lazily, and pintor() begins the painter on the first output, so a job opens
 * with its first drawing. finDocumento ends the painter and releases everything through soltar. On
 * an external device it instead leaves the painter open and marks a page as pending for the next
 * job. Positions in twips become device pixels through the printer resolution, and failures
 * surface as ErrorImpresion after the job is discarded.
 */
#include "impresora_qt.h"

#include "pdf_entero.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>

namespace tabicor {

// Static and assignable, so the default-printer lookup can be replaced.
std::function<QPrinterInfo()> ImpresoraQt::impresoraPredeterminada = [] {
    return QPrinterInfo::defaultPrinter();
};

std::function<QString()> ImpresoraQt::carpetaDocumentos = [] {
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the platform reports no documents folder.
    return documentos.isEmpty() ? QDir::homePath() : documentos;
};

ImpresoraQt::ImpresoraQt() = default;

ImpresoraQt::~ImpresoraQt()
{
    // Un trabajo que quedó abierto (el programa se cerró a mitad) se descarta, no sale a medias.
    if (trabajoAbierto())
        abortar();
}

void ImpresoraQt::setDestinoImpresora(const QPrinterInfo &impresora)
{
    // While a job is open its printer is kept. The new destination applies once finDocumento or
    // abortar releases it.
    if (!trabajoAbierto())
        soltar();
    m_info = impresora;
    m_pdf.clear();
}

void ImpresoraQt::setDestinoPdf(const QString &ruta)
{
    if (!trabajoAbierto())
        soltar();
    m_info = QPrinterInfo();
    m_pdf = ruta;
}

void ImpresoraQt::setNombreDocumento(const QString &nombre)
{
    m_nombre = nombre;
    if (m_printer && !trabajoAbierto())
        m_printer->setDocName(nombre);
}

bool ImpresoraQt::trabajoAbierto() const
{
    return m_painter && m_painter->isActive();
}

std::unique_ptr<QPrinter> ImpresoraQt::nuevaImpresora(const QPrinterInfo &impresora, const QString &pdf)
{
    std::unique_ptr<QPrinter> p;
    // A non-empty PDF path wins over the printer info.
    if (!pdf.isEmpty()) {
        p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
        // Una hoja como la de una impresora de oficina común: A4, menos un cuarto de pulgada.
        p->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
    } else {
        p = std::make_unique<QPrinter>(impresora, QPrinter::HighResolution);
    }
    p->setCreator(QStringLiteral("AsistenteTabicor"));
    return p;
}

std::unique_ptr<QPrinter> ImpresoraQt::papelPredeterminado(const QString &nombre)
{
    // Without a default printer, output goes to a PDF in the documents folder, named with nombre
    // exactly as given.
    const QPrinterInfo predeterminada = impresoraPredeterminada();
    const QString pdf = predeterminada.isNull()
                            ? QDir(carpetaDocumentos()).filePath(nombre + QStringLiteral(".pdf"))
                            : QString();
    auto papel = nuevaImpresora(predeterminada, pdf);
    papel->setDocName(nombre);
    return papel;
}

// Every character other than a letter, digit, space, hyphen or underscore becomes an underscore.
// Whitespace runs are then collapsed and trimmed, and the result is cut to 100 characters.
// Example: "Plano 3/4" gives "Plano 3_4".
QString nombreArchivoSeguro(const QString &nombre)
{
    QString r;
    for (const QChar c : nombre)
        r += (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') ? c : QChar(u'_');
    return r.simplified().left(100);
}

QPrinter &ImpresoraQt::impresora()
{
    // An external device takes precedence over m_info and m_pdf.
    if (m_externa)
        return *m_externa;
    if (!m_printer) {
        if (m_pdf.isEmpty() && m_info.isNull())
            throw ErrorImpresion(QStringLiteral("No hay una impresora predeterminada."));
        m_printer = nuevaImpresora(m_info, m_pdf);
        m_printer->setDocName(m_nombre);
        if (!m_pdf.isEmpty()) {
            try {
                m_pdfEntero = std::make_unique<PdfEntero>(*m_printer);
            } catch (const ErrorImpresion &) {
                // Dropping the printer makes the next call build both again, instead of keeping a
                // printer without its PdfEntero.
                m_printer.reset();
                throw;
            }
        }
    }
    return *m_printer;
}

QPainter &ImpresoraQt::pintor()
{
    // After an external job is aborted, every further output throws until setDestinoDispositivo or
    // terminarDispositivo clears the flag.
    if (m_externa && m_externaAbortada)
        throw ErrorImpresion(QStringLiteral("La impresión se interrumpió."));
    if (!trabajoAbierto()) {
        QPrinter &p = impresora();
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(&p)) {
            // For an external device a file is named only when it writes PDF; otherwise the
            // message names the printer.
            const QString archivo = m_externa ? (p.outputFormat() == QPrinter::PdfFormat ? p.outputFileName() : QString())
                                              : m_pdf;
            const QString nombreImpresora = m_externa ? p.printerName() : m_info.printerName();
            const QString donde = archivo.isEmpty() ? QStringLiteral("la impresora «%1»").arg(nombreImpresora)
                                                    : QStringLiteral("el archivo «%1»").arg(archivo);
            // Releasing the failed painter lets the next output try begin again.
            soltar();
            throw ErrorImpresion(QStringLiteral("No se pudo comenzar a imprimir en %1.").arg(donde));
        }
        m_painter->setRenderHint(QPainter::Antialiasing);
        m_enTrabajo = true;
    } else if (m_paginaPendiente) {
        m_paginaPendiente = false;
        m_enTrabajo = true;
        if (!m_externa->newPage()) {
            abortar();
            throw ErrorImpresion(QStringLiteral("La impresora no aceptó una página nueva."));
        }
    }
    m_enTrabajo = true;
    return *m_painter;
}

double ImpresoraQt::px(double twips)
{
    // Example: at 1200 dpi, 1440 twips are 1200 pixels.
    return twips * impresora().resolution() / 1440.0;
}

double ImpresoraQt::ScaleWidth()
{
    QPrinter &p = impresora();
    // The printable area, in device pixels, converted back to twips.
    return p.pageRect(QPrinter::DevicePixel).width() * 1440.0 / p.resolution();
}

double ImpresoraQt::ScaleHeight()
{
    QPrinter &p = impresora();
    return p.pageRect(QPrinter::DevicePixel).height() * 1440.0 / p.resolution();
}

double ImpresoraQt::anchoLinea(const QFont &f, const QString &linea)
{
    QPrinter &p = impresora();
    return QFontMetricsF(f, &p).horizontalAdvance(linea) * 1440.0 / p.resolution();
}

double ImpresoraQt::altoLinea(const QFont &f)
{
    QPrinter &p = impresora();
    return QFontMetricsF(f, &p).height() * 1440.0 / p.resolution();
}

void ImpresoraQt::dibujarTexto(double x, double y, const QString &linea, const QFont &f, const QColor &c)
{
    QPainter &pt = pintor();
    // An empty line still opens the job, because pintor runs first, but draws nothing.
    if (linea.isEmpty())
        return;
    pt.setFont(f);
    pt.setPen(c);
    const QFontMetricsF fm(f, &impresora());
    // The y coordinate is the line's top, while drawText expects the baseline, so the ascent is
    // added.
    pt.drawText(QPointF(px(x), px(y) + fm.ascent()), linea);
}

void ImpresoraQt::dibujarLinea(double x1, double y1, double x2, double y2)
{
    QPainter &pt = pintor();
    // A pen 10 twips wide; at 1200 dpi that is about 8.3 pixels.
    pt.setPen(QPen(Qt::black, px(10)));
    pt.drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
}

void ImpresoraQt::dibujarRectangulo(double x1, double y1, double x2, double y2)
{
    QPainter &pt = pintor();
    pt.setPen(QPen(Qt::black, px(10)));
    pt.setBrush(Qt::NoBrush);
    pt.drawRect(QRectF(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2))));
}

void ImpresoraQt::dibujarImagen(const QString &recurso, double x, double y, double ancho, double alto)
{
    QPainter &pt = pintor();
    QSvgRenderer svg(recurso);
    // The image is stretched to the given rectangle; PaintPicture passes its natural size.
    svg.render(&pt, QRectF(px(x), px(y), px(ancho), px(alto)));
}

void ImpresoraQt::dibujarMapa(const QImage &imagen, double x, double y, double ancho, double alto)
{
    QPainter &pt = pintor();
    // Saving and restoring keeps smooth scaling from staying on for later drawing.
    pt.save();
    pt.setRenderHint(QPainter::SmoothPixmapTransform);
    pt.drawImage(QRectF(px(x), px(y), px(ancho), px(alto)), imagen);
    pt.restore();
}

void ImpresoraQt::nuevaPagina()
{
    // Calling pintor first means a page break before any output still opens the job, and any
    // pending external page is started.
    pintor();
    if (!impresora().newPage()) {
        abortar();
        throw ErrorImpresion(QStringLiteral("La impresora no aceptó una página nueva."));
    }
}

void ImpresoraQt::finDocumento()
{
    m_enTrabajo = false;
    if (m_externa) {
        // El documento sigue en la impresora de quien llama; el trabajo siguiente empieza página.
        m_paginaPendiente = trabajoAbierto();
        return;
    }
    // A job with no output has nothing to end and is just released.
    if (!trabajoAbierto()) {
        soltar();
        return;
    }
    const bool terminado = m_painter->end();
    // The painter can end successfully while the printer reports an error, so both are checked.
    const bool error = m_printer->printerState() == QPrinter::Error;
    if (!terminado || error) {
        soltar();
        throw ErrorImpresion(QStringLiteral("La impresora no aceptó el trabajo «%1».").arg(m_nombre));
    }
    try {
        // The PdfEntero is confirmed only after the painter ended without error.
        if (m_pdfEntero)
            m_pdfEntero->confirmar();
    } catch (const ErrorImpresion &) {
        soltar();
        throw;
    }
    soltar();
}

void ImpresoraQt::abortar()
{
    if (m_externa) {
        // Un trabajo que falló antes de dibujar deja las páginas de los otros como están; lo que
        // uno dibujó a medias no se puede quitar de un documento compartido: se descarta entero.
        if (m_enTrabajo && trabajoAbierto()) {
            // Aborting the shared device also sets the flag that makes later outputs throw and
            // keeps terminarDispositivo from reporting a failure.
            m_externa->abort();
            m_painter->end();
            m_painter.reset();
            m_externaAbortada = true;
        }
        m_enTrabajo = false;
        return;
    }
    m_enTrabajo = false;
    if (trabajoAbierto()) {
        // Un PDF a medio escribir es un temporal, que se borra al soltar la impresora.
        m_printer->abort();
        m_painter->end();
    }
    soltar();
}

// When a job is open nothing is released here. The flags are reset for the new device either way.
void ImpresoraQt::setDestinoDispositivo(QPrinter *destino)
{
    if (!trabajoAbierto())
        soltar();
    m_externa = destino;
    m_paginaPendiente = false;
    m_enTrabajo = false;
    m_externaAbortada = false;
}

void ImpresoraQt::terminarDispositivo()
{
    QPrinter *destino = m_externa;
    const bool abortada = m_externaAbortada;
    bool terminado = true;
    if (destino && trabajoAbierto())
        terminado = m_painter->end();
    m_painter.reset();
    m_externa = nullptr;
    m_paginaPendiente = false;
    m_enTrabajo = false;
    m_externaAbortada = false;
    // All state is cleared before this throw, so the object can be reused either way; an aborted
    // device is never reported as failed.
    if (destino && !abortada && (!terminado || destino->printerState() == QPrinter::Error))
        throw ErrorImpresion(QStringLiteral("La impresora no aceptó el trabajo «%1».").arg(destino->docName()));
}

void ImpresoraQt::soltar()
{
    // Released in reverse order of creation: the painter, the PdfEntero built on the printer, then
    // the printer.
    m_painter.reset();
    m_pdfEntero.reset();
    m_printer.reset();
}

} // namespace tabicor
