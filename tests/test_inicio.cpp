// El arranque con catálogos que no se pueden usar, y la secuencia de descarga.
#include "apoyo/apoyo.h"

#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTest>

using namespace tabicor;

namespace {
// Tests how the wizard window starts up and shuts down. In the first group of cases the catalog in
// its folder cannot be used, and the window must show exactly one message quoting the engine's
// error code and description. It must then leave the first page visible but disabled, with Cancel
// as the only usable button. In the second group the catalog is valid, and the tests check the
// first page's defaults and layout. Closing the window fills registroDescarga, which records the
// order in which the connection and the recordsets are closed and released.
const char *kMinimo = "INSERT INTO Uso VALUES (1, 'Interior', NULL);";

// Un catálogo bastante grande para que cortarlo por la mitad pierda páginas de tablas enteras.
QString catalogoGrande()
{
    // Each of the 400 rows carries two 300-character fields, about 240 000 characters of text in
    // all. Halving the file then cuts through whole table pages instead of free space.
    QString sql = QString::fromUtf8(kMinimo);
    for (int i = 0; i < 400; ++i)
        sql += QStringLiteral("INSERT INTO Templates VALUES (%1, 'Título %1', '%2', '%2');").arg(i + 1).arg(QString(300, u'x'));
    return sql;
}
} // namespace

class TestInicio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void catalogoInutilizable_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("descripcion");
        // Each row pairs how the file is spoiled with the code and description the message must
        // quote. An empty file and a valid database without a Uso table both fail on the first
        // query of Uso with the same code 1.
        QTest::newRow("falta el archivo") << "falta" << 14 << "unable to open database file";
        QTest::newRow("archivo vacío") << "vacio" << 1 << "no such table: Uso";
        QTest::newRow("archivo de texto") << "texto" << 26 << "file is not a database";
        QTest::newRow("base truncada") << "truncada" << 11 << "database disk image is malformed";
        QTest::newRow("otra base de datos") << "ajena" << 1 << "no such table: Uso";
    }
    void catalogoInutilizable()
    {
        QFETCH(QString, caso);
        QFETCH(int, codigo);
        QFETCH(QString, descripcion);

        // The full catalog is built in every row so that the truncada case has pages to cut. The
        // other cases then delete or overwrite the file.
        prueba::CatalogoPrueba cat(catalogoGrande());
        QFile archivo(cat.archivo());
        if (caso == u"falta") {
            QVERIFY(archivo.remove());
        } else if (caso == u"vacio") {
            QVERIFY(archivo.resize(0));
        } else if (caso == u"texto") {
            QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            archivo.write("Catálogo de sistemas\nno es una base de datos\n");
            archivo.close();
        } else if (caso == u"truncada") {
            // The file keeps only its first half. For example, a file of 300 000 bytes drops to
            // 150 000, and the engine then reports the image as malformed.
            QVERIFY(archivo.resize(archivo.size() / 2));
        } else if (caso == u"ajena") {
            // QFile::copy does not overwrite an existing file, so the catalog must be removed
            // before the foreign database is copied in its place.
            QVERIFY(archivo.remove());
            // A separate database with only an unrelated table: the copied file is a valid
            // database that lacks Uso.
            prueba::CatalogoPrueba otra(QStringLiteral("CREATE TABLE Clientes (Id INTEGER);"), false);
            QVERIFY(QFile::copy(otra.archivo(), cat.archivo()));
        }

        // Mensajes must exist before the window opens, or the startup error would not be among
        // vistos().
        prueba::Mensajes mensajes;
        auto v = prueba::abrirVentana(cat.carpeta());
        QCOMPARE(mensajes.vistos().size(), size_t(1));
        const prueba::Mensaje &m = mensajes.vistos().front();
        // The text must match exactly, including the \r\n separators and the unaccented
        // "Descripcion".
        QCOMPARE(m.texto, QStringLiteral("Ha ocurrido un error crítico al intentar abrir la información del sistema\r\n"
                                         "Error : %1\r\nDescripcion : %2").arg(codigo).arg(descripcion));
        QCOMPARE(m.titulo, QStringLiteral("AsistenteTabicor"));
        QCOMPARE(m.icono, QMessageBox::NoIcon);
        QCOMPARE(m.botones, 1);

        // The page stays on screen but disabled, so the user sees the wizard and can only cancel.
        QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmSeleccion1")));
        QVERIFY(!prueba::control<QWidget>(*v, "frmSeleccion1")->isEnabled());
        QVERIFY(!prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
        QVERIFY(!prueba::control<QPushButton>(*v, "cmdAnterior")->isEnabled());
        QVERIFY(prueba::control<QPushButton>(*v, "cmdCancelar")->isEnabled());

        // Cancelar termina limpio: la conexión existe pero cerrada, y nunca se armaron recordsets.
        QTest::mouseClick(prueba::control<QPushButton>(*v, "cmdCancelar"), Qt::LeftButton);
        QVERIFY(!v->isVisible());
        // Only "liberada" appears, without "cerrada", because the connection never opened; compare
        // the two entries when a valid catalog is closed.
        QCOMPARE(v->registroDescarga(), QStringList{QStringLiteral("cnBase liberada")});
    }

    void arranqueCorrecto()
    {
        // One Uso row is enough for the window to start without any message.
        prueba::CatalogoPrueba cat(QString::fromUtf8(kMinimo));
        prueba::Mensajes mensajes;
        auto v = prueba::abrirVentana(cat.carpeta());
        QVERIFY(mensajes.vistos().empty());
        QCOMPARE(v->windowTitle(), QStringLiteral("Asistente de selección TABICOR"));
        QCOMPARE(v->size(), QSize(486, 285));
        QVERIFY(!v->windowIcon().isNull());
        QVERIFY(esVisible(prueba::control<QWidget>(*v, "frmSeleccion1")) && prueba::control<QWidget>(*v, "frmSeleccion1")->isEnabled());
        // Every page other than the first is hidden and disabled at startup.
        for (QWidget *p : {prueba::control<QWidget>(*v, "frmParedes"), prueba::control<QWidget>(*v, "frmRevestimientos"), prueba::control<QWidget>(*v, "frmCielorraso"), prueba::control<QWidget>(*v, "frmResultado"), prueba::control<QWidget>(*v, "frmCalculo")})
            QVERIFY(!esVisible(p) && !estaHabilitado(p));
        QVERIFY(prueba::opcion(*v, 0)->isChecked());
        QVERIFY(!prueba::opcion(*v, 1)->isChecked() && !prueba::opcion(*v, 2)->isChecked());
        QVERIFY(prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled() && prueba::control<QPushButton>(*v, "cmdSiguiente")->isDefault());
        QCOMPARE(prueba::control<QPushButton>(*v, "cmdSiguiente")->text(), QStringLiteral("Sigui&ente >"));
        QVERIFY(!prueba::control<QPushButton>(*v, "cmdAnterior")->isEnabled());
        QVERIFY(!esVisible(prueba::control<QPlainTextEdit>(*v, "txtAyuda")));
        QVERIFY(!esVisible(prueba::control<QFrame>(*v, "frmImprimiendo")));
        QVERIFY(prueba::control<QCheckBox>(*v, "chkCaratula")->isChecked() && prueba::control<QCheckBox>(*v, "chkTipologia")->isChecked() && prueba::control<QCheckBox>(*v, "chkCalculo")->isChecked());
        // The calculation report is always included: checked and locked.
        QVERIFY(!prueba::control<QCheckBox>(*v, "chkCalculo")->isEnabled());
        // El dibujo de cada familia cabe dentro del borde del botón elegido (2 px), que así se ve
        // entero, y los tres botones no se tocan ni salen de su página.
        for (int i = 0; i < 3; ++i) {
            QPushButton *b = prueba::opcion(*v, i);
            // adjusted(2, 2, -2, -2) removes the 2 px border from each side. A 100×80 button
            // leaves 96×76, and the icon must fit in that.
            QVERIFY(b->rect().adjusted(2, 2, -2, -2).height() >= b->iconSize().height());
            QVERIFY(b->rect().adjusted(2, 2, -2, -2).width() >= b->iconSize().width());
            // The button's bottom-right corner, mapped into window coordinates, must lie inside
            // the window.
            QVERIFY(v->rect().contains(b->mapTo(v.get(), b->rect().bottomRight())));
        }
        // The comparison is strict, so buttons that share an edge pixel also fail.
        QVERIFY(prueba::opcion(*v, 0)->geometry().right() < prueba::opcion(*v, 1)->geometry().left());
        QVERIFY(prueba::opcion(*v, 1)->geometry().right() < prueba::opcion(*v, 2)->geometry().left());
        // La línea que separa los botones de abajo no pasa por la caja de ayuda, y la caja muestra
        // líneas enteras: ninguna asoma cortada abajo.
        QVERIFY(prueba::control<QFrame>(*v, "Frame2")->geometry().top() >= prueba::control<QPlainTextEdit>(*v, "txtAyuda")->geometry().bottom());
        // Usable text height is the contents height minus the document margin at top and bottom.
        const int texto = prueba::control<QPlainTextEdit>(*v, "txtAyuda")->contentsRect().height() - 2 * static_cast<int>(prueba::control<QPlainTextEdit>(*v, "txtAyuda")->document()->documentMargin());
        const int renglon = QFontMetrics(prueba::control<QPlainTextEdit>(*v, "txtAyuda")->font()).lineSpacing();
        // At least two full lines, with at most 1 px left over. With a line spacing of 17, a
        // height of 52 passes (52 % 17 = 1), while 60 fails (remainder 9, a partly hidden line).
        QVERIFY2(texto >= 2 * renglon && texto % renglon <= 1, qPrintable(QStringLiteral("%1 %2").arg(texto).arg(renglon)));
    }

    // Descargar cierra la conexión, después los sistemas que coinciden, después la fila de cálculo.
    void ordenDeDescarga()
    {
        // Los dos recordsets abiertos: los sistemas hallados y la fila de cálculo del que se ve.
        auto v = prueba::abrirVentana(QStringLiteral(TABICOR_DIR_COMPILACION));
        // Walks the wizard to the calculation page the way a user would, which opens both
        // recordsets against the catalog in the build folder.
        QVERIFY(prueba::irACalculoComoUsuario(*v));
        v->close();
        QCOMPARE(v->registroDescarga(),
                 (QStringList{QStringLiteral("cnBase cerrada"), QStringLiteral("cnBase liberada"),
                              QStringLiteral("rsResultado cerrado"), QStringLiteral("rsResultado liberado"),
                              QStringLiteral("rsCalculo cerrado"), QStringLiteral("rsCalculo liberado")}));
        // After close, the connection member reports itself not open, as well as being logged.
        QVERIFY(!v->cnBase.abierta());
    }

    void descargaConSoloConexion()
    {
        prueba::CatalogoPrueba cat(QString::fromUtf8(kMinimo));
        auto v = prueba::abrirVentana(cat.carpeta());
        // Escape closes the window as Cancel does. The connection opened, so it is closed and then
        // released; no recordset entries appear because none were opened.
        QTest::keyClick(v.get(), Qt::Key_Escape);
        QVERIFY(!v->isVisible());
        QCOMPARE(v->registroDescarga(),
                 (QStringList{QStringLiteral("cnBase cerrada"), QStringLiteral("cnBase liberada")}));
    }
};

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(TestInicio)
#include "test_inicio.moc"
