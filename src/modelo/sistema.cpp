/*
 * Looks up a rate by case-folded column name, throwing ErrorCatalogo when fijarTasa never stored
 * that column.
 */
#include "sistema.h"

#include "catalog/error_catalogo.h"

namespace tabicor {

Valor Sistema::tasa(const QString &columna) const
{
    const auto it = m_tasas.constFind(columna.toCaseFolded());
    if (it == m_tasas.cend())
        throw ErrorCatalogo(QStringLiteral("no existe el campo %1").arg(columna));
    return *it;
}

} // namespace tabicor
