// Los diálogos de la impresión y el camino de un documento hasta la vista previa, la impresora o
// un PDF, el mismo para los documentos del asistente y los de la obra.
#include "dialogos_impresion.h"

#include "recuerdos.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

namespace tabicor {

std::function<void(QPrintPreviewDialog &)> DialogosImpresion::mostrarVistaPrevia = [](QPrintPreviewDialog &d) {
    d.exec();
};

std::function<bool(QPrinter &, QWidget *)> DialogosImpresion::elegirDestino = [](QPrinter &impresora, QWidget *padre) {
    QPrintDialog dialogo(&impresora, padre);
    dialogo.setWindowTitle(QStringLiteral("Imprimir en"));
    // Los documentos se dibujan enteros: un rango de páginas no se respetaría.
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogo.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialogo.exec() == QDialog::Accepted;
};

void vistaPreviaDe(QPrinter &papel, QWidget *padre, const QString &titulo, const DibujoDocumento &dibujar,
                   const std::function<void(const QString &)> &avisar)
{
    QPrintPreviewDialog dialogo(&papel, padre);
    dialogo.setWindowTitle(titulo);
    QString ultimoAviso;
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, padre, [&](QPrinter *destino) {
        const QString falla = dibujar(*destino);
        if (falla.isEmpty() || falla == ultimoAviso)
            return;
        ultimoAviso = falla;
        QTimer::singleShot(0, padre, [avisar, falla] { avisar(falla); });
    });
    DialogosImpresion::mostrarVistaPrevia(dialogo);
}

std::optional<QString> elegirDestinoDe(QPrinter &papel, QWidget *padre)
{
    // El diálogo se abre con la elección de la última vez: la misma impresora, o un PDF en la
    // misma carpeta.
    if (recordado(QStringLiteral("impresion/pdf")).toBool()) {
        const QString carpeta = recordado(QStringLiteral("impresion/carpetaPdf")).toString();
        const QString nombre = papel.outputFileName().isEmpty() ? papel.docName() : QFileInfo(papel.outputFileName()).completeBaseName();
        papel.setOutputFormat(QPrinter::PdfFormat);
        if (QFileInfo(carpeta).isDir())
            papel.setOutputFileName(QDir(carpeta).filePath((nombre.isEmpty() ? QStringLiteral("Documento") : nombre) + QStringLiteral(".pdf")));
    } else if (const QString impresora = recordado(QStringLiteral("impresion/impresora")).toString(); !impresora.isEmpty()) {
        papel.setPrinterName(impresora);
    }
    if (!DialogosImpresion::elegirDestino(papel, padre))
        return std::nullopt;
    const bool aPdf = papel.outputFormat() == QPrinter::PdfFormat && !papel.outputFileName().isEmpty();
    recordar(QStringLiteral("impresion/pdf"), aPdf);
    if (aPdf)
        recordar(QStringLiteral("impresion/carpetaPdf"), QFileInfo(papel.outputFileName()).absolutePath());
    else
        recordar(QStringLiteral("impresion/impresora"), papel.printerName());
    return aPdf ? QDir::toNativeSeparators(papel.outputFileName()) : QString();
}

void vistaPreviaDe(const DocumentoUnico &documento, QWidget *padre)
{
    const std::unique_ptr<QPrinter> papel = documento.papel();
    const DocumentoUnico d = documento; // el aviso puede llegar después de cerrar la vista
    vistaPreviaDe(*papel, padre, QStringLiteral("Vista previa del %1").arg(documento.nombre), documento.dibujar,
                  [d](const QString &falla) { d.avisar(QStringLiteral("No se pudo imprimir el %1: %2").arg(d.nombre, falla)); });
}

void imprimirDe(const DocumentoUnico &documento, QWidget *padre)
{
    const std::unique_ptr<QPrinter> papel = documento.papel();
    const std::optional<QString> pdf = elegirDestinoDe(*papel, padre);
    if (!pdf)
        return;
    const QString falla = documento.dibujar(*papel);
    if (!falla.isEmpty()) {
        documento.avisar(QStringLiteral("No se pudo imprimir el %1: %2").arg(documento.nombre, falla));
    } else if (!pdf->isEmpty()) {
        QMessageBox::information(padre, documento.titulo, QStringLiteral("El %1 se guardó en el archivo %2.").arg(documento.nombre, *pdf));
    }
}

} // namespace tabicor
