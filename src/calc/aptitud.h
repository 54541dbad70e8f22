#pragma once

#include "catalog/valor.h"
#include "longitud.h"

#include <QString>
#include <optional>

namespace tabicor {

class Conexion;

// La altura que dice un texto de una lista: el primer número que trae, con coma o punto decimal
// ("Hasta 2,60 m" -> 2,6). Sin valor si no trae ninguno mayor que 0.
std::optional<double> alturaDeTexto(const QString &texto);

// La altura máxima que admite un sistema de pared (su AlturaMaxima) o de revestimiento (la
// mayor de las alturas con que el catálogo lo relaciona). Sin valor en los cielorrasos, cuando
// el sistema no está o el catálogo no la dice con un número: entonces no se puede juzgar. Lanza
// ErrorCatalogo.
std::optional<double> alturaMaximaSistema(const Conexion &cn, Familia familia, const Valor &idSistema);

// Por qué el sistema no puede construir la partida medida así, en una frase en castellano; vacío
// si puede. Una pared o un revestimiento más alto de lo que admite el sistema (el alto es la
// superficie dividida por la longitud escrita o, sin ella, la altura elegida); un cielorraso cuyo
// perímetro escrito es menor que el del local cuadrado de esa superficie, el menor posible.
QString razonNoApta(const LongitudCalculo &l, std::optional<double> alturaMaxima);

// La línea que lo dice en la tabla, en los informes y en la obra: "NO APTO: " y la razón.
QString textoNoApto(const QString &razon);

} // namespace tabicor
