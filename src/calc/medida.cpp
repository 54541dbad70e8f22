#include "medida.h"

#include <QLocale>
#include <cmath>

namespace tabicor {

double redondearMedida(double valor, const Medida &medida)
{
    const double escala = std::pow(10.0, medida.decimales);
    return std::round(valor * escala) / escala;
}

std::optional<double> medidaValida(double valor, const Medida &medida)
{
    if (!std::isfinite(valor))
        return std::nullopt;
    const double escala = std::pow(10.0, medida.decimales);
    // Un real guardado en binario trae restos por debajo de la última cifra: se toleran, pero una
    // cifra decimal de más no la pudo escribir nadie con el teclado.
    if (std::fabs(valor * escala - std::round(valor * escala)) > 1e-6)
        return std::nullopt;
    const double redondeado = redondearMedida(valor, medida);
    if (redondeado < medida.minimo || redondeado > medida.maximo)
        return std::nullopt;
    return redondeado;
}

QString textoLimitesMedida(const Medida &medida)
{
    const QLocale l;
    return QStringLiteral("%1 y %2").arg(l.toString(medida.minimo, 'f', medida.decimales),
                                        l.toString(medida.maximo, 'f', medida.decimales));
}

} // namespace tabicor
