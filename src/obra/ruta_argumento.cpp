#include "ruta_argumento.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <unistd.h>

namespace tabicor {

QString rutaDeArgumento(const QByteArray &bytes)
{
    if (QUtf8StringView(bytes).isValidUtf8() || bytes.isEmpty())
        return QFile::decodeName(bytes);
    // La carpeta de los enlaces vive lo que el programa.
    static std::unique_ptr<QTemporaryDir> carpeta;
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

} // namespace tabicor
