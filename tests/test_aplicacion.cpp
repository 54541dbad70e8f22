// The application's last guard: a failure that escapes a handler becomes a message and the
// program goes on.
#include "apoyo/apoyo.h"
#include "app/aplicacion.h"

#include <QPushButton>
#include <QTest>
#include <stdexcept>

class TestAplicacion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void fallaImprevistaNoTerminaElPrograma()
    {
        QPushButton boton(QStringLiteral("Probar"));
        int veces = 0;
        QObject::connect(&boton, &QPushButton::clicked, [&veces] {
            ++veces;
            throw std::runtime_error("fila sin valor");
        });
        boton.show();
        QVERIFY(QTest::qWaitForWindowExposed(&boton));
        prueba::Mensajes mensajes;
        QTest::mouseClick(&boton, Qt::LeftButton);
        QTest::mouseClick(&boton, Qt::LeftButton);
        QCOMPARE(veces, 2);
        QCOMPARE(mensajes.vistos().size(), size_t(2));
        QVERIFY(mensajes.vistos().front().texto.contains(QStringLiteral("fila sin valor")));
        QCOMPARE(mensajes.vistos().front().icono, QMessageBox::Critical);
    }
};

int main(int argc, char **argv)
{
    tabicor::Aplicacion app(argc, argv);
    TestAplicacion prueba;
    return QTest::qExec(&prueba, argc, argv);
}
#include "test_aplicacion.moc"
