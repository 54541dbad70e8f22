#pragma once

#include <QString>

namespace tabicor {

// Un texto del catálogo listo para mostrarse en una lista o en la caja de ayuda en un tiempo
// acotado: el diagramado de Qt crece con el cuadrado del largo de una palabra que no entra en el
// renglón, y un catálogo puede traer una "palabra" de megabytes. Se corta a `maximo` caracteres
// (con "…" al final) y cada tramo sin blancos de más de 60 caracteres recibe un espacio de ancho
// cero, donde el renglón puede partirse.
QString textoVisible(const QString &texto, qsizetype maximo);

// Los largos que usa la ventana: una ayuda es un párrafo; un ítem de lista, una línea.
inline constexpr qsizetype kLargoAyuda = 4000;
inline constexpr qsizetype kLargoItemLista = 300;

} // namespace tabicor
