#pragma once

#include "comparacion.h"
#include "exportar/planilla_xlsx.h"


namespace tabicor {

// Las columnas de la comparación, en el orden de la tabla.
enum class ColumnaComparacion {
    Hoja, Sistema, Espesor, Peso, Fuego, Acustica, AlturaMaxima, Apta, PlacasM2, Materiales, ManoDeObra, Total,
    PorM2, SinPrecio
};
inline constexpr int kColumnasComparacion = 14;

// El título de una columna ("Espesor (cm)").
QString tituloColumna(ColumnaComparacion columna);

// La celda de una fila en una columna. "Apta" dice "Sí" o "NO APTO: " y la razón (o la falla).
CeldaPlanilla celdaComparacion(const FilaComparacion &fila, ColumnaComparacion columna);

// La comparación entera como hoja de planilla: los títulos y una fila por sistema, en el orden de
// la comparación. De ella salen el CSV (csvDeHoja) y el .xlsx (libroXlsx).
HojaPlanilla hojaComparacion(const Comparacion &comparacion);

} // namespace tabicor
