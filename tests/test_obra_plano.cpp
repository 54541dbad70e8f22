// El plano en el archivo de la obra: el plano (nombre, huella, página, escala y, si se pidió, el
// archivo mismo), el trazo de cada partida y la posición de cada abertura vuelven tal cual; un archivo
// anterior abre sin ellos; lo que un archivo ajeno trae sin sentido se rechaza con un mensaje.
#include "apoyo/apoyo_nucleo.h"
#include "obra/obra.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace tabicor;

namespace {

// Builds three partidas in a fixed order: a wall with a two-point trazo and two aberturas, a
// cielorraso with a four-point closed trazo, and a hand-entered one with no trazo. The archivoMalo
// rows refer to them as partidas 1, 2 and 3.
Obra obraConPlano(bool guardarPlano)
{
    Obra obra;
    obra.nombre = QStringLiteral("Local");
    Partida pared;
    pared.idSistema = 3LL;
    pared.altura = 2.6;
    pared.longitud = 6;
    pared.superficie = 15.6;
    pared.trazo = {{1.5, 1.5}, {7.5, 1.5}};
    // The window has an antepecho and a wall position of 2.4; the door has neither. Both set and
    // empty optionals must survive the round trip.
    pared.aberturas = {{TipoAbertura::Ventana, 1.2, 1.1, 0.9, 1, 2.4}, {TipoAbertura::Puerta, 0.9, 2, std::nullopt, 1, std::nullopt}};
    Partida cielo;
    cielo.familia = Familia::Cielorrasos;
    cielo.tipoCielorraso = TipoCielorraso::JuntaTomada;
    cielo.idSistema = 40LL;
    cielo.superficie = 24;
    cielo.longitud = 20;
    cielo.trazo = {{1.5, 1.5}, {7.5, 1.5}, {7.5, 5.5}, {1.5, 5.5}};
    Partida aMano; // sin trazo
    // An empty trazo must round trip too. This third partida is also the one the "punto de texto"
    // and 10000-point rows write into.
    aMano.idSistema = 3LL;
    aMano.superficie = 10;
    obra.partidas = {pared, cielo, aMano};
    PlanoObra pl;
    pl.archivo = QStringLiteral("/home/obra/planta baja.pdf");
    // Without a stored plan the content stays empty, so only the file name and the huella are
    // written.
    pl.contenido = guardarPlano ? QByteArray(1'300'000, 'x') + "fin" : QByteArray(); // en tres partes
    // With a stored plan the huella is the hash of the content itself, so the check against it
    // passes. Without one, hashing another text still gives a 64-digit hex SHA-256, which keeps
    // the file valid for the corruption rows.
    pl.huella = QCryptographicHash::hash(guardarPlano ? pl.contenido : QByteArray("otro"), QCryptographicHash::Sha256).toHex();
    pl.pagina = 2;
    // Stored as a double: 50 * 0.0254 / 72 ≈ 0.017638. QCOMPARE in guardarYAbrir needs it back bit
    // for bit.
    pl.metrosPorUnidad = 50 * 0.0254 / 72;
    pl.denominador = 50;
    obra.plano = pl;
    return obra;
}

// Compares only the fields the plan work adds per partida (trazo, aberturas) plus superficie. The
// other fields are not checked here.
void compararPartidas(const Obra &a, const Obra &b)
{
    QCOMPARE(a.partidas.size(), b.partidas.size());
    for (size_t i = 0; i < a.partidas.size(); ++i) {
        QCOMPARE(a.partidas[i].trazo, b.partidas[i].trazo);
        QCOMPARE(a.partidas[i].aberturas, b.partidas[i].aberturas);
        QCOMPARE(a.partidas[i].superficie, b.partidas[i].superficie);
    }
}

} // namespace

class PruebaObraPlano : public QObject
{
    Q_OBJECT

private slots:
    // Set once before any test, so every row runs under the same default locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina)); }

    void guardarYAbrir_data()
    {
        QTest::addColumn<bool>("guardarPlano");
        QTest::newRow("plano nombrado") << false;
        QTest::newRow("plano guardado en la obra") << true;
    }
    void guardarYAbrir()
    {
        QFETCH(bool, guardarPlano);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("local.obra"));
        const Obra obra = obraConPlano(guardarPlano);
        guardarObra(obra, ruta);
        const Obra leida = abrirObra(ruta);
        QVERIFY(leida.plano.has_value());
        // The whole PlanoObra is compared, contenido included. In the stored row this means the
        // 1,300,003 bytes must come back identical.
        QCOMPARE(*leida.plano, *obra.plano);
        compararPartidas(leida, obra);
    }

    // Un archivo de la versión 4 no tiene plano, trazos ni posiciones: abre con sus aberturas.
    void archivoVersion4()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("vieja.obra"));
        // Writes by hand the version 4 schema: no Plano, Trazos or PlanoPartes tables and no
        // Posicion column in Aberturas.
        prueba::ejecutarSql(ruta, QStringLiteral(
            "CREATE TABLE Obra (Nombre TEXT, Fecha TEXT, VersionFormato INTEGER NOT NULL);"
            "CREATE TABLE Partidas (Orden INTEGER PRIMARY KEY, Familia TEXT NOT NULL, TipoCielorraso TEXT,"
            " IdSistema NOT NULL, Superficie REAL NOT NULL, Longitud REAL, Nombre TEXT, Altura REAL,"
            " Esquinas INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE Aberturas (Partida INTEGER NOT NULL, Tipo TEXT NOT NULL, Ancho REAL NOT NULL,"
            " Alto REAL NOT NULL, Antepecho REAL, Cantidad INTEGER NOT NULL);"
            "INSERT INTO Obra VALUES ('Vieja', NULL, 4);"
            "INSERT INTO Partidas VALUES (1, 'P', NULL, 3, 10.4, 4, 'Living', 2.6, 0);"
            "INSERT INTO Aberturas VALUES (1, 'puerta', 0.9, 2, NULL, 1);"));
        const Obra o = abrirObra(ruta);
        QVERIFY(!o.plano);
        QCOMPARE(o.partidas.size(), size_t(1));
        QVERIFY(o.partidas[0].trazo.empty());
        QCOMPARE(o.partidas[0].aberturas.size(), size_t(1));
        // The old abertura keeps its data but gets no wall position, since version 4 had no column
        // for it.
        QVERIFY(!o.partidas[0].aberturas[0].posicion);
    }

    void archivoMalo_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("mensaje");
        // Each row applies its SQL to a valid file saved by archivoMalo and expects opening to
        // fail with a message containing the given text.
        QTest::newRow("escala cero") << "UPDATE Plano SET MetrosPorUnidad = 0;" << "su escala no tiene sentido";
        QTest::newRow("escala de texto") << "UPDATE Plano SET MetrosPorUnidad = 'x';" << "su escala no tiene sentido";
        QTest::newRow("página negativa") << "UPDATE Plano SET Pagina = -1;" << "su página no es un número de página";
        QTest::newRow("huella corta") << "UPDATE Plano SET Huella = 'abc';" << "su huella no es un SHA-256";
        QTest::newRow("dos planos") << "INSERT INTO Plano SELECT * FROM Plano;" << "tiene más de un plano";
        // The base file was saved without the plan's content, so this single part cannot hash to
        // the huella computed from another text.
        QTest::newRow("plano guardado ajeno") << "INSERT INTO PlanoPartes VALUES (1, x'00');" << "no coincide con su huella";
        QTest::newRow("trazo de partida inexistente") << "INSERT INTO Trazos VALUES (9, 1, 1);"
                                                     << "tiene un trazo de una partida que no existe";
        QTest::newRow("punto de texto") << "INSERT INTO Trazos VALUES (3, 'a', 1);"
                                        << "La partida 3 del archivo «mala.obra» no se puede usar: su trazo tiene un punto";
        QTest::newRow("punto enorme") << "UPDATE Trazos SET X = 1e300 WHERE rowid = 1;" << "su trazo tiene un punto";
        // Deleting the Y = 5.5 points leaves the cielorraso (partida 2) with only the two points
        // at Y = 1.5.
        QTest::newRow("cielorraso de dos puntos") << "DELETE FROM Trazos WHERE Partida = 2 AND Y > 2;"
                                                  << "La partida 2 del archivo «mala.obra» no se puede usar: su trazo tiene menos puntos";
        // Appends points 1 to 10000 to partida 3, far over the 500-point limit the message names.
        QTest::newRow("trazo de 10000 puntos")
            << "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
               " INSERT INTO Trazos SELECT 3, i, 0 FROM n;"
            << "su trazo tiene más de 500 puntos";
        QTest::newRow("posición negativa") << "UPDATE Aberturas SET Posicion = -1;"
                                           << "su abertura 1 tiene una posición en la pared fuera de 0 a 999.99 m";
        QTest::newRow("columna ajena") << "ALTER TABLE Trazos ADD COLUMN Z;" << "la tabla Trazos tiene la columna Z";
    }
    void archivoMalo()
    {
        QFETCH(QString, sql);
        QFETCH(QString, mensaje);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("mala.obra"));
        // Saved without the plan's content, so the base file has a Plano row, trazos for partidas
        // 1 and 2, and a positioned window, but no PlanoPartes rows.
        guardarObra(obraConPlano(false), ruta);
        prueba::exigirObraRechazada(ruta, sql, mensaje);
    }
};

QTEST_APPLESS_MAIN(PruebaObraPlano)
#include "test_obra_plano.moc"
