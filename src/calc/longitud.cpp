#include "longitud.h"

#include "catalog/valor.h"
#include "medida.h"

#include <cmath>

namespace tabicor {

LongitudCalculo longitudCalculo(Familia familia, double superficie, std::optional<double> escrita, double altura)
{
    LongitudCalculo l;
    l.familia = familia;
    l.superficie = superficie;
    l.altura = altura > 0 ? altura : kAlturaHabitual;
    if (escrita && *escrita > 0) {
        l.metros = *escrita;
        return l;
    }
    l.estimada = true;
    const double m = familia == Familia::Cielorrasos ? 4 * std::sqrt(superficie) : superficie / l.altura;
    l.metros = redondearMedida(m);
    return l;
}

bool usaLongitud(const QStringList &textos)
{
    for (const QString &t : textos)
        if (t.contains(QStringLiteral("|@LON@|"), Qt::CaseInsensitive))
            return true;
    return false;
}

QString nombreLongitud(Familia familia)
{
    return familia == Familia::Cielorrasos ? QStringLiteral("Perímetro del local") : QStringLiteral("Longitud de la pared");
}

QString lineaLongitud(const LongitudCalculo &l)
{
    QString linea = QStringLiteral("%1: %2 m").arg(nombreLongitud(l.familia), textoNumero(l.metros));
    if (!l.estimada)
        return linea;
    if (l.familia == Familia::Cielorrasos)
        return linea + QStringLiteral(" (estimado: local cuadrado de %1 m²)").arg(textoNumero(l.superficie));
    return linea + QStringLiteral(" (estimada: superficie dividida por una altura de %1 m)").arg(textoNumero(l.altura));
}

QString avisoLongitudEstimada(const LongitudCalculo &l)
{
    if (!l.estimada)
        return {};
    if (l.familia == Familia::Cielorrasos)
        return QStringLiteral("El perímetro del local no se escribió: se estimó en %1 m, el de un local cuadrado de %2 m². "
                              "Escriba el perímetro real para calcular con exactitud los perfiles perimetrales y sus fijaciones.")
            .arg(textoNumero(l.metros), textoNumero(l.superficie));
    return QStringLiteral("La longitud de la pared no se escribió: se estimó en %1 m, la superficie dividida por una altura de %2 m. "
                          "Escriba la longitud real para calcular con exactitud las soleras, los perfiles de borde y sus fijaciones.")
        .arg(textoNumero(l.metros), textoNumero(l.altura));
}

} // namespace tabicor
