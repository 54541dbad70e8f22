#pragma once

#include "obra/obra.h"

#include <QPointF>
#include <vector>

namespace tabicor::plano {

// Los puntos de un trazo, en metros sobre el plano: una polilínea (una pared, un revestimiento) o un
// polígono cerrado (un cielorraso, sin repetir el primer punto al final).
using Puntos = std::vector<QPointF>;

// El largo de la polilínea.
double largo(const Puntos &p);
// El perímetro y el área del polígono cerrado (el área sin signo: vale en cualquier sentido de giro).
double perimetro(const Puntos &p);
double area(const Puntos &p);
// Los lados del polígono cerrado, en orden, del primer punto al segundo primero.
std::vector<double> lados(const Puntos &p);

// La distancia a lo largo de la polilínea hasta el punto de ella más cercano a `q`, y la distancia de
// `q` a ese punto.
struct Proyeccion
{
    double aLoLargo = 0;
    double distancia = 0;
    QPointF punto;
};
Proyeccion proyectar(const Puntos &p, QPointF q, bool cerrado = false);
// El punto de la polilínea a `distancia` de su comienzo (acotado a sus extremos).
QPointF puntoSobre(const Puntos &p, double distancia);

} // namespace tabicor::plano
