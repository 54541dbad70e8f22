// La obra como un documento: se abre desde cualquier página del asistente, se empieza de nuevo, se
// abre, se guarda; al cerrarla con cambios se pregunta, y descartarlos vuelve a la obra guardada.
// El título dice su nombre y si tiene cambios sin guardar. Vive al lado del asistente.
#include "test_obra_apoyo.h"

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>

using namespace tabicor;
using namespace prueba::obra;

namespace {

struct Resumen
{
    QString nombre;
    QStringList partidas; // "nombre superficie longitud" de cada partida
    bool operator==(const Resumen &) const = default;
};

Resumen resumen(const Obra &o)
{
    Resumen r{o.nombre, {}};
    for (const Partida &p : o.partidas)
        r.partidas << QStringLiteral("%1 %2 %3").arg(p.nombre).arg(p.superficie).arg(p.longitud ? QString::number(*p.longitud) : QStringLiteral("-"));
    return r;
}

char *toString(const Resumen &r)
{
    return QTest::toString(r.nombre + QStringLiteral(": ") + r.partidas.join(QStringLiteral(" | ")));
}

} // namespace

class PruebaObraCiclo : public QObject
{
    Q_OBJECT

    std::unique_ptr<prueba::CatalogoPrueba> m_cat;

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        m_cat = std::make_unique<prueba::CatalogoPrueba>(catalogo());
    }

    // Alt+B abre la obra desde la página de inicio, sin agregarle nada, y desde la del cálculo.
    // Es una ventana de herramienta del asistente, a su lado y no encima.
    void seAbreDesdeCadaPagina()
    {
        auto w = prueba::abrirVentana(m_cat->carpeta());
        w->move(w->screen()->availableGeometry().topLeft());
        QCOMPARE(w->paginaActual(), frmTabicor::Pagina::Inicio);
        QVERIFY(prueba::control<QPushButton>(*w, "cmdObra")->isVisible());
        VentanaObra &obra = w->ventanaObra();
        // La pantalla sin ventanas de prueba mide 800 x 600: una ventana angosta cabe al lado.
        obra.resize(280, 400);
        QTest::keyClick(w.get(), Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(obra.isVisible());
        QCOMPARE(obra.obra().partidas.size(), size_t(0));
        QVERIFY(obra.windowTitle().startsWith(QStringLiteral("Obra nueva - Obra")));
        QCOMPARE(obra.parentWidget(), w.get());
        QCOMPARE(obra.windowType(), Qt::Tool);
        QVERIFY2(!obra.frameGeometry().intersects(w->frameGeometry()), "la obra tapa el asistente");
        QVERIFY(obra.frameGeometry().left() > w->frameGeometry().right());
        QTest::mouseClick(obra.cmdCerrar, Qt::LeftButton);
        QVERIFY(!obra.isVisible());

        QVERIFY(prueba::irACalculoComoUsuario(*w));
        QApplication::setActiveWindow(w.get());
        QTest::keyClick(w.get(), Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(obra.isVisible());
        QCOMPARE(w->paginaActual(), frmTabicor::Pagina::Calculo);
        // Un clic también, y desde cada página el botón está en la fila de abajo.
        QTest::mouseClick(obra.cmdCerrar, Qt::LeftButton);
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdObra"), Qt::LeftButton);
        QTRY_VERIFY(obra.isVisible());
    }

    // Dónde va la ventana de la obra: a la derecha si cabe, si no a la izquierda, si no donde
    // menos tape; nunca fuera de la pantalla.
    void lugarJuntoAlAsistente_data()
    {
        QTest::addColumn<QRect>("asistente");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<QPoint>("lugar");
        const QRect pantalla(0, 0, 1920, 1080);
        QTest::newRow("a la derecha") << QRect(100, 50, 486, 300) << QSize(820, 560) << QPoint(594, 50);
        QTest::newRow("a la izquierda") << QRect(1300, 50, 486, 300) << QSize(820, 560) << QPoint(472, 50);
        QTest::newRow("no cabe: del lado más ancho") << QRect(700, 50, 486, 300) << QSize(820, 560) << QPoint(1100, 50);
        QTest::newRow("no cabe, más lugar a la izquierda") << QRect(1200, 50, 486, 300) << QSize(1300, 560) << QPoint(0, 50);
        QTest::newRow("abajo de la pantalla") << QRect(100, 900, 486, 300) << QSize(820, 560) << QPoint(594, 520);
        QTest::newRow("más alta que la pantalla") << QRect(100, 50, 486, 300) << QSize(820, 2000) << QPoint(594, 0);
    }
    void lugarJuntoAlAsistente()
    {
        QFETCH(QRect, asistente);
        QFETCH(QSize, tamano);
        QFETCH(QPoint, lugar);
        QCOMPARE(lugarJunto(asistente, tamano, QRect(0, 0, 1920, 1080)), lugar);
    }

    // Descartar vuelve a la obra guardada: sus partidas, sus nombres y sus medidas. Una partida
    // agregada después ya no está al volver a abrir la ventana ni al agregar otra.
    void descartarVuelveALoGuardado()
    {
        auto w = prueba::abrirVentana(m_cat->carpeta());
        QVERIFY(prueba::irACalculoComoUsuario(*w));
        agregarPartida(*w, QStringLiteral("24"), QStringLiteral("Baño"));
        agregarPartida(*w, QStringLiteral("12,5"), QStringLiteral("Living"), QStringLiteral("5"));
        VentanaObra &obra = w->ventanaObra();
        QTRY_COMPARE(obra.grdPartidas->rowCount(), 2);
        // La obra aparece, pero el teclado sigue en el asistente.
        QVERIFY(obra.isVisible());
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), w.get());
        activar(obra);
        QTest::keyClicks(obra.txtNombre, QStringLiteral("Casa"));
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("casa.obra"));
        obra.elegirArchivo = [ruta](bool, const QString &, const QString &) { return ruta; };
        QTest::keyClick(&obra, Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(!obra.modificada());
        const Resumen guardada = resumen(obra.obra());
        QCOMPARE(guardada, (Resumen{QStringLiteral("Casa"), {QStringLiteral("Baño 24 -"), QStringLiteral("Living 12.5 5")}}));
        QCOMPARE(obra.windowTitle(), QStringLiteral("Casa (casa.obra) - Obra - Asistente de selección TABICOR"));

        // Cambios de toda clase: otra partida, una medida, un nombre de partida, el de la obra, una
        // partida quitada.
        agregarPartida(*w, QStringLiteral("30"), QStringLiteral("Cocina"));
        QTRY_COMPARE(obra.grdPartidas->rowCount(), 3);
        activar(obra);
        obra.grdPartidas->setFocus();
        obra.grdPartidas->setCurrentCell(1, columna(obra.grdPartidas, QStringLiteral("Superficie")));
        // Escribir sobre la celda abre su editor, que recibe el resto de las teclas.
        QTest::keyClick(obra.grdPartidas, Qt::Key_9);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
        QVERIFY(confirmarEditor(QApplication::focusWidget()));
        obra.grdPartidas->setCurrentCell(0, columna(obra.grdPartidas, QStringLiteral("Nombre")));
        QTest::keyClick(obra.grdPartidas, Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" grande"));
        QVERIFY(confirmarEditor(QApplication::focusWidget()));
        obra.txtNombre->setFocus();
        QTest::keyClicks(obra.txtNombre, QStringLiteral(" nueva"));
        QCOMPARE(resumen(obra.obra()), (Resumen{QStringLiteral("Casa nueva"), {QStringLiteral("Baño grande 24 -"),
                                                QStringLiteral("Living 99 5"), QStringLiteral("Cocina 30 -")}}));
        QVERIFY(obra.windowTitle().startsWith(QStringLiteral("Casa nueva (casa.obra)* - Obra")));

        int preguntas = 0;
        obra.preguntarGuardar = [&](const QString &) {
            ++preguntas;
            return QMessageBox::Discard;
        };
        QTest::mouseClick(obra.cmdCerrar, Qt::LeftButton);
        QCOMPARE(preguntas, 1);
        QVERIFY(!obra.isVisible());

        // Al volver, la obra es la guardada, sin marca de cambios, y la tabla es la suya.
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdObra"), Qt::LeftButton);
        QTRY_VERIFY(obra.isVisible());
        QCOMPARE(resumen(obra.obra()), guardada);
        QCOMPARE(obra.txtNombre->text(), QStringLiteral("Casa"));
        QCOMPARE(obra.grdPartidas->rowCount(), 2);
        QCOMPARE(celda(obra.grdPartidas, 1, columna(obra.grdPartidas, QStringLiteral("Superficie"))), QStringLiteral("12,5"));
        QVERIFY(!obra.modificada());
        QCOMPARE(obra.windowTitle(), QStringLiteral("Casa (casa.obra) - Obra - Asistente de selección TABICOR"));
        // 24 + 12,5 m² a 2,5 / 2,88: 31,68 -> 32 placas.
        QCOMPARE(celda(obra.grdMateriales, 0, 2), QStringLiteral("32"));

        // Agregar otra vez suma a la guardada, no a la descartada.
        QApplication::setActiveWindow(w.get());
        agregarPartida(*w, QStringLiteral("10"), QStringLiteral("Pasillo"));
        QTRY_COMPARE(obra.grdPartidas->rowCount(), 3);
        QCOMPARE(obra.obra().partidas.back().nombre, QStringLiteral("Pasillo"));

        // Una obra que nunca se guardó vuelve a estar vacía.
        QTest::mouseClick(obra.cmdNueva, Qt::LeftButton);
        QCOMPARE(preguntas, 2);
        QCOMPARE(obra.obra().partidas.size(), size_t(0));
        QCOMPARE(obra.windowTitle(), QStringLiteral("Obra nueva - Obra - Asistente de selección TABICOR"));
        agregarPartida(*w, QStringLiteral("10"), QStringLiteral("Garaje"));
        QTRY_COMPARE(obra.grdPartidas->rowCount(), 1);
        QVERIFY(obra.windowTitle().startsWith(QStringLiteral("Obra nueva* - Obra")));
        QVERIFY(obra.close());
        QCOMPARE(preguntas, 3);
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdObra"), Qt::LeftButton);
        QTRY_VERIFY(obra.isVisible());
        QCOMPARE(obra.obra().partidas.size(), size_t(0));
        QCOMPARE(obra.grdPartidas->rowCount(), 0);
    }

    // Guardar desde la pregunta guarda y cierra; Cancelar deja la obra y la ventana como estaban.
    void guardarOCancelarAlCerrar()
    {
        auto w = prueba::abrirVentana(m_cat->carpeta());
        QVERIFY(prueba::irACalculoComoUsuario(*w));
        agregarPartida(*w, QStringLiteral("24"), QStringLiteral("Baño"));
        VentanaObra &obra = w->ventanaObra();
        QTRY_VERIFY(obra.isVisible());
        QMessageBox::StandardButton respuesta = QMessageBox::Cancel;
        obra.preguntarGuardar = [&](const QString &) { return respuesta; };
        QVERIFY(!obra.close());
        QVERIFY(obra.isVisible());
        QVERIFY(obra.modificada());
        QCOMPARE(obra.obra().partidas.size(), size_t(1));

        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("baño.obra"));
        obra.elegirArchivo = [ruta](bool, const QString &, const QString &) { return ruta; };
        respuesta = QMessageBox::Save;
        QVERIFY(obra.close());
        QVERIFY(QFile::exists(ruta));
        QCOMPARE(abrirObra(ruta).partidas.size(), size_t(1));
        QVERIFY(!obra.modificada());
    }

    // "Abrir..." lee el archivo elegido antes de preguntar por los cambios de la obra abierta: uno
    // que no sirve se dice y no hace preguntar nada; uno bueno pregunta y reemplaza.
    void abrirLeeAntesDePreguntar()
    {
        QTemporaryDir dir;
        const QString buena = dir.filePath(QStringLiteral("buena.obra"));
        guardarObra(Obra{QStringLiteral("Depto"), QDateTime::currentDateTime(),
                         {Partida{Familia::Paredes, TipoCielorraso::Ninguno, QVariant(1), 10, 3.0, QStringLiteral("Hall"), {}}}, {}},
                    buena);
        const QString mala = dir.filePath(QStringLiteral("mala.obra"));
        QFile f(mala);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no es una obra");
        f.close();

        auto w = prueba::abrirVentana(m_cat->carpeta());
        QVERIFY(prueba::irACalculoComoUsuario(*w));
        agregarPartida(*w, QStringLiteral("24"), QStringLiteral("Baño"));
        VentanaObra &obra = w->ventanaObra();
        QTRY_VERIFY(obra.isVisible());
        int preguntas = 0;
        obra.preguntarGuardar = [&](const QString &) {
            ++preguntas;
            return QMessageBox::Discard;
        };
        for (const QString &ruta : {mala, dir.filePath(QStringLiteral("no existe.obra"))}) {
            obra.elegirArchivo = [ruta](bool, const QString &, const QString &) { return ruta; };
            prueba::Mensajes mensajes;
            QTest::mouseClick(obra.cmdAbrir, Qt::LeftButton);
            QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
            QVERIFY2(mensajes.vistos()[0].texto.contains(QFileInfo(ruta).fileName()), qPrintable(mensajes.vistos()[0].texto));
            QCOMPARE(preguntas, 0);
            QVERIFY(obra.modificada());
            QCOMPARE(obra.obra().partidas.at(0).nombre, QStringLiteral("Baño"));
        }
        obra.elegirArchivo = [buena](bool, const QString &, const QString &) { return buena; };
        QTest::mouseClick(obra.cmdAbrir, Qt::LeftButton);
        QCOMPARE(preguntas, 1);
        QCOMPARE(obra.obra().nombre, QStringLiteral("Depto"));
        QCOMPARE(obra.obra().partidas.at(0).nombre, QStringLiteral("Hall"));
        QCOMPARE(obra.windowTitle(), QStringLiteral("Depto (buena.obra) - Obra - Asistente de selección TABICOR"));
    }
};

QTEST_MAIN(PruebaObraCiclo)
#include "test_obra_ciclo.moc"
