#pragma once

#include "impresora.h"

#include <QPrinterInfo>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace tabicor {

class PdfEntero;

// El objeto impresora sobre QPainter en una QPrinter: la impresora predeterminada del sistema, o
// un archivo PDF. Cada trabajo es un trabajo de QPrinter: empieza con la primera salida (o la
// primera página nueva) y EndDoc lo envía. Las medidas salen de la impresora del trabajo, así
// coinciden con lo impreso.
class ImpresoraQt : public Impresora
{
public:
    ImpresoraQt();
    ~ImpresoraQt() override;

    // Adónde va el trabajo siguiente, y su nombre (el título del trabajo, que se ve en la cola de
    // impresión). Un trabajo ya empezado conserva su destino.
    void setDestinoImpresora(const QPrinterInfo &impresora);
    void setDestinoPdf(const QString &ruta);
    void setNombreDocumento(const QString &nombre);
    bool trabajoAbierto() const;

    // Dibuja los trabajos siguientes en una impresora que prepara y conserva quien llama (las
    // páginas de una vista previa, o la impresora o el archivo que eligió el usuario): juntos
    // forman un solo documento, cada trabajo desde una página nueva, medido en esa impresora.
    // Los destinos que se fijen entretanto esperan a terminarDispositivo, que cierra ese
    // documento y lanza ErrorImpresion si la impresora no lo aceptó. Mientras tanto, abortar
    // descarta el documento entero solo si el trabajo en curso ya dibujó algo.
    void setDestinoDispositivo(QPrinter *destino);
    void terminarDispositivo();

    // Una impresora como la encuentran los trabajos: la indicada o, para un archivo PDF, una
    // hoja A4 con los márgenes de una impresora de oficina común.
    static std::unique_ptr<QPrinter> nuevaImpresora(const QPrinterInfo &impresora, const QString &pdf);
    // La impresora que encontraría la impresión directa para un documento: la predeterminada o,
    // si no hay ninguna, un PDF con ese nombre en la carpeta de documentos. Es la que proponen la
    // vista previa y la elección de destino.
    static std::unique_ptr<QPrinter> papelPredeterminado(const QString &nombre);

    double ScaleWidth() override;
    double ScaleHeight() override;
    void abortar() override;

    // La impresora predeterminada; un QPrinterInfo nulo si no hay ninguna. Las pruebas la cambian.
    static std::function<QPrinterInfo()> impresoraPredeterminada;
    // La carpeta donde se guardan los documentos como PDF cuando no hay impresora: la carpeta de
    // documentos del usuario. Las pruebas la reemplazan.
    static std::function<QString()> carpetaDocumentos;

protected:
    double anchoLinea(const QFont &f, const QString &linea) override;
    double altoLinea(const QFont &f) override;
    void dibujarTexto(double x, double y, const QString &linea, const QFont &f, const QColor &c) override;
    void dibujarLinea(double x1, double y1, double x2, double y2) override;
    void dibujarRectangulo(double x1, double y1, double x2, double y2) override;
    void dibujarImagen(const QString &recurso, double x, double y, double ancho, double alto) override;
    void dibujarMapa(const QImage &imagen, double x, double y, double ancho, double alto) override;
    void nuevaPagina() override;
    void finDocumento() override;

private:
    QPrinter &impresora();
    QPainter &pintor();
    double px(double twips);
    void soltar();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PdfEntero> m_pdfEntero; // el PDF de m_printer, escrito entero o nada
    std::unique_ptr<QPainter> m_painter;
    QPrinterInfo m_info;
    QString m_pdf;
    QString m_nombre;
    QPrinter *m_externa = nullptr;  // la impresora de quien llama, mientras haya una
    bool m_paginaPendiente = false; // terminó un trabajo allí: lo siguiente empieza página
    bool m_enTrabajo = false;       // el trabajo en curso ya dibujó algo
    bool m_externaAbortada = false;
};

// Un nombre de archivo hecho solo de letras, cifras, blancos, "-" y "_": tenga lo que tenga (un
// catálogo, el usuario), el archivo queda en su carpeta y cualquier sistema de archivos lo acepta.
QString nombreArchivoSeguro(const QString &nombre);

} // namespace tabicor
