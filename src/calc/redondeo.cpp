#include "redondeo.h"

#include <cmath>

namespace tabicor {

double redondearCantidad(double valor)
{
    if (!std::isfinite(valor))
        return valor;
    // Decimales que se guardan: nueve, pero nunca tantos que el valor escalado pase de 1e15.
    double escala = 1e9;
    while (escala > 1.0 && std::fabs(valor) * escala >= 1e15)
        escala /= 10.0;
    // El cociente de dos doubles enteros menores que 2^53 es exacto si la división no deja resto:
    // un valor que se redondea a un entero vuelve como ese entero.
    const double decimal = std::nearbyint(valor * escala) / escala;
    const double resultado = std::ceil(decimal);
    return resultado == 0.0 ? 0.0 : resultado; // sin "-0"
}

} // namespace tabicor
