#include "apoyo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace prueba {

void prepararEntorno(const char *localidad)
{
    prepararLocalidad(localidad);
    tabicor::prepararAplicacion();
}

Mensajes::Mensajes()
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { revisar(); });
    m_timer.start();
}

Mensajes::~Mensajes() = default;

void Mensajes::revisar()
{
    auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!caja || caja->property("respondida").toBool())
        return;
    caja->setProperty("respondida", true);
    Mensaje m;
    m.texto = caja->text();
    m.titulo = caja->windowTitle();
    m.icono = caja->icon();
    m.botones = caja->buttons().size();
    m_vistos.push_back(m);
    QAbstractButton *ok = caja->button(QMessageBox::Ok);
    if (ok)
        ok->click();
    else
        caja->reject();
}

QStringList Mensajes::textos() const
{
    QStringList r;
    for (const auto &m : m_vistos)
        r << m.texto;
    return r;
}

std::unique_ptr<tabicor::frmTabicor> abrirVentana(const QString &carpeta, bool mostrar)
{
    auto v = std::make_unique<tabicor::frmTabicor>(carpeta);
    v->Form_Load();
    if (mostrar) {
        v->show();
        v->activateWindow();
        if (!QTest::qWaitForWindowExposed(v.get()))
            qWarning("la ventana no llegó a mostrarse");
    }
    return v;
}

} // namespace prueba
