// La máquina de páginas de "Sigui&ente >" y "< A&nterior", y las reglas de teclado de la ventana.
#include "apoyo/apoyo.h"

#include <QTest>

using namespace tabicor;

namespace {
// Smallest catalogue that lets every family reach its result and calculation pages: one row per
// question table, and system 7 in the print, relation and calculation tables of each family; the
// calculation rows start with id 7, which entradaAlCalculo reads back.
const char *kCatalogo = R"(
INSERT INTO Uso VALUES (1, 'Interior', 'Paredes interiores');
INSERT INTO SubUso VALUES (1, 'Dormitorio', NULL);
INSERT INTO EspesoresFinales VALUES (1, '9,5 cm');
INSERT INTO ResistenciaAlFuego VALUES (1, 'F30');
INSERT INTO AislacionAcustica VALUES (1, '42 dB');
INSERT INTO ParedesImpresion VALUES (7, 2.6, 70, 12.5, 9.5, 0.4, 'Estándar', NULL, 3, 1);
INSERT INTO RelacionParedes VALUES (7, 1, 1, 0, 1, 1, 1);
INSERT INTO ParedesCalculo VALUES (7, 1, 2.0);
INSERT INTO RevestimientosCalculo VALUES (7, 1, 2.0);
INSERT INTO CielorrasoJTCalculo VALUES (7, 1, 2.0);
INSERT INTO CielorrasoDesCalculo VALUES (7, 1, 2.0);
INSERT INTO UsoCiel VALUES (1, 'Vivienda', NULL);
INSERT INTO Estructuras VALUES (1, 'Suspendida', NULL, 1);
INSERT INTO Estructuras VALUES (2, 'Desmontable', NULL, 1);
INSERT INTO CielorrasoJTImpresion VALUES (7, 1, 35, 12.5, 12.5, 3, 1);
INSERT INTO CielorrasoDesImpresion VALUES (7, 2, '60 x 60', 3, 1);
INSERT INTO UsoRev VALUES (1, 'Interior', NULL);
INSERT INTO SubUsoRev VALUES (1, 'Baño', NULL);
INSERT INTO AlturasRev VALUES (1, '2,6 m', NULL);
INSERT INTO EspesoresRev VALUES (1, '5 cm');
INSERT INTO RevestimientosImpresion VALUES (7, 35, NULL, 0.4, 12.5, 5, 'RH', NULL, 2, 1);
INSERT INTO RelacionRev VALUES (7, 1, 1, 0, 1, 1);
)";

// La ventana en la página de resultados del sistema 7 de una familia, a la que llega el usuario
// respondiendo sus preguntas; los cielorrasos desmontables, con la estructura que solo tiene de ellos.
void irAResultado(frmTabicor &v, const QString &familia, const QString &tipoCielorraso = QString())
{
    // Only the structure list gets an explicit answer, and only for desmontable cielorrasos; every
    // other question is left to prueba::irAResultadoComoUsuario, and an empty tipoCielorraso keeps
    // the default path.
    prueba::Respuestas respuestas;
    if (tipoCielorraso == u"DES")
        respuestas.insert(QStringLiteral("cmbEstruc"), QStringLiteral("C2"));
    // QVERIFY inside a helper only returns from the helper, so the calling test keeps running
    // after a failure here and fails later on the page checks.
    QVERIFY(prueba::irAResultadoComoUsuario(v, familiaDeCodigo(familia).value(), QStringLiteral("7"), respuestas));
}
} // namespace

// Each slot builds its own catalogue and window, so no state carries over between tests; pages are
// reached only through simulated clicks and keys, as a user would.
class TestNavegacion : public QObject
{
    Q_OBJECT

private slots:
    // Prepares the shared test environment once, before any test slot runs.
    void initTestCase() { prueba::prepararEntorno(); }

    void inicioAPreguntasYVuelta_data()
    {
        QTest::addColumn<int>("opcion");
        QTest::addColumn<QString>("pagina");
        // The option index is the position of the family button on the start page, paired here
        // with the question page it must open.
        QTest::newRow("paredes") << 0 << "frmParedes";
        QTest::newRow("cielorrasos") << 1 << "frmCielorraso";
        QTest::newRow("revestimientos") << 2 << "frmRevestimientos";
    }
    void inicioAPreguntasYVuelta()
    {
        QFETCH(int, opcion);
        QFETCH(QString, pagina);
        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
        auto v = prueba::abrirVentana(cat.carpeta());
        prueba::Mensajes mensajes;
        QTest::mouseClick(prueba::opcion(*v, opcion), Qt::LeftButton);
        QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguiente"), Qt::LeftButton);
        // Moving forward from the start page must not show any message box.
        QVERIFY(mensajes.vistos().empty());
        auto *p = v->findChild<QWidget *>(pagina);
        QVERIFY(esVisible(p) && p->isEnabled());
        QVERIFY(!esVisible(prueba::control<QWidget>(*v, "frmSeleccion1")) && !estaHabilitado(prueba::control<QWidget>(*v, "frmSeleccion1")));
        QVERIFY(prueba::control<QPushButton>(*v, "cmdAnterior")->isEnabled());
        // Siguiente stays disabled on a fresh question page because no chain of answers is
        // complete yet.
        QVERIFY(!prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
        QVERIFY(esVisible(prueba::control<QPlainTextEdit>(*v, "txtAyuda")));

        // Going back must undo every change above: the question page hidden and disabled, the
        // start page shown, Anterior off, Siguiente on with its original caption and the help
        // hidden.
        QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdAnterior"), Qt::LeftButton);
        QVERIFY(!esVisible(p) && !estaHabilitado(p));
        QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmSeleccion1")) && prueba::control<QWidget>(*v, "frmSeleccion1")->isEnabled());
        QVERIFY(!prueba::control<QPushButton>(*v, "cmdAnterior")->isEnabled());
        QVERIFY(prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
        QCOMPARE(prueba::control<QPushButton>(*v, "cmdSiguiente")->text(), QStringLiteral("Sigui&ente >"));
        QVERIFY(!esVisible(prueba::control<QPlainTextEdit>(*v, "txtAyuda")));
    }

    void resultadoAPreguntasDeLaFamilia_data()
    {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<QString>("pagina");
        QTest::newRow("P") << "P" << "frmParedes";
        QTest::newRow("R") << "R" << "frmRevestimientos";
        QTest::newRow("C") << "C" << "frmCielorraso";
    }
    void resultadoAPreguntasDeLaFamilia()
    {
        QFETCH(QString, familia);
        QFETCH(QString, pagina);
        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
        auto v = prueba::abrirVentana(cat.carpeta());
        irAResultado(*v, familia);
        QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdAnterior"), Qt::LeftButton);
        auto *p = v->findChild<QWidget *>(pagina);
        QVERIFY(esVisible(p) && p->isEnabled());
        // The result page is both hidden and disabled after returning to the questions.
        QVERIFY(!esVisible(prueba::control<QWidget>(*v, "frmResultado")) && !estaHabilitado(prueba::control<QWidget>(*v, "frmResultado")));
        QVERIFY(prueba::control<QPushButton>(*v, "cmdAnterior")->isEnabled() && prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
        QCOMPARE(prueba::control<QPushButton>(*v, "cmdSiguiente")->text(), QStringLiteral("Sigui&ente >"));
        QVERIFY(esVisible(prueba::control<QPlainTextEdit>(*v, "txtAyuda")));
        // The result record set stays open after stepping back to the questions.
        QVERIFY(v->rsResultado->abierto());
    }

    void entradaAlCalculo_data()
    {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("sentencia");
        // Each row holds the exact text of the first statement the window must send; differences
        // in spelling such as "Where" for paredes and "Id =?" for desmontable are part of the
        // expected text and must match character for character.
        QTest::newRow("paredes") << "P" << "JT"
            << "SELECT ParedesCalculo.* FROM ParedesCalculo Where ParedesCalculo.Id=?";
        QTest::newRow("revestimientos") << "R" << ""
            << "SELECT RevestimientosCalculo.* FROM RevestimientosCalculo WHERE RevestimientosCalculo.Id=?";
        QTest::newRow("cielorraso junta tomada") << "C" << "JT"
            << "SELECT * FROM CielorrasoJTCalculo WHERE CielorrasoJTCalculo.Id=?";
        QTest::newRow("cielorraso desmontable") << "C" << "DES"
            << "SELECT * FROM CielorrasoDesCalculo WHERE CielorrasoDesCalculo.Id =?";
    }
    void entradaAlCalculo()
    {
        QFETCH(QString, familia);
        QFETCH(QString, tipo);
        QFETCH(QString, sentencia);
        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
        auto v = prueba::abrirVentana(cat.carpeta());
        irAResultado(*v, familia, tipo);
        // The cover option is cleared before entering, so the loop can check that the user's
        // choice survives each round trip.
        prueba::control<QCheckBox>(*v, "chkCaratula")->setChecked(false);
        // Two rounds check that entering the calculation page again after going back repeats the
        // same statement, the same bound value and the same page state.
        for (int vez = 0; vez < 2; ++vez) {
            // Created inside the loop so each round records only the statements issued by its own
            // click.
            prueba::Sentencias sentencias(v->cnBase);
            QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguiente"), Qt::LeftButton);
            QVERIFY(!sentencias.textos().isEmpty());
            QCOMPARE(sentencias.textos().first(), sentencia);
            // The only bound value is the system id 7 as a 64-bit integer.
            QCOMPARE(sentencias.valores().front(), QVariantList{7LL});
            QVERIFY(v->rsCalculo && v->rsCalculo->abierto());
            QCOMPARE(v->rsCalculo->campo(0).toLongLong(), 7LL);
            QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmCalculo")) && prueba::control<QWidget>(*v, "frmCalculo")->isEnabled());
            // After moving on, the result page is hidden but stays enabled, unlike the question
            // pages, which are also disabled when left.
            QVERIFY(!esVisible(prueba::control<QWidget>(*v, "frmResultado")) && estaHabilitado(prueba::control<QWidget>(*v, "frmResultado")));
            // On first entry Siguiente reads "I&mprimir >" and is not the default button, so Enter
            // in the fields does not start printing.
            QCOMPARE(prueba::control<QPushButton>(*v, "cmdSiguiente")->text(), QStringLiteral("I&mprimir >"));
            QVERIFY(!prueba::control<QPushButton>(*v, "cmdSiguiente")->isDefault());
            QCOMPARE(prueba::control<QLineEdit>(*v, "txtM2")->text(), QStringLiteral("0"));
            QVERIFY(!esVisible(prueba::control<QTableWidget>(*v, "grdVisible")));
            QVERIFY(!prueba::control<QCheckBox>(*v, "chkCalculo")->isChecked() && !prueba::control<QCheckBox>(*v, "chkCalculo")->isEnabled());
            QVERIFY(!prueba::control<QCheckBox>(*v, "chkCaratula")->isChecked()); // la elección del usuario queda
            // QTRY_COMPARE waits because focus may reach txtM2 only after the event loop runs.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(prueba::control<QLineEdit>(*v, "txtM2")));

            QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdAnterior"), Qt::LeftButton);
            QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmResultado")) && !esVisible(prueba::control<QWidget>(*v, "frmCalculo")) && !estaHabilitado(prueba::control<QWidget>(*v, "frmCalculo")));
            // Going back from the calculation page labels Siguiente "&Cálculo >", and rsCalculo
            // stays open for the next round.
            QCOMPARE(prueba::control<QPushButton>(*v, "cmdSiguiente")->text(), QStringLiteral("&Cálculo >"));
            QVERIFY(v->rsCalculo->abierto());
        }
    }

    // Con todas las opciones de impresión desmarcadas el botón de imprimir se apaga; volver tiene
    // que dejar igual abierto el camino hacia el cálculo.
    void sinCallejonAlVolver()
    {
        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
        auto v = prueba::abrirVentana(cat.carpeta());
        irAResultado(*v, QStringLiteral("P"));
        QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguiente"), Qt::LeftButton);
        QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmCalculo")));
        // Only checked boxes are clicked, so each click turns one off; clicking an unchecked box
        // would turn it on.
        for (QCheckBox *opcion : {prueba::control<QCheckBox>(*v, "chkCaratula"), prueba::control<QCheckBox>(*v, "chkTipologia")})
            if (opcion->isChecked())
                QTest::mouseClick(opcion, Qt::LeftButton);
        // With chkCaratula and chkTipologia both off, nothing is left to print.
        QVERIFY(!prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());

        QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdAnterior"), Qt::LeftButton);
        QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmResultado")));
        QCOMPARE(prueba::control<QPushButton>(*v, "cmdSiguiente")->text(), QStringLiteral("&Cálculo >"));
        QVERIFY(estaHabilitado(prueba::control<QPushButton>(*v, "cmdSiguiente")));
        QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguiente"), Qt::LeftButton);
        QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmCalculo")));
    }

    // Una fila de cálculo ilegible deja al usuario en la página de resultados con un mensaje.
    void filaDeCalculoIlegible()
    {
        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
        // Dropping ParedesCalculo makes the calculation query fail with SQLite's own error text,
        // which the test expects inside the single message.
        cat.ejecutar(QStringLiteral("DROP TABLE ParedesCalculo;"));
        auto v = prueba::abrirVentana(cat.carpeta());
        irAResultado(*v, QStringLiteral("P"));
        prueba::Mensajes mensajes;
        QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguiente"), Qt::LeftButton);
        QCOMPARE(mensajes.vistos().size(), size_t(1));
        QVERIFY(mensajes.vistos().front().texto.contains(QStringLiteral("no such table: ParedesCalculo")));
        QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmResultado")) && !esVisible(prueba::control<QWidget>(*v, "frmCalculo")));
        // Both navigation buttons remain usable after the failure, and Anterior still leads back
        // to the question page.
        QVERIFY(prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled() && prueba::control<QPushButton>(*v, "cmdAnterior")->isEnabled());
        QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdAnterior"), Qt::LeftButton);
        QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmParedes")));
    }

    void corridaDeImpresion()
    {
        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
        auto v = prueba::abrirVentana(cat.carpeta());
        irAResultado(*v, QStringLiteral("P"));
        QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguiente"), Qt::LeftButton);
        prueba::control<QCheckBox>(*v, "chkCaratula")->setChecked(false);
        prueba::control<QCheckBox>(*v, "chkTipologia")->setChecked(false);
        // Clearing both print options turns Siguiente off, and checking one of them again turns it
        // back on.
        QVERIFY(!prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
        prueba::control<QCheckBox>(*v, "chkCaratula")->setChecked(true);
        QVERIFY(prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
        // El catálogo de prueba no tiene textos impresos: la carátula no se puede armar, la
        // impresión lo dice y termina.
        prueba::Mensajes mensajes;
        // The print attempt ends with exactly one message, leaving the calculation page shown and
        // the printing frame hidden.
        QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguiente"), Qt::LeftButton);
        QCOMPARE(mensajes.vistos().size(), size_t(1));
        QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmCalculo")));
        QVERIFY(!esVisible(prueba::control<QFrame>(*v, "frmImprimiendo")));
        QVERIFY(prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled() && prueba::control<QPushButton>(*v, "cmdAnterior")->isEnabled() && prueba::control<QPushButton>(*v, "cmdCancelar")->isEnabled());
        // After the aborted print the caption and default state differ from first entry, where
        // Siguiente read "I&mprimir >" and was not the default button.
        QCOMPARE(prueba::control<QPushButton>(*v, "cmdSiguiente")->text(), QStringLiteral("Sigui&ente >"));
        QVERIFY(prueba::control<QPushButton>(*v, "cmdSiguiente")->isDefault());
    }

    // Enter presiona el botón con foco, si no el predeterminado habilitado, si no avanza como Tab.
    void enterYEsc()
    {
        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
        auto v = prueba::abrirVentana(cat.carpeta());
        prueba::Mensajes mensajes;

        // En la página de inicio Enter es el botón predeterminado.
        prueba::opcion(*v, 0)->setFocus();
        // Return goes to the focused first option button, which does not act on it, so the default
        // button advances to the paredes questions.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmParedes")));

        // Una cadena incompleta: Enter en la última lista abierta pasa a "< A&nterior"...
        for (ListaPregunta *l : {prueba::control<tabicor::ListaPregunta>(*v, "cmbSubUso"), prueba::control<tabicor::ListaPregunta>(*v, "cmbAltMaxima"), prueba::control<tabicor::ListaPregunta>(*v, "cmbEspesor"), prueba::control<tabicor::ListaPregunta>(*v, "cmbResistFuego"), prueba::control<tabicor::ListaPregunta>(*v, "cmbAislacion")})
            l->setEnabled(false);
        prueba::control<QPushButton>(*v, "cmdSiguiente")->setEnabled(false);
        prueba::control<tabicor::ListaPregunta>(*v, "cmbUso")->setFocus();
        // Waits until focus has actually landed on cmbUso before sending the key.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso")));
        QTest::keyClick(prueba::control<tabicor::ListaPregunta>(*v, "cmbUso"), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(prueba::control<QPushButton>(*v, "cmdAnterior")));
        QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmParedes")));
        // ...y un segundo Enter lo presiona, no el botón predeterminado.
        QTest::keyClick(prueba::control<QPushButton>(*v, "cmdAnterior"), Qt::Key_Enter);
        QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmSeleccion1")));

        // Las teclas que no son Enter llegan al control sin cambios.
        prueba::opcion(*v, 1)->setFocus();
        // Space must reach the option button unchanged and check it.
        QTest::keyClick(prueba::opcion(*v, 1), Qt::Key_Space);
        QTRY_VERIFY(prueba::opcion(*v, 1)->isChecked());

        // Esc no hace nada mientras "Cancelar" está deshabilitado, y si no cancela.
        prueba::control<QPushButton>(*v, "cmdCancelar")->setEnabled(false);
        // With Cancelar disabled, Escape leaves the window shown; once enabled, Escape hides it.
        QTest::keyClick(prueba::opcion(*v, 1), Qt::Key_Escape);
        QVERIFY(v->isVisible());
        prueba::control<QPushButton>(*v, "cmdCancelar")->setEnabled(true);
        QTest::keyClick(prueba::opcion(*v, 1), Qt::Key_Escape);
        QVERIFY(!v->isVisible());
    }

    // En la página de cálculo Enter en la superficie pasa a la longitud, y de ella a ">" cuando
    // está habilitado, si no a la primera opción de impresión.
    void enterEnElAreaDeCalculo()
    {
        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
        auto v = prueba::abrirVentana(cat.carpeta());
        irAResultado(*v, QStringLiteral("P"));
        QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdSiguiente"), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(prueba::control<QLineEdit>(*v, "txtM2")));
        // With cmdCalcular disabled, Enter in the length field skips past it to the first print
        // option.
        prueba::control<QPushButton>(*v, "cmdCalcular")->setEnabled(false);
        QTest::keyClick(prueba::control<QLineEdit>(*v, "txtM2"), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(prueba::control<QLineEdit>(*v, "txtLongitud")));
        QTest::keyClick(prueba::control<QLineEdit>(*v, "txtLongitud"), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(prueba::control<QCheckBox>(*v, "chkCaratula")));
        // Enter only moved focus and did not start printing, even though Siguiente reads
        // "I&mprimir >".
        QVERIFY(!esVisible(prueba::control<QFrame>(*v, "frmImprimiendo")));
        QCOMPARE(prueba::control<QPushButton>(*v, "cmdSiguiente")->text(), QStringLiteral("I&mprimir >"));

        prueba::control<QLineEdit>(*v, "txtM2")->setFocus();
        // Re-enabling cmdCalcular makes it the target of Enter from the length field.
        prueba::control<QPushButton>(*v, "cmdCalcular")->setEnabled(true);
        QTest::keyClick(prueba::control<QLineEdit>(*v, "txtM2"), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(prueba::control<QLineEdit>(*v, "txtLongitud")));
        QTest::keyClick(prueba::control<QLineEdit>(*v, "txtLongitud"), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(prueba::control<QPushButton>(*v, "cmdCalcular")));
    }

    void teclasDeAcceso()
    {
        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
        auto v = prueba::abrirVentana(cat.carpeta());
        prueba::Mensajes mensajes;
        // Alt+E triggers the accelerator of "Sigui&ente >" and Alt+N that of "< A&nterior", sent
        // to the window itself rather than to a focused control.
        QTest::keyClick(v.get(), Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(esVisible(prueba::control<QWidget>(*v, "frmParedes")));
        QTest::keyClick(v.get(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(esVisible(prueba::control<QWidget>(*v, "frmSeleccion1")));
    }
};

// QTEST_MAIN creates a full QApplication, which these tests need because they drive real widgets,
// focus and keyboard shortcuts.
QTEST_MAIN(TestNavegacion)
#include "test_navegacion.moc"
