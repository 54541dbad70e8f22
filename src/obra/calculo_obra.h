#pragma once

#include "consolidacion.h"
#include "obra.h"

#include <optional>
#include <vector>

namespace tabicor {

class Conexion;

// Los materiales de una partida con el catálogo abierto, sin redondear: cada línea de la tabla de
// su plantilla de cálculo da un material, su medida y su cantidad en unidades de venta, tomados de
// su pedido ("Placa estándar 12,5 mm (1,20 x 2,40 m): @expresión@ u.", la columna que se ve) o, si
// no lo tiene, de sus tres primeras columnas; se llena como en la ventana pero se toma el valor de
// la expresión antes de redondearlo.
// La longitud que no se escribió se estima como en la ventana, con la altura habitual en las
// paredes y los revestimientos. Sin valor cuando el sistema de la partida ya no está en el catálogo. Lanza ErrorCatalogo cuando
// el catálogo no permite calcularla.
std::optional<std::vector<CantidadMaterial>> materialesPartida(const Conexion &cn, const Partida &partida);

// La tabla de la obra entera. Lanza ErrorObra, con la partida nombrada, cuando el sistema de una
// partida ya no existe o el catálogo no permite calcularla: una tabla a la que le falta una partida
// no se entrega como si estuviera completa.
std::vector<MaterialObra> materialesObra(const Conexion &cn, const Obra &obra);

// El título del sistema de una partida (el de su carátula), vacío si no tiene; sin valor cuando el
// sistema ya no está en el catálogo. Lanza ErrorCatalogo.
std::optional<QString> tituloSistema(const Conexion &cn, const Partida &partida);

// Cómo se nombra una partida en un mensaje: su número y su nombre o su sistema.
QString descripcionPartida(const Obra &obra, size_t indice);

} // namespace tabicor
