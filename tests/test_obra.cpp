// El archivo .obra y la tabla de materiales consolidada: lo que se guarda se vuelve a leer igual,
// lo que no es una obra se rechaza con un mensaje claro, y la suma redondea una sola vez.
#include "obra/consolidacion.h"
#include "obra/obra.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <sqlite3.h>

using namespace tabicor;

Q_DECLARE_METATYPE(std::vector<std::vector<CantidadMaterial>>)

namespace {

void ejecutarSql(const QString &ruta, const QString &sql)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(ruta.toUtf8().constData(), &db), SQLITE_OK);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString mensaje = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(mensaje));
}

const char *kEsquema = "CREATE TABLE Obra (Nombre TEXT, Fecha TEXT, VersionFormato INTEGER);"
                       "CREATE TABLE Partidas (Orden INTEGER, Familia TEXT, TipoCielorraso TEXT, IdSistema,"
                       " Superficie REAL, Longitud REAL, Nombre TEXT);";

QString mensajeAlAbrir(const QString &ruta)
{
    try {
        abrirObra(ruta);
    } catch (const ErrorObra &e) {
        return e.mensaje();
    }
    return {};
}

} // namespace

class PruebaObra : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina)); }

    void guardarYAbrir()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("Casa López.obra"));
        Obra obra;
        obra.nombre = QStringLiteral("Casa López");
        obra.fecha = QDateTime(QDate(2026, 12, 13), QTime(10, 30));
        obra.partidas.push_back({QStringLiteral("P"), {}, QVariant(qlonglong(2)), 24, 6.5, QStringLiteral("Tabique baño 1"), {}});
        obra.partidas.push_back({QStringLiteral("C"), QStringLiteral("DES"), QVariant(QStringLiteral("301")), 12.34, {}, {}, {}});
        obra.partidas.push_back({QStringLiteral("R"), {}, QVariant(qlonglong(101)), 999.99, 0.01, {}, {}});
        guardarObra(obra, ruta);

        // Otra herramienta lo lee con SQLite sin saber nada de este programa.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Casa López.obra")});

        const Obra leida = abrirObra(ruta);
        QCOMPARE(leida.nombre, obra.nombre);
        QCOMPARE(leida.fecha, obra.fecha);
        QCOMPARE(leida.partidas.size(), size_t(3));
        for (size_t i = 0; i < 3; ++i) {
            QCOMPARE(leida.partidas[i].familia, obra.partidas[i].familia);
            QCOMPARE(leida.partidas[i].tipoCielorraso, obra.partidas[i].tipoCielorraso);
            QCOMPARE(leida.partidas[i].idSistema, obra.partidas[i].idSistema);
            QCOMPARE(leida.partidas[i].superficie, obra.partidas[i].superficie);
            QCOMPARE(leida.partidas[i].longitud, obra.partidas[i].longitud);
            QCOMPARE(leida.partidas[i].nombre, obra.partidas[i].nombre);
        }
        // Abrirla no deja nada al lado del archivo.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

        // Guardar otra vez reemplaza el archivo entero.
        obra.partidas.resize(1);
        guardarObra(obra, ruta);
        QCOMPARE(abrirObra(ruta).partidas.size(), size_t(1));
    }

    void archivosQueNoSonObra_data()
    {
        QTest::addColumn<QString>("sql");    // vacío: el archivo es el texto de bytes
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mensaje");
        const QString fila = QStringLiteral("INSERT INTO Obra VALUES ('o', NULL, 1);");
        QTest::newRow("texto") << QString() << QByteArray("Familia;Superficie\nP;24\n") << "no es una obra";
        QTest::newRow("vacío") << QString() << QByteArray() << "no es una obra";
        QTest::newRow("otra base") << "CREATE TABLE Clientes (Id);" << QByteArray() << "no es una obra";
        QTest::newRow("sin fila de obra") << QString(kEsquema) << QByteArray() << "no es una obra";
        QTest::newRow("versión nueva") << QString(kEsquema) + "INSERT INTO Obra VALUES ('o', NULL, 2);" << QByteArray()
                                       << "versión más nueva";
        QTest::newRow("vista en lugar de tabla")
            << "CREATE TABLE Obra (Nombre, Fecha, VersionFormato); INSERT INTO Obra VALUES ('o', NULL, 1);"
               "CREATE VIEW Partidas AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
               "SELECT i AS Orden, 'P' AS Familia, NULL AS TipoCielorraso, 1 AS IdSistema, 1 AS Superficie,"
               " NULL AS Longitud, NULL AS Nombre FROM n;"
            << QByteArray() << "no es una obra";
        QTest::newRow("familia desconocida") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'X',NULL,2,24,NULL,NULL);"
                                             << QByteArray() << "La partida 1";
        QTest::newRow("cielorraso sin tipo") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'C',NULL,2,24,NULL,NULL);"
                                             << QByteArray() << "tipo de cielorraso";
        QTest::newRow("superficie cero") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P',NULL,2,0,NULL,NULL);"
                                         << QByteArray() << "superficie";
        QTest::newRow("superficie enorme") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P',NULL,2,1e300,NULL,NULL);"
                                           << QByteArray() << "superficie";
        QTest::newRow("superficie con tres decimales")
            << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P',NULL,2,12.345,NULL,NULL);" << QByteArray()
            << "superficie";
        QTest::newRow("superficie como texto") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P',NULL,2,'24 m2',NULL,NULL);"
                                               << QByteArray() << "superficie";
        QTest::newRow("longitud negativa") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P',NULL,2,24,-3,NULL);"
                                           << QByteArray() << "longitud";
        QTest::newRow("sistema nulo") << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P',NULL,NULL,24,NULL,NULL);"
                                      << QByteArray() << "no indica el sistema";
        QTest::newRow("nombre con control")
            << QString(kEsquema) + fila + "INSERT INTO Partidas VALUES (1,'P',NULL,2,24,NULL,'a' || char(27) || '[2J');"
            << QByteArray() << "nombre";
    }

    void archivosQueNoSonObra()
    {
        QFETCH(QString, sql);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mensaje);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("mala.obra"));
        if (sql.isEmpty()) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        } else {
            ejecutarSql(ruta, sql);
        }
        const QString visto = mensajeAlAbrir(ruta);
        QVERIFY2(visto.contains(mensaje), qPrintable(visto));
        QVERIFY2(visto.contains(QStringLiteral("mala.obra")), qPrintable(visto));
    }

    void archivoQueFaltaOEsCarpeta()
    {
        QTemporaryDir dir;
        QVERIFY(mensajeAlAbrir(dir.filePath(QStringLiteral("nada.obra"))).contains(QStringLiteral("No existe")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("carpeta.obra")));
        QVERIFY(mensajeAlAbrir(dir.filePath(QStringLiteral("carpeta.obra"))).contains(QStringLiteral("no es una obra")));
    }

    void consolidacion_data()
    {
        using Partidas = std::vector<std::vector<CantidadMaterial>>;
        QTest::addColumn<Partidas>("partidas");
        QTest::addColumn<QList<double>>("cantidades");
        QTest::addColumn<QList<double>>("porSeparado");
        const QString placa = QStringLiteral("Placa ST 12,5 mm");
        const QString u = QStringLiteral("u.");
        // 24 m² de una vez y dos veces 12 m² del mismo sistema: la misma tabla.
        QTest::newRow("24 = 12 + 12") << Partidas{{{placa, u, 17.5}}, {{placa, u, 17.5}}} << QList<double>{35}
                                      << QList<double>{36};
        QTest::newRow("uno solo") << Partidas{{{placa, u, 35}}} << QList<double>{35} << QList<double>{35};
        // Dos sistemas distintos que comparten la placa: se suman antes de redondear.
        QTest::newRow("placa compartida") << Partidas{{{placa, u, 3.2}, {QStringLiteral("Montante 70"), u, 4.1}},
                                                      {{QStringLiteral("  placa st 12,5  mm "), QStringLiteral("U."), 2.3}}}
                                          << QList<double>{6, 5} << QList<double>{7, 5};
        // La misma palabra con otra medida es otro material.
        QTest::newRow("otra medida") << Partidas{{{QStringLiteral("Masilla"), QStringLiteral("kg"), 1.5}},
                                                 {{QStringLiteral("Masilla"), QStringLiteral("balde"), 0.2}}}
                                     << QList<double>{2, 1} << QList<double>{2, 1};
        // Una suma decimal exacta que la coma flotante deja un pelo arriba no pide una unidad más.
        QTest::newRow("suma exacta") << Partidas{{{placa, u, 0.1}}, {{placa, u, 0.2}}, {{placa, u, 2.7}}}
                                     << QList<double>{3} << QList<double>{5};
        QTest::newRow("sin partidas") << Partidas{} << QList<double>{} << QList<double>{};
    }

    void consolidacion()
    {
        using Partidas = std::vector<std::vector<CantidadMaterial>>;
        QFETCH(Partidas, partidas);
        QFETCH(QList<double>, cantidades);
        QFETCH(QList<double>, porSeparado);
        const std::vector<MaterialObra> obra = consolidar(partidas);
        QCOMPARE(obra.size(), size_t(cantidades.size()));
        for (size_t i = 0; i < obra.size(); ++i) {
            QCOMPARE(obra[i].cantidad, cantidades[int(i)]);
            QCOMPARE(obra[i].porSeparado, porSeparado[int(i)]);
            // Nunca más que las tablas separadas sumadas, nunca menos que la mayor de ellas.
            QVERIFY(obra[i].cantidad <= obra[i].porSeparado);
            for (const auto &partida : partidas) {
                double deLaPartida = 0;
                for (const CantidadMaterial &c : partida)
                    if (c.material.simplified().compare(obra[i].material, Qt::CaseInsensitive) == 0
                        && c.medida.simplified().compare(obra[i].medida, Qt::CaseInsensitive) == 0)
                        deLaPartida += c.cantidad;
                QVERIFY(obra[i].cantidad >= std::ceil(deLaPartida - 1e-9));
            }
        }
        if (!obra.empty())
            QCOMPARE(obra[0].material, partidas[0][0].material.simplified());
    }

    void csv_data()
    {
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("es_AR") << "es_AR"
                               << "Material;Medida;Cantidad\nPlaca ST;u.;35\nMasilla;kg;2,5\n\"Perfil \"\"U\"\"; 35 mm\";u.;4\n";
        QTest::newRow("en_US") << "en_US"
                               << "Material;Medida;Cantidad\nPlaca ST;u.;35\nMasilla;kg;2.5\n\"Perfil \"\"U\"\"; 35 mm\";u.;4\n";
    }

    void csv()
    {
        QFETCH(QString, localidad);
        QFETCH(QString, esperado);
        QLocale::setDefault(QLocale(localidad));
        const std::vector<MaterialObra> materiales{{QStringLiteral("Placa ST"), QStringLiteral("u."), 35, 36},
                                                   {QStringLiteral("Masilla"), QStringLiteral("kg"), 2.5, 3},
                                                   {QStringLiteral("Perfil \"U\"; 35 mm"), QStringLiteral("u."), 4, 4}};
        QCOMPARE(csvMateriales(materiales), esperado);
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    }
};

QTEST_APPLESS_MAIN(PruebaObra)
#include "test_obra.moc"
