// El motor del catálogo: recordsets de cursor estático, campos por nombre y posición, nulos,
// valores enlazados, y el entorno de solo lectura de las expresiones del catálogo.
#include "apoyo/apoyo_nucleo.h"
#include "catalog/dialecto.h"
#include "catalog/error_catalogo.h"
#include "catalog/valor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace tabicor;

namespace {
// Two Uso rows and three ParedesImpresion rows with Ids 10, 11 and 12; the second value of each is
// the AlturaMaxima the tests read (2.6, 3 and 5.2).
const char *kFilas = R"(
INSERT INTO Uso VALUES (1, 'Interior', NULL), (2, 'Divisoria', 'Entre unidades');
INSERT INTO ParedesImpresion VALUES
  (10, 2.6, 70, 12.5, 9.5, 0.4, 'Estándar', NULL, 3, 1),
  (11, 3, 70, 12.5, 12, 0.6, 'RF', 'Lana', 4, 1),
  (12, 5.2, 100, 15, 16, 0.4, 'RH', NULL, 5, 1);
)";

// Si este proceso todavía tiene el archivo abierto: una conexión cerrada mientras vive una de sus
// sentencias sigue en pie, y con ella el archivo y la memoria.
bool abiertoAun(const QString &ruta)
{
    // The canonical path is compared because the descriptor links point at the resolved file, not
    // at a relative or symlinked spelling.
    const QString real = QFileInfo(ruta).canonicalFilePath();
    // Each entry in this Linux directory is one descriptor of this process, shown as a link to
    // what it refers to.
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // System also lists descriptors whose targets are not regular files, so none are skipped.
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (QFile::symLinkTarget(fds.filePath(fd)) == real)
            return true;
    return false;
}
} // namespace

class TestCatalogo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararLocalidad(); }

    // Walks a three-row result forward and backward past both ends.
    void cursorEstatico()
    {
        prueba::CatalogoPrueba cat(QString::fromUtf8(kFilas));
        Conexion cn;
        cn.abrir(cat.archivo());
        Recordset rs;
        rs.abrir(cn, QStringLiteral("SELECT * FROM ParedesImpresion ORDER BY Id"));
        // The count is known as soon as the recordset opens, before any rows are walked.
        QCOMPARE(rs.recordCount(), 3);
        QVERIFY(!rs.bof() && !rs.eof());
        // Field names match regardless of case: "ID" here, "alturamaxima" below.
        QCOMPARE(rs.campo(QStringLiteral("ID")).toLongLong(), 10LL);
        // Moving back from the first row lands before it: three moveNext calls then reach Id 10,
        // 11 and 12.
        rs.movePrevious();
        QVERIFY(rs.bof());
        rs.moveNext();
        rs.moveNext();
        rs.moveNext();
        QCOMPARE(rs.campo(0).toLongLong(), 12LL);
        rs.moveNext();
        QVERIFY(rs.eof());
        // With no current row, reading a field throws instead of returning a value.
        QVERIFY_THROWS_EXCEPTION(ErrorCatalogo, rs.campo(QStringLiteral("Id")));
        // Moving back from past the end returns to the last row, Id 12.
        rs.movePrevious();
        QCOMPARE(rs.campo(QStringLiteral("alturamaxima")).toDouble(), 5.2);

        // An empty result is at both bof and eof at once.
        Recordset vacio;
        vacio.abrir(cn, QStringLiteral("SELECT * FROM ParedesImpresion WHERE Id = ?"), {999});
        QVERIFY(vacio.eof());
        QVERIFY(vacio.bof());
        QCOMPARE(vacio.recordCount(), 0);
    }

    void camposNulosYTextos_data()
    {
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<QString>("altura");
        QTest::addColumn<QString>("placa");
        QTest::newRow("es_AR") << "es_AR" << "2,6" << "12,5";
        QTest::newRow("en_US") << "en_US" << "2.6" << "12.5";
    }
    void camposNulosYTextos()
    {
        QFETCH(QString, localidad);
        QFETCH(QString, altura);
        QFETCH(QString, placa);
        // Numbers read from the catalog are turned into text using this locale's decimal
        // separator.
        QLocale::setDefault(QLocale(localidad));
        prueba::CatalogoPrueba cat(QString::fromUtf8(kFilas));
        Conexion cn;
        cn.abrir(cat.archivo());
        const Recordset rs = cn.consultar(QStringLiteral("SELECT * FROM ParedesImpresion WHERE Id = ?"), {10});
        QVERIFY(esNulo(rs.campo(QStringLiteral("Aislacion"))));
        // A null field turns into empty text.
        QCOMPARE(textoValor(rs.campo(QStringLiteral("Aislacion"))), QString());
        QCOMPARE(textoValor(rs.campo(QStringLiteral("AlturaMaxima"))), altura);
        QCOMPARE(textoValor(rs.campo(QStringLiteral("EspesorPlaca"))), placa);
        QCOMPARE(textoValor(rs.campo(QStringLiteral("Estructura"))), QStringLiteral("70"));
        // A whole real is written without decimals.
        QCOMPARE(textoNumero(3.0), QStringLiteral("3"));
        QCOMPARE(textoNumero(1234.5), localidad == u"es_AR" ? QStringLiteral("1234,5") : QStringLiteral("1234.5"));
        // Restored here because this test has no cleanup slot.
        QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
    }

    // Un valor tomado de una lista entra como valor: un texto que parece SQL sigue siendo un valor.
    void valoresEnlazados()
    {
        prueba::CatalogoPrueba cat(QString::fromUtf8(kFilas));
        Conexion cn;
        cn.abrir(cat.archivo());
        const QString sql = QStringLiteral("SELECT Id FROM ParedesImpresion WHERE AlturaMAxima>=?");
        // The bound text "2.6" compares numerically: 2.6, 3 and 5.2 are all at least 2.6, giving 3
        // rows; with "3" only 3 and 5.2 remain.
        QCOMPARE(cn.consultar(sql, {valorParametro(QStringLiteral("2.6"))}).recordCount(), 3);
        QCOMPARE(cn.consultar(sql, {valorParametro(QStringLiteral("3"))}).recordCount(), 2);
        // The text is bound as one value, and no Id equals it, so the OR never runs as SQL.
        QCOMPARE(cn.consultar(QStringLiteral("SELECT Id FROM Uso WHERE ID = ?"),
                              {valorParametro(QStringLiteral("1 OR 1=1"))}).recordCount(), 0);
        QVERIFY_THROWS_EXCEPTION(ErrorCatalogo, cn.consultar(QStringLiteral("SELECT * FROM NoExiste")));
    }

    void evaluacionAritmeticaReal_data()
    {
        QTest::addColumn<QString>("expresion");
        QTest::addColumn<double>("valor");
        QTest::newRow("division entera") << "7/2" << 3.5;
        QTest::newRow("real") << "12.50*2" << 25.0;
        QTest::newRow("superficie sobre placa") << "12.5/0.6" << 12.5 / 0.6;
        QTest::newRow("parentesis y exponente") << "(10+2)/8*1e1" << 15.0;
        QTest::newRow("funcion") << "max(3,4)/8" << 0.5;
    }
    // aritmeticaReal rewrites integer literals as reals, so "7/2" yields 3.5 instead of the
    // engine's integer 3.
    void evaluacionAritmeticaReal()
    {
        QFETCH(QString, expresion);
        QFETCH(double, valor);
        prueba::CatalogoPrueba cat(QString::fromUtf8(kFilas));
        Conexion cn;
        cn.abrir(cat.archivo());
        const Valor v = cn.evaluar(QStringLiteral("Select ") + aritmeticaReal(expresion)
                                   + QStringLiteral(" as Valor From Uso "));
        QCOMPARE(v.toDouble(), valor);
    }

    void evaluacionSoloLectura_data()
    {
        QTest::addColumn<QString>("expresion");
        QTest::newRow("segunda sentencia") << "1 as Valor From Uso; DELETE FROM Uso; Select 1";
        QTest::newRow("escritura") << "1 as Valor From Uso; INSERT INTO Uso VALUES(9,'x',NULL); Select 1";
        QTest::newRow("pragma") << "1 as Valor From Uso; PRAGMA writable_schema=1; Select 1";
        QTest::newRow("attach") << "1; ATTACH DATABASE '/tmp/x.db' AS x; Select 1";
        QTest::newRow("extension") << "load_extension('/tmp/x.so')";
    }
    // Each forbidden expression must throw, leave the connection usable, release the file when the
    // connection closes, and leave the file's fingerprint unchanged.
    void evaluacionSoloLectura()
    {
        QFETCH(QString, expresion);
        prueba::CatalogoPrueba cat(QString::fromUtf8(kFilas));
        const QByteArray antes = prueba::huella(cat.archivo());
        {
            Conexion cn;
            cn.abrir(cat.archivo());
            QVERIFY_THROWS_EXCEPTION(ErrorCatalogo, cn.evaluar(QStringLiteral("Select ") + expresion
                                                               + QStringLiteral(" as Valor From Uso ")));
            // After the rejection the same connection still reads both Uso rows.
            QCOMPARE(cn.consultar(QStringLiteral("SELECT * FROM Uso")).recordCount(), 2);
        }
        QVERIFY2(!abiertoAun(cat.archivo()), "la conexión cerrada sigue viva");
        QCOMPARE(prueba::huella(cat.archivo()), antes);
    }

    // Una lista que el catálogo hace inmensa se corta con un mensaje claro, no llena la memoria.
    void listaInmensaSeDetiene()
    {
        // A table with 200001 rows, one more than the row limit of a result.
        prueba::CatalogoPrueba cat(QStringLiteral("CREATE TABLE Mucho (Id INTEGER);"
                                                  "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 200001)"
                                                  " INSERT INTO Mucho SELECT i FROM r;"));
        Conexion cn;
        cn.abrir(cat.archivo());
        try {
            cn.consultar(QStringLiteral("SELECT Id FROM Mucho"));
            QFAIL("una consulta de más de 200000 filas no puede terminar");
        } catch (const ErrorCatalogo &e) {
            QVERIFY2(e.descripcion().contains(QStringLiteral("más de 200000 filas")), qPrintable(e.descripcion()));
        }
        // The count query returns a single row, so it passes the limit and confirms that all
        // 200001 rows were stored.
        QCOMPARE(cn.consultar(QStringLiteral("SELECT count(*) FROM Mucho")).campo(0).toLongLong(), 200001LL);
    }

    void evaluacionSinFilasEnUso()
    {
        // An empty catalog, so Uso has no rows and the evaluation yields no value.
        prueba::CatalogoPrueba cat{QString()};
        Conexion cn;
        cn.abrir(cat.archivo());
        QVERIFY_THROWS_EXCEPTION(ErrorCatalogo, cn.evaluar(QStringLiteral("Select 1 as Valor From Uso ")));
        // No es un error del motor: el usuario no ve un número de error.
        try {
            cn.evaluar(QStringLiteral("Select 1 as Valor From Uso "));
        } catch (const ErrorCatalogo &e) {
            // No engine code is attached, so the user's text equals the description with no
            // "(error N)" suffix.
            QVERIFY2(!e.codigoDelMotor(), qPrintable(e.textoParaUsuario()));
            QCOMPARE(e.textoParaUsuario(), e.descripcion());
        }
    }

    // Solo un código de error del motor llega al usuario como "(error N)".
    void textoParaUsuario_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("sin código") << ErrorCatalogo::kSinCodigo << "falla";
        QTest::newRow("negativo") << -1 << "falla";
        // SQLite's ROW and DONE codes are not errors, so like missing or negative codes they add
        // no suffix.
        QTest::newRow("SQLITE_ROW") << 100 << "falla";
        QTest::newRow("SQLITE_DONE") << 101 << "falla";
        QTest::newRow("SQLITE_ERROR") << 1 << "falla (error 1)";
        QTest::newRow("SQLITE_NOTADB") << 26 << "falla (error 26)";
        // An extended code is shown as is.
        QTest::newRow("SQLITE_IOERR_READ") << 266 << "falla (error 266)";
    }
    void textoParaUsuario()
    {
        QFETCH(int, codigo);
        QFETCH(QString, esperado);
        QCOMPARE(ErrorCatalogo(codigo, QStringLiteral("falla")).textoParaUsuario(), esperado);
    }

    void literalesReales_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("salida");
        QTest::newRow("enteros") << "7/2" << "7.0/2.0";
        QTest::newRow("reales intactos") << "2.5*3.0e2" << "2.5*3.0e2";
        // Digits inside names and inside quoted text are left alone.
        QTest::newRow("nombres y textos") << "Tasa2*'10'" << "Tasa2*'10'";
        // Integer function arguments are rewritten too.
        QTest::newRow("funciones") << "round(x, 2)" << "round(x, 2.0)";
    }
    void literalesReales()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, salida);
        QCOMPARE(aritmeticaReal(entrada), salida);
    }

    // La carpeta del programa puede venir con un separador al final; el archivo se encuentra igual.
    void carpetaConSeparadorFinal()
    {
        prueba::CatalogoPrueba cat(QString::fromUtf8(kFilas));
        Conexion cn;
        // A trailing separator on the folder still resolves to a file that opens.
        cn.abrir(Conexion::rutaCatalogo(cat.carpeta() + QLatin1Char('/')));
        QVERIFY(cn.abierta());
    }

    // Las tablas opcionales de las reglas (largos, disposiciones, fijaciones, aberturas, trama) se
    // revisan al abrir como las demás: una vista o una tabla virtual en su lugar correría lo que
    // diga su definición cada vez que se lee, y un texto ilegible no es del catálogo.
    void tablasOpcionalesRevisadasAlAbrir_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("fragmento");
        // Three rows per optional table: a view in its place, an fts4 virtual table, and a real
        // table holding text with a NUL.
        for (const QString &t : Conexion::tablasOpcionales()) {
            // Drops the table first, IF EXISTS so the row works whether or not the base catalog
            // already has it.
            const QString fuera = QStringLiteral("DROP TABLE IF EXISTS %1; ").arg(t);
            QTest::addRow("%s vista", qPrintable(t)) << fuera + QStringLiteral("CREATE VIEW %1 AS SELECT 'a' AS Producto;").arg(t)
                                                     << QStringLiteral("%1 es una vista, no una tabla").arg(t);
            QTest::addRow("%s tabla virtual", qPrintable(t))
                << fuera + QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts4(Producto);").arg(t)
                << QStringLiteral("%1 es una tabla virtual, no una tabla").arg(t);
            QTest::addRow("%s texto con un nulo", qPrintable(t))
                << fuera + QStringLiteral("CREATE TABLE %1 (Producto TEXT); INSERT INTO %1 VALUES ('a' || char(0) || 'b');").arg(t)
                << QStringLiteral("la fila 1 de la tabla %1 tiene en la columna Producto un texto ilegible").arg(t);
        }
    }

    void tablasOpcionalesRevisadasAlAbrir()
    {
        QFETCH(QString, sql);
        QFETCH(QString, fragmento);
        // Guards against a short list, which would silently leave fewer data rows and test fewer
        // tables.
        QVERIFY(Conexion::tablasOpcionales().size() >= 8);
        prueba::CatalogoPrueba cat(sql);
        Conexion cn;
        try {
            cn.abrir(cat.archivo());
            QFAIL("el catálogo se abrió");
        } catch (const ErrorCatalogo &e) {
            QVERIFY2(e.descripcion().contains(fragmento), qPrintable(e.descripcion()));
        }
    }
};

// No QApplication is created; these tests open no windows.
QTEST_APPLESS_MAIN(TestCatalogo)
#include "test_catalogo.moc"
