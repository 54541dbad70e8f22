// La tabla de materiales al portapapeles: Ctrl+C y el menú contextual copian una tabla calculada
// en columnas separadas por tabulaciones, como las pega una planilla de cálculo.
#include "test_calculo_apoyo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

using namespace tabicor;

namespace {

// Blancos alrededor de un campo, una línea a la que le falta uno: se copia la tabla calculada.
QString grilla()
{
    // The second row has blanks around its material, and the last row has three fields where the
    // titles have four. The quantity cells hold markers that become numbers only once a surface is
    // calculated.
    return QStringLiteral("Material\tUnidad\tCantidad\tDetalle\n"
                          "  Placa de yeso 12,5 mm \tm2\t@|@SAC@|*|Tasa|@\t@|@SAC@|*|Tasa|@ placas\n"
                          "Montante 70 mm\tm\t@|@SAC@|*2@\t@|@SAC@|*2@ metros\n"
                          "Cinta de papel\trollo\t1");
}

// This is what the grid copies after calculating with a surface of 10. The material is trimmed,
// the short row gets an empty fourth column, and every line ends in a newline, including the last
// one.
const QString kCopiada = QStringLiteral("Material\tUnidad\tCantidad\tDetalle\n"
                                        "Placa de yeso 12,5 mm\tm2\t25\t25 placas\n"
                                        "Montante 70 mm\tm\t20\t20 metros\n"
                                        "Cinta de papel\trollo\t1\t\n");

} // namespace

class PruebaCopiaTabla : public QObject
{
    Q_OBJECT

    std::unique_ptr<prueba::CatalogoPrueba> m_cat;
    // The window and the catalog are created once in initTestCase and shared by every test, so
    // each test recalculates before it relies on a visible table.
    std::unique_ptr<frmTabicor> m_w;

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        m_cat = std::make_unique<prueba::CatalogoPrueba>(
            prueba::catalogoCalculo(grilla(), QStringLiteral("Las cantidades son aproximadas.")));
        m_w = prueba::abrirPaginaCalculo(m_cat->carpeta());
        // The calculation page must be showing before any test runs, or the grid lookups below
        // would find no visible table.
        QVERIFY(esVisible(prueba::control<QWidget>(*m_w, "frmCalculo")));
    }
    // Runs before each test. Seeding the clipboard with "antes" lets a test tell whether a copy
    // wrote anything; sinTablaNoCopia checks that it is still there.
    void init() { QApplication::clipboard()->setText(QStringLiteral("antes")); }
    void cleanupTestCase()
    {
        // The window was opened over the catalog's folder, so it is destroyed before the catalog.
        m_w.reset();
        m_cat.reset();
    }

    void ctrlC()
    {
        prueba::calcular(*m_w, QStringLiteral("10"));
        QVERIFY(esVisible(prueba::control<QTableWidget>(*m_w, "grdVisible")));
        prueba::control<QTableWidget>(*m_w, "grdVisible")->setFocus();
        // Focus may only arrive through the event loop, and Ctrl+C reaches the grid only while it
        // has focus, so the test waits for it.
        QTRY_VERIFY(prueba::control<QTableWidget>(*m_w, "grdVisible")->hasFocus());
        QTest::keyClick(prueba::control<QTableWidget>(*m_w, "grdVisible"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), kCopiada);
    }

    void menuContextual()
    {
        prueba::calcular(*m_w, QStringLiteral("10"));
        QString ofrecido;
        // This runs from inside the event loop that stays open while the context menu is shown. It
        // records the first action as "text|shortcut" and presses Return on it. If there is no
        // popup it returns, and the comparison on ofrecido fails.
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            const QList<QAction *> acciones = menu->actions();
            if (!acciones.isEmpty()) {
                ofrecido = acciones.first()->text() + u'|' + acciones.first()->shortcut().toString();
                menu->setActiveAction(acciones.first());
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QWidget *vista = prueba::control<QTableWidget>(*m_w, "grdVisible")->viewport();
        const QPoint donde(20, 20);
        // (20, 20) is in viewport coordinates, and the global position is mapped from it, so the
        // menu opens over the grid's cells.
        QContextMenuEvent e(QContextMenuEvent::Mouse, donde, vista->mapToGlobal(donde));
        QApplication::sendEvent(vista, &e);
        QCOMPARE(ofrecido, QStringLiteral("&Copiar tabla|Ctrl+C"));
        QCOMPARE(QApplication::clipboard()->text(), kCopiada);
    }

    // Una tabla que quitó una superficie nueva no se copia: es de la anterior.
    void sinTablaNoCopia()
    {
        prueba::calcular(*m_w, QStringLiteral("10"));
        // Typing a new surface hides the previous result's table.
        prueba::control<QLineEdit>(*m_w, "txtM2")->setText(QStringLiteral("12"));
        QVERIFY(!esVisible(prueba::control<QTableWidget>(*m_w, "grdVisible")));
        // Calling the copy directly skips both the shortcut and the menu, so the method itself
        // must refuse to copy when there is no table.
        m_w->copiarTablaMateriales();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("antes"));
    }
};

QTEST_MAIN(PruebaCopiaTabla)
#include "test_copia_tabla.moc"
