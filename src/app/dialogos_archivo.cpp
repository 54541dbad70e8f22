#include "dialogos_archivo.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace tabicor {

QString carpetaDocumentosUsuario()
{
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documentos.isEmpty() || !QFileInfo(documentos).isDir() ? QDir::homePath() : documentos;
}

QString elegirArchivoGuardar(QWidget *padre, const QString &titulo, const QString &filtro, const QString &sugerido)
{
    const QFileInfo propuesto(sugerido);
    const QString carpeta = propuesto.path().isEmpty() || propuesto.path() == u"." || !QFileInfo(propuesto.path()).isDir()
                                ? carpetaDocumentosUsuario()
                                : propuesto.path();
    QFileDialog dialogo(padre, titulo, carpeta, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // El diálogo del escritorio pregunta por reemplazar antes de que Qt agregue la extensión: con
    // el de Qt, la pregunta ve el nombre completo.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setDefaultSuffix(propuesto.suffix());
    dialogo.selectFile(propuesto.fileName());
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

} // namespace tabicor
