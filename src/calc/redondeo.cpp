#include "redondeo.h"

#include <cmath>

namespace tabicor {

double redondearCantidad(double valor)
{
    if (!std::isfinite(valor))
        return valor;
    // Decimals kept: nine, but never so many that the scaled value passes 1e15.
    double escala = 1e9;
    while (escala > 1.0 && std::fabs(valor) * escala >= 1e15)
        escala /= 10.0;
    // The quotient of two whole doubles below 2^53 is exact when the division leaves no
    // remainder, so a value that rounds to a whole number comes back as that whole number.
    const double decimal = std::nearbyint(valor * escala) / escala;
    const double resultado = std::ceil(decimal);
    return resultado == 0.0 ? 0.0 : resultado; // no "-0"
}

} // namespace tabicor
