#pragma once

#include <QString>

namespace tabicor {

// The catalogue's formulas were written for an engine that divides two whole numbers as reals
// (7/2 gives 3.5), where SQLite keeps whole-number division (7/2 gives 3). Writing every whole
// number literal of the expression as a real ("7" -> "7.0") gives the same results as that engine
// for + - * / without touching names, quoted texts or numbers that already have a point or an
// exponent.
QString aritmeticaReal(const QString &expresion);

} // namespace tabicor
