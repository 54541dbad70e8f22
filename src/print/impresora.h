#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <cmath>
#include <stdexcept>

namespace tabicor {

// Distancias impresas: los centímetros y los tamaños de imagen pasan a twips (1440 por pulgada).
constexpr double kTwipsPorCm = 1440.0 / 2.54;
inline double twipsDeCm(double cm) { return cm * kTwipsPorCm; }
// Una imagen dibujada a su propio tamaño: w píxeles a 96 ppp son w * 1440 / 96 twips.
inline double twipsDePixeles(double px) { return px * 1440.0 / 96.0; }
// Un valor guardado en twips enteros: el entero más cercano, las mitades al par vecino.
inline long redondear(double v) { return static_cast<long>(std::nearbyint(v)); }

// Una falla de la impresora misma (no se puede abrir, rechaza el trabajo). El texto es para el
// usuario.
class ErrorImpresion : public std::runtime_error
{
public:
    explicit ErrorImpresion(const QString &texto)
        : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    const QString &texto() const { return m_texto; }

private:
    QString m_texto;
};

// La fuente que se usa de verdad para un nombre de fuente de impresora: "Line Printer" es una
// fuente de dispositivo que ninguna impresora de acá ofrece, así que la reemplaza una fuente de
// paso fijo de la máquina; "Arial" pasa a su gemela métrica cuando no está instalada.
QFont fuenteImpresora(const QString &nombre, double puntos, bool negrita, bool cursiva,
                      bool subrayada, bool tachada);

// El objeto impresora sobre el que dibujan los documentos. Cada posición y tamaño va en twips,
// desde la esquina superior izquierda del área imprimible. Los atributos del texto y la posición
// actual quedan como se fijaron hasta que se cambian, también de un trabajo al siguiente. Un
// trabajo empieza con su primera salida y termina con EndDoc; las implementaciones lanzan
// ErrorImpresion cuando falla la impresora.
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

    // El ancho de la línea más ancha y el alto de todas las líneas (un texto vacío es una línea).
    double TextWidth(const QString &texto);
    double TextHeight(const QString &texto);

    // Imprime el texto con su esquina superior izquierda en la posición actual y pasa al principio
    // de la línea siguiente: CurrentX = 0, CurrentY crece en el alto de las líneas del texto.
    void Print(const QString &texto = QString());
    // Una línea negra, o el contorno de un rectángulo negro con esos vértices.
    void Line(double x1, double y1, double x2, double y2);
    void Box(double x1, double y1, double x2, double y2);
    // Dibuja un recurso SVG como vectores a su propio tamaño físico, con la esquina superior
    // izquierda en (x, y).
    void PaintPicture(const QString &recurso, double x, double y);
    // Dibuja un mapa de bits (un plano escaneado, una página de PDF) estirado a ese rectángulo.
    void PaintImage(const QImage &imagen, double x, double y, double ancho, double alto);
    void NewPage();
    void EndDoc();

    // Descarta un trabajo que falló a mitad de camino, para que no se imprima nada incompleto.
    virtual void abortar() {}

    QFont fuenteActual() const;

protected:
    // Medidas de una línea de texto en la fuente dada, en twips.
    virtual double anchoLinea(const QFont &f, const QString &linea) = 0;
    virtual double altoLinea(const QFont &f) = 0;
    virtual void dibujarTexto(double x, double y, const QString &linea, const QFont &f,
                              const QColor &color) = 0;
    virtual void dibujarLinea(double x1, double y1, double x2, double y2) = 0;
    virtual void dibujarRectangulo(double x1, double y1, double x2, double y2) = 0;
    virtual void dibujarImagen(const QString &recurso, double x, double y, double ancho, double alto) = 0;
    // Una impresora que solo registra posiciones no necesita los píxeles.
    virtual void dibujarMapa(const QImage &, double, double, double, double) {}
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

// El tamaño de un recurso SVG a su propio tamaño físico, en twips; un tamaño vacío cuando el
// recurso no existe o no es una imagen.
QSizeF tamanoImagen(const QString &recurso);

} // namespace tabicor
