/*
 * Judges whether a chosen system can build an item as measured. It reads the maximum height a wall
 * or lining system admits from the catalog, parsing numbers out of list texts for linings.
 * razonNoApta compares that maximum, or for ceilings the smallest possible perimeter, with the
 * written measures and returns a Spanish reason or an empty string. textoNoApto wraps the reason
 * for display.
 */
#include "aptitud.h"

#include "catalog/conexion.h"
#include "catalog/recordset.h"
#include <QLocale>

#include <QRegularExpression>
#include <cmath>

namespace tabicor {

std::optional<double> alturaDeTexto(const QString &texto)
{
    static const QRegularExpression numero(QStringLiteral("(\\d+)(?:[.,](\\d+))?"));
    const QRegularExpressionMatch m = numero.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    // The digits are rejoined with a dot and read in the C locale, so the user's locale doesn't
    // matter. "Hasta 2,60 m" gives "2.60", and "3 m" gives "3.0".
    const double valor = QLocale::c().toDouble(m.captured(1) + u'.' + (m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2)), &ok);
    // !(valor > 0) also rejects NaN.
    if (!ok || !(valor > 0) || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

std::optional<double> alturaMaximaSistema(const Conexion &cn, Familia familia, const Valor &idSistema)
{
    if (familia == Familia::Paredes) {
        const Recordset rs = cn.consultar(QStringLiteral("SELECT AlturaMaxima FROM ParedesImpresion WHERE Id = ?"), {idSistema});
        if (rs.eof() || !esNumero(rs.campo(0)) || !(rs.campo(0).toDouble() > 0))
            return std::nullopt;
        return rs.campo(0).toDouble();
    }
    if (familia != Familia::Revestimientos)
        return std::nullopt;
    // Un revestimiento no guarda su altura: la dicen las alturas de la lista con que se lo elige.
    Recordset rs = cn.consultar(QStringLiteral("SELECT AlturasRev.Descripcion FROM RelacionRev INNER JOIN AlturasRev "
                                               "ON RelacionRev.ID_AltMaxRev = AlturasRev.ID WHERE RelacionRev.ID_Rev = ?"),
                                {idSistema});
    std::optional<double> maxima;
    // The rows without a number are skipped, and the highest of the rest wins.
    for (; !rs.eof(); rs.moveNext())
        if (const std::optional<double> h = alturaDeTexto(textoValor(rs.campo(0))); h && (!maxima || *h > *maxima))
            maxima = h;
    return maxima;
}

QString razonNoApta(const LongitudCalculo &l, std::optional<double> alturaMaxima)
{
    // Without a surface or a length there is nothing to judge.
    if (l.superficie <= 0 || l.metros <= 0)
        return {};
    if (l.familia == Familia::Cielorrasos) {
        // Un local rectangular de S m² tiene al menos 4 x raíz de S de perímetro (el cuadrado);
        // la estimación es justamente ese, redondeado: solo se juzga el escrito.
        const double minimo = 4 * std::sqrt(l.superficie);
        // The 0.005 absorbs perimeters rounded to the centimetre. Example: 16 m² needs at least 16
        // m, and 12 m of perimeter allows at most 12²/16 = 9 m².
        if (l.estimada || l.metros + 0.005 >= minimo)
            return {};
        return QStringLiteral("un local de %1 m² tiene por lo menos %2 m de perímetro (el de un local cuadrado), y con "
                              "%3 m de perímetro no puede pasar de %4 m²: revise la superficie o el perímetro")
            .arg(textoNumero(l.superficie), textoNumero(std::ceil(minimo * 100) / 100), textoNumero(l.metros),
                 textoNumero(std::floor(l.metros * l.metros / 16 * 100) / 100));
    }
    if (!alturaMaxima)
        return {};
    const QString cosa = l.familia == Familia::Revestimientos ? QStringLiteral("el revestimiento") : QStringLiteral("la pared");
    // The height is the surface over the length, rounded to centimetres: 13 m² over 5 m gives 2.60
    // m.
    const double alto = l.estimada ? l.altura : std::round(l.superficie / l.metros * 100) / 100;
    if (alto <= *alturaMaxima + 1e-9)
        return {};
    if (l.estimada)
        return QStringLiteral("con la altura elegida de %1 m %2 es más alt%3 que los %4 m que admite su sistema")
            .arg(textoNumero(alto), cosa, l.familia == Familia::Revestimientos ? QStringLiteral("o") : QStringLiteral("a"),
                 textoNumero(*alturaMaxima));
    return QStringLiteral("con %1 m² y %2 m de largo %3 tiene %4 m de alto, y su sistema admite hasta %5 m: "
                          "elija un sistema de mayor altura máxima o divida la superficie")
        .arg(textoNumero(l.superficie), textoNumero(l.metros), cosa, textoNumero(alto), textoNumero(*alturaMaxima));
}

QString textoNoApto(const QString &razon)
{
    return QStringLiteral("NO APTO: %1.").arg(razon);
}

} // namespace tabicor
