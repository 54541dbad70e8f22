/*
 * Implements the device-independent part of Impresora. The current text attributes are turned into
 * a QFont by fuenteImpresora, text is split into lines, and each line is measured or drawn through
 * the protected virtual hooks. Print then advances the current position. NewPage and EndDoc call
 * their hooks and reset the position to the origin. tamanoImagen gives an SVG's natural size in
 * twips, which PaintPicture uses to draw it.
 */
#include "impresora.h"

#include <QFontDatabase>
#include <QSvgRenderer>
#include <algorithm>

namespace tabicor {

namespace {

// Dropping carriage returns lets CRLF and LF text split the same way. An empty text still yields
// one empty line, and a trailing newline adds one more empty line.
QStringList lineasDe(const QString &texto)
{
    QString t = texto;
    t.remove(QLatin1Char('\r'));
    return t.split(QLatin1Char('\n'));
}

bool instalada(const QString &familia)
{
    // The font list is read once per process, so fonts installed later are not seen.
    static const QStringList familias = QFontDatabase::families();
    return familias.contains(familia, Qt::CaseInsensitive);
}

QString familiaDisponible(const QString &nombre)
{
    // When no "Line Printer" font is installed, the first installed fixed-pitch family is used,
    // and "Monospace" if neither is installed.
    if (nombre.compare(QStringLiteral("Line Printer"), Qt::CaseInsensitive) == 0 && !instalada(nombre)) {
        for (const char *fija : {"Liberation Mono", "DejaVu Sans Mono"})
            if (instalada(QString::fromLatin1(fija)))
                return QString::fromLatin1(fija);
        return QStringLiteral("Monospace");
    }
    if (nombre.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0 && !instalada(nombre)
        && instalada(QStringLiteral("Liberation Sans")))
        return QStringLiteral("Liberation Sans");
    return nombre;
}

} // namespace

QFont fuenteImpresora(const QString &nombre, double puntos, bool negrita, bool cursiva,
                      bool subrayada, bool tachada)
{
    QFont f(familiaDisponible(nombre));
    // Unlike the case-insensitive check in familiaDisponible, this name comparison is exact.
    if (f.family().contains(QStringLiteral("Mono")) || nombre == u"Line Printer")
        f.setStyleHint(QFont::TypeWriter);
    // A size of zero or less becomes 1 point.
    f.setPointSizeF(puntos > 0 ? puntos : 1);
    f.setBold(negrita);
    f.setItalic(cursiva);
    f.setUnderline(subrayada);
    f.setStrikeOut(tachada);
    // Las posiciones se calculan con las medidas; el hinting las haría depender del dispositivo.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

QFont Impresora::fuenteActual() const
{
    return fuenteImpresora(m_fuente, m_puntos, m_negrita, m_cursiva, m_subrayada, m_tachada);
}

double Impresora::TextWidth(const QString &texto)
{
    const QFont f = fuenteActual();
    double ancho = 0;
    // The width is the widest line's width, not the sum of all lines.
    for (const QString &linea : lineasDe(texto))
        ancho = std::max(ancho, anchoLinea(f, linea));
    return ancho;
}

double Impresora::TextHeight(const QString &texto)
{
    // Example: "a\nb\n" counts three lines, so three line heights.
    return altoLinea(fuenteActual()) * lineasDe(texto).size();
}

void Impresora::Print(const QString &texto)
{
    const QFont f = fuenteActual();
    const double alto = altoLinea(f);
    const QStringList lineas = lineasDe(texto);
    double y = m_y;
    for (const QString &linea : lineas) {
        dibujarTexto(m_x, y, linea, f, m_color);
        y += alto;
    }
    // X goes back to 0 whatever it was before, and Y ends just below the last line.
    m_x = 0;
    m_y = y;
}

void Impresora::Line(double x1, double y1, double x2, double y2)
{
    dibujarLinea(x1, y1, x2, y2);
}

void Impresora::Box(double x1, double y1, double x2, double y2)
{
    dibujarRectangulo(x1, y1, x2, y2);
}

void Impresora::PaintPicture(const QString &recurso, double x, double y)
{
    const QSizeF t = tamanoImagen(recurso);
    // A missing or invalid resource is an error, not a silent blank.
    if (t.isEmpty())
        throw ErrorImpresion(QStringLiteral("No se encuentra la imagen %1.").arg(recurso));
    dibujarImagen(recurso, x, y, t.width(), t.height());
}

void Impresora::PaintImage(const QImage &imagen, double x, double y, double ancho, double alto)
{
    dibujarMapa(imagen, x, y, ancho, alto);
}

void Impresora::NewPage()
{
    nuevaPagina();
    m_x = 0;
    m_y = 0;
}

void Impresora::EndDoc()
{
    finDocumento();
    m_x = 0;
    m_y = 0;
}

QSizeF tamanoImagen(const QString &recurso)
{
    QSvgRenderer svg(recurso);
    if (!svg.isValid())
        return {};
    const QSize px = svg.defaultSize();
    // Example: 96 pixels become 1440 twips, one inch.
    return QSizeF(twipsDePixeles(px.width()), twipsDePixeles(px.height()));
}

} // namespace tabicor
