#include "limites.h"

#include "error_catalogo.h"
#include "funciones_acotadas.h"
#include "vigilante.h"

#include <cstring>
#include <sqlite3.h>

namespace tabicor::limites {

namespace {

// Las sentencias pueden leer y llamar funciones. Lo único más que se permite es la revisión de
// páginas del arranque; la recursión, la escritura, adjuntar otro archivo, los ajustes y las
// transacciones se rechazan. El motor pregunta esto también por lo que una sentencia alcanza a
// través de una vista.
int autorizar(void *dato, int accion, const char *a1, const char *a2, const char *, const char *)
{
    switch (accion) {
    case SQLITE_SELECT:
    case SQLITE_READ:
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        // fts3_tokenizer('simple') devuelve una dirección de memoria de la biblioteca: un dato
        // que no sirve para calcular y sí para atacar al programa.
        if (a2 && sqlite3_stricmp(a2, "fts3_tokenizer") == 0)
            break;
        return SQLITE_OK;
    case SQLITE_PRAGMA:
        if (a1 && std::strcmp(a1, "quick_check") == 0)
            return SQLITE_OK;
        // La lista de columnas de una tabla, para rechazar las calculadas.
        if (a1 && sqlite3_stricmp(a1, "table_xinfo") == 0 && static_cast<Plazo *>(dato)->revisando)
            return SQLITE_OK;
        break;
    case SQLITE_UPDATE:
        // pragma_table_xinfo se declara la primera vez que se usa como una tabla del esquema; la
        // conexión es de solo lectura y nada se escribe.
        if (a1 && sqlite3_stricmp(a1, "sqlite_master") == 0 && static_cast<Plazo *>(dato)->revisando)
            return SQLITE_OK;
        break;
    default:
        break;
    }
    static_cast<Plazo *>(dato)->denegado = true;
    return SQLITE_DENY;
}

// Se llama cada pocos cientos de pasos del motor: una respuesta no nula interrumpe la sentencia.
int progreso(void *dato)
{
    auto *plazo = static_cast<Plazo *>(dato);
    if (Plazo::Reloj::now() < plazo->fin && !plazo->interrumpido)
        return 0;
    plazo->marcarVencido();
    return 1;
}

void exigir(sqlite3 *db, int rc)
{
    if (rc != SQLITE_OK)
        throw ErrorCatalogo(rc, QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace

void aplicar(sqlite3 *db, Plazo *plazo)
{
    // Compartido por todas las conexiones del proceso; se fija una vez.
    static const bool memoria = (sqlite3_hard_heap_limit64(kMemoria), true);
    (void)memoria;

    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kLargoValor);
    sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, kLargoSentencia);
    sqlite3_limit(db, SQLITE_LIMIT_COMPOUND_SELECT, 50);
    sqlite3_limit(db, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, kLargoPatron);
    sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, 100);
    sqlite3_limit(db, SQLITE_LIMIT_TRIGGER_DEPTH, 1);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db, SQLITE_LIMIT_WORKER_THREADS, 0);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Ordenar y agrupar desbordan a un almacenamiento temporal: en memoria queda bajo el límite de
    // memoria y nunca se escribe un archivo. La caché de páginas también está acotada.
    exigir(db, sqlite3_exec(db, "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -16384; PRAGMA query_only = 1",
                            nullptr, nullptr, nullptr));
    // Cada pocos cientos de pasos: una expresión hecha de muchas llamadas caras se mira seguido.
    sqlite3_progress_handler(db, 200, progreso, plazo);
    sqlite3_set_authorizer(db, autorizar, plazo);
    acotarFunciones(db, plazo);
    plazo->db = db;
}

Turno::Turno(Plazo &plazo, std::chrono::milliseconds duracion) : m_plazo(plazo)
{
    m_plazo.iniciar(duracion);
    if (m_plazo.db)
        Vigilante::armar(&m_plazo, m_plazo.db, m_plazo.fin, &m_plazo.interrumpido);
}

Turno::~Turno()
{
    if (m_plazo.db)
        Vigilante::desarmar(&m_plazo);
    if (m_plazo.interrumpido && !m_plazo.vencido)
        m_plazo.marcarVencido();
}

QString explicar(int codigo, const Plazo &plazo)
{
    if (plazo.denegado && codigo != SQLITE_OK)
        codigo = SQLITE_AUTH; // el "not authorized" de SQLite, traiga el código que traiga
    switch (codigo & 0xff) {
    case SQLITE_INTERRUPT:
        if ((plazo.vencido || plazo.interrumpido)
            && (plazo.vencidoTotal || (plazo.finTotal && Plazo::Reloj::now() >= *plazo.finTotal)))
            return QStringLiteral("la obra entera no terminó de calcularse en el tiempo permitido y se detuvo; el "
                                  "catálogo pide cálculos desmedidos");
        if (plazo.vencido || plazo.interrumpido)
            return QStringLiteral("el cálculo pedido por el catálogo no terminó en el tiempo permitido (%1 s) y se "
                                  "detuvo; el catálogo pide un cálculo desmedido")
                .arg(kTiempoSentencia.count() / 1000.0);
        return {};
    case SQLITE_NOMEM:
        return QStringLiteral("el cálculo pedido por el catálogo necesitó más memoria de la permitida (%1 MB) y se detuvo")
            .arg(kMemoria / (1024 * 1024));
    case SQLITE_TOOBIG:
        return QStringLiteral("el cálculo pedido por el catálogo produjo un texto o dato de más de %1 MB y se detuvo")
            .arg(kLargoValor / (1024 * 1024));
    case SQLITE_AUTH:
        return QStringLiteral("el catálogo pide algo que el programa no permite: solo se lee el catálogo y se calcula, "
                              "sin recursión, escritura, ajustes ni otros archivos");
    case SQLITE_FULL:
        return QStringLiteral("el cálculo pedido por el catálogo necesitó más espacio temporal del permitido y se detuvo");
    default:
        return {};
    }
}

} // namespace tabicor::limites
