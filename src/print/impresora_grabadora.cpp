/*
 * Records output instead of drawing it. Text is measured on a 1×1 image whose resolution is set to
 * 1440 dots per inch, so font metrics come straight out in twips. Each drawing hook builds an
 * Operacion through nueva, which copies the current text attributes, and appends it to m_ops in
 * call order. textos filters that list down to the printed lines.
 */
#include "impresora_grabadora.h"

#include <QFontMetricsF>

namespace tabicor {

ImpresoraGrabadora::ImpresoraGrabadora(double ancho, double alto)
    : m_ancho(ancho), m_alto(alto), m_medida(1, 1, QImage::Format_RGB32)
{
    // 1440 dots per inch over 0.0254 m per inch is 56692.9, rounded to 56693 dots per metre.
    const int puntosPorMetro = qRound(1440 / 0.0254);
    m_medida.setDotsPerMeterX(puntosPorMetro);
    m_medida.setDotsPerMeterY(puntosPorMetro);
}

std::vector<ImpresoraGrabadora::Operacion> ImpresoraGrabadora::textos() const
{
    std::vector<Operacion> r;
    for (const auto &op : m_ops)
        if (op.tipo == Texto)
            r.push_back(op);
    return r;
}

double ImpresoraGrabadora::anchoLinea(const QFont &f, const QString &linea)
{
    // No conversion is needed because the device unit already is a twip.
    return QFontMetricsF(f, &m_medida).horizontalAdvance(linea);
}

double ImpresoraGrabadora::altoLinea(const QFont &f)
{
    return QFontMetricsF(f, &m_medida).height();
}

ImpresoraGrabadora::Operacion ImpresoraGrabadora::nueva(Tipo t, double x, double y) const
{
    Operacion op;
    op.tipo = t;
    op.x = x;
    op.y = y;
    // The attributes come from the Impresora state. The font and colour passed to dibujarTexto are
    // ignored.
    op.fuente = FontName();
    op.puntos = FontSize();
    op.negrita = FontBold();
    op.cursiva = FontItalic();
    op.subrayada = FontUnderline();
    op.tachada = FontStrikethru();
    op.color = ForeColor();
    return op;
}

void ImpresoraGrabadora::dibujarTexto(double x, double y, const QString &linea, const QFont &, const QColor &)
{
    Operacion op = nueva(Texto, x, y);
    op.texto = linea;
    m_ops.push_back(op);
}

void ImpresoraGrabadora::dibujarLinea(double x1, double y1, double x2, double y2)
{
    Operacion op = nueva(Linea, x1, y1);
    op.x2 = x2;
    op.y2 = y2;
    m_ops.push_back(op);
}

void ImpresoraGrabadora::dibujarRectangulo(double x1, double y1, double x2, double y2)
{
    Operacion op = nueva(Rectangulo, x1, y1);
    op.x2 = x2;
    op.y2 = y2;
    m_ops.push_back(op);
}

void ImpresoraGrabadora::dibujarImagen(const QString &recurso, double x, double y, double ancho, double alto)
{
    Operacion op = nueva(Imagen, x, y);
    op.texto = recurso;
    // For an image, x2 and y2 hold the width and height, not a corner.
    op.x2 = ancho;
    op.y2 = alto;
    m_ops.push_back(op);
}

void ImpresoraGrabadora::nuevaPagina()
{
    // Page and document markers carry no position of their own.
    m_ops.push_back(nueva(NuevaPagina, 0, 0));
}

void ImpresoraGrabadora::finDocumento()
{
    m_ops.push_back(nueva(FinDocumento, 0, 0));
}

} // namespace tabicor
