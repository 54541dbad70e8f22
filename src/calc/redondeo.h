#pragma once

namespace tabicor {

// Redondea hacia arriba una cantidad calculada. El valor se lleva antes a seis decimales, más de
// los que tiene cualquier cifra del catálogo: así un resultado que es entero en decimal (35) y
// que la coma flotante deja un pelo arriba (35,000000000000007) no pasa a la unidad siguiente.
double redondearArriba(double valor);

} // namespace tabicor
