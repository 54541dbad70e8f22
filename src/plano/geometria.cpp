/*
 * Measures polylines and closed polygons: length, perimeter, area, side lengths, the nearest point
 * to a given point, and the point at a given distance along. recorrer is the shared walker: it
 * visits each consecutive segment and, for closed shapes, the closing one. The measures are
 * lambdas that accumulate over it.
 */
#include "geometria.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tabicor::plano {

namespace {

// Los tramos de la polilínea, cerrándola si se pide.
template<typename F>
void recorrer(const Puntos &p, bool cerrado, F &&f)
{
    const size_t n = p.size();
    if (n < 2)
        return;
    for (size_t i = 0; i + 1 < n; ++i)
        f(p[i], p[i + 1]);
    // The closing segment needs three or more points; with two it would retrace the only segment.
    if (cerrado && n > 2)
        f(p[n - 1], p[0]);
}

} // namespace

double largo(const Puntos &p)
{
    double total = 0;
    recorrer(p, false, [&](QPointF a, QPointF b) { total += QLineF(a, b).length(); });
    return total;
}

double perimetro(const Puntos &p)
{
    double total = 0;
    recorrer(p, true, [&](QPointF a, QPointF b) { total += QLineF(a, b).length(); });
    return total;
}

double area(const Puntos &p)
{
    if (p.size() < 3)
        return 0;
    double doble = 0;
    // The shoelace sum is twice the signed area, and abs makes the result independent of the
    // winding. E.g. the unit square (0,0), (1,0), (1,1), (0,1) sums to 2, giving area 1.
    recorrer(p, true, [&](QPointF a, QPointF b) { doble += a.x() * b.y() - b.x() * a.y(); });
    return std::abs(doble) / 2;
}

std::vector<double> lados(const Puntos &p)
{
    std::vector<double> l;
    recorrer(p, true, [&](QPointF a, QPointF b) { l.push_back(QLineF(a, b).length()); });
    return l;
}

Proyeccion proyectar(const Puntos &p, QPointF q, bool cerrado)
{
    Proyeccion mejor;
    mejor.distancia = std::numeric_limits<double>::infinity();
    // A single point has no segments, so recorrer would leave the distance infinite; it is
    // answered apart.
    if (p.size() == 1)
        return {0, QLineF(p[0], q).length(), p[0]};
    double recorrido = 0;
    recorrer(p, cerrado, [&](QPointF a, QPointF b) {
        const QPointF ab = b - a;
        const double l2 = QPointF::dotProduct(ab, ab);
        // `t` is the clamped parameter of the foot of the perpendicular on the segment; a
        // zero-length segment uses its start point.
        const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(q - a, ab) / l2, 0.0, 1.0) : 0.0;
        const QPointF c = a + t * ab;
        const double d = QLineF(c, q).length();
        if (d < mejor.distancia)
            mejor = {recorrido + t * std::sqrt(l2), d, c};
        // Adds whole segment lengths, so `aLoLargo` is measured from the start of the polyline.
        recorrido += std::sqrt(l2);
    });
    return mejor;
}

QPointF puntoSobre(const Puntos &p, double distancia)
{
    if (p.empty())
        return {};
    double falta = std::max(0.0, distancia);
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const double l = QLineF(p[i], p[i + 1]).length();
        // Zero-length segments are skipped; a distance past the end returns the last point.
        if (falta <= l && l > 0)
            return p[i] + (p[i + 1] - p[i]) * (falta / l);
        falta -= l;
    }
    return p.back();
}

} // namespace tabicor::plano
