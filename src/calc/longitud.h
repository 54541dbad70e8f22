#pragma once

#include "modelo/familia.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tabicor {

// La altura con que se estima la longitud de una pared o de un revestimiento cuando no hay otra.
inline constexpr double kAlturaHabitual = 2.60;

// La longitud (paredes y revestimientos) o el perímetro (cielorrasos) con
// que se calculan los materiales que dependen de ella: la escrita, o una estimación dicha con
// claridad cuando no se escribió.
struct LongitudCalculo
{
    double metros = 0;
    bool estimada = false;
    Familia familia = Familia::Paredes;
    double superficie = 0;
    double altura = kAlturaHabitual; // con la que se estimó una pared o un revestimiento
};

// Sin longitud escrita: un cielorraso se toma como un local cuadrado de esa superficie; una pared
// o un revestimiento, de la altura dada (la elegida, o la habitual). Con dos decimales.
LongitudCalculo longitudCalculo(Familia familia, double superficie, std::optional<double> escrita,
                                double altura = kAlturaHabitual);

// Si alguno de los textos usa la longitud ("|@LON@|"): solo entonces se dice cuál se usó.
bool usaLongitud(const QStringList &textos);

// "Longitud de la pared" o "Perímetro del local", según la familia.
QString nombreLongitud(Familia familia);

// La línea que acompaña a la superficie en el informe: "Longitud de la pared: 9,23 m (estimada ...)".
QString lineaLongitud(const LongitudCalculo &l);

// Lo que el texto de cierre dice de una longitud estimada; vacío si fue escrita.
QString avisoLongitudEstimada(const LongitudCalculo &l);

} // namespace tabicor
