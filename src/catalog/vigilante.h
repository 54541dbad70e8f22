#pragma once

#include "basedatos/base.h"

#include <atomic>
#include <chrono>

namespace tabicor::limites {

// Un hilo que interrumpe al motor cuando vence el plazo de la sentencia que corre. El manejador de
// progreso solo corre entre pasos del motor; lo que el motor hace dentro de un paso (ordenar,
// revisar páginas) lo ve recién la interrupción, que el motor mira también allí.
//
// Es seguro porque la interrupción puede pedirse desde otro hilo mientras la conexión esté
// abierta, y un turno se desarma siempre antes de que termine su sentencia.
class Vigilante
{
public:
    using Reloj = std::chrono::steady_clock;

    // Vigila la conexión hasta `fin`; al vencer pone `interrumpido` y la interrumpe.
    static void armar(const void *clave, basedatos::Interruptor interruptor, Reloj::time_point fin,
                      std::atomic<bool> *interrumpido);
    // Deja de vigilarla; al volver, el hilo ya no la toca.
    static void desarmar(const void *clave);
};

} // namespace tabicor::limites
