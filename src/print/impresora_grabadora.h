#pragma once

#include "impresora.h"

#include <QImage>
#include <vector>

namespace tabicor {

// A printer that draws nothing and keeps every call, with its positions in twips and the text
// attributes in force. Text is measured with the fonts of the machine at a fixed resolution of
// 1440 dots per inch, so that one dot is one twip and the figures do not depend on a device.
class ImpresoraGrabadora : public Impresora
{
public:
    enum Tipo { Texto, Linea, Rectangulo, Imagen, NuevaPagina, FinDocumento };
    struct Operacion
    {
        Tipo tipo = Texto;
        double x = 0, y = 0, x2 = 0, y2 = 0; // x2, y2: the far corner, or the picture's size
        QString texto;                       // the text, or the picture's resource
        QString fuente;
        double puntos = 0;
        bool negrita = false, cursiva = false, subrayada = false, tachada = false;
        QColor color;
    };

    // The printable area; A4 less a quarter inch on each side by default.
    explicit ImpresoraGrabadora(double ancho = 11906 - 720, double alto = 16838 - 720);

    double ScaleWidth() override { return m_ancho; }
    double ScaleHeight() override { return m_alto; }

    const std::vector<Operacion> &operaciones() const { return m_ops; }
    // The printed texts only, in order.
    std::vector<Operacion> textos() const;
    void olvidar() { m_ops.clear(); }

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
    Operacion nueva(Tipo t, double x, double y) const;

    double m_ancho;
    double m_alto;
    QImage m_medida;
    std::vector<Operacion> m_ops;
};

} // namespace tabicor
