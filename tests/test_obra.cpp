// El archivo .obra y la tabla de materiales consolidada: lo que se guarda se vuelve a leer igual,
// lo que no es una obra se rechaza con un mensaje claro, y la suma redondea una sola vez.
#include "calc/aptitud.h"
#include "calc/entrada_numerica.h"
#include "calc/plantilla.h"
#include "obra/consolidacion.h"
#include "obra/obra.h"

#include "apoyo/apoyo_nucleo.h"
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <sqlite3.h>

using namespace tabicor;

// Registers the nested vector with Qt's metatype system, so that QTest::addColumn and QFETCH can
// carry a whole list of partidas inside a QVariant in the consolidacion rows.
Q_DECLARE_METATYPE(std::vector<std::vector<CantidadMaterial>>)

namespace {

// Forwards to the shared helper, so the tests in this file can call it without the namespace.
void ejecutarSql(const QString &ruta, const QString &sql)
{
    prueba::ejecutarSql(ruta, sql);
}

// Holds the first-version layout, where Partidas has no Altura column. IdSistema has no declared
// type, so it holds an integer or a text id as given. The rows that test bad files append their
// INSERTs to it, and versionUno depends on Altura being missing.
const char *kEsquema = "CREATE TABLE Obra (Nombre TEXT, Fecha TEXT, VersionFormato INTEGER);"
                       "CREATE TABLE Partidas (Orden INTEGER, Familia TEXT, TipoCielorraso TEXT, IdSistema,"
                       " Superficie REAL, Longitud REAL, Nombre TEXT);";

// Returns the message of the ErrorObra that abrirObra throws, or an empty string when the file
// opens. Any other exception escapes and fails the test. An empty result holds no non-empty
// fragment, so a file that wrongly opens fails the callers' contains checks.
QString mensajeAlAbrir(const QString &ruta)
{
    try {
        abrirObra(ruta);
    } catch (const ErrorObra &e) {
        return e.mensaje();
    }
    return {};
}

} // namespace

class PruebaObra : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts use the comma decimal, as in "2,6 m" and "12,5 m de alto". Every test
    // that switches to another locale sets this default back afterwards.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina)); }

    void guardarYAbrir()
    {
        // The directory and everything written into it are removed when the test returns.
        QTemporaryDir dir;
        // The file name has an accented letter and a space, so the path must survive conversion to
        // the encoding SQLite uses.
        const QString ruta = dir.filePath(QStringLiteral("Casa López.obra"));
        Obra obra;
        obra.nombre = QStringLiteral("Casa López");
        obra.fecha = QDateTime(QDate(2026, 12, 13), QTime(10, 30));
        // The three partidas cover each family, both an integer and a text system id, and both
        // present and absent optional fields. A superficie of 999.99 with two decimals is the
        // largest value the box warnings below allow.
        obra.partidas.push_back({Familia::Paredes, {}, QVariant(qlonglong(2)), 24, 6.5, QStringLiteral("Tabique baño 1"), {}});
        obra.partidas.push_back({Familia::Cielorrasos, TipoCielorraso::Desmontable, QVariant(QStringLiteral("301")), 12.34, {}, {}, {}});
        obra.partidas.push_back({Familia::Revestimientos, {}, QVariant(qlonglong(101)), 999.99, 0.01, {}, 5.5});
        obra.partidas[0].altura = 2.6;
        // Writes the file that another tool is expected to be able to read directly with SQLite.
        guardarObra(obra, ruta);

        // Otra herramienta lo lee con SQLite sin saber nada de este programa.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Casa López.obra")});

        // Each field is compared exactly, including the optional ones that were left empty, so an
        // absent value must read back as absent rather than as zero.
        const Obra leida = abrirObra(ruta);
        QCOMPARE(leida.nombre, obra.nombre);
        // QDateTime equality needs the stored date to keep the hour and the minute.
        QCOMPARE(leida.fecha, obra.fecha);
        QCOMPARE(leida.partidas.size(), size_t(3));
        for (size_t i = 0; i < 3; ++i) {
            QCOMPARE(leida.partidas[i].familia, obra.partidas[i].familia);
            QCOMPARE(leida.partidas[i].tipoCielorraso, obra.partidas[i].tipoCielorraso);
            QCOMPARE(leida.partidas[i].idSistema, obra.partidas[i].idSistema);
            QCOMPARE(leida.partidas[i].superficie, obra.partidas[i].superficie);
            QCOMPARE(leida.partidas[i].longitud, obra.partidas[i].longitud);
            QCOMPARE(leida.partidas[i].nombre, obra.partidas[i].nombre);
            QCOMPARE(leida.partidas[i].altura, obra.partidas[i].altura);
        }
        // Abrirla no deja nada al lado del archivo.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

        // Guardar otra vez reemplaza el archivo entero.
        obra.partidas.resize(1);
        // The obra now has one partida. If saving only added or updated rows, the other two would
        // survive, and the next line would read 3.
        guardarObra(obra, ruta);
        QCOMPARE(abrirObra(ruta).partidas.size(), size_t(1));
    }

    void archivosQueNoSonObra_data()
    {
        // When sql is empty the file is written from bytes; otherwise the script is run into a new
        // database.
        QTest::addColumn<QString>("sql");    // vacío: el archivo es el texto de bytes
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mensaje");
        // A valid Obra row with version 1 and a NULL fecha. Partida cases append it, so only the
        // partida row is at fault.
        const QString fila = QStringLiteral("INSERT INTO Obra VALUES ('o', NULL, 1);");
        QTest::newRow("texto") << QString() << QByteArray("Familia;Superficie\nP;24\n") << "no es una obra";
        // Zero bytes: SQLite would open this as an empty database, so it must still be rejected as
        // not an obra.
        QTest::newRow("vacío") << QString() << QByteArray() << "no es una obra";
        // A real SQLite database whose tables belong to something else.
        QTest::newRow("otra base") << "CREATE TABLE Clientes (Id);" << QByteArray() << "no es una obra";
        // The right tables but no Obra row.
        QTest::newRow("sin fila de obra") << QString(kEsquema) << QByteArray() << "no es una obra";
        // A version one above kVersionFormatoObra gets its own message instead of the generic one.
        QTest::newRow("versión nueva") << QString(kEsquema) + QStringLiteral("INSERT INTO Obra VALUES ('o', NULL, %1);").arg(kVersionFormatoObra + 1)
                                       << QByteArray()
                                       << "versión más nueva";
        // The recursive CTE has no stop condition, so reading this view would yield rows forever.
        // The reader must reject a view where a table is expected.
        QTest::newRow("vista en lugar de tabla")
            << "CREATE TABLE Obra (Nombre, Fecha, VersionFormato); INSERT INTO Obra VALUES ('o', NULL, 1);"
               "CREATE VIEW Partidas AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
               "SELECT i AS Orden, 'P' AS Familia, NULL AS TipoCielorraso, 1 AS IdSistema, 1 AS Superficie,"
               " NULL AS Longitud, NULL AS Nombre FROM n;"
            << QByteArray() << "no es una obra";
        // The message identifies the partida by its Orden value, here 1.
        QTest::newRow("familia desconocida") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'X',NULL,2,24,NULL,NULL);"
                                             << QByteArray() << "La partida 1";
        QTest::newRow("cielorraso sin tipo") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'C',NULL,2,24,NULL,NULL);"
                                             << QByteArray() << "tipo de cielorraso";
        QTest::newRow("cielorraso de tipo desconocido") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'C','XX',2,24,NULL,NULL);"
                                                        << QByteArray() << "tipo de cielorraso";
        // A tipo de cielorraso is accepted only on family C; a wall carrying 'JT' is rejected.
        QTest::newRow("pared con tipo de cielorraso") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P','JT',2,24,NULL,NULL);"
                                                      << QByteArray() << "tipo de cielorraso";
        QTest::newRow("superficie cero") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P',NULL,2,0,NULL,NULL);"
                                         << QByteArray() << "superficie";
        // Rows 118 to 125 reject zero, an absurdly large value, three decimals and text. '24 m2'
        // is not numeric, so SQLite keeps it as TEXT even in a REAL column.
        QTest::newRow("superficie enorme") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P',NULL,2,1e300,NULL,NULL);"
                                           << QByteArray() << "superficie";
        QTest::newRow("superficie con tres decimales")
            << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P',NULL,2,12.345,NULL,NULL);" << QByteArray()
            << "superficie";
        QTest::newRow("superficie como texto") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P',NULL,2,'24 m2',NULL,NULL);"
                                               << QByteArray() << "superficie";
        QTest::newRow("longitud negativa") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P',NULL,2,24,-3,NULL);"
                                           << QByteArray() << "longitud";
        // IdSistema NULL: the partida points to no system.
        QTest::newRow("sistema nulo") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P',NULL,NULL,24,NULL,NULL);"
                                      << QByteArray() << "no indica el sistema";
        // Char 27 starts a terminal escape sequence; a name containing a control character is
        // rejected.
        QTest::newRow("nombre con control")
            << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P',NULL,2,24,NULL,'a' || char(27) || '[2J');"
            << QByteArray() << "nombre";
    }

    void archivosQueNoSonObra()
    {
        QFETCH(QString, sql);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mensaje);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("mala.obra"));
        // The "vacío" row takes this branch with an empty byte array and leaves a zero-length
        // file.
        if (sql.isEmpty()) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        } else {
            ejecutarSql(ruta, sql);
        }
        const QString visto = mensajeAlAbrir(ruta);
        QVERIFY2(visto.contains(mensaje), qPrintable(visto));
        // Every rejection must name the file, here by its base name.
        QVERIFY2(visto.contains(QStringLiteral("mala.obra")), qPrintable(visto));
    }

    void archivoQueFaltaOEsCarpeta()
    {
        QTemporaryDir dir;
        // A path that does not exist gets a different message from a path that exists but is not
        // an obra.
        QVERIFY(mensajeAlAbrir(dir.filePath(QStringLiteral("nada.obra"))).contains(QStringLiteral("No existe")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("carpeta.obra")));
        // A directory carrying the .obra extension is reported as not an obra.
        QVERIFY(mensajeAlAbrir(dir.filePath(QStringLiteral("carpeta.obra"))).contains(QStringLiteral("no es una obra")));
    }

    // Un archivo de la primera versión, sin la columna Altura: abre con la altura sin conocer, y
    // guardado otra vez es de la versión actual, con la columna.
    void versionUno()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("vieja.obra"));
        // The first-version layout with one partida that has neither longitud nor altura.
        ejecutarSql(ruta, QString::fromLatin1(kEsquema)
                              + QStringLiteral("INSERT INTO Obra VALUES ('Vieja', NULL, 1);"
                                               "INSERT INTO Partidas VALUES (1, 'P', NULL, 2, 20, NULL, 'Tabique');"));
        Obra obra = abrirObra(ruta);
        QCOMPARE(obra.partidas.size(), size_t(1));
        QVERIFY(!obra.partidas[0].altura.has_value());
        QVERIFY(!obra.partidas[0].longitud.has_value());
        QCOMPARE(obra.partidas[0].superficie, 20.0);

        // Saving over the old file must produce the current format.
        guardarObra(obra, ruta);
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(ruta.toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        // Preparing this query fails if Partidas has no Altura column, so SQLITE_OK already proves
        // that the column was added. Column 1 is 1 when the single partida's Altura is NULL.
        QCOMPARE(sqlite3_prepare_v2(db, "SELECT VersionFormato, (SELECT Altura FROM Partidas) IS NULL FROM Obra", -1, &st, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        QCOMPARE(sqlite3_column_int(st, 0), kVersionFormatoObra);
        QCOMPARE(sqlite3_column_int(st, 1), 1);
        // The statement is finalized before closing. sqlite3_close refuses with SQLITE_BUSY while
        // a statement is still open, which would keep the file in use for the UPDATE below.
        sqlite3_finalize(st);
        sqlite3_close(db);

        // Una altura que nadie pudo elegir no se acepta.
        ejecutarSql(ruta, QStringLiteral("UPDATE Partidas SET Altura = -3;"));
        // An altura written as -3 is rejected when the file is opened, not later.
        const QString mensaje = mensajeAlAbrir(ruta);
        QVERIFY2(mensaje.contains(QStringLiteral("la altura")), qPrintable(mensaje));
    }

    // Cuándo un sistema no puede construir lo que se le pide.
    void aptitud_data()
    {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<double>("superficie");
        QTest::addColumn<double>("longitud"); // 0: sin escribir
        QTest::addColumn<double>("altura");   // la elegida en la lista
        QTest::addColumn<double>("maxima");   // 0: el catálogo no la dice
        QTest::addColumn<QString>("razon");   // un trozo de la razón; vacío si es apta
        // For walls, the height is superficie over longitud: 26/10 = 2.6 equals the maximum and
        // passes, so the limit is inclusive; 30/10 = 3 exceeds 2.6.
        QTest::newRow("pared que cabe justa") << "P" << 26.0 << 10.0 << 2.6 << 2.6 << "";
        QTest::newRow("pared más alta") << "P" << 30.0 << 10.0 << 2.6 << 2.6 << "tiene 3 m de alto, y su sistema admite hasta 2,6 m";
        QTest::newRow("125 m² en 10 m") << "P" << 125.0 << 10.0 << 2.6 << 6.0 << "12,5 m de alto";
        // With no longitud, the chosen altura is judged instead: 5 passes against 6 and fails
        // against 4.
        QTest::newRow("pared sin largo, altura elegida") << "P" << 40.0 << 0.0 << 5.0 << 6.0 << "";
        QTest::newRow("pared sin largo, más alta") << "P" << 40.0 << 0.0 << 5.0 << 4.0 << "altura elegida de 5 m";
        QTest::newRow("revestimiento más alto") << "R" << 40.0 << 8.0 << 2.6 << 4.0 << "el revestimiento tiene 5 m";
        // With maxima 0 there is no limit, so even 500/1 = 500 m passes.
        QTest::newRow("sin máxima no se juzga") << "P" << 500.0 << 1.0 << 2.6 << 0.0 << "";
        QTest::newRow("local de 3 x 4 m") << "C" << 12.0 << 14.0 << 2.6 << 0.0 << "";
        // A square has the smallest perimeter for its area: 100 m² needs at least 4·√100 = 40 m,
        // so 40 passes and 2 fails.
        QTest::newRow("local cuadrado justo") << "C" << 100.0 << 40.0 << 2.6 << 0.0 << "";
        QTest::newRow("100 m² con 2 m de perímetro") << "C" << 100.0 << 2.0 << 2.6 << 0.0
                                                     << "un local de 100 m² tiene por lo menos 40 m de perímetro";
        // A 39.9 m perimeter encloses at most (39.9/4)² = 99.5006 m², shown as 99,5.
        QTest::newRow("perímetro apenas corto") << "C" << 100.0 << 39.9 << 2.6 << 0.0 << "no puede pasar de 99,5 m²";
        QTest::newRow("perímetro estimado") << "C" << 2.0 << 0.0 << 2.6 << 0.0 << "";
    }

    void aptitud()
    {
        QFETCH(QString, familia);
        QFETCH(double, superficie);
        QFETCH(double, longitud);
        QFETCH(double, altura);
        QFETCH(double, maxima);
        QFETCH(QString, razon);
        // A zero in the row becomes nullopt for longitud and maxima. familiaDeCodigo(...).value()
        // throws on an unknown code; these rows use only P, R and C.
        const LongitudCalculo l = longitudCalculo(familiaDeCodigo(familia).value(), superficie, longitud > 0 ? std::optional(longitud) : std::nullopt, altura);
        const QString r = razonNoApta(l, maxima > 0 ? std::optional(maxima) : std::nullopt);
        if (razon.isEmpty())
            QVERIFY2(r.isEmpty(), qPrintable(r));
        else
            QVERIFY2(r.contains(razon), qPrintable(r));
    }

    void alturaDeUnaLista_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("altura"); // 0: ninguna
        QTest::newRow("coma") << "Hasta 2,60 m" << 2.6;
        QTest::newRow("punto") << "hasta 5.5 m" << 5.5;
        QTest::newRow("entero") << "Hasta 4 m" << 4.0;
        QTest::newRow("sin número") << "Muros altos" << 0.0;
        QTest::newRow("cero") << "0 m" << 0.0;
    }

    void alturaDeUnaLista()
    {
        QFETCH(QString, texto);
        QFETCH(double, altura);
        // value_or(0) maps "no height" to 0, so the "cero" row accepts either nullopt or 0 from
        // alturaDeTexto.
        QCOMPARE(alturaDeTexto(texto).value_or(0), altura);
    }

    // Lo que se dice junto a la caja cuando no queda lo que se escribió o pegó, en las dos formas
    // del separador.
    void avisosDeLaCaja_data()
    {
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QString>("aviso"); // un trozo; vacío si no se dice nada
        // With 3 and 2 passed below, the rows expect a limit of 999,99 with two decimals, written
        // with the separator of each locale.
        QTest::newRow("es_AR cuatro cifras") << "es_AR" << "1234" << "123" << "Máximo 999,99 m²: divida superficies mayores en partidas. Quedó 123";
        QTest::newRow("en_US cuatro cifras") << "en_US" << "1234" << "123" << "Máximo 999.99 m²";
        QTest::newRow("es_AR decimales") << "es_AR" << "12,345" << "12,34" << "Dos decimales como máximo. Quedó 12,34";
        // A point pasted in es_AR leaves "0" in the box, and the warning explains that the comma
        // was expected.
        QTest::newRow("es_AR punto pegado") << "es_AR" << "12.5" << "0" << "lleva «.», y se escribe con la coma decimal. Quedó 0";
        QTest::newRow("en_US coma pegada") << "en_US" << "12,5" << "0" << "lleva «,», y se escribe con el punto decimal";
        QTest::newRow("letras") << "es_AR" << "abc" << "0" << "«abc» no es un número";
        // Dropping a leading zero changes no value, so nothing is said.
        QTest::newRow("ceros de más") << "es_AR" << "05" << "5" << "";
        QTest::newRow("igual") << "es_AR" << "12,5" << "12,5" << "";
    }

    void avisosDeLaCaja()
    {
        QFETCH(QString, localidad);
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        QFETCH(QString, aviso);
        // The default locale is set back before the checks. A failing QVERIFY returns early, and
        // the check must not leave en_US for the tests that follow.
        QLocale::setDefault(QLocale(localidad));
        const QString dicho = avisoReparacion(antes, despues, 3, 2, QStringLiteral("m²"));
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        if (aviso.isEmpty())
            QVERIFY2(dicho.isEmpty(), qPrintable(dicho));
        else
            QVERIFY2(dicho.contains(aviso), qPrintable(dicho));
    }

    void avisosDeUnaTecla_data()
    {
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("cuarta cifra entera") << "es_AR" << "123" << 3 << "4" << "Máximo 999,99 m²";
        QTest::newRow("tercer decimal") << "es_AR" << "1,23" << 4 << "4" << "Dos decimales como máximo. La cifra «4»";
        // In es_AR a typed point is inserted as the comma, and the warning says so.
        QTest::newRow("punto como coma") << "es_AR" << "12" << 2 << "." << "«.» se tomó como la coma decimal: quedó 12,";
        QTest::newRow("coma en es_AR") << "es_AR" << "12" << 2 << "," << "";
        QTest::newRow("coma como punto") << "en_US" << "12" << 2 << "," << "«,» se tomó como el punto decimal";
        QTest::newRow("segunda coma") << "es_AR" << "1,2" << 3 << "," << "ya tiene la coma decimal";
        QTest::newRow("letra") << "es_AR" << "12" << 2 << "a" << "«a» no se tomó";
        QTest::newRow("cifra que entra") << "es_AR" << "12" << 2 << "3" << "";
    }

    void avisosDeUnaTecla()
    {
        QFETCH(QString, localidad);
        QFETCH(QString, antes);
        QFETCH(int, cursor);
        QFETCH(QString, tecla);
        QFETCH(QString, aviso);
        QLocale::setDefault(QLocale(localidad));
        // Las reglas de la caja deciden; el aviso solo dice lo que hicieron.
        TextoPlano caja(antes, cursor);
        // Every key in the rows is ASCII, so its UTF-16 code fits in qint16.
        qint16 codigo = static_cast<qint16>(tecla.at(0).unicode());
        // The return value is the character that the rules inserted, or 0 when the key was
        // refused. The rows show that it can differ from the key typed.
        const qint16 devuelto = ANumerico(caja, codigo, 3, 2);
        QString despues = caja.texto();
        // Builds the text as the box would show it, by placing the returned character at the
        // selection start.
        if (devuelto != 0)
            despues.insert(caja.selStart(), QChar(static_cast<char16_t>(devuelto)));
        // The typed key and the returned one are both passed, so the warning can tell a
        // substitution apart from a refusal.
        const QString dicho = avisoTecla(tecla.at(0), devuelto, antes, cursor, despues, 3, 2, QStringLiteral("m²"));
        // Restored before the checks, for the same reason as in avisosDeLaCaja.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        if (aviso.isEmpty())
            QVERIFY2(dicho.isEmpty(), qPrintable(dicho));
        else
            QVERIFY2(dicho.contains(aviso), qPrintable(dicho));
    }

    // La superficie que se lee lleva el separador regional; la de las expresiones, siempre punto.
    void superficieComoSeLee_data()
    {
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<double>("superficie");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("es_AR") << "es_AR" << 10.92 << "Superficie: 10,92 m²; 10.92";
        QTest::newRow("en_US") << "en_US" << 10.92 << "Superficie: 10.92 m²; 10.92";
        QTest::newRow("es_AR entero") << "es_AR" << 7.0 << "Superficie: 7,00 m²; 7.00";
    }

    void superficieComoSeLee()
    {
        QFETCH(QString, localidad);
        QFETCH(double, superficie);
        QFETCH(QString, esperado);
        QLocale::setDefault(QLocale(localidad));
        FuentePlantilla fuente;
        fuente.superficie = superficie;
        // |@SUP@| is the text a person reads, and |@SAC@| the number used inside formulas. The
        // rows expect two decimals in both, with the locale separator only in the first: 7 becomes
        // "7,00" and "7.00".
        QString texto = QStringLiteral("Superficie: |@SUP@| m²; |@SAC@|");
        completarPlantilla(texto, fuente, false);
        // Restored before QCOMPARE, so a failing comparison cannot leave another locale behind.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        QCOMPARE(texto, esperado);
    }

    void consolidacion_data()
    {
        using Partidas = std::vector<std::vector<CantidadMaterial>>;
        QTest::addColumn<Partidas>("partidas");
        // cantidades holds the consolidated totals, rounded once. porSeparado holds the sum of
        // each partida's own rounded-up amounts, for example ceil(17.5) + ceil(17.5) = 36 against
        // 35.
        QTest::addColumn<QList<double>>("cantidades");
        QTest::addColumn<QList<double>>("porSeparado");
        const QString placa = QStringLiteral("Placa ST 12,5 mm");
        const QString u = QStringLiteral("u.");
        // 24 m² de una vez y dos veces 12 m² del mismo sistema: la misma tabla.
        QTest::newRow("24 = 12 + 12") << Partidas{{{placa, u, 17.5}}, {{placa, u, 17.5}}} << QList<double>{35}
                                      << QList<double>{36};
        // A single partida: the two columns agree.
        QTest::newRow("uno solo") << Partidas{{{placa, u, 35}}} << QList<double>{35} << QList<double>{35};
        // Dos sistemas distintos que comparten la placa: se suman antes de redondear.
        QTest::newRow("placa compartida") << Partidas{{{placa, u, 3.2}, {QStringLiteral("Montante 70"), u, 4.1}},
                                                      {{QStringLiteral("  placa st 12,5  mm "), QStringLiteral("U."), 2.3}}}
                                          << QList<double>{6, 5} << QList<double>{7, 5};
        // La misma palabra con otra medida es otro material.
        QTest::newRow("otra medida") << Partidas{{{QStringLiteral("Masilla"), QStringLiteral("kg"), 1.5}},
                                                 {{QStringLiteral("Masilla"), QStringLiteral("balde"), 0.2}}}
                                     << QList<double>{2, 1} << QList<double>{2, 1};
        // Una suma decimal exacta que la coma flotante deja un pelo arriba no pide una unidad más.
        QTest::newRow("suma exacta") << Partidas{{{placa, u, 0.1}}, {{placa, u, 0.2}}, {{placa, u, 2.7}}}
                                     << QList<double>{3} << QList<double>{5};
        // No partidas give an empty table.
        QTest::newRow("sin partidas") << Partidas{} << QList<double>{} << QList<double>{};
    }

    void consolidacion()
    {
        using Partidas = std::vector<std::vector<CantidadMaterial>>;
        QFETCH(Partidas, partidas);
        QFETCH(QList<double>, cantidades);
        QFETCH(QList<double>, porSeparado);
        // Rows 365 to 367 expect spacing and case not to split a material: 3.2 + 2.3 = 5.5 rounds
        // to 6, while 4 + 3 = 7 separately. The Montante follows with ceil(4.1) = 5.
        const std::vector<MaterialObra> obra = consolidar(partidas);
        QCOMPARE(obra.size(), size_t(cantidades.size()));
        for (size_t i = 0; i < obra.size(); ++i) {
            QCOMPARE(obra[i].cantidad, cantidades[int(i)]);
            QCOMPARE(obra[i].porSeparado, porSeparado[int(i)]);
            // Nunca más que las tablas separadas sumadas, nunca menos que la mayor de ellas.
            QVERIFY(obra[i].cantidad <= obra[i].porSeparado);
            // For each partida, its own amount of this material and medida, matched the same way
            // consolidar is expected to match, rounded up, must not exceed the total. The 1e-9
            // keeps a sum that lands a hair above a whole number from counting one unit more.
            for (const auto &partida : partidas) {
                double deLaPartida = 0;
                for (const CantidadMaterial &c : partida)
                    if (c.material.simplified().compare(obra[i].material, Qt::CaseInsensitive) == 0
                        && c.medida.simplified().compare(obra[i].medida, Qt::CaseInsensitive) == 0)
                        deLaPartida += c.cantidad;
                QVERIFY(obra[i].cantidad >= std::ceil(deLaPartida - 1e-9));
            }
        }
        // The first row is the first material seen, spelled as first written, with its whitespace
        // collapsed.
        if (!obra.empty())
            QCOMPARE(obra[0].material, partidas[0][0].material.simplified());
    }

    void csv_data()
    {
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("es_AR") << "es_AR"
                               << "Material;Medida;Cantidad\nPlaca ST;u.;35\nMasilla;kg;2,5\n\"Perfil \"\"U\"\"; 35 mm\";u.;4\n";
        QTest::newRow("en_US") << "en_US"
                               << "Material;Medida;Cantidad\nPlaca ST;u.;35\nMasilla;kg;2.5\n\"Perfil \"\"U\"\"; 35 mm\";u.;4\n";
    }

    void csv()
    {
        QFETCH(QString, localidad);
        QFETCH(QString, esperado);
        QLocale::setDefault(QLocale(localidad));
        const std::vector<MaterialObra> materiales{{QStringLiteral("Placa ST"), QStringLiteral("u."), 35, 36},
                                                   {QStringLiteral("Masilla"), QStringLiteral("kg"), 2.5, 3},
                                                   {QStringLiteral("Perfil \"U\"; 35 mm"), QStringLiteral("u."), 4, 4}};
        QCOMPARE(csvMateriales(materiales), esperado);
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    }
};

// Runs the slots without an application object; none of these tests create widgets.
QTEST_APPLESS_MAIN(PruebaObra)
#include "test_obra.moc"
