#pragma once

#include "modelo/producto.h"

#include <QString>
#include <QTextStream>
#include <vector>

namespace tabicor {

class Conexion;

// El nombre con que la lista de precios y la importación conocen un producto del catálogo.
using ProductoCatalogo = Producto;

// Todos los productos que una tabla de materiales del catálogo abierto puede pedir, una vez cada uno
// (por su clave), ordenados por material y medida: los de las líneas de cada sistema (calculado como
// una partida de 10 m²: el nombre de un material no depende de la superficie), cada largo de venta
// de cada perfil que se cuenta por piezas y su precio por metro (para las barras pedidas a medida),
// cada tamaño de placa que se elige por el paño, y la cantonera que agregan las aberturas. Un
// sistema que el catálogo no permite calcular se salta (la obra lo dice cuando se usa).
std::vector<Producto> productosCatalogo(const Conexion &cn);

// La lista de productos como CSV para pedir precios a un proveedor: "Material;Medida;Unidad" y una
// línea por producto, con las celdas neutralizadas como en la tabla de materiales.
QString csvProductos(const std::vector<Producto> &productos);

// "AsistenteTabicor --productos": escribe csvProductos del catálogo de la carpeta del programa en
// la salida y devuelve 0; sin catálogo, una línea clara en los errores y devuelve 2.
int ordenProductos(const QString &carpetaPrograma, QTextStream &salida, QTextStream &errores);

} // namespace tabicor
