#pragma once

#include "catalog/valor.h"
#include "piezas.h"

#include <QString>
#include <functional>
#include <vector>

namespace tabicor {

class Conexion;

// Cómo se reviste un paño con una placa de un sistema, leído de las tablas optativas del catálogo
// (DisposicionPlacas y PlacasVenta). Un catálogo sin ellas pide sus placas por m² como siempre.
struct ReglaPlaca
{
    QString rubro;     // el de la línea de la tabla de materiales ("Placas")
    QString producto;  // el material de esa línea sin su medida ("Placa estándar 12,5 mm")
    QString tasa;      // la columna de la fila de cálculo con los m² de placa por m² de paño
    int capas = 1;     // caras por capas: cuántas veces se cubre el paño con esta placa
    int anchoMm = 0;
    std::vector<int> largosMm; // los largos en que se vende, de menor a mayor
};

// Las reglas de las placas de una plantilla de cálculo; vacío si el catálogo no las tiene o si alguna
// fila no tiene sentido (capas fuera de 1 a 20, un ancho o un largo nulos, la columna de la tasa sin nombre).
// Lanza ErrorCatalogo si el catálogo falla al leerlas.
std::vector<ReglaPlaca> reglasPlacas(const Conexion &cn, const Valor &idPlantilla);

// Lo que pide una línea de placa en un paño: el largo elegido y cuántas placas.
struct PlacasLinea
{
    ReglaPlaca regla;
    int largoMm = 0;
    int placas = 0;
};

// Las placas que piden las columnas de un paño (una cada ancho de placa a lo largo, de la altura del
// paño, en cada capa) cortadas de placas de un largo: las columnas enteras y sus empalmes a lo alto
// se cortan a lo largo de las placas, y las angostas del final de cada capa se cortan de a varias del
// ancho de una placa. Sin valor si pasan de kMaximoPiezasPerfil piezas.
std::optional<long long> placasPorColumnas(int largoPanoMm, int altoMm, int capas, int anchoMm, int largoMm);

// Lo que la tasa de una placa suma a sus capas por desperdicio (la tasa de los sistemas enviados es
// Capas x 1,05): las columnas ya cuentan cada placa que se corta, así que ese desperdicio no se pide encima.
inline constexpr double kDesperdicioPlaca = 0.05;

// Para cada regla, cada largo de venta pide las placas de las columnas y, por m², lo que la tasa pida
// más allá de sus capas con su desperdicio; se elige el largo que compra menos m² de placa y, a
// igualdad, menos placas (una pared de 2,60 m lleva placas de 2,60 m). `tasa` da el valor de una columna de la fila de cálculo. Un paño
// sin largo o sin alto, o una regla cuya tasa no es un número, no da nada.
std::vector<PlacasLinea> placasPano(const std::vector<ReglaPlaca> &reglas, const Pano &pano, double superficie,
                                    const std::function<Valor(const QString &)> &tasa);

// "1,20 x 2,60 m": la medida de la placa como la escribe el catálogo, con coma en toda configuración regional.
QString medidaPlaca(int anchoMm, int largoMm);

// La línea de placa de un rubro y un material; nullptr si ninguna.
const PlacasLinea *placaDeLinea(const std::vector<PlacasLinea> &placas, const QString &rubro, const QString &material);

// Reescribe en una tabla de materiales ya llena el pedido de cada línea de placa con la placa elegida
// y su cantidad. Las demás líneas no cambian.
void aplicarPlacas(QString &grilla, const std::vector<PlacasLinea> &placas);

} // namespace tabicor
