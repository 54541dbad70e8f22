#include "dialogos_archivo.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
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
    const QString elegido = dialogo.selectedFiles().constFirst();
    // Un enlace escribe en otra parte que la carpeta que el usuario mira (y uno roto ni hace
    // preguntar por reemplazar): se pregunta con el destino a la vista.
    const QFileInfo info(elegido);
    if (info.isSymLink()
        && QMessageBox::question(padre, titulo,
                                 QStringLiteral("«%1» es un enlace que lleva a «%2»%3. ¿Guardar en ese archivo?")
                                     .arg(info.fileName(), QDir::toNativeSeparators(info.symLinkTarget()),
                                          info.exists() ? QString() : QStringLiteral(", que todavía no existe")))
               != QMessageBox::Yes)
        return {};
    return elegido;
}

} // namespace tabicor
