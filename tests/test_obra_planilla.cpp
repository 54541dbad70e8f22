// La tabla de partidas como una planilla, con el teclado, como un usuario: la longitud por la
// altura da la superficie; deshacer y rehacer agregar, cambiar una medida, quitar y duplicar
// partidas; lo guardado es el punto sin cambios.
#include "apoyo/apoyo.h"
#include "apoyo/catalogo_enviado.h"
#include "app/ventana_obra.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace tabicor;
using prueba::CatalogoEnviado;

namespace {


// La columna de la tabla de partidas cuyo título empieza con `titulo`.
int columna(const VentanaObra &obra, const QString &titulo)
{
    for (int c = 0; c < obra.grdPartidas->columnCount(); ++c)
        if (obra.grdPartidas->horizontalHeaderItem(c)->text().startsWith(titulo))
            return c;
    return -1;
}

// Escribe `texto` en la celda de la fila y la columna dadas, con su editor (F2), y Enter.
void escribirCelda(VentanaObra &obra, int fila, const QString &titulo, const QString &texto)
{
    obra.grdPartidas->setFocus();
    obra.grdPartidas->setCurrentCell(fila, columna(obra, titulo));
    QTest::keyClick(obra.grdPartidas, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, texto);
    const QPointer<QLineEdit> abierto(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(abierto.isNull() || !abierto->isVisible());
}

QString celda(const VentanaObra &obra, int fila, const QString &titulo)
{
    return obra.grdPartidas->item(fila, columna(obra, titulo))->text();
}

// Las partidas como se ven: nombre y superficie de cada fila.
QStringList filas(const VentanaObra &obra)
{
    QStringList r;
    for (int f = 0; f < obra.grdPartidas->rowCount(); ++f)
        r << obra.grdPartidas->item(f, columna(obra, QStringLiteral("Nombre")))->text() + u' '
             + obra.grdPartidas->item(f, columna(obra, QStringLiteral("Superficie")))->text();
    return r;
}

// La tabla de materiales como se ve: material y cantidad de cada línea.
QString materiales(const VentanaObra &obra)
{
    QStringList r;
    for (int f = 0; f < obra.grdMateriales->rowCount(); ++f)
        r << obra.grdMateriales->item(f, 0)->text() + u' ' + obra.grdMateriales->item(f, 2)->text();
    return r.join(u'\n');
}

void tecla(VentanaObra &obra, Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier)
{
    QTest::keyClick(obra.grdPartidas, k, m);
}

} // namespace

class PruebaObraPlanilla : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void deshacerYRehacerCadaCambio()
    {
        CatalogoEnviado cat;
        VentanaObra obra(cat.cn());
        obra.show();
        QVERIFY(QTest::qWaitForWindowActive(&obra));
        obra.agregarPartida(prueba::paredTres(10.4, std::nullopt, QStringLiteral("A")));
        obra.agregarPartida(prueba::paredTres(20, std::nullopt, QStringLiteral("B")));
        QCOMPARE(filas(obra), (QStringList{QStringLiteral("A 10,4"), QStringLiteral("B 20")}));
        const QString materialesDos = materiales(obra);

        // La superficie de B, en su celda.
        escribirCelda(obra, 1, QStringLiteral("Superficie"), QStringLiteral("30"));
        QTRY_COMPARE(filas(obra), (QStringList{QStringLiteral("A 10,4"), QStringLiteral("B 30")}));
        const QString materialesEditada = materiales(obra);
        QVERIFY(materialesEditada != materialesDos);

        // Quitar A con su botón, y duplicar B con Ctrl+D.
        obra.grdPartidas->selectRow(0);
        QTest::mouseClick(obra.cmdQuitar, Qt::LeftButton);
        QCOMPARE(filas(obra), QStringList{QStringLiteral("B 30")});
        obra.grdPartidas->setFocus();
        obra.grdPartidas->selectRow(0);
        tecla(obra, Qt::Key_D);
        QTRY_COMPARE(filas(obra), (QStringList{QStringLiteral("B 30"), QStringLiteral("B 30")}));
        QCOMPARE(obra.grdPartidas->currentRow(), 1);
        const QString materialesFinal = materiales(obra);

        // Ctrl+Z, paso a paso hasta la obra vacía: las filas y los materiales de cada momento.
        const std::vector<std::pair<QStringList, QString>> pasos = {
            {{QStringLiteral("B 30")}, QString()},
            {{QStringLiteral("A 10,4"), QStringLiteral("B 30")}, materialesEditada},
            {{QStringLiteral("A 10,4"), QStringLiteral("B 20")}, materialesDos},
            {{QStringLiteral("A 10,4")}, QString()},
            {{}, QString()},
        };
        for (const auto &[esperadas, esperadosMateriales] : pasos) {
            tecla(obra, Qt::Key_Z);
            QTRY_COMPARE(filas(obra), esperadas);
            if (!esperadosMateriales.isEmpty())
                QCOMPARE(materiales(obra), esperadosMateriales);
        }
        QVERIFY(!obra.accDeshacer->isEnabled());
        QVERIFY(!obra.modificada()); // la obra vacía del principio

        // Ctrl+Y rehace todo, y Ctrl+Mayús+Z también.
        for (int i = 0; i < 4; ++i)
            tecla(obra, Qt::Key_Y);
        tecla(obra, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(filas(obra), (QStringList{QStringLiteral("B 30"), QStringLiteral("B 30")}));
        QCOMPARE(materiales(obra), materialesFinal);
        QVERIFY(obra.modificada());

        // Guardada, la obra queda sin cambios; deshacer le da cambios y rehacer se los quita.
        QTemporaryDir dir;
        obra.elegirArchivo = [&](bool, const QString &, const QString &) { return dir.filePath(QStringLiteral("a.obra")); };
        QTest::mouseClick(obra.cmdGuardar, Qt::LeftButton);
        QVERIFY(!obra.modificada());
        tecla(obra, Qt::Key_Z);
        QTRY_VERIFY(obra.modificada());
        QVERIFY(obra.windowTitle().contains(u'*'));
        tecla(obra, Qt::Key_Y);
        QTRY_VERIFY(!obra.modificada());

        // Un cambio nuevo después de deshacer borra lo que se podía rehacer.
        tecla(obra, Qt::Key_Z);
        obra.agregarPartida(prueba::paredTres(5, std::nullopt, QStringLiteral("C")));
        QVERIFY(!obra.accRehacer->isEnabled());
        QCOMPARE(filas(obra), (QStringList{QStringLiteral("B 30"), QStringLiteral("C 5")}));
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    // La longitud por la altura da la superficie de una pared; la superficie escrita corrige la
    // altura; un cielorraso no tiene altura; un producto fuera de los límites se dice y no cambia nada.
    void longitudPorAltura()
    {
        CatalogoEnviado cat;
        VentanaObra obra(cat.cn());
        obra.show();
        QVERIFY(QTest::qWaitForWindowActive(&obra));
        obra.agregarPartida(prueba::paredTres(10.4, std::nullopt, QStringLiteral("A")));
        Partida cielorraso;
        cielorraso.familia = Familia::Cielorrasos;
        cielorraso.tipoCielorraso = TipoCielorraso::JuntaTomada;
        cielorraso.idSistema = 201LL;
        cielorraso.superficie = 12;
        obra.agregarPartida(cielorraso);
        const QString antes = materiales(obra);

        escribirCelda(obra, 0, QStringLiteral("Longitud"), QStringLiteral("4,5"));
        QCOMPARE(celda(obra, 0, QStringLiteral("Superficie")), QStringLiteral("10,4")); // sin altura, no cambia
        escribirCelda(obra, 0, QStringLiteral("Altura"), QStringLiteral("2,7"));
        QCOMPARE(celda(obra, 0, QStringLiteral("Superficie")), QStringLiteral("12,15"));
        QCOMPARE(obra.obra().partidas[0].superficie, 12.15);
        QVERIFY(materiales(obra) != antes);
        escribirCelda(obra, 0, QStringLiteral("Longitud"), QStringLiteral("5"));
        QCOMPARE(celda(obra, 0, QStringLiteral("Superficie")), QStringLiteral("13,5"));
        escribirCelda(obra, 0, QStringLiteral("Superficie"), QStringLiteral("12,5"));
        QCOMPARE(celda(obra, 0, QStringLiteral("Altura")), QStringLiteral("2,5"));
        QVERIFY(obra.modificada());

        prueba::Mensajes mensajes;
        escribirCelda(obra, 0, QStringLiteral("Longitud"), QStringLiteral("900"));
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        QVERIFY2(mensajes.textos()[0].contains(QStringLiteral("La longitud por la altura da 2250 m²")), qPrintable(mensajes.textos()[0]));
        QCOMPARE(celda(obra, 0, QStringLiteral("Longitud")), QStringLiteral("5"));
        QCOMPARE(celda(obra, 0, QStringLiteral("Superficie")), QStringLiteral("12,5"));
        obra.activateWindow(); // la caja de mensaje se llevó la actividad
        QVERIFY(QTest::qWaitForWindowActive(&obra));

        // El cielorraso: su altura no se escribe, y su perímetro no cambia su superficie.
        QCOMPARE(celda(obra, 1, QStringLiteral("Altura")), QStringLiteral("—"));
        QVERIFY(!(obra.grdPartidas->item(1, columna(obra, QStringLiteral("Altura")))->flags() & Qt::ItemIsEditable));
        escribirCelda(obra, 1, QStringLiteral("Longitud"), QStringLiteral("14"));
        QCOMPARE(celda(obra, 1, QStringLiteral("Superficie")), QStringLiteral("12"));

        // Cada paso se deshace: la primera longitud, la altura...
        for (int i = 0; i < 5; ++i)
            tecla(obra, Qt::Key_Z);
        QTRY_COMPARE(celda(obra, 0, QStringLiteral("Superficie")), QStringLiteral("10,4"));
        QCOMPARE(materiales(obra), antes);
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    // Un clic en el título de una columna ordena las partidas por ella (otro, al revés), y se
    // deshace como cualquier cambio.
    void ordenarPorColumna()
    {
        CatalogoEnviado cat;
        VentanaObra obra(cat.cn());
        obra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&obra));
        obra.agregarPartida(prueba::paredTres(20, std::nullopt, QStringLiteral("Baño")));
        obra.agregarPartida(prueba::paredTres(5, std::nullopt, QStringLiteral("Cocina")));
        obra.agregarPartida(prueba::paredTres(12.5, std::nullopt, QStringLiteral("Árbol")));
        auto clic = [&](const QString &titulo) {
            QHeaderView *cabecera = obra.grdPartidas->horizontalHeader();
            const int c = columna(obra, titulo);
            QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {},
                              QPoint(cabecera->sectionViewportPosition(c) + cabecera->sectionSize(c) / 2, cabecera->height() / 2));
        };
        clic(QStringLiteral("Superficie"));
        QCOMPARE(filas(obra), (QStringList{QStringLiteral("Cocina 5"), QStringLiteral("Árbol 12,5"), QStringLiteral("Baño 20")}));
        clic(QStringLiteral("Superficie"));
        QCOMPARE(filas(obra), (QStringList{QStringLiteral("Baño 20"), QStringLiteral("Árbol 12,5"), QStringLiteral("Cocina 5")}));
        // Los nombres como en un diccionario: la Á junto a la A.
        clic(QStringLiteral("Nombre"));
        QCOMPARE(filas(obra), (QStringList{QStringLiteral("Árbol 12,5"), QStringLiteral("Baño 20"), QStringLiteral("Cocina 5")}));
        QCOMPARE(obra.grdPartidas->item(0, 0)->text(), QStringLiteral("1"));
        tecla(obra, Qt::Key_Z);
        QTRY_COMPARE(filas(obra), (QStringList{QStringLiteral("Baño 20"), QStringLiteral("Árbol 12,5"), QStringLiteral("Cocina 5")}));
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    // En la caja del nombre, Ctrl+Z deshace lo escrito en la caja; lo escrito seguido es un solo
    // cambio de la obra.
    void elNombreSeDeshaceDeUnaVez()
    {
        CatalogoEnviado cat;
        VentanaObra obra(cat.cn());
        obra.show();
        QVERIFY(QTest::qWaitForWindowActive(&obra));
        obra.txtNombre->setFocus();
        QTest::keyClicks(obra.txtNombre, QStringLiteral("Casa"));
        QCOMPARE(obra.obra().nombre, QStringLiteral("Casa"));
        QCOMPARE(obra.deshacer().count(), 1);
        obra.grdPartidas->setFocus();
        tecla(obra, Qt::Key_Z);
        QTRY_COMPARE(obra.obra().nombre, QString());
        QCOMPARE(obra.txtNombre->text(), QString());
        QVERIFY(!obra.modificada());
    }
};

QTEST_MAIN(PruebaObraPlanilla)
#include "test_obra_planilla.moc"
