/*
 * Turns a drawn trace into the measures of a Partida and places openings along a wall trace.
 * trazoCerrado picks polygon or polyline, validarTrazo checks the point count and coordinates, and
 * medirPartida then rounds and range-checks each measure through medida, which throws ErrorPlano
 * with a message naming that measure. colocarAbertura and extremosAberturas convert between plan
 * points and distances along the wall, and avisoPlano reports a plan that is neither stored in the
 * obra nor present on disk.
 */
#include "partida_trazo.h"

#include "calc/medida.h"
#include "error_plano.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace tabicor::plano {

namespace {

QString metros(double x)
{
    // Uses the default locale's decimal mark without thousands grouping, so 1234.5 shows as
    // "1234,50" in a comma-decimal locale.
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(x, 'f', 2);
}

// La medida redondeada como se escribe; lanza ErrorPlano con `que` si no está entre los topes.
double medida(double valor, const QString &que)
{
    const std::optional<double> m = medidaValida(redondearMedida(valor));
    if (!m)
        throw ErrorPlano(QStringLiteral("%1 del trazo mide %2 y debe estar entre %3: revise la escala o los puntos.")
                             .arg(que, metros(valor), textoLimitesMedida()));
    return *m;
}

} // namespace

bool trazoCerrado(const Partida &p) { return p.familia == Familia::Cielorrasos; }

void validarTrazo(const Puntos &puntos, bool cerrado)
{
    const size_t minimo = cerrado ? 3 : 2;
    if (puntos.size() < minimo)
        throw ErrorPlano(cerrado ? QStringLiteral("Un cielorraso se traza con al menos tres puntos.")
                                 : QStringLiteral("Una pared se traza con al menos dos puntos."));
    if (puntos.size() > size_t(kMaximoPuntosTrazo))
        throw ErrorPlano(QStringLiteral("Un trazo tiene hasta %1 puntos y este tiene %2.")
                             .arg(kMaximoPuntosTrazo)
                             .arg(puntos.size()));
    // The bound of 1e6 on either axis, together with the finiteness test, rejects NaN, infinities
    // and runaway points before any length or area is computed from them.
    for (const QPointF &q : puntos)
        if (!std::isfinite(q.x()) || !std::isfinite(q.y()) || std::abs(q.x()) > 1e6 || std::abs(q.y()) > 1e6)
            throw ErrorPlano(QStringLiteral("El trazo tiene un punto fuera del plano."));
}

void medirPartida(Partida &p)
{
    const bool cerrado = trazoCerrado(p);
    validarTrazo(p.trazo, cerrado);
    if (cerrado) {
        // Both measures are computed before either field is written, so a throw leaves the partida
        // as it was.
        const double s = medida(area(p.trazo), QStringLiteral("El área"));
        p.longitud = medida(perimetro(p.trazo), QStringLiteral("El perímetro"));
        p.superficie = s;
        return;
    }
    // The surface of a wall is its length times its height, so without altura there is nothing to
    // compute.
    if (!p.altura)
        throw ErrorPlano(QStringLiteral("Falta la altura de la pared trazada."));
    const double l = medida(largo(p.trazo), QStringLiteral("El largo"));
    const double s = medida(l * *p.altura, QStringLiteral("La superficie"));
    p.longitud = l;
    p.superficie = s;
    // Example: on a 3 m wall a 0.9 m opening at 2.5 m moves to 2.1; an opening wider than the wall
    // lands at 0, because the upper bound never drops below zero.
    for (Abertura &a : p.aberturas)
        if (a.posicion)
            a.posicion = redondearMedida(std::clamp(*a.posicion, 0.0, std::max(0.0, l - a.ancho)));
}

Abertura colocarAbertura(const Partida &pared, QPointF clic, Abertura a)
{
    if (trazoCerrado(pared) || pared.trazo.size() < 2)
        throw ErrorPlano(QStringLiteral("Las puertas y ventanas se colocan sobre una pared o un revestimiento trazado."));
    const double l = largo(pared.trazo);
    if (a.ancho > l)
        throw ErrorPlano(QStringLiteral("La abertura (%1 m) es más ancha que la pared (%2 m).").arg(metros(a.ancho), metros(l)));
    // Ancho was checked not to exceed l, so l - ancho is at least zero and the clamp range is
    // valid. Example: on a 4 m wall a 1 m door clicked at 0.3 m would start at -0.2 and is set to
    // 0.
    const double centro = proyectar(pared.trazo, clic).aLoLargo;
    a.posicion = redondearMedida(std::clamp(centro - a.ancho / 2, 0.0, l - a.ancho));
    return a;
}

std::vector<std::pair<QPointF, QPointF>> extremosAberturas(const Partida &pared)
{
    std::vector<std::pair<QPointF, QPointF>> r;
    // Openings without a position are skipped, so the result can be shorter than aberturas.
    for (const Abertura &a : pared.aberturas)
        if (a.posicion)
            r.emplace_back(puntoSobre(pared.trazo, *a.posicion), puntoSobre(pared.trazo, *a.posicion + a.ancho));
    return r;
}

QString avisoPlano(const Obra &obra)
{
    // Empty when there is no plan, when its content is kept inside the obra, or when its file
    // still exists; only the file name goes into the message.
    if (!obra.plano || !obra.plano->contenido.isEmpty() || QFileInfo::exists(obra.plano->archivo))
        return {};
    return QStringLiteral("El plano «%1» no está: las partidas conservan sus medidas; ábralo de nuevo en «Trabajar "
                          "sobre el plano» para ver sus trazos.")
        .arg(QFileInfo(obra.plano->archivo).fileName());
}

} // namespace tabicor::plano
