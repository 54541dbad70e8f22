#pragma once

namespace banco {

// La lista de cortes de una obra de 200 partidas (paredes y revestimientos de varios sistemas y
// medidas) con el catálogo que se entrega: el corte de todas las piezas en barras, aparte del
// cálculo de cada partida con el catálogo, que también se informa.
int medirCortes(int corridas);

} // namespace banco
