#pragma once

namespace tabicor {

// El menor entero no menor que el valor, tomado como la cifra decimal que representa: el
// resultado binario del motor para una cantidad entera exacta (24 x 4,2 / 2,88 = 35) puede caer
// apenas por encima, y redondear eso hacia arriba pediría una unidad de más. El valor se redondea
// primero a nueve decimales (menos para valores grandes, para quedar en las quince cifras que un
// double guarda exactas), mucho más fino que cualquier cifra del catálogo, y después hacia arriba.
double redondearCantidad(double valor);

} // namespace tabicor
