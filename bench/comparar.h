#pragma once

namespace banco {

// La comparación de una pared de 4 x 2,60 m con una puerta contra las 25 paredes del catálogo que
// se entrega, cada una calculada y con precio (todos sus productos con precio y la mano de obra).
// Imprime la mediana y si cumple el objetivo: menos de 200 ms para los 25 sistemas.
int medirComparacion(int corridas);

} // namespace banco
