#pragma once

#include "impresora.h"

#include <optional>

namespace tabicor {

// The page layout shared by the printed documents. dblMargenIzq is the left margin in
// centimetres at which every line begins; the right margin is 0.8 cm, and a line is printed on
// the current page only while its bottom stays more than 2 cm above the bottom edge; otherwise
// it goes on a new page, 0.8 cm from the top.

// The usable width of a line, in whole twips.
long AnchoImprimible(Impresora &imp, double dblMargenIzq);

// Prints one line at the left margin, after a page break if it would not fit. An empty line is
// printed as an empty line of the current font's height.
void ImprimirLinea(Impresora &imp, double dblMargenIzq, const QString &strLinea);

// Word-wraps the text at single blanks to lngAncho twips and prints each line. A word wider than
// the limit stands whole on a line of its own; empty lines are never printed.
void ImprimirParrafo(Impresora &imp, double dblMargenIzq, const QString &strTexto, long lngAncho);

// Prints a text whose lines are separated by CR LF: a line wider than the limit is word-wrapped
// to it, any other is printed as it is (blank lines too). Without a limit, the usable width is
// taken afresh for every line.
void ImprimirBloque(Impresora &imp, double dblMargenIzq, const QString &texto,
                    std::optional<long> limite = std::nullopt);

// Whether a line of the given height starting at y stays clear of the bottom reserve.
bool caben(Impresora &imp, double alto, double y);

} // namespace tabicor
