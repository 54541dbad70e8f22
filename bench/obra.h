#pragma once

namespace banco {

// Una obra de 200 partidas con el catálogo que se entrega: abrirla en la ventana de la obra
// (leer el archivo, calcular cada partida, mostrar las dos tablas) y cambiar la superficie de una
// partida desde su celda (el recálculo y las tablas de nuevo). Imprime las medianas y si cumplen
// los objetivos: abrir en menos de 300 ms, editar en menos de 50 ms.
int medirObra(int corridas);

} // namespace banco
