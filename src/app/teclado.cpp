// Las teclas antes que los controles: Enter avanza como Tab salvo que lo tome un botón, Esc cancela.
#include "frmTabicor.h"

#include <QApplication>
#include <QKeyEvent>

namespace tabicor {

bool frmTabicor::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && objeto->isWidgetType()) {
        auto *w = static_cast<QWidget *>(objeto);
        if (w->window() == this)
            return Form_KeyPress(w, static_cast<QKeyEvent *>(evento));
    }
    return QWidget::eventFilter(objeto, evento);
}

bool frmTabicor::Form_KeyPress(QWidget *destino, QKeyEvent *tecla)
{
    const int k = tecla->key();
    if (tecla->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    if (k == Qt::Key_Escape) {
        if (cmdCancelar->isEnabled())
            cmdCancelar->click();
        return true;
    }
    if (k != Qt::Key_Return && k != Qt::Key_Enter)
        return false;

    // Primero la regla de los diálogos: un botón enfocado toma el Enter, después el predeterminado.
    auto *boton = qobject_cast<QPushButton *>(destino);
    if (boton && !boton->isCheckable() && boton->isEnabled() && boton->isVisible()) {
        boton->click();
        return true;
    }
    if (cmdSiguiente->isDefault() && cmdSiguiente->isEnabled() && cmdSiguiente->isVisible()) {
        cmdSiguiente->click();
        return true;
    }
    // Solo un Enter que ningún botón toma avanza, como un Tab encolado para después de este manejador.
    QWidget *foco = QApplication::focusWidget();
    QCoreApplication::postEvent(foco ? foco : destino,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    return true;
}

} // namespace tabicor
