#pragma once

#include "geometria.h"
#include "obra/obra.h"

namespace tabicor::plano {

// Un cielorraso se traza como polígono; una pared o un revestimiento, como polilínea.
bool trazoCerrado(const Partida &p);

// Revisa que el trazo sirva: al menos dos puntos (tres en un polígono), no más de kMaximoPuntosTrazo,
// coordenadas finitas y medidas dentro de la regla de las medidas. Lanza ErrorPlano.
void validarTrazo(const Puntos &puntos, bool cerrado);

// Pone en la partida las medidas de su trazo: una pared o un revestimiento, su largo y el largo por
// su altura; un cielorraso, su área y su perímetro. Las aberturas conservan su posición a lo largo de
// la pared, corridas para que quepan si la pared se acortó. Lanza ErrorPlano si el trazo no sirve o
// si a una pared le falta la altura.
void medirPartida(Partida &p);

// La abertura `a` centrada en el punto de la pared más cercano a `clic` (metros): su posición es la
// distancia desde el comienzo de la pared hasta su borde, dentro de la pared. Lanza ErrorPlano si la
// partida no tiene trazo de pared o si la abertura es más ancha que la pared.
Abertura colocarAbertura(const Partida &pared, QPointF clic, Abertura a);

// Dónde empieza y dónde termina, sobre el plano, cada abertura con posición de la pared.
std::vector<std::pair<QPointF, QPointF>> extremosAberturas(const Partida &pared);

// Lo que se dice de la obra cuando su plano no está (ni en su archivo ni guardado en ella): las
// partidas se conservan; vacío si está o si la obra no tiene plano.
QString avisoPlano(const Obra &obra);

} // namespace tabicor::plano
