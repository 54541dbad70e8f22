#pragma once

namespace banco {

// El plano de la obra: abrir un PDF de 50 páginas y ver su primera página dibujada en la ventana del
// plano, y en una obra de 200 partidas trazadas mover un punto de un trazo hasta tener la partida y
// los materiales de la obra al día. Imprime las medianas y si cumplen los objetivos: la primera
// página en menos de 1 s, mover un punto en menos de 100 ms.
int medirPlano(int corridas);

} // namespace banco
