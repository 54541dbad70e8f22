// Las ventanas en la pantalla de quien trabaja: todas caben (un portátil de 1366 x 768, o 1920 x
// 1080 al 125 %: la prueba corre en las dos pantallas), la obra va al lado del asistente y nunca
// encima, y cada una vuelve donde el usuario la dejó, como la última carpeta y las obras recientes.
#include "apoyo/apoyo.h"
#include "apoyo/catalogo_enviado.h"
#include "app/dialogo_aberturas.h"
#include "app/dialogos_impresion.h"
#include "app/frmTabicor.h"
#include "app/lista_cortes.h"
#include "app/recuerdos.h"
#include "app/ventana_obra.h"
#include "app/ventana_precios.h"

#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

using namespace tabicor;
using prueba::CatalogoEnviado;

namespace {


// Dice qué ventana no cabe y dónde quedó.
QByteArray fuera(const QWidget &v, const QRect &pantalla)
{
    const QRect m = v.frameGeometry();
    return QStringLiteral("%1 en %2,%3 %4x%5 no cabe en %6x%7 (mínimo %8x%9)")
        .arg(v.objectName())
        .arg(m.x()).arg(m.y()).arg(m.width()).arg(m.height())
        .arg(pantalla.width()).arg(pantalla.height())
        .arg(v.minimumSizeHint().width()).arg(v.minimumSizeHint().height())
        .toUtf8();
}

// Cabe en la pantalla y con el tamaño que sus controles necesitan (nada cortado).
void comprobarQueCabe(const QWidget &v, const QRect &pantalla)
{
    QVERIFY2(pantalla.contains(v.frameGeometry()), fuera(v, pantalla).constData());
    QVERIFY2(v.width() >= v.minimumSizeHint().width() && v.height() >= v.minimumSizeHint().height(),
             fuera(v, pantalla).constData());
}

} // namespace

class PruebaVentanasPantalla : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }
    void init()
    {
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("AsistenteTabicor"), QStringLiteral("AsistenteTabicor"))
            .remove(QStringLiteral("ventanas"));
    }

    void cabenAlLadoDelAsistente()
    {
        CatalogoEnviado cat;
        auto w = prueba::abrirVentana(QFileInfo(cat.archivo()).path());
        const QRect pantalla = w->screen()->availableGeometry();
        // El asistente donde lo deje el usuario, en el medio: la obra no cabe a ningún lado y él
        // se corre al borde.
        w->move(pantalla.center() - QPoint(w->width() / 2, 0));
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdObra"), Qt::LeftButton);
        VentanaObra &obra = w->ventanaObra();
        QTRY_VERIFY(obra.isVisible());
        obra.agregarPartida(prueba::paredTres());
        comprobarQueCabe(*w, pantalla);
        comprobarQueCabe(obra, pantalla);
        QVERIFY2(!obra.frameGeometry().intersects(w->frameGeometry()), fuera(obra, w->frameGeometry()).constData());

        QTest::mouseClick(obra.cmdCortes, Qt::LeftButton);
        QTRY_VERIFY(obra.listaCortes().isVisible());
        comprobarQueCabe(obra.listaCortes(), pantalla);

        QTemporaryDir dir;
        VentanaPrecios precios(cat.cn(), dir.filePath(QStringLiteral("precios.db")), w.get());
        precios.show();
        QVERIFY(QTest::qWaitForWindowExposed(&precios));
        comprobarQueCabe(precios, pantalla);

        DialogoAberturas aberturas(QStringLiteral("de la pared"), Pano{4, 2.6}, {}, 0, w.get());
        aberturas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&aberturas));
        comprobarQueCabe(aberturas, pantalla);
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    // Cerradas y abiertas de nuevo (otra sesión del programa), vuelven donde quedaron.
    void vuelvenDondeQuedaron()
    {
        CatalogoEnviado cat;
        QRect asistente, obraAntes;
        {
            auto w = prueba::abrirVentana(QFileInfo(cat.archivo()).path());
            const QRect pantalla = w->screen()->availableGeometry();
            QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdObra"), Qt::LeftButton);
            VentanaObra &obra = w->ventanaObra();
            QTRY_VERIFY(obra.isVisible());
            // El usuario las cambia de lado.
            w->move(pantalla.right() - w->frameGeometry().width() - 10, pantalla.top() + 20);
            obra.move(pantalla.left() + 5, pantalla.top() + 30);
            obra.resize(obra.minimumSizeHint().width() + 10, obra.minimumSizeHint().height() + 10);
            QTRY_COMPARE(obra.pos(), QPoint(pantalla.left() + 5, pantalla.top() + 30));
            asistente = w->geometry();
            obraAntes = obra.geometry();
            QTest::mouseClick(obra.cmdCerrar, Qt::LeftButton);
            QVERIFY(!obra.isVisible());
            QVERIFY(w->close());
        }
        auto w = prueba::abrirVentana(QFileInfo(cat.archivo()).path());
        QTRY_COMPARE(w->geometry(), asistente);
        QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdObra"), Qt::LeftButton);
        QTRY_VERIFY(w->ventanaObra().isVisible());
        QTRY_COMPARE(w->ventanaObra().geometry(), obraAntes);
    }

    // Abrir y guardar proponen la última carpeta usada; la obra guardada queda primera entre las
    // recientes, y una que ya no existe no se ofrece.
    void ultimaCarpetaYObrasRecientes()
    {
        CatalogoEnviado cat;
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("casa.obra"));
        {
            VentanaObra obra(cat.cn());
            obra.agregarPartida(prueba::paredTres());
            obra.elegirArchivo = [&](bool, const QString &, const QString &) { return ruta; };
            QTest::mouseClick(obra.cmdGuardar, Qt::LeftButton);
            QTRY_VERIFY(!obra.modificada());
        }
        QCOMPARE(obrasRecientes().value(0), QFileInfo(ruta).absoluteFilePath());
        VentanaObra obra(cat.cn());
        QString propuesta;
        obra.elegirArchivo = [&](bool, const QString &, const QString &sugerido) {
            propuesta = sugerido;
            return QString();
        };
        QTest::mouseClick(obra.cmdAbrir, Qt::LeftButton);
        QTRY_COMPARE(QFileInfo(propuesta).absoluteFilePath(), QFileInfo(dir.path()).absoluteFilePath());

        // El menú «Recientes» (Ctrl+R) la ofrece primera, y elegirla la abre.
        obra.show();
        QVERIFY(QTest::qWaitForWindowActive(&obra));
        bool visto = false;
        QTimer::singleShot(50, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            visto = true;
            QVERIFY(menu->actions().value(0) && menu->actions()[0]->text().startsWith(QStringLiteral("casa.obra")));
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(obra.grdPartidas, Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY(visto);
        QTRY_COMPARE(obra.ruta(), QFileInfo(ruta).absoluteFilePath());
        QCOMPARE(obra.grdPartidas->rowCount(), 1);

        QFile::remove(ruta);
        QVERIFY(!obrasRecientes().contains(QFileInfo(ruta).absoluteFilePath()));
    }

    // Imprimir recuerda la elección: después de un PDF, el diálogo se abre con PDF en esa carpeta.
    void imprimirRecuerdaElPdf()
    {
        CatalogoEnviado cat;
        VentanaObra obra(cat.cn());
        obra.agregarPartida(prueba::paredTres());
        QTemporaryDir dir;
        std::vector<std::pair<QPrinter::OutputFormat, QString>> vistos;
        DialogosImpresion::elegirDestino = [&](QPrinter &p, QWidget *) {
            vistos.emplace_back(p.outputFormat(), p.outputFileName());
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(dir.filePath(QStringLiteral("obra.pdf")));
            return true;
        };
        prueba::Mensajes mensajes;
        QTest::mouseClick(obra.cmdImprimir, Qt::LeftButton);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        QTest::mouseClick(obra.cmdImprimir, Qt::LeftButton);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(2));
        QCOMPARE(vistos.size(), size_t(2));
        QCOMPARE(vistos[1].first, QPrinter::PdfFormat);
        QCOMPARE(QFileInfo(vistos[1].second).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }
};

QTEST_MAIN(PruebaVentanasPantalla)
#include "test_ventanas_pantalla.moc"
