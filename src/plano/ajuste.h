#pragma once

#include "geometria.h"

#include <optional>

namespace tabicor::plano {

// A qué se pegó un punto marcado con el mouse.
enum class Ajuste { Ninguno, Extremo, Ortogonal, SobreTrazo };

struct PuntoAjustado
{
    QPointF punto;
    Ajuste ajuste = Ajuste::Ninguno;
};

// Pega `q` (metros) al punto de un trazo más cercano si está a menos de `tolerancia`; si no, lo
// alinea en horizontal o en vertical con `anterior` (el punto previo del trazo en curso); si no, lo
// pone sobre la línea de un trazo cercana. Los extremos mandan: así una pared empieza exactamente donde
// terminó otra.
PuntoAjustado ajustar(QPointF q, const std::vector<const Puntos *> &trazos, std::optional<QPointF> anterior,
                      double tolerancia);

} // namespace tabicor::plano
