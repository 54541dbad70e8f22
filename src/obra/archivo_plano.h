#pragma once

#include "basedatos/base.h"
#include "obra.h"

#include <QString>

namespace tabicor {

namespace limites {
struct Plazo;
}

// Escribe el plano de la obra (tabla Plano, y sus partes en PlanoPartes si va dentro de la obra) y el
// trazo de cada partida (tabla Trazos, con el Orden de su partida), dentro de la transacción del
// archivo. Lanza ErrorObra.
void escribirPlano(basedatos::Base &base, const Obra &obra);

// Lee el plano y los trazos de un archivo de la versión kVersionPlano o más nueva (uno anterior no
// los tiene) y los pone en la obra y en sus partidas ya leídas. El archivo puede venir de cualquiera:
// una escala, una página o una huella sin sentido, un trazo de una partida que no existe, con menos
// puntos de los que su figura pide o más de kMaximoPuntosTrazo, un punto no finito, o un plano
// guardado que no coincide con su huella se rechazan con ErrorObra.
void leerPlano(const basedatos::Base &base, limites::Plazo &plazo, qlonglong version, const QString &archivo, Obra &obra);

} // namespace tabicor
