// Lo que hacen igual todas las listas de preguntas, a través de la ventana real: la cascada, salir
// y volver, las teclas que toma una lista, el cuadro de ayuda, y lo que ve el usuario cuando falla
// el catálogo.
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

// El texto del cuadro de ayuda como lo tiene la ventana.
QString ayuda(const tabicor::frmTabicor &v)
{
    return prueba::control<QPlainTextEdit>(v, "txtAyuda")->toPlainText();
}

// El cuadro conserva los dos párrafos de un texto fijo como párrafos propios.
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

    // Primer llenado: la primera lista ofrecida y con el foco, las demás cerradas.
    QVERIFY(esVisible(paginaDe(*v, opcion)));
    QVERIFY(listas[0]->count() > 0 && !listas[0]->haySeleccion());
    QCOMPARE(QApplication::focusWidget(), listas[0]);
    for (int i = 1; i < n; ++i)
        QVERIFY(cerrada(listas[static_cast<size_t>(i)]));
    QVERIFY(!prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
    QVERIFY(prueba::control<QPushButton>(*v, "cmdAnterior")->isEnabled());

    // "Sigui&ente >" llega solo con la última lista.
    for (int i = 0; i < n; ++i) {
        elegir(listas[static_cast<size_t>(i)], camino[i]);
        QCOMPARE(prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled(), i == n - 1);
        if (i + 1 < n) {
            QVERIFY(estaHabilitado(listas[static_cast<size_t>(i + 1)]));
            QVERIFY(listas[static_cast<size_t>(i + 1)]->count() > 0);
            QVERIFY(!listas[static_cast<size_t>(i + 1)]->haySeleccion());
        }
    }
    elegir(listas.back(), camino.last());
    QVERIFY(prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());

    // El mismo elemento otra vez, una lista antes de la última: la última se vuelve a llenar, sin
    // nada elegido.
    prueba::Sentencias sentencias(v->cnBase);
    elegir(listas[static_cast<size_t>(n - 2)], camino[n - 2]);
    QVERIFY(sentencias.cantidad() > 0);
    QVERIFY(!prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
    QVERIFY(estaHabilitado(listas.back()) && listas.back()->count() > 0 && !listas.back()->haySeleccion());

    // De nuevo en la lista 1 después de la cadena entera: la lista 2 ofrecida, el resto cerradas.
    elegirCamino(listas, camino);
    QVERIFY(prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
    elegir(listas[0], camino[0]);
    QVERIFY(!prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
    QVERIFY(estaHabilitado(listas[1]) && listas[1]->count() > 0 && !listas[1]->haySeleccion());
    for (int i = 2; i < n; ++i)
        QVERIFY(cerrada(listas[static_cast<size_t>(i)]));

    // Salir a la página de inicio y volver no corre nada y conserva cada elección.
    elegirCamino(listas, camino);
    sentencias.olvidar();
    QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdAnterior"), Qt::LeftButton);
    QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmSeleccion1")));
    QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguiente"), Qt::LeftButton);
    QVERIFY(esVisible(paginaDe(*v, opcion)));
    QCOMPARE(sentencias.cantidad(), 0);
    for (int i = 0; i < n; ++i)
        QCOMPARE(listas[static_cast<size_t>(i)]->claveSeleccionada(), camino[i]);
    QVERIFY(prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
    QVERIFY(prueba::control<QPushButton>(*v, "cmdAnterior")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), listas[0]);
    QVERIFY(esVisible(prueba::control<QPlainTextEdit>(*v, "txtAyuda")));
    QCOMPARE(ayuda(*v), ayudaPrimera);

    // Con la cadena contestada a medias, la página vuelve con "Sigui&ente >" deshabilitado.
    elegir(listas[0], camino[0]);
    QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdAnterior"), Qt::LeftButton);
    QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguiente"), Qt::LeftButton);
    QVERIFY(!prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
    QCOMPARE(listas[0]->claveSeleccionada(), camino[0]);
    QVERIFY(mensajes.vistos().empty());
}

void PruebaListas::teclas_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");

    // "D" saltaría a "Divisoria", Espacio y F4 abrirían la lista, Fin elegiría el último elemento.
    QTest::newRow("letra") << int(Qt::Key_D) << int(Qt::NoModifier);
    QTest::newRow("espacio") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
    QTest::newRow("fin") << int(Qt::Key_End) << int(Qt::NoModifier);
    QTest::newRow("Alt+abajo") << int(Qt::Key_Down) << int(Qt::AltModifier);
}

// Solo Arriba y Abajo llegan a una lista; una elección hecha con ellas baja en cascada como una
// hecha con el mouse.
void PruebaListas::teclas()
{
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    const auto k = static_cast<Qt::Key>(tecla);
    const auto m = static_cast<Qt::KeyboardModifiers>(modificadores);

    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes; // un cuadro de mensaje sin contestar trabaría la prueba
    irAFamilia(*v, 0);
    QCOMPARE(QApplication::focusWidget(), prueba::control<tabicor::ListaPregunta>(*v, "cmbUso"));
    prueba::Sentencias sentencias(v->cnBase);

    QTest::keyClick(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso"), k, m);
    QVERIFY(!prueba::control<tabicor::ListaPregunta>(*v, "cmbUso")->haySeleccion());
    QVERIFY(!prueba::control<tabicor::ListaPregunta>(*v, "cmbUso")->view()->isVisible());
    QCOMPARE(sentencias.cantidad(), 0);
    QVERIFY(cerrada(prueba::control<tabicor::ListaPregunta>(*v, "cmbSubUso")));

    QTest::keyClick(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso"), Qt::Key_Down);
    QCOMPARE(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso")->claveSeleccionada(), QStringLiteral("C1"));
    QCOMPARE(ordenadas(claves(prueba::control<tabicor::ListaPregunta>(*v, "cmbSubUso"))), (QStringList{"C10", "C11", "C12"}));
    QCOMPARE(ayuda(*v), QStringLiteral("Ayuda interior"));
    QTest::keyClick(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso"), Qt::Key_Down);
    QCOMPARE(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso")->claveSeleccionada(), QStringLiteral("C2"));
    QCOMPARE(claves(prueba::control<tabicor::ListaPregunta>(*v, "cmbSubUso")), QStringList{"C13"});
    QTest::keyClick(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso"), Qt::Key_Up);
    QCOMPARE(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso")->claveSeleccionada(), QStringLiteral("C1"));
    QCOMPARE(claves(prueba::control<tabicor::ListaPregunta>(*v, "cmbSubUso")).size(), 3);

    sentencias.olvidar();
    QTest::keyClick(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso"), k, m);
    QCOMPARE(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso")->claveSeleccionada(), QStringLiteral("C1"));
    QVERIFY(!prueba::control<tabicor::ListaPregunta>(*v, "cmbUso")->view()->isVisible());
    QCOMPARE(sentencias.cantidad(), 0);
    QVERIFY(mensajes.vistos().empty());
}

// Ayuda por elemento: fijada al llenar (una nula es vacía), o por la segunda sentencia, que saltea
// las filas que no están en la lista; una lista que recibe el foco sin nada elegido deja el cuadro
// como está; salir de una lista lo vacía.
void PruebaListas::ayudaDelItem()
{
    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes; // un cuadro de mensaje sin contestar trabaría la prueba
    irAFamilia(*v, 0);
    QCOMPARE(ayuda(*v), QString());

    elegir(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso"), QStringLiteral("C1"));
    QCOMPARE(ayuda(*v), QStringLiteral("Ayuda interior"));
    elegir(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso"), QStringLiteral("C2"));
    QCOMPARE(ayuda(*v), QString());
    elegir(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso"), QStringLiteral("C1"));

    const QStringList esperadas{"Ayuda dormitorio", "Ayuda baño", ""}; // C10, C11, C12 (null)
    const QStringList llaves{"C10", "C11", "C12"};
    QCOMPARE(prueba::control<tabicor::ListaPregunta>(*v, "cmbSubUso")->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(prueba::control<tabicor::ListaPregunta>(*v, "cmbSubUso")->tagItem(prueba::control<tabicor::ListaPregunta>(*v, "cmbSubUso")->indiceClave(llaves[i])), esperadas[i]);

    prueba::control<tabicor::ListaPregunta>(*v, "cmbSubUso")->setFocus(); // nada elegido: el cuadro queda como lo dejó el LostFocus de cmbUso
    QCOMPARE(ayuda(*v), QString());
    elegir(prueba::control<tabicor::ListaPregunta>(*v, "cmbSubUso"), QStringLiteral("C11"));
    QCOMPARE(ayuda(*v), QStringLiteral("Ayuda baño"));
    prueba::control<tabicor::ListaPregunta>(*v, "cmbUso")->setFocus();
    QCOMPARE(ayuda(*v), QStringLiteral("Ayuda interior"));
    prueba::control<tabicor::ListaPregunta>(*v, "cmbSubUso")->setFocus();
    QCOMPARE(ayuda(*v), QStringLiteral("Ayuda baño"));
    prueba::control<QPushButton>(*v, "cmdAnterior")->setFocus();
    QCOMPARE(ayuda(*v), QString());

    elegir(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso"), QStringLiteral("C2"));
    prueba::control<tabicor::ListaPregunta>(*v, "cmbSubUso")->setFocus();
    prueba::control<tabicor::ListaPregunta>(*v, "cmbUso")->setFocus();
    QCOMPARE(ayuda(*v), QString()); // la ayuda del uso elegido es nula
}

void PruebaListas::ayudaFija_data()
{
    QTest::addColumn<int>("opcion");
    QTest::addColumn<QStringList>("camino"); // hasta la lista
    QTest::addColumn<QString>("texto");

    QTest::newRow("altura") << 0 << QStringList{"C1", "C10"} << kAyudaAltura;
    QTest::newRow("espesor") << 0 << QStringList{"C1", "C10", "C3"} << kAyudaEspesor;
    QTest::newRow("resistencia") << 0 << QStringList{"C1", "C10", "C3", "C21"} << kAyudaFuego;
    QTest::newRow("aislación") << 0 << QStringList{"C1", "C10", "C3", "C21", "C32"} << kAyudaAislacion;
    QTest::newRow("espesor de revestimiento") << 2 << QStringList{"C1", "C5", "C2"} << kAyudaEspesorRev;
}

// Una lista con ayuda fija la muestra al recibir el foco, elija lo que se elija, y una elección la
// deja ahí.
void PruebaListas::ayudaFija()
{
    QFETCH(int, opcion);
    QFETCH(QStringList, camino);
    QFETCH(QString, texto);
    texto = enParrafos(texto);

    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes; // un cuadro de mensaje sin contestar trabaría la prueba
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
    prueba::control<QPushButton>(*v, "cmdAnterior")->setFocus();
    QCOMPARE(ayuda(*v), QString());
}

// El usuario abre la lista con el mouse, la primera vez y otra más, y elige un elemento en el
// desplegable real: la ayuda fija queda en el cuadro todo el tiempo.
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
        // Un desplegable no toma un clic en el instante en que se abre (sería el soltar del
        // propio clic que lo abrió): la elección del usuario llega un momento después.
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
    // Una lista con ayuda fija no toca el cuadro cuando se elige.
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
    prueba::Mensajes mensajes; // un cuadro de mensaje sin contestar trabaría la prueba
    irAFamilia(*v, opcion);
    elegirCamino(listasDe(*v, opcion), camino);
    QCOMPARE(ayuda(*v), texto);
    QCOMPARE(prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled(), siguiente);
}

void PruebaListas::primeraListaVacia_data()
{
    QTest::addColumn<int>("opcion");
    QTest::newRow("paredes") << 0;
    QTest::newRow("cielorrasos") << 1;
    QTest::newRow("revestimientos") << 2;
}

// Un catálogo sin ningún sistema de la familia: el mensaje, una página usable, y la pregunta
// hecha de nuevo en la visita siguiente.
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
    QVERIFY(!prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
    QVERIFY(prueba::control<QPushButton>(*v, "cmdAnterior")->isEnabled());
    // El cuadro de mensaje tomó la activación; la ventana la recupera con el foco en el botón.
    QCOMPARE(v->focusWidget(), prueba::control<QPushButton>(*v, "cmdAnterior"));
    v->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), prueba::control<QPushButton>(*v, "cmdAnterior"));
    listas[0]->setFocus();
    QCOMPARE(QApplication::focusWidget(), prueba::control<QPushButton>(*v, "cmdAnterior"));

    QTest::keyClick(prueba::control<QPushButton>(*v, "cmdAnterior"), Qt::Key_Return);
    QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmSeleccion1")));
    QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguiente"), Qt::LeftButton);
    QCOMPARE(mensajes.vistos().size(), size_t(2));
    QVERIFY(esVisible(paginaDe(*v, opcion)));
}

// Una sentencia que el catálogo rechaza se dice, y la ventana queda usable donde estaba.
void PruebaListas::catalogoQueFalla()
{
    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo)
                               + QStringLiteral("DROP TABLE SubUso; DROP TABLE UsoCiel;"
                                                "ALTER TABLE SubUsoRev DROP COLUMN Ayuda;"));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes;

    // Una elección cuya lista siguiente no se puede leer: la lista queda cerrada, la página usable.
    irAFamilia(*v, 0);
    elegir(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso"), QStringLiteral("C1"));
    QCOMPARE(mensajes.vistos().size(), size_t(1));
    QVERIFY(mensajes.vistos().front().texto.contains(QStringLiteral("usos específicos")));
    QVERIFY(mensajes.vistos().front().texto.contains(QStringLiteral("SubUso")));
    QCOMPARE(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso")->claveSeleccionada(), QStringLiteral("C1"));
    QCOMPARE(ayuda(*v), QStringLiteral("Ayuda interior")); // el cuadro de mensaje no vacía la ayuda
    QVERIFY(cerrada(prueba::control<tabicor::ListaPregunta>(*v, "cmbSubUso")));
    QVERIFY(!prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
    elegir(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso"), QStringLiteral("C2"));
    QCOMPARE(mensajes.vistos().size(), size_t(2));
    QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdAnterior"), Qt::LeftButton);
    QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmSeleccion1")));

    // Una primera lista que no se puede leer: queda la página de inicio, lista para otra familia.
    mensajes.olvidar();
    irAFamilia(*v, 1);
    QCOMPARE(mensajes.vistos().size(), size_t(1));
    QVERIFY(mensajes.vistos().front().texto.contains(QStringLiteral("UsoCiel")));
    QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmSeleccion1")) && estaHabilitado(prueba::control<QWidget>(*v, "frmSeleccion1")));
    QVERIFY(!esVisible(prueba::control<QWidget>(*v, "frmCielorraso")));
    QVERIFY(prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
    QVERIFY(!prueba::control<QPushButton>(*v, "cmdAnterior")->isEnabled());
    QVERIFY(!esVisible(prueba::control<QPlainTextEdit>(*v, "txtAyuda")));

    // Textos de ayuda que no se pueden leer: se dice, y la lista se ofrece igual, sin ayuda.
    mensajes.olvidar();
    irAFamilia(*v, 2);
    QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmRevestimientos")));
    elegir(prueba::control<tabicor::ListaPregunta>(*v, "cmbRevUsoGral"), QStringLiteral("C1"));
    QCOMPARE(mensajes.vistos().size(), size_t(1));
    QVERIFY(mensajes.vistos().front().texto.contains(QStringLiteral("la ayuda de los usos específicos")));
    QCOMPARE(ordenadas(claves(prueba::control<tabicor::ListaPregunta>(*v, "cmbRevUsoEsp"))), (QStringList{"C5", "C6"}));
    QVERIFY(estaHabilitado(prueba::control<tabicor::ListaPregunta>(*v, "cmbRevUsoEsp")));
    elegir(prueba::control<tabicor::ListaPregunta>(*v, "cmbRevUsoEsp"), QStringLiteral("C5"));
    QCOMPARE(prueba::control<tabicor::ListaPregunta>(*v, "cmbRevUsoEsp")->tagSeleccionado(), QString());
    QCOMPARE(ordenadas(claves(prueba::control<tabicor::ListaPregunta>(*v, "cmbRevAltMax"))), (QStringList{"C1", "C2"}));
    QCOMPARE(mensajes.vistos().size(), size_t(1));
}

// Imágenes de las tres páginas de preguntas con sus listas llenas, para que las mire una persona.
// Se escriben solo donde TABICOR_CAPTURAS nombra una carpeta.
void PruebaListas::capturas()
{
    const QString carpeta = qEnvironmentVariable("TABICOR_CAPTURAS");
    if (carpeta.isEmpty())
        QSKIP("TABICOR_CAPTURAS no indica una carpeta");
    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes; // un cuadro de mensaje sin contestar trabaría la prueba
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
        QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdAnterior"), Qt::LeftButton);
    }
}

QTEST_MAIN(PruebaListas)
#include "test_seleccion.moc"
