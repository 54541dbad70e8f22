// The start-up check of a catalogue that may come from anyone: what the file is before it is
// opened, then its schema, its pages and its texts.
#include "conexion.h"

#include "error_catalogo.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <sys/stat.h>

namespace tabicor {

void Conexion::exigirArchivoComun(const QString &ruta)
{
    // Opening a named pipe would wait for a writer for ever, a device could be endless: the kind
    // of file is told by the file system, before anything opens it.
    struct stat st {};
    if (::stat(QFile::encodeName(ruta).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        throw ErrorCatalogo(SQLITE_CANTOPEN, QStringLiteral("%1 no es un archivo común (es una carpeta, una tubería "
                                                            "o un dispositivo) y no se puede leer como catálogo")
                                                 .arg(QFileInfo(ruta).fileName()));
}

bool Conexion::revisarArchivo(const QString &ruta)
{
    exigirArchivoComun(ruta);
    // A journal or write-ahead log left beside the file holds changes another program did not
    // finish: reading the file without them would show a half-written catalogue, and reading them
    // would mean writing beside it.
    for (const char *sufijo : {"-journal", "-wal"}) {
        const QFileInfo resto(ruta + QString::fromLatin1(sufijo));
        if (resto.exists() && resto.size() > 0)
            throw ErrorCatalogo(SQLITE_CANTOPEN,
                                QStringLiteral("junto a %1 está el archivo %2, con cambios que otro programa no terminó "
                                               "de guardar; abra el catálogo con ese programa para completarlos, o "
                                               "reemplácelo por una copia sana")
                                    .arg(QFileInfo(ruta).fileName(), resto.fileName()));
    }
    // Bytes 18 and 19 of the header are 2 in WAL mode.
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray cabecera = f.read(20);
    return cabecera.size() == 20 && cabecera.startsWith("SQLite format 3") && cabecera[18] == 2 && cabecera[19] == 2;
}

// SQLite opens lazily: nothing is read until a statement runs, so a text file, an empty file or
// a truncated database would pass the open. Reading the schema, checking the pages and reading
// the one table that every catalogue must have brings the failure to start-up.
void Conexion::comprobar() const
{
    recorrer(QStringLiteral("SELECT count(*) FROM sqlite_master"), [](sqlite3_stmt *) {});
    revisarEsquema();
    recorrer(QStringLiteral("PRAGMA quick_check"), [](sqlite3_stmt *st) {
        const auto *txt = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        if (!txt || QByteArray(txt) != "ok")
            throw ErrorCatalogo(SQLITE_CORRUPT, QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)));
    });
    recorrer(QStringLiteral("SELECT count(*) FROM Uso"), [](sqlite3_stmt *) {});
    revisarTextos();
}

// A catalogue table that is a view or a virtual table would run whatever its definition says
// each time the program reads it; a trigger has no place in a file that is only read.
void Conexion::revisarEsquema() const
{
    recorrer(QStringLiteral("SELECT type, name, tbl_name, sql LIKE 'CREATE VIRTUAL%' FROM sqlite_master "
                            "WHERE type IN ('view', 'trigger') OR (type = 'table' AND sql LIKE 'CREATE VIRTUAL%')"),
             [](sqlite3_stmt *st) {
                 const QString tipo = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
                 const QString nombre = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
                 if (tipo == u"trigger")
                     throw ErrorCatalogo(SQLITE_ERROR, QStringLiteral("el catálogo no es válido: lleva el disparador "
                                                                      "(trigger) %1, y un catálogo no los tiene")
                                                           .arg(nombre));
                 if (!tablasCatalogo().contains(nombre, Qt::CaseInsensitive))
                     return;
                 throw ErrorCatalogo(SQLITE_ERROR, QStringLiteral("el catálogo no es válido: %1 es una %2, no una tabla")
                                                       .arg(nombre, tipo == u"view" ? QStringLiteral("vista")
                                                                                    : QStringLiteral("tabla virtual")));
             });
}

// A page overwritten with zeros, or text written by something else, passes the page check;
// the texts themselves show it: a NUL or bytes that are no UTF-8 are never catalogue text.
void Conexion::revisarTextos() const
{
    for (const QString &tabla : tablasCatalogo()) {
        bool existe = false;
        recorrer(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '%1' COLLATE NOCASE").arg(tabla),
                 [&](sqlite3_stmt *) { existe = true; });
        if (!existe)
            continue;
        int fila = 0;
        recorrer(QStringLiteral("SELECT * FROM \"%1\"").arg(tabla), [&](sqlite3_stmt *st) {
            ++fila;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                if (sqlite3_column_type(st, c) != SQLITE_TEXT)
                    continue;
                const auto *b = reinterpret_cast<const char *>(sqlite3_column_blob(st, c));
                const QByteArrayView texto(b, sqlite3_column_bytes(st, c));
                const bool nulo = texto.contains('\0');
                if (!nulo && texto.isValidUtf8())
                    continue;
                throw ErrorCatalogo(SQLITE_CORRUPT,
                                    QStringLiteral("el catálogo está dañado: la fila %1 de la tabla %2 tiene en la "
                                                   "columna %3 un texto ilegible (%4)")
                                        .arg(fila)
                                        .arg(tabla, QString::fromUtf8(sqlite3_column_name(st, c)),
                                             nulo ? QStringLiteral("con caracteres nulos")
                                                  : QStringLiteral("con bytes que no son UTF-8")));
            }
        });
    }
}

} // namespace tabicor
