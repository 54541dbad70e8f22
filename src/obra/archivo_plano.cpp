/*
 * Saves and loads a work's reference plan and each item's traced points inside the work's database
 * file. escribirPlano creates the tables Plano, PlanoPartes and Trazos. It writes every trace
 * point tagged with the 1-based position of its item and, when the work has a plan, one Plano row
 * plus the plan's bytes cut into parts. leerPlano reads them back only from files of version
 * kVersionPlano or newer, checking the type and range of every stored value before using it. The
 * plan is attached to the work only after all its checks pass, while trace points are appended to
 * the items already read.
 */
#include "archivo_plano.h"

#include "archivo_aberturas.h"
#include "basedatos/sentencia.h"
#include "catalog/limites.h"

#include <QCryptographicHash>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace tabicor {

namespace motor = basedatos::codigo;
using basedatos::Base;
using basedatos::Sentencia;

namespace {

// El lector acota cada dato a 1 MB: el plano guardado va en partes más chicas.
constexpr qsizetype kBytesPorParte = 512 * 1024;
// Más puntos que esto no los marcó una persona en una obra: se rechazan antes de leerlos.
constexpr qlonglong kMaximoFilasTrazos = 200000;
// Longest plan path accepted, counted in QString units.
constexpr qsizetype kLargoMaximoRuta = 4096;
constexpr double kCoordenadaMaxima = 1e6; // m
constexpr double kMetrosPorUnidadMaximo = 10;
// Pages run from 0 to 999.
constexpr int kPaginaMaxima = 1000;
// Zero is accepted as a denominator; the range is 0 to 5000.
constexpr int kDenominadorMaximo = 5000;

// Read failures in this file name the same part of the work, so the user sees which section was
// unreadable.
ErrorObra noSeLee(const QString &archivo, int codigo)
{
    return parteIlegible(archivo, codigo, QStringLiteral("su plano y sus trazos"));
}

bool hayTabla(const Base &db, const char *tabla, const FallaMotor &falla)
{
    const auto st = prepararSentencia(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", falla);
    st->enlazarTexto(1, QString::fromLatin1(tabla));
    // A count query yields a row; getting none is treated as an engine failure with code
    // motor::hecho.
    if (!avanzar(*st, falla))
        throw falla(motor::hecho);
    return st->entero(0) > 0;
}

bool huellaValida(const QByteArray &h)
{
    // Only 64 lowercase hex digits pass, the form QCryptographicHash::toHex gives for a SHA-256;
    // uppercase digits are rejected.
    if (h.size() != 64)
        return false;
    for (const char c : h)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

void leerPartes(const Base &db, const QString &archivo, const FallaMotor &falla, PlanoObra &plano)
{
    // Without PlanoPartes, the plan has no embedded bytes and contenido stays empty.
    if (!hayTabla(db, "PlanoPartes", falla))
        return;
    const auto st = prepararSentencia(db, "SELECT Datos FROM PlanoPartes ORDER BY Orden", falla);
    while (avanzar(*st, falla)) {
        if (st->tipo(0) != Sentencia::Tipo::Binario)
            throw noSeLee(archivo, motor::hecho);
        const QByteArrayView parte = st->bytes(0);
        // The check comes before the append, so contenido never exceeds kBytesMaximosPlanoGuardado
        // even for a part that is huge on its own.
        if (plano.contenido.size() + parte.size() > kBytesMaximosPlanoGuardado)
            throw ErrorObra(QStringLiteral("El plano guardado en el archivo «%1» es más grande de lo que se admite.").arg(archivo));
        plano.contenido.append(parte.data(), parte.size());
    }
    // Empty content skips the hash check, so a plan stored without its bytes is accepted with its
    // fingerprint unverified here.
    if (!plano.contenido.isEmpty()
        && QCryptographicHash::hash(plano.contenido, QCryptographicHash::Sha256).toHex() != plano.huella)
        throw ErrorObra(QStringLiteral("El plano guardado en el archivo «%1» no coincide con su huella: está dañado.").arg(archivo));
}

} // namespace

void escribirPlano(Base &db, const Obra &obra)
{
    try {
        // The tables are created without IF NOT EXISTS, so the database must not have them yet;
        // SQLite rejects an existing one, and that is reported as a write failure.
        db.ejecutar("CREATE TABLE Plano (Archivo TEXT NOT NULL, Huella TEXT NOT NULL, Pagina INTEGER NOT NULL,"
                    " MetrosPorUnidad REAL NOT NULL, Denominador INTEGER NOT NULL);"
                    "CREATE TABLE PlanoPartes (Orden INTEGER PRIMARY KEY, Datos BLOB NOT NULL);"
                    "CREATE TABLE Trazos (Partida INTEGER NOT NULL, X REAL NOT NULL, Y REAL NOT NULL);");
        Sentencia punto(db, "INSERT INTO Trazos (Partida, X, Y) VALUES (?, ?, ?)");
        // orden counts every item, including those without a trace, so Partida is the item's
        // 1-based position; leerPlano maps it back with orden - 1.
        int orden = 0;
        for (const Partida &p : obra.partidas) {
            ++orden;
            for (const QPointF &q : p.trazo) {
                punto.reiniciar();
                punto.enlazarEntero(1, orden);
                punto.enlazarReal(2, q.x());
                punto.enlazarReal(3, q.y());
                punto.avanzar();
            }
        }
        // Trace points and all three tables are written even when the work has no plan.
        if (!obra.plano)
            return;
        const PlanoObra &pl = *obra.plano;
        Sentencia plano(db, "INSERT INTO Plano (Archivo, Huella, Pagina, MetrosPorUnidad, Denominador) VALUES (?, ?, ?, ?, ?)");
        plano.enlazarTexto(1, pl.archivo);
        plano.enlazarTexto(2, QString::fromLatin1(pl.huella));
        plano.enlazarEntero(3, pl.pagina);
        plano.enlazarReal(4, pl.metrosPorUnidad);
        plano.enlazarEntero(5, pl.denominador);
        plano.avanzar();
        Sentencia parte(db, "INSERT INTO PlanoPartes (Orden, Datos) VALUES (?, ?)");
        // For 1,200,000 bytes the parts start at 0, 524,288 and 1,048,576, with Orden 1 to 3, and
        // the last one holds 151,424 bytes.
        for (qsizetype desde = 0, n = 1; desde < pl.contenido.size(); desde += kBytesPorParte, ++n) {
            parte.reiniciar();
            parte.enlazarEntero(1, n);
            parte.enlazarBinario(2, QByteArrayView(pl.contenido).sliced(desde, std::min(kBytesPorParte, pl.contenido.size() - desde)));
            parte.avanzar();
        }
    } catch (const basedatos::ErrorBase &e) {
        // Every engine error while writing becomes the same user-facing write failure carrying the
        // engine's code.
        throw fallaEscrituraParte(e.codigo());
    }
}

void leerPlano(const Base &db, limites::Plazo &plazo, qlonglong version, const QString &archivo, Obra &obra)
{
    // Older files have no plan or trace tables, so the work keeps what it already has.
    if (version < kVersionPlano)
        return;
    // Helpers report engine failures through this, so every read error names the file.
    const FallaMotor falla = [&](int codigo) { return noSeLee(archivo, codigo); };
    if (hayTabla(db, "Plano", falla)) {
        plazo.revisando = true;
        exigirColumnas(db, "Plano",
                       {QStringLiteral("Archivo"), QStringLiteral("Huella"), QStringLiteral("Pagina"),
                        QStringLiteral("MetrosPorUnidad"), QStringLiteral("Denominador")},
                       archivo);
        plazo.revisando = false;
        // LIMIT 2 fetches just enough to detect a second plan row.
        const auto st = prepararSentencia(db, "SELECT Archivo, Huella, Pagina, MetrosPorUnidad, Denominador FROM Plano LIMIT 2",
                                          falla);
        if (avanzar(*st, falla)) {
            const auto malo = [&](const QString &que) {
                return ErrorObra(QStringLiteral("El plano del archivo «%1» no se puede usar: %2.").arg(archivo, que));
            };
            PlanoObra pl;
            // A non-text value becomes empty and is rejected by the next check, as is a path
            // containing NUL.
            pl.archivo = st->tipo(0) == Sentencia::Tipo::Texto ? st->texto(0) : QString();
            if (pl.archivo.isEmpty() || pl.archivo.size() > kLargoMaximoRuta || pl.archivo.contains(QChar(u'\0')))
                throw malo(QStringLiteral("no nombra su archivo"));
            pl.huella = st->tipo(1) == Sentencia::Tipo::Texto ? st->texto(1).toLatin1() : QByteArray();
            if (!huellaValida(pl.huella))
                throw malo(QStringLiteral("su huella no es un SHA-256"));
            // The integer is read before the type check; only the type check decides whether it
            // counts.
            const qlonglong pagina = st->entero(2);
            if (st->tipo(2) != Sentencia::Tipo::Entero || pagina < 0 || pagina >= kPaginaMaxima)
                throw malo(QStringLiteral("su página no es un número de página"));
            pl.pagina = int(pagina);
            const bool numero = st->tipo(3) == Sentencia::Tipo::Real || st->tipo(3) == Sentencia::Tipo::Entero;
            pl.metrosPorUnidad = st->real(3);
            // The negated range test also rejects NaN, since every comparison with NaN is false.
            if (!numero || !(pl.metrosPorUnidad > 0 && pl.metrosPorUnidad <= kMetrosPorUnidadMaximo))
                throw malo(QStringLiteral("su escala no tiene sentido"));
            const qlonglong denominador = st->entero(4);
            if (st->tipo(4) != Sentencia::Tipo::Entero || denominador < 0 || denominador > kDenominadorMaximo)
                throw malo(QStringLiteral("su escala declarada no tiene sentido"));
            pl.denominador = int(denominador);
            // A second row makes the whole plan unusable rather than picking one.
            if (avanzar(*st, falla))
                throw malo(QStringLiteral("tiene más de un plano"));
            leerPartes(db, archivo, falla, pl);
            // The plan reaches the work only after its fields, parts and fingerprint have all
            // passed.
            obra.plano = std::move(pl);
        }
    }

    if (!hayTabla(db, "Trazos", falla))
        return;
    plazo.revisando = true;
    exigirColumnas(db, "Trazos", {QStringLiteral("Partida"), QStringLiteral("X"), QStringLiteral("Y")}, archivo);
    plazo.revisando = false;
    {
        // Counting first rejects an oversized table before any row is read into memory.
        const auto st = prepararSentencia(db, "SELECT count(*) FROM Trazos", falla);
        if (!avanzar(*st, falla))
            throw falla(motor::hecho);
        if (st->entero(0) > kMaximoFilasTrazos)
            throw ErrorObra(QStringLiteral("El archivo «%1» tiene más de %2 puntos de trazos: no es una obra que este "
                                           "programa pueda abrir.")
                                .arg(archivo)
                                .arg(kMaximoFilasTrazos));
    }
    // Within one item, rowid keeps the order in which escribirPlano inserted the points.
    const auto st = prepararSentencia(db, "SELECT Partida, X, Y FROM Trazos ORDER BY Partida, rowid", falla);
    while (avanzar(*st, falla)) {
        const qlonglong orden = st->entero(0);
        // The item must already exist among the items read: Partida runs from 1 to the number of
        // items.
        if (st->tipo(0) != Sentencia::Tipo::Entero || orden < 1 || orden > qlonglong(obra.partidas.size()))
            throw ErrorObra(QStringLiteral("El archivo «%1» tiene un trazo de una partida que no existe.").arg(archivo));
        Partida &p = obra.partidas[size_t(orden - 1)];
        const auto malo = [&](const QString &que) {
            return ErrorObra(QStringLiteral("La partida %1 del archivo «%2» no se puede usar: su trazo %3.").arg(orden).arg(archivo, que));
        };
        const bool numeros = (st->tipo(1) == Sentencia::Tipo::Real || st->tipo(1) == Sentencia::Tipo::Entero)
                             && (st->tipo(2) == Sentencia::Tipo::Real || st->tipo(2) == Sentencia::Tipo::Entero);
        const QPointF q(st->real(1), st->real(2));
        if (!numeros || !std::isfinite(q.x()) || !std::isfinite(q.y()) || std::abs(q.x()) > kCoordenadaMaxima
            || std::abs(q.y()) > kCoordenadaMaxima)
            throw malo(QStringLiteral("tiene un punto que no es un número de metros"));
        // The check runs before the push, so a trace never holds more than kMaximoPuntosTrazo
        // points.
        if (p.trazo.size() >= size_t(kMaximoPuntosTrazo))
            throw malo(QStringLiteral("tiene más de %1 puntos").arg(kMaximoPuntosTrazo));
        p.trazo.push_back(q);
    }
    int orden = 0;
    for (const Partida &p : obra.partidas) {
        ++orden;
        // A ceiling trace needs 3 points and other families need 2; an empty trace is always
        // accepted.
        const size_t minimo = p.familia == Familia::Cielorrasos ? 3 : 2;
        if (!p.trazo.empty() && p.trazo.size() < minimo)
            throw ErrorObra(QStringLiteral("La partida %1 del archivo «%2» no se puede usar: su trazo tiene menos puntos de "
                                           "los que su figura pide.")
                                .arg(orden)
                                .arg(archivo));
    }
}

} // namespace tabicor
