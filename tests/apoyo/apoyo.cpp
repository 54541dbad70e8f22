#include "apoyo.h"

#include "selection/cadenas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace prueba {

void prepararEntorno(const char *localidad)
{
    // Lo que el programa recuerda (lugares de las ventanas, carpetas, obras recientes) va a una
    // carpeta de la prueba, nunca a los ajustes de quien la corre.
    static QTemporaryDir ajustes;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes.path());
    // Y los datos (la copia de recuperación de la obra, la lista de precios) tampoco van a los del
    // usuario; un proceso hijo de la prueba hereda la carpeta de su padre.
    if (!qEnvironmentVariableIsSet("TABICOR_PRUEBA_DATOS")) {
        static QTemporaryDir datos;
        qputenv("TABICOR_PRUEBA_DATOS", datos.path().toUtf8());
    }
    qputenv("XDG_DATA_HOME", qgetenv("TABICOR_PRUEBA_DATOS"));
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

QPushButton *opcion(const tabicor::frmTabicor &w, int indice)
{
    return control<QPushButton>(w, QStringLiteral("optOpción(%1)").arg(indice).toUtf8().constData());
}

bool irACalculoComoUsuario(tabicor::frmTabicor &w, tabicor::frmTabicor::Familia familia)
{
    using tabicor::frmTabicor;
    if (w.paginaActual() != frmTabicor::Pagina::Inicio || !prueba::control<QPushButton>(w, "cmdSiguiente")->isEnabled())
        return false;
    QTest::mouseClick(prueba::opcion(w, frmTabicor::indiceOpcion(familia)), Qt::LeftButton);
    QTest::mouseClick(prueba::control<QPushButton>(w, "cmdSiguiente"), Qt::LeftButton);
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
    QTest::mouseClick(prueba::control<QPushButton>(w, "cmdSiguiente"), Qt::LeftButton);
    if (w.paginaActual() != frmTabicor::Pagina::Resultado)
        return false;
    QTest::mouseClick(prueba::control<QPushButton>(w, "cmdSiguiente"), Qt::LeftButton);
    return w.paginaActual() == frmTabicor::Pagina::Calculo;
}

namespace {

// Elige, con las flechas, el ítem `indice` de una lista que tiene el foco.
void elegirItem(tabicor::ListaPregunta *lista, int indice)
{
    lista->setFocus();
    while (lista->currentIndex() < indice)
        QTest::keyClick(lista, Qt::Key_Down);
    while (lista->currentIndex() > indice)
        QTest::keyClick(lista, Qt::Key_Up);
}

// Recorre las ramas de las listas desde la `k`-ésima, en orden, hasta que una búsqueda muestra el
// sistema `id`; de una búsqueda que no lo trae vuelve a las preguntas con "< Anterior".
bool buscarRama(tabicor::frmTabicor &w, const std::vector<tabicor::seleccion::Pregunta> &preguntas, size_t k,
                const QString &id, const Respuestas &respuestas)
{
    using tabicor::frmTabicor;
    auto *siguiente = w.findChild<QAbstractButton *>(QStringLiteral("cmdSiguiente"));
    if (k == preguntas.size()) {
        if (!siguiente->isEnabled())
            return false;
        QTest::mouseClick(siguiente, Qt::LeftButton);
        if (w.paginaActual() != frmTabicor::Pagina::Resultado)
            return false;
        auto *siguienteReg = w.findChild<QAbstractButton *>(QStringLiteral("cmdSiguienteReg"));
        for (;;) {
            if (w.sistemaImpreso() == id)
                return true;
            if (!siguienteReg->isEnabled())
                break;
            QTest::mouseClick(siguienteReg, Qt::LeftButton);
        }
        QTest::mouseClick(w.findChild<QAbstractButton *>(QStringLiteral("cmdAnterior")), Qt::LeftButton);
        return false;
    }
    auto *lista = w.findChild<tabicor::ListaPregunta *>(preguntas[k].lista);
    if (!lista || !lista->isEnabled())
        return false;
    const auto fija = respuestas.find(preguntas[k].lista);
    for (int i = 0; i < lista->count(); ++i) {
        if (fija != respuestas.end() && lista->indiceClave(*fija) != i)
            continue;
        elegirItem(lista, i);
        if (lista->currentIndex() != i)
            return false;
        if (buscarRama(w, preguntas, k + 1, id, respuestas))
            return true;
    }
    return false;
}

} // namespace

bool irAResultadoComoUsuario(tabicor::frmTabicor &w, tabicor::frmTabicor::Familia familia, const QString &idSistema,
                             const Respuestas &respuestas)
{
    using tabicor::frmTabicor;
    auto *siguiente = w.findChild<QAbstractButton *>(QStringLiteral("cmdSiguiente"));
    // Desde cualquier página se vuelve al inicio con "< Anterior", como lo haría el usuario.
    auto *anterior = w.findChild<QAbstractButton *>(QStringLiteral("cmdAnterior"));
    for (int paso = 0; paso < 4 && w.paginaActual() != frmTabicor::Pagina::Inicio && anterior->isEnabled(); ++paso)
        QTest::mouseClick(anterior, Qt::LeftButton);
    if (w.paginaActual() != frmTabicor::Pagina::Inicio || !siguiente->isEnabled())
        return false;
    QTest::mouseClick(opcion(w, frmTabicor::indiceOpcion(familia)), Qt::LeftButton);
    QTest::mouseClick(siguiente, Qt::LeftButton);
    if (w.paginaActual() != frmTabicor::paginaPreguntas(familia))
        return false;
    // Una rama sin sistemas lo dice en un mensaje: se contesta para seguir con la próxima.
    Mensajes mensajes;
    return buscarRama(w, tabicor::seleccion::cadena(familia).preguntas, 0, idSistema, respuestas);
}

bool irACalculoComoUsuario(tabicor::frmTabicor &w, tabicor::frmTabicor::Familia familia, const QString &idSistema,
                           const Respuestas &respuestas)
{
    if (!irAResultadoComoUsuario(w, familia, idSistema, respuestas))
        return false;
    QTest::mouseClick(w.findChild<QAbstractButton *>(QStringLiteral("cmdSiguiente")), Qt::LeftButton);
    return w.paginaActual() == tabicor::frmTabicor::Pagina::Calculo;
}

} // namespace prueba
