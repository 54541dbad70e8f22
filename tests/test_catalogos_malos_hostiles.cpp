// Catálogos hostiles a través de la ventana real: un archivo hecho para congelar, inundar o
// engañar al programa, como lo haría alguien que le pasa un catálogo al usuario. Cada caso son
// unas pocas líneas SQL sobre el catálogo de prueba del barrido (o un cambio en el archivo o su
// carpeta) y una acción: el arranque, la primera lista o el cálculo. En cada uno: un mensaje claro
// poco después de la acción, ninguna cantidad a la vista, la ventana usable después, el archivo
// idéntico byte a byte y nada creado a su lado ni en la carpeta temporal. La acción corre desde
// el bucle de eventos bajo un plazo de QTRY; como la acción bloquea el bucle, un hilo vigía es el
// que termina un caso que se congela, en lugar de que la prueba quede colgada. El tiempo que tardó
// cada acción se imprime, no se afirma.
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

// Dos mil filas para cruzar: cuatro de ellas dan 1.6e13 combinaciones.
const char *kRelleno = "CREATE TABLE Relleno (x INTEGER);\n"
                       "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 2000)\n"
                       "INSERT INTO Relleno SELECT i FROM r;\n";

// La tabla de materiales del catálogo de prueba con `expresion` como cantidad.
QString grillaCon(const QString &expresion)
{
    return QString::fromLatin1(kRelleno)
           + QStringLiteral("UPDATE TemplatesCalculo SET Grilla = 'Material' || char(9) || 'Unidad' || char(9) || 'Tasa' "
                            "|| char(9) || 'Cantidad' || char(13) || char(10) || 'Placa' || char(9) || 'm2' || char(9) "
                            "|| '|Tasa|' || char(9) || '@%1@';")
                 .arg(QString(expresion).replace(u'\'', QStringLiteral("''")));
}

// Pisa con ceros la última página del archivo que tiene `marca`: el final de un texto largo,
// guardado en una página de desborde propia, cuyo puntero ya es cero.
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
        // Los archivos temporales que escribiría SQLite van acá, para verlos.
        qputenv("SQLITE_TMPDIR", QFile::encodeName(m_temporal.path()));
    }

    void hostil_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("archivo");
        QTest::addColumn<int>("accion");
        QTest::addColumn<QString>("fragmento"); // un pedazo del mensaje; vacío: ningún mensaje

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

        // Funciones que corren enteras dentro de un paso del motor, donde el reloj no las ve: un
        // patrón largo, una comparación de textos de megabytes, o cientos de llamadas caras
        // seguidas en una sola expresión (escritas como operadores: en una expresión de plantilla
        // la coma es el separador decimal).
        const QString grande = QStringLiteral("CREATE TABLE Grande (t TEXT);"
                                              "INSERT INTO Grande VALUES (printf('%.*c', 8000000, 'a'));"
                                              "CREATE TABLE Mediano (t TEXT);"
                                              "INSERT INTO Mediano VALUES (printf('%.*c', 400000, 'a'));");
        QTest::newRow("patrón largo sobre 8 MB")
            << grande + grillaCon(QStringLiteral("(SELECT t FROM Grande) GLOB '*%1b'").arg(QString(997, u'a')))
            << tal << calculo << "el catálogo pide comparar con un patrón de 999 caracteres";
        QTest::newRow("comparación desmedida")
            << grande + grillaCon(QStringLiteral("(SELECT t FROM Grande) LIKE '%%1b'").arg(QString(97, u'a')))
            << tal << calculo << "pide una comparación de textos desmedida";
        QStringList llamadas;
        for (int i = 0; i < 900; ++i)
            llamadas << QStringLiteral("((SELECT t FROM Mediano) GLOB '*%1b')").arg(QString(97, u'a'));
        QTest::newRow("novecientas llamadas caras en una expresión")
            << grande + grillaCon(llamadas.join(QStringLiteral(" + "))) << tal << calculo
            << "no terminó en el tiempo permitido (1 s) y se detuvo";
        QTest::newRow("columna generada lenta leída al arrancar")
            << QStringLiteral("UPDATE Uso SET Ayuda = printf('%.*c', 8000000, 'a');"
                              "ALTER TABLE Uso ADD COLUMN Lenta AS (glob('*%1b', Ayuda));")
                   .arg(QString(997, u'a'))
            << tal << arranque << "la columna Lenta de la tabla Uso se calcula al leerla";
        QTest::newRow("dirección de memoria de la biblioteca")
            << grillaCon(QStringLiteral("length(fts3_tokenizer('simple'))")) << tal << calculo
            << "el catálogo pide algo que el programa no permite";
        // Una marca de campo repetida sobre una columna de 8 MB pediría gigabytes al llenarse.
        QTest::newRow("marca de campo que amplifica")
            << QStringLiteral("ALTER TABLE ParedesCalculo ADD COLUMN Grande TEXT;"
                              "UPDATE ParedesCalculo SET Grande = printf('%.*c', 8000000, 'a');")
                   + grillaCon(QStringLiteral("1")).replace(QStringLiteral("'|Tasa|'"),
                                                            QStringLiteral("'%1'").arg(QStringLiteral("|Grande|").repeated(1000)))
            << tal << calculo << "el catálogo pide un texto desmedido";

        // Una lista de un cuarto de millón de respuestas: más filas de las que admite una lista.
        QTest::newRow("lista inmensa")
            << "WITH RECURSIVE r(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM r WHERE i < 250001)\n"
               "INSERT INTO Uso SELECT i, 'Uso ' || i, NULL FROM r;\n"
               "WITH RECURSIVE r(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM r WHERE i < 250001)\n"
               "INSERT INTO RelacionParedes SELECT 100, i, 10, 0, 20, 30, 40 FROM r;"
            // Con los sanitizadores la lista llega antes al límite de tiempo que al de filas: cualquiera
            // de los dos la detiene con su mensaje (el de filas lo prueba test_catalogo).
            << tal << int(Accion::Familia) << "y se detuvo";
        const QString sinFin = QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) ");
        // Una vista que ninguna lista lee, alcanzada por una expresión: las comprobaciones del
        // motor valen también adentro.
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
#if defined(__SANITIZE_ADDRESS__)
        // Bajo AddressSanitizer cada una de esas llamadas cuesta decenas de veces más que en el
        // programa: el plazo de este caso lo mide la batería común.
        if (QByteArray(QTest::currentDataTag()).startsWith("novecientas"))
            QSKIP("el plazo de reloj no se mide bajo AddressSanitizer");
#endif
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
        // La acción corre desde el bucle de eventos, así el límite de abajo es el de la prueba.
        QTimer::singleShot(0, this, [&] {
            reloj.start();
            if (accion == int(Accion::Arranque)) {
                w = prueba::abrirVentana(cat->carpeta());
            } else if (accion == int(Accion::Familia)) {
                w = prueba::abrirVentana(cat->carpeta());
                reloj.restart();
                QTest::mouseClick(prueba::opcion(*w, 0), Qt::LeftButton);
                QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdSiguiente"), Qt::LeftButton);
            } else {
                w = prueba::abrirVentana(cat->carpeta());
                if (irACalculo(*w, Recorrido::Pared)) {
                    prueba::control<QLineEdit>(*w, "txtM2")->setFocus();
                    QTest::keyClicks(prueba::control<QLineEdit>(*w, "txtM2"), QStringLiteral("10"));
                    reloj.restart();
                    QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
                }
            }
            hecho = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(hecho, 5000);
        const QString dicho = mensajes.textos().join(QStringLiteral("\n---\n"));
        qInfo("%lld ms: %s", static_cast<long long>(reloj.elapsed()), qPrintable(dicho));

        if (fragmento.isEmpty()) {
            // Leído tal cual: el recorrido llega al final con las cifras buenas.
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
                QVERIFY(!prueba::control<QPushButton>(*w, "cmdSiguiente")->isEnabled() && prueba::control<QPushButton>(*w, "cmdCancelar")->isEnabled());
            } else if (accion == int(Accion::Familia)) {
                // Nada ofrecido de una lista que no se pudo leer, y el camino de vuelta abierto.
                QVERIFY(prueba::control<tabicor::ListaPregunta>(*w, "cmbUso")->count() == 0 || !esVisible(prueba::control<QWidget>(*w, "frmParedes")));
                if (esVisible(prueba::control<QWidget>(*w, "frmParedes")))
                    QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdAnterior"), Qt::LeftButton);
                QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmSeleccion1")) && prueba::control<QPushButton>(*w, "cmdSiguiente")->isEnabled());
            } else {
                // Ninguna cantidad, y la página responde enseguida: la superficie puede cambiar y
                // el camino de vuelta está abierto.
                QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmCalculo")) && !esVisible(prueba::control<QTableWidget>(*w, "grdVisible")));
                QTest::keyClick(prueba::control<QLineEdit>(*w, "txtM2"), Qt::Key_Backspace);
                QCOMPARE(prueba::control<QLineEdit>(*w, "txtM2")->text(), QStringLiteral("1"));
                QVERIFY(prueba::control<QPushButton>(*w, "cmdCalcular")->isEnabled());
                QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdAnterior"), Qt::LeftButton);
                QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmResultado")));
            }
        }
        w.reset();
        QFile::setPermissions(cat->carpeta(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!tuberia)
            QCOMPARE(prueba::huella(ruta), huella);
        QCOMPARE(contenido(cat->carpeta()), antes);
        QCOMPARE(contenido(m_temporal.path()), QStringList());
    }

    // Diez mil un sistemas que contestan las mismas preguntas: encontrados dentro de los límites,
    // y contados enteros, la cuenta y la posición con lugar para cada dígito.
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
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdAnterior"), Qt::LeftButton);
        QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmResultado")) && esVisible(prueba::control<QLabel>(*w, "lblTotal")));
        if (qEnvironmentVariableIsSet("TABICOR_CAPTURA"))
            w->grab().save(qEnvironmentVariable("TABICOR_CAPTURA"));
        QCOMPARE(prueba::control<QLabel>(*w, "lblTotal")->text(), QStringLiteral("10001"));
        QCOMPARE(prueba::control<QLabel>(*w, "lblActual")->text(), QStringLiteral("11"));
        for (QLabel *l : {prueba::control<QLabel>(*w, "lblTotal"), prueba::control<QLabel>(*w, "lblActual")})
            QVERIFY(l->fontMetrics().horizontalAdvance(QStringLiteral("10001")) <= l->contentsRect().width());
        QVERIFY(prueba::control<QLabel>(*w, "lblActual")->geometry().right() < prueba::control<QLabel>(*w, "Label1")->geometry().left());
        QVERIFY(prueba::control<QLabel>(*w, "Label1")->geometry().right() < prueba::control<QLabel>(*w, "lblTotal")->geometry().left());
    }
};

QTEST_MAIN(PruebaCatalogosHostiles)
#include "test_catalogos_malos_hostiles.moc"
