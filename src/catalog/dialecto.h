#pragma once

#include <QString>

namespace tabicor {

// Las fórmulas del catálogo se escribieron para un motor que divide dos enteros como reales
// (7/2 da 3.5), mientras que SQLite conserva la división entera (7/2 da 3). Escribir cada literal
// entero de la expresión como real ("7" -> "7.0") da los mismos resultados que ese motor para
// + - * / sin tocar nombres, textos entre comillas ni números que ya tienen punto o exponente.
QString aritmeticaReal(const QString &expresion);

} // namespace tabicor
