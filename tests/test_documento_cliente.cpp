// El presupuesto que recibe el cliente: lleva lo que un presupuesto de verdad lleva (emisor,
// número, renglones numerados con unidad, IVA por su tasa, el total en letras, la validez, las
// condiciones, la aceptación, "Página N de M") y nada de la cocina: ni el margen, ni las fechas
// de los precios, ni los proveedores, ni los avisos de precios viejos. El margen queda repartido
// en los renglones sin perder ni sumar un centavo.
#include "apoyo/apoyo_nucleo.h"

#include "precios/presupuesto_cliente.h"
#include "print/documento_cliente.h"
#include "print/impresora_grabadora.h"

#include <QTest>

using namespace tabicor;

namespace {

const QDate kHoy(2026, 12, 14);

// Tres renglones: dos materiales (uno con un precio viejo) y la mano de obra de una pared.
struct Caso
{
    Obra obra;
    Presupuesto presupuesto;
    Caso(int lineasDeMas = 0)
    {
        obra.nombre = QStringLiteral("Casa Núñez");
        Partida pared;
        pared.superficie = 12.35;
        pared.nombre = QStringLiteral("Baño");
        obra.partidas.push_back(pared);
        obra.cotizacion.margen = 1500;
        obra.cotizacion.impuesto = 2100;
        ListaPrecios lista;
        lista.fijar({QStringLiteral("Placa ST 12,5 mm"), QStringLiteral("1,20 x 2,40 m"), 1234567, kMonedaPesos, kHoy.addDays(-40),
                     QStringLiteral("Corralón Sur")});
        lista.fijar({QStringLiteral("Tornillo T2"), QStringLiteral("caja x 1000"), 899950, kMonedaPesos, kHoy, QString()});
        lista.manoDeObra.paredes = 123456;
        std::vector<MaterialObra> materiales = {{QStringLiteral("Placa ST 12,5 mm"), QStringLiteral("1,20 x 2,40 m"), 11, 11, {}, QStringLiteral(" u.")},
                                                {QStringLiteral("Tornillo T2"), QStringLiteral("caja x 1000"), 1, 1, {}, QStringLiteral(" u.")},
                                                {QStringLiteral("Cinta"), QStringLiteral("rollo"), 0, 0}};
        for (int i = 0; i < lineasDeMas; ++i)
            materiales.push_back({QStringLiteral("Material %1 con un nombre largo que ocupa más de una línea en la tabla del presupuesto").arg(i),
                                  QStringLiteral("medida"), 3, 3});
        presupuesto = calcularPresupuesto(materiales, obra.partidas, lista, {1500, 2100, kHoy});
    }
    DatosDocumentoCliente datos(const QString &condicion = QStringLiteral("Responsable inscripto")) const
    {
        DatosDocumentoCliente d;
        d.emisor.nombre = QStringLiteral("Durlock y Techos Pérez");
        d.emisor.cuit = QStringLiteral("20-12345678-9");
        d.emisor.condicionIva = condicion;
        d.emisor.domicilio = QStringLiteral("Av. Mitre 1234, Avellaneda");
        d.emisor.telefono = QStringLiteral("11 5555-1234");
        d.emisor.condicionesPago = QStringLiteral("50 % al aceptar, saldo contra entrega.");
        d.emisor.ajustePrecios = QStringLiteral("Los materiales se ajustan por el índice de la Cámara Argentina de la Construcción.");
        d.emisor.alcance = QStringLiteral("No incluye pintura ni retiro de escombros.");
        d.cliente = QStringLiteral("Sra. Peña");
        d.documentoCliente = QStringLiteral("27-23456789-4");
        d.nombreObra = obra.nombre;
        d.domicilioObra = QStringLiteral("Belgrano 550, Lanús");
        d.numero = 12;
        d.fecha = kHoy;
        d.diasValidez = 15;
        d.hoy = kHoy;
        d.cuenta = presupuestoCliente(presupuesto, obra);
        return d;
    }
};

QStringList textos(const DatosDocumentoCliente &d, int *paginas = nullptr)
{
    ImpresoraGrabadora imp;
    imprimirPresupuestoCliente(imp, d);
    QStringList r;
    for (const auto &op : imp.textos())
        r << op.texto;
    if (paginas) {
        *paginas = 1;
        for (const auto &op : imp.operaciones())
            *paginas += op.tipo == ImpresoraGrabadora::NuevaPagina;
    }
    return r;
}

} // namespace

class PruebaDocumentoCliente : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararLocalidad(); }

    void loQueLlevaYLoQueNo()
    {
        const Caso caso;
        const QStringList papel = textos(caso.datos());
        const QString todo = papel.join(u'\n');
        for (const QString &debe : {QStringLiteral("PRESUPUESTO"), QStringLiteral("N.º 00000012"), QStringLiteral("Durlock y Techos Pérez"),
                                    QStringLiteral("CUIT 20-12345678-9"), QStringLiteral("Responsable inscripto"),
                                    QStringLiteral("27-23456789-4"), QStringLiteral("Belgrano 550, Lanús"),
                                    QStringLiteral("Válido hasta el 29/12/2026"), QStringLiteral("Mano de obra: Baño"),
                                    QStringLiteral("IVA 21 %"), QStringLiteral("50 % al aceptar, saldo contra entrega."),
                                    QStringLiteral("Firma del cliente"), QStringLiteral("Página 1 de 1")})
            QVERIFY2(todo.contains(debe), qPrintable(debe));
        // Nada de la cocina: ni margen, ni fechas de los precios, ni proveedor, ni viejo.
        for (const QString &no : {QStringLiteral("Margen"), QStringLiteral("margen"), QStringLiteral("03/11/2026"), QStringLiteral("Corralón"),
                                  QStringLiteral("iejo"), QStringLiteral("VIEJO"), QStringLiteral("redondea"), QStringLiteral("Cinta")})
            QVERIFY2(!todo.contains(no), qPrintable(no));
        // Renglones numerados: dos materiales y la mano de obra (la cinta de cero unidades no va).
        QCOMPARE(caso.datos().cuenta.items.size(), size_t(3));
        QVERIFY(papel.contains(QStringLiteral("3")));
        QVERIFY(!papel.contains(QStringLiteral("4")));
    }

    // El margen repartido: los renglones suman el subtotal con margen, y el IVA y el total son los
    // de la cuenta de la obra.
    void margenRepartidoSinPerderCentavos()
    {
        const Caso caso;
        const PresupuestoCliente c = caso.datos().cuenta;
        Centavos suma = 0;
        for (const ItemCliente &it : c.items)
            suma += it.importe.value_or(0);
        QCOMPARE(suma, caso.presupuesto.subtotal + caso.presupuesto.margen);
        QCOMPARE(c.subtotal + c.iva, caso.presupuesto.total);
        const QStringList papel = textos(caso.datos());
        QVERIFY(papel.contains(textoDinero(caso.presupuesto.total)));
        QVERIFY(papel.join(u' ').contains(QStringLiteral("Son pesos %1.").arg(importeEnLetras(caso.presupuesto.total))));
    }

    // Un monotributista no discrimina el IVA: sin subtotal ni línea de IVA, solo el total.
    void monotributistaSinIva()
    {
        const Caso caso;
        const QString todo = textos(caso.datos(QStringLiteral("Monotributista"))).join(u'\n');
        QVERIFY(!todo.contains(QStringLiteral("IVA 21 %")));
        QVERIFY(todo.contains(QStringLiteral("Total")));
    }

    void vencido()
    {
        const Caso caso;
        DatosDocumentoCliente d = caso.datos();
        d.hoy = kHoy.addDays(185);
        QVERIFY(textos(d).contains(QStringLiteral("VENCIDO el 29/12/2026")));
    }

    // Una tabla larga sigue en otras páginas, con sus títulos repetidos y "Página N de M" en cada una.
    void variasPaginas()
    {
        const Caso caso(60);
        int paginas = 0;
        const QStringList papel = textos(caso.datos(), &paginas);
        QVERIFY(paginas >= 3);
        for (int n = 1; n <= paginas; ++n)
            QVERIFY2(papel.contains(QStringLiteral("Página %1 de %2").arg(n).arg(paginas)), qPrintable(QString::number(n)));
        QVERIFY(papel.count(QStringLiteral("Descripción")) >= paginas - 1);
    }

    void enLetras_data()
    {
        QTest::addColumn<qlonglong>("centavos");
        QTest::addColumn<QString>("texto");
        QTest::newRow("cero") << 0LL << "cero con 00/100";
        QTest::newRow("uno") << 100LL << "un con 00/100";
        QTest::newRow("cien") << 10000LL << "cien con 00/100";
        QTest::newRow("ciento uno") << 10150LL << "ciento un con 50/100";
        QTest::newRow("veintiún mil") << 2100000LL << "veintiún mil con 00/100";
        QTest::newRow("un millón") << 100000000LL << "un millón con 00/100";
        QTest::newRow("total de una obra") << 129322437LL << "un millón doscientos noventa y tres mil doscientos veinticuatro con 37/100";
        QTest::newRow("millones") << 4517000099LL << "cuarenta y cinco millones ciento setenta mil con 99/100";
        QTest::newRow("el máximo") << 99999999999LL << "novecientos noventa y nueve millones novecientos noventa y nueve mil "
                                                       "novecientos noventa y nueve con 99/100";
    }

    void enLetras()
    {
        QFETCH(qlonglong, centavos);
        QFETCH(QString, texto);
        QCOMPARE(importeEnLetras(centavos), texto);
    }
};

PRUEBA_GUI_MAIN(PruebaDocumentoCliente)
#include "test_documento_cliente.moc"
