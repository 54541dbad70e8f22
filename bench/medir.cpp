#include "medir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace banco {

Respondedor::Respondedor(int intervaloMs)
{
    m_timer.setInterval(intervaloMs);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { revisar(); });
    m_timer.start();
}

void Respondedor::revisar()
{
    auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!caja || caja->property("respondida").toBool())
        return;
    caja->setProperty("respondida", true);
    m_vistos << caja->text();
    if (QAbstractButton *ok = caja->button(QMessageBox::Ok))
        ok->click();
    else
        caja->reject();
}

} // namespace banco
