#pragma once

#include "recordset.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace tabicor {

namespace limites {
struct Plazo;
}

// The one read-only connection to the catalogue. The program never writes the file: it is opened
// read-only, and the only statements built from catalogue text (the template expressions) run
// under an authorizer that lets them read and call functions, nothing else. Every statement, the
// start-up check's included, is bounded in time, memory and size (see limites.h); one that goes
// past a bound fails with ErrorCatalogo telling so.
class Conexion
{
public:
    Conexion();
    ~Conexion();
    Conexion(const Conexion &) = delete;
    Conexion &operator=(const Conexion &) = delete;

    static QString nombreArchivo() { return QStringLiteral("Tabicor.db"); }
    static QString rutaCatalogo(const QString &carpetaPrograma);
    // Every table the program reads.
    static const QStringList &tablasCatalogo();

    // Opens the catalogue of the program's folder: Tabicor.db, or else a catalogue kept in the
    // Access format (Tabicor.mdb, then Tabicor.accdb), read whole into memory. With none of
    // them, fails as a missing Tabicor.db does.
    void abrirCatalogo(const QString &carpetaPrograma);

    // Opens the catalogue file read-only and makes sure at once that it is usable: a missing,
    // empty, foreign or damaged file throws ErrorCatalogo with SQLite's result code and message.
    // Also refused: anything but a regular file, a file with unfinished changes beside it, tables
    // that are views or virtual tables, triggers, and text that is no real text (a NUL, invalid
    // UTF-8), told by table, row and column. Nothing is ever created beside the file.
    void abrir(const QString &rutaArchivo);
    // Reads an Access file whole into an in-memory database and runs on it as on Tabicor.db;
    // the Access file is only read, in a child process with its own limits (see importar_mdb.h).
    // A file without the catalogue's tables is refused.
    void abrirMdb(const QString &rutaArchivo);
    bool abierta() const { return m_db != nullptr; }
    void cerrar();

    // Runs one statement. Values enter as bound parameters, one per "?" of the text, so that
    // nothing taken from a list or a row can change what the statement does.
    // Throws ErrorCatalogo when the engine rejects the statement.
    Recordset consultar(const QString &sql, const QVariantList &valores = {}) const;

    // Runs a statement built from catalogue text and returns the first column of its first row:
    // read and function calls only, exactly one statement. Throws ErrorCatalogo when it is
    // refused, fails or gives no row.
    Valor evaluar(const QString &sql) const;

    // Every statement run goes past the observer first (tests count and read them).
    using Observador = std::function<void(const QString &sql, const QVariantList &valores)>;
    void setObservador(Observador obs) { m_observador = std::move(obs); }

private:
    void comprobar() const;
    void revisarEsquema() const;
    void revisarTextos() const;
    // Runs one bounded statement, calling `fila` for each row.
    void recorrer(const QString &sql, const std::function<void(sqlite3_stmt *)> &fila) const;
    [[noreturn]] void fallar(int codigo) const;

    // Refuses, before the file is opened, anything that is not a regular file and a catalogue
    // with unfinished changes beside it; tells whether the file is in WAL mode.
    static bool revisarArchivo(const QString &ruta);
    static void exigirArchivoComun(const QString &ruta);

    sqlite3 *m_db = nullptr;
    std::unique_ptr<limites::Plazo> m_plazo;
    Observador m_observador;
};

// A value read from a list key or a row as it enters a statement: whole numbers and reals as
// numbers, anything else as text.
QVariant valorParametro(const QString &texto);

} // namespace tabicor
