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

// Los textos propios de Qt (los diálogos de imprimir y de elegir archivo, los botones Guardar,
// Descartar, Cancelar, Aceptar) en castellano, de las traducciones que trae Qt. El programa habla
// castellano: con un idioma del sistema en castellano se usa su variante si Qt la trae; con otro
// idioma, el castellano igual, para que una misma ventana no mezcle dos idiomas. Dice si encontró
// las traducciones. Corre una sola vez; necesita el objeto aplicación.
bool cargarTraduccionesQt();

} // namespace tabicor
