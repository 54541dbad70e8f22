#pragma once

#include <QApplication>

namespace tabicor {

// El objeto aplicación. Cada manejador que lee el catálogo o imprime atrapa sus propias fallas;
// esta es la última guardia, para que una falla que ningún manejador previó sea un mensaje y el
// programa siga en vez de terminar de golpe. El código de Qt no está hecho para que lo atraviesen
// excepciones: esta guardia es el último recurso, no una manera de informar errores.
class Aplicacion : public QApplication
{
public:
    Aplicacion(int &argc, char **argv);
    bool notify(QObject *destino, QEvent *evento) override;
};

} // namespace tabicor
