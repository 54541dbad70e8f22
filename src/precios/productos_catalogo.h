#pragma once

#include <QString>
#include <vector>

namespace tabicor {

class Conexion;

// Un producto que el catálogo puede pedir: un material con su medida, tal como sale en la tabla de
// materiales de la obra.
struct ProductoCatalogo
{
    QString material;
    QString medida;
};

// Todos los productos de las tablas de materiales de todos los sistemas del catálogo abierto, una
// vez cada uno (por la clave de la obra), ordenados por material y medida. Cada sistema se calcula
// como una partida de 10 m²: el nombre y la medida de un material no dependen de la superficie. Un
// sistema que el catálogo no permite calcular se salta (la obra lo dice cuando se usa).
std::vector<ProductoCatalogo> productosCatalogo(const Conexion &cn);

} // namespace tabicor
