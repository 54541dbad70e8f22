// Lo que se pide es lo que un constructor compraría: cada perfil del largo de venta que pide menos
// acero, cada placa del largo que pide menos placa según cómo se coloca en la pared, y un perfil que el
// sistema no deja empalmar nunca sale de dos piezas a tope.
#include "apoyo/apoyo_nucleo.h"
#include "apoyo/catalogo_enviado.h"
#include "calc/aberturas.h"
#include "catalog/conexion.h"
#include "obra/calculo_obra.h"
#include "obra/obra.h"

#include <QTest>
#include <algorithm>

using namespace tabicor;
using prueba::CatalogoEnviado;

Q_DECLARE_METATYPE(tabicor::Partida)

namespace {

Partida partida(const QString &familia, qlonglong id, double superficie, double longitud)
{
    Partida p;
    p.familia = familiaDeCodigo(familia).value();
    p.idSistema = id;
    p.superficie = superficie;
    p.longitud = longitud;
    if (p.familia == Familia::Cielorrasos)
        p.tipoCielorraso = TipoCielorraso::JuntaTomada;
    return p;
}

Abertura puerta(double ancho, double alto)
{
    Abertura a;
    a.tipo = TipoAbertura::Puerta;
    a.ancho = ancho;
    a.alto = alto;
    return a;
}

const CantidadMaterial *linea(const std::vector<CantidadMaterial> &m, const QString &material)
{
    const auto it = std::find_if(m.begin(), m.end(), [&](const CantidadMaterial &c) { return c.material == material; });
    return it == m.end() ? nullptr : &*it;
}

} // namespace

class PruebaCompra : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararLocalidad(); }

    void comoLoPideUnConstructor_data()
    {
        QTest::addColumn<Partida>("p");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("medida");
        QTest::addColumn<double>("cantidad");
        QTest::addColumn<int>("piezaEntera"); // mm de una pieza que debe salir entera; 0 si no

        // Cielorraso 201 de 2,30 x 7,90 m: un portante de 7,90 m (dos fajas de 1,15 m) y 19 secundarios
        // de 2,30 m (20 fajas a lo largo). De 2,60 m: 19 barras con un secundario cada una (sobran 0,30),
        // el portante 2,60 x 3 + 0,10, y los 0,10 en un sobrante: 22 barras, 57,2 m. De 3,00 m: 19 + 2 +
        // 1 = 22 barras, 66 m; de 4,00 m: 19 + 2 = 21 barras, 84 m. Se piden 22 de 2,60 m (≤ 60 m).
        QTest::newRow("cielorraso 201, 2,30 x 7,90 m: CD") << partida(QStringLiteral("C"), 201, 2.3 * 7.9, 2 * (2.3 + 7.9))
                                                           << "Perfil CD 60 x 27 mm" << "barra de 2,60 m" << 22.0 << 0;
        // Pared 3 de 5,20 x 2,60 m: dos soleras de 5,20 m. De 2,60 m, 2,60 + 2,60 cada una: 4 barras,
        // 10,4 m sin sobrante; de 3,00 m, 3,00 + 2,20: 4 barras, 12 m; de 4,00 m, 4,00 + 1,20 y los dos
        // restos en una: 3 barras, 12 m.
        QTest::newRow("pared 3, 5,20 x 2,60 m: soleras") << partida(QStringLiteral("P"), 3, 5.2 * 2.6, 5.2) << "Solera 70 mm"
                                                         << "barra de 2,60 m" << 4.0 << 0;
        // Pared 3 de 3,60 x 2,60 m: tres columnas de 1,20 m por cara, ninguna angosta: 6 placas de 2,60 m
        // (18,72 m²) y no 6 de 3,00 m (21,6 m²).
        QTest::newRow("pared 3, 3,60 x 2,60 m: placas") << partida(QStringLiteral("P"), 3, 3.6 * 2.6, 3.6) << "Placa estándar 12,5 mm"
                                                        << "1,20 x 2,60 m" << 6.0 << 0;
        // Pared 25 (montantes de 100 mm que no se empalman) de 6 x 2,60 m con un vano de 3,20 x 2,10 m:
        // 16 montantes, quita ⌈3,20 / 0,40⌉ − 1 = 7 y agrega 4 jambas: 13 de 2,60 m; 7 cortos de 0,50 m
        // sobre el dintel y el montante del dintel de 3,20 m, entero. Ninguna barra de 2,60 ni de 3,00 m
        // lo da: de 4,00 m, el de 3,20 m con un corto y cada montante con dos cortos: 14 barras.
        Partida p25 = partida(QStringLiteral("P"), 25, 6 * 2.6, 6);
        p25.aberturas = {puerta(3.2, 2.1)};
        QTest::newRow("pared 25, 6 x 2,60 m con un vano de 3,20 m: montantes")
            << p25 << "Montante 100 mm" << "barra de 4,00 m" << 14.0 << 3200;
    }

    void comoLoPideUnConstructor()
    {
        QFETCH(Partida, p);
        QFETCH(QString, material);
        QFETCH(QString, medida);
        QFETCH(double, cantidad);
        QFETCH(int, piezaEntera);
        CatalogoEnviado cat;
        const std::optional<std::vector<CantidadMaterial>> m = materialesPartida(cat.cn(), p);
        QVERIFY(m);
        const CantidadMaterial *c = linea(*m, material);
        QVERIFY2(c, qPrintable(material));
        QCOMPARE(c->medida, medida);
        QCOMPARE(std::ceil(c->cantidad - 1e-9), cantidad);
        if (piezaEntera > 0)
            QVERIFY(std::count(c->piezasMm.begin(), c->piezasMm.end(), piezaEntera) >= 1);
    }

    // Cada sistema enviado con un perfil que no se empalma, con un vano más ancho que su barra más
    // larga y a la altura máxima que la barra da entera y a una mayor: cada pieza de ese perfil es un
    // montante entero, un corto sobre el dintel o el montante entero del dintel, y sale de su barra.
    void ningunEmpalmeProhibido()
    {
        CatalogoEnviado cat;
        Recordset rs = cat.cn().consultar(QStringLiteral("SELECT DISTINCT d.Id_TemplateCalculo, d.Producto FROM DisposicionPerfiles d "
                                                         "JOIN AberturasSistema a ON a.Id_TemplateCalculo = d.Id_TemplateCalculo "
                                                         "WHERE d.Solape IS NULL AND d.Id_TemplateCalculo < 100"));
        int sistemas = 0;
        for (; !rs.eof(); rs.moveNext(), ++sistemas) {
            const qlonglong id = rs.campo(0).toLongLong();
            const QString producto = rs.campo(1).toString();
            for (const double alto : {2.6, 4.5}) {
                Partida p = partida(QStringLiteral("P"), id, 6 * alto, 6);
                p.aberturas = {puerta(4.4, 2.1)};
                const QString caso = QStringLiteral("sistema %1 de %2 m de alto").arg(id).arg(alto);
                const std::optional<std::vector<CantidadMaterial>> m = materialesPartida(cat.cn(), p);
                QVERIFY2(m, qPrintable(caso));
                const CantidadMaterial *c = linea(*m, producto);
                QVERIFY2(c && !c->piezasMm.empty(), qPrintable(caso));
                const int altoMm = qRound(alto * 1000);
                for (const int pieza : c->piezasMm) {
                    QVERIFY2(pieza == altoMm || pieza == altoMm - 2100 || pieza == 4400,
                             qPrintable(QStringLiteral("%1: pieza de %2 mm").arg(caso).arg(pieza)));
                    QVERIFY2(pieza <= c->largoBarraMm, qPrintable(caso));
                }
                QVERIFY2(std::count(c->piezasMm.begin(), c->piezasMm.end(), 4400) >= 1, qPrintable(caso));
            }
        }
        QVERIFY(sistemas >= 2); // las paredes 23 y 25
    }
};

QTEST_APPLESS_MAIN(PruebaCompra)
#include "test_compra.moc"
