#include "busqueda.h"

#include "catalog/conexion.h"
#include "selection/cadenas.h"

namespace tabicor {

Consulta consultaParedes(const QString &uso, const QString &subUso, const QString &espesor,
                         const QString &aislacion, const QString &resistFuego, const QString &altMaxima)
{
    return {QStringLiteral("SELECT ParedesImpresion.* "
                           "FROM ParedesImpresion INNER JOIN RelacionParedes ON ParedesImpresion.ID = RelacionParedes.Id_Pared "
                           "Where RelacionParedes.Id_Uso=?"
                           " AND (RelacionParedes.Id_SubUso=?"
                           " Or (RelacionParedes.Id_SubUso2=?"
                           " and RelacionParedes.Id_SubUso2<> 0)) AND RelacionParedes.Id_Espesor=?"
                           " AND RelacionParedes.Id_Aislacion=?"
                           " AND RelacionParedes.Id_ResistFuego=?"
                           " AND ParedesImpresion.AlturaMAxima>=?"),
            {valorParametro(uso), valorParametro(subUso), valorParametro(subUso), valorParametro(espesor),
             valorParametro(aislacion), valorParametro(resistFuego), seleccion::valorAltura(altMaxima)}};
}

Consulta consultaRevestimientos(const QString &usoGral, const QString &usoEsp, const QString &altMax,
                                const QString &espesorFinal)
{
    return {QStringLiteral("SELECT RevestimientosImpresion.* "
                           "FROM RevestimientosImpresion INNER JOIN RelacionRev ON RevestimientosImpresion.ID = RelacionRev.ID_Rev "
                           "WHERE "
                           "RelacionRev.Id_Uso=?"
                           " And (RelacionRev.Id_SubUsoRev=?"
                           " Or (RelacionRev.Id_SubUso2Rev=?"
                           " and RelacionRev.Id_SubUso2Rev<> 0)) "
                           " AND RelacionRev.ID_AltMaxRev=?"
                           " AND RelacionRev.Id_EspesorRev=?"),
            {valorParametro(usoGral), valorParametro(usoEsp), valorParametro(usoEsp), valorParametro(altMax),
             valorParametro(espesorFinal)}};
}

Consulta consultaCielorrasosJT(const QString &estructura)
{
    return {QStringLiteral("SELECT * FROM CielorrasoJTImpresion WHERE CielorrasoJTImpresion.Id_Estructura=?"),
            {valorParametro(estructura)}};
}

Consulta consultaCielorrasosDes(const QString &estructura)
{
    return {QStringLiteral("SELECT * FROM CielorrasoDesImpresion WHERE CielorrasoDesImpresion.Id_Estructura=?"),
            {valorParametro(estructura)}};
}

} // namespace tabicor
