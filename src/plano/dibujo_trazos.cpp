/*
 * Turns the work's strokes from metres into plan units and paints them with QPainter. trazosDeObra
 * builds one TrazoVisible for each partida that has a stroke. Each one keeps the partida's index
 * as its label and gets a system index in order of first appearance. colorSistema maps that index
 * to a fixed palette. dibujarTrazos then paints closed ceiling polygons before open lines, each
 * with its opening gaps, vertex dots and numbered label.
 */
#include "dibujo_trazos.h"

#include "partida_trazo.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tabicor::plano {

TrazosObra trazosDeObra(const Obra &obra, double metrosPorUnidad)
{
    TrazosObra r;
    // A zero, negative or NaN scale gives an empty result instead of dividing by it.
    if (!(metrosPorUnidad > 0))
        return r;
    const auto aUnidades = [&](QPointF m) { return m / metrosPorUnidad; };
    for (size_t i = 0; i < obra.partidas.size(); ++i) {
        const Partida &p = obra.partidas[i];
        if (p.trazo.empty())
            continue;
        TrazoVisible t;
        t.partida = i;
        // Only ceilings (Cielorrasos) are drawn as closed, filled polygons.
        t.cerrado = p.familia == Familia::Cielorrasos;
        for (const QPointF &q : p.trazo)
            t.puntos.push_back(aUnidades(q));
        // La misma partida del mismo sistema tiene siempre el mismo color.
        const auto donde = std::find(r.sistemas.begin(), r.sistemas.end(), p.idSistema);
        // The system's position among those already seen. When it is not found, this equals the
        // current size, which is the index the push_back below gives it. E.g. systems A, B, A get
        // 0, 1, 0.
        t.sistema = int(donde - r.sistemas.begin());
        if (donde == r.sistemas.end())
            r.sistemas.push_back(p.idSistema);
        for (const auto &[a, b] : extremosAberturas(p))
            t.aberturas.emplace_back(aUnidades(a), aUnidades(b));
        r.trazos.push_back(std::move(t));
    }
    return r;
}

QColor colorSistema(int n)
{
    static const QColor colores[] = {QColor(0xd6, 0x27, 0x28), QColor(0x1f, 0x77, 0xb4), QColor(0x2c, 0xa0, 0x2c),
                                     QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                     QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf), QColor(0xbc, 0xbd, 0x22)};
    // Negative indexes fold to 0 and larger ones wrap around the nine colours, so the tenth system
    // reuses the first colour.
    return colores[std::max(0, n) % std::size(colores)];
}

void dibujarTrazos(QPainter &pintor, const QTransform &aDispositivo, const std::vector<TrazoVisible> &trazos, double grosor,
                   std::optional<size_t> elegido)
{
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    QFont letra = pintor.font();
    letra.setBold(true);
    // The label font grows with the line width, never below 8 pixels.
    letra.setPixelSize(std::max(8, int(grosor * 4)));
    pintor.setFont(letra);
    // Los cielorrasos debajo: sus bordes no tapan las paredes ni sus aberturas.
    std::vector<const TrazoVisible *> orden;
    for (const TrazoVisible &t : trazos)
        orden.push_back(&t);
    // Moves closed strokes to the front while keeping the input order within each group, so
    // ceilings are painted first and lie underneath.
    std::stable_partition(orden.begin(), orden.end(), [](const TrazoVisible *t) { return t->cerrado; });
    for (const TrazoVisible *pt : orden) {
        const TrazoVisible &t = *pt;
        QPolygonF linea;
        for (const QPointF &q : t.puntos)
            linea << aDispositivo.map(q);
        QColor color = colorSistema(t.sistema);
        const bool resaltado = elegido && *elegido == t.partida;
        // The selected partida is drawn at double width.
        QPen lapiz(color, resaltado ? grosor * 2 : grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pintor.setPen(lapiz);
        if (t.cerrado) {
            // The fill is the system colour at alpha 40 of 255, so the plan beneath stays visible.
            color.setAlpha(40);
            pintor.setBrush(color);
            pintor.drawPolygon(linea);
        } else {
            pintor.setBrush(Qt::NoBrush);
            pintor.drawPolyline(linea);
        }
        // Las aberturas: su vano en blanco con los bordes marcados.
        for (const auto &[a, b] : t.aberturas) {
            // Each opening is painted twice over the wall: a white line blanks the gap, then a
            // dotted line in the wall's colour marks it.
            pintor.setPen(QPen(Qt::white, grosor * 0.6, Qt::SolidLine, Qt::FlatCap));
            pintor.drawLine(aDispositivo.map(a), aDispositivo.map(b));
            pintor.setPen(QPen(lapiz.color(), grosor * 0.6, Qt::DotLine, Qt::FlatCap));
            pintor.drawLine(aDispositivo.map(a), aDispositivo.map(b));
        }
        pintor.setBrush(lapiz.color());
        pintor.setPen(Qt::NoPen);
        for (const QPointF &q : linea)
            pintor.drawEllipse(q, grosor * 0.9, grosor * 0.9);
        // El número de la partida, junto al centro del trazo.
        const QPointF centro = t.cerrado ? linea.boundingRect().center() : (linea.first() + linea.at(1)) / 2;
        const QString numero = QString::number(t.partida + 1);
        // The box is 1.6 font sizes wide for one digit plus 0.6 for each extra digit. It is
        // shifted by `grosor` so that it sits beside the line, not on it.
        const QRectF caja = QRectF(centro, QSizeF(letra.pixelSize() * 1.6 + letra.pixelSize() * 0.6 * (numero.size() - 1),
                                                  letra.pixelSize() * 1.4))
                                .translated(grosor, grosor);
        pintor.setBrush(Qt::white);
        pintor.setPen(QPen(lapiz.color(), std::max(1.0, grosor / 3)));
        pintor.drawRoundedRect(caja, 3, 3);
        pintor.setPen(lapiz.color());
        pintor.drawText(caja, Qt::AlignCenter, numero);
    }
    // Undoes the font, pen, brush and antialiasing changes made since save().
    pintor.restore();
}

} // namespace tabicor::plano
