// Un sistema se lee una vez de sus filas del catálogo, un producto se reconoce por una sola regla, y
// la lista de productos que ofrecen la ventana de precios, la importación y --productos tiene todo lo
// que una tabla de materiales del catálogo entregado puede pedir, a cualquier medida.
#include "apoyo/apoyo_nucleo.h"
#include "apoyo/catalogo_enviado.h"
#include "calc/calculo_sistema.h"
#include "calc/piezas.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "obra/calculo_obra.h"
#include "precios/presupuesto.h"
#include "precios/productos_catalogo.h"

#include <QProcess>
#include <QSet>
#include <QTest>

using namespace tabicor;

namespace {

QSet<QString> claves(const std::vector<Producto> &productos)
{
    QSet<QString> r;
    for (const Producto &p : productos)
        r.insert(p.clave());
    return r;
}

} // namespace

class PruebaProductos : public QObject
{
    Q_OBJECT

private slots:
    // Lo que la ficha del sistema dice, leído de sus dos filas y de las tablas con que se elige.
    void sistemaDelCatalogo_data()
    {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("espesor");
        QTest::addColumn<double>("alturaMaxima"); // 0: no se juzga
        QTest::addColumn<QString>("fuego");
        QTest::addColumn<QString>("acustica");
        QTest::newRow("pared 2") << "P" << "" << 2 << 8.5 << 2.6 << "F60" << "40 dB";
        QTest::newRow("pared 3") << "P" << "" << 3 << 9.5 << 3.5 << "F30" << "37 dB";
        QTest::newRow("revestimiento 101") << "R" << "" << 101 << 4.5 << -1.0 << "" << "";
        QTest::newRow("cielorraso 201") << "C" << "JT" << 201 << 4.0 << 0.0 << "" << "";
    }
    void sistemaDelCatalogo()
    {
        QFETCH(QString, familia);
        QFETCH(QString, tipo);
        QFETCH(int, id);
        QFETCH(double, espesor);
        QFETCH(double, alturaMaxima);
        QFETCH(QString, fuego);
        QFETCH(QString, acustica);
        Conexion cn;
        cn.abrir(prueba::catalogoEnviado());
        const Familia f = familiaDeCodigo(familia).value();
        const TipoCielorraso t = tipoCielorrasoDeCodigo(tipo).value();
        const std::optional<Sistema> s = leerSistema(cn, f, t, id);
        QVERIFY(s);
        QCOMPARE(s->id.toInt(), id);
        QVERIFY(s->tieneCalculo);
        const QString calculo = tablasFamilia(f, t).calculo;
        QCOMPARE(s->plantilla, prueba::filaPorId(cn, calculo, id).campo(QStringLiteral("Id_TemplateCalculo")));
        QVERIFY(s->titulo && !s->titulo->isEmpty());
        QVERIFY(!esNulo(s->hoja) && !esNulo(s->grafico));
        QCOMPARE(s->espesorCm.value_or(0), espesor);
        if (alturaMaxima > 0)
            QCOMPARE(s->alturaMaxima.value_or(0), alturaMaxima);
        else if (alturaMaxima == 0)
            QVERIFY(!s->alturaMaxima);
        else
            QVERIFY(s->alturaMaxima.value_or(0) > 2);
        QCOMPARE(s->fuego, fuego);
        QCOMPARE(s->acustica, acustica);
        // Las marcas de la plantilla nombran las tasas sin mirar mayúsculas; una que no existe es
        // una falla del catálogo, no un cero.
        QCOMPARE(s->tasa(QStringLiteral("id_templatecalculo")), s->plantilla);
        QVERIFY_THROWS_EXCEPTION(ErrorCatalogo, s->tasa(QStringLiteral("NoExiste")));
    }

    // Un sistema que ya no está no da nada; uno sin fila de cálculo da su ficha y ningún material.
    void sistemaAusenteOSinCalculo()
    {
        const prueba::CatalogoEnviado cat(QStringLiteral("DELETE FROM ParedesCalculo WHERE Id = 3;"));
        QVERIFY(!leerSistema(cat.cn(), Familia::Paredes, TipoCielorraso::Ninguno, 9999));
        const std::optional<Sistema> s = leerSistema(cat.cn(), Familia::Paredes, TipoCielorraso::Ninguno, 3);
        QVERIFY(s && s->titulo && !s->tieneCalculo);
        Partida p;
        p.idSistema = 3;
        p.superficie = 10;
        QVERIFY(!materialesPartida(cat.cn(), *s, p));
        QVERIFY_THROWS_EXCEPTION(ErrorCatalogo, leerPlantillaCalculo(cat.cn(), *s));
    }

    // Una sola regla reconoce un producto: sin mayúsculas ni blancos de más, y el material y la
    // medida no se confunden entre sí.
    void claveDeProducto_data()
    {
        QTest::addColumn<QString>("material1");
        QTest::addColumn<QString>("medida1");
        QTest::addColumn<QString>("material2");
        QTest::addColumn<QString>("medida2");
        QTest::addColumn<bool>("mismo");
        QTest::newRow("mayúsculas y blancos") << "Montante  70 mm " << "barra de 2,60 m" << "montante 70 MM" << " Barra de 2,60 m" << true;
        QTest::newRow("acentos cuentan") << "Cantonera metálica" << "" << "Cantonera metalica" << "" << false;
        QTest::newRow("otro largo") << "Montante 70 mm" << "barra de 2,60 m" << "Montante 70 mm" << "barra de 3,00 m" << false;
        QTest::newRow("material y medida no se mezclan") << "Placa ST" << "12,5 mm" << "Placa ST 12,5" << "mm" << false;
    }
    void claveDeProducto()
    {
        QFETCH(QString, material1);
        QFETCH(QString, medida1);
        QFETCH(QString, material2);
        QFETCH(QString, medida2);
        QFETCH(bool, mismo);
        QCOMPARE(Producto({material1, medida1}).clave() == Producto({material2, medida2}).clave(), mismo);
    }

    // Cada sistema entregado, a varias alturas y largos, con y sin una puerta o una ventana: todo lo
    // que pide su tabla tiene precio con una lista que pone precio a cada producto que ofrecen la
    // ventana de precios y la importación, y que escribe --productos (una barra pedida a medida, por
    // el precio por metro de su perfil).
    void todoLoQueSePideSeOfrece()
    {
        Conexion cn;
        cn.abrir(prueba::catalogoEnviado());
        const std::vector<Producto> productos = productosCatalogo(cn);
        QCOMPARE(claves(productos).size(), qsizetype(productos.size()));
        ListaPrecios lista;
        for (const Producto &p : productos)
            lista.fijar({p.material, p.medida, 100, QStringLiteral("ARS"), QDate(2026, 1, 1), QString()});

        std::vector<std::vector<Abertura>> variantes{{}, {{TipoAbertura::Puerta, 0.9, 2.05, std::nullopt, 1}},
                                                     {{TipoAbertura::Ventana, 1.2, 1.0, 0.9, 2}}};
        int calculadas = 0;
        int conAberturas = 0;
        QStringList faltan;
        for (const ClaseSistema &clase : kClasesSistema) {
            for (const Valor &id : prueba::idsDe(cn, tablasFamilia(clase.familia, clase.tipo).calculo)) {
                for (const double alto : {2.4, 2.6, 3.1, 4.2, 6.5}) {
                    for (const double largo : {1.5, 3.6, 7.9}) {
                        for (const std::vector<Abertura> &aberturas : variantes) {
                            if (clase.familia == Familia::Cielorrasos && !aberturas.empty())
                                continue;
                            Partida p;
                            p.familia = clase.familia;
                            p.tipoCielorraso = clase.tipo;
                            p.idSistema = id;
                            // Un cielorraso de alto x largo, con su perímetro; una pared de largo x alto.
                            p.superficie = alto * largo;
                            p.longitud = clase.familia == Familia::Cielorrasos ? 2 * (alto + largo) : largo;
                            p.aberturas = aberturas;
                            std::optional<std::vector<CantidadMaterial>> m;
                            try {
                                m = materialesPartida(cn, p);
                            } catch (const ErrorCatalogo &) {
                                QVERIFY2(!aberturas.empty(), qPrintable(textoValor(id))); // solo una abertura que no cabe
                                continue;
                            }
                            QVERIFY(m);
                            ++calculadas;
                            conAberturas += aberturas.empty() ? 0 : 1;
                            for (const CantidadMaterial &c : *m)
                                if (!precioProducto(lista, c.material, c.medida, c.largoBarraMm))
                                    faltan << QStringLiteral("%1 %2: %3 (%4)").arg(textoValor(id)).arg(alto).arg(c.material, c.medida);
                        }
                    }
                }
            }
        }
        QVERIFY2(faltan.isEmpty(), qPrintable(faltan.mid(0, 20).join(u'\n')));
        QVERIFY(calculadas > 300);
        QVERIFY(conAberturas > 100);
    }

    // Una barra sin precio propio se cotiza por el precio por metro de su perfil, con el importe de
    // los metros de la línea redondeado una vez; el precio propio manda; sin ninguno, sin precio.
    void precioPorMetro_data()
    {
        QTest::addColumn<bool>("propio");
        QTest::addColumn<bool>("porMetro");
        QTest::addColumn<int>("largoMm");
        QTest::addColumn<qint64>("unitario"); // -1: sin precio
        QTest::addColumn<qint64>("importe");
        QTest::newRow("a medida, por metro") << false << true << 4205 << 4205LL << 12615LL;
        QTest::newRow("largo de venta, por metro") << false << true << 2600 << 2600LL << 7800LL;
        QTest::newRow("el propio manda") << true << true << 2600 << 3000LL << 9000LL;
        QTest::newRow("sin ninguno") << false << false << 2600 << -1LL << -1LL;
        QTest::newRow("lo que no es barra no va por metro") << false << true << 0 << -1LL << -1LL;
    }
    void precioPorMetro()
    {
        QFETCH(bool, propio);
        QFETCH(bool, porMetro);
        QFETCH(int, largoMm);
        QFETCH(qint64, unitario);
        QFETCH(qint64, importe);
        const QString montante = QStringLiteral("Montante 70 mm");
        const QString medida = medidaBarra(largoMm);
        ListaPrecios lista;
        if (propio)
            lista.fijar({montante, medida, 3000, QStringLiteral("ARS"), QDate(2026, 1, 1), QString()});
        if (porMetro)
            lista.fijar({montante.toUpper(), medidaPorMetro(), 1000, QStringLiteral("ARS"), QDate(2026, 1, 1), QString()});
        MaterialObra m;
        m.material = montante;
        m.medida = medida;
        m.cantidad = 3;
        m.largoBarraMm = largoMm;
        const Presupuesto p = calcularPresupuesto({m}, {}, lista, {std::nullopt, std::nullopt, QDate(2026, 1, 2)});
        QCOMPARE(p.materiales.size(), size_t(1));
        QCOMPARE(p.materiales[0].precioUnitario.value_or(-1), unitario);
        QCOMPARE(p.materiales[0].importe.value_or(-1), importe);
        QCOMPARE(p.sinPrecio, unitario < 0 ? 1 : 0);
    }

    // --productos escribe la misma lista, como CSV para un proveedor, y sale con 0.
    void ordenProductos()
    {
        const prueba::SalidaPrograma s =
            prueba::correrPrograma(QStringLiteral(TABICOR_DIR_COMPILACION "/AsistenteTabicor"), {QStringLiteral("--productos")});
        QCOMPARE(s.codigo, 0);
        QCOMPARE(s.errores, QStringList());
        Conexion cn;
        cn.abrir(prueba::catalogoEnviado());
        QCOMPARE(s.salida, csvProductos(productosCatalogo(cn)));
        QVERIFY(s.salida.startsWith(QStringLiteral("Material;Medida;Unidad\n")));
        QVERIFY(s.salida.contains(QStringLiteral("\nMontante 70 mm;barra de 4,00 m;u.\n")));
        QVERIFY(s.salida.contains(QStringLiteral("\nMontante 70 mm;por metro;m\n")));
    }

    // Un producto de un catálogo ajeno no corre como fórmula ni rompe las columnas.
    void csvDeProductos()
    {
        QCOMPARE(csvProductos({{QStringLiteral("=HYPERLINK(\"x\")"), QStringLiteral("1;2"), QStringLiteral("u.")}}),
                 QStringLiteral("Material;Medida;Unidad\n\"'=HYPERLINK(\"\"x\"\")\";\"1;2\";u.\n"));
    }
};

QTEST_GUILESS_MAIN(PruebaProductos)
#include "test_productos.moc"
