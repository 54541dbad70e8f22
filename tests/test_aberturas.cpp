// Puertas, ventanas y esquinas exteriores en paredes y revestimientos: qué descuentan y qué agregan,
// con el catálogo que se entrega, contado a mano en cada caso; qué aberturas no caben y cómo se dice;
// y un catálogo sin las reglas de las aberturas.
#include "apoyo/apoyo_nucleo.h"
#include "apoyo/catalogo_enviado.h"
#include "calc/aberturas.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "obra/calculo_obra.h"
#include "obra/cortes_obra.h"
#include "obra/obra.h"
#include "obra/orden_materiales.h"

#include <QFile>
#include <QTextStream>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <sqlite3.h>

using namespace tabicor;
using prueba::CatalogoEnviado;

Q_DECLARE_METATYPE(std::vector<Abertura>)

namespace {

Partida pared(const QString &familia, qlonglong id, std::vector<Abertura> aberturas, int esquinas = 0)
{
    Partida p;
    p.familia = familiaDeCodigo(familia).value();
    p.idSistema = id;
    p.superficie = 10.4; // 4 x 2,60 m
    p.longitud = 4;
    p.aberturas = std::move(aberturas);
    p.esquinas = esquinas;
    return p;
}

Abertura puerta(double ancho, double alto, int cantidad = 1)
{
    return Abertura{TipoAbertura::Puerta, ancho, alto, std::nullopt, cantidad};
}

Abertura ventana(double ancho, double alto, double antepecho, int cantidad = 1)
{
    return Abertura{TipoAbertura::Ventana, ancho, alto, antepecho, cantidad};
}

const CantidadMaterial *buscar(const std::vector<CantidadMaterial> &m, const QString &material)
{
    const auto it = std::find_if(m.begin(), m.end(), [&](const CantidadMaterial &c) { return c.material.startsWith(material); });
    return it == m.end() ? nullptr : &*it;
}

// Las piezas de una línea, de mayor a menor, en mm.
QList<int> piezas(const CantidadMaterial *c)
{
    QList<int> r(c->piezasMm.begin(), c->piezasMm.end());
    std::sort(r.begin(), r.end(), std::greater<>());
    return r;
}

QList<int> repetir(int mm, int veces)
{
    return QList<int>(veces, mm);
}

} // namespace

class PruebaAberturas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararLocalidad(); }

    // Todos los casos son un paño de 4 x 2,60 m (10,4 m²). Sin aberturas, sus perfiles son 11
    // montantes de 2,60 m (c/0,40 m: ⌈4 / 0,40⌉ + 1), cortados de barras de 2,60 m, y dos soleras de
    // 4 m, de barras de 4 m. Cada abertura quita los montantes que caen en su vano, ⌈ancho / 0,40⌉ − 1,
    // y agrega tantos montantes cortos arriba del dintel (y abajo del antepecho), las jambas, la
    // solera de dintel (y de antepecho) de ancho + 2 x 0,15 m de retornos, la cantonera de los bordes
    // en cada cara (2,60 m de barra) y un metro de cinta y 0,2 kg de masilla por metro de borde.
    void casosAMano_data()
    {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<qlonglong>("sistema");
        QTest::addColumn<std::vector<Abertura>>("aberturas");
        QTest::addColumn<QString>("placa");
        QTest::addColumn<QString>("medidaPlaca"); // el largo de venta que eligió el paño sin aberturas
        QTest::addColumn<double>("placas");      // unidades de venta, sin redondear
        QTest::addColumn<QList<int>>("montantes");
        QTest::addColumn<int>("barrasMontante");
        QTest::addColumn<QList<int>>("soleras");
        QTest::addColumn<int>("barrasSolera");
        QTest::addColumn<QList<int>>("cantonera");
        QTest::addColumn<int>("barrasCantonera");
        QTest::addColumn<double>("cinta");
        QTest::addColumn<double>("masilla");

        // Las placas estándar se piden del largo que el paño entero pide menos: 4 x 2,60 m por cara en
        // placas de 1,20 x 2,60 m son 3 enteras y una faja de 0,40 m; las dos caras, 6 enteras y dos
        // fajas de una placa: 7 (por m², 10,4 x 2,1 / 3,12 = 7). Una abertura que se descuenta deja
        // esa cuenta en la proporción del área neta. Las placas RF solo se venden de 2,40 m: por m².
        //
        // Pared 3 (una placa por cara, 2,1 m² por m²; cinta 2,9 m y masilla 0,6 kg por m²) con una
        // puerta de 0,90 x 2,05 m (1,845 m², se descuenta): placas 7 x (10,4 − 1,845) / 10,4 = 5,758.
        // Montantes: quita ⌈0,90 / 0,40⌉ − 1 = 2, agrega 2 jambas dobles = 4: 13 de 2,60 m y 2 cortos de
        // 2,60 − 2,05 = 0,55 m (los dos en una barra): 14 barras. Soleras: dintel 0,90 + 0,30 = 1,20 m,
        // tercera barra de 4 m. Bordes: 2 x 2,05 + 0,90 = 5 m por cara, 10 m: cantonera 4 de 2,05 m
        // (una barra cada una) y 2 de 0,90 m (juntas): 5 barras. Cinta (10,4 x 2,9 + 10) / 75;
        // masilla (10,4 x 0,6 + 10 x 0,2) / 32.
        QTest::newRow("pared 3 con una puerta")
            << "P" << 3LL << std::vector<Abertura>{puerta(0.90, 2.05)} << "Placa estándar 12,5 mm" << "1,20 x 2,60 m" << 7 * (10.4 - 1.845) / 10.4
            << (repetir(2600, 13) + repetir(550, 2)) << 14 << QList<int>{4000, 4000, 1200} << 3
            << (repetir(2050, 4) + repetir(900, 2)) << 5 << (10.4 * 2.9 + 10) / 75 << (10.4 * 0.6 + 10 * 0.2) / 32;

        // La misma pared con una ventana de 1,50 x 1,10 m a 0,90 m (1,65 m²): placas
        // 7 x (10,4 − 1,65) / 10,4 = 5,889. Quita ⌈1,50 / 0,40⌉ − 1 = 3 montantes, agrega 2 jambas
        // simples: 10 de 2,60 m; 3 cortos de 2,60 − 2,00 = 0,60 m arriba y 3 de 0,90 m abajo, que
        // entran en 2 barras (0,90 + 0,90 + 0,60; 0,90 + 0,60 + 0,60): 12 barras. Soleras de dintel y
        // de antepecho de 1,80 m, juntas en una barra de 4 m: 3. Bordes: 2 x (1,10 + 1,50) = 5,2 m por
        // cara, 10,4 m: 4 cantoneras de 1,50 y 4 de 1,10 m, de a dos por barra (2,60 m justos): 4.
        QTest::newRow("pared 3 con una ventana")
            << "P" << 3LL << std::vector<Abertura>{ventana(1.50, 1.10, 0.90)} << "Placa estándar 12,5 mm"
            << "1,20 x 2,60 m" << 7 * (10.4 - 1.65) / 10.4 << (repetir(2600, 10) + repetir(900, 3) + repetir(600, 3)) << 12
            << QList<int>{4000, 4000, 1800, 1800} << 3 << (repetir(1500, 4) + repetir(1100, 4)) << 4
            << (10.4 * 2.9 + 10.4) / 75 << (10.4 * 0.6 + 10.4 * 0.2) / 32;

        // Revestimiento 104 (autoportante, montantes de 70 mm c/0,40 m, una cara: 1,05 m² de placa,
        // 1,45 m de cinta y 0,25 kg de masilla por m²) con la misma ventana: su cara pide 4 placas de
        // 2,60 m (3 enteras y una faja; por m², 10,4 x 1,05 / 3,12 = 3,5), 4 x 8,75 / 10,4 = 3,365;
        // los mismos perfiles que la pared (sus jambas son simples); bordes de una sola cara, 5,2 m:
        // 2 cantoneras de 1,50 y 2 de 1,10 m, 2 barras.
        QTest::newRow("revestimiento 104 con una ventana")
            << "R" << 104LL << std::vector<Abertura>{ventana(1.50, 1.10, 0.90)} << "Placa estándar 12,5 mm"
            << "1,20 x 2,60 m" << 4 * (10.4 - 1.65) / 10.4 << (repetir(2600, 10) + repetir(900, 3) + repetir(600, 3)) << 12
            << QList<int>{4000, 4000, 1800, 1800} << 3 << (repetir(1500, 2) + repetir(1100, 2)) << 2
            << (10.4 * 1.45 + 5.2) / 75 << (10.4 * 0.25 + 5.2 * 0.2) / 32;

        // Pared 15, resistente al fuego (dos capas RF por cara, 4,2 m² por m²; masilla 0,9 kg por m²):
        // su texto pide montantes dobles a cada lado de la puerta, 4 jambas como en la pared 3.
        // Placas (10,4 − 1,845) x 4,2 / 2,88 = 12,476.
        QTest::newRow("pared 15 resistente al fuego con una puerta")
            << "P" << 15LL << std::vector<Abertura>{puerta(0.90, 2.05)} << "Placa RF 12,5 mm" << "1,20 x 2,40 m" << (10.4 - 1.845) * 4.2 / 2.88
            << (repetir(2600, 13) + repetir(550, 2)) << 14 << QList<int>{4000, 4000, 1200} << 3
            << (repetir(2050, 4) + repetir(900, 2)) << 5 << (10.4 * 2.9 + 10) / 75 << (10.4 * 0.9 + 10 * 0.2) / 32;

        // Un vano de 0,60 x 0,60 m (0,36 m², menos de 0,5 m²) no descuenta placa, pero se enmarca:
        // quita ⌈0,60 / 0,40⌉ − 1 = 1 montante y agrega 2 jambas (12 de 2,60 m), un corto de 1,00 m
        // arriba (2,60 − 1,60) y uno de 1,00 m abajo (juntos en una barra): 13 barras.
        QTest::newRow("ventana chica sin descuento")
            << "P" << 3LL << std::vector<Abertura>{ventana(0.60, 0.60, 1.00)} << "Placa estándar 12,5 mm" << "1,20 x 2,60 m" << 7.0
            << (repetir(2600, 12) + repetir(1000, 2)) << 13 << QList<int>{4000, 4000, 900, 900} << 3
            << repetir(600, 8) << 2 << (10.4 * 2.9 + 4.8) / 75 << (10.4 * 0.6 + 4.8 * 0.2) / 32;
    }

    void casosAMano()
    {
        QFETCH(QString, familia);
        QFETCH(qlonglong, sistema);
        QFETCH(std::vector<Abertura>, aberturas);
        QFETCH(QString, placa);
        QFETCH(QString, medidaPlaca);
        QFETCH(double, placas);
        QFETCH(QList<int>, montantes);
        QFETCH(int, barrasMontante);
        QFETCH(QList<int>, soleras);
        QFETCH(int, barrasSolera);
        QFETCH(QList<int>, cantonera);
        QFETCH(int, barrasCantonera);
        QFETCH(double, cinta);
        QFETCH(double, masilla);

        CatalogoEnviado cat;
        const Partida p = pared(familia, sistema, aberturas);
        const std::vector<CantidadMaterial> m = *materialesPartida(cat.cn(), p);
        QVERIFY(buscar(m, placa));
        QCOMPARE(buscar(m, placa)->medida, medidaPlaca);
        QVERIFY(std::fabs(buscar(m, placa)->cantidad - placas) < 1e-9);
        const CantidadMaterial *montante = buscar(m, QStringLiteral("Montante 70 mm"));
        QVERIFY(montante);
        QCOMPARE(piezas(montante), montantes);
        QCOMPARE(montante->cantidad, double(barrasMontante));
        const CantidadMaterial *solera = buscar(m, QStringLiteral("Solera 70 mm"));
        QVERIFY(solera);
        QCOMPARE(piezas(solera), soleras);
        QCOMPARE(solera->cantidad, double(barrasSolera));
        const CantidadMaterial *bead = buscar(m, QStringLiteral("Cantonera metálica"));
        QVERIFY(bead);
        QCOMPARE(bead->medida, QStringLiteral("barra de 2,60 m"));
        QCOMPARE(piezas(bead), cantonera);
        QCOMPARE(bead->cantidad, double(barrasCantonera));
        QVERIFY(std::fabs(buscar(m, QStringLiteral("Cinta de papel"))->cantidad - cinta) < 1e-9);
        QVERIFY(std::fabs(buscar(m, QStringLiteral("Masilla"))->cantidad - masilla) < 1e-9);

        // La lista de cortes de la obra corta esas mismas piezas, también la cantonera.
        const std::vector<CortesPerfil> cortes = cortesObra({m});
        const auto cortesCantonera = std::find_if(cortes.begin(), cortes.end(),
                                                  [](const CortesPerfil &c) { return c.material == u"Cantonera metálica"; });
        QVERIFY(cortesCantonera != cortes.end());
        QCOMPARE(cortesCantonera->totalBarras(), barrasCantonera);
    }

    // Las esquinas exteriores: una cantonera del alto de la pared en cada una, con su masilla.
    void esquinasExteriores()
    {
        CatalogoEnviado cat;
        const std::vector<CantidadMaterial> sin = *materialesPartida(cat.cn(), pared(QStringLiteral("P"), 3, {}));
        QVERIFY(!buscar(sin, QStringLiteral("Cantonera")));
        const std::vector<CantidadMaterial> m = *materialesPartida(cat.cn(), pared(QStringLiteral("P"), 3, {}, 3));
        QCOMPARE(piezas(buscar(m, QStringLiteral("Cantonera"))), repetir(2600, 3));
        // 3 x 2,60 m x 0,2 kg / 32 kg más.
        QVERIFY(std::fabs(buscar(m, QStringLiteral("Masilla"))->cantidad - buscar(sin, QStringLiteral("Masilla"))->cantidad
                          - 3 * 2.6 * 0.2 / 32)
                < 1e-9);
        // Las placas no cambian.
        QCOMPARE(buscar(m, QStringLiteral("Placa"))->cantidad, buscar(sin, QStringLiteral("Placa"))->cantidad);
    }

    // Lo que no cabe se rechaza nombrando la abertura; las medidas siguen la regla de las cajas.
    void noCaben_data()
    {
        QTest::addColumn<std::vector<Abertura>>("aberturas");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("más ancha") << std::vector<Abertura>{puerta(4.5, 2.05)}
                                   << "La abertura 1 (puerta de 4,50 x 2,05 m) es más ancha que la pared (4,00 m de largo).";
        QTest::newRow("más alta") << std::vector<Abertura>{puerta(0.9, 2.7)}
                                  << "La abertura 1 (puerta de 0,90 x 2,70 m) es más alta que la pared (2,60 m).";
        QTest::newRow("alta con su antepecho")
            << std::vector<Abertura>{puerta(0.9, 2.05), ventana(1.5, 1.1, 1.6)}
            << "La abertura 2 (ventana de 1,50 x 1,10 m a 1,60 m) llega con su antepecho a 2,70 m: es más alta que la pared (2,60 m).";
        QTest::newRow("dos que no caben juntas")
            << std::vector<Abertura>{ventana(2.5, 1.1, 0.9), puerta(1.6, 2.05)}
            << "La abertura 2 (puerta de 1,60 x 2,05 m) no cabe junto a las anteriores: las aberturas suman 4,10 m de ancho en una pared de 4,00 m.";
        QTest::newRow("cantidad que no cabe")
            << std::vector<Abertura>{puerta(0.9, 2.05, 5)}
            << "La abertura 1 (5 x puerta de 0,90 x 2,05 m) no cabe junto a las anteriores: las aberturas suman 4,50 m de ancho en una pared de 4,00 m.";
        QTest::newRow("ventana sin antepecho") << std::vector<Abertura>{Abertura{TipoAbertura::Ventana, 1, 1, std::nullopt, 1}}
                                               << "La abertura 1 (ventana de 1,00 x 1,00 m): falta la altura del antepecho de la ventana.";
        QTest::newRow("tercer decimal") << std::vector<Abertura>{puerta(0.905, 2.05)}
                                        << "La abertura 1 (puerta de 0,91 x 2,05 m): el ancho no está entre 0,01 y 999,99 m.";
        QTest::newRow("cantidad nula") << std::vector<Abertura>{puerta(0.9, 2.05, 0)}
                                       << "La abertura 1 (puerta de 0,90 x 2,05 m): la cantidad no está entre 1 y 99.";
        // Justo del ancho y del alto de la pared: cabe.
        QTest::newRow("justa") << std::vector<Abertura>{puerta(4, 2.6)} << "";
    }

    void noCaben()
    {
        QFETCH(std::vector<Abertura>, aberturas);
        QFETCH(QString, mensaje);
        QCOMPARE(validarAberturas(aberturas, Pano{4, 2.6}), mensaje);
        // La obra no la calcula: dice por qué, con la partida.
        CatalogoEnviado cat;
        Obra obra;
        obra.partidas = {pared(QStringLiteral("P"), 3, aberturas)};
        CalculoObra calculo;
        const std::vector<CalculoPartida> r = calculo.calcular(cat.cn(), obra);
        QCOMPARE(r.front().falla.contains(mensaje), true);
        QCOMPARE(r.front().falla.isEmpty(), mensaje.isEmpty());
    }

    // Un catálogo sin las reglas de las aberturas no las calcula a medias: la partida que las tiene
    // dice por qué no entra; una sin aberturas se calcula como siempre.
    void catalogoSinReglas()
    {
        CatalogoEnviado cat(QStringLiteral("DROP TABLE ReglasAbertura;"));
        QVERIFY(materialesPartida(cat.cn(), pared(QStringLiteral("P"), 3, {})).has_value());
        try {
            materialesPartida(cat.cn(), pared(QStringLiteral("P"), 3, {puerta(0.9, 2.05)}));
            QFAIL("calculó una puerta sin reglas");
        } catch (const ErrorCatalogo &e) {
            QVERIFY2(e.descripcion().contains(QStringLiteral("no tiene las reglas de las aberturas")), qPrintable(e.descripcion()));
        }
        // Una regla sin sentido es lo mismo que no tenerla.
        CatalogoEnviado mala(QStringLiteral("UPDATE ReglasAbertura SET Valor = 'mucho' WHERE Regla = 'AreaMinima';"));
        QVERIFY(!reglasAberturas(mala.cn(), 3).has_value());
        QVERIFY(reglasAberturas(cat.cn(), 3) == std::nullopt);
        CatalogoEnviado buena;
        QVERIFY(reglasAberturas(buena.cn(), 3).has_value());
        QVERIFY(!reglasAberturas(buena.cn(), 201).has_value()); // un cielorraso no tiene fila
    }

    // Una obra con aberturas y esquinas se guarda, se vuelve a abrir igual y su tabla no cambia;
    // --materiales la calcula con ellas.
    void guardarYReabrir()
    {
        CatalogoEnviado cat;
        Obra obra;
        obra.nombre = QStringLiteral("Casa");
        Partida conAberturas = pared(QStringLiteral("P"), 3, {puerta(0.9, 2.05), ventana(1.5, 1.1, 0.9)}, 2);
        Partida otro = pared(QStringLiteral("R"), 104, {Abertura{TipoAbertura::Otro, 0.6, 0.6, std::nullopt, 2}});
        Partida cielorraso;
        cielorraso.familia = Familia::Cielorrasos;
        cielorraso.tipoCielorraso = TipoCielorraso::JuntaTomada;
        cielorraso.idSistema = 201LL;
        cielorraso.superficie = 12;
        obra.partidas = {conAberturas, cielorraso, otro};
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("casa.obra"));
        guardarObra(obra, ruta);
        const Obra leida = abrirObra(ruta);
        QCOMPARE(leida.partidas.size(), size_t(3));
        QVERIFY(leida.partidas[0].aberturas == conAberturas.aberturas);
        QCOMPARE(leida.partidas[0].esquinas, 2);
        QVERIFY(leida.partidas[1].aberturas.empty());
        QVERIFY(leida.partidas[2].aberturas == otro.aberturas);

        const auto texto = [](const std::vector<MaterialObra> &m) {
            QStringList t;
            for (const MaterialObra &x : m)
                t << QStringLiteral("%1|%2|%3").arg(x.material, x.medida).arg(x.cantidad, 0, 'g', 12);
            return t;
        };
        const QStringList antes = texto(materialesObra(cat.cn(), obra));
        QCOMPARE(texto(materialesObra(cat.cn(), leida)), antes);
        QVERIFY(antes.filter(QStringLiteral("Cantonera metálica|barra de 2,60 m")).size() == 1);

        QString salida, errores;
        QTextStream s(&salida), e(&errores);
        QCOMPARE(ordenMateriales(ruta, cat.carpeta(), s, e), 0);
        s.flush();
        QVERIFY2(salida.contains(QStringLiteral("Cantonera metálica")), qPrintable(salida));
        // Sin las aberturas, la misma obra no pide cantonera.
        Obra sinAberturas = obra;
        for (Partida &p : sinAberturas.partidas) {
            p.aberturas.clear();
            p.esquinas = 0;
        }
        QVERIFY(texto(materialesObra(cat.cn(), sinAberturas)).filter(QStringLiteral("Cantonera")).isEmpty());
    }

    // Un archivo de la versión 2 (sin aberturas ni esquinas) abre igual.
    void archivoVersion2()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("vieja.obra"));
        prueba::ejecutarSql(ruta, QStringLiteral(
            "CREATE TABLE Obra (Nombre TEXT, Fecha TEXT, VersionFormato INTEGER NOT NULL);"
            "CREATE TABLE Partidas (Orden INTEGER PRIMARY KEY, Familia TEXT NOT NULL, TipoCielorraso TEXT,"
            " IdSistema NOT NULL, Superficie REAL NOT NULL, Longitud REAL, Nombre TEXT, Altura REAL);"
            "INSERT INTO Obra VALUES ('Vieja', NULL, 2);"
            "INSERT INTO Partidas VALUES (1, 'P', NULL, 3, 10.4, 4, 'Living', 2.6);"));
        const Obra o = abrirObra(ruta);
        QCOMPARE(o.partidas.size(), size_t(1));
        QVERIFY(o.partidas[0].aberturas.empty());
        QCOMPARE(o.partidas[0].esquinas, 0);
    }

    // Lo que trae un archivo ajeno y no tiene sentido se rechaza con un mensaje que lo nombra.
    void archivoMalo_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("tipo desconocido") << "INSERT INTO Aberturas VALUES (1, 'ventanal', 1, 1, 1, 1, NULL);"
                                          << "su abertura 1 no es puerta, ventana ni otro";
        QTest::newRow("ancho nulo") << "INSERT INTO Aberturas VALUES (1, 'puerta', 0, 2, NULL, 1, NULL);"
                                    << "su abertura 1 tiene un ancho o un alto fuera de 0,01 y 999,99 m";
        QTest::newRow("ancho de texto") << "INSERT INTO Aberturas VALUES (1, 'puerta', '0,9', 2, NULL, 1, NULL);"
                                        << "su abertura 1 tiene un ancho o un alto fuera de 0,01 y 999,99 m";
        QTest::newRow("puerta con antepecho") << "INSERT INTO Aberturas VALUES (1, 'puerta', 0.9, 2, 0.5, 1, NULL);"
                                              << "su abertura 1 es una puerta con antepecho";
        QTest::newRow("cantidad desmedida") << "INSERT INTO Aberturas VALUES (1, 'puerta', 0.9, 2, NULL, 1000000, NULL);"
                                            << "su abertura 1 tiene una cantidad fuera de 1 a 99";
        QTest::newRow("partida inexistente") << "INSERT INTO Aberturas VALUES (7, 'puerta', 0.9, 2, NULL, 1, NULL);"
                                             << "tiene una abertura de una partida que no existe";
        QTest::newRow("esquinas negativas") << "UPDATE Partidas SET Esquinas = -1;"
                                            << "sus esquinas exteriores no son un número entre 0 y 99";
        QTest::newRow("columna ajena") << "ALTER TABLE Aberturas ADD COLUMN Otra;" << "la tabla Aberturas tiene la columna Otra";
        QTest::newRow("versión futura") << "UPDATE Obra SET VersionFormato = 99;" << "fue guardada por una versión más nueva";
    }

    void archivoMalo()
    {
        QFETCH(QString, sql);
        QFETCH(QString, mensaje);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("mala.obra"));
        Obra obra;
        obra.partidas = {pared(QStringLiteral("P"), 3, {})};
        guardarObra(obra, ruta);
        prueba::exigirObraRechazada(ruta, sql, mensaje);
    }
};

QTEST_APPLESS_MAIN(PruebaAberturas)
#include "test_aberturas.moc"
