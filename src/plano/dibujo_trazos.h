#pragma once

#include "geometria.h"
#include "obra/obra.h"

#include <QColor>
#include <QString>
#include <QTransform>
#include <vector>

class QPainter;

namespace tabicor::plano {

// Un trazo como se dibuja: en unidades del plano, con su número (el de su partida en la obra) y el
// color de su sistema.
struct TrazoVisible
{
    size_t partida = 0;
    Puntos puntos;        // unidades del plano
    bool cerrado = false;
    int sistema = 0;      // el orden del sistema entre los de la obra, para su color
    std::vector<std::pair<QPointF, QPointF>> aberturas; // unidades del plano
};

// Los trazos de las partidas de la obra, pasados de metros a unidades del plano con la escala, y los
// sistemas en el orden en que aparecen (el de la leyenda).
struct TrazosObra
{
    std::vector<TrazoVisible> trazos;
    std::vector<QVariant> sistemas;
};
TrazosObra trazosDeObra(const Obra &obra, double metrosPorUnidad);

// El color del sistema `n`: colores que se distinguen entre sí en pantalla y en papel.
QColor colorSistema(int n);

// Dibuja los trazos sobre el plano ya dibujado; `aDispositivo` lleva unidades del plano al pintor.
// `grosor` es el ancho de las líneas en unidades del dispositivo; `elegido` (si hay) se resalta.
void dibujarTrazos(QPainter &pintor, const QTransform &aDispositivo, const std::vector<TrazoVisible> &trazos,
                   double grosor, std::optional<size_t> elegido = std::nullopt);

} // namespace tabicor::plano
