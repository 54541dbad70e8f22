#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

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

// Lo que dibuja un documento en la impresora que se le da; devuelve la falla, vacía si salió entero.
using DibujoDocumento = std::function<QString(QPrinter &destino)>;

// La vista previa de un documento: se dibuja cada vez que el diálogo pide las páginas (también si
// cambia la configuración de página). Cada falla distinta se le dice al usuario una vez, con
// `avisar`, después de mostrar las páginas y no desde dentro de su dibujo.
void vistaPreviaDe(QPrinter &papel, QWidget *padre, const QString &titulo, const DibujoDocumento &dibujar,
                   const std::function<void(const QString &falla)> &avisar);

// Deja elegir la impresora o un PDF. Sin valor si el usuario canceló; si no, el archivo PDF elegido
// (vacío si va a una impresora).
std::optional<QString> elegirDestinoDe(QPrinter &papel, QWidget *padre);

// Un documento de una sola pieza de la ventana de la obra (el informe, el presupuesto): el mismo
// camino para verlo, imprimirlo o guardarlo como PDF, con los mismos avisos.
struct DocumentoUnico
{
    QString nombre;  // "informe de la obra": lo nombran los avisos ("No se pudo imprimir el ...")
    QString titulo;  // el título de los avisos
    std::function<std::unique_ptr<QPrinter>()> papel;
    DibujoDocumento dibujar;
    std::function<void(const QString &texto)> avisar; // una falla, en la ventana que lo pidió
};

void vistaPreviaDe(const DocumentoUnico &documento, QWidget *padre);
void imprimirDe(const DocumentoUnico &documento, QWidget *padre);

} // namespace tabicor
