#include "dialogos_archivo.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace tabicor {

QString carpetaDocumentosUsuario()
{
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documentos.isEmpty() || !QFileInfo(documentos).isDir() ? QDir::homePath() : documentos;
}

namespace {

// El diálogo de Qt (no el del escritorio: sus textos se traducen con los de Qt), con los tipos de
// archivo en castellano: Qt los nombra en inglés ("Folder", "obra File") aunque su traducción
// esté cargada.
class TiposDeArchivo : public QFileIconProvider
{
public:
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QStringLiteral("Carpeta");
        return info.suffix().isEmpty() ? QStringLiteral("Archivo") : QStringLiteral("Archivo %1").arg(info.suffix());
    }
};

// La fecha de cada archivo como la escribe el programa: el diálogo usa la localidad del sistema,
// que sin idioma configurado ("C") escribe los meses en inglés ("14 Dec 2026").
class FechasLocales : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &indice, int rol) const override
    {
        if (rol == Qt::DisplayRole && indice.column() == 3)
            if (const auto *archivos = qobject_cast<const QFileSystemModel *>(sourceModel()))
                return QLocale().toString(archivos->lastModified(mapToSource(indice)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(indice, rol);
    }
};

void prepararDialogo(QFileDialog &dialogo)
{
    static TiposDeArchivo tipos;
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setIconProvider(&tipos);
    dialogo.setProxyModel(new FechasLocales(&dialogo));
}

} // namespace

QString elegirArchivoAbrir(QWidget *padre, const QString &titulo, const QString &filtro, const QString &carpeta)
{
    QFileDialog dialogo(padre, titulo, QFileInfo(carpeta).isDir() ? carpeta : carpetaDocumentosUsuario(), filtro);
    prepararDialogo(dialogo);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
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
    prepararDialogo(dialogo);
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
