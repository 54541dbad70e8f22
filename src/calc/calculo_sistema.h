#pragma once

#include "catalog/recordset.h"
#include "modelo/familia.h"
#include "modelo/sistema.h"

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

// El sistema `id` de la familia, leído una vez de su fila de cálculo (la plantilla es su segundo
// campo; las tasas, todas sus columnas por nombre) y de su fila de impresión (ficha, dibujo,
// espesor), con su título, su altura máxima y, en las paredes, su resistencia al fuego y su
// aislación acústica. Sin valor cuando no está en ninguna de las dos tablas. Lanza ErrorCatalogo.
std::optional<Sistema> leerSistema(const Conexion &cn, Familia familia, TipoCielorraso tipo, const Valor &id);

// El sistema de una fila de cálculo ya abierta (la de la página), con el resto leído como en
// leerSistema. Sin valor si la fila no tiene registro actual.
std::optional<Sistema> sistemaDeFila(const Conexion &cn, Familia familia, TipoCielorraso tipo, const Recordset &filaCalculo);

// Lee la plantilla de cálculo de un sistema. Lanza ErrorCatalogo con un texto claro cuando el
// sistema no tiene datos de cálculo o no indica plantilla, la plantilla no existe o no tiene tabla
// de materiales.
PlantillaCalculo leerPlantillaCalculo(const Conexion &cn, const Sistema &sistema);

} // namespace tabicor
