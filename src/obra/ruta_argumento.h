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

// Si `carpeta` (bytes de la ruta) es la carpeta de esos enlaces, que se borra al salir: nada que
// el usuario guarde puede ir ahí.
bool esCarpetaDeEnlaces(const QByteArray &carpeta);

// La carpeta en que se proponen los archivos que acompañan a `ruta` (guardar como, exportar): la
// de `ruta`, salvo que `ruta` sea uno de esos enlaces; entonces la del archivo original. Vacío si
// `ruta` está vacía o si la carpeta del original tampoco tiene un nombre exacto: quien llama
// propone entonces la carpeta de documentos del usuario.
QString carpetaParaGuardar(const QString &ruta);

} // namespace tabicor
