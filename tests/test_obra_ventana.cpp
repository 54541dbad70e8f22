// La obra por la ventana real: agregar desde la página de cálculo, cambiar y quitar partidas,
// guardar, volver a abrir, copiar y exportar la tabla, y los archivos que no sirven.
#include "test_calculo_apoyo.h"

#include "app/dialogos_impresion.h"
#include "app/ventana_obra.h"
#include "obra/consolidacion.h"
#include "print/documento_obra.h"
#include "print/impresora_grabadora.h"

#include <QClipboard>
#include <QLineEdit>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <sqlite3.h>

using namespace tabicor;

namespace {

// The materials grid for the test catalogue, with a Placas row and a Tornillos row. These become
// rows 0 and 1 of grdMateriales in every test, and the counts quoted below (21 placas and 1 caja
// for 24 m²) come out of it.
const QString kGrilla = QStringLiteral("Material\tMedida\tCantidad\tDetalle\n"
                                       "Placas\t|Tasa| m² por m²\t@|@SAC@|*|Tasa|@ m²\tPlaca ST 12,5 mm (1,20 x 2,40 m): @|@SAC@|*|Tasa|/2.88@ u.\n"
                                       "Tornillos\t10 u. por m²\t@|@SAC@|*|Tasa|*10@ u.\tTornillo T2 (caja x 1000): @|@SAC@|*|Tasa|*10/1000@ u.");

// Writes a version 1 obra file directly through SQLite, with untyped columns and an Obra row named
// 'Edificio'. The caller's Partidas inserts are appended to the same script. The path is returned
// so the call can be used inline.
QString obraEscritaConSqlite(const QString &ruta, const QString &filas)
{
    sqlite3 *db = nullptr;
    sqlite3_open(ruta.toUtf8().constData(), &db);
    const QString sql = QStringLiteral("CREATE TABLE Obra (Nombre, Fecha, VersionFormato);"
                                       "INSERT INTO Obra VALUES ('Edificio', NULL, 1);"
                                       "CREATE TABLE Partidas (Orden, Familia, TipoCielorraso, IdSistema, Superficie, Longitud, Nombre);")
                        + filas;
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ruta;
}

// Replaces the name prompt with a lambda returning the given name, so no dialog blocks the test;
// an empty name still adds the partida. The button must already be enabled, which needs a finished
// calculation.
void agregar(frmTabicor &w, const QString &nombre)
{
    w.pedirNombrePartida = [nombre]() -> std::optional<QString> { return nombre; };
    QVERIFY(prueba::control<QPushButton>(w, "cmdAgregarObra")->isEnabled());
    QTest::mouseClick(prueba::control<QPushButton>(w, "cmdAgregarObra"), Qt::LeftButton);
}

// Cells without an item yield an empty string instead of dereferencing null.
QString celda(const QTableWidget *t, int r, int c)
{
    return t->item(r, c) ? t->item(r, c)->text() : QString();
}

} // namespace

class PruebaObraVentana : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void agregarCambiarGuardarYAbrir()
    {
        prueba::CatalogoPrueba catalogo(prueba::catalogoCalculo(kGrilla, QString()));
        auto w = prueba::abrirPaginaCalculo(catalogo.carpeta());
        QVERIFY(!prueba::control<QPushButton>(*w, "cmdAgregarObra")->isEnabled()); // sin cálculo no hay qué agregar
        prueba::calcular(*w, QStringLiteral("24"));
        agregar(*w, QStringLiteral("Tabique baño 1"));
        VentanaObra &obra = w->ventanaObra();
        QVERIFY(obra.isVisible());
        QCOMPARE(obra.grdPartidas->rowCount(), 1);
        QCOMPARE(celda(obra.grdPartidas, 0, 1), QStringLiteral("Pared"));
        QCOMPARE(celda(obra.grdPartidas, 0, 3), QStringLiteral("24"));
        QCOMPARE(celda(obra.grdPartidas, 0, 6), QStringLiteral("Tabique baño 1")); // después de la altura
        // 24 x 2,5 / 2,88 = 20,83 -> 21 placas; 24 x 2,5 x 10 / 1000 = 0,6 -> 1 caja.
        QCOMPARE(celda(obra.grdMateriales, 0, 2), QStringLiteral("21"));
        // Row 1 is the screws: 24 x 2,5 x 10 / 1000 = 0,6, rounded up to one box.
        QCOMPARE(celda(obra.grdMateriales, 1, 2), QStringLiteral("1"));

        // Cambiar la superficie deja sin agregar hasta volver a calcular.
        QTest::keyClick(prueba::control<QLineEdit>(*w, "txtM2"), Qt::Key_Backspace);
        // Any edit to the surface box invalidates the last calculation, so adding is blocked until
        // calcular runs again.
        QVERIFY(!prueba::control<QPushButton>(*w, "cmdAgregarObra")->isEnabled());
        prueba::calcular(*w, QStringLiteral("12,5"));
        agregar(*w, QString());
        QCOMPARE(obra.grdPartidas->rowCount(), 2);
        // 12,5 x 2,5 / 2,88 = 10,85: 20,83 + 10,85 = 31,68 -> 32, donde por separado serían 21 + 11.
        QCOMPARE(celda(obra.grdMateriales, 0, 2), QStringLiteral("32"));
        // Column 3 is the sum of each partida rounded on its own: 21 + 11 = 32, the same as the
        // consolidated figure for placas.
        QCOMPARE(celda(obra.grdMateriales, 0, 3), QStringLiteral("32"));
        // Las cajas: 0,6 + 0,3125 = 0,91 -> 1, por separado 2.
        QCOMPARE(celda(obra.grdMateriales, 1, 2), QStringLiteral("1"));
        // For the boxes the per-partida sum is 1 + 1 = 2, against 1 consolidated. This is the one
        // saving the label reports.
        QCOMPARE(celda(obra.grdMateriales, 1, 3), QStringLiteral("2"));
        QVERIFY2(obra.lblAhorro->text().contains(QStringLiteral("pide menos en 1 de los 2 materiales")), qPrintable(obra.lblAhorro->text()));
        QVERIFY(!obra.lblAhorro->text().contains(QStringLiteral("unidades")));

        // La superficie de la segunda partida se cambia en su celda, con el editor real.
        obra.grdPartidas->setCurrentCell(1, 3);
        // Opens the table's real delegate editor, found next by its object name, rather than
        // writing the item text directly.
        obra.grdPartidas->editItem(obra.grdPartidas->item(1, 3));
        auto *editor = obra.findChild<QLineEdit *>(QStringLiteral("editorPartida"));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("24"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Waits with QTRY because the commit and the recalculation may not have reached the table
        // when the key event returns.
        QTRY_COMPARE(celda(obra.grdPartidas, 1, 3), QStringLiteral("24"));
        // Both partidas are now 24 m²: 20,83 + 20,83 = 41,67 placas.
        QCOMPARE(celda(obra.grdMateriales, 0, 2), QStringLiteral("42")); // 41,67 -> 42
        QVERIFY(obra.modificada());

        // Guardar y volver a abrir en otra ventana: las mismas partidas, la misma tabla.
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("casa.obra"));
        // Replaces the save dialog; whatever the title and filter arguments, the chosen file is
        // always ruta.
        obra.elegirArchivo = [ruta](bool, const QString &, const QString &) { return ruta; };
        QTest::keyClicks(obra.txtNombre, QStringLiteral("Casa"));
        QTest::mouseClick(obra.cmdGuardar, Qt::LeftButton);
        QVERIFY(!obra.modificada());
        // The title now shows the typed name and the file name, without the trailing asterisk of a
        // modified obra.
        QVERIFY(obra.windowTitle().startsWith(QStringLiteral("Casa (casa.obra) - Obra")));

        // A second, independent window on the same base connection. Everything it shows must come
        // from the saved file.
        VentanaObra otra(w->cnBase);
        QVERIFY(otra.abrirArchivo(ruta));
        QCOMPARE(otra.obra().nombre, QStringLiteral("Casa"));
        QCOMPARE(otra.grdPartidas->rowCount(), 2);
        QCOMPARE(otra.obra().partidas[0].nombre, QStringLiteral("Tabique baño 1"));
        QCOMPARE(otra.obra().partidas[1].superficie, 24.0);
        QCOMPARE(celda(otra.grdMateriales, 0, 2), QStringLiteral("42"));

        // Quitar la primera partida.
        otra.grdPartidas->selectRow(0);
        QTest::mouseClick(otra.cmdQuitar, Qt::LeftButton);
        QCOMPARE(otra.grdPartidas->rowCount(), 1);
        // Only the 24 m² partida remains, so the placas fall back to 21.
        QCOMPARE(celda(otra.grdMateriales, 0, 2), QStringLiteral("21"));
        // Removing the partida modified the obra; answering Discard lets close() go ahead without
        // a blocking prompt.
        otra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
        otra.close();
    }

    void copiarYExportar()
    {
        prueba::CatalogoPrueba catalogo(prueba::catalogoCalculo(kGrilla, QString()));
        auto w = prueba::abrirPaginaCalculo(catalogo.carpeta());
        prueba::calcular(*w, QStringLiteral("24"));
        // Con su tecla de acceso, como lo haría quien usa el teclado.
        w->pedirNombrePartida = []() -> std::optional<QString> { return QString(); };
        // Alt+O on the assistant adds the partida through its access key, with an empty name.
        QTest::keyClick(w.get(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(w->ventanaObra().obra().partidas.size(), size_t(1));
        VentanaObra &obra = w->ventanaObra();

        // The shortcut only reaches grdMateriales if the obra window is active and the table has
        // focus.
        QApplication::setActiveWindow(&obra);
        QTRY_COMPARE(QApplication::activeWindow(), &obra);
        obra.grdMateriales->setFocus();
        QTest::keyClick(obra.grdMateriales, Qt::Key_C, Qt::ControlModifier);
        const QMimeData *datos = QGuiApplication::clipboard()->mimeData();
        QVERIFY(datos);
        // The Detalle text is split into material and measure columns, with tabs between them and
        // es_AR decimal commas, one line per material.
        QCOMPARE(datos->text(), QStringLiteral("Material\tMedida\tCantidad\nPlaca ST 12,5 mm\t1,20 x 2,40 m\t21\n"
                                               "Tornillo T2\tcaja x 1000\t1\n"));

        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("materiales.csv"));
        obra.elegirArchivo = [ruta](bool, const QString &, const QString &) { return ruta; };
        QTest::mouseClick(obra.cmdExportar, Qt::LeftButton);
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // la marca de UTF-8 que las planillas esperan
        // After the byte-order mark the CSV uses semicolons where the clipboard used tabs, with
        // the same three columns.
        QCOMPARE(QString::fromUtf8(bytes.mid(3)), QStringLiteral("Material;Medida;Cantidad\nPlaca ST 12,5 mm;1,20 x 2,40 m;21\n"
                                       "Tornillo T2;caja x 1000;1\n"));
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    void partidaSinSistemaYArchivoDanado()
    {
        prueba::CatalogoPrueba catalogo(prueba::catalogoCalculo(kGrilla, QString()));
        auto w = prueba::abrirPaginaCalculo(catalogo.carpeta());
        QTemporaryDir dir;
        // Partida 2 refers to system 99, which the test catalogue does not hold; partida 1 uses
        // system 1.
        const QString ruta = obraEscritaConSqlite(dir.filePath(QStringLiteral("vieja.obra")),
                                                  QStringLiteral("INSERT INTO Partidas VALUES (1,'P',NULL,1,24,NULL,'Existe');"
                                                                 "INSERT INTO Partidas VALUES (2,'P',NULL,99,10,NULL,'Borrado');"));
        VentanaObra &obra = w->ventanaObra();
        QVERIFY(obra.abrirArchivo(ruta));
        QCOMPARE(obra.grdPartidas->rowCount(), 2); // la partida sin sistema se ve, no se pierde
        QVERIFY(celda(obra.grdPartidas, 1, 2).contains(QStringLiteral("ya no está en el catálogo")));
        QVERIFY(obra.lblAvisos->text().contains(QStringLiteral("La partida 2 («Borrado»)")));
        // Only partida 1 feeds the materials, 24 m² giving 21 placas. The missing system
        // contributes nothing.
        QCOMPARE(celda(obra.grdMateriales, 0, 2), QStringLiteral("21"));

        // Un archivo que no es una obra: un mensaje claro y la obra abierta sigue igual.
        const QString mala = dir.filePath(QStringLiteral("mala.obra"));
        QFile f(mala);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Arbitrary bytes that SQLite cannot open as a database.
        f.write(QByteArray(4096, '\x07'));
        f.close();
        // Collects the messages the window shows, so the error text can be checked without a modal
        // box.
        prueba::Mensajes mensajes;
        QVERIFY(!obra.abrirArchivo(mala));
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        QVERIFY(mensajes.vistos()[0].texto.contains(QStringLiteral("«mala.obra» no es una obra")));
        // A failed open leaves the previously opened obra and its path in place.
        QCOMPARE(obra.ruta(), QFileInfo(ruta).absoluteFilePath());
        QCOMPARE(obra.grdPartidas->rowCount(), 2);
    }

    // El informe consolidado: carátula con nombre y fecha, la tabla y las partidas, dentro de la hoja.
    void informeImpreso()
    {
        prueba::CatalogoPrueba catalogo(prueba::catalogoCalculo(kGrilla, QString()));
        auto w = prueba::abrirPaginaCalculo(catalogo.carpeta());
        QTemporaryDir dir;
        const QString ruta = obraEscritaConSqlite(dir.filePath(QStringLiteral("edificio.obra")),
                                                  QStringLiteral("INSERT INTO Partidas VALUES (1,'P',NULL,1,24,6.5,'Tabique baño 1');"
                                                                 "INSERT INTO Partidas VALUES (2,'P',NULL,1,12.5,NULL,NULL);"
                                                                 "INSERT INTO Partidas VALUES (3,'P',NULL,99,10,NULL,'Borrado');"));
        VentanaObra &obra = w->ventanaObra();
        QVERIFY(obra.abrirArchivo(ruta));
        DatosInformeObra datos = obra.datosInforme();
        // A fixed timestamp makes the printed date line predictable.
        datos.fecha = QDateTime(QDate(2026, 12, 13), QTime(9, 0));
        // Records every drawing operation instead of printing, so texts, positions and page breaks
        // can be inspected.
        ImpresoraGrabadora imp;
        double margen = 0;
        imprimirObra(imp, margen, datos);

        QStringList textos;
        QStringList primeraHoja;
        // Starts at 1 for the first sheet and adds one for each NuevaPagina operation.
        int paginas = 1;
        for (const auto &op : imp.operaciones()) {
            if (op.tipo == ImpresoraGrabadora::NuevaPagina)
                ++paginas;
            if (op.tipo != ImpresoraGrabadora::Texto || op.texto.isEmpty())
                continue;
            textos << op.texto;
            if (paginas == 1)
                primeraHoja << op.texto;
            // Every non-empty text must start at or after the left edge and end within the
            // printable width.
            QVERIFY2(op.x >= 0 && op.x + imp.TextWidth(op.texto) <= imp.ScaleWidth(), qPrintable(op.texto));
        }
        // La carátula no ocupa sola una hoja: la tabla empieza debajo de ella.
        QCOMPARE(paginas, 1);
        QVERIFY2(primeraHoja.join(u'|').contains(QStringLiteral("1.  Materiales de toda la obra|Material|Medida")),
                 qPrintable(primeraHoja.join(u'|')));
        QCOMPARE(imp.operaciones().back().tipo, ImpresoraGrabadora::FinDocumento);
        const QString todo = textos.join(u'|');
        // Partida 3 has no system, so the materials come from 24 + 12,5 m²: 32 placas consolidated
        // against 21 + 11, and 1 box against 1 + 1. Partida 2 has no length, so its length is
        // printed as an estimate.
        for (const char *esperado : {"Obra: Edificio", "Fecha: 13/12/2026", "Partidas: 3", "Placa ST 12,5 mm|1,20 x 2,40 m|32|32",
                                     "Tornillo T2|caja x 1000|1|2", "1. Pared 1: 24 m²; longitud de la pared: 6,5 m («Tabique baño 1»)",
                                     "2. Pared 1: 12,5 m²; longitud de la pared: 4,81 m (estimada", "La partida 3 («Borrado») no entra"})
            QVERIFY2(todo.contains(QString::fromUtf8(esperado)), esperado);
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    // El informe por sus dos botones: la vista previa con sus dos páginas, y un PDF elegido por el
    // usuario con el nombre de la obra, sus materiales y sus partidas.
    void informePorLaVentana()
    {
        prueba::CatalogoPrueba catalogo(prueba::catalogoCalculo(kGrilla, QString()));
        auto w = prueba::abrirPaginaCalculo(catalogo.carpeta());
        prueba::calcular(*w, QStringLiteral("24"));
        agregar(*w, QStringLiteral("Tabique baño 1"));
        VentanaObra &obra = w->ventanaObra();
        QTest::keyClicks(obra.txtNombre, QStringLiteral("Casa"));

        int paginas = 0;
        // Replaces running the preview dialog. updatePreview lays out the document first so
        // pageCount reflects it.
        DialogosImpresion::mostrarVistaPrevia = [&](QPrintPreviewDialog &d) {
            auto *vista = d.findChild<QPrintPreviewWidget *>();
            vista->updatePreview();
            paginas = vista->pageCount();
        };
        QTest::mouseClick(obra.cmdVistaPrevia, Qt::LeftButton);
        QCOMPARE(paginas, 1);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("obra.pdf"));
        // Stands in for the printer dialog: it sends output to a PDF file and returns true as if
        // the user accepted.
        DialogosImpresion::elegirDestino = [&](QPrinter &p, QWidget *) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        };
        prueba::Mensajes mensajes;
        QTest::mouseClick(obra.cmdImprimir, Qt::LeftButton);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        QVERIFY(mensajes.vistos()[0].texto.contains(QStringLiteral("obra.pdf")));
        QProcess p;
        // Reads the PDF back through the pdftotext tool, with "-" sending the text to standard
        // output.
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        // simplified() folds line breaks and runs of spaces, so expected phrases match even when
        // the PDF wraps them.
        const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        for (const char *esperado : {"Obra: Casa", "Placa ST 12,5 mm", "Tornillo T2", "Tabique baño 1"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(texto));
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    void cambiosSinGuardarAlCerrar()
    {
        prueba::CatalogoPrueba catalogo(prueba::catalogoCalculo(kGrilla, QString()));
        auto w = prueba::abrirPaginaCalculo(catalogo.carpeta());
        prueba::calcular(*w, QStringLiteral("24"));
        agregar(*w, QString());
        VentanaObra &obra = w->ventanaObra();
        int preguntas = 0;
        obra.preguntarGuardar = [&](const QString &) {
            ++preguntas;
            // Cancel must stop the whole close, leaving both the assistant and the obra window
            // open.
            return QMessageBox::Cancel;
        };
        w->close(); // el asistente pregunta por la obra antes de cerrarse
        QCOMPARE(preguntas, 1);
        QVERIFY(w->isVisible());
        QVERIFY(obra.isVisible());

        obra.preguntarGuardar = [&](const QString &) {
            ++preguntas;
            return QMessageBox::Discard;
        };
        // This time Discard is answered; the prompt is shown once more and the assistant closes.
        w->close();
        QCOMPARE(preguntas, 2);
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(PruebaObraVentana)
#include "test_obra_ventana.moc"
