#pragma once

#include "catalog/valor.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace tabicor {

// What filling a template needs from outside, passed in so that the filling can run without a
// window or a catalogue.
struct FuentePlantilla
{
    // The value of a column of the chosen row; throws ErrorCatalogo when there is no row or no such
    // column. Called only for field markers other than the date and the surface.
    std::function<Valor(const QString &columna)> campo;
    // Runs one catalogue statement and returns its single value; throws ErrorCatalogo when the
    // engine refuses or fails. Called only for expression markers.
    std::function<Valor(const QString &sql)> evaluar;
    // The text of the surface box as the user typed it (locale separator).
    QString superficie;
    // La longitud de la pared o el perímetro del local en metros, escrita o estimada: llena
    // "|@LON@|".
    double longitud = 0;
};

// The clock of the date marker; tests replace it.
extern std::function<QDateTime()> relojPlantilla;

// Fills the markers of a template in place: first the field markers between "|" (column values,
// "|FECHA|", "|@SAC@|" and "|@LON@|"), then the expression markers between "@", evaluated by the catalogue's
// engine and rounded up. Markers that differ only in letter case count as one, and only the form
// written first is replaced. With blnReparto the first two distinct expressions are split 80/20.
// A last "@" followed by "TABICOR" ends the expression scan (an address, not a formula).
// Throws ErrorCatalogo, the text left as it was, for a "|" or "@" without its pair, a column the
// row does not have, a field that is empty or no number standing in an expression (told by the
// column's name, before the engine sees it), an expression the engine refuses or that gives no
// number.
void completarPlantilla(QString &strPlantilla, const FuentePlantilla &fuente, bool blnReparto);

} // namespace tabicor
