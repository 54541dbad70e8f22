// Hostile catalogues through the real window: a file made to freeze, flood or fool the program,
// as someone who hands the user a catalogue would make it. Each case is a few SQL lines on the
// sweep's fixture (or a change to the file or its folder), and an action: the start-up, the first
// list, or the calculation. For each: a clear message soon after the action, no quantity shown,
// the window usable afterwards, the file byte-identical and nothing created beside it or in the
// temporary folder. The action runs from the event loop under a QTRY timeout; as the action
// blocks the loop, a watchdog thread is what ends a case that freezes, instead of the test
// hanging. The time each action took is printed, not asserted.
#include "test_catalogos_malos.h"

#include "print/impresora_qt.h"

#include <QElapsedTimer>
#include <QTest>
#include <sys/stat.h>

using namespace tabicor;
using namespace prueba::malos;

namespace {

enum class Archivo { Tal, CeroEnTexto, Wal, WalPendiente, DiarioPendiente, SoloLectura, Tuberia };
enum class Accion { Arranque, Familia, Calculo };

// Two thousand rows to join: four of them make 1.6e13 combinations.
const char *kRelleno = "CREATE TABLE Relleno (x INTEGER);\n"
                       "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 2000)\n"
                       "INSERT INTO Relleno SELECT i FROM r;\n";

// The materials table of the fixture with `expresion` as its quantity.
QString grillaCon(const QString &expresion)
{
    return QString::fromLatin1(kRelleno)
           + QStringLiteral("UPDATE TemplatesCalculo SET Grilla = 'Material' || char(9) || 'Unidad' || char(9) || 'Tasa' "
                            "|| char(9) || 'Cantidad' || char(13) || char(10) || 'Placa' || char(9) || 'm2' || char(9) "
                            "|| '|Tasa|' || char(9) || '@%1@';")
                 .arg(QString(expresion).replace(u'\'', QStringLiteral("''")));
}

// Overwrites with zeros the last page of the file that holds `marca`: the end of a long text,
// kept on an overflow page of its own, whose own pointer is zero already.
void borrarPaginaCon(const QString &archivo, const QByteArray &marca)
{
    QFile f(archivo);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray datos = f.readAll();
    const qsizetype pagina = 4096;
    const qsizetype donde = datos.lastIndexOf(marca);
    QVERIFY(donde > 0);
    const qsizetype inicio = donde / pagina * pagina;
    datos.replace(inicio + 4, pagina - 4, QByteArray(pagina - 4, '\0'));
    f.seek(0);
    f.write(datos);
}

QStringList contenido(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class PruebaCatalogosHostiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temporal;

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo(); };
        // Temporary files SQLite would write go here, to be seen.
        qputenv("SQLITE_TMPDIR", QFile::encodeName(m_temporal.path()));
    }

    void hostil_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("archivo");
        QTest::addColumn<int>("accion");
        QTest::addColumn<QString>("fragmento"); // a piece of the message; empty: no message at all

        const int tal = int(Archivo::Tal);
        const int arranque = int(Accion::Arranque);
        const int calculo = int(Accion::Calculo);
        QTest::newRow("uniones sin fin")
            << grillaCon("(SELECT count(*) FROM Relleno a JOIN Relleno b JOIN Relleno c JOIN Relleno d JOIN Relleno e)")
            << tal << calculo << "no terminó en el tiempo permitido (1 s) y se detuvo";
        QTest::newRow("bomba de texto") << grillaCon("length(hex(hex(zeroblob(240000000))))") << tal << calculo
                                        << "de más de 8 MB y se detuvo";
        QTest::newRow("bomba de memoria")
            << grillaCon("(SELECT count(DISTINCT hex(randomblob(300))) FROM Relleno a JOIN Relleno b JOIN Relleno c)")
            << tal << calculo << "se detuvo";
        QTest::newRow("bomba de archivo temporal")
            << grillaCon("(SELECT length(s) FROM (SELECT hex(randomblob(300)) AS s "
                         "FROM Relleno a JOIN Relleno b JOIN Relleno c ORDER BY s) LIMIT 1)")
            << tal << calculo << "se detuvo";
        QTest::newRow("recursión en la expresión")
            << grillaCon("(WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) SELECT count(*) FROM r)")
            << tal << calculo << "el catálogo pide algo que el programa no permite";

        // A list of a quarter of a million answers: more rows than any list may hold.
        QTest::newRow("lista inmensa")
            << "WITH RECURSIVE r(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM r WHERE i < 250001)\n"
               "INSERT INTO Uso SELECT i, 'Uso ' || i, NULL FROM r;\n"
               "WITH RECURSIVE r(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM r WHERE i < 250001)\n"
               "INSERT INTO RelacionParedes SELECT 100, i, 10, 0, 20, 30, 40 FROM r;"
            // Con los sanitizadores la lista llega antes al límite de tiempo que al de filas: cualquiera
            // de los dos la detiene con su mensaje (el de filas lo prueba test_catalogo).
            << tal << int(Accion::Familia) << "y se detuvo";
        const QString sinFin = QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) ");
        // A view no list reads, reached by an expression: the engine's checks apply inside it too.
        QTest::newRow("vista sin fin leída por una expresión")
            << QStringLiteral("CREATE VIEW Eco AS %1 SELECT i FROM r; %2").arg(sinFin, grillaCon("(SELECT count(*) FROM Eco)"))
            << tal << calculo << "el catálogo pide algo que el programa no permite";
        QTest::newRow("vista de uniones sin fin leída por una expresión")
            << QStringLiteral("%1 CREATE VIEW Eco AS SELECT a.x FROM Relleno a JOIN Relleno b JOIN Relleno c JOIN Relleno d;")
                   .arg(grillaCon("(SELECT count(*) FROM Eco)"))
            << tal << calculo << "no terminó en el tiempo permitido (1 s) y se detuvo";
        QTest::newRow("vista sin fin leída al arrancar")
            << QStringLiteral("DROP TABLE Uso; CREATE VIEW Uso AS %1 SELECT i AS ID, 'a' AS Descripcion, 'b' AS Ayuda FROM r;")
                   .arg(sinFin)
            << tal << arranque << "Uso es una vista, no una tabla";
        QTest::newRow("vista sin fin leída por una lista")
            << QStringLiteral("DROP TABLE SubUso; CREATE VIEW SubUso AS %1 SELECT i AS Id, 'a' AS Descripcion, "
                              "'b' AS Ayuda FROM r;")
                   .arg(sinFin)
            << tal << arranque << "SubUso es una vista, no una tabla";
        QTest::newRow("disparador")
            << "CREATE TRIGGER vigia AFTER INSERT ON Uso BEGIN SELECT 1; END;" << tal << arranque
            << "lleva el disparador (trigger) vigia";
        QTest::newRow("nulo en una plantilla")
            << "UPDATE Templates SET Template = 'Placa' || char(0) || 'ST' WHERE Id = 1;" << tal << arranque
            << "la fila 1 de la tabla Templates tiene en la columna Template un texto ilegible (con caracteres nulos)";
        QTest::newRow("nulo en una expresión") << "UPDATE TemplatesCalculo SET Grilla = 'Placa' || char(9) || '@5' || char(0) || '*|Tasa|@';" << tal << arranque
                                               << "la tabla TemplatesCalculo tiene en la columna Grilla un texto ilegible";
        QTest::newRow("texto que no es UTF-8")
            << "UPDATE Uso SET Descripcion = CAST(x'496e746572ff' AS TEXT);" << tal << arranque
            << "la fila 1 de la tabla Uso tiene en la columna Descripcion un texto ilegible (con bytes que no son UTF-8)";
        QTest::newRow("página de plantilla en ceros")
            << "UPDATE Templates SET Template = 'Placa ' || replace(hex(zeroblob(6000)), '0', 'Z') || ' fin' WHERE Id = 2;"
            << int(Archivo::CeroEnTexto) << arranque << "la fila 2 de la tabla Templates tiene en la columna Template";

        QTest::newRow("modo WAL") << QString() << int(Archivo::Wal) << arranque << QString();
        QTest::newRow("modo WAL en carpeta de solo lectura") << QString() << int(Archivo::SoloLectura) << arranque << QString();
        QTest::newRow("WAL con cambios pendientes") << QString() << int(Archivo::WalPendiente) << arranque
                                                    << "junto a Tabicor.db está el archivo Tabicor.db-wal";
        QTest::newRow("diario pendiente") << QString() << int(Archivo::DiarioPendiente) << arranque
                                          << "junto a Tabicor.db está el archivo Tabicor.db-journal";
        QTest::newRow("tubería") << QString() << int(Archivo::Tuberia) << arranque
                                 << "Tabicor.db no es un archivo común";
    }

    void hostil()
    {
        QFETCH(QString, sql);
        QFETCH(int, archivo);
        QFETCH(int, accion);
        QFETCH(QString, fragmento);
        const auto cat = catalogo(sql);
        const QString ruta = cat->archivo();
        switch (static_cast<Archivo>(archivo)) {
        case Archivo::CeroEnTexto:
            borrarPaginaCon(ruta, "ZZZZ fin");
            break;
        case Archivo::Wal:
        case Archivo::SoloLectura:
            cat->ejecutar(QStringLiteral("PRAGMA journal_mode = WAL;"));
            break;
        case Archivo::WalPendiente:
        case Archivo::DiarioPendiente: {
            QFile resto(ruta + (archivo == int(Archivo::WalPendiente) ? "-wal" : "-journal"));
            QVERIFY(resto.open(QIODevice::WriteOnly));
            resto.write(QByteArray(512, '\x5a'));
            break;
        }
        case Archivo::Tuberia:
            QVERIFY(QFile::remove(ruta));
            QCOMPARE(::mkfifo(QFile::encodeName(ruta).constData(), 0644), 0);
            break;
        default:
            break;
        }
        const bool tuberia = archivo == int(Archivo::Tuberia);
        const QByteArray huella = tuberia ? QByteArray() : prueba::huella(ruta);
        const QStringList antes = contenido(cat->carpeta());
        if (archivo == int(Archivo::SoloLectura))
            QFile::setPermissions(cat->carpeta(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);

        prueba::Mensajes mensajes;
        std::unique_ptr<frmTabicor> w;
        QElapsedTimer reloj;
        const Vigia vigia(std::chrono::seconds(15));
        bool hecho = false;
        // The action runs from the event loop, so that the bound below is the test's own.
        QTimer::singleShot(0, this, [&] {
            reloj.start();
            if (accion == int(Accion::Arranque)) {
                w = prueba::abrirVentana(cat->carpeta());
            } else if (accion == int(Accion::Familia)) {
                w = prueba::abrirVentana(cat->carpeta());
                reloj.restart();
                QTest::mouseClick(w->optOpción[0], Qt::LeftButton);
                QTest::mouseClick(w->cmdSiguiente, Qt::LeftButton);
            } else {
                w = prueba::abrirVentana(cat->carpeta());
                if (irACalculo(*w, Recorrido::Pared)) {
                    w->txtM2->setFocus();
                    QTest::keyClicks(w->txtM2, QStringLiteral("10"));
                    reloj.restart();
                    QTest::mouseClick(w->cmdCalcular, Qt::LeftButton);
                }
            }
            hecho = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(hecho, 5000);
        const QString dicho = mensajes.textos().join(QStringLiteral("\n---\n"));
        qInfo("%lld ms: %s", static_cast<long long>(reloj.elapsed()), qPrintable(dicho));

        if (fragmento.isEmpty()) {
            // Read as it is: the walk goes to its end with the good figures.
            QVERIFY2(mensajes.vistos().empty(), qPrintable(dicho));
            QTemporaryDir documentos;
            ImpresoraQt::carpetaDocumentos = [&] { return documentos.path(); };
            w.reset();
            w = prueba::abrirVentana(cat->carpeta());
            QCOMPARE(recorrer(*w, Recorrido::Pared, documentos.path()).reporte, reporteBueno(Recorrido::Pared));
        } else {
            QCOMPARE(mensajes.vistos().size(), size_t(1));
            QVERIFY2(dicho.contains(fragmento), qPrintable(dicho));
            if (accion == int(Accion::Arranque)) {
                QVERIFY2(dicho.startsWith(QStringLiteral("Ha ocurrido un error crítico")), qPrintable(dicho));
                QVERIFY(!w->cmdSiguiente->isEnabled() && w->cmdCancelar->isEnabled());
            } else if (accion == int(Accion::Familia)) {
                // Nothing offered from a list that could not be read, and the way back open.
                QVERIFY(w->cmbUso->count() == 0 || !esVisible(w->frmParedes));
                if (esVisible(w->frmParedes))
                    QTest::mouseClick(w->cmdAnterior, Qt::LeftButton);
                QVERIFY(esVisible(w->frmSeleccion1) && w->cmdSiguiente->isEnabled());
            } else {
                // No quantity, and the page answers at once: the surface can change and the way
                // back is open.
                QVERIFY(esVisible(w->frmCalculo) && !esVisible(w->grdVisible));
                QTest::keyClick(w->txtM2, Qt::Key_Backspace);
                QCOMPARE(w->txtM2->text(), QStringLiteral("1"));
                QVERIFY(w->cmdCalcular->isEnabled());
                QTest::mouseClick(w->cmdAnterior, Qt::LeftButton);
                QVERIFY(esVisible(w->frmResultado));
            }
        }
        w.reset();
        QFile::setPermissions(cat->carpeta(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!tuberia)
            QCOMPARE(prueba::huella(ruta), huella);
        QCOMPARE(contenido(cat->carpeta()), antes);
        QCOMPARE(contenido(m_temporal.path()), QStringList());
    }

    // Ten thousand and one systems that answer the same questions: found within the bounds, and
    // counted whole, the count and the position with room for every digit.
    void diezMilSistemas()
    {
        const auto cat = catalogo(QStringLiteral(
            "WITH RECURSIVE r(i) AS (SELECT 101 UNION ALL SELECT i + 1 FROM r WHERE i < 10100)\n"
            "INSERT INTO ParedesImpresion SELECT i, 2.6, 70, 12.5, 10, 0.4, 'ST', 'Lana de vidrio', 5, 1 FROM r;\n"
            "WITH RECURSIVE r(i) AS (SELECT 101 UNION ALL SELECT i + 1 FROM r WHERE i < 10100)\n"
            "INSERT INTO RelacionParedes SELECT i, 1, 10, 0, 20, 30, 40 FROM r;"));
        prueba::Mensajes mensajes;
        auto w = prueba::abrirVentana(cat->carpeta());
        QVERIFY(irACalculo(*w, Recorrido::Pared));
        QVERIFY2(mensajes.vistos().empty(), qPrintable(mensajes.textos().join(u'\n')));
        QTest::mouseClick(w->cmdAnterior, Qt::LeftButton);
        QVERIFY(esVisible(w->frmResultado) && esVisible(w->lblTotal));
        if (qEnvironmentVariableIsSet("TABICOR_CAPTURA"))
            w->grab().save(qEnvironmentVariable("TABICOR_CAPTURA"));
        QCOMPARE(w->lblTotal->text(), QStringLiteral("10001"));
        QCOMPARE(w->lblActual->text(), QStringLiteral("11"));
        for (QLabel *l : {w->lblTotal, w->lblActual})
            QVERIFY(l->fontMetrics().horizontalAdvance(QStringLiteral("10001")) <= l->contentsRect().width());
        QVERIFY(w->lblActual->geometry().right() < w->Label1->geometry().left());
        QVERIFY(w->Label1->geometry().right() < w->lblTotal->geometry().left());
    }
};

QTEST_MAIN(PruebaCatalogosHostiles)
#include "test_catalogos_malos_hostiles.moc"
