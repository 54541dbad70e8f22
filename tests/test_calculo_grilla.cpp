// El botón ">": la tabla del informe y la tabla visible de materiales, la opción de impresión del
// cálculo, y qué hace una plantilla de cálculo que no encaja.
#include "test_calculo_apoyo.h"

#include "calc/tabla_materiales.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTest>

using namespace tabicor;

namespace {

const QString kLargo = QStringLiteral("Las cantidades incluyen el desperdicio habitual de obra y se redondean hacia "
                                      "arriba; verifique las medidas en el lugar antes de comprar los materiales.");

QString grillaPrueba()
{
    return QStringLiteral("Material\tUnidad\tTasa\tCantidad\t\n"
                          "  Placa  \t m2 \t|Tasa|\t @|@SAC@|*|Tasa|@ placas \n"
                          "Tornillo T2 punta aguja de 25 mm para placas\tu\t15\t@|@SAC@|*15@ tornillos");
}

QString texto2Prueba()
{
    return kLargo + QStringLiteral("\nReparto: @|@SAC@|*2@ y @|@SAC@|@");
}

// Todo lo que deja un cálculo en las dos grillas.
QStringList fotografia(const frmTabicor &w)
{
    QStringList r;
    const GrillaReporte &g = w.grdReporte;
    r << QStringLiteral("reporte %1x%2 fijas %3/%4").arg(g.filas).arg(g.columnas).arg(g.filasFijas).arg(g.columnasFijas);
    for (int f = 0; f < g.filas; ++f)
        for (int c = 0; c < g.columnas; ++c)
            r << g.texto(f, c);
    for (int a : g.anchoColumna)
        r << QString::number(a);
    for (int f = 0; f < prueba::control<QTableWidget>(w, "grdVisible")->rowCount(); ++f) {
        const QTableWidgetItem *it = prueba::control<QTableWidget>(w, "grdVisible")->item(f, 0);
        r << (it ? it->text() : QStringLiteral("<vacía>")) << QString::number(prueba::control<QTableWidget>(w, "grdVisible")->rowHeight(f));
    }
    return r;
}

} // namespace

class PruebaGrilla : public QObject
{
    Q_OBJECT

    std::unique_ptr<prueba::CatalogoPrueba> m_cat;
    std::unique_ptr<frmTabicor> m_w;

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        m_cat = std::make_unique<prueba::CatalogoPrueba>(prueba::catalogoCalculo(grillaPrueba(), texto2Prueba()));
        m_w = prueba::abrirPaginaCalculo(m_cat->carpeta());
        QVERIFY(esVisible(prueba::control<QWidget>(*m_w, "frmCalculo")));
    }
    void cleanupTestCase()
    {
        m_w.reset();
        m_cat.reset();
    }

    void tablaDeReporte()
    {
        QTRY_VERIFY(prueba::control<QLineEdit>(*m_w, "txtM2")->hasFocus());
        QTest::keyClick(prueba::control<QLineEdit>(*m_w, "txtM2"), Qt::Key_1);
        QTest::keyClick(prueba::control<QLineEdit>(*m_w, "txtM2"), Qt::Key_0);
        QTest::mouseClick(prueba::control<QPushButton>(*m_w, "cmdCalcular"), Qt::LeftButton);

        const GrillaReporte &g = m_w->grdReporte;
        QCOMPARE(g.filas, 4);
        QCOMPARE(g.columnas, 4);
        QCOMPARE(g.filasFijas, 1);
        QCOMPARE(g.columnasFijas, 0);
        const QStringList esperado = {QString(), QString(), QString(), QString(),
                                      "Material", "Unidad", "Tasa", "Cantidad",
                                      "Placa", "m2", "2,5", "25 placas",
                                      "Tornillo T2 punta aguja de 25 mm para placas", "u", "15", "150 tornillos"};
        for (int f = 0; f < 4; ++f)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(g.texto(f, c), esperado[f * 4 + c]);

        // Anchos: 1,5 veces el texto recortado más ancho, en twips de la fuente de la ventana.
        const QFontMetrics fm(m_w->font());
        auto ancho = [&](const QString &t) { return redondearTwips(1.5 * 15 * fm.horizontalAdvance(t)); };
        QVERIFY(ancho(esperado[12]) > ancho(QStringLiteral("Material")));
        QCOMPARE(g.anchoColumna[0], ancho(esperado[12]));      // ensanchada por un material más largo
        QCOMPARE(g.anchoColumna[1], ancho(QStringLiteral("Unidad"))); // el título es más ancho que m2 y u
        QCOMPARE(g.anchoColumna[2], ancho(QStringLiteral("Tasa")));
        QCOMPARE(g.anchoColumna[3], ancho(QStringLiteral("150 tornillos")));
    }

    void tablaVisible()
    {
        QTableWidget *grd = prueba::control<QTableWidget>(*m_w, "grdVisible");
        QVERIFY(esVisible(grd));
        QVERIFY(prueba::control<QCheckBox>(*m_w, "chkCalculo")->isChecked());
        QVERIFY(prueba::control<QCheckBox>(*m_w, "chkCalculo")->isEnabled());
        QCOMPARE(grd->columnCount(), 1);
        QCOMPARE(grd->rowCount(), 3 + 2);
        QCOMPARE(grd->item(0, 0)->text(), QStringLiteral("Cantidad"));
        QVERIFY(grd->item(0, 0)->textAlignment() & Qt::AlignHCenter);
        QCOMPARE(grd->item(1, 0)->text(), QStringLiteral("25 placas"));
        QCOMPARE(grd->item(2, 0)->text(), QStringLiteral("150 tornillos"));
        for (int f = 1; f < 5; ++f)
            QCOMPARE(grd->item(f, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(grd->columnWidth(0), grd->viewport()->width());

        // La línea de cierre larga: varias líneas dentro de una fila, ninguna más ancha que la
        // columna, la fila 1,3 veces tan alta como sus líneas.
        const QFontMetrics fm(m_w->font());
        const QStringList lineas = grd->item(3, 0)->text().split(u'\n');
        QVERIFY(lineas.size() >= 2);
        QCOMPARE(lineas.join(u' '), kLargo);
        for (const QString &l : lineas)
            QVERIFY2(fm.horizontalAdvance(l) < grd->viewport()->width(), qPrintable(l));
        QVERIFY(qAbs(grd->rowHeight(3) - 1.3 * lineas.size() * fm.height()) <= 1.0);
        // El texto de cierre se reparte 80/20 entre sus dos primeras expresiones: 20 y 10.
        QCOMPARE(grd->item(4, 0)->text(), QStringLiteral("Reparto: 16 y 2"));
        QVERIFY(qAbs(grd->rowHeight(4) - 1.3 * fm.height()) <= 1.0);
        QCOMPARE(grd->rowHeight(1), grd->verticalHeader()->defaultSectionSize());

        if (qEnvironmentVariableIsSet("TABICOR_CAPTURA"))
            m_w->grab().save(qEnvironmentVariable("TABICOR_CAPTURA"));
    }

    void dosVecesIgual()
    {
        const QStringList antes = fotografia(*m_w);
        QTest::mouseClick(prueba::control<QPushButton>(*m_w, "cmdCalcular"), Qt::LeftButton);
        QCOMPARE(fotografia(*m_w), antes);
    }

    void otraSuperficieDesmarcaLaImpresion()
    {
        // Una tabla calculada para 10 m2 no puede imprimirse junto a otra superficie.
        QVERIFY(prueba::control<QCheckBox>(*m_w, "chkCalculo")->isChecked());
        prueba::control<QLineEdit>(*m_w, "txtM2")->setCursorPosition(2);
        QTest::keyClick(prueba::control<QLineEdit>(*m_w, "txtM2"), Qt::Key_Backspace);
        QCOMPARE(prueba::control<QLineEdit>(*m_w, "txtM2")->text(), QStringLiteral("1"));
        QVERIFY(!prueba::control<QCheckBox>(*m_w, "chkCalculo")->isChecked());
        QVERIFY(!prueba::control<QCheckBox>(*m_w, "chkCalculo")->isEnabled());
        QVERIFY(!esVisible(prueba::control<QTableWidget>(*m_w, "grdVisible")));

        QTest::mouseClick(prueba::control<QPushButton>(*m_w, "cmdCalcular"), Qt::LeftButton);
        QVERIFY(prueba::control<QCheckBox>(*m_w, "chkCalculo")->isChecked());
        QVERIFY(prueba::control<QCheckBox>(*m_w, "chkCalculo")->isEnabled());
        QCOMPARE(m_w->grdReporte.texto(2, 3), QStringLiteral("3 placas")); // 1 x 2,5 hacia arriba
    }

    void calculoFallido_data()
    {
        QTest::addColumn<QString>("grilla");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("mensaje");
        // Lo que cambia en el catálogo después de que el usuario llegó a la página del cálculo.
        QTest::addColumn<QString>("despues");
        const QString buena = QStringLiteral("A\tB\tC\tCantidad\nPlaca\tm2\t1\t@|@SAC@|@");
        QTest::newRow("sin fila de calculo") << buena << "DELETE FROM ParedesCalculo;" << "no tiene datos de cálculo" << QString();
        QTest::newRow("sin plantilla") << buena << "UPDATE ParedesCalculo SET Id_TemplateCalculo = 9;"
                                       << "no existe la plantilla de cálculo 9" << QString();
        QTest::newRow("grilla nula")
            << buena
            << "DROP TABLE TemplatesCalculo; CREATE TABLE TemplatesCalculo (Id INTEGER PRIMARY KEY, Texto1 TEXT, "
               "Grilla TEXT, Texto2 TEXT); INSERT INTO TemplatesCalculo VALUES (1, 'a', NULL, 'b');"
            << "no tiene tabla de materiales" << QString();
        QTest::newRow("cinco columnas") << "A\tB\tC\tD\nPlaca\tm2\t1\t5\tsobra" << QString() << "tiene 5 columnas" << QString();
        QTest::newRow("campo que no existe") << "A\tB\tC\tD\nPlaca\tm2\t|Espesor|\t1" << QString() << "|Espesor|" << QString();
        QTest::newRow("barra sin pareja") << "A\tB\tC\tD\nPlaca\tm2\t|Tasa\t1" << QString() << "sin cerrar" << QString();
        // Sin usos el usuario no llega a la página: la tabla se vacía ya en ella.
        QTest::newRow("uso vacio") << buena << QString() << "Uso está vacía" << "DELETE FROM Uso;";
    }

    void calculoFallido()
    {
        QFETCH(QString, grilla);
        QFETCH(QString, extra);
        QFETCH(QString, mensaje);
        QFETCH(QString, despues);
        prueba::CatalogoPrueba cat(prueba::catalogoCalculo(grilla, QStringLiteral("Cierre"), extra));
        prueba::Mensajes mensajes;
        auto w = prueba::abrirPaginaCalculo(cat.carpeta());
        if (!despues.isEmpty())
            cat.ejecutar(despues);
        QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmCalculo")));
        prueba::control<QLineEdit>(*w, "txtM2")->setText(QStringLiteral("10"));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);

        QCOMPARE(mensajes.vistos().size(), size_t(1));
        const prueba::Mensaje &m = mensajes.vistos().front();
        QVERIFY2(m.texto.contains(mensaje), qPrintable(m.texto));
        QCOMPARE(m.titulo, QStringLiteral("Error al leer el catálogo"));
        QVERIFY(!esVisible(prueba::control<QTableWidget>(*w, "grdVisible")));
        QVERIFY(!prueba::control<QCheckBox>(*w, "chkCalculo")->isChecked());
        QVERIFY(!prueba::control<QCheckBox>(*w, "chkCalculo")->isEnabled());
        QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmCalculo")));
        QVERIFY(prueba::control<QPushButton>(*w, "cmdCalcular")->isEnabled());
        QVERIFY(prueba::control<QPushButton>(*w, "cmdAnterior")->isEnabled());
    }

    // Corte con una medida de 10 twips por carácter y lugar para 60.
    void ajusteDeTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("vacio") << "" << "";
        QTest::newRow("cabe") << "aa bb" << "aa bb";
        QTest::newRow("justo al limite") << "aaa bb" << "aaa bb";
        QTest::newRow("tres lineas") << "aa bb cc dd ee ff" << "aa bb\r\ncc dd\r\nee ff";
        QTest::newRow("palabra mas ancha entera") << "abcdefghij x" << "abcdefghij\r\nx";
        QTest::newRow("dos blancos seguidos") << "a  b" << "a  b";
    }

    void ajusteDeTexto()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(ajustarTextoGrilla(texto, 60, [](const QString &t) { return 10.0 * t.size(); }), esperado);
    }

    void sinTextoDeCierre()
    {
        // Un texto de cierre Null deja la tabla como está, sin filas de cierre.
        prueba::CatalogoPrueba cat(prueba::catalogoCalculo(
            QStringLiteral("A\tB\tC\tCantidad\nPlaca\tm2\t1\t@|@SAC@|@"), QString(),
            QStringLiteral("DROP TABLE TemplatesCalculo; CREATE TABLE TemplatesCalculo (Id INTEGER PRIMARY KEY, "
                           "Texto1 TEXT, Grilla TEXT, Texto2 TEXT); INSERT INTO TemplatesCalculo VALUES "
                           "(1, NULL, 'A' || char(9) || 'B' || char(9) || 'C' || char(9) || 'Cantidad', NULL);")));
        prueba::Mensajes mensajes;
        auto w = prueba::abrirPaginaCalculo(cat.carpeta());
        prueba::control<QLineEdit>(*w, "txtM2")->setText(QStringLiteral("3"));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        QVERIFY(mensajes.vistos().empty());
        QVERIFY(esVisible(prueba::control<QTableWidget>(*w, "grdVisible")));
        QCOMPARE(prueba::control<QTableWidget>(*w, "grdVisible")->rowCount(), 1);
        QCOMPARE(prueba::control<QTableWidget>(*w, "grdVisible")->item(0, 0)->text(), QStringLiteral("Cantidad"));
    }
};

QTEST_MAIN(PruebaGrilla)
#include "test_calculo_grilla.moc"
