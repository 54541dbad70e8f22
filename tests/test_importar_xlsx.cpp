// Las listas en planilla .xlsx: un libro hecho con libxlsxwriter (membrete, títulos, textos y
// números) se lee como el CSV equivalente; la cuenta del presupuesto exportada a .xlsx vuelve a
// leerse igual; y lo que un libro ajeno puede traer (una bomba de compresión, un ZIP roto) se
// rechaza con un mensaje, sin colgarse ni caerse.
#include "apoyo/apoyo_nucleo.h"

#include "exportar/planilla_xlsx.h"
#include "precios/importar_precios.h"
#include "precios/leer_xlsx.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <quazip.h>
#include <quazipfile.h>

using namespace tabicor;

namespace {

const std::vector<ProductoCatalogo> kProductos = {
    {QStringLiteral("Placa estándar"), QStringLiteral("12,5 mm")},
    {QStringLiteral("Masilla"), QStringLiteral("bolsa x 100")},
};

// La lista de un proveedor como la guarda su planilla, hecha con libxlsxwriter por
// apoyo/lista_proveedor_xlsx.c: membrete con la fecha, títulos en la tercera fila, precios como
// números (uno con más de dos decimales) y un código numérico.
QByteArray libroDeProveedor()
{
    QFile f(QStringLiteral(TABICOR_DIR_FUENTES "/tests/apoyo/lista_proveedor.xlsx"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Un ZIP con una sola parte que se descomprime en `bytes` ceros.
QByteArray zipConParte(const QString &ruta, qint64 bytes)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    QuaZipFile parte(&zip);
    parte.open(QIODevice::WriteOnly, QuaZipNewInfo(ruta));
    const QByteArray ceros(1024 * 1024, '\0');
    for (qint64 escrito = 0; escrito < bytes; escrito += ceros.size())
        parte.write(ceros);
    parte.close();
    zip.close();
    return buffer.data();
}

QString mensaje(const QByteArray &bytes)
{
    try {
        leerTextoProveedor(bytes, QStringLiteral("lista.xlsx"));
    } catch (const ErrorPrecios &e) {
        return e.mensaje();
    }
    return {};
}

} // namespace

class PruebaImportarXlsx : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararLocalidad(); }

    void listaDeProveedor()
    {
        const TablaProveedor t = leerTextoProveedor(libroDeProveedor(), QStringLiteral("lista.xlsx"));
        QCOMPARE(t.lineaTitulos, 3);
        QCOMPARE(t.fecha, QDate(2026, 12, 1));
        QCOMPARE(t.titulos, (QStringList{"Artículo", "Descripción", "Medida", "Precio s/IVA"}));
        const Importacion imp = emparejarFilas(t, adivinarColumnas(t.titulos), kProductos);
        QCOMPARE(imp.filas.size(), size_t(3));
        QCOMPARE(imp.filas[0].linea, 4);
        QCOMPARE(imp.filas[0].producto, 0);
        QCOMPARE(imp.filas[0].centavos, std::optional<Centavos>(1234567));
        QCOMPARE(imp.filas[1].centavos, std::optional<Centavos>(4500000));
        // 1,005 no es un importe en centavos: se rechaza, no se redondea callado.
        QVERIFY2(imp.filas[2].error.contains(QStringLiteral("más de dos decimales")), qPrintable(imp.filas[2].error));
    }

    // La cuenta exportada a .xlsx se vuelve a leer con sus textos y sus importes.
    void exportadaYLeida()
    {
        HojaPlanilla h;
        h.nombre = QStringLiteral("Presupuesto: obra [1]");
        h.filas = {{CeldaPlanilla::deTexto(QStringLiteral("Material")), CeldaPlanilla::deTexto(QStringLiteral("Importe"))},
                   {CeldaPlanilla::deTexto(QStringLiteral("=HYPERLINK(\"x\")")), CeldaPlanilla::deDinero(1234567)},
                   {CeldaPlanilla::deTexto(QStringLiteral("Placa")), CeldaPlanilla::deDinero(99)}};
        const HojaLeida leida = leerHojaXlsx(libroXlsx({h}), QStringLiteral("cuenta.xlsx"));
        QCOMPARE(leida.filas.size(), size_t(3));
        QCOMPARE(leida.filas[1], (QStringList{"=HYPERLINK(\"x\")", "12345.67"})); // un texto, nunca una fórmula
        QCOMPARE(leida.filas[2], (QStringList{"Placa", "0.99"}));
        QCOMPARE(csvDeHoja(h), QStringLiteral("Material;Importe\n\"'=HYPERLINK(\"\"x\"\")\";12345,67\nPlaca;0,99\n"));
    }

    // Un número se muestra con sus decimales y el libro guarda el valor entero; lo que falta es
    // "—" en pantalla y en CSV y una celda en blanco en el libro.
    void vaciaYDecimales()
    {
        HojaPlanilla h;
        h.filas = {{CeldaPlanilla::deTexto(QStringLiteral("Peso")), CeldaPlanilla::deTexto(QStringLiteral("Altura")),
                     CeldaPlanilla::deTexto(QStringLiteral("Placas"))},
                   {CeldaPlanilla::deNumero(24.456, 1), CeldaPlanilla::vacia(), CeldaPlanilla::deNumero(2.5)}};
        QCOMPARE(textoCeldaPlanilla(h.filas[1][0]), QStringLiteral("24,5"));
        QCOMPARE(textoCeldaPlanilla(h.filas[1][1]), QStringLiteral("—"));
        QCOMPARE(csvDeHoja(h), QStringLiteral("Peso;Altura;Placas\n24,5;—;2,5\n"));
        const HojaLeida leida = leerHojaXlsx(libroXlsx({h}), QStringLiteral("hoja.xlsx"));
        QCOMPARE(leida.filas.size(), size_t(2));
        QCOMPARE(leida.filas[1].value(0), QStringLiteral("24.456"));
        QCOMPARE(leida.filas[1].value(1), QString());
        QCOMPARE(leida.filas[1].value(2), QStringLiteral("2.50"));
    }

    void librosMalos_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("bomba de compresión") << zipConParte(QStringLiteral("xl/worksheets/sheet1.xml"), 100LL * 1024 * 1024)
                                             << "se descomprime en más de 96 MB";
        QTest::newRow("ZIP roto") << QByteArray("PK\x03\x04 esto no es un zip") << "no es un archivo ZIP sano";
        QTest::newRow("ZIP sin hoja") << zipConParte(QStringLiteral("otra/cosa.txt"), 10) << "no tiene ninguna hoja";
    }

    void librosMalos()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const QString m = mensaje(bytes);
        QVERIFY2(m.contains(error), qPrintable(m));
        QVERIFY(m.contains(QStringLiteral("No se importó nada")));
    }
};

QTEST_APPLESS_MAIN(PruebaImportarXlsx)
#include "test_importar_xlsx.moc"
