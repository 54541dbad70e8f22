#pragma once

#include "catalog/valor.h"

#include <QString>
#include <functional>
#include <optional>

namespace tabicor {

// What the data sheet of the result page shows for one system: the caption of field A, the
// values under the captions A to D and "Tipo de placa: ", the insulation line, the system number
// and the drawing. Every label is written, so a sheet never keeps a value of the one before.
struct HojaSistema
{
    QString tituloA;        // Label18
    QString a, b, c, d;     // lblA .. lblD
    QString tipoPlaca;      // lblTP
    QString aislacion;      // lblAis
    bool conAislacion = true; // Label21 and lblAis shown
    QString hoja;           // lblHoja, the system number
    int grafico = 0;        // drawing 1..cantidadGraficos, 0 = no drawing
};

// Drawings carried by the program, numbered from 1 (the last one is the logo).
constexpr int cantidadGraficos = 31;

// Reads one field of the current row by name; throws when the row has no such field.
using LectorCampo = std::function<Valor(const QString &nombre)>;

// The sheet of the current row for the family code ("P", "R", "C") and, for ceilings, the
// ceiling kind ("DES" removable, anything else joint-taped). Reads only the fields the family
// shows. An unknown family code gives no sheet. Throws what the reader throws.
std::optional<HojaSistema> hojaSistema(const QString &familia, const QString &tipoCielorraso,
                                       const LectorCampo &campo);

// The drawing number a row's Nro_Grafico names, the one rule of the sheet on screen and of the
// printed cover: a number as it is, a text by the number it begins with; 0 when there is none,
// it is not whole (22.9) or it lies outside the drawings carried (0, 23, 1e300).
int numeroGrafico(const Valor &nroGrafico);

// The resource of a drawing, empty for 0 or any number outside the drawings.
QString recursoGrafico(int numero);

} // namespace tabicor
