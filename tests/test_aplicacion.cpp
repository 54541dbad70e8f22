// La última defensa de la aplicación: una falla que escapa de un manejador se vuelve un mensaje y
// el programa sigue.
#include "apoyo/apoyo.h"
#include "app/aplicacion.h"

#include <QTest>
#include <stdexcept>

class Lanzador : public QObject
{
public:
    int veces = 0;
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            ++veces;
            throw std::runtime_error("fila sin valor");
        }
        return QObject::event(e);
    }
};

class TestAplicacion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void fallaImprevistaNoTerminaElPrograma()
    {
        // La falla se lanza directamente desde un manejador de eventos, para que entre ella y el
        // fin del programa no haya más que el objeto aplicación.
        Lanzador lanzador;
        prueba::Mensajes mensajes;
        QCoreApplication::postEvent(&lanzador, new QEvent(QEvent::User));
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        QCoreApplication::postEvent(&lanzador, new QEvent(QEvent::User));
        QTRY_COMPARE(mensajes.vistos().size(), size_t(2));
        QCOMPARE(lanzador.veces, 2);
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
