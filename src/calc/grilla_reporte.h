#pragma once

#include <QString>
#include <vector>

namespace tabicor {

// The table of materials as the calculation lays it out for the printed report. It is never
// shown: it keeps the cells, the column widths (twips) and the attributes that the report reads.
struct GrillaReporte
{
    enum Alineacion { Izquierda = 1, Centro = 4, Derecha = 7, General = 9 };

    int filas = 0;
    int columnas = 0;
    int filasFijas = 1;
    int columnasFijas = 0;
    std::vector<std::vector<QString>> textos; // [fila][columna]
    std::vector<int> anchoColumna;            // twips
    std::vector<int> alineacionColumna;       // Alineacion

    void dimensionar(int nFilas, int nColumnas);
    void limpiar() { dimensionar(0, 0); }
    QString texto(int fila, int columna) const;
};

} // namespace tabicor
