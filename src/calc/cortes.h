#pragma once

#include <vector>

namespace tabicor {

// Un trozo de perfil que se corta de una barra, en milímetros enteros (así dos piezas que suman
// justo una barra caben en ella sin que un error de redondeo pida otra), y la partida de la obra
// de la que es (0 en el cálculo de un solo sistema).
struct Pieza
{
    int largoMm = 0;
    int partida = 0;
};

// Una barra de la lista de cortes: las piezas que salen de ella y lo que sobra.
struct Barra
{
    std::vector<Pieza> piezas;
    int sobranteMm = 0;
};

// Reparte las piezas en barras de `largoBarraMm`, la pieza más larga primero, cada una en la barra
// donde menos sobra después de cortarla (mejor ajuste decreciente): nunca da más barras que el
// primer ajuste decreciente y tarda n·log n. Una pieza más larga que la barra no tiene lugar: el
// que arma las piezas empalma antes lo que no entra (ver trozarTramo).
std::vector<Barra> empaquetarPiezas(std::vector<Pieza> piezas, int largoBarraMm);

// Cuántas barras da empaquetarPiezas, sin armar la lista.
int contarBarras(std::vector<int> largosMm, int largoBarraMm);

// Corta un tramo de `largoMm` (la altura de un montante, una corrida de solera) de barras de
// `largoBarraMm`: barras enteras mientras el resto no entre en una, cada empalme con `solapeMm` de
// solape (cero cuando se unen a tope o con una pieza de unión), y el resto. Agrega las piezas a
// `piezas` y devuelve cuántos empalmes lleva. El solape debe ser menor que la barra.
int trozarTramo(int largoMm, int largoBarraMm, int solapeMm, std::vector<int> &piezas);

} // namespace tabicor
