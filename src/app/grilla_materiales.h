#pragma once

// La tabla de materiales de la página del cálculo: una sola columna con el texto de cada línea y
// la fila de títulos fija mientras las demás se desplazan.

#include "calc/tabla_materiales.h"

#include <QTableWidget>

namespace tabicor {

// Deja la grilla lista para mostrar tablas: sin encabezados ni edición, una columna que la llena,
// filas de la altura del texto de `fuente` y la fila de títulos fija encima.
void prepararGrillaMateriales(QTableWidget *grd, const QFont &fuente);

// Muestra una tabla armada, desde arriba, con sus filas fijas en negrita.
void mostrarGrillaVisible(QTableWidget *grd, const GrillaVisible &v);

} // namespace tabicor
