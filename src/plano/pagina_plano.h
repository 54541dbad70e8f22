#pragma once

#include "obra/obra.h"

namespace tabicor {

class Conexion;
class Impresora;

namespace plano {

// Imprime, desde una página nueva, el plano de la obra recortado a lo trazado, con los trazos
// numerados como sus partidas y coloreados por sistema, y debajo la leyenda de los sistemas. Una obra
// sin trazos no imprime nada; si el plano no está, se imprimen los trazos solos y una línea lo dice.
void imprimirPlanoObra(Impresora &imp, double margen, const Obra &obra, const Conexion &cn);

} // namespace plano
} // namespace tabicor
