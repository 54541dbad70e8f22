#pragma once

#include "impresora.h"

#include <QPrinterInfo>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace tabicor {

// The printer object over QPainter on a QPrinter: the system's default printer, or a PDF file.
// Each job is one QPrinter job: it begins with the first output (or the first new page) and
// EndDoc sends it. Measures come from the job's printer, so they match what is printed.
class ImpresoraQt : public Impresora
{
public:
    ImpresoraQt();
    ~ImpresoraQt() override;

    // Where the next job goes, and its name (the job title, shown in the print queue). A job
    // already begun keeps its destination.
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

    double ScaleWidth() override;
    double ScaleHeight() override;
    void abortar() override;

    // The machine's default printer; a null QPrinterInfo when there is none. Tests replace it.
    static std::function<QPrinterInfo()> impresoraPredeterminada;
    // The folder where documents are saved as PDF files when there is no printer: the user's
    // documents folder. Tests replace it.
    static std::function<QString()> carpetaDocumentos;

protected:
    double anchoLinea(const QFont &f, const QString &linea) override;
    double altoLinea(const QFont &f) override;
    void dibujarTexto(double x, double y, const QString &linea, const QFont &f, const QColor &c) override;
    void dibujarLinea(double x1, double y1, double x2, double y2) override;
    void dibujarRectangulo(double x1, double y1, double x2, double y2) override;
    void dibujarImagen(const QString &recurso, double x, double y, double ancho, double alto) override;
    void nuevaPagina() override;
    void finDocumento() override;

private:
    QPrinter &impresora();
    QPainter &pintor();
    double px(double twips);
    void soltar();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QPrinterInfo m_info;
    QString m_pdf;
    QString m_nombre;
    QPrinter *m_externa = nullptr;  // la impresora de quien llama, mientras haya una
    bool m_paginaPendiente = false; // terminó un trabajo allí: lo siguiente empieza página
    bool m_enTrabajo = false;       // el trabajo en curso ya dibujó algo
    bool m_externaAbortada = false;
};

} // namespace tabicor
