#pragma once

#include <QPointF>
#include <QString>

// Un plano PDF dibujado para las pruebas y la medición: un local de 6 x 4 m a escala 1:50 en una hoja
// A4 vertical, con una puerta de 0,90 m en la pared de abajo y una ventana de 1,20 m en la de arriba.
// Las coordenadas son puntos del PDF (1/72"), desde la esquina de arriba a la izquierda de la hoja.
namespace planoPrueba {

inline constexpr double kPuntosPorMetro = 72 / 0.0254 / 50; // a 1:50
inline constexpr double kLargo = 6, kAncho = 4;            // m
inline constexpr double kPuertaDesde = 1.0, kPuerta = 0.90; // m desde la esquina de abajo a la izquierda
inline constexpr double kVentanaDesde = 2.4, kVentana = 1.20; // m desde la esquina de arriba a la izquierda
// La esquina de arriba a la izquierda del local, en puntos.
inline const QPointF kEsquina(40 / 25.4 * 72, 40 / 25.4 * 72);

// El punto del plano a (x, y) metros de la esquina, hacia la derecha y hacia abajo.
inline QPointF punto(double x, double y) { return kEsquina + QPointF(x, y) * kPuntosPorMetro; }

// Escribe el plano en `ruta` con `paginas` copias de la hoja; false si no se pudo.
bool escribir(const QString &ruta, int paginas = 1);

} // namespace planoPrueba
