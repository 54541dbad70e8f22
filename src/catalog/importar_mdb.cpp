/*
 * Copies every non-system table of an Access file into a SQLite connection or, in builds without
 * TABICOR_CON_MDB, reports that such files cannot be read. copiarTablas opens the file, fixes the
 * date, boolean and bind-size formats, and inside one BEGIN/COMMIT hands each user table to
 * copiarTabla. copiarTabla creates a same-named table with one INTEGER, REAL, BLOB or TEXT column
 * per Access column and inserts each row through one reused prepared statement. Read failures
 * become an ErrorCatalogo with the damaged code, and engine errors are rewrapped in
 * importarMdbEnProceso.
 */
#include "importar_mdb.h"

#include "basedatos/base.h"
#include "basedatos/sentencia.h"
#include "error_catalogo.h"

#include <QFile>
#include <QFileInfo>

#ifdef TABICOR_CON_MDB
#include <mdbtools.h>
#include <map>
#include <memory>
#include <vector>
#endif

namespace tabicor {

#ifndef TABICOR_CON_MDB

bool lectorMdbDisponible()
{
    return false;
}

void importarMdbEnProceso(const QString &rutaMdb, basedatos::Base &)
{
    // Without the reader this always throws, and only the file name, not the full path, goes into
    // the message.
    throw ErrorCatalogo(basedatos::codigo::noAbre,
                        QStringLiteral("esta versión del programa no lee archivos de Access (%1)")
                            .arg(QFileInfo(rutaMdb).fileName()));
}

#else

bool lectorMdbDisponible()
{
    return true;
}

namespace {

[[noreturn]] void fallarMdb(const QString &descripcion)
{
    // Dañado: el archivo está, pero no se puede leer como una base entera.
    throw ErrorCatalogo(basedatos::codigo::danado, descripcion);
}

// Quotes an identifier by doubling inner double quotes, so a"b becomes "a""b" and names with
// spaces or quotes keep their spelling.
QString nombreSql(const char *nombre)
{
    QString n = QString::fromUtf8(nombre);
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

enum class Clase { Entero, Real, Texto, Binario };

// Every type not listed here, dates and memos among them, falls to Texto; dates then arrive as
// text in the format copiarTablas sets.
Clase clase(int tipo)
{
    switch (tipo) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_COMPLEX:
        return Clase::Entero;
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return Clase::Real;
    case MDB_BINARY:
    case MDB_OLE:
        return Clase::Binario;
    default:
        return Clase::Texto;
    }
}

const char *tipoSql(Clase c)
{
    switch (c) {
    case Clase::Entero:
        return "INTEGER";
    case Clase::Real:
        return "REAL";
    case Clase::Binario:
        return "BLOB";
    default:
        return "TEXT";
    }
}

// These own the library handle and the table definition, so both are released on every exit,
// including the throws from fallarMdb.
struct Mdb {
    MdbHandle *h = nullptr;
    ~Mdb() { if (h) mdb_close(h); }
};
struct Tabla {
    MdbTableDef *t = nullptr;
    ~Tabla() { if (t) mdb_free_tabledef(t); }
};

// Las columnas memo se enlazan enteras hasta este tamaño; los textos más largos del catálogo son
// mucho más cortos.
constexpr size_t kTamanioEnlace = 256 * 1024;

void copiarTabla(MdbHandle *mdb, MdbCatalogEntry *entrada, basedatos::Base &db)
{
    const QString nombre = QString::fromUtf8(entrada->object_name);
    Tabla tabla;
    tabla.t = mdb_read_table(entrada);
    if (!tabla.t || !mdb_read_columns(tabla.t))
        fallarMdb(QStringLiteral("no se pudo leer la tabla %1 del archivo de Access: el archivo está dañado o incompleto").arg(nombre));
    MdbTableDef *t = tabla.t;
    const unsigned n = t->num_cols;
    if (n == 0)
        return;

    QString crear = QStringLiteral("CREATE TABLE %1 (").arg(nombreSql(entrada->object_name));
    QString insertar = QStringLiteral("INSERT INTO %1 VALUES (").arg(nombreSql(entrada->object_name));
    std::vector<Clase> clases(n);
    std::vector<std::unique_ptr<char[]>> buffers(n);
    std::vector<int> largos(n, 0);
    for (unsigned i = 0; i < n; ++i) {
        auto *col = static_cast<MdbColumn *>(g_ptr_array_index(t->columns, i));
        clases[i] = clase(col->col_type);
        crear += (i ? QStringLiteral(", ") : QString()) + nombreSql(col->name) + u' ' + QLatin1String(tipoSql(clases[i]));
        insertar += i ? QStringLiteral(", ?") : QStringLiteral("?");
        // Each column is bound 1-based (i + 1) into its own buffer of kTamanioEnlace bytes, the
        // same size copiarTablas sets as the bind size, and its bound length lands in largos[i].
        buffers[i] = std::make_unique<char[]>(kTamanioEnlace);
        mdb_bind_column(t, static_cast<int>(i + 1), buffers[i].get(), &largos[i]);
    }
    db.ejecutar((crear + u')').toUtf8());
    // The INSERT has one ? per column, so each row binds parameters 1..n in column order.
    basedatos::Sentencia ins(db, insertar + u')');

    // mdb_crack_row reports fields tagged with their col_num; posicion maps that col_num back to
    // the bound index, and fields of unbound columns are ignored.
    std::vector<MdbField> campos(MDB_MAX_COLS);
    std::map<int, size_t> posicion; // col_num -> índice entre las columnas enlazadas
    for (unsigned i = 0; i < n; ++i)
        posicion[static_cast<MdbColumn *>(g_ptr_array_index(t->columns, i))->col_num] = i;
    unsigned filas = 0;
    mdb_rewind_table(t);
    while (mdb_fetch_row(t)) {
        // El enlace da texto; el Null se lee de la máscara de nulos de la fila. Una fila que vive
        // en otra página (bandera lookup) se juzga solo por su largo enlazado.
        int inicio = 0;
        size_t largo = 0;
        std::vector<bool> nulos(n, false);
        bool mascara = false;
        // cur_row - 1 addresses the row just fetched; when that row is not found or its offset
        // carries a flag bit, mascara stays false.
        if (mdb_find_row(mdb, static_cast<int>(t->cur_row) - 1, &inicio, &largo) == 0 && !(inicio & 0xC000)) {
            const int k = mdb_crack_row(t, inicio & 0x1FFF, largo, campos.data());
            mascara = k > 0;
            for (int j = 0; j < k && j < MDB_MAX_COLS; ++j) {
                const auto it = posicion.find(campos[static_cast<size_t>(j)].colnum);
                if (it != posicion.end())
                    nulos[it->second] = campos[static_cast<size_t>(j)].is_null;
            }
        }
        if (!mascara) {
            // Fallback without a mask: a zero bound length counts as Null, so an empty text is
            // stored as NULL here.
            for (unsigned i = 0; i < n; ++i)
                nulos[i] = largos[i] == 0;
        }
        for (unsigned i = 0; i < n; ++i) {
            auto *col = static_cast<MdbColumn *>(g_ptr_array_index(t->columns, i));
            const int p = static_cast<int>(i + 1);
            const char *txt = buffers[i].get();
            const int len = largos[i];
            // Una columna Sí/No guarda su valor en la máscara de nulos: nunca es Null.
            if (col->col_type != MDB_BOOL && nulos[i]) {
                ins.enlazarNulo(p);
                continue;
            }
            switch (clases[i]) {
            case Clase::Entero:
                // Text that does not parse gives 0; booleans come as digits because of
                // mdb_set_boolean_fmt_numbers, so "1" becomes 1.
                ins.enlazarEntero(p, QByteArray(txt, len).trimmed().toLongLong());
                break;
            case Clase::Real:
                ins.enlazarReal(p, QByteArray(txt, len).trimmed().toDouble());
                break;
            case Clase::Binario:
                ins.enlazarBinario(p, QByteArrayView(txt, len));
                break;
            default:
                ins.enlazarTextoUtf8(p, QByteArrayView(txt, len));
                break;
            }
        }
        // The statement runs once and is reset, so the next row rebinds the same prepared INSERT.
        ins.avanzar();
        ins.reiniciar();
        ++filas;
    }
    // A short read means a damaged file: reading 10 of 12 rows throws with both counts in the
    // message.
    if (filas != t->num_rows)
        fallarMdb(QStringLiteral("la tabla %1 del archivo de Access está dañada: se leyeron %2 de sus %3 filas")
                      .arg(nombre).arg(filas).arg(t->num_rows));
}


void copiarTablas(const QString &rutaMdb, basedatos::Base &destino)
{
    Mdb mdb;
    mdb.h = mdb_open(QFile::encodeName(rutaMdb).constData(), MDB_NOFLAGS);
    if (!mdb.h)
        fallarMdb(QStringLiteral("%1 no es un archivo de Access que se pueda leer").arg(QFileInfo(rutaMdb).fileName()));
    mdb_set_date_fmt(mdb.h, "%Y-%m-%d %H:%M:%S");
    mdb_set_bind_size(mdb.h, kTamanioEnlace);
    mdb_set_boolean_fmt_numbers(mdb.h);
    if (!mdb_read_catalog(mdb.h, MDB_TABLE))
        fallarMdb(QStringLiteral("no se pudo leer la lista de tablas de %1").arg(QFileInfo(rutaMdb).fileName()));
    destino.ejecutar("BEGIN");
    for (unsigned i = 0; i < mdb.h->num_catalog; ++i) {
        auto *entrada = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb.h->catalog, i));
        // Only user tables are copied; other catalog entries and system tables are skipped.
        if (entrada->object_type != MDB_TABLE || mdb_is_system_table(entrada))
            continue;
        copiarTabla(mdb.h, entrada, destino);
    }
    destino.ejecutar("COMMIT");
}

} // namespace

void importarMdbEnProceso(const QString &rutaMdb, basedatos::Base &destino)
{
    // ErrorCatalogo thrown by fallarMdb passes through untouched; only engine errors from Base or
    // Sentencia are rewrapped.
    try {
        copiarTablas(rutaMdb, destino);
    } catch (const basedatos::ErrorBase &e) {
        throw ErrorCatalogo(e);
    }
}

#endif

} // namespace tabicor
