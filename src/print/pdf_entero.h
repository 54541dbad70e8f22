#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace tabicor {

class ArchivoEntero;
class ImpresoraQt;

// El PDF que una QPrinter escribe en un archivo, entero o nada. Mientras vive, la impresora
// escribe en un temporal al lado del archivo pedido; confirmar() revisa que el PDF esté completo y
// lo pone en su lugar. Qt no avisa cuando el disco se llena a mitad del PDF: el archivo queda
// cortado y sin su final, y eso es lo que se mira.
//
// Con una impresora de verdad, o con las páginas de una vista previa (que no escriben ningún
// archivo), no hace nada.
class PdfEntero
{
public:
    explicit PdfEntero(QPrinter &impresora);
    ~PdfEntero();
    PdfEntero(const PdfEntero &) = delete;
    PdfEntero &operator=(const PdfEntero &) = delete;

    bool activo() const { return m_archivo != nullptr; }
    // Después de terminar de pintar. Lanza ErrorImpresion, con el archivo nombrado y el motivo,
    // y entonces el archivo que había queda como estaba.
    void confirmar();

private:
    QPrinter &m_impresora;
    QString m_destino;
    std::unique_ptr<ArchivoEntero> m_archivo;
};

// Dibuja un documento de una pieza con una ImpresoraQt propia en `destino`, entero o nada: un PDF
// que no salió entero deja el archivo que había. Devuelve la falla, vacía si salió.
QString dibujarEntero(QPrinter &destino, const std::function<void(ImpresoraQt &)> &dibujo);

// Si los bytes son un PDF completo: termina en %%EOF y su startxref apunta a la tabla de
// referencias.
bool pdfCompleto(const QByteArray &pdf);

} // namespace tabicor
