#include "pdf_entero.h"

#include "impresora.h"
#include "impresora_qt.h"
#include "obra/archivo_entero.h"

#include <QFile>
#include <QPaintEngine>
#include <QPrinter>

namespace tabicor {

PdfEntero::PdfEntero(QPrinter &impresora) : m_impresora(impresora)
{
    // La vista previa pinta en su propio motor aunque la impresora diga PDF.
    const QPaintEngine *motor = impresora.paintEngine();
    if (impresora.outputFormat() != QPrinter::PdfFormat || impresora.outputFileName().isEmpty() || !motor
        || motor->type() != QPaintEngine::Pdf)
        return;
    m_destino = impresora.outputFileName();
    try {
        m_archivo = std::make_unique<ArchivoEntero>(m_destino);
    } catch (const ErrorArchivo &e) {
        throw ErrorImpresion(e.mensaje());
    }
    impresora.setOutputFileName(m_archivo->rutaTemporal());
}

PdfEntero::~PdfEntero()
{
    if (m_archivo)
        m_impresora.setOutputFileName(m_destino);
}

void PdfEntero::confirmar()
{
    if (!m_archivo)
        return;
    QFile escrito(m_archivo->rutaTemporal());
    const bool leido = escrito.open(QIODevice::ReadOnly);
    const QByteArray pdf = leido ? escrito.readAll() : QByteArray();
    try {
        if (!leido || !pdfCompleto(pdf))
            throw m_archivo->falla(QStringLiteral("el PDF quedó incompleto (¿el disco está lleno?)"));
        m_archivo->confirmar();
    } catch (const ErrorArchivo &e) {
        throw ErrorImpresion(e.mensaje());
    }
}

bool pdfCompleto(const QByteArray &pdf)
{
    QByteArray final = pdf.right(1024);
    while (!final.isEmpty() && (final.back() == '\n' || final.back() == '\r' || final.back() == ' '))
        final.chop(1);
    if (!final.endsWith("%%EOF"))
        return false;
    const qsizetype p = final.lastIndexOf("startxref");
    if (p < 0)
        return false;
    bool ok = false;
    const qlonglong xref = final.mid(p + 9, final.size() - 5 - p - 9).trimmed().toLongLong(&ok);
    return ok && xref > 0 && xref < pdf.size() && (pdf.mid(xref, 4) == "xref" || pdf.mid(xref).contains("/XRef"));
}

QString dibujarEntero(QPrinter &destino, const std::function<void(ImpresoraQt &)> &dibujo)
{
    ImpresoraQt imp;
    std::unique_ptr<PdfEntero> pdf;
    try {
        pdf = std::make_unique<PdfEntero>(destino);
        imp.setDestinoDispositivo(&destino);
        dibujo(imp);
        imp.terminarDispositivo();
        pdf->confirmar();
    } catch (const ErrorImpresion &e) {
        imp.abortar();
        return e.texto();
    }
    return {};
}

} // namespace tabicor
