// Nada se pierde: un programa con una obra sin guardar que muere de golpe (kill -9, un corte de
// luz) deja su copia, y el siguiente la ofrece; sí la recupera con sus cambios, no la borra, y
// guardar la obra borra la copia. El que muere es un proceso hijo de esta misma prueba.
#include "apoyo/apoyo.h"
#include "apoyo/catalogo_enviado.h"
#include "app/frmTabicor.h"
#include "app/ventana_obra.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace tabicor;
using prueba::CatalogoEnviado;

namespace {

const char *const kHija = "TABICOR_PRUEBA_OBRA_HIJA";

QString copia()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recuperacion.obra"));
}

// El proceso que muere: una obra con una partida y un nombre escrito, sin guardar. Avisa cuando
// su copia está escrita y espera a que lo maten.
int hija(QApplication &app)
{
    prueba::prepararEntorno();
    CatalogoEnviado cat;
    VentanaObra obra(cat.cn());
    obra.intervaloAutoguardado = 50;
    obra.show();
    obra.agregarPartida(prueba::paredTres(10.4, std::nullopt));
    obra.txtNombre->setFocus();
    QTest::keyClicks(obra.txtNombre, QStringLiteral("Casa"));
    auto *reloj = new QTimer(&app);
    QObject::connect(reloj, &QTimer::timeout, &app, [reloj] {
        if (QFileInfo::exists(copia())) {
            reloj->stop();
            fputs("copia escrita\n", stdout);
            fflush(stdout);
        }
    });
    reloj->start(20);
    return app.exec();
}

} // namespace

class PruebaObraRecuperacion : public QObject
{
    Q_OBJECT

private:
    // Corre la hija hasta que escribe su copia y la mata sin aviso.
    void matarConCambios()
    {
        QProcess proceso;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QString::fromLatin1(kHija), QStringLiteral("1"));
        proceso.setProcessEnvironment(entorno);
        proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proceso.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(proceso.waitForStarted());
        QByteArray salida;
        QTRY_VERIFY2_WITH_TIMEOUT((salida += proceso.readAllStandardOutput()).contains("copia escrita"), salida.constData(), 30000);
        // Mientras la hija vive, su copia no se ofrece: es de ella.
        QVERIFY(!hayObraPorRecuperar());
        proceso.kill();
        QVERIFY(proceso.waitForFinished());
        QCOMPARE(proceso.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo::exists(copia()));
    }

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void seRecuperaDespuesDeMorir()
    {
        matarConCambios();
        if (QTest::currentTestFailed())
            return;
        CatalogoEnviado cat;
        auto w = prueba::abrirVentana(QFileInfo(cat.archivo()).path());
        VentanaObra &obra = w->ventanaObra();
        QString pregunta;
        obra.preguntarRecuperar = [&](const QString &texto) {
            pregunta = texto;
            return true;
        };
        QVERIFY(hayObraPorRecuperar());
        QVERIFY(obra.ofrecerRecuperacion());
        QVERIFY2(pregunta.contains(QStringLiteral("«Casa» (1 partida, copia del ")), qPrintable(pregunta));
        QTRY_VERIFY(obra.isVisible());
        QCOMPARE(obra.obra().nombre, QStringLiteral("Casa"));
        QCOMPARE(obra.grdPartidas->rowCount(), 1);
        QCOMPARE(obra.obra().partidas[0].superficie, 10.4);
        // Vuelve como estaba: con cambios sin guardar.
        QVERIFY(obra.modificada());
        QVERIFY(obra.windowTitle().startsWith(QStringLiteral("Casa*")));

        // Guardada, la copia ya no hace falta.
        QTemporaryDir dir;
        obra.elegirArchivo = [&](bool, const QString &, const QString &) { return dir.filePath(QStringLiteral("casa.obra")); };
        QTest::mouseClick(obra.cmdGuardar, Qt::LeftButton);
        QVERIFY(!obra.modificada());
        QVERIFY(!QFileInfo::exists(copia()));
        QVERIFY(!hayObraPorRecuperar());
    }

    void noRecuperarlaLaBorra()
    {
        matarConCambios();
        if (QTest::currentTestFailed())
            return;
        CatalogoEnviado cat;
        VentanaObra obra(cat.cn());
        obra.preguntarRecuperar = [](const QString &) { return false; };
        QVERIFY(!obra.ofrecerRecuperacion());
        QCOMPARE(obra.grdPartidas->rowCount(), 0);
        QVERIFY(!obra.modificada());
        QVERIFY(!QFileInfo::exists(copia()));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kHija))
        return hija(app);
    PruebaObraRecuperacion prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}

#include "test_obra_recuperacion.moc"
