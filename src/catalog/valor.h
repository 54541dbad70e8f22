#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace tabicor {

// El valor de un campo tal como lo da el catálogo: nulo (un QVariant inválido), un entero
// (qlonglong), un real (double) o un texto (QString).
using Valor = QVariant;

bool esNulo(const Valor &v);

// Si el valor es un número entero, o un número cualquiera (entero o real), según su tipo: un texto
// con cifras no es un número.
bool esEntero(const Valor &v);
bool esNumero(const Valor &v);

// El entero que un real representa exactamente, si lo hay y entra en las cifras que un double
// guarda exactas (3.0 -> 3; 2.5, 1e300 o NaN -> ninguno).
std::optional<qlonglong> enteroExacto(double numero);

// Un número en la forma habitual de la configuración regional: el texto más corto que se vuelve a
// leer como el mismo número, con su separador decimal y sin separadores de miles (2.6 -> "2,6" en
// es_AR, 3.0 -> "3").
QString textoNumero(double numero);

// El valor pasado a texto: nulo da "", los números su forma habitual en la configuración regional
// actual, los textos ellos mismos.
QString textoValor(const Valor &v);

// El texto más largo que se intenta leer como número: uno de 400 caracteres ya pasa el mayor double,
// y leer como número un texto de megabytes tarda segundos (QLocale::toDouble crece con el largo
// mucho más que la lectura misma).
inline constexpr qsizetype kLargoMaximoNumero = 400;

// Lee un número desde el principio de un texto, hasta donde pueda ser parte de un número ("12abc"
// -> 12, "abc" -> 0). Acepta "." como punto decimal.
double numeroInicial(const QString &texto);

} // namespace tabicor
