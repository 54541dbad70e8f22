#pragma once

#include "modelo/familia.h"

#include <QString>
#include <QVariant>
#include <vector>

namespace tabicor {

class Conexion;
struct Partida;

// Para qué es lo que se construye: las respuestas que dicen su uso. Una pared o un revestimiento
// tiene un uso general y uno específico; un cielorraso, el uso de su estructura (uso vacío en
// `especifico`). El espesor, el fuego, la acústica y la altura no entran: son lo que se compara.
struct UsoBuscado
{
    QVariant general;
    QVariant especifico;
};

// Qué sistemas se comparan: los de la familia que sirven a alguno de los usos.
struct CriterioComparacion
{
    Familia familia = Familia::Paredes;
    std::vector<UsoBuscado> usos;
};

// Un sistema del catálogo, con lo que lo identifica en una partida.
struct SistemaComparable
{
    Familia familia = Familia::Paredes;
    TipoCielorraso tipoCielorraso = TipoCielorraso::Ninguno;
    QVariant id;
};

// El criterio de una partida de la obra, que no guarda las respuestas: los usos a los que sirve su
// sistema en el catálogo. Sin usos si el sistema ya no está. Lanza ErrorCatalogo.
CriterioComparacion criterioDePartida(const Conexion &cn, const Partida &partida);

// Una comparación no lleva más sistemas que estos: un catálogo real tiene unas decenas por uso, y
// uno que trae miles no puede dejar la ventana calculando minutos.
inline constexpr size_t kMaximoSistemasComparados = 100;

// Los sistemas que sirven a alguno de los usos del criterio, cada uno una vez, en el orden del
// catálogo (los de junta tomada antes que los desmontables), a lo sumo kMaximoSistemasComparados.
// Los que no llegan a la altura también: la comparación los muestra como no aptos. Lanza
// ErrorCatalogo.
std::vector<SistemaComparable> sistemasComparables(const Conexion &cn, const CriterioComparacion &criterio);

} // namespace tabicor
