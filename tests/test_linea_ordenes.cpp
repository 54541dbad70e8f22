// La línea de órdenes del programa real: --help y --version contestan y salen con 0; una opción
// que no existe, una opción sin su archivo o dos obras escriben una línea en castellano y salen con
// 2. Ninguna abre una ventana: corren sin pantalla, donde una ventana haría fallar al programa.
#include "apoyo/apoyo_nucleo.h"

#include "obra/obra.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Salida = prueba::SalidaPrograma;

// Runs the built program with the given arguments and returns its exit code, standard output and
// error lines as collected by prueba::correrPrograma; the executable path is fixed at build time
// through TABICOR_DIR_COMPILACION.
Salida ejecutar(const QStringList &argumentos)
{
    // Sin pantalla ninguna: si el programa creara una ventana, no podría y terminaría mal.
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove(QStringLiteral("DISPLAY"));
    entorno.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Forcing the xcb platform stops Qt from picking another backend that could run without a
    // display, so any attempt to create a widget makes the run fail instead of passing unnoticed.
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return prueba::correrPrograma(QStringLiteral(TABICOR_DIR_COMPILACION "/AsistenteTabicor"), argumentos, entorno);
}

} // namespace

// Each test starts the real executable in its own process rather than calling the parser
// in-process, so exit codes and stream contents are checked exactly as a shell would see them.
class PruebaLineaOrdenes : public QObject
{
    Q_OBJECT

private slots:
    void contestaYSale_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QStringList>("dice");
        // Each row lists fragments that must all appear in standard output; the "--help" row
        // checks that every option that reads a file is named, which
        // cadaOrdenAnteArchivosHostiles_data later depends on.
        QTest::newRow("--help") << QStringList{"--help"} << QStringList{"Uso: AsistenteTabicor [archivo.obra]", "--materiales archivo.obra",
                                                                        "--presupuesto archivo.obra", "--comparar archivo.obra N",
                                                                        "-v, --version"};
        QTest::newRow("-h") << QStringList{"-h"} << QStringList{"Uso: AsistenteTabicor"};
        // Help wins even when an obra file is also given, so no window is opened for that
        // combination.
        QTest::newRow("ayuda antes que una obra") << QStringList{"obra.obra", "--help"} << QStringList{"Uso: AsistenteTabicor"};
        // The expected version text includes the trailing newline, so the line must be terminated.
        QTest::newRow("--version") << QStringList{"--version"} << QStringList{"AsistenteTabicor 1.0.0\n"};
        QTest::newRow("-v") << QStringList{"-v"} << QStringList{"AsistenteTabicor 1.0.0\n"};
    }
    void contestaYSale()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QStringList, dice);
        const Salida s = ejecutar(argumentos);
        // Success means exit code 0 and nothing on the error stream; only then are the expected
        // fragments searched in standard output.
        QCOMPARE(s.codigo, 0);
        QCOMPARE(s.errores, QStringList());
        for (const QString &d : dice)
            QVERIFY2(s.salida.contains(d), qPrintable(s.salida));
    }

    void malEscrita_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("dice");
        QTest::newRow("opción desconocida") << QStringList{"--ayuda"} << "la opción «--ayuda» no existe";
        QTest::newRow("opción de una letra desconocida") << QStringList{"-x"} << "la opción «-x» no existe";
        // Grouped short flags are not split: "-hv" is rejected as one unknown option, not read as
        // -h followed by -v.
        QTest::newRow("letras juntas") << QStringList{"-hv"} << "la opción «-hv» no existe";
        QTest::newRow("--materiales sin archivo") << QStringList{"--materiales"} << "falta el nombre del archivo de la obra después de --materiales";
        // An empty string after the option is treated the same as giving no argument at all.
        QTest::newRow("--materiales vacío") << QStringList{"--materiales", ""} << "falta el nombre del archivo de la obra después de --materiales";
        QTest::newRow("--materiales y otra obra") << QStringList{"--materiales", "a.obra", "b.obra"} << "sobra «b.obra»";
        QTest::newRow("--presupuesto sin archivo") << QStringList{"--presupuesto"} << "falta el nombre del archivo de la obra después de --presupuesto";
        QTest::newRow("--presupuesto y otra obra") << QStringList{"--presupuesto", "a.obra", "b.obra"} << "sobra «b.obra»";
        QTest::newRow("--presupuesto y --materiales") << QStringList{"--presupuesto", "a.obra", "--materiales", "b.obra"}
                                                      << "--materiales y --presupuesto no van juntas";
        QTest::newRow("--productos con una obra") << QStringList{"--productos", "a.obra"} << "--productos no lee ninguna obra; sobra «a.obra»";
        QTest::newRow("--productos y --materiales") << QStringList{"--productos", "--materiales", "a.obra"}
                                                    << "--productos no va con --materiales ni con --presupuesto";
        QTest::newRow("--comparar sin archivo") << QStringList{"--comparar"} << "falta el nombre del archivo de la obra después de --comparar";
        QTest::newRow("--comparar sin partida") << QStringList{"--comparar", "a.obra"} << "falta el número de partida después de «--comparar a.obra»";
        QTest::newRow("--comparar dos partidas") << QStringList{"--comparar", "a.obra", "1", "2"} << "sobra «2»";
        QTest::newRow("--comparar y --presupuesto") << QStringList{"--comparar", "a.obra", "1", "--presupuesto", "a.obra"}
                                                    << "--comparar no va con --materiales ni con --presupuesto";
        QTest::newRow("dos obras") << QStringList{"a.obra", "b.obra"} << "se abre una sola obra por vez; sobra «b.obra»";
    }
    void malEscrita()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, dice);
        const Salida s = ejecutar(argumentos);
        // Every usage error has one shape: exit code 2, empty standard output and a single error
        // line that starts with the program name and ends pointing to --help, with the specific
        // complaint in between.
        QCOMPARE(s.codigo, 2);
        QCOMPARE(s.salida, QString());
        QCOMPARE(s.errores.size(), 1);
        QVERIFY2(s.errores[0].startsWith(QStringLiteral("AsistenteTabicor: ")), qPrintable(s.errores[0]));
        QVERIFY2(s.errores[0].contains(dice), qPrintable(s.errores[0]));
        QVERIFY2(s.errores[0].endsWith(QStringLiteral("Pruebe «AsistenteTabicor --help».")), qPrintable(s.errores[0]));
    }

    // Cada opción que lee un archivo (las que nombra --help, también las que se agreguen) ante
    // archivos hostiles: sale con 2 y una línea en castellano, nunca con una caída ni en inglés.
    void cadaOrdenAnteArchivosHostiles_data()
    {
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QByteArray>("bytes"); // el contenido del archivo; sin bytes, el caso lo dice el nombre
        QTest::addColumn<QString>("caso");
        // Matches help lines that start with indentation, then a long option, a space and an
        // argument, as in "  --materiales archivo.obra"; the "-v, --version" line does not match
        // because after the indentation it starts with a short option.
        const QRegularExpression conArchivo(QStringLiteral("^\\s+(--[\\w-]+) \\S"));
        // Rows are built from the program's own help output, so an option added to --help is
        // covered here without editing this test.
        const QStringList ayuda = ejecutar({QStringLiteral("--help")}).salida.split(u'\n');
        int opciones = 0;
        for (const QString &linea : ayuda) {
            const QRegularExpressionMatch m = conArchivo.match(linea);
            if (!m.hasMatch())
                continue;
            ++opciones;
            const QString o = m.captured(1);
            // For every matching option five rows are added: a path that does not exist, a
            // directory under that name, an empty file, a short text with bytes that are not valid
            // UTF-8, and a file that starts like SQLite but holds garbage.
            QTest::addRow("%s: no existe", qPrintable(o)) << o << QByteArray() << QStringLiteral("falta");
            QTest::addRow("%s: una carpeta", qPrintable(o)) << o << QByteArray() << QStringLiteral("carpeta");
            QTest::addRow("%s: vacío", qPrintable(o)) << o << QByteArray("") << QStringLiteral("vacio");
            QTest::addRow("%s: texto", qPrintable(o)) << o << QByteArray("=1+1;\xff\xfe\n") << QStringLiteral("texto");
            // The first 16 bytes are the SQLite file header string, so the file passes a first
            // glance as a database while the rest of its 100-byte header is unusable.
            QTest::addRow("%s: SQLite cortado", qPrintable(o))
                << o << QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\xff') << QStringLiteral("cortado");
        }
        // Fewer than two matches means the help layout no longer fits the pattern above; without
        // this check the test would end up with no rows and pass silently.
        QVERIFY2(opciones >= 2, "--help no nombra las órdenes que leen un archivo");
    }

    void cadaOrdenAnteArchivosHostiles()
    {
        QFETCH(QString, opcion);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, caso);
        QTemporaryDir dir;
        QString ruta = dir.filePath(QStringLiteral("hostil.obra"));
        // The caso column decides how the path is prepared: a directory for "carpeta", nothing for
        // "falta", and otherwise the row's bytes are written, which for "vacio" is zero bytes.
        if (caso == u"carpeta")
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("hostil.obra")));
        else if (caso != u"falta") {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(bytes), bytes.size());
        }
        const Salida s = ejecutar({opcion, ruta});
        QCOMPARE(s.codigo, 2);
        QCOMPARE(s.salida, QString());
        QCOMPARE(s.errores.size(), 1);
        // The single error line is scanned for words typical of raw SQLite, C++ exception or
        // runtime messages; finding any of them means an untranslated internal message reached the
        // user.
        for (const char *ingles : {"database", "error:", "terminate", "what()", "malformed", "unable"})
            QVERIFY2(!s.errores[0].contains(QLatin1String(ingles)), qPrintable(s.errores[0]));
    }

    // El programa real compara una partida de una obra con el catálogo de su carpeta: sin lista de
    // precios, el CSV igual y los avisos en los errores, con 1; una partida que no existe, 2.
    void compararUnaObra()
    {
        QTemporaryDir dir;
        tabicor::Obra obra;
        tabicor::Partida p;
        // The obra holds one partida with system id 3, surface 10.4 and length 4, so partida "1"
        // below exists and "7" does not.
        p.idSistema = QVariant(qlonglong(3));
        p.superficie = 10.4;
        p.longitud = 4;
        obra.partidas.push_back(p);
        const QString ruta = dir.filePath(QStringLiteral("casa.obra"));
        tabicor::guardarObra(obra, ruta);
        // Unlike ejecutar, only DISPLAY is removed here and the platform is not forced.
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.remove(QStringLiteral("DISPLAY"));
        // Pointing XDG_DATA_HOME at the temporary directory redirects the per-user data location,
        // keeping the run away from the user's own data files.
        entorno.insert(QStringLiteral("XDG_DATA_HOME"), dir.path());
        const QString programa = QStringLiteral(TABICOR_DIR_COMPILACION "/AsistenteTabicor");
        const Salida s = prueba::correrPrograma(programa, {QStringLiteral("--comparar"), ruta, QStringLiteral("1")}, entorno);
        // Exit code 1 marks a run that produced its output with warnings, distinct from 0 and from
        // the usage-error code 2.
        QCOMPARE(s.codigo, 1);
        // The CSV is semicolon-separated and its header starts with the partida number column.
        QVERIFY2(s.salida.startsWith(QStringLiteral("N.º;Sistema;")), qPrintable(s.salida));
        QVERIFY(s.errores.join(u'\n').contains(QStringLiteral("sin precio")));
        // Same obra and environment, asking for partida 7 in an obra that has only one.
        const Salida mala = prueba::correrPrograma(programa, {QStringLiteral("--comparar"), ruta, QStringLiteral("7")}, entorno);
        QCOMPARE(mala.codigo, 2);
        QCOMPARE(mala.salida, QString());
        QVERIFY(mala.errores.join(u'\n').contains(QStringLiteral("no hay partida 7")));
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, so the test process itself needs no display
// either.
QTEST_GUILESS_MAIN(PruebaLineaOrdenes)
#include "test_linea_ordenes.moc"
