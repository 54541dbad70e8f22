// Lo que el usuario ve de los límites a través de la ventana real: «Guardar como...» pregunta antes
// de reemplazar una obra aunque el nombre se escriba sin ".obra"; una obra cuyo cálculo pasa su
// presupuesto, una que calcula al leer o un catálogo que pide textos desmedidos terminan en menos
// de 5 s con un mensaje y la ventana sigue usable, con la obra como estaba; una ayuda o un ítem de
// lista de megabytes se muestran enseguida.
#include "limites_apoyo.h"
#include "test_catalogos_malos.h"

#include "app/ventana_obra.h"
#include "obra/obra.h"
#include "print/impresora_qt.h"
#include "selection/texto_visible.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

using namespace tabicor;
using namespace prueba::limites;

namespace {

constexpr qint64 kPlazoCaso = 5000;

Partida pared(double superficie)
{
    return {Familia::Paredes, {}, QVariant(qlonglong(1)), superficie, {}, {}};
}

// Contesta el diálogo de guardar como lo haría una persona: se pone en la carpeta, escribe el
// nombre sin extensión y pulsa Enter; a la pregunta por reemplazar contesta `reemplazar`, y si
// el diálogo sigue abierto lo cancela. Deja en `pregunta` lo que preguntó el diálogo.
void contestarGuardar(const QString &carpeta, const QString &nombre, bool reemplazar, QString *pregunta)
{
    auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!dialogo) {
        QTimer::singleShot(20, [=] { contestarGuardar(carpeta, nombre, reemplazar, pregunta); });
        return;
    }
    dialogo->setDirectory(carpeta);
    auto *campo = dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(campo);
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, nombre);
    QTimer::singleShot(0, [=] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (caja) {
            *pregunta = caja->text();
            QAbstractButton *boton = caja->button(reemplazar ? QMessageBox::Yes : QMessageBox::No);
            QVERIFY(boton);
            QTest::mouseClick(boton, Qt::LeftButton);
        }
        QTimer::singleShot(0, [] {
            if (auto *sigue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                sigue->reject();
        });
    });
    QTest::keyClick(campo, Qt::Key_Return);
}

} // namespace

class PruebaLimitesVentana : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo(); };
    }

    void guardarComoSinExtension_data()
    {
        QTest::addColumn<bool>("reemplazar");
        QTest::newRow("no reemplaza") << false;
        QTest::newRow("reemplaza") << true;
    }

    // «Guardar como...» con "otra" escrito sobre una carpeta que ya tiene "otra.obra": el diálogo
    // pregunta, y solo reemplaza si el usuario dice que sí.
    void guardarComoSinExtension()
    {
        QFETCH(bool, reemplazar);
        prueba::CatalogoPrueba cat(catalogoCon(QStringLiteral("|@SAC@|")));
        Conexion cn;
        cn.abrir(cat.archivo());
        QTemporaryDir dir;
        const QString otra = dir.filePath(QStringLiteral("otra.obra"));
        Obra anterior;
        anterior.nombre = QStringLiteral("La otra obra");
        guardarObra(anterior, otra);
        const QByteArray huella = prueba::huella(otra);

        VentanaObra ventana(cn);
        ventana.agregarPartida(pared(12));
        QVERIFY(ventana.modificada());
        QString pregunta;
        QTimer::singleShot(0, [&] { contestarGuardar(dir.path(), QStringLiteral("otra"), reemplazar, &pregunta); });
        QTest::mouseClick(ventana.cmdGuardarComo, Qt::LeftButton);

        QVERIFY2(pregunta.contains(QStringLiteral("otra.obra")), qPrintable(pregunta));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("otra.obra")});
        if (reemplazar) {
            QVERIFY(!ventana.modificada());
            QCOMPARE(ventana.ruta(), otra);
            QCOMPARE(abrirObra(otra).partidas.size(), size_t(1));
        } else {
            QVERIFY(ventana.modificada());
            QCOMPARE(prueba::huella(otra), huella);
        }
    }

    void obraQueNoTermina_data()
    {
        QTest::addColumn<QString>("catalogo");
        QTest::addColumn<QString>("obra");  // vacía: se agrega una partida desde el asistente
        QTest::addColumn<QString>("fragmento");
        const QString cara = QStringLiteral("(SELECT count(*) FROM Relleno a JOIN Relleno b JOIN Relleno c) * 0 + |@SAC@|");
        QTest::newRow("obra entera que pasa su presupuesto")
            << catalogoCon(cara) << obraDe(20) << "no terminó de calcularse en el tiempo permitido (3 s)";
        // Cada línea llega casi a su segundo: una sola partida pasa el presupuesto de la obra.
        QTest::newRow("una partida de muchas líneas caras")
            << catalogoCon(cruce(calibrarCruce()), 20)
            << QString() << "tiempo permitido";
        QTest::newRow("llamada lenta")
            << QStringLiteral("CREATE TABLE Grande (t TEXT); INSERT INTO Grande VALUES (printf('%.*c', 8000000, 'a'));")
                   + catalogoCon(QStringLiteral("(SELECT t FROM Grande) GLOB '*%1b'").arg(QString(997, u'a')))
            << obraDe(1) << "patrón de 999 caracteres";
        QTest::newRow("marcas que amplifican")
            << catalogoCon(QStringLiteral("|@SAC@|"), 1, QStringLiteral("|Grande|").repeated(1000))
                   + "ALTER TABLE ParedesCalculo ADD COLUMN Grande TEXT;"
                     "UPDATE ParedesCalculo SET Grande = printf('%.*c', 8000000, 'a');"
            << obraDe(1) << "el catálogo pide un texto desmedido";
        QTest::newRow("clave de orden generada")
            << catalogoCon(QStringLiteral("|@SAC@|"))
            << "CREATE TABLE Obra (Nombre TEXT, Fecha TEXT, VersionFormato INTEGER); INSERT INTO Obra VALUES ('x', NULL, 1);"
               "CREATE TABLE Partidas (Orden AS (printf('%.*c', 1000000, Familia)), Familia TEXT, TipoCielorraso TEXT,"
               " IdSistema, Superficie REAL, Longitud REAL, Nombre TEXT);"
               "INSERT INTO Partidas (Familia, IdSistema, Superficie) VALUES ('P', 1, 10);"
            << "se calcula al leerla";
    }

    void obraQueNoTermina()
    {
        QFETCH(QString, catalogo);
        QFETCH(QString, obra);
        QFETCH(QString, fragmento);
        prueba::CatalogoPrueba cat(catalogo);
        Conexion cn;
        cn.abrir(cat.archivo());
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("hostil.obra"));
        if (!obra.isEmpty())
            crearObra(ruta, obra);

        VentanaObra ventana(cn);
        ventana.elegirArchivo = [&](bool, const QString &, const QString &) { return ruta; };
        ventana.show();
        const QString titulo = ventana.windowTitle();
        prueba::Mensajes mensajes;
        QElapsedTimer reloj;
        bool hecho = false;
        QTimer::singleShot(0, this, [&] {
            reloj.start();
            if (obra.isEmpty())
                ventana.agregarPartida(pared(10)); // lo que hace «Agregar a la obra...» del asistente
            else
                QTest::mouseClick(ventana.cmdAbrir, Qt::LeftButton);
            hecho = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(hecho, kPlazoCaso);
        QVERIFY2(reloj.elapsed() < kPlazoCaso, qPrintable(QString::number(reloj.elapsed())));
        // Una partida que el catálogo no deja calcular queda a la vista con su motivo (en los avisos
        // de la ventana); lo que detiene la obra entera se dice en una caja. En una máquina muy
        // cargada el presupuesto de la obra puede llegar antes que la falla de la partida.
        const bool enAvisos = mensajes.vistos().empty();
        const QString dicho = enAvisos ? ventana.lblAvisos->text() : mensajes.textos().join(u'\n');
        QVERIFY2(dicho.contains(fragmento) || dicho.contains(QStringLiteral("no terminó de calcularse en el tiempo permitido")),
                 qPrintable(dicho));
        if (enAvisos) {
            QCOMPARE(ventana.materiales().size(), size_t(0));
        } else {
            // La obra quedó como estaba: vacía, sin cambios, con su título.
            QCOMPARE(mensajes.vistos().size(), size_t(1));
            QCOMPARE(ventana.obra().partidas.size(), size_t(0));
            QCOMPARE(ventana.grdPartidas->rowCount(), 0);
            QVERIFY(!ventana.modificada());
            QCOMPARE(ventana.windowTitle(), titulo);
        }
        // La ventana responde: el nombre de la obra se escribe y marca el cambio.
        const QString nombre = ventana.obra().nombre;
        ventana.txtNombre->setFocus();
        ventana.txtNombre->end(false);
        QTest::keyClicks(ventana.txtNombre, QStringLiteral(" Norte"));
        QCOMPARE(ventana.obra().nombre, nombre + QStringLiteral(" Norte"));
        QVERIFY(ventana.modificada());
    }

    void textosDeMegabytes_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("ayuda"); // si no, lo largo es el texto del ítem
        QTest::newRow("ayuda de una palabra de 4 MB") << "UPDATE Uso SET Ayuda = printf('%.*c', 4000000, 'a');" << true;
        QTest::newRow("ítem de lista de 1 MB") << "UPDATE Uso SET Descripcion = printf('%.*c', 1000000, 'b');" << false;
    }

    // La ayuda y la lista de la primera pregunta, con un texto de megabytes en el catálogo.
    void textosDeMegabytes()
    {
        QFETCH(QString, sql);
        QFETCH(bool, ayuda);
        const auto cat = prueba::malos::catalogo(sql);
        auto w = prueba::abrirVentana(cat->carpeta());
        QElapsedTimer reloj;
        bool hecho = false;
        QTimer::singleShot(0, this, [&] {
            reloj.start();
            QTest::mouseClick(prueba::opcion(*w, frmTabicor::indiceOpcion(frmTabicor::Familia::Paredes)), Qt::LeftButton);
            QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdSiguiente"), Qt::LeftButton);
            prueba::control<tabicor::ListaPregunta>(*w, "cmbUso")->setFocus();
            QTest::keyClick(prueba::control<tabicor::ListaPregunta>(*w, "cmbUso"), Qt::Key_Down);
            w->grab(); // diagrama y pinta la página entera, con la ayuda y la lista
            prueba::control<tabicor::ListaPregunta>(*w, "cmbUso")->showPopup();
            prueba::control<tabicor::ListaPregunta>(*w, "cmbUso")->view()->grab();
            prueba::control<tabicor::ListaPregunta>(*w, "cmbUso")->hidePopup();
            hecho = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(hecho, kPlazoCaso);
        QVERIFY2(reloj.elapsed() < kPlazoCaso, qPrintable(QString::number(reloj.elapsed())));
        QCOMPARE(prueba::control<tabicor::ListaPregunta>(*w, "cmbUso")->currentIndex(), 0);
        if (ayuda) {
            QVERIFY(prueba::control<QPlainTextEdit>(*w, "txtAyuda")->isVisible());
            QVERIFY(prueba::control<QPlainTextEdit>(*w, "txtAyuda")->toPlainText().startsWith(QStringLiteral("aaaa")));
            QVERIFY(prueba::control<QPlainTextEdit>(*w, "txtAyuda")->toPlainText().size() <= kLargoAyuda + kLargoAyuda / 60 + 1);
        } else {
            QVERIFY(prueba::control<tabicor::ListaPregunta>(*w, "cmbUso")->currentText().startsWith(QStringLiteral("bbbb")));
            QVERIFY(prueba::control<tabicor::ListaPregunta>(*w, "cmbUso")->currentText().size() <= kLargoItemLista + kLargoItemLista / 60 + 1);
        }
        QVERIFY(prueba::control<QPushButton>(*w, "cmdSiguiente")->isEnabled() || prueba::control<tabicor::ListaPregunta>(*w, "cmbSubUso")->isEnabled());
    }
};

QTEST_MAIN(PruebaLimitesVentana)
#include "test_limites_ventana.moc"
