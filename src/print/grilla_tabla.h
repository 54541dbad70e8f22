#pragma once

#include "calc/grilla_reporte.h"
#include "impresora.h"

#include <QStringList>
#include <vector>

namespace tabicor {

// Una tabla impresa con su encabezado y sus filas, las columnas medidas en la letra de las tablas;
// desde `primeraNumerica` las columnas van a la derecha.
GrillaReporte grillaTabla(Impresora &imp, const QStringList &encabezado, const std::vector<std::vector<QString>> &filas,
                          int primeraNumerica);

} // namespace tabicor
