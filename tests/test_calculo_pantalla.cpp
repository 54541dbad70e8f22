// La tabla de materiales en pantalla, a través de la ventana real: su fila de títulos queda
// mientras las filas se desplazan, cada cálculo la muestra desde arriba, y Tab y Enter pasan por
// ella hasta las opciones de impresión como por cualquier otro control de la página.
#include "test_calculo_apoyo.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

using namespace tabicor;

namespace {

// Una tabla lo bastante larga para desplazarse: un título y cuarenta materiales.
QString grillaLarga()
{
    QString g = QStringLiteral("Material\tMedida\tCantidad\tDetalle");
    for (int i = 1; i <= 40; ++i)
        g += QStringLiteral("\nMaterial %1\tu\t@|@SAC@|*%1@\tMaterial %1: @|@SAC@|*%1@ u.").arg(i);
    return g;
}

// Lo que muestra la parte de arriba de la grilla: la franja de la altura de la fila de títulos.
QImage franjaSuperior(const frmTabicor &w)
{
    const QRect vista = prueba::control<QTableWidget>(w, "grdVisible")->viewport()->geometry();
    return prueba::control<QTableWidget>(w, "grdVisible")->grab(QRect(vista.x(), vista.y(), vista.width(), prueba::control<QTableWidget>(w, "grdVisible")->rowHeight(0))).toImage();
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
        prueba::calcular(*w, QStringLiteral("10"));
        QVERIFY(esVisible(prueba::control<QTableWidget>(*w, "grdVisible")));
        QCOMPARE(prueba::control<QTableWidget>(*w, "grdVisible")->item(0, 0)->text(), QStringLiteral("Detalle"));
        QScrollBar *barra = prueba::control<QTableWidget>(*w, "grdVisible")->verticalScrollBar();
        QVERIFY(barra->maximum() > 0);
        const QImage arriba = franjaSuperior(*w);

        barra->setValue(barra->maximum());
        QVERIFY(prueba::control<QTableWidget>(*w, "grdVisible")->rowAt(prueba::control<QTableWidget>(*w, "grdVisible")->rowHeight(0) + 1) > 20); // las filas se desplazaron
        QCOMPARE(franjaSuperior(*w), arriba);
        // El último material sale entero debajo de los títulos.
        const QRect ultima = prueba::control<QTableWidget>(*w, "grdVisible")->visualRect(prueba::control<QTableWidget>(*w, "grdVisible")->model()->index(prueba::control<QTableWidget>(*w, "grdVisible")->rowCount() - 1, 0));
        QVERIFY(ultima.top() >= prueba::control<QTableWidget>(*w, "grdVisible")->rowHeight(0));
        QVERIFY(ultima.bottom() < prueba::control<QTableWidget>(*w, "grdVisible")->viewport()->height());
    }

    void cadaCalculoDesdeArriba()
    {
        auto w = prueba::abrirPaginaCalculo(m_cat->carpeta());
        prueba::calcular(*w, QStringLiteral("10"));
        QScrollBar *barra = prueba::control<QTableWidget>(*w, "grdVisible")->verticalScrollBar();
        barra->setValue(barra->maximum());
        QVERIFY(barra->value() > 0);
        prueba::calcular(*w, QStringLiteral("12"));
        QVERIFY(esVisible(prueba::control<QTableWidget>(*w, "grdVisible")));
        QCOMPARE(prueba::control<QTableWidget>(*w, "grdVisible")->item(1, 0)->text(), QStringLiteral("Material 1: 12 u."));
        QCOMPARE(barra->value(), 0);
        QCOMPARE(prueba::control<QTableWidget>(*w, "grdVisible")->rowAt(0), 0);
    }

    void tabYEnterSalenDeLaTabla_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    // Desde la superficie la tecla recorre la página: la longitud, ">", «Agregar a la obra»,
    // «Aberturas...», la tabla y la primera opción de impresión.
    void tabYEnterSalenDeLaTabla()
    {
        QFETCH(int, tecla);
        auto w = prueba::abrirPaginaCalculo(m_cat->carpeta());
        prueba::calcular(*w, QStringLiteral("10"));
        prueba::control<QLineEdit>(*w, "txtM2")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(prueba::control<QLineEdit>(*w, "txtM2")));
        const std::vector<QWidget *> orden = {prueba::control<QLineEdit>(*w, "txtLongitud"), prueba::control<QPushButton>(*w, "cmdCalcular"), prueba::control<QPushButton>(*w, "cmdAgregarObra"), prueba::control<QPushButton>(*w, "cmdAberturas"),
                                              prueba::control<QTableWidget>(*w, "grdVisible"), prueba::control<QCheckBox>(*w, "chkCaratula")};
        for (QWidget *siguiente : orden) {
            if (tecla == Qt::Key_Return
                && (siguiente == prueba::control<QPushButton>(*w, "cmdAgregarObra") || siguiente == prueba::control<QPushButton>(*w, "cmdAberturas") || siguiente == prueba::control<QTableWidget>(*w, "grdVisible"))) {
                // Enter en un botón lo presiona (">" recalcula); de ahí el usuario sigue con Tab.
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
