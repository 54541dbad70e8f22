/*
 * Finds the catalog systems that can be compared with a work item's system. criterioDePartida
 * reads the uses that system serves, and sistemasComparables searches back for every system of the
 * same family serving any of them. Walls and claddings go through a relation table holding a
 * general use and up to two specific uses. Ceilings go through the general use of their structure
 * and are searched in both ceiling types. Results are deduplicated and capped at
 * kMaximoSistemasComparados.
 */
#include "sistemas_comparables.h"

#include "catalog/conexion.h"
#include "catalog/recordset.h"
#include "obra/obra.h"

namespace tabicor {

namespace {

// Las paredes y los revestimientos se relacionan con un uso y uno o dos usos específicos (el
// segundo, 0 cuando no hay); las dos familias tienen la misma forma con otros nombres.
struct RelacionUsos
{
    QString sistemas; // la consulta de los sistemas de un uso: uso, específico, específico
    QString usos;     // la consulta de los usos de un sistema: id
};

// Any family other than Paredes gets the RelacionRev queries; both callers branch off Cielorrasos
// before calling it.
RelacionUsos relacionUsos(Familia familia)
{
    // The second specific use only matches when it is nonzero, so a search for specific 0 matches
    // rows whose first specific is 0, never rows whose empty second slot holds 0.
    if (familia == Familia::Paredes)
        return {QStringLiteral("SELECT Id_Pared FROM RelacionParedes WHERE Id_Uso = ? AND (Id_SubUso = ? "
                               "OR (Id_SubUso2 = ? AND Id_SubUso2 <> 0)) ORDER BY Id_Pared"),
                QStringLiteral("SELECT Id_Uso, Id_SubUso, Id_SubUso2 FROM RelacionParedes WHERE Id_Pared = ?")};
    return {QStringLiteral("SELECT ID_Rev FROM RelacionRev WHERE Id_Uso = ? AND (Id_SubUsoRev = ? "
                           "OR (Id_SubUso2Rev = ? AND Id_SubUso2Rev <> 0)) ORDER BY ID_Rev"),
            QStringLiteral("SELECT Id_Uso, Id_SubUsoRev, Id_SubUso2Rev FROM RelacionRev WHERE ID_Rev = ?")};
}

// Un cielorraso sirve al uso de su estructura.
QString cielorrasosDeUso(TipoCielorraso tipo)
{
    return QStringLiteral("SELECT c.Id FROM %1 c INNER JOIN Estructuras e ON c.Id_Estructura = e.Id "
                          "WHERE e.Id_Uso = ? ORDER BY c.Id")
        .arg(tablasFamilia(Familia::Cielorrasos, tipo).impresion);
}

void agregarSinRepetir(std::vector<SistemaComparable> &r, const SistemaComparable &s)
{
    // The cap is checked first, so once the vector is full every later system is dropped without
    // error.
    if (r.size() >= kMaximoSistemasComparados)
        return;
    for (const SistemaComparable &t : r)
        if (t.tipoCielorraso == s.tipoCielorraso && t.id == s.id)
            return;
    r.push_back(s);
}

void agregarUso(std::vector<UsoBuscado> &usos, const UsoBuscado &u)
{
    for (const UsoBuscado &v : usos)
        if (v.general == u.general && v.especifico == u.especifico)
            return;
    usos.push_back(u);
}

} // namespace

CriterioComparacion criterioDePartida(const Conexion &cn, const Partida &partida)
{
    CriterioComparacion c{partida.familia, {}};
    Recordset rs;
    if (partida.familia == Familia::Cielorrasos) {
        rs.abrir(cn, QStringLiteral("SELECT e.Id_Uso FROM %1 c INNER JOIN Estructuras e ON c.Id_Estructura = e.Id "
                                    "WHERE c.Id = ?")
                         .arg(tablasFamilia(partida.familia, partida.tipoCielorraso).impresion),
                 {partida.idSistema});
        // Ceilings have no specific use, so especifico stays a null QVariant and only general is
        // used when searching back.
        for (; !rs.eof(); rs.moveNext())
            agregarUso(c.usos, {rs.campo(0), QVariant()});
        return c;
    }
    rs.abrir(cn, relacionUsos(partida.familia).usos, {partida.idSistema});
    // Each row yields one or two uses: a row (3, 7, 0) gives {3, 7}, and a row (3, 7, 9) gives {3,
    // 7} and {3, 9}. No rows leaves usos empty.
    for (; !rs.eof(); rs.moveNext()) {
        agregarUso(c.usos, {rs.campo(0), rs.campo(1)});
        if (rs.campo(2).toLongLong() != 0)
            agregarUso(c.usos, {rs.campo(0), rs.campo(2)});
    }
    return c;
}

std::vector<SistemaComparable> sistemasComparables(const Conexion &cn, const CriterioComparacion &criterio)
{
    std::vector<SistemaComparable> r;
    Recordset rs;
    if (criterio.familia == Familia::Cielorrasos) {
        // Types are the outer loop, so every junta tomada ceiling is added before any desmontable,
        // and the shared cap may leave no room for the latter.
        for (const TipoCielorraso tipo : {TipoCielorraso::JuntaTomada, TipoCielorraso::Desmontable})
            for (const UsoBuscado &u : criterio.usos)
                for (rs.abrir(cn, cielorrasosDeUso(tipo), {u.general}); !rs.eof(); rs.moveNext())
                    agregarSinRepetir(r, {criterio.familia, tipo, rs.campo(0)});
        return r;
    }
    const QString sql = relacionUsos(criterio.familia).sistemas;
    for (const UsoBuscado &u : criterio.usos)
        for (rs.abrir(cn, sql, {u.general, u.especifico, u.especifico}); !rs.eof(); rs.moveNext())
            agregarSinRepetir(r, {criterio.familia, TipoCielorraso::Ninguno, rs.campo(0)});
    return r;
}

} // namespace tabicor
