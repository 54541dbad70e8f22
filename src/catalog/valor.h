#pragma once

#include <QString>
#include <QVariant>

namespace tabicor {

// A field's value as the catalogue gives it: null (an invalid QVariant), a whole number
// (qlonglong), a real (double) or a text (QString).
using Valor = QVariant;

bool esNulo(const Valor &v);

// A number in the locale's usual form: the shortest text that reads back as the same number,
// with the locale's decimal separator and no group separators (2.6 -> "2,6" under es_AR, 3.0 -> "3").
QString textoNumero(double numero);

// The value joined to text: null gives "", numbers their usual form in the current locale,
// texts themselves.
QString textoValor(const Valor &v);

// Reads a number from the start of a text, as far as it can belong to a number ("12abc" -> 12,
// "abc" -> 0). Accepts "." as the decimal point.
double numeroInicial(const QString &texto);

} // namespace tabicor
