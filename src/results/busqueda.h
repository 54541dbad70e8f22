#pragma once

#include <QString>
#include <QVariantList>

namespace tabicor {

// One search statement: its text, with a "?" where each answer goes, and the answers in the
// order of the "?"s. The answers are bound, never pasted into the text.
struct Consulta
{
    QString sql;
    QVariantList valores;
};

// The answers are the selected Ids of the lists (the list key without its leading letter).

// Walls that satisfy use, specific use (as first or non-zero second specific use), final
// thickness, acoustic insulation, fire resistance and a maximum height not below the chosen one.
// The height comes as the list wrote it (2,6 under a Spanish locale) and enters as a number.
Consulta consultaParedes(const QString &uso, const QString &subUso, const QString &espesor,
                         const QString &aislacion, const QString &resistFuego, const QString &altMaxima);

// Coverings that satisfy general use, specific use, height (an identifier) and final thickness.
Consulta consultaRevestimientos(const QString &usoGral, const QString &usoEsp, const QString &altMax,
                                const QString &espesorFinal);

// Ceilings of one structure: joint-taped ones first; the removable table is read only when the
// joint-taped one has none.
Consulta consultaCielorrasosJT(const QString &estructura);
Consulta consultaCielorrasosDes(const QString &estructura);

} // namespace tabicor
