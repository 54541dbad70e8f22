#pragma once

#include "catalog/recordset.h"
#include "modelo/familia.h"

#include <QString>
#include <optional>

namespace tabicor {

class Conexion;

// La sentencia de la fila de cálculo de un sistema, con un "?" para su Id: una por familia y, en
// los cielorrasos, por tipo (la de junta tomada, o la de desmontables para cualquier otro).
QString sentenciaFilaCalculo(Familia familia, TipoCielorraso tipoCielorraso);

// Los tres textos de una plantilla de cálculo, sin llenar.
struct PlantillaCalculo
{
    QString texto1;
    QString grilla;
    QString texto2; // vacío cuando la plantilla no tiene texto de cierre
    bool conGrilla = true; // false cuando la tabla de materiales es Null
};

// La fila `id` de TemplatesCalculo, la única lectura de esa tabla; sin valor si no existe.
std::optional<PlantillaCalculo> buscarPlantillaCalculo(const Conexion &cn, const Valor &id);

// Lee la plantilla de cálculo de la fila de cálculo de un sistema (su segundo campo). Lanza
// ErrorCatalogo con un texto claro cuando la fila no indica plantilla, la plantilla no existe o
// no tiene tabla de materiales.
PlantillaCalculo leerPlantillaCalculo(const Conexion &cn, const Recordset &filaCalculo);

} // namespace tabicor
