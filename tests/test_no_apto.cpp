// Lo que la página del cálculo y la obra dicen de una misma partida, por la ventana real: una
// partida que su sistema no puede construir se marca en la página, en la obra, en los dos informes,
// en el CSV y en la orden --materiales; una longitud que falta se estima igual en los dos lados; en
// un catálogo con otras líneas la obra muestra exactamente las líneas llenadas de la página; y lo
// que la caja no toma como se escribió o pegó se dice junto a ella.
#include "test_calculo_apoyo.h"

#include "app/dialogos_impresion.h"
#include "app/ventana_obra.h"
#include "obra/calculo_obra.h"
#include "obra/consolidacion.h"
#include "precios/leer_xlsx.h"
#include "print/impresora_qt.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <sqlite3.h>

using namespace tabicor;

namespace {

// Una pared de hasta 2,6 m (1), otra de hasta 5 m (5) y un cielorraso junta tomada (201), con
// placas por la superficie y soleras o perimetrales por la longitud. La pared 7 usa una plantilla
// escrita de otra manera que las enviadas: dos expresiones en una línea, una marca de campo en el
// nombre, una línea sin pedido (sus tres primeras columnas) y una línea sin cantidad.
const QString kCatalogo = QStringLiteral(
    "INSERT INTO Uso VALUES (1, 'Tabiques', NULL);"
    "INSERT INTO SubUso VALUES (1, 'Interior', NULL);"
    "INSERT INTO EspesoresFinales VALUES (1, '9,5 cm');"
    "INSERT INTO ResistenciaAlFuego VALUES (1, 'F30');"
    "INSERT INTO AislacionAcustica VALUES (1, '37 dB');"
    "INSERT INTO RelacionParedes VALUES (1, 1, 1, 0, 1, 1, 1);"
    "INSERT INTO RelacionParedes VALUES (5, 1, 1, 0, 1, 1, 1);"
    "INSERT INTO RelacionParedes VALUES (7, 1, 1, 0, 1, 1, 1);"
    "INSERT INTO UsoCiel VALUES (1, 'Vivienda', NULL);"
    "INSERT INTO Estructuras VALUES (1, 'Suspendida', NULL, 1);"
    "INSERT INTO ParedesImpresion VALUES (1, 2.6, 70, 12.5, 95, 0.4, 'ST', NULL, 1, 1);"
    "INSERT INTO ParedesImpresion VALUES (5, 5, 70, 12.5, 95, 0.4, 'ST', NULL, 1, 1);"
    "INSERT INTO ParedesImpresion VALUES (7, 6, 70, 12.5, 95, 0.4, 'ST', NULL, 1, 1);"
    "INSERT INTO ParedesCalculo VALUES (1, 1, 2);"
    "INSERT INTO ParedesCalculo VALUES (5, 1, 2);"
    "INSERT INTO ParedesCalculo VALUES (7, 3, 5);"
    "INSERT INTO CielorrasoJTImpresion VALUES (201, 1, 70, 12.5, 12.5, 1, 1);"
    "INSERT INTO CielorrasoJTCalculo VALUES (201, 2, 1);"
    "INSERT INTO Templates VALUES (1, 'Pared de prueba 70 mm', 'Composición', 'Especificación');"
    "INSERT INTO TemplatesCalculo VALUES (1, 'Superficie: |@SAC@| m²',"
    " 'Material' || char(9) || 'Medida' || char(9) || 'Cantidad' || char(9) || 'Detalle' || char(13) || char(10) ||"
    " 'Placa' || char(9) || 'u.' || char(9) || '@|@SAC@|*|Tasa|/2.88@' || char(9) || 'Placas: @|@SAC@|*|Tasa|/2.88@ u.' || char(13) || char(10) ||"
    " 'Solera' || char(9) || 'barra 2,60 m' || char(9) || '@2*|@LON@|/2.6@' || char(9) || 'Soleras: @2*|@LON@|/2.6@ u.',"
    " 'Cierre de pared');"
    "INSERT INTO TemplatesCalculo VALUES (2, 'Superficie: |@SAC@| m²',"
    " 'Material' || char(9) || 'Medida' || char(9) || 'Cantidad' || char(9) || 'Detalle' || char(13) || char(10) ||"
    " 'Perimetral' || char(9) || 'barra 2,60 m' || char(9) || '@|@LON@|/2.6@' || char(9) || 'Perimetral: @|@LON@|/2.6@ u.',"
    " 'Cierre de cielorraso');"
    "INSERT INTO TemplatesCalculo VALUES (3, 'Superficie: |@SAC@| m²',"
    " 'Material' || char(9) || 'Medida' || char(9) || 'Cantidad' || char(9) || 'Detalle' || char(13) || char(10) ||"
    " 'x' || char(9) || 'x' || char(9) || 'x' || char(9) || 'Division entera: @|@SAC@|/3@ y factor @|Factor|*3@' || char(13) || char(10) ||"
    " 'x' || char(9) || 'x' || char(9) || 'x' || char(9) || 'Perfil |Tasa| (barra de 3 m): @|@SAC@|*|Tasa|/3@ u. más @|@LON@|@ de repuesto' || char(13) || char(10) ||"
    " 'Cinta' || char(9) || 'rollo' || char(9) || '@|@SAC@|/50@' || char(9) || 'Cinta para juntas' || char(13) || char(10) ||"
    " 'x' || char(9) || 'x' || char(9) || 'x' || char(9) || 'Consulte los accesorios',"
    " 'Cierre');");

const QString kSistemaAjeno = QStringLiteral("ALTER TABLE ParedesCalculo ADD COLUMN Factor REAL;"
                                             "UPDATE ParedesCalculo SET Factor = 1.5;");

// La ventana en la página del cálculo del sistema `id`, a la que llega el usuario respondiendo las
// preguntas: las paredes, salvo que se pida otra, con la altura más baja de la lista (2,6 m), que
// trae a todas.
void aCalculo(frmTabicor &w, frmTabicor::Familia familia, int id, const prueba::Respuestas &respuestas = {})
{
    QVERIFY(prueba::irACalculoComoUsuario(w, familia, QString::number(id), respuestas));
    QVERIFY(prueba::control<QWidget>(w, "frmCalculo")->isVisible());
}

void escribir(QLineEdit *caja, const QString &texto)
{
    caja->setFocus();
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Delete);
    QTest::keyClicks(caja, texto);
}

QStringList filas(const frmTabicor &w)
{
    QStringList r;
    for (int i = 0; i < prueba::control<QTableWidget>(w, "grdVisible")->rowCount(); ++i)
        r << (prueba::control<QTableWidget>(w, "grdVisible")->item(i, 0) ? prueba::control<QTableWidget>(w, "grdVisible")->item(i, 0)->text() : QString());
    return r;
}

void agregar(frmTabicor &w, const QString &nombre)
{
    w.pedirNombrePartida = [nombre]() -> std::optional<QString> { return nombre; };
    QVERIFY(prueba::control<QPushButton>(w, "cmdAgregarObra")->isEnabled());
    QTest::mouseClick(prueba::control<QPushButton>(w, "cmdAgregarObra"), Qt::LeftButton);
}

// El informe de cálculo de la página, impreso como PDF en la carpeta de documentos (sin impresora).
void informeCalculo(frmTabicor &w, QString &texto)
{
    QTemporaryDir documentos;
    // La carpeta de prueba vive solo aquí: al salir, por donde se salga, se devuelve la de antes.
    const auto restaurar = qScopeGuard([anterior = ImpresoraQt::carpetaDocumentos] {
        ImpresoraQt::carpetaDocumentos = anterior;
        ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo::defaultPrinter(); };
    });
    ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo(); };
    ImpresoraQt::carpetaDocumentos = [&] { return documentos.path(); };
    prueba::control<QCheckBox>(w, "chkCaratula")->setChecked(false);
    prueba::control<QCheckBox>(w, "chkTipologia")->setChecked(false);
    {
        prueba::Mensajes mensajes;
        QTest::mouseClick(prueba::control<QPushButton>(w, "cmdSiguiente"), Qt::LeftButton);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
    }
    const QStringList pdfs = QDir(documentos.path()).entryList({QStringLiteral("*.pdf")});
    QCOMPARE(pdfs.size(), 1);
    texto = prueba::textoPdf(documentos.filePath(pdfs[0]));
}

// Las líneas de materiales de la página: sin títulos, sin la marca de no apto y sin el texto de cierre.
QStringList lineasDeMateriales(const frmTabicor &w, int cuantas)
{
    QStringList r = filas(w).mid(1);
    while (!r.isEmpty() && r.first().startsWith(QStringLiteral("NO APTO")))
        r.removeFirst();
    return r.mid(0, cuantas);
}

QStringList lineasDeLaObra(const VentanaObra &obra)
{
    QStringList r;
    for (const MaterialObra &m : obra.materiales())
        r << lineaPedido(m);
    return r;
}

} // namespace

class PruebaNoApto : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    // Una pared de 3 m de alto en un sistema de hasta 2,6 m y un cielorraso de 100 m² con 2 m de
    // perímetro: cada uno marcado en la página, en la obra, en los dos informes, en el CSV y en
    // la orden --materiales.
    void marcadaEnTodasPartes()
    {
        prueba::CatalogoPrueba cat(kCatalogo);
        auto w = prueba::abrirVentana(cat.carpeta());

        aCalculo(*w, frmTabicor::Familia::Paredes, 1);
        {
            prueba::Mensajes mensajes;
            escribir(prueba::control<QLineEdit>(*w, "txtM2"), QStringLiteral("30"));
            escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("10"));
            QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
            QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
            QCOMPARE(mensajes.vistos()[0].icono, QMessageBox::Warning);
            QVERIFY(mensajes.vistos()[0].texto.contains(QStringLiteral("3 m de alto")));
        }
        // Arriba de los materiales, debajo de los títulos.
        QVERIFY2(filas(*w).value(1).startsWith(QStringLiteral("NO APTO: con 30 m² y 10 m de largo la pared tiene 3 m de alto")),
                 qPrintable(filas(*w).join(u'\n')));
        QCOMPARE(filas(*w).value(2), QStringLiteral("Placas: 21 u."));
        QCOMPARE(prueba::control<QTableWidget>(*w, "grdVisible")->item(1, 0)->foreground().color(), QColor(0xa0, 0, 0));
        if (const QString carpeta = qEnvironmentVariable("TABICOR_CAPTURAS"); !carpeta.isEmpty())
            w->grab().save(QDir(carpeta).filePath(QStringLiteral("calculo_no_apto.png")));
        QString informe;
        informeCalculo(*w, informe);
        QVERIFY2(informe.contains(QStringLiteral("NO APTO: con 30 m² y 10 m de largo")), qPrintable(informe));
        agregar(*w, QStringLiteral("Dormitorio"));

        aCalculo(*w, frmTabicor::Familia::Cielorrasos, 201);
        {
            prueba::Mensajes mensajes;
            escribir(prueba::control<QLineEdit>(*w, "txtM2"), QStringLiteral("100"));
            escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("2"));
            QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
            QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        }
        QVERIFY2(filas(*w).value(1).startsWith(QStringLiteral("NO APTO: un local de 100 m² tiene por lo menos 40 m de perímetro")),
                 qPrintable(filas(*w).value(1)));
        agregar(*w, QStringLiteral("Living"));

        // Un cielorraso posible no se marca.
        escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("40"));
        {
            prueba::Mensajes mensajes;
            QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
            QTest::qWait(50);
            QVERIFY(mensajes.vistos().empty());
        }
        QVERIFY(!filas(*w).join(u'\n').contains(QStringLiteral("NO APTO")));
        agregar(*w, QStringLiteral("Cocina"));

        VentanaObra &obra = w->ventanaObra();
        QCOMPARE(obra.grdPartidas->rowCount(), 3);
        for (int r : {0, 1}) {
            const QTableWidgetItem *sistema = obra.grdPartidas->item(r, 2);
            QVERIFY2(sistema->text().startsWith(QStringLiteral("NO APTA - ")), qPrintable(sistema->text()));
            QVERIFY(sistema->toolTip().startsWith(QStringLiteral("NO APTO: ")));
            QCOMPARE(sistema->data(Qt::AccessibleDescriptionRole).toString(), sistema->toolTip());
        }
        QVERIFY(!obra.grdPartidas->item(2, 2)->text().contains(QStringLiteral("NO APTA")));
        QVERIFY2(obra.lblAvisos->text().contains(QStringLiteral("La partida 1 («Dormitorio») no es apta")), qPrintable(obra.lblAvisos->text()));
        QVERIFY(obra.lblAvisos->text().contains(QStringLiteral("La partida 2 («Living») no es apta")));

        // En la obra, la misma pared cambiada a 125 m² sobre sus 10 m: 12,5 m de alto.
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("materiales.csv"));
        obra.elegirArchivo = [&](bool, const QString &, const QString &) { return csv; };
        QVERIFY(obra.exportarCsv());
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString contenido = QString::fromUtf8(f.readAll());
        QVERIFY2(contenido.contains(QStringLiteral("\nLa partida 1 («Dormitorio») no es apta: con 30 m² y 10 m de largo")), qPrintable(contenido));
        QVERIFY(contenido.contains(QStringLiteral("\nLa partida 2 («Living») no es apta: un local de 100 m²")));
        QVERIFY(!contenido.contains(QStringLiteral("partida 3")));

        // El mismo botón con un nombre .xlsx: el libro lleva cada material con su cantidad como
        // número y, debajo, los mismos avisos.
        const QString libro = dir.filePath(QStringLiteral("materiales.xlsx"));
        obra.elegirArchivo = [&](bool, const QString &, const QString &) { return libro; };
        QTest::mouseClick(obra.cmdExportar, Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(libro));
        QFile fl(libro);
        QVERIFY(fl.open(QIODevice::ReadOnly));
        const HojaLeida leida = leerHojaXlsx(fl.readAll(), QStringLiteral("materiales.xlsx"));
        const std::vector<MaterialObra> &materiales = obra.materiales();
        QCOMPARE(leida.filas.size(), materiales.size() + 3);
        QCOMPARE(leida.filas.front(), (QStringList{"Material", "Medida", "Cantidad"}));
        for (size_t i = 0; i < materiales.size(); ++i) {
            QCOMPARE(leida.filas[i + 1].value(0), materiales[i].material);
            QCOMPARE(leida.filas[i + 1].value(1), materiales[i].medida);
            QCOMPARE(leida.filas[i + 1].value(2).toDouble(), materiales[i].cantidad);
        }
        QVERIFY(leida.filas[materiales.size() + 1].value(0).startsWith(QStringLiteral("La partida 1 («Dormitorio») no es apta")));
        QVERIFY(leida.filas[materiales.size() + 2].value(0).startsWith(QStringLiteral("La partida 2 («Living») no es apta")));

        const QString pdf = dir.filePath(QStringLiteral("obra.pdf"));
        DialogosImpresion::elegirDestino = [&](QPrinter &p, QWidget *) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        };
        {
            prueba::Mensajes mensajes;
            QTest::mouseClick(obra.cmdImprimir, Qt::LeftButton);
            QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        }
        if (const QString carpeta = qEnvironmentVariable("TABICOR_CAPTURAS"); !carpeta.isEmpty()) {
            obra.grab().save(QDir(carpeta).filePath(QStringLiteral("obra.png")));
            QFile::copy(pdf, QDir(carpeta).filePath(QStringLiteral("obra.pdf")));
        }
        const QString papel = prueba::textoPdf(pdf);
        QVERIFY2(papel.contains(QStringLiteral("NO APTO: con 30 m² y 10 m de largo")), qPrintable(papel));
        QVERIFY(papel.contains(QStringLiteral("La partida 2 («Living») no es apta")));

        // La orden sin ventana escribe la tabla entera, una línea por partida no apta y sale con 1.
        const QString ruta = dir.filePath(QStringLiteral("casa.obra"));
        obra.elegirArchivo = [&](bool, const QString &, const QString &) { return ruta; };
        QVERIFY(obra.guardarComo());
        QProcess p;
        p.setWorkingDirectory(cat.carpeta());
        const QString programa = QStringLiteral(TABICOR_DIR_COMPILACION "/AsistenteTabicor");
        const QString copia = QDir(cat.carpeta()).filePath(QStringLiteral("AsistenteTabicor"));
        QVERIFY(QFile::copy(programa, copia)); // junto al catálogo de prueba
        p.start(copia, {QStringLiteral("--materiales"), ruta});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        const QStringList errores = QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(errores.size(), 2);
        QVERIFY2(errores[0].startsWith(QStringLiteral("La partida 1 («Dormitorio») no es apta")), qPrintable(errores[0]));
        QVERIFY(errores[1].startsWith(QStringLiteral("La partida 2 («Living») no es apta")));
        const QString salida = QString::fromUtf8(p.readAllStandardOutput());
        QCOMPARE(salida, csvMateriales(obra.materiales(), QStringList{errores[0], errores[1]}).replace(u'\r', QString()));

        // Quitadas las dos, la misma orden sale con 0.
        for (int i = 0; i < 2; ++i) {
            obra.grdPartidas->selectRow(0);
            QTest::mouseClick(obra.cmdQuitar, Qt::LeftButton);
        }
        QVERIFY(obra.guardar());
        p.start(copia, {QStringLiteral("--materiales"), ruta});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardError().isEmpty());
    }

    // En la ventana de la obra: la superficie de una pared que cabía, cambiada en su celda a 125 m²
    // sobre sus 10 m de largo, la deja con 12,5 m de alto y marcada.
    void cambiadaEnLaObra()
    {
        prueba::CatalogoPrueba cat(kCatalogo);
        auto w = prueba::abrirVentana(cat.carpeta());
        aCalculo(*w, frmTabicor::Familia::Paredes, 5);
        escribir(prueba::control<QLineEdit>(*w, "txtM2"), QStringLiteral("26"));
        escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("10"));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        agregar(*w, QString());
        VentanaObra &obra = w->ventanaObra();
        QVERIFY(!obra.grdPartidas->item(0, 2)->text().contains(QStringLiteral("NO APTA")));
        QVERIFY(obra.lblAvisos->text().isEmpty());

        const QModelIndex superficie = obra.grdPartidas->model()->index(0, 3);
        obra.grdPartidas->setCurrentIndex(superficie);
        obra.grdPartidas->edit(superficie);
        QWidget *editor = obra.grdPartidas->indexWidget(superficie);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("125"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(obra.obra().partidas[0].superficie, 125.0);
        QVERIFY(obra.grdPartidas->item(0, 2)->text().startsWith(QStringLiteral("NO APTA - ")));
        QVERIFY2(obra.lblAvisos->text().contains(QStringLiteral("12,5 m de alto, y su sistema admite hasta 5 m")),
                 qPrintable(obra.lblAvisos->text()));
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    // Una pared de 20 m² sin longitud, con 5,00 m elegidos en la lista: 4 m de pared en la página y
    // en la obra, también después de guardarla y abrirla; un archivo de la versión 1, sin altura,
    // sigue calculándose con la habitual de 2,60 m, como siempre.
    void mismaCuentaSinLongitud()
    {
        prueba::CatalogoPrueba cat(kCatalogo);
        auto w = prueba::abrirVentana(cat.carpeta());
        aCalculo(*w, frmTabicor::Familia::Paredes, 5, {{QStringLiteral("cmbAltMaxima"), QStringLiteral("C5")}});
        prueba::calcular(*w, QStringLiteral("20"));
        QVERIFY2(filas(*w).join(u' ').contains(QStringLiteral("se estimó en 4 m")), qPrintable(filas(*w).join(u'\n')));
        const QStringList pagina = lineasDeMateriales(*w, 2);
        QCOMPARE(pagina, (QStringList{QStringLiteral("Placas: 14 u."), QStringLiteral("Soleras: 4 u.")})); // 2 x 4 / 2,6 = 3,08
        agregar(*w, QString());
        VentanaObra &obra = w->ventanaObra();
        QCOMPARE(lineasDeLaObra(obra), pagina);
        QCOMPARE(obra.obra().partidas[0].altura, std::optional<double>(5.0));
        QCOMPARE(obra.grdPartidas->item(0, 4)->text(), QStringLiteral("≈ 4"));

        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("pared.obra"));
        obra.elegirArchivo = [&](bool, const QString &, const QString &) { return ruta; };
        QVERIFY(obra.guardarComo());
        QVERIFY(obra.abrirArchivo(ruta));
        QCOMPARE(lineasDeLaObra(obra), pagina);

        // La misma partida escrita por la versión 1: sin altura, 20 / 2,6 = 7,69 m y 6 soleras.
        const QString vieja = dir.filePath(QStringLiteral("vieja.obra"));
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(vieja.toUtf8().constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db,
                              "CREATE TABLE Obra (Nombre, Fecha, VersionFormato); INSERT INTO Obra VALUES ('Vieja', NULL, 1);"
                              "CREATE TABLE Partidas (Orden, Familia, TipoCielorraso, IdSistema, Superficie, Longitud, Nombre);"
                              "INSERT INTO Partidas VALUES (1, 'P', NULL, 5, 20, NULL, NULL);",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);
        QVERIFY(obra.abrirArchivo(vieja));
        QCOMPARE(obra.grdPartidas->item(0, 4)->text(), QStringLiteral("≈ 7,69"));
        QCOMPARE(lineasDeLaObra(obra), (QStringList{QStringLiteral("Placas: 14 u."), QStringLiteral("Soleras: 6 u.")}));
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    // Un catálogo de prueba con líneas de otra forma: la obra de una partida muestra las mismas
    // líneas llenadas que la página, sin ninguna marca sin llenar, y la orden --materiales también.
    void lineasDeOtroCatalogo()
    {
        prueba::CatalogoPrueba cat(kCatalogo + kSistemaAjeno);
        auto w = prueba::abrirVentana(cat.carpeta());
        aCalculo(*w, frmTabicor::Familia::Paredes, 7);
        escribir(prueba::control<QLineEdit>(*w, "txtM2"), QStringLiteral("12"));
        escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("4"));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        const QStringList pagina = lineasDeMateriales(*w, 2);
        QCOMPARE(pagina, (QStringList{QStringLiteral("Division entera: 4 y factor 5"),
                                      QStringLiteral("Perfil 5 (barra de 3 m): 20 u. más 4 de repuesto")}));
        agregar(*w, QString());
        VentanaObra &obra = w->ventanaObra();
        QCOMPARE(lineasDeLaObra(obra).mid(0, 2), pagina);
        // La línea sin pedido, por sus tres primeras columnas.
        QCOMPARE(obra.materiales().size(), size_t(3));
        QCOMPARE(obra.materiales()[2].material, QStringLiteral("Cinta"));
        QCOMPARE(obra.materiales()[2].cantidad, 1.0);
        for (int r = 0; r < obra.grdMateriales->rowCount(); ++r)
            for (int c = 0; c < obra.grdMateriales->columnCount(); ++c)
                QVERIFY2(!obra.grdMateriales->item(r, c)->text().contains(u'@'), qPrintable(obra.grdMateriales->item(r, c)->text()));
        QCOMPARE(obra.grdMateriales->item(0, 0)->text(), QStringLiteral("Division entera"));
        QCOMPARE(obra.grdMateriales->item(0, 1)->text(), QStringLiteral("y factor 5"));
        QCOMPARE(obra.grdMateriales->item(1, 1)->text(), QStringLiteral("barra de 3 m"));
        QVERIFY(!csvMateriales(obra.materiales()).contains(u'@'));
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    // Pegado con Ctrl+V en la caja real: 1234 no cabe, queda 123 y se dice junto a la caja; lo
    // que se escribe bien borra el aviso.
    void pegadoQueNoCabe()
    {
        prueba::CatalogoPrueba cat(kCatalogo);
        auto w = prueba::abrirVentana(cat.carpeta());
        aCalculo(*w, frmTabicor::Familia::Paredes, 5);
        QVERIFY(!prueba::control<QLabel>(*w, "lblAvisoMedida")->isVisible());
        QGuiApplication::clipboard()->setText(QStringLiteral("1234"));
        prueba::control<QLineEdit>(*w, "txtM2")->setFocus();
        prueba::control<QLineEdit>(*w, "txtM2")->selectAll();
        QTest::keyClick(prueba::control<QLineEdit>(*w, "txtM2"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(prueba::control<QLineEdit>(*w, "txtM2")->text(), QStringLiteral("123"));
        QVERIFY(prueba::control<QLabel>(*w, "lblAvisoMedida")->isVisible());
        QVERIFY2(prueba::control<QLabel>(*w, "lblAvisoMedida")->text().startsWith(QStringLiteral("Máximo 999,99 m²: divida superficies mayores en partidas.")),
                 qPrintable(prueba::control<QLabel>(*w, "lblAvisoMedida")->text()));
        QVERIFY(prueba::control<QLabel>(*w, "lblAvisoMedida")->text().contains(QStringLiteral("Quedó 123 en lugar de «1234»")));
        // Debajo de la caja, a la vista dentro de la página.
        QVERIFY(prueba::control<QLabel>(*w, "lblAvisoMedida")->geometry().top() >= prueba::control<QLineEdit>(*w, "txtM2")->geometry().bottom());
        QVERIFY(prueba::control<QWidget>(*w, "Frame1")->rect().contains(prueba::control<QLabel>(*w, "lblAvisoMedida")->geometry()));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
        QVERIFY(filas(*w).contains(QStringLiteral("Placas: 86 u."))); // 123 x 2 / 2,88 = 85,4
        QVERIFY(!prueba::control<QLabel>(*w, "lblAvisoMedida")->isVisible());

        // Tecla por tecla: el punto se toma como coma y se dice; el tercer decimal no entra y se dice.
        escribir(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("1."));
        QCOMPARE(prueba::control<QLineEdit>(*w, "txtLongitud")->text(), QStringLiteral("1,"));
        QVERIFY2(prueba::control<QLabel>(*w, "lblAvisoMedida")->text().contains(QStringLiteral("«.» se tomó como la coma decimal")), qPrintable(prueba::control<QLabel>(*w, "lblAvisoMedida")->text()));
        QTest::keyClicks(prueba::control<QLineEdit>(*w, "txtLongitud"), QStringLiteral("000"));
        QCOMPARE(prueba::control<QLineEdit>(*w, "txtLongitud")->text(), QStringLiteral("1,00"));
        QVERIFY2(prueba::control<QLabel>(*w, "lblAvisoMedida")->text().startsWith(QStringLiteral("Dos decimales como máximo.")), qPrintable(prueba::control<QLabel>(*w, "lblAvisoMedida")->text()));
        QVERIFY(prueba::control<QLabel>(*w, "lblAvisoMedida")->isVisible());
        QTest::keyClick(prueba::control<QLineEdit>(*w, "txtLongitud"), Qt::Key_Backspace);
        QVERIFY(!prueba::control<QLabel>(*w, "lblAvisoMedida")->isVisible());
    }

    // El título del sistema junto a su número, en la página del resultado y en la del cálculo, con
    // el catálogo enviado; y el informe de cálculo dice la superficie con coma, como se lee en es_AR.
    void tituloYSuperficieConElCatalogoEnviado()
    {
        auto w = prueba::abrirVentana(QStringLiteral(TABICOR_DIR_COMPILACION));
        if (const QString carpeta = qEnvironmentVariable("TABICOR_CAPTURAS"); !carpeta.isEmpty()) {
            w->grab().save(QDir(carpeta).filePath(QStringLiteral("inicio.png")));
            QPixmap doble(w->size() * 2);
            doble.setDevicePixelRatio(2);
            w->render(&doble);
            doble.save(QDir(carpeta).filePath(QStringLiteral("inicio2x.png")));

        }
        QVERIFY(prueba::irAResultadoComoUsuario(*w, frmTabicor::Familia::Paredes, QStringLiteral("12")));
        const Recordset titulo = w->cnBase.consultar(
            QStringLiteral("SELECT Titulo FROM Templates WHERE Id = (SELECT Nro_Hoja FROM ParedesImpresion WHERE Id = 12)"));
        QVERIFY(!textoValor(titulo.campo(0)).isEmpty());
        QCOMPARE(prueba::control<QLabel>(*w, "lblHoja")->text(), QStringLiteral("12"));
        QCOMPARE(prueba::control<QLabel>(*w, "lblTitulo")->text(), textoValor(titulo.campo(0)).simplified());
        QVERIFY(prueba::control<QLabel>(*w, "lblTitulo")->isVisible());
        // Cada título del catálogo enviado cabe entero, en una línea, al lado del número y en la
        // página del cálculo.
        for (Recordset todos = w->cnBase.consultar(QStringLiteral("SELECT Id, Titulo FROM Templates")); !todos.eof(); todos.moveNext()) {
            const QString t = textoValor(todos.campo(1)).simplified();
            QVERIFY2(prueba::control<QLabel>(*w, "lblTitulo")->fontMetrics().horizontalAdvance(t) <= prueba::control<QLabel>(*w, "lblTitulo")->contentsRect().width(), qPrintable(t));
            const QString calculo = QStringLiteral("Sistema %1: %2").arg(textoValor(todos.campo(0)), t);
            QVERIFY2(prueba::control<QLabel>(*w, "lblSistemaCalculo")->fontMetrics().horizontalAdvance(calculo) <= prueba::control<QLabel>(*w, "lblSistemaCalculo")->contentsRect().width(),
                     qPrintable(calculo));
        }
        if (const QString carpeta = qEnvironmentVariable("TABICOR_CAPTURAS"); !carpeta.isEmpty())
            w->grab().save(QDir(carpeta).filePath(QStringLiteral("resultado.png")));

        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdSiguiente"), Qt::LeftButton);
        QVERIFY(prueba::control<QWidget>(*w, "frmCalculo")->isVisible());
        QCOMPARE(prueba::control<QLabel>(*w, "lblSistemaCalculo")->text(), QStringLiteral("Sistema 12: ") + prueba::control<QLabel>(*w, "lblTitulo")->text());
        QVERIFY(prueba::control<QLabel>(*w, "lblSistemaCalculo")->isVisible());
        prueba::calcular(*w, QStringLiteral("10,92"));
        QVERIFY(prueba::control<QTableWidget>(*w, "grdVisible")->isVisible());
        if (const QString carpeta = qEnvironmentVariable("TABICOR_CAPTURAS"); !carpeta.isEmpty())
            w->grab().save(QDir(carpeta).filePath(QStringLiteral("calculo.png")));
        QString informe;
        informeCalculo(*w, informe);
        QVERIFY2(informe.contains(QStringLiteral("Superficie: 10,92 m²")), qPrintable(informe));
        QVERIFY(!informe.contains(QStringLiteral("10.92")));
    }
};

QTEST_MAIN(PruebaNoApto)
#include "test_no_apto.moc"
