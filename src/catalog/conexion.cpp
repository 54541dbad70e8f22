#include "conexion.h"

#include "error_catalogo.h"
#include "importar_mdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace tabicor {

namespace {

QString mensajeMotor(sqlite3 *db, int codigo)
{
    if (db)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(codigo));
}

// Catalogue text evaluated as an expression may read and call functions; anything that would
// write, attach another file, change settings or start a transaction is refused.
int autorizarLectura(void *, int accion, const char *, const char *, const char *, const char *)
{
    switch (accion) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

Valor leerColumna(sqlite3_stmt *st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return Valor(static_cast<qlonglong>(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT:
        return Valor(sqlite3_column_double(st, i));
    case SQLITE_NULL:
        return Valor();
    default: {
        const auto *txt = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
        return Valor(QString::fromUtf8(txt, sqlite3_column_bytes(st, i)));
    }
    }
}

class Sentencia
{
public:
    Sentencia(sqlite3 *db, const QString &sql, bool unaSola)
    {
        const QByteArray utf8 = sql.toUtf8();
        const char *resto = nullptr;
        const int rc = sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &m_st, &resto);
        if (rc != SQLITE_OK)
            throw ErrorCatalogo(rc, mensajeMotor(db, rc));
        if (!m_st)
            throw ErrorCatalogo(SQLITE_MISUSE, QStringLiteral("la sentencia está vacía"));
        if (unaSola && resto && QByteArray(resto).trimmed().replace(';', "").trimmed().size() > 0) {
            // No destructor runs for a constructor that throws: a statement left behind would
            // keep the closed connection, and its file, alive.
            sqlite3_finalize(m_st);
            m_st = nullptr;
            throw ErrorCatalogo(SQLITE_MISUSE, QStringLiteral("se admite una sola sentencia"));
        }
    }
    ~Sentencia() { sqlite3_finalize(m_st); }
    Sentencia(const Sentencia &) = delete;
    Sentencia &operator=(const Sentencia &) = delete;
    sqlite3_stmt *get() const { return m_st; }

private:
    sqlite3_stmt *m_st = nullptr;
};

void enlazar(sqlite3 *db, sqlite3_stmt *st, const QVariantList &valores)
{
    if (sqlite3_bind_parameter_count(st) != valores.size())
        throw ErrorCatalogo(SQLITE_RANGE, QStringLiteral("la sentencia espera %1 valores y recibió %2")
                                              .arg(sqlite3_bind_parameter_count(st))
                                              .arg(valores.size()));
    for (int i = 0; i < valores.size(); ++i) {
        const QVariant &v = valores[i];
        int rc = SQLITE_OK;
        if (esNulo(v)) {
            rc = sqlite3_bind_null(st, i + 1);
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            rc = sqlite3_bind_double(st, i + 1, v.toDouble());
        } else if (v.typeId() == QMetaType::QString) {
            const QByteArray b = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, i + 1, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
        }
        if (rc != SQLITE_OK)
            throw ErrorCatalogo(rc, mensajeMotor(db, rc));
    }
}

} // namespace

Conexion::~Conexion()
{
    cerrar();
}

QString Conexion::rutaCatalogo(const QString &carpetaPrograma)
{
    return QDir(carpetaPrograma).filePath(nombreArchivo());
}

const QStringList &Conexion::tablasCatalogo()
{
    static const QStringList tablas = {
        QStringLiteral("Uso"), QStringLiteral("SubUso"), QStringLiteral("EspesoresFinales"),
        QStringLiteral("ResistenciaAlFuego"), QStringLiteral("AislacionAcustica"), QStringLiteral("RelacionParedes"),
        QStringLiteral("ParedesImpresion"), QStringLiteral("ParedesCalculo"), QStringLiteral("UsoRev"),
        QStringLiteral("SubUsoRev"), QStringLiteral("AlturasRev"), QStringLiteral("EspesoresRev"),
        QStringLiteral("RelacionRev"), QStringLiteral("RevestimientosImpresion"), QStringLiteral("RevestimientosCalculo"),
        QStringLiteral("UsoCiel"), QStringLiteral("Estructuras"), QStringLiteral("CielorrasoJTImpresion"),
        QStringLiteral("CielorrasoDesImpresion"), QStringLiteral("CielorrasoJTCalculo"),
        QStringLiteral("CielorrasoDesCalculo"), QStringLiteral("Templates"), QStringLiteral("TemplatesCalculo")};
    return tablas;
}

void Conexion::abrirCatalogo(const QString &carpetaPrograma)
{
    const QDir carpeta(carpetaPrograma);
    const QString db = carpeta.filePath(nombreArchivo());
    if (!QFileInfo::exists(db)) {
        for (const char *nombre : {"Tabicor.mdb", "Tabicor.accdb"}) {
            const QString access = carpeta.filePath(QString::fromLatin1(nombre));
            if (QFileInfo::exists(access)) {
                abrirMdb(access);
                return;
            }
        }
    }
    abrir(db);
}

void Conexion::abrirMdb(const QString &rutaArchivo)
{
    cerrar();
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw ErrorCatalogo(rc, QString::fromUtf8(sqlite3_errstr(rc)));
    }
    m_db = db;
    try {
        importarMdb(rutaArchivo, m_db);
        QStringList faltan;
        for (const QString &t : tablasCatalogo()) {
            const Recordset rs = consultar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {t});
            if (rs.recordCount() == 0)
                faltan << t;
        }
        if (!faltan.isEmpty())
            throw ErrorCatalogo(SQLITE_ERROR, QStringLiteral("%1 no es un catálogo de sistemas: le faltan las tablas %2")
                                                  .arg(QFileInfo(rutaArchivo).fileName(), faltan.join(QStringLiteral(", "))));
        // From here on it is read as the file catalogue is: nothing may change it.
        sqlite3_exec(m_db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        comprobar();
    } catch (...) {
        cerrar();
        throw;
    }
}

void Conexion::cerrar()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Conexion::fallar(int codigo) const
{
    throw ErrorCatalogo(codigo, mensajeMotor(m_db, codigo));
}

void Conexion::abrir(const QString &rutaArchivo)
{
    cerrar();
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(rutaArchivo).constData(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw ErrorCatalogo(rc, msg);
    }
    m_db = db;
    sqlite3_extended_result_codes(m_db, 0);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    try {
        comprobar();
    } catch (...) {
        cerrar();
        throw;
    }
}

// SQLite opens lazily: nothing is read until a statement runs, so a text file, an empty file or
// a truncated database would pass the open. Reading the schema, checking the pages and reading
// the one table that every catalogue must have brings the failure to start-up.
void Conexion::comprobar() const
{
    {
        Sentencia st(m_db, QStringLiteral("SELECT count(*) FROM sqlite_master"), true);
        const int rc = sqlite3_step(st.get());
        if (rc != SQLITE_ROW)
            fallar(rc);
    }
    {
        Sentencia st(m_db, QStringLiteral("PRAGMA quick_check"), true);
        int rc = sqlite3_step(st.get());
        if (rc != SQLITE_ROW)
            fallar(rc);
        const auto *txt = reinterpret_cast<const char *>(sqlite3_column_text(st.get(), 0));
        if (!txt || QByteArray(txt) != "ok")
            throw ErrorCatalogo(SQLITE_CORRUPT, QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)));
    }
    {
        Sentencia st(m_db, QStringLiteral("SELECT count(*) FROM Uso"), true);
        const int rc = sqlite3_step(st.get());
        if (rc != SQLITE_ROW)
            fallar(rc);
    }
}

Recordset Conexion::consultar(const QString &sql, const QVariantList &valores) const
{
    if (m_observador)
        m_observador(sql, valores);
    if (!m_db)
        throw ErrorCatalogo(SQLITE_MISUSE, QStringLiteral("el catálogo no está abierto"));
    Sentencia st(m_db, sql, false);
    enlazar(m_db, st.get(), valores);
    Recordset rs;
    const int n = sqlite3_column_count(st.get());
    for (int i = 0; i < n; ++i)
        rs.m_nombres << QString::fromUtf8(sqlite3_column_name(st.get(), i));
    for (;;) {
        const int rc = sqlite3_step(st.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            fallar(rc);
        std::vector<Valor> fila;
        fila.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            fila.push_back(leerColumna(st.get(), i));
        rs.m_filas.push_back(std::move(fila));
    }
    rs.m_pos = 0;
    rs.m_abierto = true;
    return rs;
}

Valor Conexion::evaluar(const QString &sql) const
{
    if (m_observador)
        m_observador(sql, {});
    if (!m_db)
        throw ErrorCatalogo(SQLITE_MISUSE, QStringLiteral("el catálogo no está abierto"));
    sqlite3_set_authorizer(m_db, autorizarLectura, nullptr);
    struct QuitarAutorizador {
        sqlite3 *db;
        ~QuitarAutorizador() { sqlite3_set_authorizer(db, nullptr, nullptr); }
    } quitar{m_db};
    Sentencia st(m_db, sql, true);
    if (!sqlite3_stmt_readonly(st.get()))
        throw ErrorCatalogo(SQLITE_AUTH, QStringLiteral("la expresión intenta modificar el catálogo"));
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE)
        throw ErrorCatalogo(SQLITE_DONE, QStringLiteral("la expresión no dio ningún valor (¿la tabla Uso está vacía?)"));
    if (rc != SQLITE_ROW)
        fallar(rc);
    return leerColumna(st.get(), 0);
}

QVariant valorParametro(const QString &texto)
{
    bool ok = false;
    const qlonglong entero = texto.toLongLong(&ok);
    if (ok)
        return entero;
    const double real = texto.toDouble(&ok);
    if (ok)
        return real;
    return texto;
}

} // namespace tabicor
