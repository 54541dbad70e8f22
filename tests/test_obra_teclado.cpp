// La ventana de la obra con el teclado y un lector de pantalla: los números que se escriben en sus
// editores valen lo mismo que en el asistente, Tab la recorre entera y sale de sus tablas, cada
// botón tiene su tecla, Esc la cierra y los editores están en el árbol de accesibilidad.
#include "test_obra_apoyo.h"

#include <QToolButton>

#include "app/dialogos_impresion.h"
#include "app/panel_presupuesto.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QSet>

using namespace tabicor;
using namespace prueba::obra;

namespace {

// Abre el editor de una celda como un usuario: la celda elegida con el teclado y F2.
QLineEdit *abrirEditor(VentanaObra &obra, int fila, int col)
{
    obra.grdPartidas->setFocus();
    obra.grdPartidas->setCurrentCell(fila, col);
    QTest::keyClick(obra.grdPartidas, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    return editor && editor->objectName() == QStringLiteral("editorPartida") ? editor : nullptr;
}

// Cada interfaz accesible debajo de `raiz`, a lo ancho, acotado.
bool enElArbol(QAccessibleInterface *raiz, QObject *buscado)
{
    std::vector<QAccessibleInterface *> pendientes{raiz};
    for (size_t i = 0; i < pendientes.size() && i < 5000; ++i) {
        QAccessibleInterface *a = pendientes[i];
        if (a->object() == buscado)
            return true;
        for (int c = 0; c < a->childCount(); ++c)
            if (QAccessibleInterface *hijo = a->child(c))
                pendientes.push_back(hijo);
    }
    return false;
}

} // namespace

class PruebaObraTeclado : public QObject
{
    Q_OBJECT

    std::unique_ptr<prueba::CatalogoPrueba> m_cat;

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        m_cat = std::make_unique<prueba::CatalogoPrueba>(catalogo());
    }
    void cleanup() { prueba::prepararLocalidad("es_AR"); }

    // Las mismas teclas que en la caja de la superficie del asistente: el punto, la coma y la tecla
    // decimal del teclado numérico son el separador decimal, en cualquier configuración regional, y
    // lo que no cabe en 999,99 no se escribe.
    void numerosEnLosEditores_data()
    {
        QTest::addColumn<QByteArray>("localidad");
        QTest::addColumn<QString>("columnaTitulo");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<bool>("numerico");
        QTest::addColumn<double>("valor");
        for (const char *loc : {"es_AR", "en_US"}) {
            for (const char *col : {"Superficie", "Longitud"}) {
                const QByteArray fila = QByteArray(loc) + ' ' + col;
                QTest::newRow(fila + " punto") << QByteArray(loc) << col << "12.5" << false << 12.5;
                QTest::newRow(fila + " coma") << QByteArray(loc) << col << "12,5" << false << 12.5;
                QTest::newRow(fila + " teclado numérico") << QByteArray(loc) << col << "12.5" << true << 12.5;
                QTest::newRow(fila + " teclado numérico con coma") << QByteArray(loc) << col << "12,5" << true << 12.5;
                QTest::newRow(fila + " tres decimales") << QByteArray(loc) << col << "1.234" << false << 1.23;
                QTest::newRow(fila + " cuatro cifras") << QByteArray(loc) << col << "1234" << false << 123.0;
            }
        }
    }
    void numerosEnLosEditores()
    {
        QFETCH(QByteArray, localidad);
        QFETCH(QString, columnaTitulo);
        QFETCH(QString, teclas);
        QFETCH(bool, numerico);
        QFETCH(double, valor);
        prueba::prepararLocalidad(localidad.constData());
        auto w = prueba::abrirVentana(m_cat->carpeta());
        QVERIFY(prueba::irACalculoComoUsuario(*w));
        agregarPartida(*w, QStringLiteral("24"), QStringLiteral("Dormitorio"));
        VentanaObra &obra = w->ventanaObra();
        QTRY_VERIFY(obra.isVisible());
        activar(obra);
        const int col = columna(obra.grdPartidas, columnaTitulo);
        QVERIFY(col >= 0);

        QLineEdit *editor = abrirEditor(obra, 0, col);
        QVERIFY(editor);
        editor->selectAll();
        for (QChar c : teclas) {
            const Qt::Key tecla = c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue()) : c == u'.' ? Qt::Key_Period : Qt::Key_Comma;
            QTest::keyClick(editor, tecla, numerico ? Qt::KeypadModifier : Qt::NoModifier);
        }
        QVERIFY(confirmarEditor(editor));

        const Partida &p = obra.obra().partidas.at(0);
        const double usado = col == columna(obra.grdPartidas, QStringLiteral("Superficie")) ? p.superficie : p.longitud.value_or(-1);
        QCOMPARE(usado, valor);
        QCOMPARE(celda(obra.grdPartidas, 0, col), QLocale().toString(valor));
        QVERIFY(obra.modificada());
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    // Una longitud borrada queda sin escribir y se estima; una superficie borrada no se acepta.
    void medidasBorradas()
    {
        auto w = prueba::abrirVentana(m_cat->carpeta());
        QVERIFY(prueba::irACalculoComoUsuario(*w));
        agregarPartida(*w, QStringLiteral("24"), QString(), QStringLiteral("10,5"));
        VentanaObra &obra = w->ventanaObra();
        QTRY_VERIFY(obra.isVisible());
        activar(obra);
        const int colLongitud = columna(obra.grdPartidas, QStringLiteral("Longitud"));
        const int colSuperficie = columna(obra.grdPartidas, QStringLiteral("Superficie"));
        QCOMPARE(obra.obra().partidas.at(0).longitud, std::optional<double>(10.5));

        QLineEdit *editor = abrirEditor(obra, 0, colLongitud);
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("10,5"));
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QVERIFY(confirmarEditor(editor));
        QVERIFY(!obra.obra().partidas.at(0).longitud);
        QVERIFY(celda(obra.grdPartidas, 0, colLongitud).startsWith(QStringLiteral("≈ "))); // 24 / 2,6

        editor = abrirEditor(obra, 0, colSuperficie);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QVERIFY(confirmarEditor(editor));
        QCOMPARE(obra.obra().partidas.at(0).superficie, 24.0);
        QCOMPARE(celda(obra.grdPartidas, 0, colSuperficie), QStringLiteral("24"));
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    // Tab desde el nombre de la obra pasa una vez por cada tabla y por cada botón, en el orden de
    // la ventana, y vuelve al nombre; con tres partidas, igual.
    void tabRecorreLaVentana()
    {
        auto w = prueba::abrirVentana(m_cat->carpeta());
        QVERIFY(prueba::irACalculoComoUsuario(*w));
        for (const char *s : {"24", "12,5", "30"})
            agregarPartida(*w, QString::fromLatin1(s), QString());
        VentanaObra &obra = w->ventanaObra();
        QTRY_COMPARE(obra.grdPartidas->rowCount(), 3);
        activar(obra);
        obra.txtNombre->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), obra.txtNombre);

        QList<QWidget *> recorrido;
        for (int n = 0; n < 40; ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *foco = QApplication::focusWidget();
            if (foco == obra.txtNombre)
                break;
            recorrido << foco;
        }
        QList<QWidget *> esperado = {obra.grdPartidas, obra.cmdQuitar, obra.cmdAberturas, obra.cmdDuplicar, obra.cmdComparar, obra.cmdPlano, obra.grdMateriales};
        // La cuenta con precios, entre los materiales y los botones de abajo (lo que se ve de ella).
        for (QWidget *c : obra.presupuesto().ordenTab())
            if (c->isVisible())
                esperado << c;
        esperado << QList<QWidget *>{obra.cmdNueva,    obra.cmdAbrir,   obra.cmdRecientes, obra.cmdGuardar,     obra.cmdGuardarComo, obra.cmdCopiar,
                                     obra.cmdExportar, obra.cmdCortes,  obra.cmdVistaPrevia, obra.cmdImprimir,    obra.cmdCerrar};
        QCOMPARE(recorrido, esperado);
        // Y hacia atrás, de las materiales a las partidas sin recorrer sus celdas.
        obra.grdMateriales->setFocus();
        QTest::keyClick(obra.grdMateriales, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), obra.cmdPlano);
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    // Cada botón y cada rótulo de la ventana tiene su tecla, distinta de las demás; la tecla de un
    // botón lo pulsa.
    void teclasDeAcceso()
    {
        auto w = prueba::abrirVentana(m_cat->carpeta());
        VentanaObra &obra = w->ventanaObra();
        obra.mostrar();
        activar(obra);
        QSet<QKeySequence> vistas;
        QStringList textos;
        for (QPushButton *b : obra.findChildren<QPushButton *>())
            textos << b->text();
        for (QLabel *l : obra.findChildren<QLabel *>())
            if (l->buddy())
                textos << l->text();
        QVERIFY(textos.size() >= 13);
        for (const QString &t : textos) {
            const QKeySequence tecla = QKeySequence::mnemonic(t);
            QVERIFY2(!tecla.isEmpty(), qPrintable(t + QStringLiteral(" no tiene tecla de acceso")));
            QVERIFY2(!vistas.contains(tecla), qPrintable(t + QStringLiteral(" repite su tecla")));
            vistas.insert(tecla);
        }
        // Alt+B lleva al nombre y Alt+C cierra, aunque el asistente use las mismas letras.
        QTest::keyClick(&obra, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), obra.txtNombre);
        QTest::keyClick(obra.txtNombre, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!obra.isVisible());
    }

    // En la página del cálculo el asistente tiene Alt+V, Alt+I, Alt+N y Alt+E: desde la obra,
    // esas teclas son de la obra. Alt+O, que la obra no usa, sigue agregando la partida.
    void teclasDeLaObraSobreLasDelAsistente()
    {
        auto w = prueba::abrirVentana(m_cat->carpeta());
        QVERIFY(prueba::irACalculoComoUsuario(*w));
        agregarPartida(*w, QStringLiteral("24"), QStringLiteral("Baño"));
        VentanaObra &obra = w->ventanaObra();
        QTRY_VERIFY(obra.isVisible());
        activar(obra);
        QVERIFY(prueba::control<QPushButton>(*w, "cmdVistaPrevia")->isVisible() && prueba::control<QPushButton>(*w, "cmdVistaPrevia")->isEnabled());
        QString vista;
        DialogosImpresion::mostrarVistaPrevia = [&](QPrintPreviewDialog &d) { vista = d.windowTitle(); };
        QTest::keyClick(obra.grdPartidas, Qt::Key_V, Qt::AltModifier);
        QTRY_COMPARE(vista, QStringLiteral("Vista previa del informe de la obra"));

        activar(obra);
        w->pedirNombrePartida = []() -> std::optional<QString> { return QStringLiteral("Otra"); };
        QTest::keyClick(obra.grdPartidas, Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(obra.grdPartidas->rowCount(), 2);

        int preguntas = 0;
        obra.preguntarGuardar = [&](const QString &) {
            ++preguntas;
            return QMessageBox::Discard;
        };
        activar(obra);
        QTest::keyClick(obra.grdPartidas, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(preguntas, 1);
        QCOMPARE(obra.grdPartidas->rowCount(), 0);
        QCOMPARE(w->paginaActual(), frmTabicor::Pagina::Calculo); // el asistente no volvió atrás
    }

    // Esc cierra la ventana; con cambios pregunta, y Cancelar la deja abierta. Un editor abierto
    // toma el Esc para sí: deshace lo escrito y la ventana sigue.
    void escCierra()
    {
        auto w = prueba::abrirVentana(m_cat->carpeta());
        QVERIFY(prueba::irACalculoComoUsuario(*w));
        agregarPartida(*w, QStringLiteral("24"), QString());
        VentanaObra &obra = w->ventanaObra();
        QTRY_VERIFY(obra.isVisible());
        activar(obra);
        int preguntas = 0;
        QMessageBox::StandardButton respuesta = QMessageBox::Cancel;
        obra.preguntarGuardar = [&](const QString &) {
            ++preguntas;
            return respuesta;
        };

        QLineEdit *editor = abrirEditor(obra, 0, columna(obra.grdPartidas, QStringLiteral("Superficie")));
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("5"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(preguntas, 0);
        QVERIFY(obra.isVisible());
        QCOMPARE(obra.obra().partidas.at(0).superficie, 24.0);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(preguntas, 1);
        QVERIFY(obra.isVisible());
        respuesta = QMessageBox::Discard;
        obra.txtNombre->setFocus();
        QTest::keyClick(obra.txtNombre, Qt::Key_Escape);
        QCOMPARE(preguntas, 2);
        QVERIFY(!obra.isVisible());

        // Sin cambios, Esc cierra sin preguntar.
        prueba::control<QPushButton>(*w, "cmdObra")->click();
        QTRY_VERIFY(obra.isVisible());
        activar(obra);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &obra, Qt::Key_Escape);
        QVERIFY(!obra.isVisible());
        QCOMPARE(preguntas, 2);
    }

    // Un lector de pantalla llega a cada editor desde la ventana y oye qué celda cambia.
    void editoresEnElArbolDeAccesibilidad()
    {
        auto w = prueba::abrirVentana(m_cat->carpeta());
        QVERIFY(prueba::irACalculoComoUsuario(*w));
        agregarPartida(*w, QStringLiteral("24"), QStringLiteral("Baño"));
        agregarPartida(*w, QStringLiteral("10"), QStringLiteral("Living"));
        VentanaObra &obra = w->ventanaObra();
        QTRY_COMPARE(obra.grdPartidas->rowCount(), 2);
        activar(obra);
        const struct {
            const char *columna;
            const char *nombre;
        } casos[] = {{"Superficie", "Superficie en m² de la partida 2"},
                     {"Longitud", "Longitud de la pared en m de la partida 2"},
                     {"Nombre", "Nombre de la partida 2"}};
        for (const auto &caso : casos) {
            QLineEdit *editor = abrirEditor(obra, 1, columna(obra.grdPartidas, QString::fromUtf8(caso.columna)));
            QVERIFY2(editor, caso.columna);
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(editor);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::EditableText);
            QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8(caso.nombre));
            QVERIFY2(enElArbol(QAccessible::queryAccessibleInterface(&obra), editor), caso.columna);
            // Y se ve sobre su celda.
            const QRect celdaEnVentana(obra.grdPartidas->viewport()->mapTo(&obra, obra.grdPartidas->visualRect(obra.grdPartidas->currentIndex()).topLeft()),
                                       obra.grdPartidas->visualRect(obra.grdPartidas->currentIndex()).size());
            QCOMPARE(QRect(editor->mapTo(&obra, QPoint(0, 0)), editor->size()), celdaEnVentana);
            QTest::keyClick(editor, Qt::Key_Escape);
        }
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }
};

QTEST_MAIN(PruebaObraTeclado)
#include "test_obra_teclado.moc"
