// La capa sobre el motor: cada falla llega como un solo tipo de error con el código y el mensaje del
// motor, una sentencia es exactamente una, y lo que cada dueño pone sobre su conexión (autorizador,
// manejador de progreso, imagen de solo lectura) hace lo que dice.
#include "basedatos/base.h"
#include "basedatos/sentencia.h"

#include <QTest>

using namespace tabicor::basedatos;

class TestBaseDatos : public QObject
{
    Q_OBJECT

private slots:
    void sentenciaRechazada_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("mal escrita") << QByteArray("SELEC 1") << codigo::error << QStringLiteral("near \"SELEC\": syntax error");
        QTest::newRow("tabla que falta") << QByteArray("SELECT * FROM Falta") << codigo::error
                                         << QStringLiteral("no such table: Falta");
        QTest::newRow("dos sentencias") << QByteArray("SELECT 1; DELETE FROM t") << codigo::malUso
                                        << QStringLiteral("se admite una sola sentencia");
        QTest::newRow("un nulo en medio") << QByteArray("SELECT 1\0; DELETE FROM t", 24) << codigo::malUso
                                          << QStringLiteral("la sentencia contiene un carácter nulo");
        QTest::newRow("solo un comentario") << QByteArray("-- nada") << codigo::malUso
                                            << QStringLiteral("la sentencia está vacía");
    }
    void sentenciaRechazada()
    {
        QFETCH(QByteArray, sql);
        QFETCH(int, codigo);
        QFETCH(QString, mensaje);
        Base base;
        base.abrirEnMemoria();
        base.ejecutar("CREATE TABLE t (a)");
        try {
            Sentencia st(base, sql);
            QFAIL("la sentencia se preparó");
        } catch (const ErrorBase &e) {
            QCOMPARE(e.codigo(), codigo);
            QCOMPARE(e.mensaje(), mensaje);
        }
        // La base sigue entera y usable.
        Sentencia cuenta(base, "SELECT count(*) FROM t;; ");
        QVERIFY(cuenta.avanzar());
        QCOMPARE(cuenta.entero(0), 0);
    }

    void restoIgnorado()
    {
        Base base;
        base.abrirEnMemoria();
        Sentencia st(base, "SELECT 7; SELECT 8", Sentencia::Resto::Ignorar);
        QVERIFY(st.avanzar());
        QCOMPARE(st.entero(0), 7);
        QVERIFY(!st.avanzar());
    }

    // Un texto vacío es un texto, no un nulo; los tipos vuelven como se enlazaron.
    void valoresEnlazados()
    {
        Base base;
        base.abrirEnMemoria();
        Sentencia st(base, "SELECT typeof(?1), typeof(?2), typeof(?3), typeof(?4), typeof(?5), ?3, ?5");
        QCOMPARE(st.parametros(), 5);
        st.enlazarTexto(1, QString());
        st.enlazarBinario(2, QByteArrayView());
        st.enlazarEntero(3, 1LL << 40);
        st.enlazarReal(4, 2.5);
        st.enlazarNulo(5);
        QVERIFY(st.avanzar());
        QCOMPARE(st.texto(0), QStringLiteral("text"));
        QCOMPARE(st.texto(1), QStringLiteral("blob"));
        QCOMPARE(st.texto(2), QStringLiteral("integer"));
        QCOMPARE(st.texto(3), QStringLiteral("real"));
        QCOMPARE(st.texto(4), QStringLiteral("null"));
        QCOMPARE(st.valor(5), QVariant(qlonglong(1LL << 40)));
        QVERIFY(!st.valor(6).isValid());
        QCOMPARE(st.nombreColumna(5), QStringLiteral("?3"));
    }

    // La imagen de solo lectura se lee igual que la base de la que salió y no admite cambios.
    void imagenDeSoloLectura()
    {
        Base origen;
        origen.abrirEnMemoria();
        origen.ejecutar("CREATE TABLE t (a); INSERT INTO t VALUES ('uno')");
        Base copia;
        copia.abrirEnMemoria();
        copia.cargarImagen(origen.serializar(), true);
        Sentencia leer(copia, "SELECT a FROM t");
        QVERIFY(leer.avanzar());
        QCOMPARE(leer.texto(0), QStringLiteral("uno"));
        try {
            copia.ejecutar("INSERT INTO t VALUES ('dos')");
            QFAIL("la imagen de solo lectura se escribió");
        } catch (const ErrorBase &e) {
            QCOMPARE(e.codigo(), codigo::soloLectura);
            QCOMPARE(e.mensaje(), QStringLiteral("attempt to write a readonly database"));
        }
    }

    void autorizadorYProgreso()
    {
        Base base;
        base.abrirEnMemoria();
        base.ejecutar("CREATE TABLE t (a)");
        base.fijarAutorizador([](Base::Accion accion, const char *, const char *) { return accion != Base::Accion::Otra; });
        try {
            Sentencia st(base, "DELETE FROM t");
            QFAIL("el autorizador dejó pasar un DELETE");
        } catch (const ErrorBase &e) {
            QCOMPARE(e.codigo(), codigo::noAutorizado);
            QCOMPARE(e.mensaje(), QStringLiteral("not authorized"));
        }
        // Sin autorizador vuelve a prepararse todo (también la recursión, que el de arriba niega).
        base.fijarAutorizador({});
        int llamadas = 0;
        base.fijarProgreso(100, [&llamadas] { return ++llamadas > 3; });
        Sentencia sinFin(base, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n");
        try {
            sinFin.avanzar();
            QFAIL("la sentencia sin fin terminó");
        } catch (const ErrorBase &e) {
            QCOMPARE(e.codigo(), codigo::interrumpido);
            QCOMPARE(e.mensaje(), QStringLiteral("interrupted"));
        }
        QCOMPARE(llamadas, 4);
    }
};

QTEST_GUILESS_MAIN(TestBaseDatos)
#include "test_basedatos.moc"
