#pragma once

#include "calc/grilla_reporte.h"
#include "impresora.h"

namespace tabicor {

// What the cover page prints, read from the catalogue and filled beforehand.
struct DatosCaratula
{
    QString titulo;
    QString detalle;     // the system number, printed after "Detalle Nº "
    QString composicion; // lines separated by CR LF, markers already filled
    QString dibujo;      // the system's drawing, an SVG resource
};

inline const QString kRecursoLogo = QStringLiteral(":/graficos/22.svg");

// The three documents, each one complete print job ending with EndDoc. Each sets dblMargenIzq
// (the window's left margin, in centimetres) as its layout requires.
void imprimirCaratula(Impresora &imp, double &dblMargenIzq, const DatosCaratula &datos);
void imprimirEspecificacion(Impresora &imp, double &dblMargenIzq, const QString &texto);
void imprimirCalculo(Impresora &imp, double &dblMargenIzq, const QString &texto1,
                     const GrillaReporte &grilla, const QString &texto2);

// The whole-number factor by which the report table's columns widen to the usable width U:
// U / T rounded, halves to the even neighbour (a ratio of 0.5 gives 0, 1.5 and 2.5 give 2).
long factorGrilla(double U, double T);

// Prints rows 1 and on of the report grid from the printer's current position, in "Line
// Printer". The columns are widened by factorGrilla while the table, texts included, fits the
// usable width; otherwise they shrink only as far as needed, the widest text column wrapping
// onto more lines inside its cell (the row grows), and figures are never cut nor wrapped. A row
// that would not fit continues on a new page.
void ImprimirGrilla(Impresora &imp, double dblMargenIzq, const GrillaReporte &grilla);

} // namespace tabicor
