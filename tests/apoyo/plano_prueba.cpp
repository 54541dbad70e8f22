#include "plano_prueba.h"

#include <QPainter>
#include <QPdfWriter>

namespace planoPrueba {

bool escribir(const QString &ruta, int paginas)
{
    QPdfWriter pdf(ruta);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(72); // una unidad del pintor, un punto del PDF
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    const auto m = [](double x, double y) { return punto(x, y); };
    for (int i = 0; i < paginas; ++i) {
        if (i > 0)
            pdf.newPage();
        p.setPen(QPen(Qt::black, 0.15 * kPuntosPorMetro, Qt::SolidLine, Qt::SquareCap));
        // Los muros, con el vano de la ventana arriba y el de la puerta abajo.
        p.drawLine(m(0, 0), m(kVentanaDesde, 0));
        p.drawLine(m(kVentanaDesde + kVentana, 0), m(kLargo, 0));
        p.drawLine(m(kLargo, 0), m(kLargo, kAncho));
        p.drawLine(m(kLargo, kAncho), m(kPuertaDesde + kPuerta, kAncho));
        p.drawLine(m(kPuertaDesde, kAncho), m(0, kAncho));
        p.drawLine(m(0, kAncho), m(0, 0));
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(m(kVentanaDesde, -0.05), m(kVentanaDesde + kVentana, -0.05));
        p.drawLine(m(kVentanaDesde, 0.05), m(kVentanaDesde + kVentana, 0.05));
        p.drawArc(QRectF(m(kPuertaDesde - kPuerta, kAncho - kPuerta), m(kPuertaDesde + kPuerta, kAncho + kPuerta)), 0,
                  90 * 16);
        p.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
        p.drawText(m(2.7, -0.4), QStringLiteral("6,00"));
        p.drawText(m(6.3, 2), QStringLiteral("4,00"));
        p.drawText(m(0, 5), QStringLiteral("Planta - Esc. 1:50 - Hoja %1").arg(i + 1));
    }
    return p.end();
}

} // namespace planoPrueba
