// La cotización guardada con la obra: lo que se guarda se vuelve a leer igual, una obra de una
// versión anterior abre sin cotización, y lo que un archivo ajeno trae en sus tablas (importes
// negativos, enormes, reales o en texto, fechas que no son fechas, productos repetidos) se rechaza
// con un mensaje claro.
#include "apoyo/apoyo_nucleo.h"

#include "obra/obra.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace tabicor;

namespace {

// Returns the ErrorObra message, or an empty string if the file opens. Any other exception
// propagates and fails the test.
QString mensajeAlAbrir(const QString &ruta)
{
    try {
        abrirObra(ruta);
    } catch (const ErrorObra &e) {
        return e.mensaje();
    }
    return {};
}

Obra obraCotizada()
{
    Obra obra;
    obra.nombre = QStringLiteral("Casa Núñez");
    obra.partidas.push_back({Familia::Paredes, {}, QVariant(qlonglong(1)), 12.35, {}, QStringLiteral("Baño"), {}});
    Cotizacion &c = obra.cotizacion;
    c.cliente = QStringLiteral("Sra. Peña");
    c.diasValidez = 20;
    // These use the same scale under which 2100 prints as "IVA 21 %" in the client document test,
    // so 1050 is a 10.5 % tax.
    c.margen = 1500;
    c.impuesto = 1050;
    c.fecha = QDate(2026, 12, 13);
    c.precios.push_back({QStringLiteral("Placa ST 12,5 mm"), QStringLiteral("1,20 x 2,40 m"), 1234567, QStringLiteral("ARS"),
                         QDate(2026, 12, 1), QStringLiteral("Corralón Sur")});
    // This is the largest amount accepted: the "precio desmedido" row is one centavo more and is
    // rejected.
    c.precios.push_back({QStringLiteral("Tornillo T2"), QString(), 99'999'999'999LL, QStringLiteral("ARS"), QDate(2026, 10, 1), QString()});
    // Only the wall labour is set; guardarYAbrir checks that the other two come back empty.
    c.manoParedes = 123456;
    return obra;
}

} // namespace

class PruebaCotizacion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararLocalidad(); }

    void guardarYAbrir()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("cotizada.obra"));
        const Obra obra = obraCotizada();
        guardarObra(obra, ruta);
        const Obra leida = abrirObra(ruta);
        const Cotizacion &a = obra.cotizacion;
        const Cotizacion &b = leida.cotizacion;
        QCOMPARE(b.cliente, a.cliente);
        QCOMPARE(b.diasValidez, a.diasValidez);
        QCOMPARE(b.margen, a.margen);
        QCOMPARE(b.impuesto, a.impuesto);
        QCOMPARE(b.fecha, a.fecha);
        QCOMPARE(b.manoParedes, a.manoParedes);
        QVERIFY(!b.manoRevestimientos && !b.manoCielorrasos);
        QCOMPARE(b.precios.size(), a.precios.size());
        // The prices are compared by position, so the save must keep their order.
        for (size_t i = 0; i < a.precios.size(); ++i) {
            QCOMPARE(b.precios[i].material, a.precios[i].material);
            QCOMPARE(b.precios[i].medida, a.precios[i].medida);
            QCOMPARE(b.precios[i].centavos, a.precios[i].centavos);
            QCOMPARE(b.precios[i].moneda, a.precios[i].moneda);
            QCOMPARE(b.precios[i].fecha, a.precios[i].fecha);
            QCOMPARE(b.precios[i].proveedor, a.precios[i].proveedor);
        }

        // Sin cotizar: el cliente y los porcentajes se guardan, los precios no.
        Obra sinCotizar = obra;
        // After unfreezing and dropping the margin, the same path is overwritten. The reread keeps
        // the client and the tax, has no margin, and has no prices.
        sinCotizar.cotizacion.descongelar();
        sinCotizar.cotizacion.margen.reset();
        guardarObra(sinCotizar, ruta);
        const Cotizacion c = abrirObra(ruta).cotizacion;
        QVERIFY(!c.congelada());
        QVERIFY(c.precios.empty());
        QCOMPARE(c.cliente, a.cliente);
        QVERIFY(!c.margen.has_value());
        QCOMPARE(c.impuesto, a.impuesto);
    }

    // Una obra de la versión 2 no tiene cotización: abre con la de siempre.
    void obraDeVersionDos()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("vieja.obra"));
        // A format version 2 file holds only the Obra and Partidas tables, with no quote tables at
        // all.
        prueba::ejecutarSql(ruta, QStringLiteral("CREATE TABLE Obra (Nombre TEXT, Fecha TEXT, VersionFormato INTEGER);"
                                                 "INSERT INTO Obra VALUES ('Vieja', NULL, 2);"
                                                 "CREATE TABLE Partidas (Orden INTEGER, Familia TEXT, TipoCielorraso TEXT, IdSistema,"
                                                 " Superficie REAL, Longitud REAL, Nombre TEXT, Altura REAL);"
                                                 "INSERT INTO Partidas VALUES (1, 'P', NULL, 1, 20, NULL, NULL, NULL);"));
        const Obra obra = abrirObra(ruta);
        QCOMPARE(obra.partidas.size(), size_t(1));
        QVERIFY(!obra.cotizacion.congelada());
        QVERIFY(obra.cotizacion.cliente.isEmpty());
        QVERIFY(!obra.cotizacion.margen && !obra.cotizacion.impuesto);
    }

    void cotizacionesQueNoSirven_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("mensaje");
        // Deleting first leaves only the case's own rows in the price table.
        const QString precio = QStringLiteral("DELETE FROM PreciosCotizados; INSERT INTO PreciosCotizados VALUES ");
        // The expected text is a fragment that must appear in the message, not the whole message.
        QTest::newRow("precio negativo") << precio + "('Placa', 'u', -500, 'ARS', '2026-12-01', NULL);" << "el precio 1";
        // 1e308, 12.5 and 'abc' are a huge real, a fractional real and text; each is rejected as
        // not an amount in centavos.
        QTest::newRow("precio 1e308") << precio + "('Placa', 'u', 1e308, 'ARS', '2026-12-01', NULL);" << "importe en centavos";
        QTest::newRow("precio real") << precio + "('Placa', 'u', 12.5, 'ARS', '2026-12-01', NULL);" << "importe en centavos";
        QTest::newRow("precio en texto") << precio + "('Placa', 'u', 'abc', 'ARS', '2026-12-01', NULL);" << "importe en centavos";
        QTest::newRow("precio desmedido") << precio + "('Placa', 'u', 100000000000, 'ARS', '2026-12-01', NULL);"
                                          << "importe en centavos";
        QTest::newRow("fecha que no es fecha") << precio + "('Placa', 'u', 100, 'ARS', '2026-13-45', NULL);" << "fecha válida";
        QTest::newRow("material vacío") << precio + "('', 'u', 100, 'ARS', '2026-12-01', NULL);" << "no nombra su producto";
        QTest::newRow("material con control") << precio + "('a' || char(27) || '[2J', 'u', 100, 'ARS', '2026-12-01', NULL);"
                                              << "no nombra su producto";
        // 'PLACA ' with unit 'U' counts as the same product as 'Placa' with 'u', so the comparison
        // ignores case and the trailing blank.
        QTest::newRow("producto repetido") << precio + "('Placa', 'u', 100, 'ARS', '2026-12-01', NULL),"
                                                       " ('PLACA ', 'U', 200, 'ARS', '2026-12-01', NULL);"
                                           << "repite un producto";
        QTest::newRow("margen negativo") << "UPDATE Cotizacion SET Margen = -1;" << "el margen o el impuesto";
        QTest::newRow("impuesto enorme") << "UPDATE Cotizacion SET Impuesto = 100001;" << "el margen o el impuesto";
        QTest::newRow("validez en texto") << "UPDATE Cotizacion SET DiasValidez = 'mucho';" << "los días de validez";
        QTest::newRow("mano de obra real") << "UPDATE Cotizacion SET ManoParedes = 1.5;" << "mano de obra";
        QTest::newRow("dos cotizaciones") << "INSERT INTO Cotizacion SELECT * FROM Cotizacion;" << "más de una cotización";
        QTest::newRow("precios sin fecha de cotización") << "UPDATE Cotizacion SET Fecha = NULL;" << "sin la fecha";
        QTest::newRow("columna de más") << "ALTER TABLE PreciosCotizados ADD COLUMN Extra;" << "la columna Extra";
        // The recursive query counts i from 1 while i < 50001, giving 50001 rows. These are added
        // on top of the two saved prices, which are not deleted here.
        QTest::newRow("demasiados precios")
            << "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50001)"
               " INSERT INTO PreciosCotizados SELECT 'P' || i, 'u', 1, 'ARS', '2026-12-01', NULL FROM n;"
            << "más de 50000 precios";
    }

    void cotizacionesQueNoSirven()
    {
        QFETCH(QString, sql);
        QFETCH(QString, mensaje);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("mala.obra"));
        // Each case starts from a valid saved work and damages only what its SQL touches.
        guardarObra(obraCotizada(), ruta);
        prueba::ejecutarSql(ruta, sql);
        const QString visto = mensajeAlAbrir(ruta);
        QVERIFY2(visto.contains(mensaje), qPrintable(visto));
        // The message must also name the file it came from.
        QVERIFY2(visto.contains(QStringLiteral("mala.obra")), qPrintable(visto));
    }
};

QTEST_GUILESS_MAIN(PruebaCotizacion)
#include "test_cotizacion.moc"
