// Las aberturas y esquinas de una partida desde la ventana de la obra, con el teclado: el diálogo,
// sus editores con las reglas de las medidas, lo que no cabe, Tab, Esc, y el informe impreso que
// dice qué descontó y qué agregó cada abertura.
#include "apoyo/apoyo.h"
#include "apoyo/catalogo_enviado.h"
#include "app/dialogo_aberturas.h"
#include "app/dialogos_impresion.h"
#include "app/frmTabicor.h"
#include "app/ventana_obra.h"
#include "catalog/conexion.h"
#include "print/impresora_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

using namespace tabicor;
using prueba::CatalogoEnviado;

namespace {


// Corre `hacer` sobre el diálogo de aberturas en cuanto aparece (modal, dentro de exec()).
void alAparecer(QObject *dueno, std::function<void(DialogoAberturas &)> hacer, bool &visto)
{
    auto *reloj = new QTimer(dueno);
    reloj->setInterval(20);
    QObject::connect(reloj, &QTimer::timeout, dueno, [reloj, hacer, &visto] {
        auto *d = qobject_cast<DialogoAberturas *>(QApplication::activeModalWidget());
        if (!d)
            return;
        reloj->stop();
        reloj->deleteLater();
        visto = true;
        // Una comprobación que falla sale de `hacer`: el diálogo se cierra igual, para no colgar exec().
        struct Cerrar
        {
            DialogoAberturas *d;
            ~Cerrar()
            {
                if (QTest::currentTestFailed() && d->isVisible())
                    d->reject();
            }
        } cerrar{d};
        // El teclado llega al diálogo cuando el sistema de ventanas lo activa.
        QVERIFY(QTest::qWaitForWindowActive(d));
        hacer(*d);
    });
    reloj->start();
}

void escribir(QWidget *caja, const QString &texto)
{
    caja->setFocus();
    QTest::keyClicks(caja, texto);
}

// Las líneas de la tabla de la página, como se ven.
QStringList lineasPagina(const frmTabicor &w)
{
    QStringList r;
    for (int f = 0; f < prueba::control<QTableWidget>(w, "grdVisible")->rowCount(); ++f)
        if (const QTableWidgetItem *i = prueba::control<QTableWidget>(w, "grdVisible")->item(f, 0))
            r << i->text();
    return r;
}

bool contiene(const QStringList &lineas, const QString &texto)
{
    for (const QString &l : lineas)
        if (l.contains(texto))
            return true;
    return false;
}

} // namespace

class PruebaAberturasVentana : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void agregarConElTeclado()
    {
        CatalogoEnviado cat;
        VentanaObra obra(cat.cn());
        obra.agregarPartida(prueba::paredTres(10.4, 4, QStringLiteral("Living")));
        obra.show();
        QVERIFY(QTest::qWaitForWindowActive(&obra));
        obra.grdPartidas->setFocus();
        obra.grdPartidas->selectRow(0);
        QVERIFY(obra.cmdAberturas->isEnabled());
        const double placasAntes = obra.materiales().front().cantidad;

        bool visto = false;
        alAparecer(this, [](DialogoAberturas &d) {
            QTRY_COMPARE(QApplication::focusWidget(), d.cmbTipo);
            // Una puerta: el antepecho no se escribe.
            QVERIFY(!d.txtAntepecho->isEnabled());
            QTest::keyClick(d.cmbTipo, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), d.txtAncho);
            QTest::keyClicks(d.txtAncho, QStringLiteral("0.9")); // el punto es el separador regional
            QCOMPARE(d.txtAncho->text(), QStringLiteral("0,9"));
            QTest::keyClick(d.txtAncho, Qt::Key_Tab);
            QTest::keyClicks(d.txtAlto, QStringLiteral("2,05"));
            QTest::keyClick(d.txtAlto, Qt::Key_Return); // Enter agrega
            QCOMPARE(d.grdAberturas->rowCount(), 1);
            QCOMPARE(d.grdAberturas->item(0, 0)->text(), QStringLiteral("Puerta"));
            QCOMPARE(d.grdAberturas->item(0, 1)->text(), QStringLiteral("0,9"));
            QCOMPARE(QApplication::focusWidget(), d.cmbTipo);
            QVERIFY(d.txtAncho->text().isEmpty());

            // Una ventana más ancha que la pared: se dice, nombrándola, y no entra.
            QTest::keyClick(d.cmbTipo, Qt::Key_Down);
            QCOMPARE(d.cmbTipo->currentText(), QStringLiteral("Ventana"));
            QVERIFY(d.txtAntepecho->isEnabled());
            escribir(d.txtAncho, QStringLiteral("4,5"));
            escribir(d.txtAlto, QStringLiteral("1,1"));
            escribir(d.txtAntepecho, QStringLiteral("0,9"));
            QTest::keyClick(d.txtAntepecho, Qt::Key_Return);
            QCOMPARE(d.grdAberturas->rowCount(), 1);
            QVERIFY(d.lblAviso->isVisible());
            QCOMPARE(d.lblAviso->text(),
                     QStringLiteral("La abertura 2 (ventana de 4,50 x 1,10 m a 0,90 m) es más ancha que la pared (4,00 m de largo)."));
            // Corregida, entra y el aviso se va.
            d.txtAncho->selectAll();
            escribir(d.txtAncho, QStringLiteral("1,5"));
            QTest::keyClick(d.txtAncho, Qt::Key_Return);
            QCOMPARE(d.grdAberturas->rowCount(), 2);
            QVERIFY(!d.lblAviso->isVisible());
            if (qEnvironmentVariableIsSet("TABICOR_CAPTURAS"))
                d.grab().save(qEnvironmentVariable("TABICOR_CAPTURAS") + QStringLiteral("/dialogo_aberturas.png"));

            // Tab entra en la lista y sale de ella sin recorrer sus celdas.
            d.grdAberturas->setFocus();
            QTest::keyClick(d.grdAberturas, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), d.cmbTipo);
            QTest::keyClick(d.cmbTipo, Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), d.grdAberturas);

            // Alt+E lleva a las esquinas; Alt+A acepta.
            QTest::keyClick(&d, Qt::Key_E, Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget(), d.spnEsquinas);
            QTest::keyClick(d.spnEsquinas, Qt::Key_Up);
            QTest::keyClick(d.spnEsquinas, Qt::Key_Up);
            QCOMPARE(d.esquinas(), 2);
            QTest::keyClick(&d, Qt::Key_A, Qt::AltModifier);
        }, visto);
        QTest::keyClick(obra.grdPartidas, Qt::Key_Y, Qt::AltModifier);
        QTRY_VERIFY(visto);
        QTRY_COMPARE(obra.obra().partidas[0].aberturas.size(), size_t(2));
        QCOMPARE(obra.obra().partidas[0].esquinas, 2);
        QVERIFY(obra.modificada());
        // Las placas bajan, y la cantonera entra en la tabla y en la lista de cortes.
        QVERIFY(obra.materiales().front().cantidad < placasAntes);
        QVERIFY(std::any_of(obra.materiales().begin(), obra.materiales().end(),
                            [](const MaterialObra &m) { return m.material == u"Cantonera metálica"; }));
        QVERIFY(std::any_of(obra.cortes().begin(), obra.cortes().end(),
                            [](const CortesPerfil &c) { return c.material == u"Cantonera metálica"; }));

        // El informe dice, abertura por abertura, qué se descontó y qué se agregó.
        const QStringList partidas = obra.datosInforme().partidas;
        QVERIFY2(contiene(partidas, QStringLiteral("Abertura 1 (puerta de 0,90 x 2,05 m): se descuentan 1,845 m² de placa por cara y capa")),
                 qPrintable(partidas.join(u'\n')));
        QVERIFY(contiene(partidas, QStringLiteral("Abertura 2 (ventana de 1,50 x 1,10 m a 0,90 m)")));
        QVERIFY(contiene(partidas, QStringLiteral("2 esquinas exteriores: 5,20 m de cantonera")));

        // Esc descarta lo que se hizo en el diálogo.
        visto = false;
        alAparecer(this, [](DialogoAberturas &d) {
            d.grdAberturas->setFocus();
            d.grdAberturas->selectRow(0);
            QTest::mouseClick(d.cmdQuitar, Qt::LeftButton);
            QCOMPARE(d.grdAberturas->rowCount(), 1);
            QTest::keyClick(d.grdAberturas, Qt::Key_Escape);
        }, visto);
        QTest::mouseClick(obra.cmdAberturas, Qt::LeftButton);
        QTRY_VERIFY(visto);
        QCOMPARE(obra.obra().partidas[0].aberturas.size(), size_t(2));

        // Impreso: el PDF lleva las frases de las aberturas.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("obra.pdf"));
        DialogosImpresion::elegirDestino = [&](QPrinter &p, QWidget *) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        };
        prueba::Mensajes mensajes;
        QTest::mouseClick(obra.cmdImprimir, Qt::LeftButton);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        const QString texto = prueba::textoPdf(pdf);
        for (const char *esperado : {"Partidas: 1", "Abertura 1 (puerta de 0,90 x 2,05 m)", "Cantonera metálica", "esquinas exteriores"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(texto));
        if (qEnvironmentVariableIsSet("TABICOR_CAPTURAS"))
            QFile::copy(pdf, qEnvironmentVariable("TABICOR_CAPTURAS") + QStringLiteral("/informe_aberturas.pdf"));
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    // En la página del cálculo: la pared 3 de 4 x 2,60 m con una puerta de 0,90 x 2,05 m pide lo
    // mismo que en la obra (los casos a mano de test_aberturas): 6 placas de 2,60 m (7 sin la puerta),
    // 14 montantes, 5 cantoneras;
    // la partida que se agrega a la obra lleva la puerta; si la pared ya no la admite, se dice.
    void paginaDelCalculo()
    {
        CatalogoEnviado cat;
        auto w = prueba::abrirVentana(QFileInfo(cat.archivo()).path());
        QVERIFY(prueba::irACalculoComoUsuario(*w, frmTabicor::Familia::Paredes, QStringLiteral("3")));
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        prueba::control<QLineEdit>(*w, "txtM2")->setFocus();
        prueba::control<QLineEdit>(*w, "txtM2")->selectAll();
        QTest::keyClicks(prueba::control<QLineEdit>(*w, "txtM2"), QStringLiteral("10,4"));
        QTest::mouseClick(prueba::control<QLineEdit>(*w, "txtLongitud"), Qt::LeftButton);
        QTest::keyClicks(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("4"));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        QVERIFY(contiene(lineasPagina(*w), QStringLiteral("Placa estándar 12,5 mm (1,20 x 2,60 m): 7 u.")));

        bool visto = false;
        alAparecer(this, [](DialogoAberturas &d) {
            QTRY_COMPARE(QApplication::focusWidget(), d.cmbTipo);
            escribir(d.txtAncho, QStringLiteral("0,9"));
            escribir(d.txtAlto, QStringLiteral("2,05"));
            QTest::keyClick(d.txtAlto, Qt::Key_Return);
            QCOMPARE(d.grdAberturas->rowCount(), 1);
            QTest::keyClick(&d, Qt::Key_A, Qt::AltModifier);
        }, visto);
        QTest::keyClick(prueba::control<QLineEdit>(*w, "txtM2"), Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(visto);
        QTRY_VERIFY(contiene(lineasPagina(*w), QStringLiteral("Cantonera metálica (barra de 2,60 m): 5 u.")));
        if (qEnvironmentVariableIsSet("TABICOR_CAPTURAS"))
            w->grab().save(qEnvironmentVariable("TABICOR_CAPTURAS") + QStringLiteral("/pagina_aberturas.png"));
        const QStringList lineas = lineasPagina(*w);
        for (const char *esperada : {"Placa estándar 12,5 mm (1,20 x 2,60 m): 6 u.", "Montante 70 mm (barra de 2,60 m): 14 u.",
                                     "Solera 70 mm (barra de 4,00 m): 3 u.", "Abertura 1 (puerta de 0,90 x 2,05 m): se descuentan 1,845 m²",
                                     "Perfiles contados por piezas:",
                                     "Montante 70 mm: 15 piezas cortadas de barras de 2,60 m (14 barras), sin empalmes.",
                                     "Solera 70 mm: 3 piezas cortadas de barras de 4,00 m (3 barras), sin empalmes."})
            QVERIFY2(contiene(lineas, QString::fromUtf8(esperada)), qPrintable(lineas.join(u'\n')));
        // El cierre ya no dice que se cuentan barras de 2,60 m debajo de barras de 4,00 m.
        QVERIFY2(!lineas.join(u' ').contains(QStringLiteral("El cómputo cuenta barras")), qPrintable(lineas.join(u'\n')));

        // El informe impreso de la página es la tabla que se ve: con la cantonera y lo que dice cada abertura.
        {
            QTemporaryDir documentos;
            ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo(); };
            ImpresoraQt::carpetaDocumentos = [&] { return documentos.path(); };
            prueba::control<QCheckBox>(*w, "chkCaratula")->setChecked(false);
            prueba::control<QCheckBox>(*w, "chkTipologia")->setChecked(false);
            prueba::Mensajes avisos;
            QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdSiguiente"), Qt::LeftButton);
            QTRY_COMPARE(avisos.vistos().size(), size_t(1));
            ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo::defaultPrinter(); };
            const QStringList pdfs = QDir(documentos.path()).entryList({QStringLiteral("*.pdf")});
            QCOMPARE(pdfs.size(), 1);
            const QString impreso = prueba::textoPdf(documentos.filePath(pdfs[0]));
            for (const char *esperada : {"Cantonera metálica (barra de 2,60 m):", "Placa estándar 12,5 mm (1,20 x 2,60 m): 6 u.",
                                         "Aberturas y esquinas: Abertura 1 (puerta de 0,90 x 2,05 m): se descuentan 1,845 m²"})
                QVERIFY2(impreso.contains(QString::fromUtf8(esperada)), qPrintable(impreso));
        }

        w->pedirNombrePartida = []() -> std::optional<QString> { return QStringLiteral("Living"); };
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdAgregarObra"), Qt::LeftButton);
        const VentanaObra &obra = w->ventanaObra();
        QTRY_COMPARE(obra.obra().partidas.size(), size_t(1));
        QCOMPARE(obra.obra().partidas[0].aberturas.size(), size_t(1));
        QVERIFY(std::any_of(obra.materiales().begin(), obra.materiales().end(), [](const MaterialObra &m) {
            return m.material == u"Placa estándar 12,5 mm" && std::ceil(m.cantidad) == 6;
        }));

        // Con 4 m² en 4 m de largo la pared tiene 1 m de alto y la puerta no cabe: la tabla sale sin
        // ella y lo dice arriba.
        prueba::Mensajes mensajes;
        prueba::control<QLineEdit>(*w, "txtM2")->setFocus();
        prueba::control<QLineEdit>(*w, "txtM2")->selectAll();
        QTest::keyClicks(prueba::control<QLineEdit>(*w, "txtM2"), QStringLiteral("4"));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        QTRY_VERIFY2(contiene(lineasPagina(*w), QStringLiteral("NO APTO: La abertura 1 (puerta de 0,90 x 2,05 m) es más alta que la pared (1,00 m).")),
                     qPrintable(lineasPagina(*w).join(u'\n')));
        QVERIFY(!contiene(lineasPagina(*w), QStringLiteral("Cantonera")));
        w->ventanaObra().preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    // Las esquinas de una pared no pasan a la partida siguiente: cada vez que se entra a la página
    // del cálculo la partida empieza sin aberturas ni esquinas, y la tabla de la obra dice cuántas
    // lleva cada una.
    void partidaNuevaSinEsquinas()
    {
        CatalogoEnviado cat;
        auto w = prueba::abrirVentana(QFileInfo(cat.archivo()).path());
        w->pedirNombrePartida = []() -> std::optional<QString> { return QString(); };
        auto calcular = [&](frmTabicor::Familia familia, const QString &id) {
            QVERIFY(prueba::irACalculoComoUsuario(*w, familia, id));
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            auto *m2 = prueba::control<QLineEdit>(*w, "txtM2");
            m2->setFocus();
            m2->selectAll();
            QTest::keyClicks(m2, QStringLiteral("10,4"));
            QTest::mouseClick(prueba::control<QLineEdit>(*w, "txtLongitud"), Qt::LeftButton);
            QTest::keyClicks(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("4"));
            QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        };
        calcular(frmTabicor::Familia::Paredes, QStringLiteral("3"));
        if (QTest::currentTestFailed())
            return;
        bool visto = false;
        alAparecer(this, [](DialogoAberturas &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Aberturas y esquinas de la pared"));
            QTRY_COMPARE(QApplication::focusWidget(), d.cmbTipo);
            QTest::keyClick(d.cmbTipo, Qt::Key_E, Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget(), d.spnEsquinas);
            QTest::keyClick(d.spnEsquinas, Qt::Key_Up);
            QTest::keyClick(d.spnEsquinas, Qt::Key_Up);
            QTest::keyClick(&d, Qt::Key_A, Qt::AltModifier);
        }, visto);
        QTest::keyClick(prueba::control<QLineEdit>(*w, "txtM2"), Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(visto);
        QTRY_VERIFY(contiene(lineasPagina(*w), QStringLiteral("Cantonera")));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdAgregarObra"), Qt::LeftButton);
        VentanaObra &obra = w->ventanaObra();
        QTRY_COMPARE(obra.obra().partidas.size(), size_t(1));
        QCOMPARE(obra.obra().partidas[0].esquinas, 2);

        // Un revestimiento después: su diálogo empieza vacío, y ni la página ni la obra llevan las
        // esquinas de la pared.
        calcular(frmTabicor::Familia::Revestimientos, QStringLiteral("101"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!contiene(lineasPagina(*w), QStringLiteral("Cantonera")), qPrintable(lineasPagina(*w).join(u'\n')));
        visto = false;
        alAparecer(this, [](DialogoAberturas &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Aberturas y esquinas del revestimiento"));
            QCOMPARE(d.esquinas(), 0);
            QCOMPARE(d.grdAberturas->rowCount(), 0);
            QTest::keyClick(&d, Qt::Key_Escape);
        }, visto);
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdAberturas"), Qt::LeftButton);
        QTRY_VERIFY(visto);
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdAgregarObra"), Qt::LeftButton);
        QTRY_COMPARE(obra.obra().partidas.size(), size_t(2));
        QCOMPARE(obra.obra().partidas[1].esquinas, 0);
        QVERIFY(obra.obra().partidas[1].aberturas.empty());

        // La tabla de la obra muestra cuántas aberturas y esquinas lleva cada partida.
        auto columna = [&](const QString &titulo) {
            for (int c = 0; c < obra.grdPartidas->columnCount(); ++c)
                if (obra.grdPartidas->horizontalHeaderItem(c)->text() == titulo)
                    return c;
            return -1;
        };
        const int esquinas = columna(QStringLiteral("Esquinas"));
        const int aberturas = columna(QStringLiteral("Aberturas"));
        QVERIFY(esquinas >= 0 && aberturas >= 0);
        QCOMPARE(obra.grdPartidas->item(0, esquinas)->text(), QStringLiteral("2"));
        QCOMPARE(obra.grdPartidas->item(1, esquinas)->text(), QStringLiteral("0"));
        QCOMPARE(obra.grdPartidas->item(0, aberturas)->text(), QStringLiteral("0"));
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    // Una abertura se corrige en su lugar: doble clic la pone en los editores y «Cambiar» la
    // reemplaza sin moverla; lo que no cabe se dice y la lista queda igual.
    void cambiarUnaAberturaEnSuLugar()
    {
        DialogoAberturas d(QStringLiteral("de la pared"), Pano{4, 2.6},
                           {Abertura{TipoAbertura::Puerta, 0.9, 2.05, std::nullopt, 1},
                            Abertura{TipoAbertura::Ventana, 1.5, 1.1, 0.9, 1}},
                           0);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QVERIFY(!d.cmdCambiar->isEnabled());
        const QRect celda = d.grdAberturas->visualItemRect(d.grdAberturas->item(0, 1));
        // Un doble clic real: un clic y, enseguida, el segundo.
        QTest::mouseClick(d.grdAberturas->viewport(), Qt::LeftButton, {}, celda.center());
        QTest::mouseDClick(d.grdAberturas->viewport(), Qt::LeftButton, {}, celda.center());
        QTRY_COMPARE(QApplication::focusWidget(), d.txtAncho);
        QCOMPARE(d.txtAncho->text(), QStringLiteral("0,9"));
        QCOMPARE(d.txtAlto->text(), QStringLiteral("2,05"));
        QVERIFY(d.cmdCambiar->isEnabled());
        QTest::keyClicks(d.txtAncho, QStringLiteral("0,8"));
        QTest::keyClick(&d, Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(d.aberturas()[0].ancho, 0.8);
        QCOMPARE(d.aberturas().size(), size_t(2));
        QCOMPARE(d.grdAberturas->item(0, 1)->text(), QStringLiteral("0,8"));
        QCOMPARE(d.grdAberturas->item(1, 0)->text(), QStringLiteral("Ventana"));

        // Más ancha que la pared: no cambia nada, y se dice.
        d.grdAberturas->selectRow(1);
        escribir(d.txtAncho, QStringLiteral("4,5"));
        escribir(d.txtAlto, QStringLiteral("1,1"));
        QTest::mouseClick(d.cmdCambiar, Qt::LeftButton);
        QVERIFY(d.lblAviso->isVisible());
        QCOMPARE(d.aberturas()[1].ancho, 1.5);
        d.reject();
    }

    // Un cielorraso y un catálogo sin las reglas no abren el diálogo: se dice por qué.
    void noSeOfrecen()
    {
        CatalogoEnviado cat(QStringLiteral("DROP TABLE AberturasSistema;"));
        VentanaObra obra(cat.cn());
        obra.agregarPartida(prueba::paredTres(10.4, 4, QStringLiteral("Living")));
        Partida cielorraso;
        cielorraso.familia = Familia::Cielorrasos;
        cielorraso.tipoCielorraso = TipoCielorraso::JuntaTomada;
        cielorraso.idSistema = 201LL;
        cielorraso.superficie = 12;
        obra.agregarPartida(cielorraso);
        obra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&obra));
        prueba::Mensajes mensajes;
        obra.grdPartidas->selectRow(0);
        QTest::mouseClick(obra.cmdAberturas, Qt::LeftButton);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        QVERIFY2(mensajes.textos()[0].contains(QStringLiteral("El catálogo no dice qué cambian las aberturas")),
                 qPrintable(mensajes.textos()[0]));
        obra.grdPartidas->selectRow(1);
        QTest::mouseClick(obra.cmdAberturas, Qt::LeftButton);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(2));
        QVERIFY(mensajes.textos()[1].contains(QStringLiteral("es un cielorraso")));
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }
};

QTEST_MAIN(PruebaAberturasVentana)
#include "test_aberturas_ventana.moc"
