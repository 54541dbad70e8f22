#include "funciones_acotadas.h"

#include "limites.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <sqlite3.h>

namespace tabicor::limites {

namespace {

// La conexión en memoria donde corren las funciones originales. La comparten las funciones
// reemplazadas de una conexión; se cierra con la última.
struct Apoyo
{
    sqlite3 *db = nullptr;
    ~Apoyo() { sqlite3_close_v2(db); }
};

struct Funcion
{
    std::shared_ptr<Apoyo> apoyo;
    sqlite3_stmt *st = nullptr;
    Plazo *plazo = nullptr;
    bool patron = false; // el primer argumento es un patrón de LIKE o GLOB
    ~Funcion() { sqlite3_finalize(st); }
};

void fallar(sqlite3_context *ctx, const QString &texto)
{
    const QByteArray utf8 = texto.toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), static_cast<int>(utf8.size()));
}

void acotada(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    auto *f = static_cast<Funcion *>(sqlite3_user_data(ctx));
    if (f->plazo && Plazo::Reloj::now() >= f->plazo->fin) {
        f->plazo->marcarVencido();
        sqlite3_result_error_code(ctx, SQLITE_INTERRUPT);
        return;
    }
    // El costo lo dan los dos primeros argumentos: el patrón y el texto, el texto y lo que se
    // busca en él, o el texto y los caracteres que se quitan.
    const long long a = sqlite3_value_bytes(argv[0]);
    const long long b = argc > 1 ? sqlite3_value_bytes(argv[1]) : 1;
    if (f->patron && a > kLargoPatron)
        return fallar(ctx, QStringLiteral("el catálogo pide comparar con un patrón de %1 caracteres; el máximo es %2")
                               .arg(a)
                               .arg(kLargoPatron));
    if (a * b > kCostoFuncion)
        return fallar(ctx, QStringLiteral("el catálogo pide una comparación de textos desmedida (%1 por %2 bytes) "
                                          "y se detuvo")
                               .arg(a)
                               .arg(b));
    sqlite3_stmt *st = f->st;
    for (int i = 0; i < argc; ++i)
        sqlite3_bind_value(st, i + 1, argv[i]);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(st, 0));
    else
        fallar(ctx, QString::fromUtf8(sqlite3_errmsg(f->apoyo->db)));
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
}

void destruir(void *p)
{
    delete static_cast<Funcion *>(p);
}

} // namespace

void acotarFunciones(sqlite3 *db, Plazo *plazo)
{
    auto apoyo = std::make_shared<Apoyo>();
    if (sqlite3_open_v2(":memory:", &apoyo->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return;
    sqlite3_limit(apoyo->db, SQLITE_LIMIT_LENGTH, sqlite3_limit(db, SQLITE_LIMIT_LENGTH, -1));
    sqlite3_limit(apoyo->db, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, kLargoPatron);
    struct Definicion
    {
        const char *nombre;
        int argumentos;
        bool patron;
    };
    static const Definicion definiciones[] = {
        {"glob", 2, true},  {"like", 2, true},  {"like", 3, true},  {"instr", 2, false},
        {"replace", 3, false}, {"trim", 2, false}, {"ltrim", 2, false}, {"rtrim", 2, false},
    };
    for (const Definicion &d : definiciones) {
        auto f = std::make_unique<Funcion>();
        f->apoyo = apoyo;
        f->plazo = plazo;
        f->patron = d.patron;
        QByteArray sql = QByteArray("SELECT ") + d.nombre + "(?1";
        for (int i = 2; i <= d.argumentos; ++i)
            sql += ", ?" + QByteArray::number(i);
        sql += ")";
        if (sqlite3_prepare_v2(apoyo->db, sql.constData(), -1, &f->st, nullptr) != SQLITE_OK)
            continue;
        // Si el registro falla, el motor llama a destruir: el dueño es siempre el motor.
        sqlite3_create_function_v2(db, d.nombre, d.argumentos, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                   f.release(), acotada, nullptr, nullptr, destruir);
    }
}

} // namespace tabicor::limites
