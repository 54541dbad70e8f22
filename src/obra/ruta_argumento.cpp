#include "ruta_argumento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace tabicor {

namespace {

// La carpeta de los enlaces vive lo que el programa: se crea con el primer enlace.
std::unique_ptr<QTemporaryDir> &carpetaDeEnlaces()
{
    static std::unique_ptr<QTemporaryDir> carpeta;
    return carpeta;
}

} // namespace

QString rutaDeArgumento(const QByteArray &bytes)
{
    if (QUtf8StringView(bytes).isValidUtf8() || bytes.isEmpty())
        return QFile::decodeName(bytes);
    std::unique_ptr<QTemporaryDir> &carpeta = carpetaDeEnlaces();
    if (!carpeta)
        carpeta = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("asistente-tabicor-XXXXXX")));
    QByteArray absoluta = bytes;
    if (!absoluta.startsWith('/'))
        absoluta = QFile::encodeName(QDir::currentPath()) + '/' + absoluta;
    const QString legible = QFile::decodeName(bytes.mid(bytes.lastIndexOf('/') + 1));
    if (!carpeta->isValid() || legible.isEmpty())
        return QFile::decodeName(bytes);
    for (int n = 0; n < 100; ++n) {
        const QString enlace = carpeta->filePath(n == 0 ? legible : QStringLiteral("%1-%2").arg(n).arg(legible));
        if (::symlink(absoluta.constData(), QFile::encodeName(enlace).constData()) == 0)
            return enlace;
    }
    return QFile::decodeName(bytes);
}

bool esCarpetaDeEnlaces(const QByteArray &carpeta)
{
    const std::unique_ptr<QTemporaryDir> &enlaces = carpetaDeEnlaces();
    if (!enlaces || !enlaces->isValid())
        return false;
    // La misma carpeta aunque se escriba de otro modo (con "..", por otro enlace).
    struct stat a {}, b {};
    return ::stat(carpeta.constData(), &a) == 0 && ::stat(QFile::encodeName(enlaces->path()).constData(), &b) == 0
           && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString carpetaParaGuardar(const QString &ruta)
{
    if (ruta.isEmpty())
        return {};
    const QString carpeta = QFileInfo(ruta).absolutePath();
    if (!esCarpetaDeEnlaces(QFile::encodeName(carpeta)))
        return carpeta;
    // Uno de nuestros enlaces: la carpeta del archivo al que apunta, si tiene un nombre exacto.
    QByteArray destino(4096, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(ruta).constData(), destino.data(), static_cast<size_t>(destino.size()));
    if (n <= 0 || n >= destino.size())
        return {};
    destino.truncate(n);
    const QByteArray suya = destino.left(destino.lastIndexOf('/'));
    if (suya.isEmpty() || !QUtf8StringView(suya).isValidUtf8())
        return {};
    return QFile::decodeName(suya);
}

} // namespace tabicor
