#include "redondeo.h"

#include <cmath>

namespace tabicor {

double redondearArriba(double valor)
{
    const double redondeado = std::round(valor * 1e6) / 1e6;
    return std::ceil(redondeado) + 0.0; // sin -0
}

} // namespace tabicor
