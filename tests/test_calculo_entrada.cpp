// La caja de superficie: qué teclas toma, cómo repara su texto, cuándo se habilita ">".
#include "test_calculo_apoyo.h"

#include <QLocale>
#include <QTest>

using namespace tabicor;

// Every test function shares one catalogue and one window kept on the calculation page; each test
// sets the surface box text itself, so it does not depend on earlier rows.
class PruebaEntrada : public QObject
{
    Q_OBJECT

    std::unique_ptr<prueba::CatalogoPrueba> m_cat;
    // Built once in initTestCase and left on the calculation page; later tests type into its txtM2
    // box and read its cmdCalcular and grdVisible controls.
    std::unique_ptr<frmTabicor> m_w;

private slots:
    // The catalogue gets a single-row grid template with an empty second text, which is enough for
    // the page to fill a table after ">".
    void initTestCase()
    {
        prueba::prepararEntorno();
        m_cat = std::make_unique<prueba::CatalogoPrueba>(prueba::catalogoCalculo(
            QStringLiteral("Material\tU\tTasa\tCantidad\nPlaca\tm2\t|Tasa|\t@|@SAC@|*|Tasa|@"), QString()));
        m_w = prueba::abrirPaginaCalculo(m_cat->carpeta());
        QVERIFY(esVisible(prueba::control<QWidget>(*m_w, "frmCalculo")));
    }
    // Runs after every data row, so a row that switches to en_US does not leak its decimal
    // separator into the next row or test.
    void cleanup() { QLocale::setDefault(QLocale(QStringLiteral("es_AR"))); }
    void cleanupTestCase()
    {
        // The window goes first, before the catalogue whose folder it was opened from.
        m_w.reset();
        m_cat.reset();
    }

    // Qt Test runs slots in declaration order, so this check comes first and still sees the box
    // exactly as entering the page left it.
    void entradaDeLaPagina()
    {
        // Entrar en la página pone "0" en la caja y el foco en ella, todo seleccionado.
        QLineEdit *txt = prueba::control<QLineEdit>(*m_w, "txtM2");
        QTRY_VERIFY(txt->hasFocus());
        QCOMPARE(txt->text(), QStringLiteral("0"));
        QCOMPARE(txt->selectedText(), QStringLiteral("0"));
        QVERIFY(!prueba::control<QPushButton>(*m_w, "cmdCalcular")->isEnabled());
        QTest::keyClick(txt, Qt::Key_5);
        QCOMPARE(txt->text(), QStringLiteral("5"));
        QVERIFY(prueba::control<QPushButton>(*m_w, "cmdCalcular")->isEnabled());
    }

    // inicio/seleccion ubican el cursor antes de las teclas; "\b" en teclas es retroceso; pegado se
    // inserta después en el cursor como lo haría un pegado.
    void teclasYTexto_data()
    {
        // Locale to apply, starting text, and where the cursor or selection starts before keys and
        // paste are applied.
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("seleccion");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("pegado");
        QTest::addColumn<QString>("esperado");
        // Expected position: the selection start if text is selected, otherwise the cursor
        // position; seleccionFinal is the selected length.
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("seleccionFinal");
        // Whether ">" must be enabled afterwards; it is off whenever the box value is zero.
        QTest::addColumn<bool>("calcular");

        const QString es = QStringLiteral("es_AR"), en = QStringLiteral("en_US"), nada;
        QTest::newRow("es: el punto entra como coma") << es << "12" << 2 << 0 << "." << nada << "12," << 3 << 0 << true;
        QTest::newRow("es: la coma entra como coma") << es << "12" << 2 << 0 << "," << nada << "12," << 3 << 0 << true;
        QTest::newRow("es: un segundo separador no entra") << es << "12" << 2 << 0 << ".," << nada << "12," << 3 << 0 << true;
        QTest::newRow("en: la coma entra como punto") << en << "12" << 2 << 0 << "," << nada << "12." << 3 << 0 << true;
        // The integer part holds at most three digits, so a fourth key is dropped and the caret
        // stays at 3.
        QTest::newRow("cuarto digito entero") << es << "125" << 3 << 0 << "4" << nada << "125" << 3 << 0 << true;
        QTest::newRow("separador tras tres digitos") << es << "125" << 3 << 0 << "," << nada << "125," << 4 << 0 << true;
        QTest::newRow("es: dos decimales como maximo") << es << "12,5" << 4 << 0 << "01" << nada << "12,50" << 5 << 0 << true;
        QTest::newRow("en: dos decimales como maximo") << en << "12.5" << 4 << 0 << "01" << nada << "12.50" << 5 << 0 << true;
        QTest::newRow("digito en la parte entera") << es << "12,50" << 1 << 0 << "3" << nada << "132,5" << 1 << 0 << true;
        QTest::newRow("parte entera llena") << es << "123,5" << 1 << 0 << "4" << nada << "123,5" << 1 << 0 << true;
        // Replacing everything with a separator yields "0," with the caret after it; the value is
        // zero, so ">" stays disabled.
        QTest::newRow("es: separador con todo seleccionado") << es << "25" << 0 << 2 << "." << nada << "0," << 2 << 0 << false;
        QTest::newRow("en: separador con todo seleccionado") << en << "25" << 0 << 2 << "." << nada << "0." << 2 << 0 << false;
        QTest::newRow("digito con todo seleccionado") << es << "7,25" << 0 << 4 << "9" << nada << "9" << 1 << 0 << true;
        QTest::newRow("es: separador al principio") << es << "25" << 0 << 0 << "," << nada << "0,25" << 2 << 0 << true;
        QTest::newRow("en: separador al principio") << en << "25" << 0 << 0 << "." << nada << "0.25" << 2 << 0 << true;
        // Same key as the "25" row, but with "125" the text stays unchanged and the caret stays at
        // 0.
        QTest::newRow("separador al principio con tres digitos") << es << "125" << 0 << 0 << "," << nada << "125" << 0 << 0 << true;
        QTest::newRow("cero inicial") << es << "0" << 1 << 0 << "5" << nada << "5" << 1 << 0 << true;
        QTest::newRow("letras blancos y signos") << es << "12" << 2 << 0 << "a -+e" << nada << "12" << 2 << 0 << true;
        QTest::newRow("borrar el separador") << es << "12," << 3 << 0 << "\b" << nada << "12" << 2 << 0 << true;
        // Clearing the last digit does not leave the box empty: it shows "0", selected from 0 with
        // length 1, and ">" is disabled.
        QTest::newRow("borrar todo deja 0 seleccionado") << es << "12" << 2 << 0 << "\b\b" << nada << "0" << 0 << 1 << false;
        QTest::newRow("pegado delante del separador") << es << ",5" << 0 << 0 << nada << "1234" << "123,5" << 5 << 0 << true;
        // Un pegado respeta los límites que mantiene el tecleo esté donde esté el cursor: los
        // dígitos de más se cortan, así la caja muestra el número usado, y ">" espera uno mayor que
        // 0 con dos decimales.
        QTest::newRow("pegado en los decimales") << es << "1," << 2 << 0 << nada << "2345" << "1,23" << 4 << 0 << true;
        QTest::newRow("pegado con cinco enteros") << es << "7" << 0 << 1 << nada << "99999,5" << "999,5" << 5 << 0 << true;
        QTest::newRow("pegado con tres decimales") << es << "7" << 0 << 1 << nada << "12,345" << "12,34" << 5 << 0 << true;
        // "0,004" cut to two decimals is zero, shown as plain "0", so ">" is disabled.
        QTest::newRow("pegado que redondea a cero") << es << "7" << 0 << 1 << nada << "0,004" << "0" << 1 << 0 << false;
        QTest::newRow("en: pegado largo") << en << "7" << 0 << 1 << nada << "1234.567" << "123.56" << 6 << 0 << true;
        QTest::newRow("pegado tras el separador") << es << "12," << 3 << 0 << nada << "999" << "12,99" << 5 << 0 << true;
        QTest::newRow("pegado entero largo") << es << "7" << 0 << 1 << nada << "12345" << "123" << 3 << 0 << true;
        // A paste that cannot be read as a number, whether letters, a sign or a thousands
        // separator, ends like clearing: "0" selected.
        QTest::newRow("pegado que no es numero") << es << "7" << 0 << 1 << nada << "abc" << "0" << 0 << 1 << false;
        QTest::newRow("pegado con signo") << es << "7" << 0 << 1 << nada << "-5" << "0" << 0 << 1 << false;
        QTest::newRow("en: pegado con miles") << en << "7" << 0 << 1 << nada << "1,234.5" << "0" << 0 << 1 << false;
    }

    void teclasYTexto()
    {
        QFETCH(QString, localidad);
        QFETCH(QString, texto);
        QFETCH(int, inicio);
        QFETCH(int, seleccion);
        QFETCH(QString, teclas);
        QFETCH(QString, pegado);
        QFETCH(QString, esperado);
        QFETCH(int, caret);
        QFETCH(int, seleccionFinal);
        QFETCH(bool, calcular);

        // The box reads its decimal separator from the default locale, so it is set before any
        // text goes in.
        QLocale::setDefault(QLocale(localidad));
        QLineEdit *txt = prueba::control<QLineEdit>(*m_w, "txtM2");
        txt->setText(texto);
        QCOMPARE(txt->text(), texto); // la caja conserva el texto inicial
        // A positive selection length selects that range starting at inicio; otherwise the cursor
        // is simply placed at inicio.
        if (seleccion > 0)
            txt->setSelection(inicio, seleccion);
        else
            txt->setCursorPosition(inicio);

        for (QChar c : teclas) {
            if (c == u'\b')
                QTest::keyClick(txt, Qt::Key_Backspace);
            else
                QTest::keyClick(txt, c.toLatin1());
        }
        if (!pegado.isEmpty())
            txt->insert(pegado);

        QCOMPARE(txt->text(), esperado);
        // Matches how the caret column is defined: selection start if something is selected, else
        // the cursor position.
        const int selStart = txt->hasSelectedText() ? txt->selectionStart() : txt->cursorPosition();
        QCOMPARE(selStart, caret);
        QCOMPARE(static_cast<int>(txt->selectedText().size()), seleccionFinal);
        QCOMPARE(prueba::control<QPushButton>(*m_w, "cmdCalcular")->isEnabled(), calcular);
    }

    void cambioOcultaLaTabla()
    {
        // Cualquier cambio de la superficie quita la tabla calculada para la anterior.
        QLineEdit *txt = prueba::control<QLineEdit>(*m_w, "txtM2");
        // setText leaves the cursor at the end, so the later Key_0 appends and turns "4" into
        // "40".
        txt->setText(QStringLiteral("4"));
        QTest::mouseClick(prueba::control<QPushButton>(*m_w, "cmdCalcular"), Qt::LeftButton);
        QVERIFY(esVisible(prueba::control<QTableWidget>(*m_w, "grdVisible")));
        QVERIFY(prueba::control<QTableWidget>(*m_w, "grdVisible")->rowCount() > 0);
        QTest::keyClick(txt, Qt::Key_0);
        QCOMPARE(txt->text(), QStringLiteral("40"));
        QVERIFY(!esVisible(prueba::control<QTableWidget>(*m_w, "grdVisible")));
        // A missing first cell shows the table was emptied as well as hidden, not just left with
        // stale values.
        QVERIFY(prueba::control<QTableWidget>(*m_w, "grdVisible")->item(0, 0) == nullptr);
        QVERIFY(prueba::control<QPushButton>(*m_w, "cmdCalcular")->isEnabled());
    }

    void operacionesPublicas()
    {
        // Las operaciones de la ventana toman cualquier caja y sus límites, no solo la de superficie.
        QLineEdit otra;
        // ValidarTexto is wired to a standalone box with an integer limit of 2, separate from
        // txtM2.
        QObject::connect(&otra, &QLineEdit::textChanged, m_w.get(), [&] { m_w->ValidarTexto(&otra, 2); });
        // The repaired text "12" drops the leading zero and keeps only two integer digits.
        otra.setText(QStringLiteral("0123"));
        QCOMPARE(otra.text(), QStringLiteral("12"));
        // ANumerico takes the key by reference and writes back the key it accepts, returning the
        // same value; zero means rejected.
        qint16 tecla = '.';
        otra.setCursorPosition(2);
        QCOMPARE(m_w->ANumerico(&otra, tecla, 2, 0), qint16(0)); // sin decimales
        QCOMPARE(tecla, qint16(0));
        tecla = '.';
        // With one decimal allowed, '.' is accepted and turned into ',' under es_AR, the default
        // that cleanup restores.
        QCOMPARE(m_w->ANumerico(&otra, tecla, 2, 1), qint16(u','));
        QCOMPARE(tecla, qint16(u','));
    }
};

// QTEST_MAIN creates a full application object, which the window and key events need.
QTEST_MAIN(PruebaEntrada)
#include "test_calculo_entrada.moc"
