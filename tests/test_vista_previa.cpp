// La vista previa y la elección de impresora o PDF, a través de la ventana: las páginas de los
// documentos marcados en el orden de impresión, el mismo texto que los PDF de la impresión directa,
// y un archivo PDF con el nombre que elige el usuario.
#include "test_calculo_apoyo.h"

#include "app/dialogos_impresion.h"
#include "app/recuerdos.h"
#include "print/impresora_qt.h"

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

using namespace tabicor;

namespace {

QString grilla()
{
    return QStringLiteral("Material\tUnidad\tCantidad\tDetalle\n"
                          "Placa de yeso 12,5 mm\tm2\t@|@SAC@|*|Tasa|@\t@|@SAC@|*|Tasa|@ placas\n"
                          "Montante 70 mm\tm\t@|@SAC@|*2@\t@|@SAC@|*2@ metros");
}

// La carátula y la especificación del sistema 1 (una especificación de dos páginas); el sistema 2
// apunta a una fila de Templates que no existe.
QString plantillas()
{
    QString espec = QStringLiteral("'ESPECIFICACION TECNICA'");
    for (int i = 1; i <= 90; ++i)
        espec += QStringLiteral(" || char(13) || char(10) || 'Renglon %1 de la especificacion del tabique.'").arg(i);
    return QStringLiteral("INSERT INTO Templates VALUES (1, 'Pared simple PS 95/70', "
                          "'Placa de yeso 12,5 mm a cada lado' || char(13) || char(10) || 'Montantes de 70 mm cada 40 cm', %1);\n"
                          "INSERT INTO ParedesImpresion VALUES (2, 3.0, 70, 12.5, 95, 0.4, 'ST', NULL, 1, 9);\n"
                          "INSERT INTO RelacionParedes VALUES (2, 1, 1, 0, 1, 1, 1);\n"
                          "INSERT INTO ParedesCalculo VALUES (2, 1, 2.5);\n")
        .arg(espec);
}

QString ejecutar(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString textoPdf(const QString &ruta, int pagina = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (pagina > 0)
        args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    return ejecutar(QStringLiteral("pdftotext"), args << ruta << QStringLiteral("-"));
}

int paginasPdf(const QString &ruta)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(ejecutar(QStringLiteral("pdfinfo"), {ruta}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Un texto que imprime un solo documento, para distinguirlos sin depender del nombre del archivo.
const QString kMarcaCaratula = QStringLiteral("Detalle Nº");
const QString kMarcaEspecificacion = QStringLiteral("ESPECIFICACION TECNICA");
const QString kMarcaCalculo = QStringLiteral("Texto de apertura");

QString documentoDe(const QString &texto)
{
    for (const QString &marca : {kMarcaCaratula, kMarcaEspecificacion, kMarcaCalculo})
        if (texto.contains(marca))
            return marca;
    return QString();
}

} // namespace

class PruebaVistaPrevia : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<prueba::CatalogoPrueba> m_cat;

    QString documentos() const { return m_dir.filePath(QStringLiteral("Documentos")); }

    // La ventana en la página del cálculo de un sistema, con la tabla calculada para 10 m2 y los
    // documentos marcados como se pide.
    std::unique_ptr<frmTabicor> calculada(int sistema, bool caratula, bool especificacion, bool calculo)
    {
        auto w = prueba::abrirVentana(m_cat->carpeta());
        if (!prueba::irACalculoComoUsuario(*w, frmTabicor::Familia::Paredes, QString::number(sistema)))
            return nullptr;
        prueba::control<QLineEdit>(*w, "txtM2")->setText(QStringLiteral("10"));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        if (!prueba::control<QCheckBox>(*w, "chkCalculo")->isChecked())
            return nullptr;
        prueba::control<QCheckBox>(*w, "chkCaratula")->setChecked(caratula);
        prueba::control<QCheckBox>(*w, "chkTipologia")->setChecked(especificacion);
        prueba::control<QCheckBox>(*w, "chkCalculo")->setChecked(calculo);
        return w;
    }

    // Los PDF de la impresión directa (la máquina sin impresora), sus textos en orden de impresión.
    QStringList impresionDirecta(frmTabicor &w)
    {
        QDir(documentos()).removeRecursively();
        prueba::Mensajes mensajes;
        QTest::mouseClick(prueba::control<QPushButton>(w, "cmdSiguiente"), Qt::LeftButton);
        QStringList textos;
        for (const QString &f : QDir(documentos()).entryList(QDir::Files))
            textos << textoPdf(QDir(documentos()).filePath(f));
        const QStringList orden{kMarcaCaratula, kMarcaEspecificacion, kMarcaCalculo};
        std::sort(textos.begin(), textos.end(), [&](const QString &a, const QString &b) {
            return orden.indexOf(documentoDe(a)) < orden.indexOf(documentoDe(b));
        });
        return textos;
    }

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        m_cat = std::make_unique<prueba::CatalogoPrueba>(prueba::catalogoCalculo(
            grilla(), QStringLiteral("Las cantidades son aproximadas."), plantillas()));
        ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo(); };
        ImpresoraQt::carpetaDocumentos = [this] { return documentos(); };
    }
    // Ninguna prueba espera un diálogo: uno que se abre donde no corresponde hace fallar la prueba.
    void init()
    {
        // Cada prueba empieza como quien nunca imprimió: sin la impresora ni el PDF que eligió la anterior.
        recordar(QStringLiteral("impresion/pdf"), false);
        recordar(QStringLiteral("impresion/impresora"), QString());
        DialogosImpresion::mostrarVistaPrevia = [](QPrintPreviewDialog &) { QFAIL("vista previa inesperada"); };
        DialogosImpresion::elegirDestino = [](QPrinter &, QWidget *) {
            QTest::qFail("elección de destino inesperada", __FILE__, __LINE__);
            return false;
        };
    }

    // La vista previa tiene las páginas de los documentos marcados en el orden de impresión, y lo
    // que su botón de imprimir manda a un PDF se lee como los archivos de la impresión directa,
    // uno tras otro.
    void paginasEnOrden_data()
    {
        QTest::addColumn<bool>("caratula");
        QTest::addColumn<bool>("especificacion");
        QTest::addColumn<bool>("calculo");
        QTest::addColumn<QStringList>("paginas"); // el documento de cada página
        const QString c = kMarcaCaratula, e = kMarcaEspecificacion, k = kMarcaCalculo;
        QTest::newRow("los tres") << true << true << true << QStringList{c, e, QString(), k};
        QTest::newRow("sin carátula") << false << true << true << QStringList{e, QString(), k};
        QTest::newRow("carátula y cálculo") << true << false << true << QStringList{c, k};
        QTest::newRow("solo el cálculo") << false << false << true << QStringList{k};
    }
    void paginasEnOrden()
    {
        QFETCH(bool, caratula);
        QFETCH(bool, especificacion);
        QFETCH(bool, calculo);
        QFETCH(QStringList, paginas);
        auto w = calculada(1, caratula, especificacion, calculo);
        QVERIFY(w);

        const QString guardado = m_dir.filePath(QStringLiteral("vista previa.pdf"));
        QFile::remove(guardado);
        int paginasVistas = -1;
        QString titulo;
        DialogosImpresion::mostrarVistaPrevia = [&](QPrintPreviewDialog &d) {
            auto *vista = d.findChild<QPrintPreviewWidget *>();
            QVERIFY(vista);
            vista->updatePreview();
            paginasVistas = vista->pageCount();
            titulo = d.windowTitle();
            // Lo que hace el botón de imprimir cuando el usuario eligió imprimir a un archivo.
            d.printer()->setOutputFormat(QPrinter::PdfFormat);
            d.printer()->setOutputFileName(guardado);
            vista->print();
        };
        QTest::keyClick(w.get(), Qt::Key_V, Qt::AltModifier);
        QTRY_COMPARE(paginasVistas, paginas.size());
        QCOMPARE(titulo, QStringLiteral("Vista previa de la impresión"));
        QCOMPARE(paginasPdf(guardado), paginas.size());
        for (int i = 0; i < paginas.size(); ++i)
            if (!paginas[i].isEmpty())
                QVERIFY2(textoPdf(guardado, i + 1).contains(paginas[i]), qPrintable(QString::number(i + 1)));

        const QStringList directa = impresionDirecta(*w);
        QCOMPARE(directa.size(), int(caratula) + int(especificacion) + int(calculo));
        QCOMPARE(textoPdf(guardado), directa.join(QString()));
    }

    // "Imprimir en...": el archivo que nombra el usuario tiene los documentos marcados; cancelar
    // la elección no imprime nada.
    void imprimirEnArchivoElegido()
    {
        auto w = calculada(1, true, true, true);
        QVERIFY(w);
        QVERIFY(esVisible(prueba::control<QPushButton>(*w, "cmdImprimirEn")) && estaHabilitado(prueba::control<QPushButton>(*w, "cmdImprimirEn")));
        const QString elegido = m_dir.filePath(QStringLiteral("elegido/obra norte.pdf"));
        QDir().mkpath(QFileInfo(elegido).absolutePath());

        DialogosImpresion::elegirDestino = [](QPrinter &, QWidget *) { return false; };
        prueba::Mensajes mensajes;
        QTest::keyClick(w.get(), Qt::Key_I, Qt::AltModifier);
        QTest::qWait(200);
        QVERIFY(mensajes.vistos().empty());
        QVERIFY(!QFileInfo::exists(elegido));

        bool conPdfPropuesto = false;
        DialogosImpresion::elegirDestino = [&](QPrinter &p, QWidget *) {
            // Sin impresora, la elección llega preparada con un PDF en la carpeta de documentos.
            conPdfPropuesto = p.outputFormat() == QPrinter::PdfFormat
                              && p.outputFileName().startsWith(documentos() + u'/');
            p.setOutputFileName(elegido);
            return true;
        };
        QTest::keyClick(w.get(), Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        QVERIFY(conPdfPropuesto);
        QCOMPARE(mensajes.vistos()[0].icono, QMessageBox::Information);
        QVERIFY2(mensajes.vistos()[0].texto.contains(QDir::toNativeSeparators(elegido)), qPrintable(mensajes.vistos()[0].texto));
        QVERIFY(prueba::control<QFrame>(*w, "frmImprimiendo")->isHidden());
        QVERIFY(estaHabilitado(prueba::control<QPushButton>(*w, "cmdSiguiente")) && estaHabilitado(prueba::control<QPushButton>(*w, "cmdAnterior")) && estaHabilitado(prueba::control<QPushButton>(*w, "cmdCancelar")));
        QCOMPARE(paginasPdf(elegido), 4);
        QCOMPARE(textoPdf(elegido), impresionDirecta(*w).join(QString()));
    }

    // Un archivo que no se puede escribir: un solo mensaje claro, ningún archivo a medias y la
    // ventana usable.
    void archivoQueNoSePuedeEscribir()
    {
        auto w = calculada(1, true, true, true);
        QVERIFY(w);
        const QString imposible = m_dir.filePath(QStringLiteral("no existe/obra.pdf"));
        DialogosImpresion::elegirDestino = [&](QPrinter &p, QWidget *) {
            p.setOutputFileName(imposible);
            return true;
        };
        prueba::Mensajes mensajes;
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdImprimirEn"), Qt::LeftButton);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        const prueba::Mensaje &m = mensajes.vistos()[0];
        QCOMPARE(m.icono, QMessageBox::Critical);
        // El PDF se escribe primero como temporal en su carpeta: la falla es la de la carpeta.
        QVERIFY2(m.texto.startsWith(QStringLiteral("No se pudo imprimir:\r\nNo se pudo guardar el archivo «obra.pdf»: la "
                                                   "carpeta no existe.")),
                 qPrintable(m.texto));
        QVERIFY(m.texto.contains(QStringLiteral("No se imprimió nada.")));
        QVERIFY(!m.texto.contains(QStringLiteral("Especificación Técnica:")));
        QVERIFY(!QFileInfo::exists(imposible));
        QVERIFY(prueba::control<QFrame>(*w, "frmImprimiendo")->isHidden());
        QVERIFY(estaHabilitado(prueba::control<QPushButton>(*w, "cmdImprimirEn")) && estaHabilitado(prueba::control<QPushButton>(*w, "cmdSiguiente")) && estaHabilitado(prueba::control<QPushButton>(*w, "cmdCancelar")));
    }

    // "Imprimir en..." en una impresora del sistema: los documentos marcados como un solo trabajo
    // de la impresora predeterminada real (una cola CUPS que guarda los trabajos como archivos).
    void imprimirEnImpresoraDelSistema()
    {
        PRUEBA_COLA_DE_IMPRESION(cola);
        ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo::defaultPrinter(); };
        const auto restaurar = qScopeGuard([] { ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo(); }; });
        auto w = calculada(1, true, true, true);
        QVERIFY(w);
        QString elegida;
        DialogosImpresion::elegirDestino = [&](QPrinter &p, QWidget *) {
            elegida = p.outputFormat() == QPrinter::NativeFormat ? p.printerName() : QString();
            return true;
        };
        const QStringList antes = QDir(cola).entryList({QStringLiteral("job-*.pdf")}, QDir::Files);
        prueba::Mensajes mensajes;
        QTest::keyClick(w.get(), Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(elegida, QPrinterInfo::defaultPrinter().printerName());
        QStringList nuevos;
        QTRY_VERIFY_WITH_TIMEOUT((nuevos = QDir(cola).entryList({QStringLiteral("job-*.pdf")}, QDir::Files),
                                  nuevos.size() > antes.size()), 60000);
        for (const QString &a : antes)
            nuevos.removeAll(a);
        QCOMPARE(nuevos.size(), 1);
        QVERIFY2(nuevos[0].contains(QStringLiteral("Documentos - Sistema 1")), qPrintable(nuevos[0]));
        const QString trabajo = QDir(cola).filePath(nuevos[0]);
        QCOMPARE(paginasPdf(trabajo), 4);
        QCOMPARE(documentoDe(textoPdf(trabajo, 1)), kMarcaCaratula);
        QCOMPARE(documentoDe(textoPdf(trabajo, 2)), kMarcaEspecificacion);
        QCOMPARE(documentoDe(textoPdf(trabajo, 4)), kMarcaCalculo);
        QVERIFY2(mensajes.vistos().empty(), qPrintable(mensajes.textos().join(u'\n')));
    }

    // Un sistema sin su fila de Templates: la vista previa muestra lo que se puede imprimir y
    // avisa una sola vez lo que falta; la ventana sigue usable.
    void faltaUnDocumento()
    {
        auto w = calculada(2, true, true, true);
        QVERIFY(w);
        int paginasVistas = -1;
        DialogosImpresion::mostrarVistaPrevia = [&](QPrintPreviewDialog &d) {
            auto *vista = d.findChild<QPrintPreviewWidget *>();
            vista->updatePreview();
            vista->updatePreview(); // dibujada otra vez, como al cambiar la configuración de página
            paginasVistas = vista->pageCount();
        };
        prueba::Mensajes mensajes;
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdVistaPrevia"), Qt::LeftButton);
        QCOMPARE(paginasVistas, 1);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        QTest::qWait(100);
        QCOMPARE(mensajes.vistos().size(), size_t(1));
        const prueba::Mensaje &m = mensajes.vistos()[0];
        QCOMPARE(m.icono, QMessageBox::Warning);
        QVERIFY2(m.texto.contains(QStringLiteral("Carátula: el catálogo no tiene la fila 9 de la tabla Templates.")), qPrintable(m.texto));
        QVERIFY(m.texto.contains(QStringLiteral("Especificación Técnica:")));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdAnterior"), Qt::LeftButton);
        QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmResultado")));
    }

    // Los dos botones están solo en la página del cálculo, junto a los de la ventana sin tapar
    // ninguno, y se habilitan cuando "I&mprimir >".
    void botonesDeLaPagina()
    {
        auto w = calculada(1, true, true, true);
        QVERIFY(w);
        const QList<QWidget *> fila{prueba::control<QPushButton>(*w, "cmdCancelar"), prueba::control<QPushButton>(*w, "cmdAnterior"), prueba::control<QPushButton>(*w, "cmdSiguiente")};
        for (QPushButton *b : {prueba::control<QPushButton>(*w, "cmdVistaPrevia"), prueba::control<QPushButton>(*w, "cmdImprimirEn")}) {
            QVERIFY(b->isVisible());
            for (QWidget *otro : fila)
                QVERIFY2(!b->geometry().intersects(otro->geometry()), qPrintable(otro->objectName()));
            QVERIFY(b->geometry().right() < w->width());
        }
        QVERIFY(!prueba::control<QPushButton>(*w, "cmdVistaPrevia")->geometry().intersects(prueba::control<QPushButton>(*w, "cmdImprimirEn")->geometry()));
        if (qEnvironmentVariableIsSet("TABICOR_CAPTURA")) { // para mirar la página
            QTest::qWait(1500);
            w->grab().save(qEnvironmentVariable("TABICOR_CAPTURA"));
        }

        for (QCheckBox *c : {prueba::control<QCheckBox>(*w, "chkCaratula"), prueba::control<QCheckBox>(*w, "chkTipologia"), prueba::control<QCheckBox>(*w, "chkCalculo")})
            c->setChecked(false);
        QVERIFY(!estaHabilitado(prueba::control<QPushButton>(*w, "cmdVistaPrevia")) && !estaHabilitado(prueba::control<QPushButton>(*w, "cmdImprimirEn")));
        QTest::keyClick(w.get(), Qt::Key_V, Qt::AltModifier); // nada que mostrar: sin vista previa (init hace fallar una)
        QTest::qWait(200);
        prueba::control<QCheckBox>(*w, "chkCalculo")->setChecked(true);
        QVERIFY(estaHabilitado(prueba::control<QPushButton>(*w, "cmdVistaPrevia")) && estaHabilitado(prueba::control<QPushButton>(*w, "cmdImprimirEn")));

        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdAnterior"), Qt::LeftButton);
        QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmResultado")));
        QVERIFY(prueba::control<QPushButton>(*w, "cmdVistaPrevia")->isHidden() && prueba::control<QPushButton>(*w, "cmdImprimirEn")->isHidden());
    }
};

QTEST_MAIN(PruebaVistaPrevia)
#include "test_vista_previa.moc"
