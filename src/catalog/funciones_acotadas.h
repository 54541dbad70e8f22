#pragma once

namespace tabicor {
namespace basedatos {
class Base;
}

namespace limites {

struct Plazo;

// Las funciones del motor cuyo costo crece con el producto de los largos de sus argumentos (GLOB,
// LIKE, instr, replace, trim) corren enteras dentro de un paso del motor: ni el manejador de
// progreso ni la interrupción las detienen, y una sola llamada sobre un texto de megabytes tarda
// segundos. En la conexión dada se reemplazan por una versión que antes de llamar a la original
// (en una conexión propia en memoria, donde no está reemplazada) mira el plazo y rechaza, con un
// mensaje en castellano, los patrones largos y los pares de argumentos cuyo producto de largos
// pasa un máximo fijo. Así cada llamada tarda a lo sumo unos milisegundos, y entre una y otra se
// mira el reloj.
void acotarFunciones(basedatos::Base &base, Plazo *plazo);

// El patrón más largo de LIKE y GLOB, y el producto máximo de los largos (en bytes) de los dos
// argumentos que una de esas funciones compara.
constexpr int kLargoPatron = 100;
constexpr long long kCostoFuncion = 50LL * 1000 * 1000;

} // namespace limites
} // namespace tabicor
