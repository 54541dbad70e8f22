#include "encuadre.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace tabicor {

QRect dentroDe(const QRect &ventana, const QRect &area, const QSize &minimo)
{
    QRect r(ventana.topLeft(), ventana.size().boundedTo(area.size()).expandedTo(minimo));
    // Más grande que el área solo si su mínimo lo pide: entonces queda arriba a la izquierda.
    r.moveLeft(qMax(area.left(), qMin(r.left(), area.right() + 1 - r.width())));
    r.moveTop(qMax(area.top(), qMin(r.top(), area.bottom() + 1 - r.height())));
    return r;
}

namespace {

class Encuadre : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        if (e->type() == QEvent::Show && objeto->isWidgetType()) {
            auto *v = static_cast<QWidget *>(objeto);
            const Qt::WindowType tipo = v->windowType();
            if (v->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Tool) && v->screen())
                encuadrar(*v);
        }
        return false;
    }

private:
    static void encuadrar(QWidget &v)
    {
        // La primera vez que se muestra todavía no tiene marco: se le supone el de la ventana
        // activa, que el sistema de ventanas ya decoró.
        QMargins marco(v.geometry().left() - v.frameGeometry().left(), v.geometry().top() - v.frameGeometry().top(),
                       v.frameGeometry().right() - v.geometry().right(), v.frameGeometry().bottom() - v.geometry().bottom());
        if (marco.isNull())
            if (const QWidget *activa = QApplication::activeWindow())
                marco = QMargins(activa->geometry().left() - activa->frameGeometry().left(),
                                 activa->geometry().top() - activa->frameGeometry().top(),
                                 activa->frameGeometry().right() - activa->geometry().right(),
                                 activa->frameGeometry().bottom() - activa->geometry().bottom());
        const QRect area = v.screen()->availableGeometry();
        const QRect conMarco = v.geometry().marginsAdded(marco);
        if (area.contains(conMarco))
            return;
        const QRect r = dentroDe(conMarco, area, v.minimumSizeHint().grownBy(marco).expandedTo(v.minimumSize().grownBy(marco)))
                            .marginsRemoved(marco);
        v.setGeometry(r);
    }
};

} // namespace

void encuadrarVentanas()
{
    static Encuadre *filtro = nullptr;
    if (!filtro) {
        filtro = new Encuadre(qApp);
        qApp->installEventFilter(filtro);
    }
}

} // namespace tabicor
