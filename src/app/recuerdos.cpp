/*
 * Reads and writes per-user settings through a QSettings object in INI format that is opened fresh
 * on each call, so every read and write reaches the same file whatever the application's
 * organization name is. The helpers for window placement, folders and recent works are built on
 * recordado and recordar. recordarObraReciente also records the folder, and obrasRecientes filters
 * the stored list as it reads it.
 */
#include "recuerdos.h"

#include "dialogos_archivo.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

namespace tabicor {

namespace {

// Siempre el mismo archivo, sin depender del nombre de organización de la aplicación (las órdenes
// de la línea de órdenes no lo fijan). Las pruebas lo mandan a una carpeta temporal con
// QSettings::setPath.
QSettings ajustes()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("AsistenteTabicor"),
                     QStringLiteral("AsistenteTabicor"));
}

QString claveLugar(const QWidget &ventana)
{
    return QStringLiteral("ventanas/%1").arg(ventana.objectName());
}

} // namespace

QVariant recordado(const QString &clave, const QVariant &siFalta)
{
    return ajustes().value(clave, siFalta);
}

void recordar(const QString &clave, const QVariant &valor)
{
    ajustes().setValue(clave, valor);
}

void recordarLugar(const QWidget &ventana)
{
    recordar(claveLugar(ventana), ventana.saveGeometry());
}

bool volverAlLugar(QWidget &ventana)
{
    const QByteArray lugar = recordado(claveLugar(ventana)).toByteArray();
    // An empty byte array means nothing was stored. restoreGeometry returns false for stored data
    // it cannot use.
    return !lugar.isEmpty() && ventana.restoreGeometry(lugar);
}

QString carpetaPropuesta()
{
    const QString ultima = recordado(QStringLiteral("archivos/carpeta")).toString();
    // Falls back when the key is missing or when the folder no longer exists.
    return !ultima.isEmpty() && QFileInfo(ultima).isDir() ? ultima : carpetaDocumentosUsuario();
}

void recordarCarpetaDe(const QString &archivo)
{
    recordar(QStringLiteral("archivos/carpeta"), QFileInfo(archivo).absolutePath());
}

void recordarObraReciente(const QString &ruta)
{
    recordarCarpetaDe(ruta);
    // The path is stored absolute, so the same file opened through a relative path matches its
    // earlier entry.
    const QString absoluta = QFileInfo(ruta).absoluteFilePath();
    QStringList lista = recordado(QStringLiteral("archivos/obras")).toStringList();
    // Removing before prepending keeps each path only once: reopening the third entry moves it to
    // the front instead of adding a copy. The list is then cut to kMaximoObrasRecientes entries.
    lista.removeAll(absoluta);
    lista.prepend(absoluta);
    recordar(QStringLiteral("archivos/obras"), QStringList(lista.mid(0, kMaximoObrasRecientes)));
}

QStringList obrasRecientes()
{
    QStringList r;
    for (const QString &ruta : recordado(QStringLiteral("archivos/obras")).toStringList())
        if (QFileInfo(ruta).isFile() && r.size() < kMaximoObrasRecientes)
            r << ruta;
    return r;
}

} // namespace tabicor
