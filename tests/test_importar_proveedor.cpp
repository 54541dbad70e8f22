// Las listas de proveedor como llegan de verdad: un membrete arriba de los títulos (con la fecha de
// los precios), una columna de códigos que no es el material, precio sin IVA y con IVA, comas
// decimales sin comillas en un archivo separado por comas, números que pueden ser miles o
// decimales, Windows-1252, UTF-16 y UTF-8 con un byte suelto. Ningún precio se lee 0 ni por 100:
// o se lee bien o la fila dice por qué no.
#include "apoyo/apoyo_nucleo.h"

#include "precios/importar_precios.h"

#include <QStringEncoder>
#include <QTest>

using namespace tabicor;

namespace {

const std::vector<ProductoCatalogo> kProductos = {
    {QStringLiteral("Placa estándar"), QStringLiteral("12,5 mm")},
    {QStringLiteral("Masilla"), QStringLiteral("bolsa x 100")},
    {QStringLiteral("Cinta “papel”"), QStringLiteral("rollo")},
};

Importacion importar(const QByteArray &bytes, TablaProveedor *leida = nullptr)
{
    const TablaProveedor tabla = leerTextoProveedor(bytes, QStringLiteral("lista.csv"));
    if (leida)
        *leida = tabla;
    return emparejarFilas(tabla, adivinarColumnas(tabla.titulos), kProductos);
}

QByteArray utf16(const QString &t)
{
    QStringEncoder e(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return e(t);
}

} // namespace

Q_DECLARE_METATYPE(std::optional<qint64>)

class PruebaImportarProveedor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararLocalidad(); }

    // Cada archivo da el precio de la primera fila, o un error que lo dice.
    void precioDeLaPrimeraFila_data()
    {
        QTest::addColumn<QByteArray>("archivo");
        QTest::addColumn<std::optional<qint64>>("centavos");
        QTest::addColumn<QString>("error");
        QTest::newRow("coma decimal sin comillas") << QByteArray("Descripción,Medida,Precio\nMasilla,bolsa x 100,0,99\n")
                                                   << std::optional<qint64>() << "la fila tiene 4 campos y los títulos 3";
        QTest::newRow("miles y decimales sin comillas") << QByteArray("Descripción,Medida,Precio\nMasilla,bolsa x 100,45.000,50\n")
                                                        << std::optional<qint64>() << "la fila tiene 4 campos";
        QTest::newRow("entre comillas") << QByteArray("Descripción,Medida,Precio\nMasilla,bolsa x 100,\"45.000,50\"\n")
                                        << std::optional<qint64>(4500050) << QString();
        QTest::newRow("punto decimal") << QByteArray("Descripción;Medida;Precio\nMasilla;bolsa x 100;45000.50\nPlaca estándar;12,5 mm;1,234.5\n")
                                       << std::optional<qint64>(4500050) << QString();
        QTest::newRow("miles o decimales, sin decidir") << QByteArray("Descripción;Medida;Precio\nMasilla;bolsa x 100;1.234\n")
                                                        << std::optional<qint64>() << "puede ser miles o decimales";
        QTest::newRow("decidido por otra celda") << QByteArray("Descripción;Medida;Precio\nMasilla;bolsa x 100;1.234\nPlaca estándar;12,5 mm;99,90\n")
                                                 << std::optional<qint64>(123400) << QString();
        QTest::newRow("mezcla de formatos") << QByteArray("Descripción;Medida;Precio\nMasilla;bolsa x 100;1,5\nPlaca estándar;12,5 mm;2.5\n")
                                            << std::optional<qint64>() << "mezcla coma decimal y punto decimal";
        QTest::newRow("membrete arriba y código") << QByteArray("Corralón Sur - Lista de precios al 01/12/2026\n"
                                                                "Precios en pesos, sujetos a cambio\n"
                                                                "\n"
                                                                "Artículo;Descripción;Medida;Precio\n"
                                                                "4410;Masilla;bolsa x 100;\"1.250,00\"\n")
                                                  << std::optional<qint64>(125000) << QString();
        QTest::newRow("Windows-1252") << QByteArray("Descripción;Medida;Precio\nCinta \x93papel\x94;rollo;\"2.500,00\"\n")
                                      << std::optional<qint64>(250000) << QString();
        QTest::newRow("UTF-16 (Texto Unicode)") << utf16(QStringLiteral("Descripción\tMedida\tPrecio\r\nCinta “papel”\trollo\t2.500,00\r\n"))
                                                << std::optional<qint64>(250000) << QString();
    }

    void precioDeLaPrimeraFila()
    {
        QFETCH(QByteArray, archivo);
        QFETCH(std::optional<qint64>, centavos);
        QFETCH(QString, error);
        const Importacion imp = importar(archivo);
        QVERIFY(!imp.filas.empty());
        const FilaImportada &f = imp.filas[0];
        QCOMPARE(f.centavos, centavos);
        if (error.isEmpty()) {
            QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
            QVERIFY2(f.producto >= 0, qPrintable(f.material));
        } else {
            QVERIFY2(f.error.contains(error, Qt::CaseInsensitive), qPrintable(f.error));
            QVERIFY(!problemasImportacion(imp).isEmpty());
        }
    }

    // El membrete no es la tabla: los títulos son los de abajo, y la fecha del membrete la de los precios.
    void membreteYFecha()
    {
        TablaProveedor t;
        importar(QByteArray("Corralón Sur, lista de precios, vigente desde 01/12/2026\n"
                            "Artículo;Descripción;Medida;Precio\n4410;Masilla;bolsa x 100;1.250,00\n"),
                 &t);
        QCOMPARE(t.lineaTitulos, 2);
        QCOMPARE(t.titulos.size(), 4);
        QCOMPARE(t.fecha, QDate(2026, 12, 1));
        QCOMPARE(t.filas.size(), size_t(1));
        QCOMPARE(adivinarColumnas(t.titulos).material, 1); // "Artículo" trae códigos: el material es la descripción
    }

    void codificaciones_data()
    {
        QTest::addColumn<QByteArray>("archivo");
        QTest::addColumn<QString>("codificacion");
        QTest::addColumn<QString>("material");
        QTest::newRow("UTF-8") << QStringLiteral("Descripción;Medida;Precio\nCinta “papel”;rollo;1\n").toUtf8() << "UTF-8"
                               << "Cinta “papel”";
        // Un byte suelto de Latin-1 en una línea no cambia las demás, que siguen en UTF-8.
        QTest::newRow("UTF-8 con un byte suelto")
            << QStringLiteral("Descripción;Medida;Precio\nCinta “papel”;rollo;1\n").toUtf8() + QByteArray("Ca\xF1o;u.;2\n")
            << "UTF-8 y Windows-1252" << "Cinta “papel”";
        QTest::newRow("Windows-1252") << QByteArray("Descripci\xF3n;Medida;Precio\nCinta \x93papel\x94;rollo;1\n") << "Windows-1252"
                                      << "Cinta “papel”";
        QTest::newRow("UTF-16") << utf16(QStringLiteral("Descripción;Medida;Precio\nCinta “papel”;rollo;1\n")) << "UTF-16"
                                << "Cinta “papel”";
    }

    void codificaciones()
    {
        QFETCH(QByteArray, archivo);
        QFETCH(QString, codificacion);
        QFETCH(QString, material);
        TablaProveedor t;
        const Importacion imp = importar(archivo, &t);
        QCOMPARE(t.codificacion, codificacion);
        QCOMPARE(t.titulos[0], QStringLiteral("Descripción"));
        QCOMPARE(imp.filas[0].material, material);
    }

    // Con precio sin IVA y con IVA, no se elige solo; con uno, ese. Si el precio elegido incluye
    // el IVA, la lista guarda el precio sin él: el presupuesto no lo cobra dos veces.
    void conYSinIva()
    {
        const QStringList dos = {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Precio s/IVA"),
                                 QStringLiteral("Precio c/IVA")};
        ColumnasProveedor c = adivinarColumnas(dos);
        QCOMPARE(c.precio, -1);
        QCOMPARE(c.precioSinIva, 2);
        QCOMPARE(c.precioConIva, 3);
        c = adivinarColumnas({QStringLiteral("Descripción"), QStringLiteral("Precio final con IVA")});
        QCOMPARE(c.precio, 1);
        QCOMPARE(c.precioConIva, 1);

        TablaProveedor t = leerTextoProveedor(QByteArray("Descripción;Medida;Precio s/IVA;Precio c/IVA\n"
                                                         "Masilla;bolsa x 100;\"1.000,00\";\"1.210,00\"\n"),
                                              QStringLiteral("lista.csv"));
        ColumnasProveedor col = adivinarColumnas(t.titulos);
        QVERIFY(!problemasImportacion(emparejarFilas(t, col, kProductos)).isEmpty()); // sin elegir, no se importa
        col.precio = col.precioConIva; // el usuario eligió el precio con IVA, que incluye 21 %
        const Importacion imp = emparejarFilas(t, col, kProductos);
        ListaPrecios lista;
        QCOMPARE(aplicarImportacion(imp, kProductos, lista, QDate(2026, 12, 1), {}, kMonedaPesos, 2100, QDate(2026, 12, 14)), 1);
        QCOMPARE(lista.buscar(QStringLiteral("Masilla"), QStringLiteral("bolsa x 100"))->centavos, 100000);
        // Una fecha de precios posterior a hoy no se acepta.
        QVERIFY_THROWS_EXCEPTION(ErrorPrecios, aplicarImportacion(imp, kProductos, lista, QDate(2027, 12, 1), {}, kMonedaPesos,
                                                                  std::nullopt, QDate(2026, 12, 14)));
    }

    // Las sugerencias para una fila sin pareja: la más parecida primero, nada que no se parezca.
    void sugerenciasPorParecido()
    {
        const std::vector<ProductoCatalogo> productos = {{QStringLiteral("Montante 70"), QStringLiteral("2,60 m")},
                                                         {QStringLiteral("Placa estándar"), QStringLiteral("12,5 mm")},
                                                         {QStringLiteral("Montante 35"), QStringLiteral("2,60 m")},
                                                         {QStringLiteral("Tornillo T1"), QStringLiteral("caja x 1000")}};
        FilaImportada fila;
        fila.material = QStringLiteral("MONTANTE 70 x 2,60");
        fila.medida = QStringLiteral("galvanizado");
        const std::vector<int> s = sugerencias(fila, productos, 2);
        QCOMPARE(s, (std::vector<int>{0, 2}));
        fila.material = QStringLiteral("placa estandar 12.5");
        fila.medida.clear();
        QCOMPARE(sugerencias(fila, productos).front(), 1);
        fila.material = QStringLiteral("qqq");
        QVERIFY(sugerencias(fila, productos).empty());
    }

    // 50.000 filas se leen.
    void cincuentaMilFilas()
    {
        QByteArray archivo = "Descripción;Medida;Precio\n";
        for (int i = 0; i < kFilasMaximasProveedor; ++i)
            archivo += "Producto " + QByteArray::number(i) + ";u.;\"1.234,56\"\n";
        const Importacion imp = importar(archivo);
        QCOMPARE(imp.filas.size(), size_t(kFilasMaximasProveedor));
        QCOMPARE(imp.filas.back().centavos, std::optional<qint64>(123456));
    }
};

QTEST_APPLESS_MAIN(PruebaImportarProveedor)
#include "test_importar_proveedor.moc"
