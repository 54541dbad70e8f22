// La cuenta con precios desde la línea de órdenes y sus salidas: 0 hecho, 1 hecho con avisos (una
// partida no apta, un presupuesto vencido, un precio que falta), 2 sin presupuesto (un total que no
// cabe en el dinero, nunca un aborto). Y las reglas de la cuenta que no dependen de la ventana: un
// precio en otra moneda no se suma como pesos, una línea de cero unidades no se lista, una
// cotización congelada pone el precio de hoy a lo que se agregó después y dice cuál es.
#include "apoyo/apoyo_nucleo.h"
#include "apoyo/catalogo_enviado.h"

#include "obra/calculo_obra.h"
#include "obra/obra.h"
#include "precios/cotizar.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tabicor;
using prueba::CatalogoEnviado;

namespace {

const QDate kHoy(2026, 12, 14);

Partida pared(double superficie, std::optional<double> altura = std::nullopt)
{
    Partida p;
    p.familia = Familia::Paredes;
    p.idSistema = 3LL;
    p.superficie = superficie;
    p.altura = altura;
    return p;
}

struct Corrida
{
    int codigo = -1;
    QString salida;
    QString errores;
};

// Guarda la obra y una lista con un precio por cada material que pide, y corre la orden.
Corrida correr(const CatalogoEnviado &cat, const Obra &obra, Centavos precio, const QString &moneda = kMonedaPesos)
{
    QTemporaryDir dir;
    const QString rutaObra = dir.filePath(QStringLiteral("obra.obra"));
    const QString rutaLista = dir.filePath(QStringLiteral("precios.db"));
    guardarObra(obra, rutaObra);
    ListaPrecios lista;
    // Todas las partidas son del mismo sistema: con la primera alcanza para saber qué piden.
    Obra una = obra;
    una.partidas.resize(1);
    for (const MaterialObra &m : materialesObra(cat.cn(), una))
        lista.fijar({m.material, m.medida, precio, moneda, kHoy, QStringLiteral("Corralón Sur")});
    lista.manoDeObra.paredes = precio;
    guardarListaPrecios(lista, rutaLista);
    Corrida c;
    QTextStream s(&c.salida), e(&c.errores);
    c.codigo = ordenPresupuesto(rutaObra, cat.carpeta(), rutaLista, kHoy, s, e);
    s.flush();
    e.flush();
    return c;
}

} // namespace

class PruebaPresupuestoOrden : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararLocalidad(); }

    void salidas_data()
    {
        QTest::addColumn<int>("paredes");
        QTest::addColumn<double>("altura");
        QTest::addColumn<qlonglong>("precio");
        QTest::addColumn<qlonglong>("margen");
        QTest::addColumn<int>("diasCotizada"); // hace cuántos días se congeló; -1 sin congelar
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("al día") << 1 << 2.6 << 100000LL << 0LL << -1 << 0 << QString();
        QTest::newRow("una pared no apta") << 1 << 40.0 << 100000LL << 0LL << -1 << 1 << QStringLiteral("no es apta");
        QTest::newRow("vencido hace 185 días") << 1 << 2.6 << 100000LL << 0LL << 185 << 1
                                               << QStringLiteral("El presupuesto venció el");
        QTest::newRow("vigente aún") << 1 << 2.6 << 100000LL << 0LL << 15 << 0 << QString();
        // El total que no cabe (sale con 2) lo prueba test_presupuesto_obra con un catálogo chico: con
        // el enviado hacen falta cientos de paredes, y su cálculo depende de lo ocupada que esté la máquina.
    }

    void salidas()
    {
        QFETCH(int, paredes);
        QFETCH(double, altura);
        QFETCH(qlonglong, precio);
        QFETCH(qlonglong, margen);
        QFETCH(int, diasCotizada);
        QFETCH(int, codigo);
        QFETCH(QString, aviso);
        CatalogoEnviado cat;
        Obra obra;
        for (int i = 0; i < paredes; ++i)
            obra.partidas.push_back(pared(999.99, altura));
        obra.cotizacion.margen = margen;
        obra.cotizacion.impuesto = margen > 0 ? margen : 2100;
        obra.cotizacion.diasValidez = 15;
        if (diasCotizada >= 0) {
            obra.cotizacion.fecha = kHoy.addDays(-diasCotizada);
            obra.cotizacion.manoParedes = precio;
        }
        const Corrida c = correr(cat, obra, precio);
        QVERIFY2(c.codigo == codigo, qPrintable(c.errores));
        if (aviso.isEmpty())
            QVERIFY2(c.errores.isEmpty(), qPrintable(c.errores));
        else
            QVERIFY2(c.errores.contains(aviso), qPrintable(c.errores));
        if (codigo == 2)
            QVERIFY(c.salida.isEmpty());
        else
            QVERIFY2(c.salida.contains(QStringLiteral("IVA 21 %")), qPrintable(c.salida));
    }

    // Un precio en dólares no se suma como si fueran pesos: la línea queda sin precio y dice por qué.
    void precioEnDolares()
    {
        CatalogoEnviado cat;
        Obra obra;
        obra.partidas.push_back(pared(10));
        const Corrida c = correr(cat, obra, 100000, QStringLiteral("USD"));
        QCOMPARE(c.codigo, 1);
        QVERIFY2(c.errores.contains(QStringLiteral("está en USD y no hay cotización a pesos")), qPrintable(c.errores));
        QVERIFY2(c.salida.contains(QStringLiteral("Total (incompleto)")), qPrintable(c.salida));
    }

    // Las reglas de la cuenta sin catálogo: cero unidades, otra moneda, lo agregado a una
    // cotización congelada y la regla de los precios viejos que se guardó con ella.
    void cuentaCongelada()
    {
        const std::vector<MaterialObra> materiales = {{QStringLiteral("Placa"), QStringLiteral("1,20 x 2,40 m"), 10, 10},
                                                      {QStringLiteral("Cinta"), QStringLiteral("rollo"), 0, 0},
                                                      {QStringLiteral("Masilla"), QStringLiteral("balde"), 2, 2}};
        ListaPrecios hoy;
        hoy.diasVigencia = 5;
        hoy.manoDeObra.paredes = 1000;
        hoy.fijar({QStringLiteral("Placa"), QStringLiteral("1,20 x 2,40 m"), 99900, kMonedaPesos, kHoy, QString()});
        hoy.fijar({QStringLiteral("Masilla"), QStringLiteral("balde"), 50000, kMonedaPesos, kHoy.addDays(-1), QString()});
        Obra obra;
        obra.partidas.push_back(pared(10));
        Cotizacion &c = obra.cotizacion;
        c.fecha = kHoy.addDays(-20);
        c.diasVigencia = 30; // con la regla de hoy (5 días) la placa cotizada sería vieja
        c.precios.push_back({QStringLiteral("Placa"), QStringLiteral("1,20 x 2,40 m"), 80000, kMonedaPesos, kHoy.addDays(-25), QString()});
        const Presupuesto p = presupuestoObra(materiales, obra, hoy, kHoy);
        QCOMPARE(p.materiales.size(), size_t(3));
        QCOMPARE(p.materiales[0].precioUnitario, std::optional<Centavos>(80000)); // la congelada
        QVERIFY(!p.materiales[0].deHoy);
        QVERIFY(!p.materiales[0].viejo);
        QVERIFY(!p.materiales[1].sePide());
        QCOMPARE(p.materiales[2].precioUnitario, std::optional<Centavos>(50000)); // agregada después
        QVERIFY(p.materiales[2].deHoy);
        // La cinta de cero unidades no deja el total incompleto ni sale en la cuenta.
        QCOMPARE(p.sinPrecio, 0);
        QCOMPARE(p.totalMateriales, 800000 + 100000);
        const QString csv = csvPresupuesto(p, obra);
        QVERIFY(!csv.contains(QStringLiteral("Cinta")));
        QVERIFY2(csv.contains(QStringLiteral("Masilla;balde;2;500,00;1000,00;13/12/2026;;precio de hoy")), qPrintable(csv));
        QVERIFY(p.manoDeObra[0].deHoy);
        QCOMPARE(diasVigenciaDe(c, hoy), 30);
    }
};

QTEST_APPLESS_MAIN(PruebaPresupuestoOrden)
#include "test_presupuesto_orden.moc"
