#pragma once

#include <QString>
#include <vector>

namespace tabicor {

// Lo que una partida necesita de un material, antes de redondear a unidades enteras.
struct CantidadMaterial
{
    QString material;
    QString medida;
    double cantidad = 0;
};

// Un material de la obra entera: la cantidad que se pide, redondeada una sola vez sobre la suma,
// y la que saldría de redondear cada partida por separado y sumar.
struct MaterialObra
{
    QString material;
    QString medida;
    double cantidad = 0;
    double porSeparado = 0;
};

// La clave de un producto: el nombre con la medida, sin mirar mayúsculas ni blancos de más. Con
// ella se suman los materiales de la obra y se buscan sus precios.
QString claveMaterial(const QString &material, const QString &medida);

// Suma los materiales de todas las partidas. Un mismo material es el mismo nombre con la misma
// medida, sin mirar mayúsculas ni blancos de más; se muestra como se escribió la primera vez y en
// el orden en que aparece primero.
std::vector<MaterialObra> consolidar(const std::vector<std::vector<CantidadMaterial>> &partidas);

// La tabla de materiales como texto CSV para una planilla: "Material;Medida;Cantidad" y una
// línea por material, con el separador decimal de la configuración regional. Un campo que lleva
// ";", comillas o un salto de línea va entre comillas.
QString csvMateriales(const std::vector<MaterialObra> &materiales);

} // namespace tabicor
