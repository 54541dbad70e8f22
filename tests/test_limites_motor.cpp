// Los límites que sostienen el tiempo y la memoria pase lo que pase dentro del motor: funciones
// que corren enteras en un paso (GLOB, LIKE, instr, replace, trim), columnas que se calculan al
// leer (en el catálogo y en la obra), tablas virtuales en la obra, el presupuesto de una obra
// entera, las marcas de campo que amplifican un texto y los textos que se muestran. Cada caso
// termina en menos de 5 s con un mensaje; --materiales, con el código 2.
#include "apoyo/apoyo_nucleo.h"
#include "limites_apoyo.h"
#include "apoyo/catalogo_enviado.h"
#include "calc/piezas.h"
#include "catalog/error_catalogo.h"
#include "obra/calculo_obra.h"
#include "obra/obra.h"
#include "selection/texto_visible.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using namespace tabicor;
using prueba::limites::calibrarCruce;
using prueba::limites::catalogoCon;
using prueba::limites::crearObra;
using prueba::limites::cruce;
using prueba::limites::kColumnas;
using prueba::limites::kObra;

namespace {

// Feeds the engine catalogs and work files built to be expensive, and checks that each call fails
// quickly with an ErrorCatalogo or ErrorObra whose text holds an expected fragment. Each case is
// timed with QElapsedTimer against this 5 s ceiling. Catalogs come from CatalogoPrueba or
// CatalogoEnviado and work files from crearObra. Opening goes through Conexion::abrir or
// abrirObra, and calculation through materialesObra or CalculoObra::calcular. ordenMateriales
// repeats the cases on the copied program run with --materiales, and recalculoDeLoQueCambio counts
// statements to show what CalculoObra reuses.
constexpr qint64 kPlazoCaso = 5000;

// Two one-row tables: Grande holds a run of 8 000 000 'a' characters and Mediano a run of 400 000,
// both built with printf('%.*c', n, 'a'). They are the large inputs that the expensive calls scan.
const QString kGrande = QStringLiteral("CREATE TABLE Grande (t TEXT);"
                                       "INSERT INTO Grande VALUES (printf('%.*c', 8000000, 'a'));"
                                       "CREATE TABLE Mediano (t TEXT);"
                                       "INSERT INTO Mediano VALUES (printf('%.*c', 400000, 'a'));");

// Wall partidas that all use system 1, with surfaces 10, 11, 12 and so on. Because the surfaces
// differ, no partida counts as a copy of another and each one is calculated.
Obra obraEnMemoria(int partidas)
{
    Obra o;
    for (int i = 0; i < partidas; ++i)
        o.partidas.push_back({Familia::Paredes, {}, QVariant(qlonglong(1)), 10 + i, {}, {}});
    return o;
}

} // namespace

class PruebaLimitesMotor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararLocalidad(); }

    void llamadas_data()
    {
        QTest::addColumn<QString>("expresion");
        QTest::addColumn<QString>("fragmento"); // vacío: la expresión vale `valor`
        QTest::addColumn<qlonglong>("valor");
        // With '*' or '%' before it and 'b' after it, the long run makes a 999-character pattern,
        // the length the messages quote. The short run makes 99 characters, under the limit of
        // 100, so those rows are rejected for their cost instead.
        const QString largo = QString(997, u'a');
        const QString corto = QString(97, u'a');
        QTest::newRow("glob con patrón largo") << QStringLiteral("glob('*%1b', (SELECT t FROM Grande))").arg(largo)
                                               << "pide comparar con un patrón de 999 caracteres; el máximo es 100" << 0LL;
        QTest::newRow("like con patrón largo") << QStringLiteral("(SELECT t FROM Grande) LIKE '%%1b'").arg(largo)
                                               << "pide comparar con un patrón de 999 caracteres" << 0LL;
        QTest::newRow("like con escape y patrón largo")
            << QStringLiteral("like('%%1b', (SELECT t FROM Grande), '!')").arg(largo) << "patrón de 999 caracteres" << 0LL;
        QTest::newRow("glob de 99 sobre 8 MB") << QStringLiteral("glob('*%1b', (SELECT t FROM Grande))").arg(corto)
                                               << "pide una comparación de textos desmedida" << 0LL;
        // Searching for a 100 000-character needle in 8 MB is refused before it runs.
        QTest::newRow("instr de 100 KB en 8 MB")
            << QStringLiteral("instr((SELECT t FROM Grande), (SELECT substr(t, 1, 100000) FROM Grande))")
            << "pide una comparación de textos desmedida" << 0LL;
        QTest::newRow("replace de 1 KB en 8 MB")
            << QStringLiteral("length(replace((SELECT t FROM Grande), (SELECT substr(t, 1, 1000) FROM Grande), 'b'))")
            << "pide una comparación de textos desmedida" << 0LL;
        QTest::newRow("trim de 1 KB en 8 MB")
            << QStringLiteral("length(rtrim((SELECT t FROM Grande), (SELECT substr(t, 1, 1000) FROM Grande)))")
            << "pide una comparación de textos desmedida" << 0LL;
        QStringList muchas;
        // Each of the 900 calls on the 400 KB text is allowed on its own; together they exceed the
        // 1 s limit for one statement.
        for (int i = 0; i < 900; ++i)
            muchas << QStringLiteral("glob('*%1b', (SELECT t FROM Mediano))").arg(corto);
        QTest::newRow("novecientas llamadas caras") << muchas.join(QStringLiteral(" + "))
                                                    << "no terminó en el tiempo permitido (1 s)" << 0LL;
        QTest::newRow("fts3_tokenizer") << QStringLiteral("length(fts3_tokenizer('simple'))")
                                        << "el catálogo pide algo que el programa no permite" << 0LL;
        // The expected value is 12: glob 1, case-insensitive LIKE 1, escaped literal % 1, instr 3,
        // 'axxc' length 4, trim leaves 'a' 1, ltrim leaves 'a' 1.
        QTest::newRow("las de siempre siguen valiendo")
            << QStringLiteral("glob('a*', 'abc') + ('ABC' LIKE 'a%') + like('a!%', 'a%', '!') + instr('abc', 'c')"
                              " + length(replace('abc', 'b', 'xx')) + length(trim('xxaxx', 'x')) + length(ltrim('  a'))")
            << QString() << 1LL + 1 + 1 + 3 + 4 + 1 + 1;
    }

    void llamadas()
    {
        QFETCH(QString, expresion);
        QFETCH(QString, fragmento);
        QFETCH(qlonglong, valor);
#if defined(__SANITIZE_ADDRESS__)
        // Bajo AddressSanitizer cada una de esas llamadas cuesta decenas de veces más que en el
        // programa: el plazo de este caso lo mide la batería común.
        if (QByteArray(QTest::currentDataTag()).startsWith("novecientas"))
            QSKIP("el plazo de reloj no se mide bajo AddressSanitizer");
#endif
        // The single Uso row makes each SELECT … FROM Uso return exactly one value. kGrande
        // supplies the text for the subqueries.
        prueba::CatalogoPrueba cat(QStringLiteral("INSERT INTO Uso VALUES (1, 'Tabiques', NULL);") + kGrande);
        Conexion cn;
        cn.abrir(cat.archivo());
        QElapsedTimer reloj;
        reloj.start();
        QString dicho;
        try {
            const Valor v = cn.evaluar(QStringLiteral("SELECT ") + expresion + QStringLiteral(" FROM Uso"));
            // When a fragment is expected but evaluation succeeds, the test fails and shows the
            // value that came back.
            QVERIFY2(fragmento.isEmpty(), qPrintable(v.toString()));
            QCOMPARE(v.toLongLong(), valor);
        } catch (const ErrorCatalogo &e) {
            dicho = e.descripcion();
        }
        // Elapsed time is checked before the message, so a failure that arrives late is reported
        // as too slow.
        QVERIFY2(reloj.elapsed() < kPlazoCaso, qPrintable(QString::number(reloj.elapsed())));
        // An empty fragment is contained in any string, so the success row passes with dicho left
        // empty.
        QVERIFY2(dicho.contains(fragmento), qPrintable(dicho));
    }

    void catalogoQueCalculaAlLeer_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("fragmento");
        // A generated column is rejected when the catalog is opened, whether it is virtual or
        // STORED, and whether it sits in Uso or in any other table.
        QTest::newRow("generada virtual en Uso")
            << QStringLiteral("INSERT INTO Uso VALUES (1, 'T', NULL); ALTER TABLE Uso ADD COLUMN Doble AS (ID * 2);")
            << "la columna Doble de la tabla Uso se calcula al leerla";
        QTest::newRow("generada lenta en Uso")
            << QStringLiteral("INSERT INTO Uso VALUES (1, 'T', printf('%.*c', 8000000, 'a'));"
                              "ALTER TABLE Uso ADD COLUMN Lenta AS (glob('*%1b', Ayuda));")
                   .arg(QString(997, u'a'))
            << "la columna Lenta de la tabla Uso se calcula al leerla";
        QTest::newRow("generada guardada en otra tabla")
            << QStringLiteral("INSERT INTO Uso VALUES (1, 'T', NULL); CREATE TABLE Otra (a, b AS (a + 1) STORED);")
            << "la columna b de la tabla Otra se calcula al leerla";
    }

    void catalogoQueCalculaAlLeer()
    {
        QFETCH(QString, sql);
        QFETCH(QString, fragmento);
        prueba::CatalogoPrueba cat(sql);
        Conexion cn;
        QElapsedTimer reloj;
        reloj.start();
        try {
            cn.abrir(cat.archivo());
            QFAIL("un catálogo que calcula al leer se abrió");
        } catch (const ErrorCatalogo &e) {
            QVERIFY2(e.descripcion().contains(fragmento), qPrintable(e.descripcion()));
        }
        // Rejection happens within the limit and leaves the connection closed.
        QVERIFY(reloj.elapsed() < kPlazoCaso);
        QVERIFY(!cn.abierta());
    }

    void obraQueCalculaAlLeer_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("fragmento");
        // The one valid partida row, appended to the cases whose Partidas table can take it.
        const QString fila = QStringLiteral("INSERT INTO Partidas (Orden, Familia, IdSistema, Superficie) VALUES (1, 'P', 1, 10);");
        QTest::newRow("Partidas fts4")
            << kObra + "CREATE VIRTUAL TABLE Partidas USING fts4(Orden, Familia, TipoCielorraso, IdSistema, Superficie,"
                       " Longitud, Nombre);" + fila
            << "su tabla Partidas es una tabla virtual";
        QTest::newRow("Partidas rtree") << kObra + "CREATE VIRTUAL TABLE Partidas USING rtree(Orden, a, b);"
                                        << "su tabla Partidas es una tabla virtual";
        QTest::newRow("columna generada lenta")
            << kObra + QStringLiteral("CREATE TABLE Partidas (%1, Lenta AS (glob('*%2b', Nombre)));").arg(kColumnas, QString(997, u'a'))
                   + fila + "UPDATE Partidas SET Nombre = printf('%.*c', 900000, 'a');"
            << "la columna Lenta de la tabla Partidas se calcula al leerla";
        // Orden is a STORED generated column of 1 000 000 characters, the key the work's partidas
        // are read by.
        QTest::newRow("clave de orden generada de 1 MB")
            << kObra + QStringLiteral("CREATE TABLE Partidas (Orden AS (printf('%.*c', 1000000, Familia)) STORED, "
                                      "Familia TEXT, TipoCielorraso TEXT, IdSistema, Superficie REAL, Longitud REAL, Nombre TEXT);")
                   + "INSERT INTO Partidas (Familia, IdSistema, Superficie) VALUES ('P', 1, 10);"
            << "la columna Orden de la tabla Partidas se calcula al leerla";
        // The columns must match exactly: an extra column is refused, and so is a missing Nombre
        // in the last row.
        QTest::newRow("columna de más") << kObra + QStringLiteral("CREATE TABLE Partidas (%1, Extra);").arg(kColumnas) + fila
                                        << "la tabla Partidas tiene la columna Extra, que una obra no tiene";
        QTest::newRow("generada en Obra")
            << QStringLiteral("CREATE TABLE Obra (Nombre TEXT, Fecha TEXT, VersionFormato INTEGER, V AS (VersionFormato + 1));"
                              "INSERT INTO Obra (Nombre, VersionFormato) VALUES ('Casa', 1);"
                              "CREATE TABLE Partidas (%1);")
                       .arg(kColumnas)
            << "la columna V de la tabla Obra se calcula al leerla";
        QTest::newRow("falta una columna")
            << kObra + "CREATE TABLE Partidas (Orden, Familia, TipoCielorraso, IdSistema, Superficie, Longitud);"
            << "a la tabla Partidas le faltan columnas";
    }

    void obraQueCalculaAlLeer()
    {
        QFETCH(QString, sql);
        QFETCH(QString, fragmento);
        QTemporaryDir dir;
        QTemporaryDir temporales;
        // Points the engine's temporary files at an empty folder, so that the check below can
        // prove opening left nothing behind there.
        qputenv("SQLITE_TMPDIR", QFile::encodeName(temporales.path()));
        const QString ruta = dir.filePath(QStringLiteral("hostil.obra"));
        crearObra(ruta, sql);
        QElapsedTimer reloj;
        reloj.start();
        try {
            abrirObra(ruta);
            QFAIL("una obra que calcula al leer se abrió");
        } catch (const ErrorObra &e) {
            QVERIFY2(e.mensaje().contains(fragmento), qPrintable(e.mensaje()));
            // The message names the file by its base name inside «».
            QVERIFY2(e.mensaje().contains(QStringLiteral("«hostil.obra»")), qPrintable(e.mensaje()));
        }
        QVERIFY(reloj.elapsed() < kPlazoCaso);
        QCOMPARE(QDir(temporales.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        // The work's own folder keeps only the original file, with hidden files included in the
        // listing.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("hostil.obra")});
    }

    // Una obra de partidas que cuestan cada una poco (o que pasan, cada una, su propio tiempo):
    // la obra entera se detiene en su presupuesto, con la partida nombrada.
    void presupuestoDeLaObra_data()
    {
        QTest::addColumn<QString>("expresion");
        QTest::addColumn<int>("partidas");
        // The triple join of Relleno is multiplied by 0, so it changes no value but uses up time
        // in each of the 20 partidas.
        QTest::newRow("cada partida pasa su tiempo")
            << QStringLiteral("(SELECT count(*) FROM Relleno a JOIN Relleno b JOIN Relleno c) * 0 + |@SAC@|") << 20;
        // Calibrated to about a fifth of a second per partida: 60 partidas would take about 12 s,
        // well past the 3 s budget.
        QTest::newRow("cada partida tarda un quinto de segundo") << cruce(calibrarCruce()) << 60;
    }

    void presupuestoDeLaObra()
    {
        QFETCH(QString, expresion);
        QFETCH(int, partidas);
        prueba::CatalogoPrueba cat(catalogoCon(expresion));
        Conexion cn;
        cn.abrir(cat.archivo());
        const Obra obra = obraEnMemoria(partidas);
        // The same checks are applied to both calculation paths.
        const auto comprobar = [&](const std::function<void()> &calcular) {
            QElapsedTimer reloj;
            reloj.start();
            try {
                calcular();
                QFAIL("la obra entera se calculó");
            } catch (const ErrorObra &e) {
                // La obra entera, o (si la primera partida ya pasa su tiempo) esa partida.
                QVERIFY2(e.mensaje().contains(QStringLiteral("no terminó de calcularse en el tiempo permitido (3 s)"))
                             || e.mensaje().contains(QStringLiteral("no terminó en el tiempo permitido (1 s)")),
                         qPrintable(e.mensaje()));
                QVERIFY2(e.mensaje().contains(QStringLiteral("la partida ")), qPrintable(e.mensaje()));
            }
            QVERIFY2(reloj.elapsed() < kPlazoCaso, qPrintable(QString::number(reloj.elapsed())));
        };
        comprobar([&] { materialesObra(cn, obra); });
        // La ventana sigue con las demás partidas cuando una falla (CalculoObra no lanza por una
        // partida): lo que la detiene es el presupuesto.
        CalculoObra calculo;
        comprobar([&] { calculo.calcular(cn, obra); });
        // El presupuesto era de esa obra: lo que sigue tiene su tiempo de siempre.
        QCOMPARE(cn.evaluar(QStringLiteral("SELECT 2 + 2")).toLongLong(), 4LL);
    }

    // Después de cambiar una partida solo se calcula esa; el sistema que comparten se lee una vez.
    void recalculoDeLoQueCambio()
    {
        prueba::CatalogoPrueba cat(catalogoCon(QStringLiteral("|@SAC@|*|Tasa|/2.88")));
        Conexion cn;
        cn.abrir(cat.archivo());
        Obra obra = obraEnMemoria(3);
        // Sentencias counts the statements run on cn since the last olvidar().
        prueba::Sentencias sentencias(cn);
        // Lo que cuesta una partida sola, sistema incluido.
        CalculoObra deUna;
        // Baseline: the statements one partida costs on a fresh CalculoObra, including its system.
        deUna.calcular(cn, obraEnMemoria(1));
        const int una = sentencias.cantidad();
        QVERIFY(una > 0);
        sentencias.olvidar();
        CalculoObra calculo;
        const std::vector<CalculoPartida> primero = calculo.calcular(cn, obra);
        const int todas = sentencias.cantidad();
        // Three partidas on one system cost more than one partida but less than three, because the
        // system is not read again for each.
        QVERIFY2(todas > una && todas < 3 * una, qPrintable(QStringLiteral("%1 de %2").arg(todas).arg(una)));
        sentencias.olvidar();
        // Recalculating an unchanged work runs no statements at all.
        QCOMPARE(calculo.calcular(cn, obra).size(), size_t(3));
        QCOMPARE(sentencias.cantidad(), 0);
        obra.partidas[1].superficie = 50;
        const std::vector<CalculoPartida> despues = calculo.calcular(cn, obra);
        // Changing one partida costs exactly what a lone partida costs.
        QCOMPARE(sentencias.cantidad(), una);
        // The unchanged partida keeps its earlier result.
        QCOMPARE(despues[0].materiales[0].cantidad, primero[0].materiales[0].cantidad);
        QCOMPARE(despues[1].materiales[0].cantidad, 50 * 1.2 / 2.88);
        // Una partida igual a otra (mismo sistema y medidas) no se calcula dos veces.
        sentencias.olvidar();
        // The appended copy matches partida 0 in system and measures, so it is answered without
        // any statement.
        obra.partidas.push_back(obra.partidas[0]);
        QCOMPARE(calculo.calcular(cn, obra).size(), size_t(4));
        QCOMPARE(sentencias.cantidad(), 0);
    }

    void marcasQueAmplifican_data()
    {
        QTest::addColumn<int>("repeticiones");
        QTest::newRow("diez veces 8 MB") << 10;
        QTest::newRow("mil veces 8 MB") << 1000;
    }

    void marcasQueAmplifican()
    {
        QFETCH(int, repeticiones);
        // Each |Grande| mark expands to 8 MB of text: 10 repetitions would build 80 MB and 1000
        // would build 8 GB. Both are refused, naming partida 1.
        prueba::CatalogoPrueba cat(catalogoCon(QStringLiteral("|@SAC@|"), 1, QStringLiteral("|Grande|").repeated(repeticiones))
                                   + "ALTER TABLE ParedesCalculo ADD COLUMN Grande TEXT;"
                                     "UPDATE ParedesCalculo SET Grande = printf('%.*c', 8000000, 'a');");
        Conexion cn;
        cn.abrir(cat.archivo());
        QElapsedTimer reloj;
        reloj.start();
        try {
            materialesObra(cn, obraEnMemoria(1));
            QFAIL("se armó un texto desmedido");
        } catch (const ErrorObra &e) {
            QVERIFY2(e.mensaje().contains(QStringLiteral("el catálogo pide un texto desmedido")), qPrintable(e.mensaje()));
            QVERIFY2(e.mensaje().contains(QStringLiteral("partida 1")), qPrintable(e.mensaje()));
        }
        QVERIFY(reloj.elapsed() < kPlazoCaso);
    }

    void textoVisible_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qsizetype>("maximo");
        // 4 << 20 is 4 194 304 characters with no blank where a line could break.
        QTest::newRow("palabra de 4 MB") << QString(4 << 20, u'a') << kLargoAyuda;
        QTest::newRow("ítem de 1 MB con blancos") << QStringLiteral("ab ").repeated(350000) << kLargoItemLista;
        QTest::newRow("ayuda común") << QStringLiteral("Tabiques interiores de viviendas, sin exigencias especiales.")
                                     << kLargoAyuda;
    }

    void textoVisible()
    {
        QFETCH(QString, texto);
        QFETCH(qsizetype, maximo);
        const QString visible = tabicor::textoVisible(texto, maximo);
        QString sinCortes = visible;
        // U+200B marks are inserted as break points. With them removed, the text must equal the
        // input, or its first maximo characters followed by an ellipsis.
        sinCortes.remove(QChar(0x200B));
        if (texto.size() <= maximo) {
            QCOMPARE(sinCortes, texto);
            return;
        }
        QCOMPARE(sinCortes, texto.left(maximo) + QChar(0x2026));
        // Counts characters since the last blank or break mark; no run may exceed 61, so a long
        // word still wraps.
        qsizetype seguidos = 0;
        for (const QChar c : visible) {
            seguidos = (c.isSpace() || c == QChar(0x200B)) ? 0 : seguidos + 1;
            QVERIFY(seguidos <= 61);
        }
    }

    // La orden sin ventana sobre los mismos casos: una línea en los errores y el código 2, pronto.
    void ordenMateriales_data()
    {
        QTest::addColumn<QString>("catalogo");
        QTest::addColumn<QString>("obra");
        QTest::addColumn<QString>("fragmento");
        // A work with one partida, shared by the rows that test the catalog.
        const QString obraComun = kObra + QStringLiteral("CREATE TABLE Partidas (%1);").arg(kColumnas)
                                  + "INSERT INTO Partidas VALUES (1, 'P', NULL, 1, 10, NULL, NULL);";
        QString cuarenta = kObra + QStringLiteral("CREATE TABLE Partidas (%1);").arg(kColumnas);
        // Forty partidas with surfaces from 11 to 50, all distinct, so each one is calculated.
        for (int i = 1; i <= 40; ++i)
            cuarenta += QStringLiteral("INSERT INTO Partidas VALUES (%1, 'P', NULL, 1, %2, NULL, NULL);").arg(i).arg(10 + i);
        QTest::newRow("llamada lenta")
            << kGrande + catalogoCon(QStringLiteral("(SELECT t FROM Grande) GLOB '*%1b'").arg(QString(997, u'a'))) << obraComun
            << "patrón de 999 caracteres";
        QTest::newRow("columna lenta en Uso")
            << catalogoCon(QStringLiteral("1")) + "UPDATE Uso SET Ayuda = printf('%.*c', 8000000, 'a');"
                   + QStringLiteral("ALTER TABLE Uso ADD COLUMN Lenta AS (glob('*%1b', Ayuda));").arg(QString(997, u'a'))
            << obraComun << "se calcula al leerla";
        // Forty partidas at about 0.2 s each is about 8 s, past the 3 s budget.
        QTest::newRow("obra entera") << catalogoCon(cruce(calibrarCruce())) << cuarenta
                                     << "tiempo permitido";
        QTest::newRow("marcas que amplifican")
            << catalogoCon(QStringLiteral("|@SAC@|"), 1, QStringLiteral("|Grande|").repeated(1000))
                   + "ALTER TABLE ParedesCalculo ADD COLUMN Grande TEXT;"
                     "UPDATE ParedesCalculo SET Grande = printf('%.*c', 8000000, 'a');"
            << obraComun << "texto desmedido";
        QTest::newRow("clave de orden generada")
            << catalogoCon(QStringLiteral("1"))
            << kObra + "CREATE TABLE Partidas (Orden AS (printf('%.*c', 1000000, Familia)), Familia TEXT, TipoCielorraso TEXT,"
                       " IdSistema, Superficie REAL, Longitud REAL, Nombre TEXT);"
                       "INSERT INTO Partidas (Familia, IdSistema, Superficie) VALUES ('P', 1, 10);"
            << "se calcula al leerla";
    }

    void ordenMateriales()
    {
        QFETCH(QString, catalogo);
        QFETCH(QString, obra);
        QFETCH(QString, fragmento);
        prueba::CatalogoPrueba cat(catalogo);
        // The built program is copied next to the test catalog, and the copy is the one that runs.
        const QString programa = QDir(cat.carpeta()).filePath(QStringLiteral("AsistenteTabicor"));
        QVERIFY(QFile::copy(QStringLiteral(TABICOR_DIR_COMPILACION "/AsistenteTabicor"), programa));
        const QString ruta = QDir(cat.carpeta()).filePath(QStringLiteral("hostil.obra"));
        crearObra(ruta, obra);
        QProcess p;
        QElapsedTimer reloj;
        reloj.start();
        p.start(programa, {QStringLiteral("--materiales"), ruta});
        // The 30 s wait only keeps the test from hanging; the real bound is checked on the next
        // line.
        QVERIFY(p.waitForFinished(30000));
        QVERIFY2(reloj.elapsed() < kPlazoCaso, qPrintable(QString::number(reloj.elapsed())));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 2);
        // SkipEmptyParts drops the empty piece after the final newline, so exactly one error line
        // is counted.
        const QStringList errores = QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(errores.size(), 1);
        QVERIFY2(errores[0].contains(fragmento), qPrintable(errores[0]));
        QVERIFY(p.readAllStandardOutput().isEmpty());
    }

    // Miles de largos de venta para un solo producto: cada largo sería un corte entero más de la
    // partida. La obra no se calcula y el mensaje nombra la partida, el producto, la tabla y el
    // límite, como los demás límites del catálogo.
    void largosDeVentaDesmedidos_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<int>("largos");
        QTest::addColumn<qlonglong>("sistema");
        QTest::addColumn<QString>("producto");
        // En el límite todavía se calcula.
        QTest::newRow("100 largos de un perfil") << "LargosVenta" << kMaximoLargosVenta - 3 << 8LL << "Montante 70 mm";
        QTest::newRow("3 000 largos de un perfil") << "LargosVenta" << 3000 << 8LL << "Montante 70 mm";
        QTest::newRow("100 000 largos de un perfil") << "LargosVenta" << 100000 << 8LL << "Montante 70 mm";
        QTest::newRow("100 000 largos de una placa") << "PlacasVenta" << 100000 << 3LL << "Placa estándar 12,5 mm";
    }

    void largosDeVentaDesmedidos()
    {
        QFETCH(QString, tabla);
        QFETCH(int, largos);
        QFETCH(qlonglong, sistema);
        QFETCH(QString, producto);
        // Largos distintos de 1 a 51 m, milímetro a milímetro.
        const QString columnas = tabla == u"PlacasVenta" ? QStringLiteral("Producto, Ancho, Largo") : QStringLiteral("Producto, Largo");
        const QString valores = tabla == u"PlacasVenta" ? QStringLiteral("'%1', 1.2, ").arg(producto) : QStringLiteral("'%1', ").arg(producto);
        // The recursive query makes `largos` rows with lengths of 1 + (i % 50000) / 1000.0 m: i =
        // 1 gives 1.001 and i = 50000 gives 1.0. Up to 50 000 lengths are therefore distinct, and
        // PlacasVenta rows also get a width of 1.2.
        prueba::CatalogoEnviado cat(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                                   "INSERT INTO %2 (%3) SELECT %4 1 + (i % 50000) / 1000.0 FROM n;")
                                        .arg(largos)
                                        .arg(tabla, columnas, valores));
        Obra o;
        // The partida's name, Tabique, must appear in the message as «Tabique».
        o.partidas.push_back({Familia::Paredes, {}, QVariant(sistema), 16, 4.0, QStringLiteral("Tabique")});
        try {
            const std::vector<MaterialObra> materiales = materialesObra(cat.cn(), o);
            // Success is valid only within the limit; the catch branch requires the count to be
            // above it.
            QVERIFY2(largos <= kMaximoLargosVenta, "la obra se calculó");
            const auto montante = std::find_if(materiales.begin(), materiales.end(),
                                               [&](const MaterialObra &m) { return m.material == producto; });
            QVERIFY(montante != materiales.end());
            QVERIFY(montante->cantidad > 0);
        } catch (const ErrorObra &e) {
            QVERIFY2(largos > kMaximoLargosVenta, qPrintable(e.mensaje()));
            QVERIFY2(e.mensaje().contains(QStringLiteral("partida 1 («Tabique»)")), qPrintable(e.mensaje()));
            QVERIFY2(e.mensaje().contains(QStringLiteral("«%1» tiene más de %2 largos de venta distintos en %3")
                                              .arg(producto)
                                              .arg(kMaximoLargosVenta)
                                              .arg(tabla)),
                     qPrintable(e.mensaje()));
        }
    }

    // La obra más grande que admite su archivo, de paredes comunes con el catálogo que se entrega,
    // se calcula entera: su tiempo crece con sus partidas.
    void obraDelMaximoDePartidas()
    {
        prueba::CatalogoEnviado cat;
        Obra o;
        // kMaximoPartidas wall partidas whose lengths cycle from 5.00 to 7.99 m in steps of 0.01.
        for (int i = 0; i < kMaximoPartidas; ++i)
            o.partidas.push_back({Familia::Paredes, {}, QVariant(qlonglong(1)), 25, 5 + (i % 300) / 100.0, {}});
        // At this size the scaled budget for the work exceeds the fixed kPresupuestoObra, so the
        // test exercises the budget growing with the number of partidas.
        QVERIFY(presupuestoObra(o.partidas.size()) > kPresupuestoObra);
        try {
            const std::vector<MaterialObra> materiales = materialesObra(cat.cn(), o);
            QVERIFY(!materiales.empty());
            for (const MaterialObra &m : materiales)
                QVERIFY2(m.cantidad > 0, qPrintable(m.material));
        } catch (const ErrorObra &e) {
            QFAIL(qPrintable(e.mensaje()));
        }
    }
};

// No application object is created, because these tests use no widgets.
QTEST_APPLESS_MAIN(PruebaLimitesMotor)
#include "test_limites_motor.moc"
