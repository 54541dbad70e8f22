// Catálogos guardados en el formato de Access: cada tabla y fila leída fielmente a memoria, el
// archivo intacto, y los archivos que no son catálogos o están dañados rechazados al arrancar.
#include "apoyo/apoyo.h"
#include "test_catalogos_malos.h"
#include "basedatos/base.h"
#include "basedatos/sentencia.h"
#include "catalog/importar_mdb.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QTest>
#include <map>
#include <memory>

using namespace tabicor;
using tabicor::frmTabicor;

namespace {
QString muestra(const char *nombre)
{
    return QStringLiteral(TABICOR_DIR_FUENTES "/../shared/testdata/mdb/") + QString::fromLatin1(nombre);
}

// El valor de una consulta de una celda sobre una copia en memoria, con el tipo que le da SQLite.
struct Copia {
    basedatos::Base db;
    explicit Copia(const QString &archivo)
    {
        db.abrirEnMemoria();
        importarMdb(archivo, db);
    }
    QVariant valor(const char *sql) const
    {
        using basedatos::Sentencia;
        try {
            Sentencia st(db, sql);
            if (!st.avanzar())
                return QStringLiteral("SIN FILAS");
            switch (st.tipo(0)) {
            case Sentencia::Tipo::Entero: return static_cast<qlonglong>(st.entero(0));
            case Sentencia::Tipo::Real: return st.real(0);
            case Sentencia::Tipo::Nulo: return QVariant();
            default: return st.texto(0);
            }
        } catch (const basedatos::ErrorBase &e) {
            return QStringLiteral("ERROR: ") + e.mensaje();
        }
    }
};
} // namespace

class TestCatalogoMdb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        if (!lectorMdbDisponible())
            QSKIP("Esta compilación no tiene el lector de archivos de Access (libmdb).");
        if (!QFile::exists(muestra("nwind.mdb")))
            QSKIP("No se encuentran los archivos de Access de muestra (shared/testdata/mdb).");
    }

    void tablasYFilas_data()
    {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QVariant>("esperado");
        const QString nw = QStringLiteral("nwind.mdb");
        auto fila = [](const char *nombre, const QString &a, const char *sql, const QVariant &v) {
            QTest::newRow(nombre) << a << QString::fromUtf8(sql) << v;
        };
        fila("Jet 3: tablas de usuario", nw, "SELECT count(*) FROM sqlite_master WHERE type='table'", 9LL);
        fila("Jet 3: Order Details", nw, "SELECT count(*) FROM \"Order Details\"", 2155LL);
        fila("Jet 3: Orders", nw, "SELECT count(*) FROM Orders", 830LL);
        fila("Jet 3: Customers", nw, "SELECT count(*) FROM Customers", 91LL);
        fila("Jet 3: Products", nw, "SELECT count(*) FROM Products", 77LL);
        fila("Jet 3: Suppliers", nw, "SELECT count(*) FROM Suppliers", 29LL);
        fila("Jet 3: Employees", nw, "SELECT count(*) FROM Employees", 9LL);
        fila("Jet 3: Categories", nw, "SELECT count(*) FROM Categories", 8LL);
        fila("Jet 3: Shippers", nw, "SELECT count(*) FROM Shippers", 3LL);
        fila("Jet 3: nombre no ASCII", nw, "SELECT count(*) FROM Umsätze", 830LL);
        fila("Jet 3: Null", nw, "SELECT Region IS NULL FROM Customers WHERE CustomerID = 'ALFKI'", 1LL);
        fila("Jet 3: texto no ASCII", nw, "SELECT City FROM Customers WHERE CustomerID = 'ANATR'", QStringLiteral("México D.F."));
        fila("Jet 3: texto con salto de línea", nw, "SELECT Address FROM Employees WHERE EmployeeID = 1",
             QStringLiteral("507 - 20th Ave. E.\r\nApt. 2A"));
        fila("Jet 3: entero", nw, "SELECT typeof(Quantity) FROM \"Order Details\" LIMIT 1", QStringLiteral("integer"));
        fila("Jet 3: moneda como real", nw, "SELECT UnitPrice FROM Products WHERE ProductID = 1", 18.0);
        fila("Jet 3: fecha ISO", nw, "SELECT BirthDate FROM Employees WHERE EmployeeID = 1", QStringLiteral("1948-12-08 00:00:00"));
        const QString dt = QStringLiteral("DateTestDatabase.mdb");
        fila("Jet 4: filas", dt, "SELECT count(*) FROM DateTest", 6LL);
        fila("Jet 4: memo con salto de línea", dt, "SELECT LongTextCol FROM DateTest WHERE IDCol = 6",
             QStringLiteral("New line\r\nin field"));
        fila("Jet 4: fecha ISO", dt, "SELECT DateCol FROM DateTest WHERE IDCol = 1", QStringLiteral("2021-12-02 00:00:00"));
        const QString ac = QStringLiteral("ASampleDatabase.accdb");
        fila("ACE: filas", ac, "SELECT count(*) FROM \"Asset Items\"", 65LL);
        fila("ACE: moneda", ac, "SELECT Cost FROM \"Asset Items\" WHERE \"Asset No\" = '30050'", 1995.5);
    }
    void tablasYFilas()
    {
        QFETCH(QString, archivo);
        QFETCH(QString, consulta);
        QFETCH(QVariant, esperado);
        // Cada archivo se lee una vez para todas sus filas; leerlo tiene que dejarlo como estaba.
        static std::map<QString, std::unique_ptr<Copia>> copias;
        const QString ruta = muestra(archivo.toLatin1().constData());
        auto &copia = copias[ruta];
        if (!copia) {
            const QByteArray antes = prueba::huella(ruta);
            copia = std::make_unique<Copia>(ruta);
            QCOMPARE(prueba::huella(ruta), antes);
        }
        QCOMPARE(copia->valor(consulta.toUtf8().constData()), esperado);
    }

    // Se busca un archivo de Access cuando no hay Tabicor.db, y se rechaza con el mensaje del
    // arranque cuando no es un catálogo o no se puede leer entero. Un archivo con el que el lector
    // cicla o se cae se rechaza igual, dentro del tiempo límite del lector (el plazo de QTRY), y lo
    // que imprime el lector nunca llega entero a la terminal.
    void rechazoAlArrancar_data()
    {
        QTest::addColumn<QString>("muestra");
        QTest::addColumn<int>("porcentaje");
        QTest::addColumn<int>("desde");      // donde `encima` pisa la copia
        QTest::addColumn<QByteArray>("encima");
        QTest::addColumn<QString>("descripcion");
        const QString nw = QStringLiteral("nwind.mdb");
        const QString ace = QStringLiteral("ASampleDatabase.accdb");
        QTest::newRow("no es un catálogo") << nw << 100 << 0 << QByteArray()
                                           << "Tabicor.mdb no es un catálogo de sistemas: le faltan las tablas Uso, SubUso";
        QTest::newRow("copia truncada") << nw << 50 << 0 << QByteArray() << "del archivo de Access";
        QTest::newRow("casi vacío") << nw << 1 << 0 << QByteArray() << "Tabicor.mdb";
        // Una página en ceros de la lista de tablas hace girar al lector para siempre, tomando
        // memoria e imprimiendo un aviso por vuelta.
        QTest::newRow("lectura sin fin") << ace << 100 << 107 * 4096 << QByteArray(4096, '\0')
                                         << "el archivo de Access Tabicor.accdb está dañado: su lectura";
        // Un byte de la definición de una tabla hace que el lector lea fuera de su memoria.
        QTest::newRow("lector que se cae") << ace << 100 << 8247 << QByteArray("\x80", 1)
                                           << "el archivo de Access Tabicor.accdb está dañado: el lector falló";
    }
    void rechazoAlArrancar()
    {
        QFETCH(QString, muestra);
        QFETCH(int, porcentaje);
        QFETCH(int, desde);
        QFETCH(QByteArray, encima);
        QFETCH(QString, descripcion);
        QTemporaryDir dir;
        QFile origen(::muestra(muestra.toLatin1().constData()));
        QVERIFY(origen.open(QIODevice::ReadOnly));
        QByteArray datos = origen.readAll();
        datos = datos.left(datos.size() * porcentaje / 100);
        datos.replace(desde, encima.size(), encima);
        QFile destino(QDir(dir.path()).filePath(QStringLiteral("Tabicor.") + QFileInfo(muestra).suffix()));
        QVERIFY(destino.open(QIODevice::WriteOnly));
        destino.write(datos);
        destino.close();
        const QByteArray antes = prueba::huella(destino.fileName());
        const QStringList carpeta = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        prueba::Mensajes mensajes;
        std::unique_ptr<frmTabicor> v;
        QElapsedTimer reloj;
        const prueba::malos::Vigia vigia(std::chrono::seconds(15));
        QTimer::singleShot(0, this, [&] {
            reloj.start();
            v = prueba::abrirVentana(dir.path());
        });
        QTRY_VERIFY_WITH_TIMEOUT(v != nullptr, 5000);
        qInfo("%lld ms", static_cast<long long>(reloj.elapsed()));
        QCOMPARE(mensajes.vistos().size(), size_t(1));
        const QString texto = mensajes.vistos().front().texto;
        QVERIFY2(texto.startsWith(QStringLiteral("Ha ocurrido un error crítico al intentar abrir la información del sistema\r\nError : ")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Descripcion : ")) && texto.contains(descripcion), qPrintable(texto));
        QVERIFY(!prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled() && prueba::control<QPushButton>(*v, "cmdCancelar")->isEnabled());
        QCOMPARE(prueba::huella(destino.fileName()), antes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), carpeta);
    }
};

QTEST_MAIN(TestCatalogoMdb)
#include "test_catalogo_mdb.moc"
