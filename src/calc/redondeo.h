#pragma once

namespace tabicor {

// The smallest whole number not below the value, taken as the decimal figure it stands for: the
// engine's binary result of an exact whole quantity (24 x 4.2 / 2.88 = 35) may land a hair
// above it, and rounding that up would order one unit too many. The value is first rounded to
// nine decimals (fewer for large values, so that the figure stays within the fifteen digits a
// double holds exactly), far finer than any figure of the catalogue, then rounded up.
double redondearCantidad(double valor);

} // namespace tabicor
