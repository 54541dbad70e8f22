#pragma once

#include <QString>
#include <vector>

namespace tabicor {

// La tabla de materiales como la arma el cálculo para el informe impreso. Nunca se muestra:
// guarda las celdas, los anchos de columna (twips) y los atributos que lee el informe.
struct GrillaReporte
{
    enum Alineacion { Izquierda = 1, Centro = 4, Derecha = 7, General = 9 };

    int filas = 0;
    int columnas = 0;
    int filasFijas = 1;
    int columnasFijas = 0;
    std::vector<std::vector<QString>> textos; // [fila][columna]
    std::vector<int> anchoColumna;            // en twips
    std::vector<int> alineacionColumna;       // Alineacion

    void dimensionar(int nFilas, int nColumnas);
    void limpiar() { dimensionar(0, 0); }
    QString texto(int fila, int columna) const;
};

} // namespace tabicor
