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
};

} // namespace tabicor
