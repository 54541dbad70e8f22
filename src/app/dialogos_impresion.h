#pragma once

#include <functional>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace tabicor {

// Los dos diálogos con que el usuario ve y envía los documentos. Las pruebas los reemplazan, para
// que nada espere a una persona.
struct DialogosImpresion
{
    // Muestra la vista previa hasta que el usuario la cierra.
    static std::function<void(QPrintPreviewDialog &)> mostrarVistaPrevia;
    // Deja elegir la impresora o un archivo PDF y prepara `impresora` para ese destino. Devuelve
    // false si el usuario canceló.
    static std::function<bool(QPrinter &impresora, QWidget *padre)> elegirDestino;
};

} // namespace tabicor
