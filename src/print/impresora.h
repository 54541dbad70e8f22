#pragma once

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>
#include <cmath>
#include <stdexcept>

namespace tabicor {

// Printed distances: centimetres and picture sizes become twips (1440 per inch).
constexpr double kTwipsPorCm = 1440.0 / 2.54;
inline double twipsDeCm(double cm) { return cm * kTwipsPorCm; }
// A picture drawn at its own size: w pixels at 96 dpi are w * 1440 / 96 twips.
inline double twipsDePixeles(double px) { return px * 1440.0 / 96.0; }
// A value kept as whole twips: nearest integer, halves to the even neighbour.
inline long redondear(double v) { return static_cast<long>(std::nearbyint(v)); }

// A failure of the printer itself (it cannot be opened, it refuses the job). The text is meant
// for the user.
class ErrorImpresion : public std::runtime_error
{
public:
    explicit ErrorImpresion(const QString &texto)
        : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    const QString &texto() const { return m_texto; }

private:
    QString m_texto;
};

// The font actually used for a printer font name: "Line Printer" is a device font that no
// printer here offers, so a fixed-pitch font of the machine stands in; "Arial" falls back on
// its metric twin when it is not installed.
QFont fuenteImpresora(const QString &nombre, double puntos, bool negrita, bool cursiva,
                      bool subrayada, bool tachada);

// The printer object the documents draw on. Every position and size is in twips, from the
// top-left corner of the printable area. Text attributes and the current position stay as set
// until changed, also from one print job to the next. A job begins with its first output and
// ends with EndDoc; implementations throw ErrorImpresion when the printer fails.
class Impresora
{
public:
    virtual ~Impresora() = default;

    virtual double ScaleWidth() = 0;
    virtual double ScaleHeight() = 0;

    double CurrentX() const { return m_x; }
    double CurrentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }

    const QString &FontName() const { return m_fuente; }
    double FontSize() const { return m_puntos; }
    bool FontBold() const { return m_negrita; }
    bool FontItalic() const { return m_cursiva; }
    bool FontUnderline() const { return m_subrayada; }
    bool FontStrikethru() const { return m_tachada; }
    QColor ForeColor() const { return m_color; }
    void setFontName(const QString &n) { m_fuente = n; }
    void setFontSize(double p) { m_puntos = p; }
    void setFontBold(bool b) { m_negrita = b; }
    void setFontItalic(bool b) { m_cursiva = b; }
    void setFontUnderline(bool b) { m_subrayada = b; }
    void setFontStrikethru(bool b) { m_tachada = b; }
    void setForeColor(const QColor &c) { m_color = c; }

    // The width of the widest line and the height of all the lines (an empty text is one line).
    double TextWidth(const QString &texto);
    double TextHeight(const QString &texto);

    // Prints the text with its top-left corner at the current position, then moves to the start
    // of the next line: CurrentX = 0, CurrentY grows by the height of the text's lines.
    void Print(const QString &texto = QString());
    // A black line, or the outline of a black rectangle with those corners.
    void Line(double x1, double y1, double x2, double y2);
    void Box(double x1, double y1, double x2, double y2);
    // Draws an SVG resource as vectors at its own physical size, top-left corner at (x, y).
    void PaintPicture(const QString &recurso, double x, double y);
    void NewPage();
    void EndDoc();

    // Drops a job that failed half-way, so that nothing incomplete is printed.
    virtual void abortar() {}

    QFont fuenteActual() const;

protected:
    // Measures of one line of text in the given font, in twips.
    virtual double anchoLinea(const QFont &f, const QString &linea) = 0;
    virtual double altoLinea(const QFont &f) = 0;
    virtual void dibujarTexto(double x, double y, const QString &linea, const QFont &f,
                              const QColor &color) = 0;
    virtual void dibujarLinea(double x1, double y1, double x2, double y2) = 0;
    virtual void dibujarRectangulo(double x1, double y1, double x2, double y2) = 0;
    virtual void dibujarImagen(const QString &recurso, double x, double y, double ancho, double alto) = 0;
    virtual void nuevaPagina() = 0;
    virtual void finDocumento() = 0;

private:
    double m_x = 0;
    double m_y = 0;
    QString m_fuente = QStringLiteral("Arial");
    double m_puntos = 10;
    bool m_negrita = false;
    bool m_cursiva = false;
    bool m_subrayada = false;
    bool m_tachada = false;
    QColor m_color = Qt::black;
};

// The size of an SVG resource at its own physical size, in twips; an empty size when the
// resource does not exist or is not a picture.
QSizeF tamanoImagen(const QString &recurso);

} // namespace tabicor
