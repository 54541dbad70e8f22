/*
 * Snaps a point marked with the mouse in three tiers and stops at the first one that applies.
 * First it tries a vertex of any stroke within the tolerance. If none is close, it aligns the
 * point horizontally or vertically with the previous point. Last, it tries the nearest point on
 * any stroke's segments.
 */
#include "ajuste.h"

#include <QLineF>
#include <cmath>

namespace tabicor::plano {

PuntoAjustado ajustar(QPointF q, const std::vector<const Puntos *> &trazos, std::optional<QPointF> anterior,
                      double tolerancia)
{
    PuntoAjustado r{q, Ajuste::Ninguno};
    // `mejor` starts at the tolerance and shrinks with each closer vertex, so the nearest vertex
    // wins; on a tie the later one wins because the test is <=.
    double mejor = tolerancia;
    for (const Puntos *t : trazos)
        for (const QPointF &v : *t) {
            const double d = QLineF(v, q).length();
            if (d <= mejor) {
                mejor = d;
                r = {v, Ajuste::Extremo};
            }
        }
    if (r.ajuste != Ajuste::Ninguno)
        return r;

    if (anterior) {
        const QPointF d = q - *anterior;
        // Horizontal alignment is tried first, and only when the vertical offset is no larger than
        // the horizontal one. E.g. previous (0,0), q (2, 0.05), tolerance 0.1 gives (2, 0).
        if (std::abs(d.y()) <= tolerancia && std::abs(d.y()) <= std::abs(d.x()))
            return {QPointF(q.x(), anterior->y()), Ajuste::Ortogonal};
        if (std::abs(d.x()) <= tolerancia)
            return {QPointF(anterior->x(), q.y()), Ajuste::Ortogonal};
    }

    // No vertex matched here, so `mejor` is still the tolerance and the same radius bounds the
    // on-segment snap.
    for (const Puntos *t : trazos) {
        const Proyeccion p = proyectar(*t, q, false);
        if (p.distancia <= mejor) {
            mejor = p.distancia;
            r = {p.punto, Ajuste::SobreTrazo};
        }
    }
    return r;
}

} // namespace tabicor::plano
