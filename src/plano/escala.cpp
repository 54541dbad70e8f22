/*
 * Builds and describes the metres-per-unit scale of a plan page. The scale is either calibrated
 * from two marked points and a known distance, or declared as 1:N for a PDF. Bad input throws
 * ErrorPlano with a message for the user. Numbers in messages use the default locale without group
 * separators.
 */
#include "escala.h"

#include "error_plano.h"

#include <QLineF>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace tabicor::plano {

namespace {

constexpr double kPaginaMinima = 0.5;  // m que cubre la página
constexpr double kPaginaMaxima = 1000;

QString numero(double x, int decimales)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(x, 'f', decimales);
}

} // namespace

Escala escalaPorDosPuntos(QPointF a, QPointF b, double metros, QSizeF pagina)
{
    if (!(metros >= kDistanciaMinima && metros <= kDistanciaMaxima))
        throw ErrorPlano(QStringLiteral("La distancia real debe estar entre %1 y %2 m.")
                             .arg(numero(kDistanciaMinima, 2), numero(kDistanciaMaxima, 0)));
    const double lado = std::max(pagina.width(), pagina.height());
    const double unidades = QLineF(a, b).length();
    // The points must be at least 1/200 of the page's longest side apart; the negated test also
    // rejects NaN.
    if (!(unidades >= lado / 200))
        throw ErrorPlano(QStringLiteral("Los dos puntos están demasiado cerca: marque dos puntos bien separados de una "
                                        "medida conocida."));
    Escala e;
    e.metrosPorUnidad = metros / unidades;
    // E.g. an 842-unit page side, with points 100 units apart and 5 m typed, gives 0.05 m per unit
    // and a 42.1 m page, which is accepted.
    const double paginaMetros = lado * e.metrosPorUnidad;
    if (paginaMetros < kPaginaMinima || paginaMetros > kPaginaMaxima)
        throw ErrorPlano(QStringLiteral("Con esa distancia la página mediría %1 m de lado: revise la medida escrita.")
                             .arg(numero(paginaMetros, 2)));
    return e;
}

Escala escalaDeclarada(int denominador, bool vectorial)
{
    if (!vectorial)
        throw ErrorPlano(QStringLiteral("Una imagen no tiene medida en el papel: calíbrela con dos puntos y una distancia "
                                        "conocida."));
    if (denominador < 1 || denominador > kDenominadorMaximo)
        throw ErrorPlano(QStringLiteral("La escala debe ser 1:N con N entre 1 y %1.").arg(kDenominadorMaximo));
    // One point at 1:50 is 50 × 0.0254/72 ≈ 0.01764 m.
    return {denominador * kMetrosPorPunto, denominador};
}

double diferenciaPorcentual(const Escala &escala, QPointF a, QPointF b, double metrosConocidos)
{
    if (!escala.valida() || !(metrosConocidos > 0))
        return 0;
    // Positive when the scale measures more than the known length. E.g. 5.1 m measured against 5 m
    // known gives +2.
    return (QLineF(a, b).length() * escala.metrosPorUnidad - metrosConocidos) / metrosConocidos * 100;
}

QString textoEscala(const Escala &escala, bool vectorial)
{
    if (!escala.valida())
        return QStringLiteral("Sin escala");
    if (vectorial) {
        const double n = escala.metrosPorUnidad / kMetrosPorPunto;
        // N is shown whole when it is within 0.05 of an integer, else with one decimal, so a PDF
        // calibrated by two points still reads as 1:N.
        return QStringLiteral("1:%1").arg(numero(n, std::abs(n - std::round(n)) < 0.05 ? 0 : 1));
    }
    // For images, the reciprocal of the scale gives plan units per metre.
    return QStringLiteral("1 m = %1 píxeles").arg(numero(1 / escala.metrosPorUnidad, 1));
}

} // namespace tabicor::plano
