// Las opciones de impresión y las impresiones enteras a través de la ventana real: a archivos PDF
// cuando la máquina no tiene impresora, y a la impresora predeterminada real (una cola CUPS) cuando
// hay una preparada para las pruebas.
#include "apoyo/apoyo.h"

#include "catalog/valor.h"
#include "print/impresora_qt.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace tabicor;

namespace {

// Tests the print options and whole print runs through the real window, using the small SQL
// catalog below with two wall systems. Tests that print with no printer call sinImpresora first,
// which sends the three documents to PDF files in a temporary Documentos folder, and cleanup
// restores the default printer and empties that folder after each test. enCalculo takes the window
// to the calculation page and fills the report grid the way a calculation would. textoPdf and
// paginasPdf read the saved files back with the poppler tools. colaDeImpresion prints to the real
// default printer and reads its finished jobs from the queue's folder.
const char *kCatalogo = R"SQL(
INSERT INTO Uso VALUES (1, 'Tabiques', NULL);
INSERT INTO SubUso VALUES (1, 'Interior', NULL);
INSERT INTO EspesoresFinales VALUES (1, '9,5 cm');
INSERT INTO ResistenciaAlFuego VALUES (1, 'F30');
INSERT INTO AislacionAcustica VALUES (1, '37 dB');
INSERT INTO RelacionParedes VALUES (1, 1, 1, 0, 1, 1, 1);
INSERT INTO RelacionParedes VALUES (2, 1, 1, 0, 1, 1, 1);
INSERT INTO ParedesImpresion VALUES (1, 2.6, 70, 12.5, 95, 0.4, 'ST', NULL, 5, 1);
INSERT INTO ParedesImpresion VALUES (2, 3.0, 70, 12.5, 95, 0.4, 'ST', NULL, 5, 9);
INSERT INTO Templates VALUES (1, 'Pared simple PS 95/70',
  'Placa de yeso 12,5 mm a cada lado' || char(13) || char(10) || 'Montantes de 70 mm cada 40 cm',
  'ESPECIFICACION TECNICA' || char(13) || char(10) || char(13) || char(10) || 'Tabique de placas de yeso sobre estructura metalica.');
INSERT INTO ParedesCalculo VALUES (1, 1, 1.0);
INSERT INTO ParedesCalculo VALUES (2, 1, 1.0);
INSERT INTO TemplatesCalculo VALUES (1, 'Materiales para la superficie indicada', 'x',
  'Las cantidades son aproximadas.');
)SQL";

// Un texto de "Especificación Técnica" largo, para que necesite más de una página.
QString especificacionLarga()
{
    // The Template column is rebuilt as one SQL string expression: the title, then 90 lines each
    // joined with char(13) || char(10), so the text keeps CR LF line breaks and runs to a second
    // page.
    QString t = QStringLiteral("'ESPECIFICACION TECNICA'");
    for (int i = 1; i <= 90; ++i)
        t += QStringLiteral(" || char(13) || char(10) || 'Renglon %1 de la especificacion del tabique.'").arg(i);
    // Appended after kCatalogo, so this UPDATE replaces the short text of Templates row 1 inserted
    // there.
    return QStringLiteral("UPDATE Templates SET Template = %1 WHERE Id = 1;").arg(t);
}

QString textoPdf(const QString &ruta)
{
    QProcess p;
    // -layout keeps each table row on one text line with its cells separated by blanks, which is
    // what the \s+ patterns in the tests rely on.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    // If pdftotext is missing or times out after 30 seconds, the output is empty and every
    // contains() check on it fails.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Page count from pdfinfo, or 0 when its output has no "Pages:" line, for example when the tool
// cannot run.
int paginasPdf(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {ruta});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// La ventana en la página de cálculo del sistema `sistema`, con una grilla de informe como la deja
// un cálculo.
std::unique_ptr<frmTabicor> enCalculo(const prueba::CatalogoPrueba &cat, const Valor &sistema = 1)
{
    // Returns nullptr when the user-style navigation cannot reach the calculation page, so every
    // caller checks it with QVERIFY(w) before going on.
    auto w = prueba::abrirVentana(cat.carpeta());
    if (!prueba::irACalculoComoUsuario(*w, frmTabicor::Familia::Paredes, textoValor(sistema)))
        return nullptr;
    // Writes the grid directly instead of running a calculation: row 1 holds the titles and rows 2
    // and 3 hold the materials that the PDF checks later look for.
    GrillaReporte &g = w->grdReporte;
    // Four rows and four columns; the fills below write rows 1 to 3.
    g.dimensionar(4, 4);
    g.anchoColumna = {2400, 900, 1100, 900};
    g.textos[1] = {"Material", "Unidad", "Por m2", "Total"};
    g.textos[2] = {"Placa de yeso 12,5 mm", "u", "0,7", "14"};
    g.textos[3] = {"Montante 70 mm", "m", "2,1", "42"};
    // Checking chkCalculo adds the calculation report to the print run; it is also enabled here so
    // the option can be used as it is after a real calculation.
    prueba::control<QCheckBox>(*w, "chkCalculo")->setChecked(true);
    prueba::control<QCheckBox>(*w, "chkCalculo")->setEnabled(true);
    return w;
}

} // namespace

// Every test shares one temporary folder, m_documentos; PDF output goes to its Documentos
// subfolder, which cleanup deletes after each test.
class PruebaImpresionVentana : public QObject
{
    Q_OBJECT

    QTemporaryDir m_documentos;

    // Must run at the start of each test that prints without a printer, because cleanup puts the
    // real default printer back after every test.
    void sinImpresora()
    {
        // An empty QPrinterInfo stands for no printer, which makes the window save each document
        // as a PDF in the folder returned below.
        ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo(); };
        ImpresoraQt::carpetaDocumentos = [this] { return m_documentos.filePath(QStringLiteral("Documentos")); };
    }

private slots:
    void initTestCase() { prueba::prepararEntorno(); }
    void cleanup()
    {
        // Restored before the next test, so a test that does not call sinImpresora, such as
        // colaDeImpresion, prints to the machine's real default printer.
        ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo::defaultPrinter(); };
        // Removing the folder lets each test count only its own files, such as the three expected
        // in segundaCorridaNoReemplaza.
        QDir(m_documentos.filePath(QStringLiteral("Documentos"))).removeRecursively();
    }

    void opcionesHabilitanImprimir()
    {
        // Nro_Hoja of system 1 is 1, the only Templates row, so the cover page and the technical
        // specification can both be built.
        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
        auto w = prueba::abrirVentana(cat.carpeta());
        QVERIFY(prueba::irACalculoComoUsuario(*w, frmTabicor::Familia::Paredes, QStringLiteral("1")));
        QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmCalculo")));
        // La primera vez: las opciones de carátula y de "Especificación Técnica" marcadas, así se
        // puede imprimir enseguida.
        QCOMPARE(prueba::control<QPushButton>(*w, "cmdSiguiente")->text(), QStringLiteral("I&mprimir >"));
        QVERIFY(prueba::control<QCheckBox>(*w, "chkCaratula")->isChecked() && prueba::control<QCheckBox>(*w, "chkTipologia")->isChecked() && !prueba::control<QCheckBox>(*w, "chkCalculo")->isChecked());
        QVERIFY(estaHabilitado(prueba::control<QPushButton>(*w, "cmdSiguiente")));

        // cmdSiguiente is enabled only while at least one of the three options is checked. Trace:
        // cover and specification checked gives enabled; cover off leaves the specification, still
        // enabled; specification off leaves none, disabled; calculation on, enabled; off again,
        // disabled; cover back on, enabled.
        QTest::mouseClick(prueba::control<QCheckBox>(*w, "chkCaratula"), Qt::LeftButton);
        QVERIFY(estaHabilitado(prueba::control<QPushButton>(*w, "cmdSiguiente")));
        QTest::mouseClick(prueba::control<QCheckBox>(*w, "chkTipologia"), Qt::LeftButton);
        QVERIFY(!estaHabilitado(prueba::control<QPushButton>(*w, "cmdSiguiente")));
        // setChecked is used instead of a click because the window enables this box only after a
        // calculation.
        prueba::control<QCheckBox>(*w, "chkCalculo")->setChecked(true); // como lo hace un cálculo
        QVERIFY(estaHabilitado(prueba::control<QPushButton>(*w, "cmdSiguiente")));
        prueba::control<QCheckBox>(*w, "chkCalculo")->setChecked(false);
        QVERIFY(!estaHabilitado(prueba::control<QPushButton>(*w, "cmdSiguiente")));
        QTest::mouseClick(prueba::control<QCheckBox>(*w, "chkCaratula"), Qt::LeftButton);
        QVERIFY(estaHabilitado(prueba::control<QPushButton>(*w, "cmdSiguiente")));
    }

    // Ninguna impresora: los tres documentos se vuelven archivos PDF donde dice el mensaje.
    void sinImpresoraGuardaPdf()
    {
        sinImpresora();
        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo) + especificacionLarga());
        auto w = enCalculo(cat);
        QVERIFY(w);
        bool avisoDuranteLaImpresion = false;
        // The window calls this hook while it prints, so the lambda records the window's state at
        // that moment: the printing frame showing and all three navigation buttons disabled. The
        // folder hook set by sinImpresora stays in place.
        ImpresoraQt::impresoraPredeterminada = [&] {
            avisoDuranteLaImpresion = !prueba::control<QFrame>(*w, "frmImprimiendo")->isHidden() && !estaHabilitado(prueba::control<QPushButton>(*w, "cmdSiguiente"))
                                      && !estaHabilitado(prueba::control<QPushButton>(*w, "cmdAnterior")) && !estaHabilitado(prueba::control<QPushButton>(*w, "cmdCancelar"));
            return QPrinterInfo();
        };
        prueba::Mensajes mensajes;
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdSiguiente"), Qt::LeftButton);
        QVERIFY(avisoDuranteLaImpresion);
        // After printing, the frame must be hidden and the buttons enabled again, or the window
        // would be left locked.
        QVERIFY(prueba::control<QFrame>(*w, "frmImprimiendo")->isHidden());
        QVERIFY(estaHabilitado(prueba::control<QPushButton>(*w, "cmdSiguiente")) && estaHabilitado(prueba::control<QPushButton>(*w, "cmdAnterior")) && estaHabilitado(prueba::control<QPushButton>(*w, "cmdCancelar")));

        // A run with no printer ends with exactly one message, which names the folder in native
        // separators and each saved file by name.
        QCOMPARE(mensajes.vistos().size(), size_t(1));
        const QString carpeta = m_documentos.filePath(QStringLiteral("Documentos"));
        QVERIFY2(mensajes.vistos()[0].texto.contains(QDir::toNativeSeparators(carpeta)), qPrintable(mensajes.vistos()[0].texto));
        const QString caratula = carpeta + QStringLiteral("/Carátula - Sistema 1.pdf");
        const QString especificacion = carpeta + QStringLiteral("/Especificación Técnica - Sistema 1.pdf");
        const QString calculo = carpeta + QStringLiteral("/Cálculo de Materiales - Sistema 1.pdf");
        for (const QString &f : {caratula, especificacion, calculo})
            QVERIFY2(QFileInfo::exists(f) && mensajes.vistos()[0].texto.contains(QFileInfo(f).fileName()), qPrintable(f));

        const QString tCaratula = textoPdf(caratula);
        QVERIFY(tCaratula.contains(QStringLiteral("Pared simple PS 95/70")));
        QVERIFY(tCaratula.contains(QStringLiteral("Detalle Nº 1")));
        // Accepts one or two blanks after "1." because -layout may pad the numbered heading with
        // an extra space.
        QVERIFY(tCaratula.contains(QStringLiteral("1. Composición:")) || tCaratula.contains(QStringLiteral("1.  Composición:")));
        QVERIFY(tCaratula.contains(QStringLiteral("Montantes de 70 mm cada 40 cm")));
        // The short cover text must fit on one page, and the 90-line specification below must take
        // exactly two.
        QCOMPARE(paginasPdf(caratula), 1);

        const QString tEspec = textoPdf(especificacion);
        QVERIFY(tEspec.contains(QStringLiteral("ESPECIFICACION TECNICA")));
        QVERIFY(tEspec.contains(QStringLiteral("Renglon 90 de la especificacion del tabique.")));
        QCOMPARE(paginasPdf(especificacion), 2);

        const QString tCalculo = textoPdf(calculo);
        QVERIFY(tCalculo.contains(QStringLiteral("Materiales para la superficie indicada")));
        // Both the title row and a data row must come out with their cells in column order, only
        // blanks in between.
        QVERIFY(QRegularExpression(QStringLiteral("Placa de yeso 12,5 mm\\s+u\\s+0,7\\s+14")).match(tCalculo).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("Material\\s+Unidad\\s+Por m2\\s+Total")).match(tCalculo).hasMatch());
        // The last grid row is printed before the closing text of TemplatesCalculo row 1.
        QVERIFY(tCalculo.indexOf(QStringLiteral("Montante 70 mm")) < tCalculo.indexOf(QStringLiteral("Las cantidades son aproximadas.")));

        // Set TABICOR_GUARDAR_PDF to a folder to keep copies of the three PDFs for checking them
        // by eye; an older copy with the same name is removed first so QFile::copy can write.
        if (qEnvironmentVariableIsSet("TABICOR_GUARDAR_PDF")) { // para mirar las páginas
            const QString destino = qEnvironmentVariable("TABICOR_GUARDAR_PDF");
            QDir().mkpath(destino);
            for (const QString &f : {caratula, especificacion, calculo}) {
                QFile::remove(destino + u'/' + QFileInfo(f).fileName());
                QFile::copy(f, destino + u'/' + QFileInfo(f).fileName());
            }
        }
    }

    // Una segunda impresión nunca reemplaza los archivos de la primera; su mensaje nombra
    // exactamente los suyos.
    void segundaCorridaNoReemplaza()
    {
        sinImpresora();
        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
        auto w = enCalculo(cat);
        QVERIFY(w);
        const QDir carpeta(m_documentos.filePath(QStringLiteral("Documentos")));
        {
            prueba::Mensajes mensajes;
            // The inner scope closes the first message collector, so the second collector below
            // sees only the second run's message.
            QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdSiguiente"), Qt::LeftButton);
            QCOMPARE(mensajes.vistos().size(), size_t(1));
        }
        const QStringList primeros = carpeta.entryList(QDir::Files, QDir::Name);
        QCOMPARE(primeros.size(), 3);
        // Fingerprints of the first run's files, in name order; they are compared after the second
        // run to show those files were not overwritten.
        std::vector<QByteArray> huellas;
        for (const QString &f : primeros)
            huellas.push_back(prueba::huella(carpeta.filePath(f)));

        prueba::Mensajes mensajes;
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdSiguiente"), Qt::LeftButton);
        QCOMPARE(mensajes.vistos().size(), size_t(1));
        // Index i pairs the same file before and after, since both lists come from primeros in
        // name order.
        for (qsizetype i = 0; i < primeros.size(); ++i)
            QCOMPARE(prueba::huella(carpeta.filePath(primeros[i])), huellas[i]);
        QStringList nuevos = carpeta.entryList(QDir::Files, QDir::Name);
        for (const QString &f : primeros)
            nuevos.removeAll(f);
        // The second run keeps the base names and adds " (2)" before the extension instead of
        // replacing the earlier files.
        QCOMPARE(nuevos, (QStringList{QStringLiteral("Carátula - Sistema 1 (2).pdf"),
                                      QStringLiteral("Cálculo de Materiales - Sistema 1 (2).pdf"),
                                      QStringLiteral("Especificación Técnica - Sistema 1 (2).pdf")}));
        // Los archivos que lista el mensaje, uno por línea, son exactamente los de esta impresión.
        QStringList listados;
        // The message lists each file on its own line indented by four blanks and separates lines
        // with CR LF; sorting the list lets it be compared with the name-sorted folder listing.
        for (const QString &linea : mensajes.vistos()[0].texto.split(QStringLiteral("\r\n")))
            if (linea.startsWith(QStringLiteral("    ")))
                listados << linea.trimmed();
        listados.sort();
        QCOMPARE(listados, nuevos);
    }

    void nombresDeArchivoSeguros_data()
    {
        QTest::addColumn<QString>("id");
        // Each row is an Id with characters that could change a file path, break a file name or,
        // like "%1", be taken as a placeholder if the name were built with QString::arg.
        QTest::newRow("carpetas arriba") << QStringLiteral("../../fuera");
        QTest::newRow("barras") << QStringLiteral("a/b\\c:d");
        QTest::newRow("caracteres de control") << QStringLiteral("uno\u0007dos\ttres\r\ncuatro");
        QTest::newRow("solo puntos") << QStringLiteral("..");
        QTest::newRow("comodines y comillas") << QStringLiteral("*?\"<>|%1");
    }

    // Un Id que el catálogo guarda como un texto cualquiera: los PDF quedan en la carpeta de
    // documentos, con nombres de solo letras, dígitos, blancos, "-", "_" y el "(n)" de la impresión.
    void nombresDeArchivoSeguros()
    {
        QFETCH(QString, id);
        sinImpresora();
        QString literal = id;
        // Single quotes are doubled so the Id can sit inside a SQL string literal in the INSERT
        // statements below.
        literal.replace(u'\'', QStringLiteral("''"));
        // Un catálogo cuyas columnas Id aceptan cualquier texto, como puede hacerlo uno importado.
        const QString idsDeTexto = QStringLiteral(
            "DROP TABLE ParedesImpresion; DROP TABLE ParedesCalculo;"
            "CREATE TABLE ParedesImpresion (Id TEXT, AlturaMaxima REAL, Estructura INTEGER, EspesorPlaca REAL,"
            " EspesorFinal REAL, Separacion REAL, TipoPlaca TEXT, Aislacion TEXT, Nro_Grafico INTEGER, Nro_Hoja INTEGER);"
            "CREATE TABLE ParedesCalculo (Id TEXT, Id_TemplateCalculo INTEGER, Tasa REAL);\n");
        // The replacement tables come first, so the integer rows of kCatalogo and the text Id row
        // all go into the TEXT Id columns.
        prueba::CatalogoPrueba cat(idsDeTexto + QString::fromUtf8(kCatalogo)
                                   + QStringLiteral("INSERT INTO ParedesImpresion VALUES ('%1', 2.6, 70, 12.5, 95, 0.4, 'ST', NULL, 5, 1);"
                                                    "INSERT INTO ParedesCalculo VALUES ('%1', 1, 1.0);"
                                                    "INSERT INTO RelacionParedes VALUES ('%1', 1, 1, 0, 1, 1, 1);")
                                         .arg(literal));
        auto w = enCalculo(cat, id);
        QVERIFY(w);
        prueba::Mensajes mensajes;
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdSiguiente"), Qt::LeftButton);
        QCOMPARE(mensajes.vistos().size(), size_t(1));
        // The temporary root may hold only Documentos: any entry created beside it would mean a
        // name led the file out of the documents folder.
        QCOMPARE(QDir(m_documentos.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Documentos")});
        const QStringList archivos = QDir(m_documentos.filePath(QStringLiteral("Documentos")))
                                         .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QCOMPARE(archivos.size(), 3);
        // Only letters, digits, blanks, underscores and hyphens before ".pdf"; path separators,
        // control characters, quotes and wildcards fail the match.
        static const QRegularExpression seguro(QStringLiteral("^[\\p{L}\\p{N} _-]+\\.pdf$"));
        for (const QString &f : archivos) {
            QVERIFY2(seguro.match(f).hasMatch(), qPrintable(f));
            QVERIFY2(mensajes.vistos()[0].texto.contains(f), qPrintable(mensajes.vistos()[0].texto));
        }
    }

    // Un sistema al que le falta su fila de Templates: sus dos documentos fallan con un mensaje
    // claro, el informe de cálculo sale igual y la ventana queda usable.
    void faltaLaPlantilla()
    {
        sinImpresora();
        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
        // In kCatalogo, system 2's ParedesImpresion row has 9 in its last column while Templates
        // has only row 1. The cover and the specification, the two documents built from Templates,
        // must fail, and the calculation report must still be printed.
        auto w = enCalculo(cat, 2);
        QVERIFY(w);
        prueba::Mensajes mensajes;
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdSiguiente"), Qt::LeftButton);
        QVERIFY(prueba::control<QFrame>(*w, "frmImprimiendo")->isHidden());
        QVERIFY(estaHabilitado(prueba::control<QPushButton>(*w, "cmdSiguiente")) && estaHabilitado(prueba::control<QPushButton>(*w, "cmdAnterior")) && estaHabilitado(prueba::control<QPushButton>(*w, "cmdCancelar")));
        QCOMPARE(mensajes.vistos().size(), size_t(1));
        const prueba::Mensaje &m = mensajes.vistos()[0];
        QCOMPARE(m.titulo, QStringLiteral("Error de impresión"));
        QCOMPARE(m.icono, QMessageBox::Critical);
        QVERIFY2(m.texto.contains(QStringLiteral("Carátula: el catálogo no tiene la fila 9 de la tabla Templates.")), qPrintable(m.texto));
        QVERIFY(m.texto.contains(QStringLiteral("Especificación Técnica: el catálogo no tiene la fila 9")));
        const QString carpeta = m_documentos.filePath(QStringLiteral("Documentos"));
        // Only the calculation report is saved; the two failed documents leave no file behind.
        QCOMPARE(QDir(carpeta).entryList(QDir::Files), QStringList{QStringLiteral("Cálculo de Materiales - Sistema 2.pdf")});

        // Usable después: de vuelta a la página de resultados.
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdAnterior"), Qt::LeftButton);
        QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmResultado")));
    }

    // Un destino que no se puede abrir detiene la impresión con un mensaje; nada queda impreso a
    // medias y la ventana queda usable.
    void impresoraQueNoAbre()
    {
        sinImpresora();
        QFile bloqueo(m_documentos.filePath(QStringLiteral("no-es-carpeta")));
        QVERIFY(bloqueo.open(QIODevice::WriteOnly));
        bloqueo.close();
        // The lambda keeps a reference to bloqueo, so this folder hook is only valid during this
        // test; sinImpresora sets a new one in later tests.
        ImpresoraQt::carpetaDocumentos = [&] { return bloqueo.fileName() + QStringLiteral("/Documentos"); };
        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
        auto w = enCalculo(cat);
        QVERIFY(w);
        prueba::Mensajes mensajes;
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdSiguiente"), Qt::LeftButton);
        QVERIFY(prueba::control<QFrame>(*w, "frmImprimiendo")->isHidden());
        QVERIFY(estaHabilitado(prueba::control<QPushButton>(*w, "cmdSiguiente")) && estaHabilitado(prueba::control<QPushButton>(*w, "cmdAnterior")) && estaHabilitado(prueba::control<QPushButton>(*w, "cmdCancelar")));
        QCOMPARE(mensajes.vistos().size(), size_t(1));
        const QString texto = mensajes.vistos()[0].texto;
        // The cover is printed first, so its error opens the message; the specification is not
        // reached, and no "guardaron" text shows that nothing was saved.
        QVERIFY2(texto.startsWith(QStringLiteral("No se pudo imprimir:\r\nCarátula: No se pudo guardar el archivo «")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral(": la carpeta no existe.")), qPrintable(texto));
        QVERIFY(!texto.contains(QStringLiteral("Especificación Técnica:")));
        QVERIFY(texto.contains(QStringLiteral("Los documentos siguientes no se imprimieron.")));
        QVERIFY(!texto.contains(QStringLiteral("guardaron")));
    }

    // La impresora predeterminada real: una cola CUPS cuyos trabajos terminan como archivos.
    void colaDeImpresion()
    {
        // PRUEBA_COLA_DE_IMPRESION supplies cola, the folder where the queue writes each finished
        // job as a PDF; the jobs already in it are listed first so only this run's jobs are
        // counted.
        PRUEBA_COLA_DE_IMPRESION(cola);
        const QStringList antes = QDir(cola).entryList({QStringLiteral("job-*.pdf")}, QDir::Files);

        prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo) + especificacionLarga());
        auto w = enCalculo(cat);
        QVERIFY(w);
        prueba::Mensajes mensajes;
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdSiguiente"), Qt::LeftButton);
        QVERIFY(prueba::control<QFrame>(*w, "frmImprimiendo")->isHidden());
        QVERIFY(estaHabilitado(prueba::control<QPushButton>(*w, "cmdSiguiente")));
        // When printing to a real printer succeeds, the window shows no message at all.
        QVERIFY2(mensajes.vistos().empty(), qPrintable(mensajes.textos().join(u'\n')));

        QStringList nuevos;
        // The comma expression reads the folder again on each retry, waiting up to 60 seconds for
        // at least three new jobs, because the queue finishes them after the click returns.
        QTRY_VERIFY_WITH_TIMEOUT((nuevos = QDir(cola).entryList({QStringLiteral("job-*.pdf")}, QDir::Files),
                                  nuevos.size() - antes.size() >= 3), 60000);
        for (const QString &a : antes)
            nuevos.removeAll(a);
        // Job files are sorted by the number after the first hyphen, so job-10 comes after job-9,
        // which a plain text sort would get wrong.
        const auto numero = [](const QString &f) { return f.section(u'-', 1, 1).toInt(); };
        std::sort(nuevos.begin(), nuevos.end(), [&](const QString &a, const QString &b) { return numero(a) < numero(b); });
        QCOMPARE(nuevos.size(), 3);
        // The jobs must arrive in print order: cover, specification, then calculation report.
        QVERIFY2(nuevos[0].contains(QStringLiteral("Carátula - Sistema 1")), qPrintable(nuevos.join(u',')));
        QVERIFY(nuevos[1].contains(QStringLiteral("Especificación Técnica - Sistema 1")));
        QVERIFY(nuevos[2].contains(QStringLiteral("Cálculo de Materiales - Sistema 1")));
        const auto ruta = [&](int i) { return QDir(cola).filePath(nuevos[i]); };
        QVERIFY(textoPdf(ruta(0)).contains(QStringLiteral("Detalle Nº 1")));
        QCOMPARE(paginasPdf(ruta(0)), 1);
        QVERIFY(textoPdf(ruta(1)).contains(QStringLiteral("Renglon 90 de la especificacion")));
        QCOMPARE(paginasPdf(ruta(1)), 2);
        // The last grid row must come out with its cells in order: material, unit, quantity per
        // square metre and total.
        QVERIFY(QRegularExpression(QStringLiteral("Montante 70 mm\\s+m\\s+2,1\\s+42")).match(textoPdf(ruta(2))).hasMatch());
    }
};

QTEST_MAIN(PruebaImpresionVentana)
#include "test_impresion_ventana.moc"
