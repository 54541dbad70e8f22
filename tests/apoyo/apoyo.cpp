#include "apoyo.h"

#include "selection/cadenas.h"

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

bool irACalculoComoUsuario(tabicor::frmTabicor &w, tabicor::frmTabicor::Familia familia)
{
    using tabicor::frmTabicor;
    if (w.paginaActual() != frmTabicor::Pagina::Inicio || !w.cmdSiguiente->isEnabled())
        return false;
    QTest::mouseClick(w.optOpción[static_cast<size_t>(frmTabicor::indiceOpcion(familia))], Qt::LeftButton);
    QTest::mouseClick(w.cmdSiguiente, Qt::LeftButton);
    if (w.paginaActual() != frmTabicor::paginaPreguntas(familia))
        return false;
    for (const tabicor::seleccion::Pregunta &p : tabicor::seleccion::cadena(familia).preguntas) {
        auto *lista = w.findChild<tabicor::ListaPregunta *>(p.lista);
        if (!lista || !lista->isEnabled() || lista->count() == 0)
            return false;
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Down);
        if (!lista->haySeleccion())
            return false;
    }
    QTest::mouseClick(w.cmdSiguiente, Qt::LeftButton);
    if (w.paginaActual() != frmTabicor::Pagina::Resultado)
        return false;
    QTest::mouseClick(w.cmdSiguiente, Qt::LeftButton);
    return w.paginaActual() == frmTabicor::Pagina::Calculo;
}

} // namespace prueba
