/*
 * Wraps one SQLite connection: Base opens, configures and closes it and turns each failing result
 * into ErrorBase, while Ganchos holds the progress and authorizer callbacks whose address Base
 * hands to the engine. Ganchos lives behind a unique_ptr, so its address stays put even if the
 * Base is moved in memory. cerrar detaches both hooks, closes, and then swaps in a fresh Ganchos,
 * so hooks never carry over to the next connection. Functions registered with crearFuncion are
 * owned by the engine and freed through Ganchos::destruir. The setters pass m_db as it stands, so
 * they belong after abrir.
 */
#include "base.h"

#include "sentencia.h"

#include <cstring>
#include <sqlite3.h>

namespace tabicor::basedatos {

// Lo que el motor llama de vuelta: vive aparte de la conexión para que su dirección, que el motor
// guarda, no cambie.
struct Ganchos
{
    std::function<bool()> detener;
    Base::Autorizador autorizador;

    // Returning nonzero makes the engine stop the running statement, which then fails with
    // SQLITE_INTERRUPT.
    static int progreso(void *dato)
    {
        return static_cast<Ganchos *>(dato)->detener() ? 1 : 0;
    }

    // Any engine action not listed below becomes Accion::Otra, so the authorizer also decides on
    // those. The database and trigger or view names the engine passes last are ignored.
    static int autorizar(void *dato, int accion, const char *a1, const char *a2, const char *, const char *)
    {
        Base::Accion a = Base::Accion::Otra;
        switch (accion) {
        case SQLITE_SELECT:
            a = Base::Accion::Seleccionar;
            break;
        case SQLITE_READ:
            a = Base::Accion::Leer;
            break;
        case SQLITE_FUNCTION:
            a = Base::Accion::Funcion;
            break;
        case SQLITE_PRAGMA:
            a = Base::Accion::Pragma;
            break;
        case SQLITE_UPDATE:
            a = Base::Accion::Actualizar;
            break;
        default:
            break;
        }
        return static_cast<Ganchos *>(dato)->autorizador(a, a1, a2) ? SQLITE_OK : SQLITE_DENY;
    }

    using Cuerpo = std::function<void(Llamada &)>;

    // The user data is the Cuerpo allocated in crearFuncion. The Llamada only wraps the engine's
    // pointers and is valid just for this call.
    static void llamar(sqlite3_context *ctx, int argc, sqlite3_value **argv)
    {
        Llamada llamada(ctx, argc, argv);
        (*static_cast<Cuerpo *>(sqlite3_user_data(ctx)))(llamada);
    }

    static void destruir(void *cuerpo) { delete static_cast<Cuerpo *>(cuerpo); }
};

// A default-built Interruptor has no connection and does nothing.
void Interruptor::interrumpir() const
{
    if (m_db)
        sqlite3_interrupt(m_db);
}

long long Llamada::bytes(int i) const
{
    return sqlite3_value_bytes(m_argv[i]);
}

void Llamada::enlazarEn(Sentencia &st) const
{
    for (int i = 0; i < m_argc; ++i)
        st.exigir(sqlite3_bind_value(st.m_st, i + 1, m_argv[i]));
}

void Llamada::devolverColumna(const Sentencia &st, int i)
{
    sqlite3_result_value(m_ctx, sqlite3_column_value(st.m_st, i));
}

void Llamada::fallar(const QString &mensaje)
{
    const QByteArray utf8 = mensaje.toUtf8();
    sqlite3_result_error(m_ctx, utf8.constData(), static_cast<int>(utf8.size()));
}

void Llamada::fallar(int codigoMotor)
{
    sqlite3_result_error_code(m_ctx, codigoMotor);
}

Base::Base() : m_ganchos(std::make_unique<Ganchos>()) {}

Base::~Base()
{
    cerrar();
}

void Base::abrir(const QByteArray &nombre, Apertura apertura)
{
    cerrar();
    // NOMUTEX means the engine does not serialize calls on this connection. Only interrumpir is
    // meant to come from another thread.
    int banderas = SQLITE_OPEN_NOMUTEX;
    switch (apertura) {
    case Apertura::SoloLectura:
        banderas |= SQLITE_OPEN_READONLY;
        break;
    case Apertura::SoloLecturaUri:
        banderas |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        break;
    case Apertura::LecturaEscritura:
        banderas |= SQLITE_OPEN_READWRITE;
        break;
    case Apertura::Crear:
        banderas |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    sqlite3 *db = nullptr;
    // The engine can hand back a handle even when opening fails. It is closed here so nothing
    // leaks, and closing a null handle does nothing.
    const int rc = sqlite3_open_v2(nombre.constData(), &db, banderas, nullptr);
    if (rc != SQLITE_OK) {
        // Sin conexión (falta de memoria) el motor no tiene mensaje propio: queda el del código.
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : textoCodigo(rc);
        sqlite3_close_v2(db);
        throw ErrorBase(rc, msg);
    }
    m_db = db;
}

void Base::abrirEnMemoria()
{
    abrir(QByteArrayLiteral(":memory:"), Apertura::LecturaEscritura);
}

void Base::cerrar()
{
    if (!m_db)
        return;
    // Una sentencia que sobreviva a la conexión la mantiene viva, sin nadie que la acote.
    sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    sqlite3_set_authorizer(m_db, nullptr, nullptr);
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    // The old hooks are freed only after the close, once the engine no longer holds their address.
    m_ganchos = std::make_unique<Ganchos>();
}

QString Base::mensaje() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

void Base::fallar(int codigoMotor) const
{
    // With no connection there is no engine message, only the fixed text for the code.
    throw ErrorBase(codigoMotor, m_db ? mensaje() : textoCodigo(codigoMotor));
}

void Base::ejecutar(const QByteArray &sql)
{
    if (!m_db)
        fallar(SQLITE_MISUSE);
    char *error = nullptr;
    // sqlite3_exec runs every statement in the text in order and stops at the first failure. Its
    // own message is preferred and must be freed with sqlite3_free.
    const int rc = sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString msg = error ? QString::fromUtf8(error) : mensaje();
        sqlite3_free(error);
        throw ErrorBase(rc, msg);
    }
}

QByteArray Base::serializar() const
{
    sqlite3_int64 largo = 0;
    // Flag 0 makes the engine allocate a copy, which is freed once it is copied into the
    // QByteArray. A null result, from no connection or a failed allocation, is reported as
    // SQLITE_NOMEM.
    unsigned char *datos = m_db ? sqlite3_serialize(m_db, "main", &largo, 0) : nullptr;
    if (!datos)
        throw ErrorBase(SQLITE_NOMEM, textoCodigo(SQLITE_NOMEM));
    QByteArray bytes(reinterpret_cast<const char *>(datos), static_cast<qsizetype>(largo));
    sqlite3_free(datos);
    return bytes;
}

void Base::cargarImagen(const QByteArray &imagen, bool soloLectura)
{
    if (!m_db)
        fallar(SQLITE_MISUSE);
    const auto largo = static_cast<sqlite3_int64>(imagen.size());
    // El motor toma la copia como suya, con su propio reservador; una imagen vacía pide un byte.
    auto *copia = static_cast<unsigned char *>(sqlite3_malloc64(static_cast<sqlite3_uint64>(qMax<sqlite3_int64>(largo, 1))));
    if (!copia)
        throw ErrorBase(SQLITE_NOMEM, textoCodigo(SQLITE_NOMEM));
    std::memcpy(copia, imagen.constData(), static_cast<size_t>(largo));
    // Con FREEONCLOSE el motor libera la copia también cuando falla.
    const int rc = sqlite3_deserialize(m_db, "main", copia, largo, largo,
                                       SQLITE_DESERIALIZE_FREEONCLOSE
                                           | (soloLectura ? SQLITE_DESERIALIZE_READONLY : SQLITE_DESERIALIZE_RESIZEABLE));
    if (rc != SQLITE_OK)
        fallar(rc);
}

int Base::fijarLimite(Limite limite, int valor)
{
    // Each Limite maps to one engine limit id. The result is whatever sqlite3_limit returns: the
    // value in force before the call.
    int id = SQLITE_LIMIT_LENGTH;
    switch (limite) {
    case Limite::Largo:
        id = SQLITE_LIMIT_LENGTH;
        break;
    case Limite::LargoSentencia:
        id = SQLITE_LIMIT_SQL_LENGTH;
        break;
    case Limite::SelectCompuesto:
        id = SQLITE_LIMIT_COMPOUND_SELECT;
        break;
    case Limite::PatronLike:
        id = SQLITE_LIMIT_LIKE_PATTERN_LENGTH;
        break;
    case Limite::Variables:
        id = SQLITE_LIMIT_VARIABLE_NUMBER;
        break;
    case Limite::ProfundidadDisparadores:
        id = SQLITE_LIMIT_TRIGGER_DEPTH;
        break;
    case Limite::Adjuntos:
        id = SQLITE_LIMIT_ATTACHED;
        break;
    case Limite::HilosAuxiliares:
        id = SQLITE_LIMIT_WORKER_THREADS;
        break;
    }
    return sqlite3_limit(m_db, id, valor);
}

void Base::configurar(Opcion opcion, bool activa)
{
    int id = SQLITE_DBCONFIG_DEFENSIVE;
    switch (opcion) {
    case Opcion::CargarExtensiones:
        id = SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION;
        break;
    case Opcion::Defensiva:
        id = SQLITE_DBCONFIG_DEFENSIVE;
        break;
    case Opcion::EsquemaConfiable:
        id = SQLITE_DBCONFIG_TRUSTED_SCHEMA;
        break;
    }
    // The trailing null means the engine does not report the resulting setting back.
    const int rc = sqlite3_db_config(m_db, id, activa ? 1 : 0, nullptr);
    if (rc != SQLITE_OK)
        fallar(rc);
}

// pasos counts engine virtual-machine instructions between calls. An empty detener removes the
// handler entirely.
void Base::fijarProgreso(int pasos, std::function<bool()> detener)
{
    m_ganchos->detener = std::move(detener);
    if (m_ganchos->detener)
        sqlite3_progress_handler(m_db, pasos, &Ganchos::progreso, m_ganchos.get());
    else
        sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
}

void Base::fijarAutorizador(Autorizador autorizador)
{
    m_ganchos->autorizador = std::move(autorizador);
    // An empty authorizer removes it, so later statements are no longer checked.
    const int rc = m_ganchos->autorizador ? sqlite3_set_authorizer(m_db, &Ganchos::autorizar, m_ganchos.get())
                                          : sqlite3_set_authorizer(m_db, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fallar(rc);
}

void Base::crearFuncion(const char *nombre, int argumentos, std::function<void(Llamada &)> cuerpo)
{
    auto *dueno = new Ganchos::Cuerpo(std::move(cuerpo));
    // Si el registro falla, el motor llama a destruir: el dueño es siempre el motor.
    const int rc = sqlite3_create_function_v2(m_db, nombre, argumentos,
                                              SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, dueno,
                                              &Ganchos::llamar, nullptr, nullptr, &Ganchos::destruir);
    if (rc != SQLITE_OK)
        fallar(rc);
}

void limitarMemoriaProceso(long long bytes)
{
    // The limit is process-wide, for all connections. A negative value only queries it and zero
    // removes it.
    sqlite3_hard_heap_limit64(bytes);
}

} // namespace tabicor::basedatos
