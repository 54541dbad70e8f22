#pragma once

#include <QRect>

namespace tabicor {

// Dónde queda una ventana con marco `ventana` para caber en `area` (la parte libre de su
// pantalla): del mismo tamaño si cabe, si no achicada hasta el área (nunca por debajo de
// `minimo`), y corrida lo justo para no salir de ella por ningún borde.
QRect dentroDe(const QRect &ventana, const QRect &area, const QSize &minimo);

// Desde que se llama, toda ventana y diálogo que se muestra cabe en la pantalla donde aparece: el
// programa y los diálogos de Qt (elegir archivo, imprimir) se usan enteros en un portátil.
void encuadrarVentanas();

} // namespace tabicor
