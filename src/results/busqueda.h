#pragma once

#include <QString>
#include <QVariantList>

namespace tabicor {

// Una sentencia de búsqueda: su texto, con un "?" donde va cada respuesta, y las respuestas en el
// orden de los "?". Las respuestas se ligan, nunca se pegan en el texto.
struct Consulta
{
    QString sql;
    QVariantList valores;
};

// Las respuestas son los Id elegidos en las listas (la clave del ítem sin su letra inicial).

// Las paredes que cumplen uso, uso específico (como primero o como segundo distinto de cero),
// espesor final, aislación acústica, resistencia al fuego y una altura máxima no menor que la
// elegida. La altura llega como la escribió la lista (2,6 en castellano) y entra como número.
Consulta consultaParedes(const QString &uso, const QString &subUso, const QString &espesor,
                         const QString &aislacion, const QString &resistFuego, const QString &altMaxima);

// Los revestimientos que cumplen uso general, uso específico, altura (un Id) y espesor final.
Consulta consultaRevestimientos(const QString &usoGral, const QString &usoEsp, const QString &altMax,
                                const QString &espesorFinal);

// Los cielorrasos de una estructura: primero los de junta tomada; la tabla de los desmontables se
// lee solo si la de junta tomada no tiene ninguno.
Consulta consultaCielorrasosJT(const QString &estructura);
Consulta consultaCielorrasosDes(const QString &estructura);

} // namespace tabicor
