#pragma once

#include "selection/cadenas.h"

#include <QString>

namespace tabicor {

// La familia de un sistema es un solo tipo, seleccion::Familia: de ella salen, cada uno por una
// función, el código que leen las sentencias y las fichas ("P", "R", "C"), el tipo de cielorraso
// y, en la ventana, el botón de la página de inicio.

// El tipo de un cielorraso: junta tomada o desmontable; Ninguno en las demás familias.
enum class TipoCielorraso { Ninguno, JuntaTomada, Desmontable };

// "P" paredes, "R" revestimientos, "C" cielorrasos.
QString codigoFamilia(seleccion::Familia familia);
// La inversa de codigoFamilia; un código desconocido cuenta como cielorraso, como siempre.
seleccion::Familia familiaDeCodigo(const QString &codigo);

// "JT", "DES", o vacío fuera de los cielorrasos.
QString codigoTipoCielorraso(TipoCielorraso tipo);
TipoCielorraso tipoCielorrasoDeCodigo(const QString &codigo);

} // namespace tabicor
