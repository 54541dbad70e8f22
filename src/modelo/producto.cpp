/*
 * Builds product keys by collapsing whitespace and case-folding material and measure, then joining
 * them with a tab.
 */
#include "producto.h"

namespace tabicor {

QString claveTexto(const QString &t)
{
    return t.simplified().toCaseFolded();
}

QString claveProducto(const QString &material, const QString &medida)
{
    return claveTexto(material) + QChar(u'\t') + claveTexto(medida);
}

QString Producto::clave() const
{
    return claveProducto(material, medida);
}

QString medidaPorMetro()
{
    return QStringLiteral("por metro");
}

} // namespace tabicor
