// The table of materials on screen, through the real window: its heading row stays while the
// rows scroll, every calculation shows it from the top, and Tab and Enter go through it to the
// print options like through any other control of the page.
#include "test_calculo_apoyo.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

using namespace tabicor;

namespace {

// A table long enough to scroll: a heading and forty materials.
QString grillaLarga()
{
    QString g = QStringLiteral("Material\tMedida\tCantidad\tDetalle");
    for (int i = 1; i <= 40; ++i)
        g += QStringLiteral("\nMaterial %1\tu\t@|@SAC@|*%1@\tMaterial %1: @|@SAC@|*%1@ u.").arg(i);
    return g;
}

void calcular(frmTabicor &w, const QString &superficie)
{
    w.txtM2->selectAll();
    QTest::keyClicks(w.txtM2, superficie);
    QTest::mouseClick(w.cmdCalcular, Qt::LeftButton);
}

// What the top of the grid shows: the strip of the heading row's height.
QImage franjaSuperior(const frmTabicor &w)
{
    const QRect vista = w.grdVisible->viewport()->geometry();
    return w.grdVisible->grab(QRect(vista.x(), vista.y(), vista.width(), w.grdVisible->rowHeight(0))).toImage();
}

} // namespace

class PruebaCalculoPantalla : public QObject
{
    Q_OBJECT

    std::unique_ptr<prueba::CatalogoPrueba> m_cat;

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        m_cat = std::make_unique<prueba::CatalogoPrueba>(prueba::catalogoCalculo(grillaLarga(), QStringLiteral("Fin.")));
    }

    void encabezadoFijo()
    {
        auto w = prueba::abrirPaginaCalculo(m_cat->carpeta());
        calcular(*w, QStringLiteral("10"));
        QVERIFY(esVisible(w->grdVisible));
        QCOMPARE(w->grdVisible->item(0, 0)->text(), QStringLiteral("Detalle"));
        QScrollBar *barra = w->grdVisible->verticalScrollBar();
        QVERIFY(barra->maximum() > 0);
        const QImage arriba = franjaSuperior(*w);

        barra->setValue(barra->maximum());
        QVERIFY(w->grdVisible->rowAt(w->grdVisible->rowHeight(0) + 1) > 20); // the rows did scroll
        QCOMPARE(franjaSuperior(*w), arriba);
        // The last material comes out whole below the heading.
        const QRect ultima = w->grdVisible->visualRect(w->grdVisible->model()->index(w->grdVisible->rowCount() - 1, 0));
        QVERIFY(ultima.top() >= w->grdVisible->rowHeight(0));
        QVERIFY(ultima.bottom() < w->grdVisible->viewport()->height());
    }

    void cadaCalculoDesdeArriba()
    {
        auto w = prueba::abrirPaginaCalculo(m_cat->carpeta());
        calcular(*w, QStringLiteral("10"));
        QScrollBar *barra = w->grdVisible->verticalScrollBar();
        barra->setValue(barra->maximum());
        QVERIFY(barra->value() > 0);
        calcular(*w, QStringLiteral("12"));
        QVERIFY(esVisible(w->grdVisible));
        QCOMPARE(w->grdVisible->item(1, 0)->text(), QStringLiteral("Material 1: 12 u."));
        QCOMPARE(barra->value(), 0);
        QCOMPARE(w->grdVisible->rowAt(0), 0);
    }

    void tabYEnterSalenDeLaTabla_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    // Desde la superficie la tecla recorre la página: la longitud, ">", «Agregar a la obra», la
    // tabla y la primera opción de impresión.
    void tabYEnterSalenDeLaTabla()
    {
        QFETCH(int, tecla);
        auto w = prueba::abrirPaginaCalculo(m_cat->carpeta());
        calcular(*w, QStringLiteral("10"));
        w->txtM2->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->txtM2));
        const std::vector<QWidget *> orden = {w->txtLongitud, w->cmdCalcular, w->cmdAgregarObra, w->grdVisible,
                                              w->chkCaratula};
        for (QWidget *siguiente : orden) {
            if (tecla == Qt::Key_Return && (siguiente == w->cmdAgregarObra || siguiente == w->grdVisible)) {
                // Enter on a button presses it (">" calculates again); the user moves on with Tab there.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            } else {
                QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(tecla));
            }
            QTRY_COMPARE(QApplication::focusWidget(), siguiente);
        }
    }
};

QTEST_MAIN(PruebaCalculoPantalla)
#include "test_calculo_pantalla.moc"
