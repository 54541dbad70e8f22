// Las cantidades de una obra salen del catálogo como en la ventana, se suman sin redondear, y la
// orden --materiales las entrega como CSV a otra herramienta.
#include "apoyo/apoyo.h"
#include "app/ventana_obra.h"
#include "calc/aptitud.h"
#include "obra/calculo_obra.h"
#include "obra/consolidacion.h"
#include "obra/obra.h"

#include "catalog/conexion.h"

#include <QProcess>
#include <QSet>
#include <QTest>
#include <sqlite3.h>

using namespace tabicor;

namespace {

// Un sistema por familia. La pared 1 y el revestimiento 101 comparten la placa; el cielorraso 201
// agrega un perfil. La plantilla 1 dice material, medida y cantidad en su pedido (la columna que se
// ve), la 2 sólo en sus tres primeras columnas: las dos formas dan el mismo material.
const QString kCatalogo = QStringLiteral(
    "INSERT INTO Uso VALUES (1, 'Tabiques', NULL);"
    "INSERT INTO ParedesCalculo VALUES (1, 1, 1.2);"
    "INSERT INTO RevestimientosCalculo VALUES (101, 1, 0.3);"
    "INSERT INTO CielorrasoJTCalculo VALUES (201, 2, 0.9);"
    "INSERT INTO CielorrasoDesCalculo VALUES (301, 2, 0.5);"
    "INSERT INTO TemplatesCalculo VALUES (1, 'x',"
    " 'Material' || char(9) || 'Medida' || char(9) || 'Cantidad' || char(9) || 'Detalle' || char(13) || char(10) ||"
    " 'Placa ST 12,5 mm' || char(9) || '1,20 x 2,40 m' || char(9) || '@|@SAC@|*|Tasa|/2.88@' || char(9) || 'Placa ST 12,5 mm (1,20 x 2,40 m): @|@SAC@|*|Tasa|/2.88@ u.', '');"
    "INSERT INTO TemplatesCalculo VALUES (2, 'x',"
    " 'Material' || char(9) || 'Medida' || char(9) || 'Cantidad' || char(9) || 'Detalle' || char(13) || char(10) ||"
    " 'Placa ST 12,5 mm' || char(9) || '1,20 x 2,40 m' || char(9) || '@|@SAC@|/2.88@' || char(9) || 'd' || char(13) || char(10) ||"
    " 'Perfil |Tasa|' || char(9) || 'barra 2,60 m' || char(9) || '@|@SAC@|*|Tasa|/2.6@' || char(9) || 'd', '');");

Partida partida(const char *familia, const char *tipo, qlonglong id, double superficie)
{
    return {familiaDeCodigo(QString::fromLatin1(familia)).value(), tipoCielorrasoDeCodigo(QString::fromLatin1(tipo)).value(), QVariant(id), superficie, {}, {}, {}};
}

void crearObraConSqlite(const QString &ruta, const QString &filas)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(ruta.toUtf8().constData(), &db), SQLITE_OK);
    const QString sql = QStringLiteral("CREATE TABLE Obra (Nombre, Fecha, VersionFormato);"
                                       "INSERT INTO Obra VALUES ('Casa', '2026-12-13T10:00:00', 1);"
                                       "CREATE TABLE Partidas (Orden, Familia, TipoCielorraso, IdSistema, Superficie, Longitud, Nombre);")
                        + filas;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QCOMPARE(rc, SQLITE_OK);
}

using Salida = prueba::SalidaPrograma;

Salida ejecutarPrograma(const QString &programa, const QStringList &argumentos)
{
    return prueba::correrPrograma(programa, argumentos, QProcessEnvironment::systemEnvironment(), 60000);
}

} // namespace

class PruebaObraCalculo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void consolidacionConElCatalogo()
    {
        prueba::CatalogoPrueba catalogo(kCatalogo);
        Conexion cn;
        cn.abrir(catalogo.archivo());

        Obra una;
        una.partidas = {partida("P", "", 1, 24)};
        Obra dos;
        dos.partidas = {partida("P", "", 1, 12), partida("P", "", 1, 12)};
        const auto deUna = materialesObra(cn, una);
        const auto deDos = materialesObra(cn, dos);
        QCOMPARE(deUna.size(), size_t(1));
        QCOMPARE(deUna[0].cantidad, 10.0); // 24 x 1,2 / 2,88 = 10 justas
        QCOMPARE(deDos.size(), size_t(1));
        QCOMPARE(deDos[0].cantidad, deUna[0].cantidad);

        // Las tres familias juntas: la placa se suma entre pared, revestimiento y los dos
        // cielorrasos antes de redondear.
        Obra todas;
        todas.partidas = {partida("P", "", 1, 8.4), partida("R", "", 101, 12), partida("C", "JT", 201, 12),
                          partida("C", "DES", 301, 5.2)};
        const auto bill = materialesObra(cn, todas);
        QCOMPARE(bill.size(), size_t(3));
        QCOMPARE(bill[0].material, QStringLiteral("Placa ST 12,5 mm"));
        QCOMPARE(bill[0].medida, QStringLiteral("1,20 x 2,40 m"));
        QCOMPARE(bill[0].cantidad, 11.0);   // 3,5 + 1,25 + 4,1667 + 1,8056 = 10,72
        QCOMPARE(bill[0].porSeparado, 13.0); // 4 + 2 + 5 + 2
        // Un campo dentro del nombre del material distingue los perfiles de cada cielorraso.
        QCOMPARE(bill[1].material, QStringLiteral("Perfil 0,9"));
        QCOMPARE(bill[1].cantidad, 5.0); // 12 x 0,9 / 2,6 = 4,15
        QCOMPARE(bill[2].material, QStringLiteral("Perfil 0,5"));
        QCOMPARE(bill[2].cantidad, 1.0);
    }

    // La altura que admite cada sistema sale del catálogo: la de la pared, y la mayor de las alturas
    // con que se elige el revestimiento; la partida la juzga con su longitud o con su altura guardada.
    void aptitudConElCatalogo()
    {
        prueba::CatalogoPrueba catalogo(kCatalogo + QStringLiteral(
            "INSERT INTO ParedesImpresion VALUES (1, 2.6, 70, 12.5, 95, 0.4, 'ST', NULL, 1, 1);"
            "INSERT INTO ParedesImpresion VALUES (3, 2.4, 70, 12.5, 95, 0.4, 'ST', NULL, 1, 1);"
            "INSERT INTO ParedesCalculo VALUES (3, 1, 1.2);"
            "INSERT INTO AlturasRev VALUES (1, 'Hasta 2,60 m', NULL);"
            "INSERT INTO AlturasRev VALUES (2, 'Hasta 4,00 m', NULL);"
            "INSERT INTO AlturasRev VALUES (3, 'Muros altos', NULL);"
            "INSERT INTO RevestimientosImpresion VALUES (101, 35, NULL, 0.6, 12.5, 10, 'ST', NULL, 2, 1);"
            "INSERT INTO RelacionRev VALUES (101, 1, 1, 0, 1, 1);"
            "INSERT INTO RelacionRev VALUES (101, 1, 2, 0, 2, 1);"
            "INSERT INTO RelacionRev VALUES (101, 1, 3, 0, 3, 1);"));
        Conexion cn;
        cn.abrir(catalogo.archivo());
        QCOMPARE(alturaMaximaSistema(cn, Familia::Paredes, qlonglong(1)), std::optional<double>(2.6));
        QCOMPARE(alturaMaximaSistema(cn, Familia::Revestimientos, qlonglong(101)), std::optional<double>(4.0));
        QVERIFY(!alturaMaximaSistema(cn, Familia::Cielorrasos, qlonglong(201)));
        QVERIFY(!alturaMaximaSistema(cn, Familia::Paredes, qlonglong(99)));

        Obra obra;
        obra.partidas = {partida("R", "", 101, 40), partida("R", "", 101, 40), partida("P", "", 1, 20), partida("P", "", 3, 20)};
        obra.partidas[0].longitud = 8;  // 5 m de alto
        obra.partidas[1].longitud = 10; // 4 m
        obra.partidas[2].altura = 3.0;  // sin longitud, con 3 m elegidos: más que 2,6
        obra.partidas[3].nombre = QStringLiteral("Baño");
        const QStringList noAptas = partidasNoAptas(cn, obra);
        // La cuarta, sin longitud ni altura: su alto no se conoce y no se juzga, aunque la altura
        // habitual de 2,6 m con que se estima su longitud pase los 2,4 m de su sistema.
        QCOMPARE(noAptas.size(), 2);
        QVERIFY2(noAptas[0].startsWith(QStringLiteral("La partida 1 (sistema 101) no es apta: con 40 m² y 8 m de largo el revestimiento tiene 5 m")),
                 qPrintable(noAptas[0]));
        QVERIFY2(noAptas[1].startsWith(QStringLiteral("La partida 3 (sistema 1) no es apta: con la altura elegida de 3 m")), qPrintable(noAptas[1]));
        // Sin altura guardada, la habitual: 20 / 2,6 = 7,69 m; con 3 m, 6,67 m.
        QCOMPARE(longitudPartida(obra.partidas[3]).metros, 7.69);
        QCOMPARE(longitudPartida(obra.partidas[2]).metros, 6.67);
    }

    void sistemaQueYaNoEsta()
    {
        prueba::CatalogoPrueba catalogo(kCatalogo);
        Conexion cn;
        cn.abrir(catalogo.archivo());
        Obra obra;
        obra.partidas = {partida("P", "", 1, 10), partida("P", "", 7, 10)};
        obra.partidas[1].nombre = QStringLiteral("Tabique baño 1");
        QVERIFY(materialesPartida(cn, obra.partidas[0]).has_value());
        QVERIFY(!materialesPartida(cn, obra.partidas[1]).has_value());
        try {
            materialesObra(cn, obra);
            QFAIL("una partida sin sistema no puede dar una tabla completa");
        } catch (const ErrorObra &e) {
            QVERIFY2(e.mensaje().contains(QStringLiteral("2 («Tabique baño 1»)")), qPrintable(e.mensaje()));
            QVERIFY2(e.mensaje().contains(QStringLiteral("ya no está en el catálogo")), qPrintable(e.mensaje()));
        }
    }

    // La orden sin ventana, con el catálogo enviado, sobre una obra escrita por otra herramienta.
    void ordenMateriales()
    {
        const QString programa = QStringLiteral(TABICOR_DIR_COMPILACION "/AsistenteTabicor");
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("casa.obra"));
        crearObraConSqlite(ruta, QStringLiteral("INSERT INTO Partidas VALUES (1, 'P', NULL, 2, 24, NULL, 'Tabique');"
                                                "INSERT INTO Partidas VALUES (2, 'R', NULL, 101, 12.5, NULL, NULL);"
                                                "INSERT INTO Partidas VALUES (3, 'C', 'JT', 201, 30, NULL, NULL);"));
        Conexion cn;
        cn.abrir(QStringLiteral(TABICOR_DIR_COMPILACION "/Tabicor.db"));
        const QString esperado = csvMateriales(materialesObra(cn, abrirObra(ruta)));

        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        const Salida bien = ejecutarPrograma(programa, {QStringLiteral("--materiales"), ruta});
        QCOMPARE(bien.codigo, 0);
        QVERIFY(bien.errores.isEmpty());
        QCOMPARE(bien.salida, esperado);
        // La misma tabla que muestra la ventana de la obra al abrir ese archivo.
        VentanaObra ventana(cn);
        QVERIFY(ventana.abrirArchivo(ruta));
        QCOMPARE(csvMateriales(ventana.materiales()), bien.salida);
        QVERIFY(bien.salida.startsWith(QStringLiteral("Material;Medida;Cantidad\n")));
        QVERIFY(bien.salida.count(u'\n') > 5);
        // Un mismo producto es una sola línea aunque cada sistema lo use para otra cosa: los T1 de
        // la pared y los del revestimiento; y el CD del revestimiento (2,60 m de alto, barras de 2,60 m)
        // con el del cielorraso (17 líneas de 5,48 m: 2,60 + 2,60 + 0,28, 36 barras de 2,60 m, 93,6 m,
        // contra 104 m de 4,00 m y 102 m de 3,00 m), que se cortan del mismo largo.
        QCOMPARE(bien.salida.count(QStringLiteral("\nTornillos T1 13 mm;")), 1);
        QCOMPARE(bien.salida.count(QStringLiteral("\nPerfil CD 60 x 27 mm;")), 1);
        QSet<QString> productos;
        for (const QString &linea : bien.salida.split(u'\n', Qt::SkipEmptyParts)) {
            const QString producto = linea.section(u';', 0, 1);
            QVERIFY2(!productos.contains(producto), qPrintable(producto));
            productos.insert(producto);
        }
        QVERIFY(productos.contains(QStringLiteral("Perfil CD 60 x 27 mm;barra de 2,60 m")));

        // Un archivo que no es una obra: una línea clara y código 2.
        const QString mala = dir.filePath(QStringLiteral("mala.obra"));
        QFile f(mala);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no soy una obra");
        f.close();
        const Salida error = ejecutarPrograma(programa, {QStringLiteral("--materiales"), mala});
        QCOMPARE(error.codigo, 2);
        QCOMPARE(error.errores.size(), 1);
        QVERIFY2(error.errores[0].contains(QStringLiteral("mala.obra")), qPrintable(error.errores[0]));
        QVERIFY(error.salida.isEmpty());

        // Sin catálogo al lado del programa.
        const QString copia = dir.filePath(QStringLiteral("AsistenteTabicor"));
        QVERIFY(QFile::copy(programa, copia));
        const Salida sinCatalogo = ejecutarPrograma(copia, {QStringLiteral("--materiales"), ruta});
        QCOMPARE(sinCatalogo.codigo, 2);
        QCOMPARE(sinCatalogo.errores.size(), 1);
        QVERIFY2(sinCatalogo.errores[0].contains(QStringLiteral("catálogo")), qPrintable(sinCatalogo.errores[0]));
        QVERIFY(sinCatalogo.salida.isEmpty());
    }
};

QTEST_MAIN(PruebaObraCalculo)
#include "test_obra_calculo.moc"
