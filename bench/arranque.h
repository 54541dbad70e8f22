#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace banco {

// Shows the window and runs the event loop until the window has been exposed and painted and the
// loop has nothing left to do (a zero timer fires only once the pending events are handled).
// Both start-up modes end here, so that they stop at the same point.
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
