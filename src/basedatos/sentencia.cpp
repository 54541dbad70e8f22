#include "sentencia.h"

#include "base.h"

#include <sqlite3.h>

namespace tabicor::basedatos {

Sentencia::Sentencia(const Base &base, const QByteArray &sql, Resto resto) : m_base(base)
{
    if (!base.m_db)
        throw ErrorBase(SQLITE_MISUSE, QStringLiteral("la base no está abierta"));
    // El motor dejaría de leer en un NUL y correría solo lo que está antes.
    if (sql.contains('\0'))
        throw ErrorBase(SQLITE_MISUSE, QStringLiteral("la sentencia contiene un carácter nulo"));
    const char *sigue = nullptr;
    const int rc = sqlite3_prepare_v2(base.m_db, sql.constData(), static_cast<int>(sql.size()), &m_st, &sigue);
    if (rc != SQLITE_OK)
        base.fallar(rc);
    if (!m_st)
        throw ErrorBase(SQLITE_MISUSE, QStringLiteral("la sentencia está vacía"));
    const qsizetype leido = sigue ? sigue - sql.constData() : sql.size();
    if (resto == Resto::Rechazar && sql.mid(leido).trimmed().replace(';', "").trimmed().size() > 0) {
        // Ningún destructor corre para un constructor que lanza: una sentencia que quedara
        // mantendría viva la conexión cerrada, y su archivo.
        sqlite3_finalize(m_st);
        m_st = nullptr;
        throw ErrorBase(SQLITE_MISUSE, QStringLiteral("se admite una sola sentencia"));
    }
}

Sentencia::~Sentencia()
{
    sqlite3_finalize(m_st);
}

void Sentencia::exigir(int rc) const
{
    if (rc != SQLITE_OK)
        m_base.fallar(rc);
}

int Sentencia::parametros() const
{
    return sqlite3_bind_parameter_count(m_st);
}

void Sentencia::enlazarNulo(int i)
{
    exigir(sqlite3_bind_null(m_st, i));
}

void Sentencia::enlazarEntero(int i, qint64 valor)
{
    exigir(sqlite3_bind_int64(m_st, i, valor));
}

void Sentencia::enlazarReal(int i, double valor)
{
    exigir(sqlite3_bind_double(m_st, i, valor));
}

void Sentencia::enlazarTexto(int i, const QString &valor)
{
    enlazarTextoUtf8(i, valor.toUtf8());
}

namespace {

// El motor toma un puntero nulo como NULL: un texto o un binario vacío se enlaza con uno que no lo es.
const char *datosDe(QByteArrayView valor)
{
    return valor.data() ? valor.data() : "";
}

} // namespace

void Sentencia::enlazarTextoUtf8(int i, QByteArrayView valor)
{
    exigir(sqlite3_bind_text64(m_st, i, datosDe(valor), static_cast<sqlite3_uint64>(valor.size()), SQLITE_TRANSIENT,
                               SQLITE_UTF8));
}

void Sentencia::enlazarBinario(int i, QByteArrayView valor)
{
    exigir(sqlite3_bind_blob64(m_st, i, datosDe(valor), static_cast<sqlite3_uint64>(valor.size()), SQLITE_TRANSIENT));
}

bool Sentencia::avanzar()
{
    const int rc = sqlite3_step(m_st);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_base.fallar(rc);
}

void Sentencia::reiniciar()
{
    // El código que devuelve es el de la última falla de un paso, ya informada al darse.
    sqlite3_reset(m_st);
    sqlite3_clear_bindings(m_st);
}

bool Sentencia::soloLectura() const
{
    return sqlite3_stmt_readonly(m_st) != 0;
}

int Sentencia::columnas() const
{
    return sqlite3_column_count(m_st);
}

QString Sentencia::nombreColumna(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(m_st, i));
}

Sentencia::Tipo Sentencia::tipo(int i) const
{
    switch (sqlite3_column_type(m_st, i)) {
    case SQLITE_INTEGER:
        return Tipo::Entero;
    case SQLITE_FLOAT:
        return Tipo::Real;
    case SQLITE_TEXT:
        return Tipo::Texto;
    case SQLITE_BLOB:
        return Tipo::Binario;
    default:
        return Tipo::Nulo;
    }
}

qint64 Sentencia::entero(int i) const
{
    return sqlite3_column_int64(m_st, i);
}

double Sentencia::real(int i) const
{
    return sqlite3_column_double(m_st, i);
}

QString Sentencia::texto(int i) const
{
    const auto *txt = reinterpret_cast<const char *>(sqlite3_column_text(m_st, i));
    return QString::fromUtf8(txt, sqlite3_column_bytes(m_st, i));
}

QByteArrayView Sentencia::bytes(int i) const
{
    // Leído como binario, el motor no convierte un texto a otra codificación.
    const void *datos = sqlite3_column_blob(m_st, i);
    return QByteArrayView(static_cast<const char *>(datos), sqlite3_column_bytes(m_st, i));
}

QVariant Sentencia::valor(int i) const
{
    switch (tipo(i)) {
    case Tipo::Entero:
        return QVariant(static_cast<qlonglong>(entero(i)));
    case Tipo::Real:
        return QVariant(real(i));
    case Tipo::Texto:
        return QVariant(texto(i));
    case Tipo::Binario:
        return QVariant(bytes(i).toByteArray());
    case Tipo::Nulo:
        break;
    }
    return {};
}

} // namespace tabicor::basedatos
