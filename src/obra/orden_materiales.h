#pragma once

#include <QString>
#include <QTextStream>

namespace tabicor {

// "AsistenteTabicor --materiales OBRA": escribe en la salida la tabla consolidada de la obra como
// CSV y devuelve 0; si alguna partida no es apta, la tabla igual, una línea por partida no apta en
// los errores, y devuelve 1; con un archivo malo o sin catálogo escribe una línea clara en los
// errores y devuelve 2. El catálogo es el de la carpeta del programa, como en la ventana.
int ordenMateriales(const QString &rutaObra, const QString &carpetaPrograma, QTextStream &salida, QTextStream &errores);

} // namespace tabicor
