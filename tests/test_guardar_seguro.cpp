// Lo que el usuario guarda no desaparece: la lista de cortes con el disco lleno deja el archivo
// anterior byte a byte y lo dice; sus celdas no llevan fórmulas; una obra abierta por un nombre que
// no es UTF-8 se guarda y se exporta en la carpeta del original, nunca en la que el programa borra
// al salir; elegir guardar sobre un enlace pregunta antes.
#include "test_obra_apoyo.h"

#include "app/dialogos_archivo.h"
#include "app/lista_cortes.h"
#include "obra/ruta_argumento.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <unistd.h>

using namespace tabicor;

namespace {

// Un perfil con `barras` barras de 2,60 m, cada una con dos piezas de las partidas de `nombres`.
std::vector<CortesPerfil> cortes(int barras, int partidas)
{
    CortesPerfil c;
    c.material = QStringLiteral("Montante 70");
    c.medida = QStringLiteral("2,60 m");
    c.largoBarraMm = 2600;
    for (int b = 0; b < barras; ++b)
        c.barras.push_back({{{1200, b % partidas}, {1100, (b + 1) % partidas}}, 300});
    return {c};
}

QString leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList contenido(const QString &carpeta)
{
    QStringList r = QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    r.sort();
    return r;
}

} // namespace

class PruebaGuardarSeguro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void listaDeCortesConElDiscoLleno()
    {
        const prueba::DiscoChico disco;
        if (!disco.montado())
            QSKIP(qPrintable(disco.motivo()));
        const QString ruta = disco.ruta(QStringLiteral("Cortes.csv"));
        const QStringList nombres = {QStringLiteral("Tabique living"), QStringLiteral("Tabique baño")};
        ListaCortes lista;
        lista.elegirArchivo = [&](const QString &) { return ruta; };
        lista.mostrar(cortes(3, 2), nombres);
        prueba::Mensajes mensajes;
        QTest::mouseClick(lista.cmdExportar, Qt::LeftButton);
        QVERIFY(mensajes.vistos().empty());
        const QByteArray antes = prueba::huella(ruta);
        QVERIFY(leer(ruta).contains(QStringLiteral("Tabique baño")));
        QVERIFY(disco.llenar());

        // Bastante más que los pocos KB que quedan libres.
        lista.mostrar(cortes(2000, 2), nombres);
        QTest::mouseClick(lista.cmdExportar, Qt::LeftButton);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        const QString mensaje = mensajes.textos().constFirst();
        QVERIFY2(mensaje.contains(QStringLiteral("«Cortes.csv»")) && mensaje.contains(QStringLiteral("el disco está lleno")),
                 qPrintable(mensaje));
        QCOMPARE(prueba::huella(ruta), antes);
        QCOMPARE(contenido(disco.ruta(QString())), (QStringList{QStringLiteral("Cortes.csv"), QStringLiteral("relleno")}));
    }

    void listaDeCortesSinFormulas_data()
    {
        QTest::addColumn<QString>("partida");
        QTest::addColumn<QString>("celda"); // como queda en el CSV
        QTest::newRow("hipervínculo") << "=HYPERLINK(\"http://x\";\"y\")" << "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"";
        QTest::newRow("más") << "+1+1" << "'+1+1";
        QTest::newRow("arroba") << "@SUMA(1)" << "'@SUMA(1)";
        QTest::newRow("menos") << "-1+2" << "'-1+2";
        QTest::newRow("texto común") << "Tabique 1 = living" << "Tabique 1 = living";
    }

    void listaDeCortesSinFormulas()
    {
        QFETCH(QString, partida);
        QFETCH(QString, celda);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("Cortes.csv"));
        std::vector<CortesPerfil> c = cortes(1, 1);
        c[0].material = QStringLiteral("=Perfil");
        ListaCortes lista;
        lista.elegirArchivo = [&](const QString &) { return ruta; };
        lista.mostrar(c, {partida});
        prueba::Mensajes mensajes;
        QTest::mouseClick(lista.cmdExportar, Qt::LeftButton);
        QVERIFY(mensajes.vistos().empty());
        const QStringList lineas = leer(ruta).split(u'\n');
        QCOMPARE(lineas.value(1), QStringLiteral("'=Perfil (2,60 m);1;2,60;") + celda + QStringLiteral(";1,20;0,30"));
    }

    // Abierta por un nombre que no es UTF-8 (como llega en la línea de órdenes), la obra está en
    // una carpeta de enlaces que se borra al salir: "Guardar como..." y "Exportar CSV..." proponen
    // la carpeta del original, y lo guardado queda ahí.
    void obraConNombreQueNoEsUtf8()
    {
        prueba::CatalogoPrueba catalogo(prueba::obra::catalogo());
        Conexion cn;
        cn.abrir(catalogo.archivo());
        QTemporaryDir dir;
        const QString carpeta = QDir(dir.path()).absolutePath();
        Obra o;
        o.nombre = QStringLiteral("Casa");
        Partida p;
        p.familia = Familia::Paredes;
        p.idSistema = QVariant(qlonglong(1));
        p.superficie = 12;
        p.nombre = QStringLiteral("Living");
        o.partidas.push_back(p);
        const QString comun = QDir(carpeta).filePath(QStringLiteral("comun.obra"));
        guardarObra(o, comun);
        const QByteArray crudo = QFile::encodeName(carpeta) + "/obra-\xff.obra";
        QCOMPARE(::rename(QFile::encodeName(comun).constData(), crudo.constData()), 0);
        const QString enlace = rutaDeArgumento(crudo);
        const QString carpetaEnlaces = QFileInfo(enlace).absolutePath();
        QVERIFY(carpetaEnlaces != carpeta);

        prueba::Mensajes mensajes;
        VentanaObra v(cn);
        QStringList propuestos;
        v.elegirArchivo = [&](bool, const QString &, const QString &sugerido) {
            propuestos << sugerido;
            return sugerido;
        };
        QVERIFY(v.abrirArchivo(enlace));
        QVERIFY(v.guardarComo());
        QVERIFY(v.exportarCsv());
        QVERIFY2(mensajes.vistos().empty(), qPrintable(mensajes.textos().join(u'\n')));
        QCOMPARE(propuestos.size(), 2);
        for (const QString &propuesto : propuestos)
            QCOMPARE(QFileInfo(propuesto).absolutePath(), carpeta);
        const QStringList hay = contenido(carpeta);
        QVERIFY2(hay.contains(QStringLiteral("Casa.obra")) && hay.contains(QStringLiteral("Casa.csv")), qPrintable(hay.join(u',')));
        QCOMPARE(::access(crudo.constData(), R_OK), 0); // el original sigue ahí
        QCOMPARE(abrirObra(QDir(carpeta).filePath(QStringLiteral("Casa.obra"))).partidas.size(), size_t(1));
        QCOMPARE(contenido(carpetaEnlaces), QStringList{QFileInfo(enlace).fileName()});
    }

    // Un nombre elegido en el diálogo que es un enlace (aquí, roto) escribe en otra parte que la
    // carpeta a la vista: se pregunta, con el destino; "No" no elige nada y "Sí" elige el enlace.
    void guardarPorUnEnlacePregunta_data()
    {
        QTest::addColumn<bool>("acepta");
        QTest::newRow("no") << false;
        QTest::newRow("sí") << true;
    }

    void guardarPorUnEnlacePregunta()
    {
        QFETCH(bool, acepta);
        QTemporaryDir dir;
        const QString enlace = dir.filePath(QStringLiteral("Obra.obra"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("otra/parte.obra")), enlace));
        QString pregunta;
        QTimer usuario;
        usuario.setInterval(20);
        connect(&usuario, &QTimer::timeout, this, [&] {
            QWidget *activa = QApplication::activeModalWidget();
            if (auto *d = qobject_cast<QFileDialog *>(activa); d && !d->property("elegido").toBool()) {
                d->setProperty("elegido", true);
                // Como el usuario: el nombre en la caja del nombre y Enter.
                auto *nombre = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(nombre);
                nombre->setFocus();
                nombre->selectAll();
                QTest::keyClicks(nombre, QStringLiteral("Obra.obra"));
                QTest::keyClick(nombre, Qt::Key_Return);
            } else if (auto *caja = qobject_cast<QMessageBox *>(activa); caja && pregunta.isEmpty()) {
                pregunta = caja->text();
                QTest::mouseClick(caja->button(acepta ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
            }
        });
        usuario.start();
        const QString elegido = elegirArchivoGuardar(nullptr, QStringLiteral("Guardar"), QStringLiteral("Obra (*.obra)"),
                                                     dir.filePath(QStringLiteral("Casa.obra")));
        usuario.stop();
        QVERIFY2(pregunta.startsWith(QStringLiteral("«Obra.obra» es un enlace que lleva a «")), qPrintable(pregunta));
        QVERIFY2(pregunta.contains(QStringLiteral("parte.obra»")) && pregunta.contains(QStringLiteral("que todavía no existe")),
                 qPrintable(pregunta));
        QCOMPARE(QDir::cleanPath(elegido), acepta ? QDir::cleanPath(enlace) : QString());
    }
};

QTEST_MAIN(PruebaGuardarSeguro)
#include "test_guardar_seguro.moc"
