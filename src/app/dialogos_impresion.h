#pragma once

#include <functional>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace tabicor {

// The two dialogs through which the user sees and sends the documents. Tests replace them, so
// that nothing waits for a person.
struct DialogosImpresion
{
    // Shows the print preview until the user closes it.
    static std::function<void(QPrintPreviewDialog &)> mostrarVistaPrevia;
    // Lets the user choose the printer or a PDF file, setting up `impresora` for it. Returns
    // false when the user cancelled.
    static std::function<bool(QPrinter &impresora, QWidget *padre)> elegirDestino;
};

} // namespace tabicor
