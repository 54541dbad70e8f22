#pragma once

#include "plano/dibujo_trazos.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace tabicor {

namespace plano {
class DocumentoPlano;
}

// La página del plano con sus trazos: se acerca y se aleja con la rueda o con + y -, se desplaza
// arrastrando (botón del medio o derecho; el izquierdo donde no hay un punto) o con las flechas, y se
// marca con el izquierdo según el modo. Trabaja en unidades del plano; la escala es cosa de su ventana.
class VistaPlano : public QWidget
{
    Q_OBJECT

public:
    enum class Modo { Navegar, DosPuntos, Polilinea, Poligono, Abertura };

    explicit VistaPlano(QWidget *parent = nullptr);

    // Muestra la página `pagina` de `documento` (nulo: nada) entera en la vista.
    void fijarDocumento(const plano::DocumentoPlano *documento, int pagina);
    void fijarTrazos(std::vector<plano::TrazoVisible> trazos);
    // Cambiar de modo descarta el trazo a medio marcar.
    void fijarModo(Modo modo);
    Modo modo() const { return m_modo; }
    void fijarTextoEscala(const QString &texto);

    // Píxeles de pantalla por unidad del plano.
    double zoom() const { return m_zoom; }
    void acercar(double factor);
    void verTodo();
    QPointF aPantalla(QPointF unidades) const { return m_origen + unidades * m_zoom; }
    QPointF aPlano(QPointF pantalla) const { return (pantalla - m_origen) / m_zoom; }
    const plano::Puntos &enCurso() const { return m_enCurso; }
    std::optional<size_t> elegido() const { return m_elegido; }
    void elegir(std::optional<size_t> partida);

signals:
    void trazoTerminado(const plano::Puntos &unidades);
    void dosPuntos(QPointF a, QPointF b);
    void clicAbertura(QPointF unidades);
    void puntoMovido(size_t partida, size_t indice, QPointF unidades);
    void trazoElegido(std::optional<size_t> partida);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    // El punto bajo el cursor pegado a los trazos, en unidades del plano.
    QPointF ajustado(QPointF pantalla) const;
    void acercarEn(double factor, QPointF pantalla);
    void terminar();
    // El punto de un trazo a pocos píxeles de `pantalla`: partida e índice.
    std::optional<std::pair<size_t, size_t>> puntoCercano(QPointF pantalla) const;
    std::optional<size_t> trazoCercano(QPointF pantalla) const;

    const plano::DocumentoPlano *m_documento = nullptr;
    int m_pagina = 0;
    QSizeF m_tamano;
    QImage m_hoja;
    double m_zoomHoja = 0;
    double m_zoom = 1;
    QPointF m_origen;
    Modo m_modo = Modo::Navegar;
    std::vector<plano::TrazoVisible> m_trazos;
    plano::Puntos m_enCurso;
    std::optional<QPointF> m_cursor; // unidades del plano, ya ajustado
    std::optional<QPointF> m_arrastre; // pantalla, mientras se desplaza
    std::optional<std::pair<size_t, size_t>> m_moviendo;
    std::optional<size_t> m_elegido;
    QString m_textoEscala;
};

} // namespace tabicor
