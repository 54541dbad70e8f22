// La ventana de la comparación, por la ventana real: desde la página del resultado (las medidas que
// se escriben con las reglas de toda caja, la tabla ordenada por una columna con un clic en su
// título, la más barata marcada, la pared que no llega a la altura con «NO APTO», Enter sobre una
// fila que abre su cálculo con las mismas medidas) y desde una partida de la obra (el sistema
// cambiado con sus medidas, aberturas y esquinas); la barra espaciadora que marca las opciones del
// cliente, su página sin nada interno, Tab que sale de la tabla y Esc que la cierra.
#include "apoyo/apoyo.h"
#include "apoyo/catalogo_enviado.h"

#include "app/ventana_comparacion.h"
#include "app/ventana_obra.h"
#include "comparar/tabla_comparacion.h"
#include "obra/calculo_obra.h"
#include "print/impresora_grabadora.h"
#include "print/impresora_qt.h"
#include "print/pdf_entero.h"
#include "precios/leer_xlsx.h"

#include <QHeaderView>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tabicor;

namespace {

const QDate kHoy(2026, 12, 14);

// Un precio para cada producto de cada pared, y la mano de obra de paredes.
ListaPrecios listaCompleta(const Conexion &cn)
{
    ListaPrecios l;
    Centavos precio = 2'000;
    Recordset rs;
    for (rs.abrir(cn, QStringLiteral("SELECT Id FROM ParedesImpresion")); !rs.eof(); rs.moveNext()) {
        Obra o;
        Partida p;
        p.idSistema = rs.campo(0);
        p.superficie = 10.4;
        p.longitud = 4;
        o.partidas.push_back(p);
        for (const MaterialObra &m : materialesObra(cn, o))
            if (!l.buscar(m.material, m.medida))
                l.fijar({m.material, m.medida, precio += 911, QStringLiteral("ARS"), kHoy, QString()});
    }
    l.manoDeObra.paredes = 450'000;
    return l;
}

int columna(ColumnaComparacion c)
{
    return static_cast<int>(c);
}

QString celda(const QTableWidget *t, int fila, ColumnaComparacion c)
{
    const QTableWidgetItem *i = t->item(fila, columna(c));
    return i ? i->text() : QString();
}

int filaDeHoja(const QTableWidget *t, const QString &hoja)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (celda(t, r, ColumnaComparacion::Hoja) == hoja)
            return r;
    return -1;
}

void escribir(QLineEdit *caja, const QString &texto)
{
    caja->setFocus();
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Delete);
    QTest::keyClicks(caja, texto);
}

// Guarda la imagen de la ventana y el PDF de la página del cliente donde diga TABICOR_CAPTURAS.
void capturar(VentanaComparacion &v)
{
    const QString dir = qEnvironmentVariable("TABICOR_CAPTURAS");
    if (dir.isEmpty())
        return;
    v.grab().save(dir + QStringLiteral("/comparacion.png"));
    QPrinter papel(QPrinter::HighResolution);
    papel.setOutputFormat(QPrinter::PdfFormat);
    papel.setOutputFileName(dir + QStringLiteral("/opciones.pdf"));
    const DatosComparacionCliente datos = v.datosCliente();
    dibujarEntero(papel, [&datos](ImpresoraQt &imp) {
        double margen = 1.0;
        imprimirComparacionCliente(imp, margen, datos);
    });
}

} // namespace

class PruebaComparacionVentana : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        // La geometría que la ventana recuerda va a una carpeta de pruebas, no a la del usuario.
        QStandardPaths::setTestModeEnabled(true);
    }

    void desdeElResultadoAbreElCalculo();
    void desdeLaObraCambiaElSistemaDeLaPartida();
};

void PruebaComparacionVentana::desdeElResultadoAbreElCalculo()
{
    prueba::CatalogoEnviado catalogo;
    auto w = prueba::abrirVentana(catalogo.carpeta());
    QVERIFY(prueba::irAResultadoComoUsuario(*w, frmTabicor::Familia::Paredes, QStringLiteral("3"),
                                            {{QStringLiteral("cmbUso"), QStringLiteral("C1")},
                                             {QStringLiteral("cmbSubUso"), QStringLiteral("C3")}}));
    const ListaPrecios lista = listaCompleta(catalogo.cn());
    w->listaPrecios = [&lista] { return lista; };
    bool vista = false;
    w->mostrarComparacion = [&](VentanaComparacion &v) {
        vista = true;
        v.show();
        // Sin pantalla, la ventana que se abre desde un clic no pasa sola a ser la activa.
        QApplication::setActiveWindow(&v);
        QTRY_VERIFY(v.isActiveWindow());
        // Entra en una pantalla de 1366 x 768.
        QVERIFY(v.frameGeometry().width() <= 1366 && v.frameGeometry().height() <= 768);
        // Las medidas de la partida: 4 x 2,60 m, escritas con las reglas de toda caja ("." es la coma).
        escribir(v.txtSuperficie, QStringLiteral("10.4"));
        QCOMPARE(v.txtSuperficie->text(), QStringLiteral("10,4"));
        escribir(v.txtLongitud, QStringLiteral("4"));
        QTest::keyClick(&v, Qt::Key_R, Qt::AltModifier);
        // La tecla de acceso hace clic en el botón un momento después.
        QTRY_COMPARE(v.comparacion().partida.superficie, 10.4);
        QCOMPARE(v.comparacion().partida.longitud.value_or(0), 4.0);

        QTableWidget *t = v.grdComparacion;
        const size_t esperados = sistemasComparables(catalogo.cn(), criterioDePartida(catalogo.cn(), [] {
                                                         Partida p;
                                                         p.idSistema = QVariant(qlonglong(1));
                                                         return p;
                                                     }())).size();
        QVERIFY(esperados >= 8);
        QCOMPARE(t->rowCount(), int(v.comparacion().filas.size()));
        // La pared de 35 mm que llega a 2,40 m está, y dice que no puede.
        const int baja = filaDeHoja(t, QStringLiteral("1"));
        QVERIFY(baja >= 0);
        QVERIFY(celda(t, baja, ColumnaComparacion::Apta).startsWith(QStringLiteral("NO APTO")));
        // La más barata que puede construirla va marcada, y es la de menor total entre las aptas.
        int marcada = -1;
        for (int r = 0; r < t->rowCount(); ++r)
            if (celda(t, r, ColumnaComparacion::Apta) == QStringLiteral("Sí, la más barata"))
                marcada = r;
        QVERIFY(marcada >= 0);
        const size_t barata = *v.comparacion().masBarata();
        QCOMPARE(celda(t, marcada, ColumnaComparacion::Hoja), v.comparacion().filas[barata].hoja);
        QVERIFY(t->item(marcada, 0)->font().bold());

        // Un clic en el título del espesor ordena por espesor, como números.
        QHeaderView *titulos = t->horizontalHeader();
        const int x = titulos->sectionViewportPosition(columna(ColumnaComparacion::Espesor)) + 5;
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, QPoint(x, titulos->height() / 2));
        for (int r = 1; r < t->rowCount(); ++r)
            QVERIFY(t->item(r - 1, columna(ColumnaComparacion::Espesor))->data(Qt::UserRole + 1).toDouble()
                    <= t->item(r, columna(ColumnaComparacion::Espesor))->data(Qt::UserRole + 1).toDouble());

        // La barra espaciadora marca y desmarca una opción del cliente; van marcadas tres de entrada.
        QCOMPARE(v.marcadas().size(), size_t(3));
        t->setFocus();
        t->setCurrentCell(baja, 0);
        QTest::keyClick(t, Qt::Key_Space);
        QCOMPARE(v.marcadas().size(), size_t(4));
        const DatosComparacionCliente cliente = v.datosCliente();
        QCOMPARE(cliente.opciones.size(), size_t(4));
        QCOMPARE(cliente.opciones[0].letra, QStringLiteral("A"));
        QCOMPARE(cliente.opciones[3].letra, QStringLiteral("D"));
        ImpresoraGrabadora imp;
        double margen = 1.0;
        imprimirComparacionCliente(imp, margen, cliente);
        QString papel;
        for (const auto &op : imp.textos())
            papel += op.texto + u'\n';
        QVERIFY(papel.contains(QStringLiteral("Opción")));
        QVERIFY(papel.contains(cliente.opciones[0].total));
        for (const char *interno : {"Margen", "sin precio", "Mano de obra", "Materiales", "NO APTO"})
            QVERIFY2(!papel.contains(QString::fromUtf8(interno)), interno);
        QTest::keyClick(t, Qt::Key_Space);
        QCOMPARE(v.marcadas().size(), size_t(3));
        capturar(v);

        // Tab sale de la tabla.
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Tab);
        QVERIFY(!t->hasFocus());

        // Enter sobre la pared 5 abre su cálculo con las mismas medidas.
        t->setFocus();
        t->setCurrentCell(filaDeHoja(t, QStringLiteral("5")), 0);
        QTest::keyClick(t, Qt::Key_Return);
        QVERIFY(!v.isVisible());
    };
    if (qEnvironmentVariableIsSet("TABICOR_CAPTURAS"))
        w->grab().save(qEnvironmentVariable("TABICOR_CAPTURAS") + QStringLiteral("/resultado.png"));
    QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdComparar"), Qt::LeftButton);
    QVERIFY(vista);
    QCOMPARE(w->paginaActual(), frmTabicor::Pagina::Calculo);
    QVERIFY(prueba::control<QLabel>(*w, "lblSistemaCalculo")->text().startsWith(QStringLiteral("Sistema 5")));
    QCOMPARE(prueba::control<QLineEdit>(*w, "txtM2")->text(), QStringLiteral("10,4"));
    QCOMPARE(prueba::control<QLineEdit>(*w, "txtLongitud")->text(), QStringLiteral("4"));
    QTRY_VERIFY(prueba::control<QTableWidget>(*w, "grdVisible")->isVisible());
}

void PruebaComparacionVentana::desdeLaObraCambiaElSistemaDeLaPartida()
{
    prueba::CatalogoEnviado catalogo;
    VentanaObra obra(catalogo.cn());
    Partida p;
    p.idSistema = QVariant(qlonglong(3));
    p.superficie = 10.4;
    p.longitud = 4;
    p.altura = 2.6;
    p.nombre = QStringLiteral("Dormitorio");
    p.aberturas.push_back({TipoAbertura::Puerta, 0.9, 2.05, std::nullopt, 1});
    p.esquinas = 2;
    obra.agregarPartida(p);
    obra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&obra));
    obra.grdPartidas->selectRow(0);
    QVERIFY(obra.cmdComparar->isEnabled());
    bool vista = false;
    obra.mostrarComparacion = [&](VentanaComparacion &v) {
        vista = true;
        v.show();
        // Sin pantalla, la ventana que se abre desde un clic no pasa sola a ser la activa.
        QApplication::setActiveWindow(&v);
        QTRY_VERIFY(v.isActiveWindow());
        // Las medidas son las de la partida: se cambian en la obra, no aquí.
        QVERIFY(!v.txtSuperficie->isVisible());
        QCOMPARE(v.comparacion().partida.aberturas.size(), size_t(1));
        QVERIFY(v.lblPartida->text().contains(QStringLiteral("Dormitorio")));
        QTableWidget *t = v.grdComparacion;
        // Alt+E guarda la tabla entera como CSV, una línea por sistema.
        QTemporaryDir dir;
        QString ruta = dir.filePath(QStringLiteral("comparación.csv"));
        v.elegirArchivoCsv = [&ruta](const QString &) { return ruta; };
        QTest::keyClick(&v, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(ruta));
        QFile csv(ruta);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // la marca de UTF-8, para las planillas
        const QStringList lineas = QString::fromUtf8(bytes.mid(3)).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lineas.value(0).startsWith(QStringLiteral("N.º;Sistema;")));
        QCOMPARE(lineas.size(), t->rowCount() + 1);
        // El mismo botón con un nombre .xlsx guarda un libro: el lector de listas lo lee con los
        // mismos títulos, una fila por sistema y el peso como número.
        const QString rutaXlsx = dir.filePath(QStringLiteral("comparación.xlsx"));
        ruta = rutaXlsx;
        QTest::mouseClick(v.cmdExportar, Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(rutaXlsx));
        QFile libro(rutaXlsx);
        QVERIFY(libro.open(QIODevice::ReadOnly));
        const HojaLeida leida = leerHojaXlsx(libro.readAll(), QStringLiteral("comparación.xlsx"));
        QCOMPARE(int(leida.filas.size()), t->rowCount() + 1);
        QCOMPARE(leida.filas.front().value(0), QStringLiteral("N.º"));
        QCOMPARE(leida.filas.front().value(3), QStringLiteral("Peso (kg/m²)"));
        const QStringList csvPrimera = lineas.value(1).split(u';');
        QCOMPARE(leida.filas[1].value(1), csvPrimera.value(1));
        QCOMPARE(leida.filas[1].value(3).toDouble(), QLocale().toDouble(csvPrimera.value(3))); // el lector da punto decimal
        const int fila = filaDeHoja(t, QStringLiteral("8"));
        QVERIFY(fila >= 0);
        t->setCurrentCell(fila, 0);
        QTest::keyClick(&v, Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(!v.isVisible());
    };
    QTest::mouseClick(obra.cmdComparar, Qt::LeftButton);
    QVERIFY(vista);
    const Partida &cambiada = obra.obra().partidas.front();
    QCOMPARE(cambiada.idSistema.toLongLong(), 8);
    QCOMPARE(cambiada.superficie, 10.4);
    QCOMPARE(cambiada.longitud.value_or(0), 4.0);
    QCOMPARE(cambiada.aberturas, p.aberturas);
    QCOMPARE(cambiada.esquinas, 2);
    QCOMPARE(cambiada.nombre, QStringLiteral("Dormitorio"));
    QVERIFY(obra.modificada());

    // Esc cierra la comparación sin cambiar nada.
    obra.grdPartidas->selectRow(0);
    obra.mostrarComparacion = [](VentanaComparacion &v) {
        v.show();
        QApplication::setActiveWindow(&v);
        QTest::keyClick(v.grdComparacion, Qt::Key_Escape);
        QVERIFY(!v.isVisible());
    };
    QTest::mouseClick(obra.cmdComparar, Qt::LeftButton);
    QCOMPARE(obra.obra().partidas.front().idSistema.toLongLong(), 8);
}

QTEST_MAIN(PruebaComparacionVentana)
#include "test_comparacion_ventana.moc"
