// What every question list does alike, through the real window: the cascade, leaving and coming
// back, the keys a list takes, the help box, and what the user sees when the catalogue fails.
#include "test_seleccion_comun.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>

using namespace prueba::listas;
using tabicor::estaHabilitado;
using tabicor::esVisible;

namespace {

const QString kAyudaAltura = QStringLiteral(
    "Seleccione el valor de altura inmediatamente mayor a la altura de la pared a construir.\r\n"
    "Consulte a nuestro Departamento Técnico por soluciones con Alturas no indicadas en el Asistente");
const QString kAyudaEspesor = QStringLiteral(
    "Seleccione el espesor final de la pared a construir. Los valores de uso más común en paredes dentro de una "
    "Unidad Funcional es de 9,5cm ó 10cm. En paredes divisorias de Unidades Funcionales, es de 12cm ó 13cm.\r\n"
    "Consulte a nuestro Departamento Técnico por soluciones con espesores no indicados en el Asistente");
const QString kAyudaFuego = QStringLiteral(
    "En el caso de paredes dentro de una Unidad Funcional, no existen requisitos específicos respecto a la "
    "resistencia al fuego (con excepción de casos especiales, como ser salas de cómputos, archivos, etc.). En el "
    "caso de paredes Diviosrias de Unidades Funcionales o ubicadas en Medios Exigidos de salida, la resistencia al "
    "fuego requerida es de F60 como mínimo.\r\n"
    "Las Paredes Simples clasifican F30, ya sea se utilice Placas Estándar o Resistente al Fuego. Las Paredes "
    "Dobles con placa Estándar clasifican F60 y las Paredes Dobles con Placa Resistente al Fuego clasifican F90 o "
    "F120, según el espesor de la Placa");
const QString kAyudaAislacion = QStringLiteral(
    "El valor de aislación acústica mínimo indicado en la Norma IRAM 4044, para paredes dentro de una misma Unidad "
    "Funcional, es de 37dB (40dB ó 44dB, según el destino del local). En caso de paredes Divisorias de Unidades "
    "Funcionales, la aislación acústica mínima recomendada es de 44dB). ATENCION: Las paredes Divisorias de "
    "Unidades Funcionales deben llevar aislación acústica en su interior, de acuerdo a la aprobación vigente.\r\n"
    "Consulte a nuestro Departamento Técnico por soluciones con valores de aislamiento acústica no indicados en "
    "el asistente");
const QString kAyudaEspesorRev = QStringLiteral("Seleccione el espesor final del revestimiento a construir. ");

// The help box's text as the window holds it.
QString ayuda(const tabicor::frmTabicor &v)
{
    return v.txtAyuda->toPlainText();
}

// The box keeps the two paragraphs of a fixed text as paragraphs of its own.
QString enParrafos(QString texto)
{
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

class PruebaListas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void cascada_data();
    void cascada();
    void teclas_data();
    void teclas();
    void ayudaDelItem();
    void ayudaFija_data();
    void ayudaFija();
    void ayudaFijaConElRaton_data() { ayudaFija_data(); }
    void ayudaFijaConElRaton();
    void ayudaAlElegir_data();
    void ayudaAlElegir();
    void primeraListaVacia_data();
    void primeraListaVacia();
    void catalogoQueFalla();
    void capturas();
};

void PruebaListas::cascada_data()
{
    QTest::addColumn<int>("opcion");
    QTest::addColumn<QStringList>("camino");
    QTest::addColumn<QString>("ayudaPrimera");

    QTest::newRow("paredes") << 0 << QStringList{"C1", "C10", "C2,6", "C21", "C31", "C41"} << "Ayuda interior";
    QTest::newRow("cielorrasos") << 1 << QStringList{"C1", "C2"} << "Ayuda vivienda";
    QTest::newRow("revestimientos") << 2 << QStringList{"C1", "C5", "C1", "C1"} << "Ayuda uso rev";
}

void PruebaListas::cascada()
{
    QFETCH(int, opcion);
    QFETCH(QStringList, camino);
    QFETCH(QString, ayudaPrimera);

    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes;
    irAFamilia(*v, opcion);
    const auto listas = listasDe(*v, opcion);
    const int n = static_cast<int>(listas.size());

    // First fill: the first list offered and focused, the others closed.
    QVERIFY(esVisible(paginaDe(*v, opcion)));
    QVERIFY(listas[0]->count() > 0 && !listas[0]->haySeleccion());
    QCOMPARE(QApplication::focusWidget(), listas[0]);
    for (int i = 1; i < n; ++i)
        QVERIFY(cerrada(listas[static_cast<size_t>(i)]));
    QVERIFY(!v->cmdSiguiente->isEnabled());
    QVERIFY(v->cmdAnterior->isEnabled());

    // "Sigui&ente >" comes with the last list only.
    for (int i = 0; i < n; ++i) {
        elegir(listas[static_cast<size_t>(i)], camino[i]);
        QCOMPARE(v->cmdSiguiente->isEnabled(), i == n - 1);
        if (i + 1 < n) {
            QVERIFY(estaHabilitado(listas[static_cast<size_t>(i + 1)]));
            QVERIFY(listas[static_cast<size_t>(i + 1)]->count() > 0);
            QVERIFY(!listas[static_cast<size_t>(i + 1)]->haySeleccion());
        }
    }
    elegir(listas.back(), camino.last());
    QVERIFY(v->cmdSiguiente->isEnabled());

    // The same item again, one list above the last: the last is refilled with nothing chosen.
    prueba::Sentencias sentencias(v->cnBase);
    elegir(listas[static_cast<size_t>(n - 2)], camino[n - 2]);
    QVERIFY(sentencias.cantidad() > 0);
    QVERIFY(!v->cmdSiguiente->isEnabled());
    QVERIFY(estaHabilitado(listas.back()) && listas.back()->count() > 0 && !listas.back()->haySeleccion());

    // Again in list 1 after the whole chain: list 2 offered, the rest closed.
    elegirCamino(listas, camino);
    QVERIFY(v->cmdSiguiente->isEnabled());
    elegir(listas[0], camino[0]);
    QVERIFY(!v->cmdSiguiente->isEnabled());
    QVERIFY(estaHabilitado(listas[1]) && listas[1]->count() > 0 && !listas[1]->haySeleccion());
    for (int i = 2; i < n; ++i)
        QVERIFY(cerrada(listas[static_cast<size_t>(i)]));

    // Leaving for the start page and coming back runs nothing and keeps every choice.
    elegirCamino(listas, camino);
    sentencias.olvidar();
    QTest::mouseClick(v->cmdAnterior, Qt::LeftButton);
    QVERIFY(esVisible(v->frmSeleccion1));
    QTest::mouseClick(v->cmdSiguiente, Qt::LeftButton);
    QVERIFY(esVisible(paginaDe(*v, opcion)));
    QCOMPARE(sentencias.cantidad(), 0);
    for (int i = 0; i < n; ++i)
        QCOMPARE(listas[static_cast<size_t>(i)]->claveSeleccionada(), camino[i]);
    QVERIFY(v->cmdSiguiente->isEnabled());
    QVERIFY(v->cmdAnterior->isEnabled());
    QCOMPARE(QApplication::focusWidget(), listas[0]);
    QVERIFY(esVisible(v->txtAyuda));
    QCOMPARE(ayuda(*v), ayudaPrimera);

    // With the chain left half answered, the page comes back with "Sigui&ente >" disabled.
    elegir(listas[0], camino[0]);
    QTest::mouseClick(v->cmdAnterior, Qt::LeftButton);
    QTest::mouseClick(v->cmdSiguiente, Qt::LeftButton);
    QVERIFY(!v->cmdSiguiente->isEnabled());
    QCOMPARE(listas[0]->claveSeleccionada(), camino[0]);
    QVERIFY(mensajes.vistos().empty());
}

void PruebaListas::teclas_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");

    // "D" would jump to "Divisoria", Space and F4 would open the list, End would choose the last item.
    QTest::newRow("letra") << int(Qt::Key_D) << int(Qt::NoModifier);
    QTest::newRow("espacio") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
    QTest::newRow("fin") << int(Qt::Key_End) << int(Qt::NoModifier);
    QTest::newRow("Alt+abajo") << int(Qt::Key_Down) << int(Qt::AltModifier);
}

// Only Up and Down reach a list; a choice made with them cascades like one made with the mouse.
void PruebaListas::teclas()
{
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    const auto k = static_cast<Qt::Key>(tecla);
    const auto m = static_cast<Qt::KeyboardModifiers>(modificadores);

    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes; // a message box left unanswered would stall the test
    irAFamilia(*v, 0);
    QCOMPARE(QApplication::focusWidget(), v->cmbUso);
    prueba::Sentencias sentencias(v->cnBase);

    QTest::keyClick(v->cmbUso, k, m);
    QVERIFY(!v->cmbUso->haySeleccion());
    QVERIFY(!v->cmbUso->view()->isVisible());
    QCOMPARE(sentencias.cantidad(), 0);
    QVERIFY(cerrada(v->cmbSubUso));

    QTest::keyClick(v->cmbUso, Qt::Key_Down);
    QCOMPARE(v->cmbUso->claveSeleccionada(), QStringLiteral("C1"));
    QCOMPARE(ordenadas(claves(v->cmbSubUso)), (QStringList{"C10", "C11", "C12"}));
    QCOMPARE(ayuda(*v), QStringLiteral("Ayuda interior"));
    QTest::keyClick(v->cmbUso, Qt::Key_Down);
    QCOMPARE(v->cmbUso->claveSeleccionada(), QStringLiteral("C2"));
    QCOMPARE(claves(v->cmbSubUso), QStringList{"C13"});
    QTest::keyClick(v->cmbUso, Qt::Key_Up);
    QCOMPARE(v->cmbUso->claveSeleccionada(), QStringLiteral("C1"));
    QCOMPARE(claves(v->cmbSubUso).size(), 3);

    sentencias.olvidar();
    QTest::keyClick(v->cmbUso, k, m);
    QCOMPARE(v->cmbUso->claveSeleccionada(), QStringLiteral("C1"));
    QVERIFY(!v->cmbUso->view()->isVisible());
    QCOMPARE(sentencias.cantidad(), 0);
    QVERIFY(mensajes.vistos().empty());
}

// Item help: set at fill (a null one is empty), or by the second statement, which skips the rows
// that are not in the list; a list that gets the focus with nothing chosen leaves the box alone;
// leaving a list empties it.
void PruebaListas::ayudaDelItem()
{
    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes; // a message box left unanswered would stall the test
    irAFamilia(*v, 0);
    QCOMPARE(ayuda(*v), QString());

    elegir(v->cmbUso, QStringLiteral("C1"));
    QCOMPARE(ayuda(*v), QStringLiteral("Ayuda interior"));
    elegir(v->cmbUso, QStringLiteral("C2"));
    QCOMPARE(ayuda(*v), QString());
    elegir(v->cmbUso, QStringLiteral("C1"));

    const QStringList esperadas{"Ayuda dormitorio", "Ayuda baño", ""}; // C10, C11, C12 (null)
    const QStringList llaves{"C10", "C11", "C12"};
    QCOMPARE(v->cmbSubUso->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(v->cmbSubUso->tagItem(v->cmbSubUso->indiceClave(llaves[i])), esperadas[i]);

    v->cmbSubUso->setFocus(); // nothing chosen: the box stays as cmbUso's LostFocus left it
    QCOMPARE(ayuda(*v), QString());
    elegir(v->cmbSubUso, QStringLiteral("C11"));
    QCOMPARE(ayuda(*v), QStringLiteral("Ayuda baño"));
    v->cmbUso->setFocus();
    QCOMPARE(ayuda(*v), QStringLiteral("Ayuda interior"));
    v->cmbSubUso->setFocus();
    QCOMPARE(ayuda(*v), QStringLiteral("Ayuda baño"));
    v->cmdAnterior->setFocus();
    QCOMPARE(ayuda(*v), QString());

    elegir(v->cmbUso, QStringLiteral("C2"));
    v->cmbSubUso->setFocus();
    v->cmbUso->setFocus();
    QCOMPARE(ayuda(*v), QString()); // the chosen use's help is null
}

void PruebaListas::ayudaFija_data()
{
    QTest::addColumn<int>("opcion");
    QTest::addColumn<QStringList>("camino"); // up to the list
    QTest::addColumn<QString>("texto");

    QTest::newRow("altura") << 0 << QStringList{"C1", "C10"} << kAyudaAltura;
    QTest::newRow("espesor") << 0 << QStringList{"C1", "C10", "C3"} << kAyudaEspesor;
    QTest::newRow("resistencia") << 0 << QStringList{"C1", "C10", "C3", "C21"} << kAyudaFuego;
    QTest::newRow("aislación") << 0 << QStringList{"C1", "C10", "C3", "C21", "C32"} << kAyudaAislacion;
    QTest::newRow("espesor de revestimiento") << 2 << QStringList{"C1", "C5", "C2"} << kAyudaEspesorRev;
}

// A list with fixed help shows it on focus, whatever is chosen, and a choice leaves it there.
void PruebaListas::ayudaFija()
{
    QFETCH(int, opcion);
    QFETCH(QStringList, camino);
    QFETCH(QString, texto);
    texto = enParrafos(texto);

    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes; // a message box left unanswered would stall the test
    irAFamilia(*v, opcion);
    const auto listas = listasDe(*v, opcion);
    elegirCamino(listas, camino);
    ListaPregunta *lista = listas[static_cast<size_t>(camino.size())];

    lista->setFocus();
    QCOMPARE(ayuda(*v), texto);
    QTest::keyClick(lista, Qt::Key_Down);
    QVERIFY(lista->haySeleccion());
    QCOMPARE(ayuda(*v), texto);
    listas[0]->setFocus();
    lista->setFocus();
    QCOMPARE(ayuda(*v), texto);
    v->cmdAnterior->setFocus();
    QCOMPARE(ayuda(*v), QString());
}

// The user opens the list with the mouse, the first time and again, and picks an item in the
// real drop-down: the fixed help stays in the box throughout.
void PruebaListas::ayudaFijaConElRaton()
{
    QFETCH(int, opcion);
    QFETCH(QStringList, camino);
    QFETCH(QString, texto);
    texto = enParrafos(texto);

    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes;
    irAFamilia(*v, opcion);
    const auto listas = listasDe(*v, opcion);
    elegirCamino(listas, camino);
    ListaPregunta *lista = listas[static_cast<size_t>(camino.size())];
    QVERIFY(lista->count() > 0);

    for (int vez = 0; vez < 2; ++vez) {
        QTest::mouseClick(lista, Qt::LeftButton);
        QAbstractItemView *vista = lista->view();
        QTRY_VERIFY(vista->isVisible());
        QCOMPARE(ayuda(*v), texto);
        const QModelIndex item = vista->model()->index(vez % lista->count(), 0);
        // A drop-down takes no click in the instant it opens (it would be the opening click's own
        // release): the user's pick comes a moment later.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(item).center());
        QTRY_VERIFY(!vista->isVisible());
        QCOMPARE(lista->currentIndex(), vez % lista->count());
        QCOMPARE(ayuda(*v), texto);
    }
}

void PruebaListas::ayudaAlElegir_data()
{
    QTest::addColumn<int>("opcion");
    QTest::addColumn<QStringList>("camino");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("siguiente");

    QTest::newRow("uso de cielorraso") << 1 << QStringList{"C1"} << "Ayuda vivienda" << false;
    QTest::newRow("estructura") << 1 << QStringList{"C1", "C1"} << "Ayuda suspendida" << true;
    QTest::newRow("estructura sin ayuda") << 1 << QStringList{"C1", "C2"} << "" << true;
    QTest::newRow("uso específico de revestimiento") << 2 << QStringList{"C1", "C5"} << "Ayuda húmedo" << false;
    QTest::newRow("altura de revestimiento") << 2 << QStringList{"C1", "C5", "C2"} << "Ayuda altura 2" << false;
    // A list with fixed help does not touch the box when chosen.
    QTest::newRow("altura de pared") << 0 << QStringList{"C1", "C10", "C3"} << "Ayuda dormitorio" << false;
}

void PruebaListas::ayudaAlElegir()
{
    QFETCH(int, opcion);
    QFETCH(QStringList, camino);
    QFETCH(QString, texto);
    QFETCH(bool, siguiente);

    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes; // a message box left unanswered would stall the test
    irAFamilia(*v, opcion);
    elegirCamino(listasDe(*v, opcion), camino);
    QCOMPARE(ayuda(*v), texto);
    QCOMPARE(v->cmdSiguiente->isEnabled(), siguiente);
}

void PruebaListas::primeraListaVacia_data()
{
    QTest::addColumn<int>("opcion");
    QTest::newRow("paredes") << 0;
    QTest::newRow("cielorrasos") << 1;
    QTest::newRow("revestimientos") << 2;
}

// A catalogue without any system of the family: the message, a usable page, and the question
// asked again on the next visit.
void PruebaListas::primeraListaVacia()
{
    QFETCH(int, opcion);
    prueba::CatalogoPrueba cat(QString{});
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes;
    irAFamilia(*v, opcion);

    QCOMPARE(mensajes.textos(), QStringList{"No existen usos generales disponibles!"});
    QCOMPARE(mensajes.vistos().front().titulo, QStringLiteral("Error de datos!"));
    QCOMPARE(mensajes.vistos().front().icono, QMessageBox::Critical);
    const auto listas = listasDe(*v, opcion);
    QVERIFY(esVisible(paginaDe(*v, opcion)));
    for (ListaPregunta *l : listas)
        QVERIFY(cerrada(l));
    QVERIFY(!v->cmdSiguiente->isEnabled());
    QVERIFY(v->cmdAnterior->isEnabled());
    // The message box took the activation; the window gets it back with the focus on the button.
    QCOMPARE(v->focusWidget(), v->cmdAnterior);
    v->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), v->cmdAnterior);
    listas[0]->setFocus();
    QCOMPARE(QApplication::focusWidget(), v->cmdAnterior);

    QTest::keyClick(v->cmdAnterior, Qt::Key_Return);
    QVERIFY(esVisible(v->frmSeleccion1));
    QTest::mouseClick(v->cmdSiguiente, Qt::LeftButton);
    QCOMPARE(mensajes.vistos().size(), size_t(2));
    QVERIFY(esVisible(paginaDe(*v, opcion)));
}

// A statement the catalogue rejects is told, and the window stays usable where it was.
void PruebaListas::catalogoQueFalla()
{
    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo)
                               + QStringLiteral("DROP TABLE SubUso; DROP TABLE UsoCiel;"
                                                "ALTER TABLE SubUsoRev DROP COLUMN Ayuda;"));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes;

    // A choice whose next list cannot be read: the list stays closed, the page usable.
    irAFamilia(*v, 0);
    elegir(v->cmbUso, QStringLiteral("C1"));
    QCOMPARE(mensajes.vistos().size(), size_t(1));
    QVERIFY(mensajes.vistos().front().texto.contains(QStringLiteral("usos específicos")));
    QVERIFY(mensajes.vistos().front().texto.contains(QStringLiteral("SubUso")));
    QCOMPARE(v->cmbUso->claveSeleccionada(), QStringLiteral("C1"));
    QCOMPARE(ayuda(*v), QStringLiteral("Ayuda interior")); // the message box does not empty the help
    QVERIFY(cerrada(v->cmbSubUso));
    QVERIFY(!v->cmdSiguiente->isEnabled());
    elegir(v->cmbUso, QStringLiteral("C2"));
    QCOMPARE(mensajes.vistos().size(), size_t(2));
    QTest::mouseClick(v->cmdAnterior, Qt::LeftButton);
    QVERIFY(esVisible(v->frmSeleccion1));

    // A first list that cannot be read: the start page stays, ready for another family.
    mensajes.olvidar();
    irAFamilia(*v, 1);
    QCOMPARE(mensajes.vistos().size(), size_t(1));
    QVERIFY(mensajes.vistos().front().texto.contains(QStringLiteral("UsoCiel")));
    QVERIFY(esVisible(v->frmSeleccion1) && estaHabilitado(v->frmSeleccion1));
    QVERIFY(!esVisible(v->frmCielorraso));
    QVERIFY(v->cmdSiguiente->isEnabled());
    QVERIFY(!v->cmdAnterior->isEnabled());
    QVERIFY(!esVisible(v->txtAyuda));

    // Help texts that cannot be read: told, and the list is offered all the same, without help.
    mensajes.olvidar();
    irAFamilia(*v, 2);
    QVERIFY(esVisible(v->frmRevestimientos));
    elegir(v->cmbRevUsoGral, QStringLiteral("C1"));
    QCOMPARE(mensajes.vistos().size(), size_t(1));
    QVERIFY(mensajes.vistos().front().texto.contains(QStringLiteral("la ayuda de los usos específicos")));
    QCOMPARE(ordenadas(claves(v->cmbRevUsoEsp)), (QStringList{"C5", "C6"}));
    QVERIFY(estaHabilitado(v->cmbRevUsoEsp));
    elegir(v->cmbRevUsoEsp, QStringLiteral("C5"));
    QCOMPARE(v->cmbRevUsoEsp->tagSeleccionado(), QString());
    QCOMPARE(ordenadas(claves(v->cmbRevAltMax)), (QStringList{"C1", "C2"}));
    QCOMPARE(mensajes.vistos().size(), size_t(1));
}

// Pictures of the three question pages with their lists filled, for a person to look at. They are
// written only where TABICOR_CAPTURAS names a folder.
void PruebaListas::capturas()
{
    const QString carpeta = qEnvironmentVariable("TABICOR_CAPTURAS");
    if (carpeta.isEmpty())
        QSKIP("TABICOR_CAPTURAS no indica una carpeta");
    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes; // a message box left unanswered would stall the test
    const struct {
        int opcion;
        QStringList camino;
        const char *archivo;
    } paginas[] = {{0, {"C1", "C10", "C2,6", "C21", "C31", "C41"}, "paredes.png"},
                   {1, {"C1", "C1"}, "cielorrasos.png"},
                   {2, {"C1", "C5", "C2", "C2"}, "revestimientos.png"}};
    for (const auto &p : paginas) {
        irAFamilia(*v, p.opcion);
        const auto listas = listasDe(*v, p.opcion);
        elegirCamino(listas, p.camino);
        listas[listas.size() > 2 ? 2 : 1]->setFocus();
        QVERIFY(v->grab().save(QDir(carpeta).filePath(QString::fromLatin1(p.archivo))));
        QTest::mouseClick(v->cmdAnterior, Qt::LeftButton);
    }
}

QTEST_MAIN(PruebaListas)
#include "test_seleccion.moc"
