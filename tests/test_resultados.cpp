// Las búsquedas de los sistemas que coinciden y el recorrido entre ellos, a través de la ventana.
#include "test_resultados_apoyo.h"

#include <QApplication>
#include <QTest>

using namespace tabicor;
using namespace resultados;

// Drives the main window the way a user would: it answers a questions page, presses the search
// button, then checks the result counter, the registry buttons, where the focus is, and the exact
// statements sent to the catalog.
class PruebaResultados : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every slot, so all rows share the "es_AR" setup; that locale writes
    // decimals with a comma, the same way the "C2,6" height key that responderFamilia puts into
    // cmbAltMaxima is written.
    void initTestCase() { prueba::prepararEntorno("es_AR"); }

    // Each _data slot fills a table, and QTest runs the slot of the same name once for each row,
    // with that row's values read through QFETCH.
    void recorrido_data();
    void recorrido();
    void sentencias_data();
    void sentencias();
    void nuevaBusquedaReemplazaLaAnterior();
    void busquedaFallida_data();
    void busquedaFallida();
};

namespace {
// Tres paredes de uso 1 (Id 11, 12, 13), dos de uso 2 (21, 22).
QString tresParedes()
{
    // Every pared gets the same values, so only the Id and the use tell the rows apart.
    const QString fila = QStringLiteral("70, 12.5, 10, 0.4, 'Standard', NULL, 1");
    // The height is left at its default of 3.0, which is at least the 2,6 m that responderFamilia
    // asks for, so none of these rows is dropped by the height filter.
    return pared(11, fila) + pared(12, fila) + pared(13, fila) + pared(21, fila, 2) + pared(22, fila, 2);
}
} // namespace

// pasos: "+" pulsa el botón de registro "Sigui&ente >", "-" su "< A&nterior", "e" presiona Enter
// sobre lo que tenga el foco. foco: "sig", "ant", o "" para el "Sigui&ente >" propio de la ventana,
// que el clic de búsqueda dejó con el foco y que un único resultado no debe quitarle.
void PruebaResultados::recorrido_data()
{
    QTest::addColumn<QString>("uso");
    QTest::addColumn<QString>("pasos");
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("siguienteHabilitado");
    QTest::addColumn<bool>("anteriorHabilitado");
    QTest::addColumn<QString>("foco");

    // "C3" matches only the pared 31 that recorrido adds. With a single result both registry
    // buttons stay disabled, and the focus remains on the window's own button.
    QTest::newRow("un solo sistema") << "C3" << "" << "1" << "1" << false << false << "";
    QTest::newRow("primero de tres") << "C1" << "" << "1" << "3" << true << false << "sig";
    QTest::newRow("medio") << "C1" << "+" << "2" << "3" << true << true << "sig";
    QTest::newRow("último") << "C1" << "++" << "3" << "3" << false << true << "ant";
    QTest::newRow("del último al medio") << "C1" << "++-" << "2" << "3" << true << true << "ant";
    QTest::newRow("del medio al primero") << "C1" << "++--" << "1" << "3" << true << false << "sig";
    // Enter goes to the focused widget. The first press advances to 2 and the focus stays on
    // "sig". The second press reaches 3, which disables "sig", so the focus moves on to "ant".
    QTest::newRow("con Enter") << "C1" << "ee" << "3" << "3" << false << true << "ant";
    // The third Enter lands on "ant", which is focused after reaching the last row, so it goes
    // back to 2 and "ant" keeps the focus.
    QTest::newRow("con Enter de vuelta") << "C1" << "eee" << "2" << "3" << true << true << "ant";
}

void PruebaResultados::recorrido()
{
    QFETCH(QString, uso);
    QFETCH(QString, pasos);
    QFETCH(QString, actual);
    QFETCH(QString, total);
    QFETCH(bool, siguienteHabilitado);
    QFETCH(bool, anteriorHabilitado);
    QFETCH(QString, foco);

    // Adding pared 31 with use 3 makes "C3" find exactly one system, while "C1" still finds 11, 12
    // and 13.
    prueba::CatalogoPrueba cat(tresParedes() + pared(31, QStringLiteral("70, 12.5, 10, 0.4, 'Standard', NULL, 1"), 3));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes;
    buscar(*v, QStringLiteral("P"), uso);
    // The list of messages must still be empty after the search, so a search that succeeds shows
    // no message box.
    QCOMPARE(mensajes.textos(), QStringList());
    QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmResultado")));
    QCOMPARE(prueba::control<QLabel>(*v, "lblActual")->text(), QStringLiteral("1"));

    // An Enter step depends on where the previous step left the focus, so the steps must run in
    // order.
    for (QChar paso : pasos) {
        if (paso == u'+')
            QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguienteReg"), Qt::LeftButton);
        else if (paso == u'-')
            QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdAnteriorReg"), Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The total is checked after every step, because moving through the results must never
        // change how many there are.
        QCOMPARE(prueba::control<QLabel>(*v, "lblTotal")->text(), total);
    }

    QCOMPARE(prueba::control<QLabel>(*v, "lblActual")->text(), actual);
    QCOMPARE(prueba::control<QPushButton>(*v, "cmdSiguienteReg")->isEnabled(), siguienteHabilitado);
    QCOMPARE(prueba::control<QPushButton>(*v, "cmdAnteriorReg")->isEnabled(), anteriorHabilitado);
    // An empty foco stands for cmdSiguiente, the window's own forward button.
    QWidget *esperado = foco == u"sig" ? prueba::control<QPushButton>(*v, "cmdSiguienteReg") : foco == u"ant" ? prueba::control<QPushButton>(*v, "cmdAnteriorReg") : prueba::control<QPushButton>(*v, "cmdSiguiente");
    QCOMPARE(QApplication::focusWidget(), esperado);

    // El contador nombra la fila en que está el resultado, y la hoja muestra esa fila.
    const int fila = actual.toInt() - 1;
    // The position counts from zero, while the counter counts from one: a counter of "3" is row 2.
    QCOMPARE(v->rsResultado->posicion(), fila);
    // Rows 11, 12 and 13 come back in Id order, so the sheet label is 11 + fila; for example, a
    // counter of "2" gives row 1 and "12". With "C3" it is always "31".
    QCOMPARE(prueba::control<QLabel>(*v, "lblHoja")->text(), uso == u"C3" ? QStringLiteral("31") : QString::number(11 + fila));

    // Mirar las vecinas deja la fila actual donde estaba.
    v->ActualizarNavegacion();
    QCOMPARE(v->rsResultado->posicion(), fila);
    // Calling it a second time must leave the buttons exactly as the navigation left them.
    QCOMPARE(prueba::control<QPushButton>(*v, "cmdSiguienteReg")->isEnabled(), siguienteHabilitado);
    QCOMPARE(prueba::control<QPushButton>(*v, "cmdAnteriorReg")->isEnabled(), anteriorHabilitado);
}

void PruebaResultados::sentencias_data()
{
    QTest::addColumn<QString>("familia");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("filas");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QVariantList>("valores"); // de la última sentencia
    QTest::addColumn<QString>("tipo");         // tipo de cielorraso después
    QTest::addColumn<QString>("ids");          // Id mostrados al recorrer el resultado

    // Statements are compared as exact text, spaces and case included, so any change to the
    // window's query breaks this row. The seven placeholders, in order, are use, sub-use twice,
    // thickness, insulation, fire rating and height.
    const QString sqlParedes = QStringLiteral(
        "SELECT ParedesImpresion.* FROM ParedesImpresion INNER JOIN RelacionParedes ON ParedesImpresion.ID = "
        "RelacionParedes.Id_Pared Where RelacionParedes.Id_Uso=? AND (RelacionParedes.Id_SubUso=? Or "
        "(RelacionParedes.Id_SubUso2=? and RelacionParedes.Id_SubUso2<> 0)) AND RelacionParedes.Id_Espesor=? "
        "AND RelacionParedes.Id_Aislacion=? AND RelacionParedes.Id_ResistFuego=? AND "
        "ParedesImpresion.AlturaMAxima>=?");
    // The doubled space before the AND is part of the text being compared. The five placeholders
    // are use, sub-use twice, maximum height and final thickness.
    const QString sqlRev = QStringLiteral(
        "SELECT RevestimientosImpresion.* FROM RevestimientosImpresion INNER JOIN RelacionRev ON "
        "RevestimientosImpresion.ID = RelacionRev.ID_Rev WHERE RelacionRev.Id_Uso=? And "
        "(RelacionRev.Id_SubUsoRev=? Or (RelacionRev.Id_SubUso2Rev=? and RelacionRev.Id_SubUso2Rev<> 0))  "
        "AND RelacionRev.ID_AltMaxRev=? AND RelacionRev.Id_EspesorRev=?");
    // Both ceiling searches bind only the structure key.
    const QString sqlJT = QStringLiteral("SELECT * FROM CielorrasoJTImpresion WHERE CielorrasoJTImpresion.Id_Estructura=?");
    const QString sqlDes = QStringLiteral("SELECT * FROM CielorrasoDesImpresion WHERE CielorrasoDesImpresion.Id_Estructura=?");
    const QString filaPared = QStringLiteral("70, 12.5, 10, 0.4, 'Standard', NULL, 1");
    const QString filaRev = QStringLiteral("35, NULL, 0.6, 12.5, 10, 'Standard', NULL, 2");
    const QString jt = QStringLiteral("35, 1.25, 12.5, 3");
    const QString des = QStringLiteral("'60x60', 4");
    // Integer keys are expected as qlonglong values in the bound list.
    const qlonglong uno = 1;

    // La altura 2,6 entra como el número 2.6: una pared de 2,5 m es más baja y queda afuera.
    QTest::newRow("paredes")
        << "P" << "C7" << pared(1, filaPared, 7, 2.6) + pared(2, filaPared, 7, 2.5) + pared(3, filaPared, 7, 3)
        << QStringList{sqlParedes} << QVariantList{qlonglong(7), uno, uno, uno, uno, uno, 2.6} << "" << "1 3";
    // Id 6 has use 2, so asking for "C4" finds only Id 5.
    QTest::newRow("revestimientos")
        << "R" << "C4" << revestimiento(5, filaRev, 4) + revestimiento(6, filaRev, 2)
        << QStringList{sqlRev} << QVariantList{qlonglong(4), uno, uno, uno, uno} << "" << "5";
    // Id 3 has structure 9, so only Ids 1 and 2 match. One query is enough, and the ceiling type
    // becomes "JT".
    QTest::newRow("cielorraso junta tomada")
        << "C" << "C8" << cielorrasoJT(1, 8, jt) + cielorrasoJT(2, 8, jt) + cielorrasoJT(3, 9, jt)
        << QStringList{sqlJT} << QVariantList{qlonglong(8)} << "JT" << "1 2";
    // No junta tomada row has structure 8, so the window runs the JT query and then the
    // desmontable one, and the type becomes "DES".
    QTest::newRow("cielorraso desmontable")
        << "C" << "C8" << cielorrasoJT(1, 9, jt) + cielorrasoDes(4, 8, des) + cielorrasoDes(5, 9, des)
        << QStringList{sqlJT, sqlDes} << QVariantList{qlonglong(8)} << "DES" << "4";
    // La tabla desmontable nunca se lee cuando la de junta tomada tiene la estructura.
    QTest::newRow("cielorraso en ambas tablas")
        << "C" << "C8" << cielorrasoJT(1, 8, jt) + cielorrasoDes(4, 8, des)
        << QStringList{sqlJT} << QVariantList{qlonglong(8)} << "JT" << "1";
}

void PruebaResultados::sentencias()
{
    QFETCH(QString, familia);
    QFETCH(QString, clave);
    QFETCH(QString, filas);
    QFETCH(QStringList, textos);
    QFETCH(QVariantList, valores);
    QFETCH(QString, tipo);
    QFETCH(QString, ids);

    prueba::CatalogoPrueba cat(filas);
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes;
    responderFamilia(*v, familia, clave);
    // Recording starts after the answers are set and before the click, so it holds only the
    // statements issued by the search itself.
    prueba::Sentencias sentencias(v->cnBase);
    siguiente(*v);
    QCOMPARE(mensajes.textos(), QStringList());

    // La búsqueda, y después el título del sistema que se muestra, de su texto impreso.
    QCOMPARE(sentencias.textos(), textos + QStringList{QStringLiteral("SELECT Titulo FROM Templates WHERE Id = ?")});
    // The title lookup always comes last, so the search's final statement sits at textos.size() -
    // 1. For the desmontable row that is index 1, the CielorrasoDesImpresion query.
    QCOMPARE(sentencias.valores()[static_cast<size_t>(textos.size()) - 1], valores);
    // After the search, the tag of frmFinalPared holds the ceiling type, and it is empty for
    // paredes and revestimientos.
    QCOMPARE(tag(prueba::control<QFrame>(*v, "frmFinalPared")), tipo);
    QCOMPARE(tag(prueba::control<QWidget>(*v, "frmResultado")), familia);
    QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmResultado")) && estaHabilitado(prueba::control<QWidget>(*v, "frmResultado")));
    QVERIFY(!esVisible(prueba::control<QWidget>(*v, "frmParedes")) && !esVisible(prueba::control<QWidget>(*v, "frmRevestimientos")) && !esVisible(prueba::control<QWidget>(*v, "frmCielorraso")));
    QCOMPARE(prueba::control<QPushButton>(*v, "cmdSiguiente")->text(), QStringLiteral("&Cálculo >"));
    QVERIFY(prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());

    const QStringList esperados = ids.split(u' ');
    QCOMPARE(prueba::control<QLabel>(*v, "lblTotal")->text(), QString::number(esperados.size()));
    QStringList vistos{prueba::control<QLabel>(*v, "lblHoja")->text()};
    // At most five clicks, so a forward button that never disables cannot loop forever.
    for (int i = 0; i < 5 && prueba::control<QPushButton>(*v, "cmdSiguienteReg")->isEnabled(); ++i) {
        QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguienteReg"), Qt::LeftButton);
        vistos << prueba::control<QLabel>(*v, "lblHoja")->text();
    }
    // For "paredes" this reads "1", then one click gives "3", then the button disables: ["1",
    // "3"].
    QCOMPARE(vistos, esperados);
}

void PruebaResultados::nuevaBusquedaReemplazaLaAnterior()
{
    prueba::CatalogoPrueba cat(tresParedes() + cielorrasoJT(41, 1, QStringLiteral("35, 1.25, 12.5, 3")));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes;
    buscar(*v, QStringLiteral("P"), QStringLiteral("C1"));
    // Two clicks move from the first of three results to the last, so that the next search must
    // reset a counter that is not at 1.
    QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguienteReg"), Qt::LeftButton);
    QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguienteReg"), Qt::LeftButton);
    QCOMPARE(prueba::control<QLabel>(*v, "lblActual")->text(), QStringLiteral("3"));

    // De vuelta a las preguntas, otro uso: se van las filas viejas y el contador empieza de nuevo.
    QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdAnterior"), Qt::LeftButton);
    QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmParedes")));
    buscar(*v, QStringLiteral("P"), QStringLiteral("C2"));
    QCOMPARE(prueba::control<QLabel>(*v, "lblActual")->text(), QStringLiteral("1"));
    QCOMPARE(prueba::control<QLabel>(*v, "lblTotal")->text(), QStringLiteral("2"));
    // Two rows and not five: the rows of the previous search are gone, not kept alongside.
    QCOMPARE(v->rsResultado->recordCount(), 2);
    QCOMPARE(prueba::control<QLabel>(*v, "lblHoja")->text(), QStringLiteral("21"));
    QVERIFY(prueba::control<QPushButton>(*v, "cmdSiguienteReg")->isEnabled());
    QVERIFY(!prueba::control<QPushButton>(*v, "cmdAnteriorReg")->isEnabled());
    QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguienteReg"), Qt::LeftButton);
    QCOMPARE(prueba::control<QLabel>(*v, "lblHoja")->text(), QStringLiteral("22"));

    // Otra familia la reemplaza del mismo modo, en el mismo recordset.
    const Recordset *mismo = v->rsResultado.get();
    buscar(*v, QStringLiteral("C"), QStringLiteral("C1"));
    // The search refills the same Recordset object instead of creating a new one.
    QCOMPARE(v->rsResultado.get(), mismo);
    QCOMPARE(prueba::control<QLabel>(*v, "lblActual")->text(), QStringLiteral("1"));
    QCOMPARE(prueba::control<QLabel>(*v, "lblTotal")->text(), QStringLiteral("1"));
    // Ceiling 41 has structure 1, and responderFamilia puts the key "C1" into cmbEstruc.
    QCOMPARE(prueba::control<QLabel>(*v, "lblHoja")->text(), QStringLiteral("41"));
    QVERIFY(!prueba::control<QPushButton>(*v, "cmdSiguienteReg")->isEnabled());
    QVERIFY(!prueba::control<QPushButton>(*v, "cmdAnteriorReg")->isEnabled());
    QCOMPARE(mensajes.textos(), QStringList());
}

// Una búsqueda que no encuentra nada, una sentencia que el catálogo rechaza, una fila a la que le
// falta una columna: cada una lo dice y deja al usuario en la página de preguntas, con las
// respuestas guardadas, libre de seguir.
void PruebaResultados::busquedaFallida_data()
{
    QTest::addColumn<QString>("familia");
    QTest::addColumn<QString>("filas");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("icono");

    // This title and the critical icon mark a search that ran but found nothing. A catalog that
    // fails to read uses a warning instead.
    const QString titulo = QStringLiteral("Error de datos!");
    const int critico = QMessageBox::Critical;
    // The only wall has a height of 2.5, below the 2,6 m asked for, so it is filtered out.
    QTest::newRow("paredes sin resultado")
        << "P" << pared(1, QStringLiteral("70, 12.5, 10, 0.4, 'Standard', NULL, 1"), 1, 2.5)
        << "No existen sistemas de pared disponibles!" << titulo << critico;
    // The only cladding has use 2, while the question asks for "C1".
    QTest::newRow("revestimientos sin resultado")
        << "R" << revestimiento(1, QStringLiteral("35, NULL, 0.6, 12.5, 10, 'Standard', NULL, 2"), 2)
        << "No existen sistemas de revestimiento disponibles!" << titulo << critico;
    // The search asks for structure 1, but the JT table holds 2 and the desmontable table holds 3.
    QTest::newRow("estructura en ninguna tabla")
        << "C" << cielorrasoJT(1, 2, QStringLiteral("35, 1.25, 12.5, 3")) + cielorrasoDes(2, 3, QStringLiteral("'60x60', 4"))
        << "No existen sistemas de cielorraso disponibles!" << titulo << critico;
    // The JT table has no row with structure 1, so the search moves on to the dropped desmontable
    // table, and reading it fails.
    QTest::newRow("tabla que falta")
        << "C" << QStringLiteral("DROP TABLE CielorrasoDesImpresion;")
        << "No se pudo leer la lista de sistemas que cumplen las respuestas del catálogo." << "Error al leer el catálogo"
        << int(QMessageBox::Warning);
    // The table is rebuilt without TipoPlaca. The relation row still matches use 1, so the search
    // finds Id 1, and the failure comes only when the system's card is read.
    QTest::newRow("columna que falta")
        << "R"
        << QStringLiteral("DROP TABLE RevestimientosImpresion;"
                          "CREATE TABLE RevestimientosImpresion (ID INTEGER PRIMARY KEY, Estructura, Separacion,"
                          " SeparacionEst, EspesorPlaca, EspesorFinal, Aislacion, Nro_Grafico, Nro_Hoja);"
                          "INSERT INTO RevestimientosImpresion VALUES (1, 35, NULL, 0.6, 12.5, 10, NULL, 2, 1);"
                          "INSERT INTO RelacionRev VALUES (1, 1, 1, 0, 1, 1);")
        << "No se pudo leer la ficha del sistema del catálogo." << "Error al leer el catálogo"
        << int(QMessageBox::Warning);
}

void PruebaResultados::busquedaFallida()
{
    QFETCH(QString, familia);
    QFETCH(QString, filas);
    QFETCH(QString, mensaje);
    QFETCH(QString, titulo);
    QFETCH(int, icono);

    prueba::CatalogoPrueba cat(filas);
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes;
    // The text is captured before the search so the test can check that a failed search does not
    // touch the sheet label.
    const QString textoAnterior = prueba::control<QLabel>(*v, "lblHoja")->text();
    responderFamilia(*v, familia);
    QWidget *pagina = familia == u"P" ? prueba::control<QWidget>(*v, "frmParedes") : familia == u"R" ? prueba::control<QWidget>(*v, "frmRevestimientos") : prueba::control<QWidget>(*v, "frmCielorraso");
    // The lists are collected before the click, so the test can check that every answer is still
    // selected afterwards.
    const auto listas = pagina->findChildren<ListaPregunta *>();
    siguiente(*v);

    QCOMPARE(mensajes.vistos().size(), size_t(1));
    const prueba::Mensaje &m = mensajes.vistos().front();
    // The message only has to begin with the expected text; anything added after it is accepted.
    QVERIFY2(m.texto.startsWith(mensaje), qPrintable(m.texto));
    QCOMPARE(m.titulo, titulo);
    QCOMPARE(int(m.icono), icono);

    QVERIFY(esVisible(pagina) && estaHabilitado(pagina));
    QVERIFY(!esVisible(prueba::control<QWidget>(*v, "frmResultado")));
    QCOMPARE(prueba::control<QLabel>(*v, "lblHoja")->text(), textoAnterior);
    for (ListaPregunta *l : listas)
        QVERIFY2(l->haySeleccion(), qPrintable(l->objectName()));
    QVERIFY(prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
    // The button keeps its questions-page caption instead of the "&Cálculo >" shown on the result
    // page.
    QCOMPARE(prueba::control<QPushButton>(*v, "cmdSiguiente")->text(), QStringLiteral("Sigui&ente >"));
    QVERIFY(esVisible(prueba::control<QPlainTextEdit>(*v, "txtAyuda")));

    // La ventana sigue funcionando: "< A&nterior" todavía lleva de vuelta a la página de inicio.
    QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdAnterior"), Qt::LeftButton);
    // frmSeleccion1 is the start page that "< A&nterior" leads back to from the questions page.
    QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmSeleccion1")));
}

// A full QApplication is used because these tests create widgets and depend on
// QApplication::focusWidget.
QTEST_MAIN(PruebaResultados)
#include "test_resultados.moc"
