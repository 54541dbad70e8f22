#pragma once

#include "calc/longitud.h"
#include "consolidacion.h"
#include "obra.h"

#include <optional>
#include <vector>

namespace tabicor {

class Conexion;

// La longitud con que se calcula una partida: la escrita o, sin ella, la estimada con la misma
// regla que la página del cálculo (la altura elegida en la lista; la habitual si no se conoce).
LongitudCalculo longitudPartida(const Partida &partida);

// Los materiales de una partida con el catálogo abierto, sin redondear: la tabla de su plantilla de
// cálculo se llena entera como en la página del cálculo, y cada línea cuyo pedido (la columna que
// se ve: "Placa estándar 12,5 mm (1,20 x 2,40 m): @expresión@ u.") empieza su cantidad con una
// expresión da un material con el texto llenado antes y después de ella, y el valor de esa
// expresión antes de redondearlo; una línea sin pedido así, sus tres primeras columnas.
// Sin valor cuando el sistema de la partida ya no está en el catálogo. Lanza ErrorCatalogo cuando
// el catálogo no permite calcularla.
std::optional<std::vector<CantidadMaterial>> materialesPartida(const Conexion &cn, const Partida &partida);

// La tabla de la obra entera. Lanza ErrorObra, con la partida nombrada, cuando el sistema de una
// partida ya no existe o el catálogo no permite calcularla: una tabla a la que le falta una partida
// no se entrega como si estuviera completa.
std::vector<MaterialObra> materialesObra(const Conexion &cn, const Obra &obra);

// Por qué el sistema de la partida no puede construirla (razonNoApta), vacío si puede o si no se
// puede juzgar. Lanza ErrorCatalogo.
QString razonNoApta(const Conexion &cn, const Partida &partida);

// La frase de una partida no apta: "La partida 2 («Baño») no es apta: " y la razón.
QString avisoNoApta(const Obra &obra, size_t indice, const QString &razon);

// Las partidas que su sistema no puede construir, una frase por partida ("La partida 2 («Baño») no
// es apta: ..."), en orden; las que no se pueden calcular no se juzgan. Lanza ErrorCatalogo.
QStringList partidasNoAptas(const Conexion &cn, const Obra &obra);

// El título del sistema de una partida (el de su carátula), vacío si no tiene; sin valor cuando el
// sistema ya no está en el catálogo. Lanza ErrorCatalogo.
std::optional<QString> tituloSistema(const Conexion &cn, const Partida &partida);

// Cómo se nombra una partida en un mensaje: su número y su nombre o su sistema.
QString descripcionPartida(const Obra &obra, size_t indice);

} // namespace tabicor
