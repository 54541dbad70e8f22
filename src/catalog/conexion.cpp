#include "conexion.h"

#include "error_catalogo.h"
#include "importar_mdb.h"
#include "limites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cstring>
#include <sqlite3.h>

namespace tabicor {

namespace {

QString mensajeMotor(sqlite3 *db, int codigo)
{
    if (db)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(codigo));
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
    Sentencia(sqlite3 *db, const QString &sql, bool unaSola, const limites::Plazo &plazo)
    {
        const QByteArray utf8 = sql.toUtf8();
        // El motor dejaría de leer en un NUL y correría solo lo que está antes.
        if (utf8.contains('\0'))
            throw ErrorCatalogo(SQLITE_MISUSE, QStringLiteral("la sentencia contiene un carácter nulo"));
        const char *resto = nullptr;
        const int rc = sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &m_st, &resto);
        if (rc != SQLITE_OK) {
            const QString limite = limites::explicar(rc, plazo);
            throw ErrorCatalogo(rc, limite.isEmpty() ? mensajeMotor(db, rc) : limite);
        }
        if (!m_st)
            throw ErrorCatalogo(SQLITE_MISUSE, QStringLiteral("la sentencia está vacía"));
        const qsizetype leido = resto ? resto - utf8.constData() : utf8.size();
        if (unaSola && utf8.mid(leido).trimmed().replace(';', "").trimmed().size() > 0) {
            // Ningún destructor corre para un constructor que lanza: una sentencia que quedara
            // mantendría viva la conexión cerrada, y su archivo.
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

Conexion::Conexion()
    : m_plazo(std::make_unique<limites::Plazo>())
{
}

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

const QStringList &Conexion::tablasOpcionales()
{
    static const QStringList tablas = {QStringLiteral("LargosVenta"), QStringLiteral("DisposicionPerfiles"),
                                          QStringLiteral("TramaCielorraso")};
    return tablas;
}

const QStringList &Conexion::tablasLeidas()
{
    static const QStringList tablas = tablasCatalogo() + tablasOpcionales();
    return tablas;
}

void Conexion::abrirCatalogo(const QString &carpetaPrograma)
{
    const QDir carpeta(carpetaPrograma);
    const QString db = carpeta.filePath(nombreArchivo());
    if (!QFileInfo::exists(db) && !QFileInfo(db).isSymLink()) {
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
    exigirArchivoComun(rutaArchivo);
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw ErrorCatalogo(rc, QString::fromUtf8(sqlite3_errstr(rc)));
    }
    m_db = db;
    try {
        importarMdb(rutaArchivo, m_db);
        // De acá en adelante se lee como el catálogo de archivo: nada puede cambiarlo.
        limites::aplicar(m_db, m_plazo.get());
        QStringList faltan;
        for (const QString &t : tablasCatalogo()) {
            if (!tieneTabla(t))
                faltan << t;
        }
        if (!faltan.isEmpty())
            throw ErrorCatalogo(SQLITE_ERROR, QStringLiteral("%1 no es un catálogo de sistemas: le faltan las tablas %2")
                                                  .arg(QFileInfo(rutaArchivo).fileName(), faltan.join(QStringLiteral(", "))));
        comprobar();
    } catch (...) {
        cerrar();
        throw;
    }
}

void Conexion::abrirImagen(const QByteArray &imagen)
{
    cerrar();
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw ErrorCatalogo(rc, QString::fromUtf8(sqlite3_errstr(rc)));
    }
    const auto largo = static_cast<sqlite3_int64>(imagen.size());
    auto *copia = static_cast<unsigned char *>(sqlite3_malloc64(static_cast<sqlite3_uint64>(qMax<sqlite3_int64>(largo, 1))));
    if (!copia) {
        sqlite3_close_v2(db);
        throw ErrorCatalogo(SQLITE_NOMEM, QString::fromUtf8(sqlite3_errstr(SQLITE_NOMEM)));
    }
    memcpy(copia, imagen.constData(), static_cast<size_t>(largo));
    // Con FREEONCLOSE el motor libera la copia también cuando falla.
    rc = sqlite3_deserialize(db, "main", copia, largo, largo,
                             SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (rc != SQLITE_OK) {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        throw ErrorCatalogo(rc, msg);
    }
    m_db = db;
    sqlite3_extended_result_codes(m_db, 0);
    try {
        limites::aplicar(m_db, m_plazo.get());
    } catch (...) {
        cerrar();
        throw;
    }
}

bool Conexion::tieneTabla(const QString &tabla) const
{
    return !consultar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {tabla})
                .eof();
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
    const QString limite = limites::explicar(codigo, *m_plazo);
    throw ErrorCatalogo(codigo, limite.isEmpty() ? mensajeMotor(m_db, codigo) : limite);
}

void Conexion::abrir(const QString &rutaArchivo)
{
    cerrar();
    // Un archivo que falta queda para el motor, cuyo mensaje el arranque muestra tal cual.
    const bool wal = QFileInfo::exists(rutaArchivo) && revisarArchivo(rutaArchivo);
    // Solo lectura, y nunca se crea nada al lado del archivo: un catálogo en modo WAL se lee como
    // inmutable (leerlo de otro modo pide un archivo de memoria compartida al lado), uno en modo
    // rollback solo para lectura, que no crea nada y ve igual un cambio que otro programa completa.
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(QFileInfo(rutaArchivo).absoluteFilePath(), "/")
                           + (wal ? "?immutable=1" : "?mode=ro");
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw ErrorCatalogo(rc, msg);
    }
    m_db = db;
    sqlite3_extended_result_codes(m_db, 0);
    try {
        limites::aplicar(m_db, m_plazo.get());
        comprobar();
    } catch (...) {
        cerrar();
        throw;
    }
}

void Conexion::fijarPresupuesto(std::optional<std::chrono::steady_clock::time_point> fin) const
{
    m_plazo->finTotal = fin;
}

Recordset Conexion::consultar(const QString &sql, const QVariantList &valores) const
{
    if (m_observador)
        m_observador(sql, valores);
    if (!m_db)
        throw ErrorCatalogo(SQLITE_MISUSE, QStringLiteral("el catálogo no está abierto"));
    const limites::Turno turno(*m_plazo);
    Sentencia st(m_db, sql, false, *m_plazo);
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
        if (rs.m_filas.size() >= static_cast<size_t>(limites::kFilas))
            throw ErrorCatalogo(SQLITE_TOOBIG, QStringLiteral("la consulta dio más de %1 filas y se detuvo; "
                                                              "el catálogo tiene más datos de los que el programa admite")
                                                   .arg(limites::kFilas));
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
    const limites::Turno turno(*m_plazo);
    Sentencia st(m_db, sql, true, *m_plazo);
    if (!sqlite3_stmt_readonly(st.get()))
        throw ErrorCatalogo(SQLITE_AUTH, QStringLiteral("la expresión intenta modificar el catálogo"));
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE)
        throw ErrorCatalogo(QStringLiteral("la expresión no dio ningún valor (¿la tabla Uso está vacía?)"));
    if (rc != SQLITE_ROW)
        fallar(rc);
    return leerColumna(st.get(), 0);
}

void Conexion::recorrer(const QString &sql, const std::function<void(sqlite3_stmt *)> &fila) const
{
    const limites::Turno turno(*m_plazo);
    Sentencia st(m_db, sql, true, *m_plazo);
    for (;;) {
        const int rc = sqlite3_step(st.get());
        if (rc == SQLITE_DONE)
            return;
        if (rc != SQLITE_ROW)
            fallar(rc);
        fila(st.get());
    }
}

QVariant valorParametro(const QString &texto)
{
    if (texto.size() > kLargoMaximoNumero)
        return texto;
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
