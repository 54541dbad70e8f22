#include "archivo_aberturas.h"

#include "calc/medida.h"
#include "catalog/limites.h"

#include <QHash>
#include <memory>
#include <sqlite3.h>

namespace tabicor {

namespace {

// Más filas de aberturas que esto no las escribió una persona: se rechaza antes de leerlas.
constexpr qlonglong kMaximoFilasAberturas = 20000;

using Sentencia = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Sentencia preparar(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        st = nullptr;
    return Sentencia(st, &sqlite3_finalize);
}

ErrorObra fallaEscritura(sqlite3 *db)
{
    return ErrorObra(QStringLiteral("el motor de datos respondió con el error %1").arg(sqlite3_errcode(db)));
}

ErrorObra noSeLee(const QString &archivo, sqlite3 *db)
{
    if ((sqlite3_errcode(db) & 0xff) == SQLITE_INTERRUPT)
        return ErrorObra(QStringLiteral("El archivo «%1» no se terminó de leer en el tiempo permitido: no es una obra que "
                                        "este programa pueda abrir.")
                             .arg(archivo));
    return ErrorObra(QStringLiteral("El archivo de obra «%1» está dañado: sus aberturas no se pueden leer.").arg(archivo));
}

// Un número de metros como los que se escriben en las cajas; sin valor si no.
std::optional<double> metros(sqlite3_stmt *st, int i)
{
    const int tipo = sqlite3_column_type(st, i);
    if (tipo != SQLITE_INTEGER && tipo != SQLITE_FLOAT)
        return std::nullopt;
    return medidaValida(sqlite3_column_double(st, i));
}

} // namespace

void escribirAberturas(sqlite3 *db, const Obra &obra)
{
    if (sqlite3_exec(db,
                     "ALTER TABLE Partidas ADD COLUMN Esquinas INTEGER NOT NULL DEFAULT 0;"
                     "CREATE TABLE Aberturas (Partida INTEGER NOT NULL, Tipo TEXT NOT NULL, Ancho REAL NOT NULL,"
                     " Alto REAL NOT NULL, Antepecho REAL, Cantidad INTEGER NOT NULL);",
                     nullptr, nullptr, nullptr)
        != SQLITE_OK)
        throw fallaEscritura(db);
    Sentencia esquinas = preparar(db, "UPDATE Partidas SET Esquinas = ? WHERE Orden = ?");
    Sentencia fila = preparar(db, "INSERT INTO Aberturas (Partida, Tipo, Ancho, Alto, Antepecho, Cantidad) VALUES (?, ?, ?, ?, ?, ?)");
    if (!esquinas || !fila)
        throw fallaEscritura(db);
    // El Orden de cada partida es su posición desde 1, como lo escribe la tabla Partidas.
    int orden = 0;
    for (const Partida &p : obra.partidas) {
        ++orden;
        if (p.esquinas != 0) {
            sqlite3_reset(esquinas.get());
            sqlite3_bind_int(esquinas.get(), 1, p.esquinas);
            sqlite3_bind_int(esquinas.get(), 2, orden);
            if (sqlite3_step(esquinas.get()) != SQLITE_DONE)
                throw fallaEscritura(db);
        }
        for (const Abertura &a : p.aberturas) {
            sqlite3_reset(fila.get());
            sqlite3_bind_int(fila.get(), 1, orden);
            const QByteArray tipo = textoTipoAbertura(a.tipo).toUtf8();
            sqlite3_bind_text(fila.get(), 2, tipo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(fila.get(), 3, a.ancho);
            sqlite3_bind_double(fila.get(), 4, a.alto);
            if (a.antepecho)
                sqlite3_bind_double(fila.get(), 5, *a.antepecho);
            else
                sqlite3_bind_null(fila.get(), 5);
            sqlite3_bind_int(fila.get(), 6, a.cantidad);
            if (sqlite3_step(fila.get()) != SQLITE_DONE)
                throw fallaEscritura(db);
        }
    }
}

void leerAberturas(sqlite3 *db, limites::Plazo &plazo, qlonglong version, const QString &archivo, Obra &obra)
{
    if (version < 3)
        return;
    const auto mala = [&](qlonglong orden, const QString &que) {
        return ErrorObra(QStringLiteral("La partida %1 del archivo «%2» no se puede usar: %3.").arg(orden).arg(archivo, que));
    };
    // El Orden de cada partida leída, en el orden en que se leyeron.
    QHash<qlonglong, size_t> indice;
    {
        Sentencia st = preparar(db, "SELECT Orden, Esquinas FROM Partidas ORDER BY Orden");
        if (!st)
            throw noSeLee(archivo, db);
        size_t i = 0;
        while (sqlite3_step(st.get()) == SQLITE_ROW && i < obra.partidas.size()) {
            const qlonglong orden = sqlite3_column_int64(st.get(), 0);
            indice.insert(orden, i);
            const int tipo = sqlite3_column_type(st.get(), 1);
            const qlonglong esquinas = sqlite3_column_int64(st.get(), 1);
            if (tipo != SQLITE_INTEGER || esquinas < 0 || esquinas > kMaximoEsquinas)
                throw mala(orden, QStringLiteral("sus esquinas exteriores no son un número entre 0 y %1").arg(kMaximoEsquinas));
            if (esquinas > 0 && obra.partidas[i].familia == Familia::Cielorrasos)
                throw mala(orden, QStringLiteral("un cielorraso no tiene esquinas exteriores"));
            obra.partidas[i].esquinas = static_cast<int>(esquinas);
            ++i;
        }
        if (i != obra.partidas.size())
            throw noSeLee(archivo, db);
    }

    // La tabla puede faltar en un archivo escrito por otro: sus partidas no tienen aberturas.
    {
        Sentencia st = preparar(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'Aberturas'");
        if (!st || sqlite3_step(st.get()) != SQLITE_ROW)
            throw noSeLee(archivo, db);
        if (sqlite3_column_int(st.get(), 0) == 0)
            return;
    }
    plazo.revisando = true;
    exigirColumnas(db, "Aberturas",
                   {QStringLiteral("Partida"), QStringLiteral("Tipo"), QStringLiteral("Ancho"), QStringLiteral("Alto"),
                    QStringLiteral("Antepecho"), QStringLiteral("Cantidad")},
                   archivo);
    plazo.revisando = false;
    {
        Sentencia st = preparar(db, "SELECT count(*) FROM Aberturas");
        if (!st || sqlite3_step(st.get()) != SQLITE_ROW)
            throw noSeLee(archivo, db);
        if (sqlite3_column_int64(st.get(), 0) > kMaximoFilasAberturas)
            throw ErrorObra(QStringLiteral("El archivo «%1» tiene más de %2 aberturas: no es una obra que este programa "
                                           "pueda abrir.")
                                .arg(archivo)
                                .arg(kMaximoFilasAberturas));
    }
    Sentencia st = preparar(db, "SELECT Partida, Tipo, Ancho, Alto, Antepecho, Cantidad FROM Aberturas ORDER BY Partida, rowid");
    if (!st)
        throw noSeLee(archivo, db);
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        sqlite3_stmt *f = st.get();
        const qlonglong orden = sqlite3_column_int64(f, 0);
        const auto donde = indice.constFind(orden);
        if (sqlite3_column_type(f, 0) != SQLITE_INTEGER || donde == indice.cend())
            throw ErrorObra(QStringLiteral("El archivo «%1» tiene una abertura de una partida que no existe.").arg(archivo));
        Partida &p = obra.partidas[*donde];
        const int numero = static_cast<int>(p.aberturas.size()) + 1;
        const auto abertura = [&](const QString &que) {
            return mala(orden, QStringLiteral("su abertura %1 %2").arg(numero).arg(que));
        };
        if (p.familia == Familia::Cielorrasos)
            throw mala(orden, QStringLiteral("un cielorraso no tiene puertas ni ventanas"));
        if (numero > kMaximoAberturas)
            throw mala(orden, QStringLiteral("tiene más de %1 aberturas").arg(kMaximoAberturas));
        Abertura a;
        const QString tipo = sqlite3_column_type(f, 1) == SQLITE_TEXT
                                 ? QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(f, 1)),
                                                     sqlite3_column_bytes(f, 1))
                                 : QString();
        const std::optional<TipoAbertura> t = tipoAberturaDeTexto(tipo);
        if (!t)
            throw abertura(QStringLiteral("no es puerta, ventana ni otro"));
        a.tipo = *t;
        const std::optional<double> ancho = metros(f, 2);
        const std::optional<double> alto = metros(f, 3);
        if (!ancho || !alto)
            throw abertura(QStringLiteral("tiene un ancho o un alto fuera de %1 m").arg(textoLimitesMedida()));
        a.ancho = *ancho;
        a.alto = *alto;
        if (sqlite3_column_type(f, 4) != SQLITE_NULL) {
            a.antepecho = metros(f, 4);
            if (!a.antepecho)
                throw abertura(QStringLiteral("tiene un antepecho fuera de %1 m").arg(textoLimitesMedida()));
        }
        if (a.tipo == TipoAbertura::Puerta && a.antepecho)
            throw abertura(QStringLiteral("es una puerta con antepecho"));
        if (a.tipo == TipoAbertura::Ventana && !a.antepecho)
            throw abertura(QStringLiteral("es una ventana sin antepecho"));
        const qlonglong cantidad = sqlite3_column_int64(f, 5);
        if (sqlite3_column_type(f, 5) != SQLITE_INTEGER || cantidad < 1 || cantidad > kMaximoCantidadAbertura)
            throw abertura(QStringLiteral("tiene una cantidad fuera de 1 a %1").arg(kMaximoCantidadAbertura));
        a.cantidad = static_cast<int>(cantidad);
        p.aberturas.push_back(a);
    }
    if (rc != SQLITE_DONE)
        throw noSeLee(archivo, db);
}

} // namespace tabicor
