// La longitud de la pared o el perímetro del local junto a la superficie, por la ventana real:
// las cantidades que dependen de ella, la estimación cuando falta, el aviso de una pared más alta
// que su sistema, las reglas de escritura y el orden del teclado, y la línea del informe impreso.
#include "apoyo/apoyo.h"

#include "print/impresora_qt.h"

#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>

using namespace tabicor;

namespace {

// Una pared que admite hasta 6 m (1) y otra hasta 2,6 m (2); un cielorraso junta tomada (201). Las
// soleras van por la longitud (dos por pared, barras de 2,60 m) y el perfil perimetral por el
// perímetro; las placas siguen la superficie.
const QString kCatalogo = QStringLiteral(
    "INSERT INTO Uso VALUES (1, 'Tabiques', NULL);"
    "INSERT INTO SubUso VALUES (1, 'Interior', NULL);"
    "INSERT INTO EspesoresFinales VALUES (1, '9,5 cm');"
    "INSERT INTO ResistenciaAlFuego VALUES (1, 'F30');"
    "INSERT INTO AislacionAcustica VALUES (1, '37 dB');"
    "INSERT INTO RelacionParedes VALUES (1, 1, 1, 0, 1, 1, 1);"
    "INSERT INTO RelacionParedes VALUES (2, 1, 1, 0, 1, 1, 1);"
    "INSERT INTO UsoCiel VALUES (1, 'Vivienda', NULL);"
    "INSERT INTO Estructuras VALUES (1, 'Suspendida', NULL, 1);"
    "INSERT INTO ParedesImpresion VALUES (1, 6, 70, 12.5, 95, 0.4, 'ST', NULL, 1, 1);"
    "INSERT INTO ParedesImpresion VALUES (2, 2.6, 70, 12.5, 95, 0.4, 'ST', NULL, 1, 1);"
    "INSERT INTO ParedesCalculo VALUES (1, 1, 2);"
    "INSERT INTO ParedesCalculo VALUES (2, 1, 2);"
    "INSERT INTO CielorrasoJTImpresion VALUES (201, 1, 70, 12.5, 12.5, 1, 1);"
    "INSERT INTO CielorrasoJTCalculo VALUES (201, 2, 1);"
    "INSERT INTO Templates VALUES (1, 'Pared', 'Composición', 'Especificación');"
    "INSERT INTO TemplatesCalculo VALUES (1, 'Superficie: |@SAC@| m²',"
    " 'Material' || char(9) || 'Medida' || char(9) || 'Cantidad' || char(9) || 'Detalle' || char(13) || char(10) ||"
    " 'Placa' || char(9) || 'u.' || char(9) || '@|@SAC@|*|Tasa|/2.88@' || char(9) || 'Placas: @|@SAC@|*|Tasa|/2.88@ u.' || char(13) || char(10) ||"
    " 'Solera' || char(9) || 'barra 2,60 m' || char(9) || '@2*|@LON@|/2.6@' || char(9) || 'Soleras: @2*|@LON@|/2.6@ u.',"
    " 'Cierre de pared');"
    "INSERT INTO TemplatesCalculo VALUES (2, 'Superficie: |@SAC@| m²',"
    " 'Material' || char(9) || 'Medida' || char(9) || 'Cantidad' || char(9) || 'Detalle' || char(13) || char(10) ||"
    " 'Perimetral' || char(9) || 'barra 2,60 m' || char(9) || '@|@LON@|/2.6@' || char(9) || 'Perimetral: @|@LON@|/2.6@ u.',"
    " 'Cierre de cielorraso');");

// La ventana en la página del cálculo de un sistema, a la que llega el usuario respondiendo las
// preguntas de su familia. La pared más alta se halla con la altura más baja de la lista (2,6 m): la
// búsqueda trae los sistemas que llegan al menos a ella.
std::unique_ptr<frmTabicor> enCalculo(const QString &carpeta, const QString &familia, int sistema)
{
    auto w = prueba::abrirVentana(carpeta);
    if (!prueba::irACalculoComoUsuario(*w, familiaDeCodigo(familia).value(), QString::number(sistema)))
        qWarning("no se llegó a la página del cálculo del sistema %d", sistema);
    return w;
}

void escribir(QLineEdit *caja, const QString &texto)
{
    caja->setFocus();
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Delete);
    QTest::keyClicks(caja, texto);
}

// Lo que muestra la tabla de la pantalla, fila por fila.
QStringList filas(const frmTabicor &w)
{
    QStringList r;
    for (int i = 0; i < prueba::control<QTableWidget>(w, "grdVisible")->rowCount(); ++i)
        r << (prueba::control<QTableWidget>(w, "grdVisible")->item(i, 0) ? prueba::control<QTableWidget>(w, "grdVisible")->item(i, 0)->text() : QString());
    return r;
}

} // namespace

class PruebaCalculoLongitud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    // Un local de 3 x 4 m: 12 m² y 14 m de perímetro.
    void cielorrasoConPerimetro()
    {
        prueba::CatalogoPrueba cat(kCatalogo);
        auto w = enCalculo(cat.carpeta(), QStringLiteral("C"), 201);
        QCOMPARE(prueba::control<QLabel>(*w, "lblLongitud")->text(), QStringLiteral("&Perímetro:"));
        escribir(prueba::control<QLineEdit>(*w, "txtM2"), QStringLiteral("12"));
        escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("14"));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        QVERIFY(prueba::control<QTableWidget>(*w, "grdVisible")->isVisible());
        QVERIFY(filas(*w).contains(QStringLiteral("Perimetral: 6 u."))); // 14 / 2,6 = 5,38
        QVERIFY(!filas(*w).join(u' ').contains(QStringLiteral("se estimó")));

        // Sin perímetro: el de un local cuadrado de 12 m² (13,86 m), y el texto de cierre lo dice.
        escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), QString());
        QVERIFY(!prueba::control<QTableWidget>(*w, "grdVisible")->isVisible()); // cambiar la longitud borra la tabla calculada
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        const QString todo = filas(*w).join(u' ');
        QVERIFY(filas(*w).contains(QStringLiteral("Perimetral: 6 u.")));
        QVERIFY2(todo.contains(QStringLiteral("El perímetro del local no se escribió: se estimó en 13,86 m")), qPrintable(todo));
        QVERIFY(todo.contains(QStringLiteral("Cierre de cielorraso")));
    }

    // Una pared de 100 m² y 5,6 m de alto: 17,86 m de largo, 2 x 17,86 / 2,6 = 13,7 -> 14 soleras.
    void paredAltaPorSuLongitud()
    {
        prueba::CatalogoPrueba cat(kCatalogo);
        auto w = enCalculo(cat.carpeta(), QStringLiteral("P"), 1);
        QCOMPARE(prueba::control<QLabel>(*w, "lblLongitud")->text(), QStringLiteral("&Longitud:"));
        prueba::Mensajes mensajes;
        escribir(prueba::control<QLineEdit>(*w, "txtM2"), QStringLiteral("100"));
        escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("17,86"));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        QVERIFY(filas(*w).contains(QStringLiteral("Soleras: 14 u.")));
        QVERIFY(filas(*w).contains(QStringLiteral("Placas: 70 u."))); // la superficie no cambia: 100 x 2 / 2,88
        QVERIFY(mensajes.vistos().empty()); // 5,6 m caben en un sistema de hasta 6 m

        // Sin longitud, con la altura habitual de 2,60 m: 38,46 m y 30 soleras, y se dice.
        escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), QString());
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        QVERIFY(filas(*w).contains(QStringLiteral("Soleras: 30 u.")));
        QVERIFY(filas(*w).join(u' ').contains(QStringLiteral("se estimó en 38,46 m")));
    }

    void paredMasAltaQueSuSistema()
    {
        prueba::CatalogoPrueba cat(kCatalogo);
        auto w = enCalculo(cat.carpeta(), QStringLiteral("P"), 2); // hasta 2,6 m
        prueba::Mensajes mensajes;
        escribir(prueba::control<QLineEdit>(*w, "txtM2"), QStringLiteral("30"));
        escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("10"));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        const prueba::Mensaje &m = mensajes.vistos()[0];
        QCOMPARE(m.icono, QMessageBox::Warning);
        QVERIFY2(m.texto.contains(QStringLiteral("3 m de alto")) && m.texto.contains(QStringLiteral("hasta 2,6 m")),
                 qPrintable(m.texto));
        QVERIFY(prueba::control<QTableWidget>(*w, "grdVisible")->isVisible()); // el cálculo se muestra igual
        QVERIFY(filas(*w).contains(QStringLiteral("Soleras: 8 u."))); // 2 x 10 / 2,6 = 7,7
    }

    // Con el catálogo enviado: el local de 3 x 4 m pide el perfil perimetral de sus cuatro lados, dos
    // de 4 m y dos de 3 m: de 4,00 m, uno por barra (16 m); de 3,00 m, 3,00 + 1,00 dos veces, dos de
    // 3,00 y los restos de 1,00 juntos, 5 barras (15 m, el menos acero); de 2,60 m, 4 barras y los
    // restos de 1,40 y 0,40 m, 6 (15,6 m). Y la pared 12 (hasta 5,6 m) de 100 m² y 5,6 m de alto, las soleras de sus 17,86 m:
    // dos corridas de 4 barras de 4,00 m y 1,86 m, y los dos restos de 1,86 m en una barra más, 9
    // (36 m; de 3,00 m serían 2 x 5 + 2 = 12, también 36 m pero más barras; de 2,60 m, 2 x 6 + 2 = 14, 36,4 m).
    void catalogoEnviado()
    {
        const QString enviado = QStringLiteral(TABICOR_DIR_COMPILACION);
        {
            auto w = enCalculo(enviado, QStringLiteral("C"), 201);
            escribir(prueba::control<QLineEdit>(*w, "txtM2"), QStringLiteral("12"));
            escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("14"));
            QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
            QVERIFY2(filas(*w).contains(QStringLiteral("Perfil UD 28 x 27 mm (barra de 3,00 m): 5 u.")),
                     qPrintable(filas(*w).join(u'\n')));
        }
        auto w = enCalculo(enviado, QStringLiteral("P"), 12);
        prueba::Mensajes mensajes;
        escribir(prueba::control<QLineEdit>(*w, "txtM2"), QStringLiteral("100"));
        escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("17,86"));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        QVERIFY2(filas(*w).contains(QStringLiteral("Solera 100 mm (barra de 4,00 m): 9 u.")), qPrintable(filas(*w).join(u'\n')));
        QVERIFY(mensajes.vistos().empty()); // 5,6 m entran en un sistema de hasta 5,6 m
    }

    // La caja de la longitud sigue las mismas reglas que la de la superficie, tecla por tecla.
    void reglasDeEscritura_data()
    {
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("esperado");
        for (const char *loc : {"es_AR", "en_US"}) {
            const bool coma = QByteArray(loc) == "es_AR";
            const QString sep = coma ? QStringLiteral(",") : QStringLiteral(".");
            QTest::addRow("%s entero", loc) << loc << "14" << "14";
            QTest::addRow("%s punto", loc) << loc << "12.5" << "12" + sep + "5";
            QTest::addRow("%s tres decimales", loc) << loc << "1.234" << "1" + sep + "23";
            QTest::addRow("%s cuatro enteros", loc) << loc << "1234" << "123";
            QTest::addRow("%s letras", loc) << loc << "1a2b" << "12";
        }
    }

    void reglasDeEscritura()
    {
        QFETCH(QString, localidad);
        QFETCH(QString, teclas);
        QFETCH(QString, esperado);
        prueba::prepararEntorno(localidad.toLatin1().constData());
        prueba::CatalogoPrueba cat(kCatalogo);
        auto w = enCalculo(cat.carpeta(), QStringLiteral("P"), 1);
        escribir(prueba::control<QLineEdit>(*w, "txtM2"), teclas);
        escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), teclas);
        QCOMPARE(prueba::control<QLineEdit>(*w, "txtLongitud")->text(), prueba::control<QLineEdit>(*w, "txtM2")->text());
        QCOMPARE(prueba::control<QLineEdit>(*w, "txtLongitud")->text(), esperado);
        prueba::prepararEntorno();
    }

    // Lo pegado tampoco pasa los límites, en las dos cajas por igual.
    void pegado_data()
    {
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<QString>("pegado");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("es_AR enteros de más") << "es_AR" << "99999,5" << "999,5";
        QTest::newRow("es_AR decimales de más") << "es_AR" << "12,345" << "12,34";
        QTest::newRow("en_US decimales de más") << "en_US" << "12.345" << "12.34";
        QTest::newRow("en_US casi cero") << "en_US" << "0.004" << "0";
    }

    void pegado()
    {
        QFETCH(QString, localidad);
        QFETCH(QString, pegado);
        QFETCH(QString, esperado);
        prueba::prepararEntorno(localidad.toLatin1().constData());
        prueba::CatalogoPrueba cat(kCatalogo);
        auto w = enCalculo(cat.carpeta(), QStringLiteral("P"), 1);
        for (QLineEdit *caja : {prueba::control<QLineEdit>(*w, "txtM2"), prueba::control<QLineEdit>(*w, "txtLongitud")}) {
            caja->setFocus();
            caja->selectAll();
            caja->insert(pegado);
            QCOMPARE(caja->text(), esperado);
        }
        prueba::prepararEntorno();
    }

    // Superficie, longitud, ">" con Tab y con Enter.
    void ordenDelTeclado()
    {
        prueba::CatalogoPrueba cat(kCatalogo);
        auto w = enCalculo(cat.carpeta(), QStringLiteral("P"), 1);
        QApplication::setActiveWindow(w.get());
        escribir(prueba::control<QLineEdit>(*w, "txtM2"), QStringLiteral("24"));
        QTest::keyClick(prueba::control<QLineEdit>(*w, "txtM2"), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), prueba::control<QLineEdit>(*w, "txtLongitud"));
        QTest::keyClick(prueba::control<QLineEdit>(*w, "txtLongitud"), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), prueba::control<QPushButton>(*w, "cmdCalcular"));
        prueba::control<QLineEdit>(*w, "txtM2")->setFocus();
        QTest::keyClick(prueba::control<QLineEdit>(*w, "txtM2"), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), prueba::control<QLineEdit>(*w, "txtLongitud"));
        QTest::keyClicks(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("8"));
        QTest::keyClick(prueba::control<QLineEdit>(*w, "txtLongitud"), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), prueba::control<QPushButton>(*w, "cmdCalcular"));
        QTest::keyClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::Key_Return);
        QTRY_VERIFY(prueba::control<QTableWidget>(*w, "grdVisible")->isVisible());
        QVERIFY(filas(*w).contains(QStringLiteral("Soleras: 7 u."))); // 2 x 8 / 2,6 = 6,15
    }

    // El informe dice la longitud usada junto a la superficie.
    void informeConLaLongitud()
    {
        QTemporaryDir documentos;
        ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo(); };
        ImpresoraQt::carpetaDocumentos = [&] { return documentos.path(); };
        prueba::CatalogoPrueba cat(kCatalogo);
        auto w = enCalculo(cat.carpeta(), QStringLiteral("C"), 201);
        escribir(prueba::control<QLineEdit>(*w, "txtM2"), QStringLiteral("12"));
        escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("14"));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        prueba::control<QCheckBox>(*w, "chkCaratula")->setChecked(false);
        prueba::control<QCheckBox>(*w, "chkTipologia")->setChecked(false);
        prueba::Mensajes mensajes;
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdSiguiente"), Qt::LeftButton);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        const QStringList pdfs = QDir(documentos.path()).entryList({QStringLiteral("*.pdf")});
        QCOMPARE(pdfs.size(), 1);
        const QString texto = prueba::textoPdf(documentos.filePath(pdfs[0]));
        QVERIFY2(texto.contains(QStringLiteral("Superficie: 12.00 m² Perímetro del local: 14 m")), qPrintable(texto));
        ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo::defaultPrinter(); };
    }
};

QTEST_MAIN(PruebaCalculoLongitud)
#include "test_calculo_longitud.moc"
