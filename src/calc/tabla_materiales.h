#pragma once

#include "grilla_reporte.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tabicor {

// Text measured in the window's font, in twips.
struct MedidorTexto
{
    std::function<double(const QString &)> ancho;
    std::function<double(const QString &)> alto; // all the lines of a text with line breaks
};

// The on-screen table of materials as plain values: one column, row 0 the fixed heading row.
struct GrillaVisible
{
    struct Fila
    {
        QString texto;                                  // lines joined by CR LF
        int alineacion = GrillaReporte::Izquierda;      // Izquierda or Centro (both centred vertically)
        int alto = 0;                                   // twips; 0 keeps the grid's default height
    };
    int filasFijas = 1;
    std::vector<Fila> filas; // the column is as wide as the grid
};

// A length in whole twips: to the nearest, halves to the even neighbour.
int redondearTwips(double valor);

// Lines of a template text: split at CR LF; an empty text has none.
QStringList lineasPlantilla(const QString &texto);

// Greedy wrapping at single blanks to lines no wider than anchoMaximo twips; a word wider than
// that stays whole on a line of its own. Lines are joined by CR LF.
QString ajustarTextoGrilla(const QString &strTexto, double anchoMaximo, const std::function<double(const QString &)> &ancho);

// Lays out a filled table of materials (lines at CR LF, fields at TAB, trimmed) and its closing
// text: the report keeps four columns, row 0 empty, the heading in row 1, widths 1.5 times the
// widest text of each column (the heading line sets them afresh); the visible grid shows the
// fourth field of every line, the heading centred, then the closing text wrapped to anchoTexto
// twips (the room for text in the grid's column) with rows 1.3 times as tall as their lines. Both grids are written only on success.
// Throws ErrorCatalogo for an empty table or a line with more than four fields (empty fields after
// the fourth, from a trailing tab, are ignored).
void armarTablaMateriales(const QString &grilla, const QString &texto2, const MedidorTexto &medidor,
                          double anchoTexto, GrillaReporte &reporte, GrillaVisible &visible);

} // namespace tabicor
