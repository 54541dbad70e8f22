#pragma once

#include <QtGlobal>

namespace tabicor {

// El dinero del programa va siempre en centavos enteros: un precio, un importe, un total. Nunca se
// suma en coma flotante; la única conversión a double es para mostrarlo.
using Centavos = qint64;

// Un porcentaje (margen, impuesto) va en centésimos de punto: 21,5 % es 2150.
using Porcentaje = qint64;

// El precio más alto que se acepta: 999.999.999,99. Con él, una cantidad de la obra por un precio
// y la suma de todas las líneas caben holgadas en 64 bits.
inline constexpr Centavos kPrecioMaximo = 99'999'999'999LL;
// A lo sumo 1000 %.
inline constexpr Porcentaje kPorcentajeMaximo = 100'000;

} // namespace tabicor
