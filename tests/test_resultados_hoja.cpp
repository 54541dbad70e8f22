// La hoja de datos de la página de resultados, por la ventana, con dos configuraciones regionales.
#include "test_resultados_apoyo.h"

#include <QLocale>
#include <QTest>

using namespace tabicor;
using namespace resultados;

// Data-driven check of the result sheet's labels for walls (P), claddings (R) and ceilings (C) in
// two locales, plus one check that a new sheet leaves no values behind from the one before it.
class PruebaHoja : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno("es_AR"); }
    // Each row of hoja() sets its own default locale. Resetting it here keeps an en_US row from
    // leaking into later rows and into hojaSinRestosDeLaAnterior, which expects comma decimals
    // such as "10,00cm".
    void cleanup() { QLocale::setDefault(QLocale(QStringLiteral("es_AR"))); }

    void hoja_data();
    void hoja();
    void hojaSinRestosDeLaAnterior();
};

namespace {
// Tablas tan sueltas como podría estar un catálogo dañado: ninguna columna es obligatoria.
const QString kParedesSueltas = QStringLiteral(
    "DROP TABLE ParedesImpresion; CREATE TABLE ParedesImpresion (Id, AlturaMaxima, Estructura, EspesorPlaca,"
    " EspesorFinal, Separacion, TipoPlaca, Aislacion, Nro_Grafico, Nro_Hoja);"
    "INSERT INTO RelacionParedes VALUES (7, 1, 1, 0, 1, 1, 1);");
// Rebuilds the demountable ceiling table with untyped columns, so a row can hold NULL or text such
// as '7b' where a number is expected.
const QString kDesSueltos = QStringLiteral(
    "DROP TABLE CielorrasoDesImpresion; CREATE TABLE CielorrasoDesImpresion (Id, Id_Estructura, Modulacion,"
    " Nro_Grafico, Nro_Hoja);");
} // namespace

// Each row gives the locale, the family letter passed to buscar, the SQL that fills the test
// catalog, and the expected texts in the column order listed above.
void PruebaHoja::hoja_data()
{
    QTest::addColumn<QString>("localidad");
    QTest::addColumn<QString>("familia");
    QTest::addColumn<QString>("filas");
    // Label18 | lblA | lblB | lblC | lblD | lblTP | lblAis (vacía si oculta) | lblHoja | dibujo
    QTest::addColumn<QStringList>("textos");

    // In the expected texts, the first value (id 7) reappears as lblHoja. The last field (5)
    // becomes the drawing ":/graficos/5.svg". The wall values in between map in order to lblA
    // through lblAis.
    const QString pared1 = pared(7, QStringLiteral("70, 12.5, 10, 0.4, 'Standard', 'Aislación 45 dB', 5"));
    const QString rev1 = revestimiento(8, QStringLiteral("35, 0.4, 0.6, 12.5, 10, 'Verde', NULL, 6"));
    const QString estructura = QStringLiteral("A - Estructura:");

    // The wall formats placa and final thickness with two fixed decimals: 12.5 shows as "12,50mm"
    // here and "12.50mm" under en_US. The locale changes only the separator.
    QTest::newRow("pared es_AR") << "es_AR" << "P" << pared1
        << QStringList{estructura, "70mm", "12,50mm", "10,00cm", "0,4m", "Standard", "Aislación 45 dB", "7", ":/graficos/5.svg"};
    QTest::newRow("pared en_US") << "en_US" << "P" << pared1
        << QStringList{estructura, "70mm", "12.50mm", "10.00cm", "0.4m", "Standard", "Aislación 45 dB", "7", ":/graficos/5.svg"};
    // A NULL aislación shows "----", four dashes.
    QTest::newRow("pared sin aislación") << "es_AR" << "P"
        << pared(9, QStringLiteral("100, 15, 12.05, 0.6, 'RF', NULL, 22"))
        << QStringList{estructura, "100mm", "15,00mm", "12,05cm", "0,6m", "RF", "----", "9", ":/graficos/22.svg"};
    // A cladding joins its first two values into lblA ("35mm, 0,4 separación") and drops trailing
    // zeros: 12.5 stays "12,5mm" and 10 becomes "10cm". This differs from the fixed two decimals a
    // wall uses.
    QTest::newRow("revestimiento es_AR") << "es_AR" << "R" << rev1
        << QStringList{estructura, "35mm, 0,4 separación", "12,5mm", "10cm", "0,6m", "Verde", "----", "8", ":/graficos/6.svg"};
    QTest::newRow("revestimiento en_US") << "en_US" << "R" << rev1
        << QStringList{estructura, "35mm, 0.4 separación", "12.5mm", "10cm", "0.6m", "Verde", "----", "8", ":/graficos/6.svg"};
    // With a NULL separation, lblA keeps only the structure ("35mm").
    QTest::newRow("revestimiento sin separación") << "es_AR" << "R"
        << revestimiento(8, QStringLiteral("35, NULL, 0.6, 9.5, 4.5, 'Verde', 'Buena', 6"))
        << QStringList{estructura, "35mm", "9,5mm", "4,5cm", "0,6m", "Verde", "Buena", "8", ":/graficos/6.svg"};
    // With no structure either, lblA shows five dashes. This is one more than the empty aislación.
    QTest::newRow("revestimiento sin estructura ni separación") << "es_AR" << "R"
        << revestimiento(8, QStringLiteral("NULL, NULL, 0.6, 9.5, 4.5, 'Verde', NULL, 6"))
        << QStringList{estructura, "-----", "9,5mm", "4,5cm", "0,6m", "Verde", "----", "8", ":/graficos/6.svg"};
    // A joint ceiling puts 1.25 in lblC as "1,25cm". It leaves lblD empty and always shows
    // "Standard". Its aislación line is hidden, so the expected text is empty.
    QTest::newRow("cielorraso junta tomada") << "es_AR" << "C"
        << cielorrasoJT(3, 1, QStringLiteral("35, 1.25, 12.5, 11"))
        << QStringList{estructura, "35mm", "12,5mm", "1,25cm", "", "Standard", "", "3", ":/graficos/11.svg"};
    // Tenga lo que tenga la fila, un cielorraso desmontable muestra 9.5mm y "Desmontable".
    QTest::newRow("cielorraso desmontable") << "en_US" << "C"
        << cielorrasoDes(4, 1, QStringLiteral("'60x60', 12"))
        << QStringList{"A - Modulación:", "60x60", "9.5mm", "", "", "Desmontable", "", "4", ":/graficos/12.svg"};

    // Valores que el catálogo nunca debería tener: la hoja muestra lo que puede, sin dibujo.
    QTest::newRow("pared con nulos") << "es_AR" << "P"
        << kParedesSueltas + QStringLiteral("INSERT INTO ParedesImpresion VALUES (7, 3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1);")
        << QStringList{estructura, "mm", "mm", "cm", "m", "", "----", "7", ""};
    // A NULL Id leaves lblHoja empty, and a NULL modulación leaves lblA empty. The fixed 9.5mm and
    // "Desmontable" still appear, and graphic number 99 gives no drawing.
    QTest::newRow("desmontable con nulos") << "es_AR" << "C"
        << kDesSueltos + QStringLiteral("INSERT INTO CielorrasoDesImpresion VALUES (NULL, 1, NULL, 99, 1);")
        << QStringList{"A - Modulación:", "", "9.5mm", "", "", "Desmontable", "", "", ""};
    // Graphic number 0 gives no drawing.
    QTest::newRow("dibujo 0") << "es_AR" << "C" << cielorrasoDes(4, 1, QStringLiteral("'60x60', 0"))
        << QStringList{"A - Modulación:", "60x60", "9.5mm", "", "", "Desmontable", "", "4", ""};
    // Text after the digits is ignored: '7b' still selects ":/graficos/7.svg".
    QTest::newRow("dibujo con texto tras el número") << "es_AR" << "C" << kDesSueltos
        + QStringLiteral("INSERT INTO CielorrasoDesImpresion VALUES (4, 1, '60x60', '7b', 1);")
        << QStringList{"A - Modulación:", "60x60", "9.5mm", "", "", "Desmontable", "", "4", ":/graficos/7.svg"};
    // La carátula impresa sigue la misma regla: sin posición entera en la lista, sin dibujo.
    QTest::newRow("dibujo 22,9") << "es_AR" << "C" << cielorrasoDes(4, 1, QStringLiteral("'60x60', 22.9"))
        << QStringList{"A - Modulación:", "60x60", "9.5mm", "", "", "Desmontable", "", "4", ""};
    // 1e300 is not a usable integer position either, so it gives no drawing.
    QTest::newRow("dibujo 1e300") << "es_AR" << "C" << cielorrasoDes(4, 1, QStringLiteral("'60x60', 1e300"))
        << QStringList{"A - Modulación:", "60x60", "9.5mm", "", "", "Desmontable", "", "4", ""};
}

void PruebaHoja::hoja()
{
    QFETCH(QString, localidad);
    QFETCH(QString, familia);
    QFETCH(QString, filas);
    QFETCH(QStringList, textos);

    // The locale is set before the catalog and window are created, so every label of the search is
    // formatted with it.
    QLocale::setDefault(QLocale(localidad));
    prueba::CatalogoPrueba cat(filas);
    auto v = prueba::abrirVentana(cat.carpeta());
    // The message catcher exists before buscar, so the check below proves that no row shows a
    // message, not even the deliberately broken ones.
    prueba::Mensajes mensajes;
    buscar(*v, familia);
    QCOMPARE(mensajes.textos(), QStringList());
    QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmResultado")));

    // Only ceilings hide the aislación caption and value.
    const bool conAislacion = familia != u"C";
    QCOMPARE(esVisible(prueba::control<QLabel>(*v, "Label21")), conAislacion);
    QCOMPARE(esVisible(prueba::control<QLabel>(*v, "lblAis")), conAislacion);
    // The list follows the order of the textos column. A hidden lblAis counts as an empty string,
    // so leftover text in a hidden label does not fail the row.
    const QStringList vistos{prueba::control<QLabel>(*v, "Label18")->text(), prueba::control<QLabel>(*v, "lblA")->text(), prueba::control<QLabel>(*v, "lblB")->text(), prueba::control<QLabel>(*v, "lblC")->text(),
                             prueba::control<QLabel>(*v, "lblD")->text(), prueba::control<QLabel>(*v, "lblTP")->text(), conAislacion ? prueba::control<QLabel>(*v, "lblAis")->text() : QString(),
                             prueba::control<QLabel>(*v, "lblHoja")->text(), prueba::control<tabicor::Imagen>(*v, "imgPared")->recurso()};
    QCOMPARE(vistos, textos);
    // Los demás rótulos nunca cambian.
    QCOMPARE(prueba::control<QLabel>(*v, "Label20")->text(), QStringLiteral("B - Espesor placa:"));
    QCOMPARE(prueba::control<QLabel>(*v, "Label22")->text(), QStringLiteral("C - Espesor final:"));
    QCOMPARE(prueba::control<QLabel>(*v, "Label24")->text(), QStringLiteral("D- Separación estructura:"));
    QCOMPARE(prueba::control<QLabel>(*v, "Label19")->text(), QStringLiteral("Tipo de placa: "));
    // The test expects exactly one result for every row's catalog.
    QCOMPARE(prueba::control<QLabel>(*v, "lblTotal")->text(), QStringLiteral("1"));
}

// Cada hoja escribe todos los valores que le tocan y borra el resto: un cielorraso no muestra la
// separación de la pared anterior, y una pared recupera su rótulo y su línea de aislación después
// de un cielorraso.
void PruebaHoja::hojaSinRestosDeLaAnterior()
{
    // One wall (id 7) and two ceilings: the joint ceiling id 3 on structure 1 and the demountable
    // id 4 on structure 2. The searches below select them with "C1" and "C2".
    prueba::CatalogoPrueba cat(pared(7, QStringLiteral("70, 12.5, 10, 0.4, 'Standard', 'Aislación 45 dB', 5"))
                               + cielorrasoJT(3, 1, QStringLiteral("35, 1.25, 12.5, 11"))
                               + cielorrasoDes(4, 2, QStringLiteral("'60x60', 12")));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes;

    buscar(*v, QStringLiteral("P"));
    QCOMPARE(prueba::control<QLabel>(*v, "lblC")->text(), QStringLiteral("10,00cm"));
    QCOMPARE(prueba::control<QLabel>(*v, "lblD")->text(), QStringLiteral("0,4m"));

    buscar(*v, QStringLiteral("C"), QStringLiteral("C1"));
    QCOMPARE(tag(prueba::control<QFrame>(*v, "frmFinalPared")), QStringLiteral("JT"));
    QCOMPARE(prueba::control<QLabel>(*v, "lblC")->text(), QStringLiteral("1,25cm"));
    // The wall's "0,4m" must not survive into the joint ceiling, which has no separation.
    QCOMPARE(prueba::control<QLabel>(*v, "lblD")->text(), QString());

    // The wall is searched again between the two ceilings. This way the empty lblC and lblD
    // checked next come from the demountable clearing them, not from values the joint ceiling had
    // already emptied.
    buscar(*v, QStringLiteral("P"));
    buscar(*v, QStringLiteral("C"), QStringLiteral("C2"));
    QCOMPARE(tag(prueba::control<QFrame>(*v, "frmFinalPared")), QStringLiteral("DES"));
    QCOMPARE(prueba::control<QLabel>(*v, "Label18")->text(), QStringLiteral("A - Modulación:"));
    QCOMPARE(prueba::control<QLabel>(*v, "lblC")->text(), QString());
    QCOMPARE(prueba::control<QLabel>(*v, "lblD")->text(), QString());
    QVERIFY(!esVisible(prueba::control<QLabel>(*v, "Label21")));
    QVERIFY(!esVisible(prueba::control<QLabel>(*v, "lblAis")));

    // After the demountable, a wall must put back its "Estructura" caption and make the aislación
    // line visible again.
    buscar(*v, QStringLiteral("P"));
    QCOMPARE(prueba::control<QLabel>(*v, "Label18")->text(), QStringLiteral("A - Estructura:"));
    QVERIFY(esVisible(prueba::control<QLabel>(*v, "Label21")));
    QVERIFY(esVisible(prueba::control<QLabel>(*v, "lblAis")));
    QCOMPARE(prueba::control<QLabel>(*v, "lblAis")->text(), QStringLiteral("Aislación 45 dB"));
    QCOMPARE(prueba::control<QLabel>(*v, "lblA")->text(), QStringLiteral("70mm"));
    QCOMPARE(prueba::control<QLabel>(*v, "lblC")->text(), QStringLiteral("10,00cm"));
    // Paredes y revestimientos no tocan el tipo de cielorraso de la última búsqueda de cielorrasos.
    QCOMPARE(tag(prueba::control<QFrame>(*v, "frmFinalPared")), QStringLiteral("DES"));
    // The whole sequence of searches must run without any message box.
    QCOMPARE(mensajes.textos(), QStringList());
}

// Generates main() for this test class, so the file builds as its own test executable.
QTEST_MAIN(PruebaHoja)
#include "test_resultados_hoja.moc"
