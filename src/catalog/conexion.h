#pragma once

#include "recordset.h"

#include <QString>
#include <QVariantList>
#include <functional>

struct sqlite3;

namespace tabicor {

// The one read-only connection to the catalogue. The program never writes the file: it is opened
// read-only, and the only statements built from catalogue text (the template expressions) run
// under an authorizer that lets them read and call functions, nothing else.
class Conexion
{
public:
    Conexion() = default;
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
    void abrir(const QString &rutaArchivo);
    // Reads an Access file whole into an in-memory database and runs on it as on Tabicor.db;
    // the Access file is only read. A file without the catalogue's tables is refused.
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
    [[noreturn]] void fallar(int codigo) const;

    sqlite3 *m_db = nullptr;
    Observador m_observador;
};

// A value read from a list key or a row as it enters a statement: whole numbers and reals as
// numbers, anything else as text.
QVariant valorParametro(const QString &texto);

} // namespace tabicor
