// La medición sobre el plano por la ventana real: un plano PDF dibujado aquí (un local de 6 x 4 m a
// 1:50, con una puerta y una ventana), calibrado con dos clics, sus cuatro paredes, sus aberturas y su
// cielorraso trazados con el mouse; la obra que resulta tiene los mismos materiales que las mismas
// partidas escritas a mano. Mover un punto cambia la partida; quitar un trazo pregunta; un plano que
// no sirve o que falta no toca la obra.
#include "apoyo/apoyo.h"
#include "apoyo/catalogo_enviado.h"
#include "apoyo/plano_prueba.h"

#include "app/dialogos_impresion.h"
#include "app/ventana_obra.h"
#include "app/ventana_plano.h"
#include "app/vista_plano.h"
#include "obra/calculo_obra.h"
#include "obra/consolidacion.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLineF>
#include <QWheelEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace tabicor;

namespace {

constexpr double kAltura = 2.6;

// Las partidas que la obra ya tiene cuando se abre el plano: de ellas salen los sistemas del trazo.
Obra obraInicial()
{
    Obra o;
    Partida pared;
    pared.idSistema = 3LL;
    pared.superficie = 10.4;
    pared.longitud = 4;
    pared.altura = kAltura;
    pared.nombre = QStringLiteral("Tabique escrito");
    Partida cielo;
    cielo.familia = Familia::Cielorrasos;
    cielo.tipoCielorraso = TipoCielorraso::JuntaTomada;
    cielo.idSistema = 201LL;
    cielo.superficie = 12;
    o.partidas = {pared, cielo};
    return o;
}

QStringList lineas(const std::vector<MaterialObra> &materiales)
{
    QStringList l;
    for (const MaterialObra &m : materiales)
        l << lineaPedido(m);
    return l;
}

// Desplaza la vista con las flechas hasta que el punto del plano quede lejos de sus bordes, como haría
// quien mide, y devuelve dónde está en la pantalla.
QPoint aLaVista(VistaPlano &vista, double x, double y)
{
    const QRect adentro = vista.rect().adjusted(40, 40, -40, -40);
    for (int i = 0; i < 400; ++i) {
        const QPointF p = vista.aPantalla(planoPrueba::punto(x, y));
        if (adentro.contains(p.toPoint()))
            return p.toPoint();
        const Qt::Key tecla = p.x() < adentro.left()    ? Qt::Key_Left
                              : p.x() > adentro.right() ? Qt::Key_Right
                              : p.y() < adentro.top()   ? Qt::Key_Up
                                                        : Qt::Key_Down;
        QTest::keyClick(&vista, tecla);
    }
    return vista.aPantalla(planoPrueba::punto(x, y)).toPoint();
}

void clic(VistaPlano &vista, double x, double y)
{
    QTest::mouseClick(&vista, Qt::LeftButton, Qt::NoModifier, aLaVista(vista, x, y));
}

void escribir(QLineEdit *caja, const QString &texto)
{
    caja->setFocus();
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Delete);
    QTest::keyClicks(caja, texto);
}

struct Medicion
{
    QTemporaryDir dir;
    QString plano;
    prueba::CatalogoEnviado catalogo;
    std::unique_ptr<VentanaObra> obra;
    VentanaPlano *ventana = nullptr;
    VistaPlano *vista = nullptr;

    Medicion()
    {
        plano = dir.filePath(QStringLiteral("local.pdf"));
        if (!planoPrueba::escribir(plano))
            return;
        obra = std::make_unique<VentanaObra>(catalogo.cn());
        for (const Partida &p : obraInicial().partidas)
            obra->agregarPartida(p);
        ventana = &obra->ventanaPlano();
        ventana->resize(1100, 660);
        ventana->mostrar();
        vista = &ventana->vista();
    }
};

// Calibra con la pared de arriba (6 m) mirada de cerca y traza las cuatro paredes, la puerta, la
// ventana y el cielorraso.
void medirElLocal(Medicion &m)
{
    VentanaPlano &v = *m.ventana;
    VistaPlano &vista = *m.vista;
    QVERIFY(v.abrirPlano(m.plano));
    // De cerca: un píxel es poco más de un milímetro del local.
    vista.setFocus();
    for (int i = 0; i < 14; ++i)
        QTest::keyClick(&vista, Qt::Key_Plus);
    QVERIFY(vista.zoom() > 14);

    escribir(v.txtDistancia, QStringLiteral("6"));
    QTest::mouseClick(v.cmdCalibrar, Qt::LeftButton);
    clic(vista, 0, 0);
    clic(vista, 6, 0);
    QVERIFY2(qAbs(v.escala().metrosPorUnidad / (50 * 0.0254 / 72) - 1) < 0.001, qPrintable(v.mensaje()));

    // Las cuatro paredes, cada una de esquina a esquina: la siguiente empieza pegada a la anterior.
    escribir(v.txtAltura, QStringLiteral("2,6"));
    QTest::mouseClick(v.cmdPared, Qt::LeftButton);
    const double esquinas[][2] = {{0, 0}, {6, 0}, {6, 4}, {0, 4}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        clic(vista, esquinas[i][0], esquinas[i][1]);
        clic(vista, esquinas[i + 1][0], esquinas[i + 1][1]);
        QTest::keyClick(&vista, Qt::Key_Return);
    }

    // La ventana en la pared de arriba, centrada en su vano; la puerta en la de abajo.
    v.cboTipoAbertura->setFocus();
    QTest::keyClick(v.cboTipoAbertura, Qt::Key_Down);
    escribir(v.txtAncho, QStringLiteral("1,2"));
    escribir(v.txtAlto, QStringLiteral("1,1"));
    escribir(v.txtAntepecho, QStringLiteral("0,9"));
    QTest::mouseClick(v.cmdAbertura, Qt::LeftButton);
    clic(vista, planoPrueba::kVentanaDesde + planoPrueba::kVentana / 2, 0);
    v.cboTipoAbertura->setFocus();
    QTest::keyClick(v.cboTipoAbertura, Qt::Key_Up);
    escribir(v.txtAncho, QStringLiteral("0,9"));
    escribir(v.txtAlto, QStringLiteral("2"));
    QTest::mouseClick(v.cmdAbertura, Qt::LeftButton);
    clic(vista, planoPrueba::kPuertaDesde + planoPrueba::kPuerta / 2, 4);

    // El cielorraso: el segundo sistema de la lista; se cierra volviendo a la primera esquina.
    v.cboSistema->setFocus();
    QTest::keyClick(v.cboSistema, Qt::Key_Down);
    QTest::mouseClick(v.cmdCielorraso, Qt::LeftButton);
    for (const auto &e : esquinas)
        clic(vista, e[0], e[1]);
    QTest::mouseClick(v.cmdNavegar, Qt::LeftButton);
}

} // namespace

class PruebaPlanoVentana : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void medirUnLocalConElMouse()
    {
        Medicion m;
        QVERIFY(m.ventana);
        medirElLocal(m);
        if (QTest::currentTestFailed())
            return;
        const Obra &obra = m.obra->obra();
        QCOMPARE(obra.partidas.size(), size_t(7));
        const double largos[] = {6, 4, 6, 4};
        for (int i = 0; i < 4; ++i) {
            const Partida &p = obra.partidas[size_t(2 + i)];
            QCOMPARE(p.familia, Familia::Paredes);
            QVERIFY2(qAbs(*p.longitud - largos[i]) <= 0.01, qPrintable(QString::number(*p.longitud)));
            QCOMPARE(p.altura, std::optional<double>(kAltura));
            QCOMPARE(p.trazo.size(), size_t(2));
        }
        // La ventana empieza a 2,40 m del comienzo de la pared de arriba; la puerta, a 6 - 1,90 = 4,10 m
        // del comienzo de la de abajo, que se trazó de derecha a izquierda.
        const auto &arriba = obra.partidas[2].aberturas;
        QCOMPARE(arriba.size(), size_t(1));
        QCOMPARE(arriba[0].tipo, TipoAbertura::Ventana);
        QVERIFY2(qAbs(*arriba[0].posicion - 2.4) <= 0.01, qPrintable(QString::number(*arriba[0].posicion)));
        QCOMPARE(arriba[0].antepecho, std::optional<double>(0.9));
        const auto &abajo = obra.partidas[4].aberturas;
        QCOMPARE(abajo.size(), size_t(1));
        QCOMPARE(abajo[0].tipo, TipoAbertura::Puerta);
        QCOMPARE(abajo[0].ancho, 0.9);
        QVERIFY2(qAbs(*abajo[0].posicion - 4.1) <= 0.01, qPrintable(QString::number(*abajo[0].posicion)));
        const Partida &cielo = obra.partidas[6];
        QCOMPARE(cielo.familia, Familia::Cielorrasos);
        QCOMPARE(cielo.trazo.size(), size_t(4));
        QVERIFY2(qAbs(cielo.superficie - 24) <= 0.05, qPrintable(QString::number(cielo.superficie)));
        QVERIFY2(qAbs(*cielo.longitud - 20) <= 0.02, qPrintable(QString::number(*cielo.longitud)));

        // Las mismas partidas escritas a mano dan los mismos materiales.
        Obra aMano = obraInicial();
        for (int i = 0; i < 4; ++i) {
            Partida p = aMano.partidas[0];
            p.nombre.clear();
            p.longitud = largos[i];
            p.superficie = largos[i] * kAltura;
            aMano.partidas.push_back(p);
        }
        aMano.partidas[2].aberturas = {{TipoAbertura::Ventana, 1.2, 1.1, 0.9, 1}};
        aMano.partidas[4].aberturas = {{TipoAbertura::Puerta, 0.9, 2, std::nullopt, 1}};
        Partida cieloAMano = aMano.partidas[1];
        cieloAMano.superficie = 24;
        cieloAMano.longitud = 20;
        aMano.partidas.push_back(cieloAMano);
        QCOMPARE(lineas(m.obra->materiales()), lineas(materialesObra(m.catalogo.cn(), aMano)));

        if (const QByteArray carpeta = qgetenv("TABICOR_CAPTURAS"); !carpeta.isEmpty()) {
            m.vista->verTodo();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(m.vista, Qt::Key_Plus);
            aLaVista(*m.vista, 3, 5);
            aLaVista(*m.vista, 3, -1);
            m.ventana->grab().save(QDir(QString::fromLocal8Bit(carpeta)).filePath(QStringLiteral("ventana_plano.png")));
        }
    }

    // Sin un sistema de la obra: el trazo espera el que se agregue desde el asistente y le da sus medidas.
    void sistemaDelAsistente()
    {
        Medicion m;
        QVERIFY(m.ventana);
        VentanaPlano &v = *m.ventana;
        QVERIFY(v.abrirPlano(m.plano));
        v.cboEscala->setFocus();
        QTest::keyClick(v.cboEscala, Qt::Key_End); // 1:500
        QTest::keyClick(v.cboEscala, Qt::Key_Up);  // 1:200
        QTest::keyClick(v.cboEscala, Qt::Key_Up);  // 1:100
        QTest::keyClick(v.cboEscala, Qt::Key_Up);  // 1:75
        QTest::keyClick(v.cboEscala, Qt::Key_Up);  // 1:50
        QCOMPARE(v.escala().denominador, 50);
        v.cboSistema->setFocus();
        QTest::keyClick(v.cboSistema, Qt::Key_End);
        QCOMPARE(v.cboSistema->currentText(), QStringLiteral("Elegir en el asistente..."));
        escribir(v.txtAltura, QStringLiteral("2,4"));
        QTest::mouseClick(v.cmdPared, Qt::LeftButton);
        clic(*m.vista, 0, 4);
        clic(*m.vista, 6, 4);
        QTest::keyClick(m.vista, Qt::Key_Return);
        QCOMPARE(m.obra->obra().partidas.size(), size_t(2)); // todavía no hay partida
        QVERIFY(v.mensaje().contains(QStringLiteral("asistente")));

        // Lo que agrega el asistente: el sistema con la superficie escrita en su página.
        Partida delAsistente = obraInicial().partidas[0];
        delAsistente.superficie = 1;
        delAsistente.longitud.reset();
        m.obra->agregarPartida(delAsistente);
        const Partida &p = m.obra->obra().partidas.back();
        QCOMPARE(m.obra->obra().partidas.size(), size_t(3));
        QCOMPARE(p.trazo.size(), size_t(2));
        QVERIFY2(qAbs(*p.longitud - 6) <= 0.05, qPrintable(QString::number(*p.longitud)));
        QCOMPARE(p.altura, std::optional<double>(2.4));
        QVERIFY(qAbs(p.superficie - *p.longitud * 2.4) < 0.006); // al centímetro cuadrado, como se escribe
        // La espera se cumplió una vez: la partida siguiente del asistente entra como viene.
        m.obra->agregarPartida(delAsistente);
        QVERIFY(m.obra->obra().partidas.back().trazo.empty());
        QCOMPARE(m.obra->obra().partidas.back().superficie, 1.0);
    }

    void moverUnPuntoCambiaLaPartida()
    {
        Medicion m;
        QVERIFY(m.ventana);
        medirElLocal(m);
        if (QTest::currentTestFailed())
            return;
        const QStringList antes = lineas(m.obra->materiales());
        // La esquina de arriba a la derecha es el fin de la pared de arriba: se la lleva medio metro más allá.
        VistaPlano &vista = *m.vista;
        const QPoint desde = aLaVista(vista, 6, 0);
        QTest::mousePress(&vista, Qt::LeftButton, Qt::NoModifier, desde);
        const QPoint hasta = vista.aPantalla(planoPrueba::punto(6.5, 0)).toPoint();
        QMouseEvent mover(QEvent::MouseMove, hasta, vista.mapToGlobal(hasta), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&vista, &mover);
        QTest::mouseRelease(&vista, Qt::LeftButton, Qt::NoModifier, hasta);
        const Partida &arriba = m.obra->obra().partidas[2];
        QVERIFY2(qAbs(*arriba.longitud - 6.5) <= 0.01, qPrintable(QString::number(*arriba.longitud)));
        QCOMPARE(arriba.superficie, *arriba.longitud * kAltura);
        QVERIFY(lineas(m.obra->materiales()) != antes);
        QVERIFY(m.obra->modificada());
    }

    void quitarUnTrazoPregunta()
    {
        Medicion m;
        QVERIFY(m.ventana);
        medirElLocal(m);
        if (QTest::currentTestFailed())
            return;
        QString pregunta;
        QMessageBox::StandardButton respuesta = QMessageBox::No;
        m.ventana->preguntarQuitar = [&](const QString &texto) {
            pregunta = texto;
            return respuesta;
        };
        // Un clic sobre la pared de la derecha la elige; No: la partida queda, sin trazo.
        clic(*m.vista, 6, 2);
        QVERIFY(m.ventana->cmdQuitar->isEnabled());
        QTest::mouseClick(m.ventana->cmdQuitar, Qt::LeftButton);
        QVERIFY(pregunta.contains(QStringLiteral("partida 4")));
        QCOMPARE(m.obra->obra().partidas.size(), size_t(7));
        QVERIFY(m.obra->obra().partidas[3].trazo.empty());
        QVERIFY(qAbs(*m.obra->obra().partidas[3].longitud - 4) <= 0.01);
        // Sí: se van el trazo y la partida.
        respuesta = QMessageBox::Yes;
        clic(*m.vista, 3, 4);
        QTest::mouseClick(m.ventana->cmdQuitar, Qt::LeftButton);
        QVERIFY(pregunta.contains(QStringLiteral("partida 5")));
        QCOMPARE(m.obra->obra().partidas.size(), size_t(6));
        QCOMPARE(m.obra->grdPartidas->rowCount(), 6);
    }

    void unPlanoQueNoSirveNoTocaLaObra_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("PDF dañado") << QByteArray("%PDF-1.7\n\x01\x02 roto") << "dañado";
        QTest::newRow("no es un plano") << QByteArray("hola") << "no es un PDF";
    }
    void unPlanoQueNoSirveNoTocaLaObra()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, mensaje);
        Medicion m;
        QVERIFY(m.ventana);
        QVERIFY(m.ventana->abrirPlano(m.plano));
        const Obra antes = m.obra->obra();
        const QString malo = m.dir.filePath(QStringLiteral("malo.pdf"));
        QFile f(malo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        f.close();
        m.ventana->elegirPlano = [&] { return malo; };
        QTest::mouseClick(m.ventana->cmdAbrir, Qt::LeftButton);
        QVERIFY2(m.ventana->mensaje().contains(mensaje), qPrintable(m.ventana->mensaje()));
        QCOMPARE(m.obra->obra().plano, antes.plano);
        QCOMPARE(m.obra->obra().partidas.size(), antes.partidas.size());
    }

    void laObraSinSuPlanoAbreYLoDice()
    {
        Medicion m;
        QVERIFY(m.ventana);
        medirElLocal(m);
        if (QTest::currentTestFailed())
            return;
        const QString ruta = m.dir.filePath(QStringLiteral("local.obra"));
        m.obra->elegirArchivo = [&](bool, const QString &, const QString &) { return ruta; };
        QVERIFY(m.obra->guardarComo());
        QVERIFY(QFile::remove(m.plano));
        VentanaObra otra(m.catalogo.cn());
        QVERIFY(otra.abrirArchivo(ruta));
        QCOMPARE(otra.obra().partidas.size(), size_t(7));
        QCOMPARE(otra.obra().partidas[2].trazo, m.obra->obra().partidas[2].trazo);
        QVERIFY2(otra.lblAvisos->text().contains(QStringLiteral("El plano «local.pdf» no está")), qPrintable(otra.lblAvisos->text()));
        otra.ventanaPlano().mostrar();
        QVERIFY(otra.ventanaPlano().mensaje().contains(QStringLiteral("no está")));
    }

    // El informe de la obra lleva una página con el plano, los trazos numerados y la leyenda.
    void paginaDelPlanoImpresa()
    {
        Medicion m;
        QVERIFY(m.ventana);
        medirElLocal(m);
        if (QTest::currentTestFailed())
            return;
        const QString pdf = m.dir.filePath(QStringLiteral("obra.pdf"));
        DialogosImpresion::elegirDestino = [&](QPrinter &p, QWidget *) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        };
        prueba::Mensajes mensajes;
        QTest::mouseClick(m.obra->cmdImprimir, Qt::LeftButton);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        const QString texto = prueba::textoPdf(pdf);
        for (const char *esperado : {"Plano de la obra", "local.pdf, página 1. Escala 1:50", "Pared 3", ": partidas 3, 4, 5, 6",
                                     "Cielorraso junta tomada 201", ": partidas 7"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(texto));
        if (qEnvironmentVariableIsSet("TABICOR_CAPTURAS"))
            QFile::copy(pdf, qEnvironmentVariable("TABICOR_CAPTURAS") + QStringLiteral("/informe_plano.pdf"));
    }

    // La rueda acerca alrededor del cursor, arrastrar con el botón derecho desplaza, - aleja, Inicio
    // vuelve a la página entera.
    void acercarYDesplazar()
    {
        Medicion m;
        QVERIFY(m.ventana);
        QVERIFY(m.ventana->abrirPlano(m.plano));
        VistaPlano &vista = *m.vista;
        const double entera = vista.zoom();
        const QPoint cursor = vista.aPantalla(planoPrueba::punto(6, 4)).toPoint();
        const QPointF bajo = vista.aPlano(cursor);
        QWheelEvent rueda(cursor, vista.mapToGlobal(cursor), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&vista, &rueda);
        QVERIFY(qAbs(vista.zoom() / entera - 1.44) < 1e-6);
        QVERIFY(QLineF(vista.aPlano(cursor), bajo).length() < 1e-6);

        const QPointF antes = vista.aPantalla(planoPrueba::punto(0, 0));
        QTest::mousePress(&vista, Qt::RightButton, Qt::NoModifier, QPoint(200, 200));
        QMouseEvent mover(QEvent::MouseMove, QPointF(260, 170), vista.mapToGlobal(QPointF(260, 170)), Qt::NoButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&vista, &mover);
        QTest::mouseRelease(&vista, Qt::RightButton, Qt::NoModifier, QPoint(260, 170));
        QCOMPARE(vista.aPantalla(planoPrueba::punto(0, 0)), antes + QPointF(60, -30));

        vista.setFocus();
        QTest::keyClick(&vista, Qt::Key_Minus);
        QVERIFY(qAbs(vista.zoom() / entera - 1.44 * 0.8) < 1e-6);
        QTest::keyClick(&vista, Qt::Key_Home);
        QCOMPARE(vista.zoom(), entera);
    }

    void teclado()
    {
        Medicion m;
        QVERIFY(m.ventana);
        VentanaPlano &v = *m.ventana;
        // Con un marco de ventana común cabe en una pantalla de 1366 x 768.
        QVERIFY(v.width() <= 1366 - 20 && v.height() <= 768 - 60);
        QVERIFY(v.minimumSizeHint().height() <= 768 - 60);
        QVERIFY(QTest::qWaitForWindowActive(&v));
        // Tab recorre los controles del panel y llega al plano.
        v.cmdAbrir->setFocus();
        QWidget *anterior = nullptr;
        int pasos = 0;
        while (QApplication::focusWidget() != m.vista && pasos < 40 && QApplication::focusWidget() != anterior) {
            anterior = QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ++pasos;
        }
        QCOMPARE(QApplication::focusWidget(), m.vista);
        // Alt+D lleva a la distancia; Esc cierra.
        QTest::keyClick(&v, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), v.txtDistancia);
        QTest::keyClick(v.txtDistancia, Qt::Key_Escape);
        QTRY_VERIFY(!v.isVisible());
    }
};

QTEST_MAIN(PruebaPlanoVentana)
#include "test_plano_ventana.moc"
