// El llenado de los marcadores de la plantilla: valores de campos, fecha, superficie, expresiones
// evaluadas por el motor del catálogo y redondeadas hacia arriba; y lo que no puede hacer el texto
// del catálogo en una expresión.
#include "test_calculo_apoyo.h"

#include "calc/entrada_numerica.h"
#include "calc/plantilla.h"
#include "catalog/error_catalogo.h"

#include <QFile>
#include <QLocale>
#include <QTest>
#include <QThread>

using namespace tabicor;

namespace {

// Returns the file's bytes, or an empty array when it can't be opened, so a missing file would
// compare equal to an empty one; expresionesRechazadas checks for a non-empty snapshot before
// relying on it.
QByteArray contenido(const QString &archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Exercises completarPlantilla and llenarPlantilla against one fixed row and the test catalog,
// recording every field lookup and every statement so tests can count how often each marker
// reaches the source.
class PruebaPlantilla : public QObject
{
    Q_OBJECT

    std::unique_ptr<prueba::CatalogoPrueba> m_cat;
    // Opened once in initTestCase on the test catalog; every evaluar callback built by fuente runs
    // its SQL here.
    Conexion m_cn;
    // The row the templates read: a real, a text, a null, an empty text, an integer and a text
    // shaped like a marker.
    QVariantMap m_fila;
    // Filled by the field callback and cleared in init, so each test counts only its own lookups.
    QStringList m_camposLeidos;
    QStringList m_sentencias;

    // The callbacks capture this, so the source must not outlive the test object; build it only
    // after QLocale::setDefault, because the surface is parsed with the separator in force at this
    // moment.
    FuentePlantilla fuente(const QString &superficie)
    {
        FuentePlantilla f;
        // Case-insensitive linear scan of m_fila; an unknown column throws with code -1, which
        // carries no engine error number, and plantillaMalFormada expects the column name in that
        // message.
        f.campo = [this](const QString &columna) -> Valor {
            m_camposLeidos << columna;
            for (auto it = m_fila.cbegin(); it != m_fila.cend(); ++it)
                if (it.key().compare(columna, Qt::CaseInsensitive) == 0)
                    return it.value();
            throw ErrorCatalogo(-1, QStringLiteral("no existe el campo %1").arg(columna));
        };
        f.evaluar = [this](const QString &sql) {
            // Logged before the engine sees it, so a statement the connection rejects is still
            // recorded.
            m_sentencias << sql;
            return m_cn.evaluar(sql);
        };
        // "12,5" under es_AR and "12.5" under en_US both yield 12.5.
        f.superficie = valorNumerico(superficie, separadorDecimal()); // como la lee la página
        return f;
    }

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        // Uso gets exactly one row: the evaluation SQL reads "From Uso", and usoVacio shows that
        // with no row there is no value.
        m_cat = std::make_unique<prueba::CatalogoPrueba>(QStringLiteral("INSERT INTO Uso VALUES (1, 'Tabiques', NULL);"));
        m_cn.abrir(m_cat->archivo());
        m_fila = {{QStringLiteral("Tasa"), 2.5},
                  {QStringLiteral("Nombre"), QStringLiteral("Tabique simple")},
                  {QStringLiteral("Nota"), QVariant()},
                  {QStringLiteral("Vacio"), QString()},
                  {QStringLiteral("Placas"), qlonglong(2)},
                  {QStringLiteral("Trampa"), QStringLiteral("|Tasa|")}};
        // A fixed clock makes the output of |fecha| the same on every run.
        relojPlantilla = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 41)); };
    }
    void init()
    {
        m_camposLeidos.clear();
        m_sentencias.clear();
    }
    // completar switches the default locale per data row; this puts back the one the remaining
    // tests assume.
    void cleanup() { QLocale::setDefault(QLocale(QStringLiteral("es_AR"))); }

    void completar_data()
    {
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QString>("superficie");
        QTest::addColumn<bool>("reparto");
        QTest::addColumn<QString>("esperado");

        const QString es = QStringLiteral("es_AR"), en = QStringLiteral("en_US");
        QTest::newRow("sin marcas") << es << "Texto\r\n\tsin marcas" << "5" << true << "Texto\r\n\tsin marcas";
        QTest::newRow("fecha en minusculas, la otra forma queda")
            << es << "Hoy |fecha|, ayer |FECHA|, |fecha|" << "5" << false << "Hoy 07/03/2024 09:05, ayer |FECHA|, 07/03/2024 09:05";
        QTest::newRow("campo en formas distintas") << es << "|tasa| y |TASA|" << "5" << false << "2,5 y |TASA|";
        QTest::newRow("en: campo con punto") << en << "|Tasa| m2" << "5" << false << "2.5 m2";
        QTest::newRow("campos nulo y vacio") << es << "[|Nota|] [|Vacio|] |Nombre|" << "5" << false
                                             << "[--------] [--------] Tabique simple";
        QTest::newRow("superficie") << es << "|@sac@| m2" << "12,5" << false << "12.50 m2";
        QTest::newRow("en: superficie") << en << "|@SAC@|" << "12.5" << false << "12.50";
        // 12.5 × 2 = 25, already whole, so rounding up leaves it.
        QTest::newRow("superficie por 2") << es << "@|@SAC@|*2@" << "12,5" << false << "25";
        // 12.5 / 0.6 = 20.833…, which rounds up to 21.
        QTest::newRow("20,83 se redondea a 21") << es << "@|@SAC@|/0.6@" << "12,5" << false << "21";
        // Tasa 2.5 is written as 2.5 in the SQL, and 2.5 × 3 = 7.5 rounds up to 8.
        QTest::newRow("campo con coma por 3") << es << "@|Tasa|*3@ u." << "5" << false << "8 u.";
        QTest::newRow("en: campo por 3") << en << "@|Tasa|*3@" << "5" << false << "8";
        // Both divisions run as reals: 7/2 = 3.5 gives 4 and Placas 2 / 4 = 0.5 gives 1, not the 3
        // and 0 of integer division.
        QTest::newRow("division entre enteros") << es << "@7/2@ @|Placas|/4@" << "5" << false << "4 1";
        // Rounding goes toward positive infinity: -2.5 gives -2, and -0.5 gives 0, written without
        // a minus sign.
        QTest::newRow("negativo hacia arriba") << es << "@-2.5@ @-0.5@ @7@" << "5" << false << "-2 0 7";
        QTest::newRow("expresiones en formas distintas") << es << "@abs(-3)@ @ABS(-3)@" << "5" << false << "3 @ABS(-3)@";
        // With reparto on, the same expressions give different text than in the "sin reparto" row,
        // including a decimal value written with the locale's comma.
        QTest::newRow("reparto") << es << "@10@ y @10@, luego @3@ y @4@" << "5" << true << "8 y 8, luego 0,6 y 4";
        QTest::newRow("en: reparto") << en << "@10@ @3@" << "5" << true << "8 0.6";
        QTest::newRow("sin reparto") << es << "@10@ y @10@, luego @3@ y @4@" << "5" << false << "10 y 10, luego 3 y 4";
        // Una cantidad entera exacta queda entera aunque el resultado binario del motor caiga
        // apenas por encima (24 x 4,2 / 2,88 da 35.00000000000001 en binario; 100 x 1,1 da
        // 110.00000000000001); un valor de verdad mayor que un entero, aunque sea por una cantidad
        // del orden del catálogo, sube igual.
        for (const QString &loc : {es, en}) {
            // Each row name is prefixed with its locale and the locale is already placed in the
            // first column, so only the remaining four columns follow.
            const auto fila = [&loc](const char *nombre) -> QTestData & { return QTest::newRow(qPrintable(loc + u' ' + QLatin1String(nombre))) << loc; };
            // The surface text is written with the locale's own decimal separator, as a user would
            // type it.
            const QString punto = loc == es ? QStringLiteral(",") : QStringLiteral(".");
            fila("24 m2 de placas") << "@|@SAC@|*4.2/2.88@" << "24" << false << "35";
            fila("100 m2 de tarugos") << "@|@SAC@|*1.1@" << "100" << false << "110";
            fila("35,01 sube") << "@|@SAC@|@" << QString(QStringLiteral("35") + punto + QStringLiteral("01")) << false << "36";
            fila("por encima en milesimas") << "@|@SAC@|*1.0001@" << "35" << false << "36";
            fila("negativo exacto") << "@0-|@SAC@|*4.2/2.88@" << "24" << false << "-35";
            fila("negativo sube hacia cero") << "@-35.01@ @-0.4@" << "1" << false << "-35 0";
            // 0.1*3-0.3 is a tiny positive binary remainder and 0.3-0.1*3 a tiny negative one;
            // neither may round up to 1.
            fila("ceros") << "@0@ @|@SAC@|*0@ @0.1*3-0.3@ @0.3-0.1*3@" << "999" << false << "0 0 0 0";
            // 999.99 × 4.2 / 2.88 = 1458.318…, which rounds up to 1459.
            fila("999,99 m2") << "@|@SAC@|*4.2/2.88@" << QString(QStringLiteral("999") + punto + QStringLiteral("99")) << false << "1459";
        }
        // Un valor ya puesto es texto, nunca se vuelve a leer como marcador en la misma pasada.
        QTest::newRow("valor con forma de marca") << es << "|Trampa| |Tasa|" << "5" << false << "|Tasa| 2,5";
        // A lone '@' in ordinary text after the last expression must survive unchanged instead of
        // counting as an unclosed expression; this row and the next differ only in the letter case
        // of the word after it.
        QTest::newRow("arroba final con TABICOR") << es << "@2*2@ placas. Consultas: info@Tabicor.com"
                                                 << "5" << false << "4 placas. Consultas: info@Tabicor.com";
        QTest::newRow("arroba final con tabicor") << es << "@2*2@ u. ventas@tabicor.com.ar" << "5" << false
                                                 << "4 u. ventas@tabicor.com.ar";
    }

    void completar()
    {
        QFETCH(QString, localidad);
        QFETCH(QString, plantilla);
        QFETCH(QString, superficie);
        QFETCH(bool, reparto);
        QFETCH(QString, esperado);
        QLocale::setDefault(QLocale(localidad));

        QString texto = plantilla;
        completarPlantilla(texto, fuente(superficie), reparto);
        QCOMPARE(texto, esperado);
        // A template with no '@' must never reach the engine.
        if (!plantilla.contains(u'@'))
            QVERIFY(m_sentencias.isEmpty());
    }

    void cadaMarcaSeLeeUnaVez()
    {
        // Three uses of one field and two of one expression.
        QString texto = QStringLiteral("|Tasa| |Tasa| |Tasa| @|Tasa|*2@ @|Tasa|*2@");
        completarPlantilla(texto, fuente(QStringLiteral("1")), false);
        QCOMPARE(texto, QStringLiteral("2,5 2,5 2,5 5 5"));
        // A single lookup serves all five markers; repeated markers are not fetched again.
        QCOMPARE(m_camposLeidos, QStringList{QStringLiteral("Tasa")});
        // La coma del campo pasa a ser el punto decimal; los enteros se evalúan como reales.
        QCOMPARE(m_sentencias, QStringList{QStringLiteral("Select 2.5*2.0 as Valor From Uso ")});

        // init does not run between these two calls, so the counts from the first call are still
        // in place.
        QString sinMarcas = QStringLiteral("nada que llenar");
        completarPlantilla(sinMarcas, fuente(QStringLiteral("1")), true);
        // Still 1 and 1: a template without markers adds no lookup and no statement.
        QCOMPARE(m_camposLeidos.size(), 1);
        QCOMPARE(m_sentencias.size(), 1);
    }

    // El texto redondea cada expresión hacia arriba; los valores que devuelve el llenado son los
    // del motor, uno por expresión distinta y en su orden, para que la obra sume antes de redondear.
    void valoresSinRedondear()
    {
        // 10/3 = 3.333… shows as 4 and Tasa × 0.1 = 0.25 shows as 1, while values keeps the
        // unrounded results.
        const PlantillaLlena llena =
            llenarPlantilla(QStringLiteral("@10/3@ placas, @10/3@ otra vez y @|Tasa|*0.1@ kg"), fuente(QStringLiteral("1")), false);
        QCOMPARE(llena.texto, QStringLiteral("4 placas, 4 otra vez y 1 kg"));
        // Two entries, not three, because the repeated 10/3 is one distinct expression.
        QCOMPARE(llena.valores.size(), size_t(2));
        QCOMPARE(llena.valores[0], 10.0 / 3.0);
        QCOMPARE(llena.valores[1], 0.25);
    }

    void plantillaMalFormada_data()
    {
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("barra sin pareja") << "Total |Tasa| y |Tasa" << "\"|\" sin cerrar";
        QTest::newRow("arroba sin pareja") << "@2*2@ y @3*3" << "\"@\" sin cerrar";
        QTest::newRow("campo que no existe") << "|Espesor|" << "|Espesor|";
        QTest::newRow("expresion rechazada") << "@2*@" << "en la expresión @2*@";
        // A null field inside an expression is replaced by the null placeholder text before
        // evaluation, and the message quotes the expression in that form.
        QTest::newRow("campo nulo en la expresion") << "@|Nota|*2@" << "en la expresión @--------*2@";
        QTest::newRow("division por cero") << "@1/0@" << "no dio un número";
        QTest::newRow("texto en vez de numero") << "@'abc'@" << "no dio un número";
        // El motor dejaría de leer en el NUL y daría 5 para cualquier superficie.
        QTest::newRow("nulo dentro de la expresion") << QStringLiteral("@5") + QChar(0) + QStringLiteral("*|@SAC@|@")
                                                     << "la sentencia contiene un carácter nulo";
    }

    void plantillaMalFormada()
    {
        QFETCH(QString, plantilla);
        QFETCH(QString, mensaje);
        QString texto = plantilla;
        try {
            completarPlantilla(texto, fuente(QStringLiteral("5")), false);
            QFAIL("la plantilla se llenó sin error");
        } catch (const ErrorCatalogo &e) {
            QVERIFY2(e.descripcion().contains(mensaje), qPrintable(e.descripcion()));
        }
        // On any error the caller's text is left exactly as it was, even when earlier markers were
        // already resolved.
        QCOMPARE(texto, plantilla); // queda como estaba
    }

    // El motor acota cada expresión; una plantilla con tantas que juntas harían esperar a la
    // ventana se detiene con un mensaje (acá cada una tarda 25 ms).
    void demasiadasExpresiones()
    {
        QString plantilla;
        // 400 distinct expressions; at 25 ms each, evaluating all of them would take ten seconds.
        for (int i = 0; i < 400; ++i)
            plantilla += QStringLiteral("@%1@ ").arg(i);
        FuentePlantilla f = fuente(QStringLiteral("5"));
        int evaluadas = 0;
        // The engine is replaced by one that counts calls and sleeps, so the time limit, not the
        // SQL, decides the outcome.
        f.evaluar = [&](const QString &) {
            ++evaluadas;
            QThread::msleep(25);
            return Valor(1.0);
        };
        QString texto = plantilla;
        try {
            completarPlantilla(texto, f, false);
            QFAIL("la plantilla se llenó entera");
        } catch (const ErrorCatalogo &e) {
            // The message names the 400 calculations the template asks for, not the number that
            // actually ran.
            QVERIFY2(e.descripcion().contains(QStringLiteral("la plantilla pide 400 cálculos, que no terminaron en el "
                                                             "tiempo permitido")),
                     qPrintable(e.descripcion()));
        }
        // Fewer than 400 calls shows the fill stops partway instead of running every expression
        // and only complaining at the end.
        QVERIFY(evaluadas < 400);
        QCOMPARE(texto, plantilla);
    }

    void usoVacio()
    {
        // A catalog whose Uso table has no rows, opened on its own connection for this test only.
        prueba::CatalogoPrueba vacio(QString{});
        Conexion cn;
        cn.abrir(vacio.archivo());
        FuentePlantilla f = fuente(QStringLiteral("5"));
        // Captures cn by reference; both live until the end of the function, after the call that
        // uses them.
        f.evaluar = [&](const QString &sql) { return cn.evaluar(sql); };
        QString texto = QStringLiteral("@2*2@");
        QVERIFY_THROWS_EXCEPTION(ErrorCatalogo, completarPlantilla(texto, f, false));
    }

    // El texto del catálogo en una expresión corre como SQL: a través de la ventana puede leer y
    // calcular, nada más, y el archivo del catálogo queda como estaba.
    void expresionesRechazadas_data()
    {
        QTest::addColumn<QString>("expresion");
        QTest::addColumn<QString>("motivo");
        // Each of these rows closes the Select early and appends more statements; they are all
        // refused as more than one statement.
        QTest::newRow("segunda sentencia") << "1 as x From Uso; select 2" << "una sola sentencia";
        QTest::newRow("escritura") << "1 From Uso; DELETE FROM Uso; select 1" << "una sola sentencia";
        QTest::newRow("pragma") << "1 From Uso; PRAGMA user_version = 7; select 1" << "una sola sentencia";
        QTest::newRow("pragma como funcion") << "(select count(*) from pragma_table_info('Uso'))" << "el catálogo pide algo que el programa no permite";
        QTest::newRow("attach") << "1 From Uso; ATTACH DATABASE 'otra.db' AS otra; select 1" << "una sola sentencia";
    }

    void expresionesRechazadas()
    {
        QFETCH(QString, expresion);
        QFETCH(QString, motivo);
        // One material whose quantity is the expression under test, so the calculation page runs
        // it through the window.
        prueba::CatalogoPrueba cat(prueba::catalogoCalculo(
            QStringLiteral("Material\tU\tTasa\tCantidad\nPlaca\tm2\t1\t@%1@").arg(expresion), QString()));
        const QByteArray antes = contenido(cat.archivo());
        QVERIFY(!antes.isEmpty());
        {
            prueba::Mensajes mensajes;
            auto w = prueba::abrirPaginaCalculo(cat.carpeta());
            QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmCalculo")));
            prueba::control<QLineEdit>(*w, "txtM2")->setText(QStringLiteral("10"));
            QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
            // Exactly one message is shown, so the failure is neither silent nor repeated.
            QCOMPARE(mensajes.vistos().size(), size_t(1));
            const QString texto = mensajes.vistos().front().texto;
            QVERIFY2(texto.contains(QStringLiteral("No se pudo leer el cálculo de materiales del catálogo")), qPrintable(texto));
            QVERIFY2(texto.contains(motivo), qPrintable(texto));
            // After the failure the table stays hidden and the calculation check box is cleared
            // and disabled, while the form and the button remain usable.
            QVERIFY(!esVisible(prueba::control<QTableWidget>(*w, "grdVisible")));
            QVERIFY(!prueba::control<QCheckBox>(*w, "chkCalculo")->isChecked());
            QVERIFY(!prueba::control<QCheckBox>(*w, "chkCalculo")->isEnabled());
            QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmCalculo")) && prueba::control<QPushButton>(*w, "cmdCalcular")->isEnabled()); // todavía usable
        }
        QCOMPARE(contenido(cat.archivo()), antes);
        // The attach attempt must not have created a database file in the catalog folder.
        QVERIFY(!QFile::exists(cat.carpeta() + QStringLiteral("/otra.db")));
    }

    void sentenciasSueltasRechazadas()
    {
        // Los mismos límites valen para una sentencia entera que se pasa a la evaluación.
        const QByteArray antes = contenido(m_cat->archivo());
        // Whole statements that write, change settings, attach or create, each passed directly to
        // the shared connection.
        const QString sentencias[] = {QStringLiteral("DELETE FROM Uso"), QStringLiteral("PRAGMA user_version = 7"),
                                      QStringLiteral("ATTACH DATABASE 'otra.db' AS otra"),
                                      QStringLiteral("CREATE TABLE x (a)")};
        for (const QString &sql : sentencias)
            QVERIFY_THROWS_EXCEPTION(ErrorCatalogo, m_cn.evaluar(sql));
        // Reads still work on the same connection; the count is the single row inserted in
        // initTestCase.
        QCOMPARE(m_cn.evaluar(QStringLiteral("Select count(*) as Valor From Uso ")).toInt(), 1);
        QCOMPARE(contenido(m_cat->archivo()), antes);
    }
};

QTEST_MAIN(PruebaPlantilla)
#include "test_calculo_plantilla.moc"
