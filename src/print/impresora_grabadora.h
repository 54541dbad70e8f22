#pragma once

#include "impresora.h"

#include <QImage>
#include <vector>

namespace tabicor {

// Una impresora que no dibuja nada y guarda cada llamada, con sus posiciones en twips y los
// atributos de texto vigentes. El texto se mide con las fuentes de la máquina a una resolución fija
// de 1440 puntos por pulgada, así un punto es un twip y las cifras no dependen de un dispositivo.
class ImpresoraGrabadora : public Impresora
{
public:
    enum Tipo { Texto, Linea, Rectangulo, Imagen, NuevaPagina, FinDocumento };
    struct Operacion
    {
        Tipo tipo = Texto;
        double x = 0, y = 0, x2 = 0, y2 = 0; // x2, y2: el vértice opuesto, o el tamaño de la imagen
        QString texto;                       // el texto, o el recurso de la imagen
        QString fuente;
        double puntos = 0;
        bool negrita = false, cursiva = false, subrayada = false, tachada = false;
        QColor color;
    };

    // El área imprimible; por omisión A4 menos un cuarto de pulgada por lado.
    explicit ImpresoraGrabadora(double ancho = 11906 - 720, double alto = 16838 - 720);

    double ScaleWidth() override { return m_ancho; }
    double ScaleHeight() override { return m_alto; }

    const std::vector<Operacion> &operaciones() const { return m_ops; }
    // Solo los textos impresos, en orden.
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
