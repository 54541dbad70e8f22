// La vista previa y la elección de impresora o PDF: los documentos marcados, dibujados por los
// mismos procedimientos que la impresión, como un solo documento en la impresora que el usuario
// ve o elige.
#include "dialogos_impresion.h"
#include "frmTabicor.h"

#include "print/impresora_qt.h"
#include "print/pdf_entero.h"

#include <QPrinter>

namespace tabicor {

namespace {

// El mismo nombre que lleva cada documento impreso por separado, con sus mismos caracteres seguros.
QString nombreDocumentos(const QString &sistema)
{
    return nombreArchivoSeguro(sistema.isEmpty() ? QStringLiteral("Documentos")
                                                 : QStringLiteral("Documentos - Sistema %1").arg(sistema));
}

} // namespace

void frmTabicor::conectarVistaPrevia()
{
    connect(cmdVistaPrevia, &QPushButton::clicked, this, [this] { cmdVistaPrevia_Click(); });
    connect(cmdImprimirEn, &QPushButton::clicked, this, [this] { cmdImprimirEn_Click(); });
}

void frmTabicor::dibujarDocumentos(QPrinter &destino)
{
    comenzarImpresion();
    // Todo va a la impresora de quien llama: no hay archivos propios de la impresión ni que borrar.
    m_impresionPdf = false;
    ImpresoraQt &imp = impresora();
    std::unique_ptr<PdfEntero> pdf;
    try {
        pdf = std::make_unique<PdfEntero>(destino);
    } catch (const ErrorImpresion &e) {
        m_fallasImpresion << e.texto();
        m_impresionDetenida = true;
        return;
    }
    imp.setDestinoDispositivo(&destino);
    imprimirMarcados();
    // Una impresora que falló no recibe nada más: lo dibujado antes saldría incompleto.
    if (m_impresionDetenida)
        destino.abort();
    try {
        imp.terminarDispositivo();
        if (!m_impresionDetenida)
            pdf->confirmar();
    } catch (const ErrorImpresion &e) {
        m_fallasImpresion << e.texto();
        m_impresionDetenida = true;
    }
}

bool frmTabicor::sePuedeImprimir() const
{
    return paginaActual() == Pagina::Calculo && estaHabilitado(cmdSiguiente) && !esVisible(frmImprimiendo);
}

void frmTabicor::cmdVistaPrevia_Click()
{
    if (!sePuedeImprimir())
        return;
    const std::unique_ptr<QPrinter> papel = ImpresoraQt::papelPredeterminado(nombreDocumentos(sistemaImpreso()));
    vistaPreviaDe(
        *papel, this, QStringLiteral("Vista previa de la impresión"),
        [this](QPrinter &destino) {
            dibujarDocumentos(destino);
            return m_fallasImpresion.join(QStringLiteral("\r\n"));
        },
        [this](const QString &falla) {
            msgBox(QStringLiteral("No se pudo incluir:\r\n") + falla, Icono::Advertencia, QStringLiteral("Vista previa de la impresión"));
        });
}

void frmTabicor::cmdImprimirEn_Click()
{
    if (!sePuedeImprimir())
        return;
    const std::unique_ptr<QPrinter> papel = ImpresoraQt::papelPredeterminado(nombreDocumentos(sistemaImpreso()));
    const std::optional<QString> destino = elegirDestinoDe(*papel, this);
    if (!destino)
        return;
    const QString &archivo = *destino;
    const bool aPdf = !archivo.isEmpty();
    conAvisoDeImpresion([&] { dibujarDocumentos(*papel); });
    const int marcados = int(chkCaratula->isChecked()) + int(chkTipologia->isChecked()) + int(chkCalculo->isChecked());
    const bool guardado = aPdf && !m_impresionDetenida && m_fallasImpresion.size() < marcados;
    if (m_fallasImpresion.isEmpty()) {
        if (guardado)
            msgBox(QStringLiteral("Los documentos se guardaron en el archivo %1.").arg(archivo), Icono::Informacion,
                   QStringLiteral("Impresión"));
        return;
    }
    QString texto = QStringLiteral("No se pudo imprimir:\r\n") + m_fallasImpresion.join(QStringLiteral("\r\n"));
    if (m_impresionDetenida)
        texto += QStringLiteral("\r\n\r\nNo se imprimió nada. Revise la impresora y vuelva a intentarlo.");
    else if (guardado)
        texto += QStringLiteral("\r\n\r\nLos demás documentos se guardaron en el archivo %1.").arg(archivo);
    msgBox(texto, Icono::Critico, QStringLiteral("Error de impresión"));
}

} // namespace tabicor
