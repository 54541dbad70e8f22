#include "grilla_reporte.h"

namespace tabicor {

void GrillaReporte::dimensionar(int nFilas, int nColumnas)
{
    filas = nFilas;
    columnas = nColumnas;
    textos.assign(static_cast<size_t>(nFilas), std::vector<QString>(static_cast<size_t>(nColumnas)));
    anchoColumna.resize(static_cast<size_t>(nColumnas), 0);
    alineacionColumna.assign(static_cast<size_t>(nColumnas), General);
}

QString GrillaReporte::texto(int fila, int columna) const
{
    if (fila < 0 || fila >= filas || columna < 0 || columna >= columnas)
        return QString();
    return textos[static_cast<size_t>(fila)][static_cast<size_t>(columna)];
}

} // namespace tabicor
