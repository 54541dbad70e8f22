#pragma once

#include <QByteArray>
#include <QString>

namespace tabicor {

// La ruta de un archivo tal como llega en la línea de órdenes (bytes), para abrirla y guardarla
// con las funciones de archivo del programa. Un nombre que no es UTF-8 válido no tiene una forma
// exacta en QString (Qt pone caracteres de reemplazo, y esa ruta no existe): se abre a través de
// un enlace simbólico con un nombre legible, en una carpeta propia que se borra al salir, que
// apunta a los bytes de la ruta original. Abrir lo sigue, y guardar escribe el archivo original
// (ArchivoEntero sigue los enlaces).
QString rutaDeArgumento(const QByteArray &bytes);

} // namespace tabicor
