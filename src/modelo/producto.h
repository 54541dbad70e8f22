#pragma once

#include <QString>

namespace tabicor {

// Un producto que se compra: un material ("Montante 70 mm") con su medida (el tamaño de una placa,
// el largo de venta de una barra, o nada) y la unidad en que se vende ("u.", "kg", "m"). Dos
// productos son el mismo cuando tienen la misma clave: la de la tabla, la lista de precios, la
// importación, la lista de cortes y la línea de órdenes.
struct Producto
{
    QString material;
    QString medida;
    QString unidad = {};

    QString clave() const;
};

// Un nombre para compararlo: sin blancos de más ni mayúsculas. La única regla del programa para
// reconocer un material, una medida o un rubro escrito de otra manera.
QString claveTexto(const QString &t);

// La clave de un producto: el material con la medida, cada uno con claveTexto.
QString claveProducto(const QString &material, const QString &medida);

// La medida con que se cotiza un perfil por metro, para pedirlo de cualquier largo: una barra sin
// precio propio vale su largo por ese precio.
QString medidaPorMetro();

} // namespace tabicor
