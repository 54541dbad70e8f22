// La lista de precios del usuario, la cuenta en dinero de una obra y la importación de la lista de
// un proveedor: lo que se guarda se vuelve a leer igual, lo ajeno se rechaza con un mensaje, los
// importes salen exactos en centavos y una importación mala no escribe nada.
#include "apoyo/apoyo_nucleo.h"

#include "obra/calculo_obra.h"
#include "precios/importar_precios.h"
#include "precios/presupuesto.h"
#include "precios/productos_catalogo.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using namespace tabicor;

namespace {

// Tests the price-list module with Qt Test. It covers reading amounts and formatting money by
// locale, saving and reopening the SQLite price list, refusing foreign or damaged list files,
// budget arithmetic in centavos, and importing a supplier CSV. The helpers at the top build
// fixtures: raw files, a damaged list, and a five-product catalog whose index order the import
// tests rely on. They also supply importar, which runs the same open, read, match, apply and save
// chain as the window. Tests that expect a refusal take prueba::huella of the list file first,
// require it unchanged afterwards, and list the folder to require that no extra file is left
// behind.
void ejecutarSql(const QString &ruta, const QString &sql)
{
    prueba::ejecutarSql(ruta, sql);
}

// Writes the bytes as given and truncates any existing file; the checks record a failure in the
// running test if the file won't open or the write comes up short.
void escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Una lista de precios de verdad con la página de su esquema pisada: SQLite la abre y dice que
// está dañada ("malformed").
QByteArray listaDanada()
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("precios.db"));
    ListaPrecios lista;
    // Saves a real one-price list so the file starts with a valid SQLite header and schema before
    // it is damaged.
    lista.fijar({QStringLiteral("Placa"), QString(), 5, QStringLiteral("ARS"), QDate(2026, 12, 1), QString()});
    guardarListaPrecios(lista, ruta);
    QFile f(ruta);
    // If the saved file can't be read back, an empty array is returned.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    // Overwrites bytes 100 to 399 with 0xA5. The 100-byte SQLite header stays intact, so the file
    // still looks like SQLite, but the schema page after it is unreadable. The size check stops
    // early on a shorter file.
    for (qsizetype i = 100; i < 400 && i < bytes.size(); ++i)
        bytes[i] = char(0xA5);
    return bytes;
}

// Returns the message of the ErrorPrecios thrown by abrirListaPrecios, or an empty string when the
// file opens; exceptions of other types pass through.
QString mensajeAlAbrir(const QString &ruta)
{
    try {
        abrirListaPrecios(ruta);
    } catch (const ErrorPrecios &e) {
        return e.mensaje();
    }
    return {};
}

// The catalog given to matching and applying. Tests refer to products by index, so order matters:
// 0 Placa estándar, 1 Montante 70, 2 Solera 70, 3 Tornillo T2, 4 Masilla.
const std::vector<ProductoCatalogo> kProductos = {
    {QStringLiteral("Placa estándar"), QStringLiteral("12,5 mm (1,20 x 2,40 m)")},
    {QStringLiteral("Montante 70"), QStringLiteral("2,60 m")},
    {QStringLiteral("Solera 70"), QStringLiteral("2,60 m")},
    {QStringLiteral("Tornillo T2"), QStringLiteral("caja x 1000")},
    {QStringLiteral("Masilla"), QStringLiteral("balde 32 kg")},
};

// Lo que hace la ventana al aceptar una importación: leer el archivo, emparejar con las columnas
// que propone, poner los precios y guardar la lista. Devuelve el mensaje de la falla, o vacío.
QString importar(const QString &csv, const QString &rutaLista)
{
    // Any ErrorPrecios from opening, reading, matching or applying skips guardarListaPrecios, so a
    // failing import leaves the list file as it was; importacionMala checks exactly that.
    try {
        ListaPrecios lista = abrirListaPrecios(rutaLista);
        const TablaProveedor tabla = leerArchivoProveedor(csv);
        const Importacion imp = emparejarFilas(tabla, adivinarColumnas(tabla.titulos), kProductos);
        // Every imported price gets this date, provider and currency.
        aplicarImportacion(imp, kProductos, lista, QDate(2026, 12, 1), QStringLiteral("Corralón"), QStringLiteral("ARS"));
        guardarListaPrecios(lista, rutaLista);
    } catch (const ErrorPrecios &e) {
        return e.mensaje();
    }
    return {};
}

} // namespace

class PruebaPrecios : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararLocalidad(); }

    // Each row gives a locale, the text typed, the expected centavos and, for refused rows, a
    // fragment of the error. The same text can pass in one locale and fail in another: 12.5 is
    // 1250 in en_US but refused in es_AR, where the dot only groups thousands.
    void leerImporte_data()
    {
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qlonglong>("centavos"); // -1: se rechaza
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("miles y decimales") << "es_AR" << "12.345,67" << 1234567LL << "";
        QTest::newRow("sin miles") << "es_AR" << "12345,67" << 1234567LL << "";
        QTest::newRow("un decimal") << "es_AR" << "0,5" << 50LL << "";
        // In es_AR the dot groups thousands, so $ 1.234 is 1234 pesos, 123400 centavos; 12.345,67
        // is 12345 pesos and 67 centavos, 1234567.
        QTest::newRow("signo pesos") << "es_AR" << "$ 1.234" << 123400LL << "";
        QTest::newRow("millones") << "es_AR" << "1.000.000" << 100000000LL << "";
        QTest::newRow("máximo") << "es_AR" << "999.999.999,99" << 99999999999LL << "";
        QTest::newRow("en_US") << "en_US" << "12,345.67" << 1234567LL << "";
        QTest::newRow("en_US punto") << "en_US" << "12.5" << 1250LL << "";
        QTest::newRow("negativo") << "es_AR" << "-5" << -1LL << "no puede ser negativo";
        QTest::newRow("exponente") << "es_AR" << "1e308" << -1LL << "sin exponentes";
        QTest::newRow("letras") << "es_AR" << "abc" << -1LL << "lleva letras";
        QTest::newRow("punto no es decimal") << "es_AR" << "12.5" << -1LL << "separadores no están bien puestos";
        // In es_AR, 1,234 has three digits after the decimal comma and is refused rather than read
        // as thousands.
        QTest::newRow("tres decimales") << "es_AR" << "1,234" << -1LL << "más de dos decimales";
        QTest::newRow("pasa del máximo") << "es_AR" << "1.000.000.000" << -1LL << "pasa del máximo";
        // Four hundred nines lie far beyond the range of qint64 centavos; the row expects a
        // refusal, not some wrapped value.
        QTest::newRow("cifras sin fin") << "es_AR" << QString(400, u'9') << -1LL << "demasiado grande";
        // Text made only of spaces counts as a missing amount.
        QTest::newRow("vacío") << "es_AR" << "  " << -1LL << "Falta el importe";
    }

    void leerImporte()
    {
        QFETCH(QString, localidad);
        QFETCH(QString, texto);
        QFETCH(qlonglong, centavos);
        QFETCH(QString, mensaje);
        const LecturaImporte l = tabicor::leerImporte(texto, QLocale(localidad));
        // A negative expected value marks a refused row: no value, and an error containing the
        // fragment; QVERIFY2 prints the actual error if it fails.
        if (centavos < 0) {
            QVERIFY(!l.valor);
            QVERIFY2(l.error.contains(mensaje), qPrintable(l.error));
        } else {
            QCOMPARE(l.valor, std::optional<qint64>(centavos));
            QVERIFY(l.error.isEmpty());
            // Lo que se muestra para editar se vuelve a leer igual.
            QCOMPARE(tabicor::leerImporte(textoImporte(centavos, QLocale(localidad)), QLocale(localidad)).valor, l.valor);
        }
    }

    void textoDinero_data()
    {
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<qlonglong>("centavos");
        QTest::addColumn<QString>("texto");
        // es_AR and en_US differ only in separators; the sign stays $ in every locale.
        QTest::newRow("es_AR") << "es_AR" << 1234567LL << "$ 12.345,67";
        QTest::newRow("en_US") << "en_US" << 1234567LL << "$ 12,345.67";
        // Pesos con cualquier configuración regional: una máquina en es_ES no cotiza en euros.
        QTest::newRow("es_ES") << "es_ES" << 1700000LL << "$ 17.000,00";
        QTest::newRow("cero") << "es_AR" << 0LL << "$ 0,00";
        // Más allá de lo que un double guarda con centavos exactos.
        QTest::newRow("enorme") << "es_AR" << 900719925474099399LL << "$ 9.007.199.254.740.993,99";
    }

    void textoDinero()
    {
        QFETCH(QString, localidad);
        QFETCH(qlonglong, centavos);
        QFETCH(QString, texto);
        // QLocale may separate with a non-breaking space; turning U+00A0 into an ordinary space
        // lets the expected strings use plain spaces.
        QCOMPARE(tabicor::textoDinero(centavos, QLocale(localidad)).replace(QChar(0x00A0), u' '), texto);
    }

    void guardarYAbrir()
    {
        QTemporaryDir dir;
        // The path is inside a datos folder that doesn't exist yet, so saving has to create it.
        const QString ruta = dir.filePath(QStringLiteral("datos/precios.db"));
        QVERIFY(abrirListaPrecios(ruta).precios().empty()); // sin archivo, una lista vacía
        ListaPrecios lista;
        lista.fijar({QStringLiteral("Placa estándar"), QStringLiteral("12,5 mm"), 1234567, QStringLiteral("ARS"), QDate(2026, 11, 2),
                     QStringLiteral("Corralón Núñez")});
        // This zero-priced entry is overwritten two lines down, so the saved list holds two
        // prices, not three.
        lista.fijar({QStringLiteral("Montante 70"), QStringLiteral("2,60 m"), 0, QStringLiteral("ARS"), QDate(2026, 12, 1), {}});
        // La misma clave con otras mayúsculas y blancos reemplaza el precio.
        lista.fijar({QStringLiteral("MONTANTE  70 "), QStringLiteral("2,60 M"), 321050, QStringLiteral("ARS"), QDate(2026, 12, 2), {}});
        lista.manoDeObra.paredes = 450000;
        lista.manoDeObra.cielorrasos = 520000;
        lista.diasVigencia = 45;
        guardarListaPrecios(lista, ruta);
        // Hidden files are included in the listing, so this also requires that saving leaves no
        // temporary or journal file beside the list.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("datos"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("precios.db")});

        const ListaPrecios leida = abrirListaPrecios(ruta);
        QCOMPARE(leida.precios().size(), size_t(2));
        // Looked up in lower case, the entry saved as MONTANTE  70 with 2,60 M is found, and it
        // carries the later price and date.
        const PrecioMaterial *montante = leida.buscar(QStringLiteral("montante 70"), QStringLiteral("2,60 m"));
        QVERIFY(montante);
        QCOMPARE(montante->centavos, 321050);
        QCOMPARE(montante->fecha, QDate(2026, 12, 2));
        const PrecioMaterial *placa = leida.buscar(QStringLiteral("Placa estándar"), QStringLiteral("12,5 mm"));
        QVERIFY(placa);
        QCOMPARE(placa->proveedor, QStringLiteral("Corralón Núñez"));
        QCOMPARE(leida.manoDeObra.paredes, std::optional<Centavos>(450000));
        // Revestimientos was never set and comes back empty, not zero.
        QCOMPARE(leida.manoDeObra.revestimientos, std::optional<Centavos>());
        QCOMPARE(leida.manoDeObra.cielorrasos, std::optional<Centavos>(520000));
        QCOMPARE(leida.diasVigencia, 45);
    }

    void listaAjena_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QByteArray>("bytes"); // si no hay SQL, el archivo son estos bytes
        QTest::addColumn<QString>("mensaje");
        // The base list schema at format version 1. Each row below adds one deviation to it, so
        // the expected message names exactly that deviation.
        const QString esquema = QStringLiteral(
            "CREATE TABLE Ajustes (Nombre TEXT PRIMARY KEY, Valor INTEGER NOT NULL);"
            "CREATE TABLE ManoDeObra (Familia TEXT PRIMARY KEY, Centavos INTEGER NOT NULL);"
            "CREATE TABLE Precios (Material TEXT NOT NULL, Medida TEXT NOT NULL, Centavos INTEGER NOT NULL,"
            " Moneda TEXT NOT NULL, Fecha TEXT NOT NULL, Proveedor TEXT NOT NULL);"
            "INSERT INTO Ajustes VALUES ('VersionFormato', 1);");
        // Plain text and the damaged list must both come out as a damaged-file message, with none
        // of SQLite's own English wording.
        QTest::newRow("no es SQLite") << QString() << QByteArray("esto no es una base de datos, es texto", 38) << "el archivo está dañado";
        QTest::newRow("dañada") << QString() << listaDanada() << "el archivo está dañado";
        // A database lacking the three tables, or having a fourth one, is refused for not having
        // the tables.
        QTest::newRow("otra base") << "CREATE TABLE Obra (Nombre TEXT);" << QByteArray() << "no tiene las tablas";
        QTest::newRow("tabla de más") << esquema + "CREATE TABLE Otra (x);" << QByteArray() << "no tiene las tablas";
        // Views and triggers are refused by name; this trigger would empty Precios on every
        // insert.
        QTest::newRow("vista") << esquema + "CREATE VIEW V AS SELECT 1;" << QByteArray() << "no son tablas (V)";
        QTest::newRow("disparador")
            << esquema + "CREATE TRIGGER T AFTER INSERT ON Precios BEGIN DELETE FROM Precios; END;" << QByteArray() << "no son tablas (T)";
        // Raises VersionFormato from 1 to 9.
        QTest::newRow("versión nueva") << esquema + "UPDATE Ajustes SET Valor = 9;" << QByteArray() << "versión más nueva";
        // Negative, real (1e308) and text values in Centavos all fail the same range check;
        // "precio 1" is the first row of Precios.
        QTest::newRow("precio negativo") << esquema + "INSERT INTO Precios VALUES ('Placa', '', -5, 'ARS', '2026-12-01', '');"
                                         << QByteArray() << "el precio 1 no está entre 0 y";
        QTest::newRow("precio real") << esquema + "INSERT INTO Precios VALUES ('Placa', '', 1e308, 'ARS', '2026-12-01', '');"
                                     << QByteArray() << "el precio 1 no está entre 0 y";
        QTest::newRow("precio texto") << esquema + "INSERT INTO Precios VALUES ('Placa', '', 'abc', 'ARS', '2026-12-01', '');"
                                      << QByteArray() << "el precio 1 no está entre 0 y";
        QTest::newRow("fecha") << esquema + "INSERT INTO Precios VALUES ('Placa', '', 5, 'ARS', 'ayer', '');" << QByteArray()
                               << "no tiene una fecha válida";
        // char(7) puts a control character into the material name.
        QTest::newRow("control") << esquema + "INSERT INTO Precios VALUES ('Pla' || char(7), '', 5, 'ARS', '2026-12-01', '');"
                                 << QByteArray() << "un texto que no es texto";
        // 'Placa','x' and 'PLACA ','X' become the same key once case and trailing blanks are
        // ignored, so the second row is reported as the repeat.
        QTest::newRow("repetido")
            << esquema + "INSERT INTO Precios VALUES ('Placa', 'x', 5, 'ARS', '2026-12-01', ''), ('PLACA ', 'X', 6, 'ARS', '2026-12-01', '');"
            << QByteArray() << "el precio 2 repite el producto";
        // DiasVigencia must lie between 1 and 3650; 0 is just below the range.
        QTest::newRow("días") << esquema + "INSERT INTO Ajustes VALUES ('DiasVigencia', 0);" << QByteArray() << "entre 1 y 3650";
        // A ManoDeObra row with an unknown family is refused, and the message names the family.
        QTest::newRow("familia") << esquema + "INSERT INTO ManoDeObra VALUES ('X', 5);" << QByteArray() << "familia «X»";
    }

    void listaAjena()
    {
        QFETCH(QString, sql);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mensaje);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("precios.db"));
        // Rows with SQL build the file through prueba::ejecutarSql; the others write the raw
        // bytes.
        if (sql.isEmpty())
            escribir(ruta, bytes);
        else
            ejecutarSql(ruta, sql);
        // Opening must not change the file: prueba::huella is taken before opening and compared
        // after.
        const QByteArray antes = prueba::huella(ruta);
        const QString m = mensajeAlAbrir(ruta);
        // Every message starts with the same Spanish prefix that names the list.
        QVERIFY2(m.startsWith(QStringLiteral("La lista de precios «")), qPrintable(m));
        QVERIFY2(m.contains(mensaje), qPrintable(m));
        // El inglés del motor no llega al usuario.
        for (const char *ingles : {"database", "file", "malformed", "unable"})
            QVERIFY2(!m.contains(QLatin1String(ingles)), qPrintable(m));
        QCOMPARE(prueba::huella(ruta), antes);
        // No journal or temporary file may remain beside the list after a refused open.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("precios.db")});
    }

    // Tres partidas con sus materiales; cada cifra, hecha a mano.
    void presupuestoDeTresPartidas()
    {
        ListaPrecios lista;
        const QDate hoy(2026, 12, 13);
        // Every price is dated 2026-12-01, twelve days before hoy, so none counts as old.
        auto precio = [&](const char *material, const char *medida, Centavos c) {
            lista.fijar({QString::fromUtf8(material), QString::fromUtf8(medida), c, QStringLiteral("ARS"), QDate(2026, 12, 1), {}});
        };
        precio("Placa estándar", "12,5 mm", 1234567); // 12.345,67
        precio("Montante 70", "2,60 m", 321050);      // 3.210,50
        precio("Tornillo T2", "caja x 1000", 999999); // 9.999,99
        precio("Masilla", "kg", 333);                 // 3,33
        lista.manoDeObra.paredes = 450000;            // 4.500,00 por m²
        lista.manoDeObra.revestimientos = 380050;     // 3.800,50 por m²
        lista.manoDeObra.cielorrasos = 520000;        // 5.200,00 por m²

        // The first material is written in capitals with a double space, yet it must match Placa
        // estándar 12,5 mm.
        const std::vector<MaterialObra> materiales = {
            {QStringLiteral("PLACA ESTÁNDAR"), QStringLiteral("12,5  mm"), 35, 35}, // la clave de la obra
            {QStringLiteral("Montante 70"), QStringLiteral("2,60 m"), 48, 48},
            {QStringLiteral("Tornillo T2"), QStringLiteral("caja x 1000"), 3, 3},
            {QStringLiteral("Masilla"), QStringLiteral("kg"), 7.125, 7.125},
        };
        std::vector<Partida> partidas(3);
        partidas[0].familia = Familia::Paredes;
        partidas[0].superficie = 24.5;
        partidas[1].familia = Familia::Revestimientos;
        partidas[1].superficie = 12.34;
        partidas[2].familia = Familia::Cielorrasos;
        partidas[2].tipoCielorraso = TipoCielorraso::JuntaTomada;
        partidas[2].superficie = 30;
        // The options are margin and tax in hundredths of a percent, then the reference date. Per
        // the figures below, the tax is taken on the subtotal plus the margin.
        const Presupuesto p = calcularPresupuesto(materiales, partidas, lista, {1500, 2100, hoy}); // 15 % y 21 %

        // Materiales: 35 x 12.345,67 = 432.098,45; 48 x 3.210,50 = 154.104,00; 3 x 9.999,99 = 29.999,97;
        // 7,125 x 3,33 = 23,72625, que se redondea una sola vez a 23,73.
        QCOMPARE(p.materiales.size(), size_t(4));
        QCOMPARE(p.materiales[0].importe, std::optional<Centavos>(43209845));
        QCOMPARE(p.materiales[1].importe, std::optional<Centavos>(15410400));
        QCOMPARE(p.materiales[2].importe, std::optional<Centavos>(2999997));
        QCOMPARE(p.materiales[3].importe, std::optional<Centavos>(2373));
        QCOMPARE(p.totalMateriales, 61622615); // 616.226,15
        // Mano de obra: 24,5 m² x 4.500,00 = 110.250,00; 12,34 m² x 3.800,50 = 46.898,17;
        // 30 m² x 5.200,00 = 156.000,00; juntas 313.148,17.
        QCOMPARE(p.manoDeObra.size(), size_t(3));
        QCOMPARE(p.manoDeObra[0].importe, std::optional<Centavos>(11025000));
        QCOMPARE(p.manoDeObra[1].importe, std::optional<Centavos>(4689817));
        QCOMPARE(p.manoDeObra[2].importe, std::optional<Centavos>(15600000));
        QCOMPARE(p.totalManoDeObra, 31314817);
        // Subtotal 929.374,32; margen 15 % = 139.406,148 -> 139.406,15; con margen 1.068.780,47;
        // impuesto 21 % = 224.443,8987 -> 224.443,90; total 1.293.224,37.
        QCOMPARE(p.subtotal, 92937432);
        QCOMPARE(p.margen, 13940615);
        QCOMPARE(p.impuesto, 22444390);
        QCOMPARE(p.total, 129322437);
        // incompleto is false because every material and every partida found a price.
        QVERIFY(!p.incompleto());
        QCOMPARE(p.preciosViejos, 0);
        // precioMasViejo is the earliest date among the prices used; here all prices share one
        // date.
        QCOMPARE(p.precioMasViejo, QDate(2026, 12, 1));

        // Sin margen ni impuesto el total es el subtotal.
        const Presupuesto solo = calcularPresupuesto(materiales, partidas, lista, {std::nullopt, std::nullopt, hoy});
        // 61622615 + 31314817 = 92937432, the subtotal above.
        QCOMPARE(solo.total, 92937432);
    }

    void sinPrecioYPrecioViejo()
    {
        ListaPrecios lista; // vale 30 días
        const QDate hoy(2026, 12, 13);
        // Thirty days old is still valid and thirty-one is old, so the limit includes day 30.
        lista.fijar({QStringLiteral("Placa"), {}, 1000, QStringLiteral("ARS"), hoy.addDays(-30), {}});   // todavía vale
        lista.fijar({QStringLiteral("Montante"), {}, 2000, QStringLiteral("ARS"), hoy.addDays(-31), {}}); // viejo
        lista.manoDeObra.paredes = 100;
        const std::vector<MaterialObra> materiales = {{QStringLiteral("Placa"), {}, 2, 2},
                                                      {QStringLiteral("Montante"), {}, 3, 3},
                                                      {QStringLiteral("Tornillo"), {}, 1, 1}};
        std::vector<Partida> partidas(2);
        partidas[0].familia = Familia::Paredes;
        partidas[0].superficie = 10;
        partidas[1].familia = Familia::Cielorrasos; // sin mano de obra de cielorrasos
        partidas[1].superficie = 5;
        const Presupuesto p = calcularPresupuesto(materiales, partidas, lista, {std::nullopt, std::nullopt, hoy});
        QVERIFY(!p.materiales[0].viejo);
        QVERIFY(p.materiales[1].viejo);
        QCOMPARE(p.materiales[1].fecha, hoy.addDays(-31));
        // Tornillo has no price, so both its unit price and its amount stay empty instead of zero.
        QCOMPARE(p.materiales[2].precioUnitario, std::optional<Centavos>());
        QCOMPARE(p.materiales[2].importe, std::optional<Centavos>());
        QCOMPARE(p.manoDeObra[1].importe, std::optional<Centavos>());
        // sinPrecio counts one missing material and one missing labour rate, giving 2.
        QCOMPARE(p.sinPrecio, 2);
        QVERIFY(p.incompleto());
        // The old Montante price still enters the total; it is only counted, and its date is
        // reported.
        QCOMPARE(p.preciosViejos, 1);
        QCOMPARE(p.precioMasViejo, hoy.addDays(-31));
        // Lo que falta no suma: 2 x 10,00 + 3 x 20,00 + 10 m² x 1,00.
        QCOMPARE(p.total, 2000 + 6000 + 1000);
    }

    // La lista de un proveedor como la exporta una planilla en Windows: Latin-1, punto y coma,
    // números con miles y coma decimal, una fila que no es del catálogo y una repetida.
    void importarListaDeProveedor()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("proveedor.csv"));
        // Encoded with toLatin1, so the accented letters are single bytes, and the reader reports
        // Windows-1252 for it. Lines end in CRLF, and the fourth line is blank.
        escribir(csv, QStringLiteral("Código;Descripción;Presentación;Precio unitario\r\n"
                                     "101;Placa estándar;12,5 mm (1,20 x 2,40 m);\"12.345,67\"\r\n"
                                     "102;MONTANTE 70;2,60 m;3.210,50\r\n"
                                     "\r\n"
                                     "103;Perfil ángulo de ajuste;2,60 m;1.500\r\n"
                                     "104;Montante 70;2,60  m;3.300,00\r\n"
                                     "105;Masilla;balde 32 kg;45.000\r\n")
                          .toLatin1());
        const TablaProveedor tabla = leerArchivoProveedor(csv);
        QCOMPARE(tabla.codificacion, QStringLiteral("Windows-1252"));
        QCOMPARE(tabla.separador, QChar(u';'));
        QCOMPARE(tabla.titulos[1], QStringLiteral("Descripción"));
        // Column 0, Código, is ignored; Descripción, Presentación and Precio unitario map to
        // material, medida and precio.
        const ColumnasProveedor col = adivinarColumnas(tabla.titulos);
        QCOMPARE(col.material, 1);
        QCOMPARE(col.medida, 2);
        QCOMPARE(col.precio, 3);

        Importacion imp = emparejarFilas(tabla, col, kProductos);
        // Five rows, because the blank line yields no row.
        QCOMPARE(imp.filas.size(), size_t(5));
        // Placa's price was quoted in the file and still reads as 1234567 centavos.
        QCOMPARE(imp.filas[0].producto, 0);
        QCOMPARE(imp.filas[0].centavos, std::optional<Centavos>(1234567));
        // MONTANTE 70 in capitals matches catalog index 1.
        QCOMPARE(imp.filas[1].producto, 1);
        QCOMPARE(imp.filas[2].linea, 5); // la línea en blanco cuenta en el archivo
        QCOMPARE(imp.filas[2].material, QStringLiteral("Perfil ángulo de ajuste"));
        QCOMPARE(imp.sinPareja(), std::vector<size_t>{2});
        QCOMPARE(imp.filas[3].repetidaDe, 3); // el segundo montante se salta: vale el primero
        QVERIFY(imp.filas[3].saltar);
        // Only the unmatched row is reported; the skipped repeat is not a problem.
        const QStringList problemas = problemasImportacion(imp);
        QCOMPARE(problemas.size(), 1);
        QVERIFY2(problemas[0].contains(QStringLiteral("Línea 5: «Perfil ángulo de ajuste 2,60 m» no es un producto del catálogo")),
                 qPrintable(problemas[0]));

        // Mientras quede la fila sin decidir, nada cambia.
        ListaPrecios lista;
        QVERIFY_THROWS_EXCEPTION(ErrorPrecios, aplicarImportacion(imp, kProductos, lista, QDate(2026, 12, 1), {}, QStringLiteral("ARS")));
        QVERIFY(lista.precios().empty());

        // El usuario asigna el perfil a la solera.
        imp.filas[2].producto = 2;
        // Repeat marks are recomputed after the manual pairing, before the problems are checked
        // again.
        marcarRepetidas(imp);
        QVERIFY(problemasImportacion(imp).isEmpty());
        // Four prices are applied: five rows minus the skipped repeat.
        QCOMPARE(aplicarImportacion(imp, kProductos, lista, QDate(2026, 12, 1), QStringLiteral("Corralón"), QStringLiteral("ARS")), 4);
        QCOMPARE(lista.precios().size(), size_t(4));
        const PrecioMaterial *montante = lista.buscar(QStringLiteral("Montante 70"), QStringLiteral("2,60 m"));
        // The first montante's 3.210,50 wins over the repeat's 3.300,00.
        QCOMPARE(montante->centavos, 321050);
        QCOMPARE(montante->material, QStringLiteral("Montante 70")); // como lo nombra el catálogo
        QCOMPARE(montante->fecha, QDate(2026, 12, 1));
        QCOMPARE(montante->proveedor, QStringLiteral("Corralón"));
        // 1.500 and 45.000 have no decimals and read as 150000 and 4500000 centavos.
        QCOMPARE(lista.buscar(QStringLiteral("Solera 70"), QStringLiteral("2,60 m"))->centavos, 150000);
        QCOMPARE(lista.buscar(QStringLiteral("Masilla"), QStringLiteral("balde 32 kg"))->centavos, 4500000);
    }

    void importarUtf8ConComas()
    {
        // The bytes start with the UTF-8 byte order mark, and commas separate fields, so the
        // medida and the price that contain commas are quoted.
        const TablaProveedor tabla = leerTextoProveedor(QByteArray("\xEF\xBB\xBFProducto,Medida,Precio\n"
                                                                   "Placa estándar,\"12,5 mm (1,20 x 2,40 m)\",\"12.345,67\"\n"),
                                                        QStringLiteral("lista.csv"));
        QCOMPARE(tabla.codificacion, QStringLiteral("UTF-8"));
        QCOMPARE(tabla.separador, QChar(u','));
        const Importacion imp = emparejarFilas(tabla, adivinarColumnas(tabla.titulos), kProductos);
        QCOMPARE(imp.filas[0].producto, 0);
        QCOMPARE(imp.filas[0].centavos, std::optional<Centavos>(1234567));
    }

    void importacionMala_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<qint64>("tamano"); // si no es 0, un archivo de ese tamaño (hueco)
        QTest::addColumn<QString>("mensaje");
        const QByteArray titulos = "Material;Medida;Precio\n";
        // Each line is about 44 bytes, so 100000 of them come to some 4.4 MB. That is below the 12
        // MB limit, so the row count, not the size, is what gets refused.
        QByteArray muchas = titulos;
        for (int i = 0; i < 100000; ++i)
            muchas += "Placa estándar;12,5 mm (1,20 x 2,40 m);100\n";
        // This file is made by resizing an empty one; no content is written.
        QTest::newRow("50 MB") << QByteArray() << qint64(50) * 1024 * 1024 << "pesa 50 MB; una lista de precios de proveedor no pasa de 12 MB";
        QTest::newRow("100.000 filas") << muchas << qint64(0) << "tiene más de 50.000 filas";
        // The explicit length of 20 keeps the NUL bytes inside the SQLite header text.
        QTest::newRow("binario") << QByteArray("SQLite format 3\0\x10\0\x01\x01", 20) << qint64(0) << "no es un archivo de texto";
        QTest::newRow("sin columnas") << QByteArray("una lista sin columnas\n") << qint64(0) << "no tienen columnas";
        // A header line with no data rows is refused.
        QTest::newRow("solo títulos") << titulos << qint64(0) << "no tiene filas de precios";
        QTest::newRow("precio -5") << titulos + "Placa estándar;12,5 mm (1,20 x 2,40 m);-5\n" << qint64(0)
                                   << "Línea 2: «-5» no es un importe: no puede ser negativo.";
        QTest::newRow("precio 1e308") << titulos + "Placa estándar;12,5 mm (1,20 x 2,40 m);1e308\n" << qint64(0)
                                      << "Línea 2: «1e308» no es un importe: lleva letras; se escribe con cifras, sin exponentes.";
        QTest::newRow("precio abc") << titulos + "Masilla;balde 32 kg;100\nPlaca estándar;12,5 mm (1,20 x 2,40 m);abc\n" << qint64(0)
                                    << "Línea 3: «abc» no es un importe: lleva letras";
    }

    void importacionMala()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(qint64, tamano);
        QFETCH(QString, mensaje);
        QTemporaryDir dir;
        const QString lista = dir.filePath(QStringLiteral("precios.db"));
        // The list already holds one price, so the test shows that a failed import leaves a
        // non-empty list untouched.
        ListaPrecios previa;
        previa.fijar({QStringLiteral("Masilla"), QStringLiteral("balde 32 kg"), 100, QStringLiteral("ARS"), QDate(2026, 1, 1), {}});
        guardarListaPrecios(previa, lista);
        const QByteArray antes = prueba::huella(lista);

        const QString csv = dir.filePath(QStringLiteral("proveedor.csv"));
        escribir(csv, contenido);
        // A positive tamano grows the file that was just written to that size.
        if (tamano > 0) {
            QFile f(csv);
            QVERIFY(f.resize(tamano));
        }
        const QString m = importar(csv, lista);
        QVERIFY2(m.contains(mensaje), qPrintable(m));
        // Every refusal also states that nothing was imported.
        QVERIFY2(m.contains(QStringLiteral("No se importó nada")), qPrintable(m));
        QCOMPARE(prueba::huella(lista), antes);
        // Only the list and the CSV may remain in the folder after the refusal.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("precios.db"), QStringLiteral("proveedor.csv")}));
    }

    // Los productos del catálogo entregado: todos con nombre, cada clave una vez, y entre ellos los
    // que pide una pared común.
    void productosDelCatalogo()
    {
        Conexion cn;
        // Opens the catalog database Tabicor.db in the folder named by TABICOR_DIR_COMPILACION.
        cn.abrir(QStringLiteral(TABICOR_DIR_COMPILACION "/Tabicor.db"));
        const std::vector<ProductoCatalogo> productos = productosCatalogo(cn);
        QVERIFY(productos.size() > 10);
        QSet<QString> claves;
        for (const ProductoCatalogo &p : productos) {
            QVERIFY(!p.material.isEmpty());
            claves.insert(claveProducto(p.material, p.medida));
        }
        // Equal keys collapse in the set, so matching sizes mean each product key appears once.
        QCOMPARE(claves.size(), qsizetype(productos.size()));
        Partida pared;
        pared.familia = Familia::Paredes;
        pared.superficie = 10;
        // Takes the wall system with the lowest Id in ParedesCalculo and asks for its materials
        // for 10 m².
        const Recordset primera = cn.consultar(QStringLiteral("SELECT min(Id) FROM ParedesCalculo"));
        pared.idSistema = primera.campo(0);
        const auto materiales = materialesPartida(cn, pared);
        QVERIFY(materiales && !materiales->empty());
        // Every material that this wall needs must have a catalog product with the same key, so it
        // can be priced.
        for (const CantidadMaterial &m : *materiales)
            QVERIFY2(claves.contains(claveProducto(m.material, m.medida)), qPrintable(m.material + u' ' + m.medida));
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication; the included moc file
// provides the Q_OBJECT metadata the slots need.
QTEST_APPLESS_MAIN(PruebaPrecios)
#include "test_precios.moc"
