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

    // Draws the following jobs into a printer that the caller set up and keeps (the pages of a
    // print preview, or the printer or file that the user chose): together they make one
    // document, each job beginning on a new page of it, and measures come from that printer.
    // Destinations set meanwhile wait until terminarDispositivo, which ends that document;
    // it throws ErrorImpresion when the printer did not take it. Within it, abortar drops the
    // whole document only when the job under way has drawn something already.
    void setDestinoDispositivo(QPrinter *destino);
    void terminarDispositivo();

    // A printer as the jobs find it: the given printer, or, for a PDF file, an A4 sheet with
    // the margins of a usual office printer.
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
    QPrinter *m_externa = nullptr;  // the caller's printer, while one is set
    bool m_paginaPendiente = false; // a job ended there: the next output begins a new page
    bool m_enTrabajo = false;       // the job under way has drawn something
    bool m_externaAbortada = false;
};

} // namespace tabicor
