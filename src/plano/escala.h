#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

namespace tabicor::plano {

// Cuántos metros de la obra mide una unidad del plano (un punto de un PDF, un píxel de una imagen).
struct Escala
{
    double metrosPorUnidad = 0;
    int denominador = 0; // el N de 1:N cuando se declaró así; 0 si se calibró con dos puntos

    bool valida() const { return metrosPorUnidad > 0; }
    bool operator==(const Escala &) const = default;
};

// Un punto de PDF mide 1/72 de pulgada del papel.
inline constexpr double kMetrosPorPunto = 0.0254 / 72;
// Las distancias que se escriben para calibrar y las escalas que se declaran.
inline constexpr double kDistanciaMinima = 0.05;
inline constexpr double kDistanciaMaxima = 1000;
inline constexpr int kDenominadorMaximo = 5000;

// La escala en que `a` y `b` (unidades del plano) están a `metros` en la obra. Lanza ErrorPlano si la
// distancia no está entre los topes, si los puntos casi coinciden o si la página entera resultaría de
// menos de medio metro o de más de un kilómetro (un número mal escrito).
Escala escalaPorDosPuntos(QPointF a, QPointF b, double metros, QSizeF pagina);
// La escala 1:denominador de un PDF. Lanza ErrorPlano si el plano es una imagen (sus píxeles no tienen
// medida en el papel) o si el denominador no está entre 1 y kDenominadorMaximo.
Escala escalaDeclarada(int denominador, bool vectorial);
// Cuánto difiere, en %, lo que mide `a`-`b` con la escala de `metrosConocidos` (positivo si mide de más).
double diferenciaPorcentual(const Escala &escala, QPointF a, QPointF b, double metrosConocidos);
// "1:50" o "1 m = 56,7 unidades", para mostrar sobre el plano.
QString textoEscala(const Escala &escala, bool vectorial);

} // namespace tabicor::plano
