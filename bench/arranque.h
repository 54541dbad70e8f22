#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace banco {

// Muestra la ventana y corre el bucle de eventos hasta que la ventana se expuso y se pintó y el
// bucle no tiene nada más que hacer (un temporizador en cero se dispara recién cuando se atendieron
// los eventos pendientes). Los dos modos de arranque terminan acá, para parar en el mismo punto.
inline int mostrarHastaQuieta(QWidget &ventana)
{
    struct Pintura : QObject
    {
        int veces = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++veces;
            return false;
        }
    } pintura;
    ventana.installEventFilter(&pintura);
    ventana.show();

    QTimer quieta;
    quieta.setInterval(0);
    QObject::connect(&quieta, &QTimer::timeout, [&] {
        const QWindow *w = ventana.windowHandle();
        if (w && w->isExposed() && pintura.veces > 0)
            QCoreApplication::quit();
    });
    quieta.start();
    const int codigo = QApplication::exec();
    ventana.removeEventFilter(&pintura);
    return codigo;
}

} // namespace banco
