/*
 * Builds the GrillaReporte for a printed table: row 1 takes the header, each data row goes from
 * row 2 on, and row 0 is sized but left untouched here. Every column is measured in the table font
 * and widened by a fifth, and columns from primeraNumerica on are right-aligned. The printer's
 * font name and size are switched for measuring and then put back, so callers see their own font
 * afterwards.
 */
#include "grilla_tabla.h"

#include <algorithm>

namespace tabicor {

GrillaReporte grillaTabla(Impresora &imp, const QStringList &encabezado, const std::vector<std::vector<QString>> &filas,
                          int primeraNumerica)
{
    GrillaReporte g;
    const int columnas = static_cast<int>(encabezado.size());
    // Two rows more than the data: row 0 and the header row 1.
    g.dimensionar(static_cast<int>(filas.size()) + 2, columnas);
    for (int c = 0; c < columnas; ++c)
        g.textos[1][static_cast<size_t>(c)] = encabezado[c];
    for (size_t i = 0; i < filas.size(); ++i)
        g.textos[i + 2] = filas[i];
    const QString fuente = imp.FontName();
    const double puntos = imp.FontSize();
    imp.setFontName(QStringLiteral("Line Printer"));
    imp.setFontSize(8);
    for (int c = 0; c < columnas; ++c) {
        double ancho = 0;
        // Starting at row 1 leaves row 0 out of the width.
        for (int r = 1; r < g.filas; ++r)
            ancho = std::max(ancho, imp.TextWidth(g.texto(r, c)));
        // Example: a widest text of 1000 twips gives a column of 1200.
        g.anchoColumna[static_cast<size_t>(c)] = static_cast<int>(redondear(ancho * 1.2));
        // A primeraNumerica at or beyond the column count leaves every column left-aligned, and
        // one of zero or less right-aligns them all.
        g.alineacionColumna[static_cast<size_t>(c)] = c >= primeraNumerica ? GrillaReporte::Derecha : GrillaReporte::Izquierda;
    }
    imp.setFontName(fuente);
    imp.setFontSize(puntos);
    return g;
}

} // namespace tabicor
