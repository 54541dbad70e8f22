// La ventana de precios con el teclado: precios escritos en la tabla, los que no se pueden usar
// avisados sin tocar el archivo, la mano de obra, y una importación con su vista previa.
#include "test_calculo_apoyo.h"

#include "app/dialogo_emisor.h"
#include "app/ventana_importar_precios.h"
#include "app/ventana_precios.h"
#include "precios/importar_precios.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSettings>
#include <QTimer>
#include <functional>
#include <memory>

using namespace tabicor;

namespace {

// Dos productos: la placa (con su medida entre paréntesis) y la caja de tornillos.
const QString kGrilla = QStringLiteral("Material\tMedida\tCantidad\tDetalle\n"
                                       "Placas\t|Tasa| m² por m²\t@|@SAC@|*|Tasa|@ m²\tPlaca ST 12,5 mm (1,20 x 2,40 m): @|@SAC@|*|Tasa|/2.88@ u.\n"
                                       "Tornillos\t10 u. por m²\t@|@SAC@|*|Tasa|*10@ u.\tTornillo T2 (caja x 1000): @|@SAC@|*|Tasa|*10/1000@ u.");

enum { cMaterial, cMedida, cPrecio, cFecha, cProveedor };

QString celda(const QTableWidget *t, int f, int c)
{
    return t->item(f, c) ? t->item(f, c)->text() : QString();
}

// Escribe en la celda de precio como el usuario: la celda actual, las teclas y Enter.
void escribirPrecio(VentanaPrecios &v, int fila, const QString &texto)
{
    // Sin gestor de ventanas nadie devuelve la activación a la ventana cuando se cierra un aviso.
    QApplication::setActiveWindow(&v);
    v.grdPrecios->setFocus();
    v.grdPrecios->setCurrentCell(fila, cPrecio);
    QTest::keyClick(v.grdPrecios, Qt::Key_F2);
    auto *editor = v.grdPrecios->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QCOMPARE(QApplication::focusWidget(), editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, texto);
    QTest::keyClick(editor, Qt::Key_Return);
    // La tabla confirma lo escrito en la vuelta siguiente del bucle de eventos.
    QTRY_VERIFY(v.grdPrecios->viewport()->findChildren<QLineEdit *>().isEmpty());
}

// La ventana de precios con su lista en una carpeta temporal, lista para importar el archivo
// `nombre` con `contenido`: `enLaVista` corre con la vista previa abierta, y la prueba sigue con la
// ventana y los mensajes que quedaron.
struct Importador
{
    Importador(const QString &nombre, const QByteArray &contenido)
    {
        cn.abrir(catalogo.archivo());
        ruta = dir.filePath(QStringLiteral("precios.db"));
        const QString csv = dir.filePath(nombre);
        QFile f(csv);
        if (f.open(QIODevice::WriteOnly))
            f.write(contenido);
        f.close();
        v = std::make_unique<VentanaPrecios>(cn, ruta);
        v->hoy = QDate(2026, 12, 13);
        v->elegirArchivoProveedor = [csv] { return csv; };
        v->show();
    }
    // Pulsa "Importar" y corre `enLaVista` sobre la vista previa; dice si la vio.
    bool importar(QObject *contexto, const std::function<void(VentanaImportarPrecios *)> &enLaVista)
    {
        bool vista = false;
        QTimer::singleShot(0, contexto, [&] {
            auto *d = qobject_cast<VentanaImportarPrecios *>(QApplication::activeModalWidget());
            if (!d)
                return;
            vista = true;
            enLaVista(d);
        });
        QTest::mouseClick(v->cmdImportar, Qt::LeftButton);
        return vista;
    }
    prueba::CatalogoPrueba catalogo{prueba::catalogoCalculo(kGrilla, QString())};
    Conexion cn;
    QTemporaryDir dir;
    QString ruta;
    prueba::Mensajes mensajes;
    std::unique_ptr<VentanaPrecios> v;
};

} // namespace

class PruebaPreciosVentana : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void editarPreciosConElTeclado()
    {
        prueba::CatalogoPrueba catalogo(prueba::catalogoCalculo(kGrilla, QString()));
        Conexion cn;
        cn.abrir(catalogo.archivo());
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("precios.db"));
        prueba::Mensajes mensajes;

        VentanaPrecios v(cn, ruta);
        v.hoy = QDate(2026, 12, 13);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QApplication::setActiveWindow(&v);
        QVERIFY(v.cargada());
        QCOMPARE(v.grdPrecios->rowCount(), 2);
        QCOMPARE(celda(v.grdPrecios, 0, cMaterial), QStringLiteral("Placa ST 12,5 mm"));
        QCOMPARE(celda(v.grdPrecios, 0, cMedida), QStringLiteral("1,20 x 2,40 m"));
        QCOMPARE(celda(v.grdPrecios, 1, cMaterial), QStringLiteral("Tornillo T2"));
        QCOMPARE(celda(v.grdPrecios, 0, cPrecio), QStringLiteral("sin precio"));
        QCOMPARE(v.lblResumen->text(), QStringLiteral("2 productos; 2 sin precio."));

        // Con separador de miles y coma decimal.
        escribirPrecio(v, 0, QStringLiteral("12.345,67"));
        QVERIFY(mensajes.vistos().empty());
        ListaPrecios guardada = abrirListaPrecios(ruta);
        const PrecioMaterial *placa = guardada.buscar(QStringLiteral("Placa ST 12,5 mm"), QStringLiteral("1,20 x 2,40 m"));
        QVERIFY(placa);
        QCOMPARE(placa->centavos, 1234567);
        QCOMPARE(placa->fecha, QDate(2026, 12, 13));
        QCOMPARE(celda(v.grdPrecios, 0, cPrecio), textoDinero(1234567));
        QCOMPARE(v.lblResumen->text(), QStringLiteral("2 productos; 1 sin precio."));

        // Los que no son precios se avisan y no se escribe nada.
        const QByteArray antes = prueba::huella(ruta);
        const QStringList malos = {QStringLiteral("abc"), QStringLiteral("-5"), QStringLiteral("1e308"), QStringLiteral("12.5"),
                                   QStringLiteral("abc")};
        const QStringList avisos = {QStringLiteral("lleva letras"), QStringLiteral("no puede ser negativo"), QStringLiteral("sin exponentes"),
                                    QStringLiteral("separadores no están bien puestos"), QStringLiteral("lleva letras")};
        for (int i = 0; i < malos.size(); ++i) {
            mensajes.olvidar();
            escribirPrecio(v, 1, malos[i]);
            QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
            QVERIFY2(mensajes.textos()[0].contains(avisos[i]), qPrintable(mensajes.textos()[0]));
            QVERIFY(mensajes.textos()[0].contains(QStringLiteral("El precio quedó como estaba.")));
            QCOMPARE(celda(v.grdPrecios, 1, cPrecio), QStringLiteral("sin precio"));
            QCOMPARE(prueba::huella(ruta), antes);
        }

        // Tab sale de la tabla; la tecla de acceso lleva a la mano de obra de paredes.
        mensajes.olvidar();
        QApplication::setActiveWindow(&v);
        v.grdPrecios->setFocus();
        QTest::keyClick(v.grdPrecios, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != v.grdPrecios);
        QTest::keyClick(&v, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), v.txtManoParedes);
        QTest::keyClicks(v.txtManoParedes, QStringLiteral("4.500,5"));
        QTest::keyClick(v.txtManoParedes, Qt::Key_Tab);
        QVERIFY(mensajes.vistos().empty());
        QCOMPARE(abrirListaPrecios(ruta).manoDeObra.paredes, std::optional<Centavos>(450050));
        QCOMPARE(v.txtManoParedes->text(), QStringLiteral("4.500,50"));

        // Esc cierra.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!v.isVisible());
    }

    // Buscar deja a la vista los productos con ese texto, sin mirar mayúsculas ni acentos, junto
    // con «solo sin precio».
    void buscarEnLaLista()
    {
        prueba::CatalogoPrueba catalogo(prueba::catalogoCalculo(kGrilla, QString()));
        Conexion cn;
        cn.abrir(catalogo.archivo());
        QTemporaryDir dir;
        VentanaPrecios v(cn, dir.filePath(QStringLiteral("precios.db")));
        v.show();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        auto visibles = [&] {
            QStringList r;
            for (int f = 0; f < v.grdPrecios->rowCount(); ++f)
                if (!v.grdPrecios->isRowHidden(f))
                    r << celda(v.grdPrecios, f, cMaterial);
            return r;
        };
        QCOMPARE(visibles().size(), 2);
        QTest::keyClick(&v, Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), v.txtBuscar);
        QTest::keyClicks(v.txtBuscar, QStringLiteral("PLACÁ"));
        QCOMPARE(visibles(), QStringList{QStringLiteral("Placa ST 12,5 mm")});
        QTest::keyClick(v.txtBuscar, Qt::Key_Tab); // de la búsqueda, a la lista que está debajo
        QCOMPARE(QApplication::focusWidget(), v.grdPrecios);
        v.txtBuscar->clear();
        QTest::keyClicks(v.txtBuscar, QStringLiteral("2,40"));
        QCOMPARE(visibles(), QStringList{QStringLiteral("Placa ST 12,5 mm")});
        v.txtBuscar->clear();
        QTest::keyClicks(v.txtBuscar, QStringLiteral("yeso"));
        QVERIFY(visibles().isEmpty());
        v.txtBuscar->clear();
        QCOMPARE(visibles().size(), 2);
    }

    void precioViejoMarcado()
    {
        prueba::CatalogoPrueba catalogo(prueba::catalogoCalculo(kGrilla, QString()));
        Conexion cn;
        cn.abrir(catalogo.archivo());
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("precios.db"));
        ListaPrecios lista;
        lista.fijar({QStringLiteral("Tornillo T2"), QStringLiteral("caja x 1000"), 999999, QStringLiteral("ARS"), QDate(2026, 11, 1),
                     QStringLiteral("Corralón")});
        guardarListaPrecios(lista, ruta);
        VentanaPrecios v(cn, ruta);
        v.hoy = QDate(2026, 12, 13);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QVERIFY(celda(v.grdPrecios, 1, cFecha).endsWith(QStringLiteral(" (viejo)")));
        QCOMPARE(v.lblResumen->text(), QStringLiteral("2 productos; 1 sin precio; 1 con un precio de más de 30 días."));
        // Con un límite más largo deja de ser viejo.
        v.spnDias->setFocus();
        v.spnDias->selectAll();
        QTest::keyClicks(v.spnDias, QStringLiteral("60"));
        QTest::keyClick(v.spnDias, Qt::Key_Return);
        QCOMPARE(abrirListaPrecios(ruta).diasVigencia, 60);
        QVERIFY(!celda(v.grdPrecios, 1, cFecha).contains(QStringLiteral("viejo")));
    }

    void importarConVistaPrevia()
    {
        Importador i(QStringLiteral("Corralón Núñez.csv"), QStringLiteral("Artículo;Presentación;Precio\r\n"
                                                                          "Placa ST 12,5 mm;1,20 x 2,40 m;12.345,67\r\n"
                                                                          "Cinta de papel;rollo 75 m;2.100\r\n"
                                                                          "PLACA ST 12,5 MM;1,20 x 2,40 m;13.000\r\n")
                                                               .toLatin1());
        const QString &ruta = i.ruta;
        VentanaPrecios &v = *i.v;
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const bool vista = i.importar(this, [&](VentanaImportarPrecios *d) {
            QCOMPARE(d->txtProveedor->text(), QStringLiteral("Corralón Núñez"));
            QCOMPARE(d->grdFilas->rowCount(), 3);
            QCOMPARE(d->grdFilas->item(2, 5)->text(), QStringLiteral("repetida: vale la línea 2"));
            QVERIFY(d->lblProblemas->text().contains(QStringLiteral("Línea 3: «Cinta de papel rollo 75 m» no es un producto del catálogo")));
            QVERIFY(!d->cmdAceptar->isEnabled()); // nada se acepta con una fila sin decidir
            // La fila sin pareja, con el teclado: se va a ella y se salta.
            d->grdFilas->setFocus();
            d->grdFilas->setCurrentCell(0, 0);
            QTest::keyClick(d->grdFilas, Qt::Key_Down);
            QCOMPARE(d->grdFilas->currentRow(), 1);
            d->chkSaltar->setFocus();
            QTest::keyClick(d->chkSaltar, Qt::Key_Space);
            QVERIFY(d->lblProblemas->text().isEmpty());
            QVERIFY(d->cmdAceptar->isEnabled());
            QCOMPARE(prueba::huella(ruta), QByteArray()); // todavía nada escrito
            QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
        });
        QVERIFY(vista);
        QTRY_COMPARE(i.mensajes.vistos().size(), size_t(1));
        QCOMPARE(i.mensajes.textos()[0], QStringLiteral("Se importaron 1 precios de «Corralón Núñez.csv»."));
        const ListaPrecios lista = abrirListaPrecios(ruta);
        QCOMPARE(lista.precios().size(), size_t(1));
        QCOMPARE(lista.precios()[0].centavos, 1234567);
        QCOMPARE(lista.precios()[0].proveedor, QStringLiteral("Corralón Núñez"));
        QCOMPARE(lista.precios()[0].fecha, QDate(2026, 12, 13));
        QCOMPARE(celda(v.grdPrecios, 0, cProveedor), QStringLiteral("Corralón Núñez"));

        if (const QString destino = qEnvironmentVariable("TABICOR_CAPTURA_PRECIOS"); !destino.isEmpty())
            v.grab().save(destino);
    }

    // Un archivo de proveedor armado para colgar la ventana: un millón de separadores en la línea
    // de títulos y un precio de megas. La vista previa muestra a lo sumo las columnas y el largo
    // de celda que una lista de precios puede tener, y se cierra con Esc.
    void proveedorDesmedido()
    {
        Importador i(QStringLiteral("desmedido.csv"), "Material;Medida;Precio" + QByteArray(1'000'000, ';') + "\n"
                                                          + "Placa ST 12,5 mm;1,20 x 2,40 m;" + QByteArray(3'500'000, '9') + "\n");
        QVERIFY(QTest::qWaitForWindowExposed(i.v.get()));
        const bool vista = i.importar(this, [](VentanaImportarPrecios *d) {
            for (const QComboBox *c : {d->cboMaterial, d->cboMedida, d->cboPrecio})
                QVERIFY2(c->count() <= kColumnasMaximasProveedor + 1, qPrintable(QString::number(c->count())));
            QCOMPARE(d->grdFilas->rowCount(), 1);
            for (int c = 0; c < d->grdFilas->columnCount(); ++c)
                if (const QTableWidgetItem *item = d->grdFilas->item(0, c))
                    QVERIFY(item->text().size() <= kLargoCeldaProveedor + 100);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QVERIFY(vista);
        QVERIFY(i.mensajes.vistos().empty());
        QCOMPARE(prueba::huella(i.ruta), QByteArray()); // nada escrito

        const TablaProveedor tabla = leerArchivoProveedor(i.dir.filePath(QStringLiteral("desmedido.csv")));
        QCOMPARE(tabla.titulos.size(), kColumnasMaximasProveedor);
        QCOMPARE(tabla.filas.at(0).at(2).size(), kLargoCeldaProveedor);
    }

    // Una lista con membrete y con precio sin IVA y con IVA: la fecha sale del membrete, nada se
    // importa hasta elegir el precio, elegir el de con IVA marca que lo incluye, y las filas sin
    // pareja se saltan todas de una vez. La lista guarda el precio sin IVA.
    void importarConMembreteEIva()
    {
        Importador i(QStringLiteral("sur.csv"), QStringLiteral("Corralón Sur - Lista de precios al 01/12/2026\r\n"
                                                               "Código;Descripción;Medida;Precio s/IVA;Precio c/IVA\r\n"
                                                               "4410;Placa ST 12,5 mm;1,20 x 2,40 m;\"10.000,00\";\"12.100,00\"\r\n"
                                                               "4411;Cinta de papel;rollo 75 m;\"2.000,00\";\"2.420,00\"\r\n"
                                                               "4412;Masilla;balde;\"3.000,00\";\"3.630,00\"\r\n")
                                                    .toUtf8());
        QVERIFY(QTest::qWaitForWindowExposed(i.v.get()));
        const bool vista = i.importar(this, [](VentanaImportarPrecios *d) {
            QCOMPARE(d->dteFecha->date(), QDate(2026, 12, 1));
            QCOMPARE(d->cboMaterial->currentText(), QStringLiteral("Descripción"));
            QCOMPARE(d->cboPrecio->currentData().toInt(), -1);
            QVERIFY(!d->cmdAceptar->isEnabled());
            d->cboPrecio->setFocus();
            QTest::keyClick(d->cboPrecio, Qt::Key_End);
            QCOMPARE(d->cboPrecio->currentText(), QStringLiteral("Precio c/IVA"));
            QVERIFY(d->chkIvaIncluido->isChecked());
            QVERIFY(!d->cmdAceptar->isEnabled()); // quedan dos filas sin pareja
            QTest::mouseClick(d->cmdSaltarSinPareja, Qt::LeftButton);
            QVERIFY2(d->cmdAceptar->isEnabled(), qPrintable(d->lblProblemas->text()));
            QCOMPARE(d->grdFilas->item(1, 5)->text(), QStringLiteral("se salta"));
            QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
        });
        QVERIFY(vista);
        QTRY_COMPARE(i.mensajes.vistos().size(), size_t(1));
        const ListaPrecios lista = abrirListaPrecios(i.ruta);
        QCOMPARE(lista.precios().size(), size_t(1));
        QCOMPARE(lista.precios()[0].centavos, 1000000); // 12.100,00 con 21 % de IVA: 10.000,00 sin él
        QCOMPARE(lista.precios()[0].fecha, QDate(2026, 12, 1));
    }

    // Los datos de quien presupuesta: se escriben en su diálogo, Enter los guarda en los ajustes y
    // Esc cierra sin cambiar nada. Los ajustes van a una carpeta de la prueba.
    void datosDelEmisor()
    {
        QTemporaryDir ajustes;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes.path());
        Importador i(QStringLiteral("nada.csv"), QByteArray());
        QVERIFY(QTest::qWaitForWindowExposed(i.v.get()));
        for (const bool guardar : {true, false}) {
            bool visto = false;
            // El diálogo es modal: se lo espera desde su propio bucle de eventos.
            QTimer espera;
            espera.setInterval(20);
            connect(&espera, &QTimer::timeout, this, [&] {
                auto *d = qobject_cast<DialogoEmisor *>(QApplication::activeModalWidget());
                if (!d)
                    return;
                espera.stop();
                visto = true;
                QTRY_COMPARE(QApplication::focusWidget(), d->txtNombre);
                QTest::keyClicks(d->txtNombre, guardar ? QStringLiteral("Techos Paz") : QStringLiteral(" y otro"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), d->txtCuit);
                QTest::keyClick(QApplication::focusWidget(), guardar ? Qt::Key_Return : Qt::Key_Escape);
            });
            espera.start();
            QTest::mouseClick(i.v->cmdEmisor, Qt::LeftButton);
            QTRY_VERIFY(visto);
            QTRY_VERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == i.v.get());
            QSettings leer;
            QCOMPARE(leerEmisor(leer).nombre, QStringLiteral("Techos Paz"));
        }
    }

    void importarArchivoBinario()
    {
        prueba::CatalogoPrueba catalogo(prueba::catalogoCalculo(kGrilla, QString()));
        Conexion cn;
        cn.abrir(catalogo.archivo());
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("precios.db"));
        const QString malo = dir.filePath(QStringLiteral("lista.xls"));
        {
            QFile f(malo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0\0", 12));
        }
        prueba::Mensajes mensajes;
        VentanaPrecios v(cn, ruta);
        v.elegirArchivoProveedor = [malo] { return malo; };
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QTest::mouseClick(v.cmdImportar, Qt::LeftButton);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        QVERIFY(mensajes.textos()[0].contains(QStringLiteral("«lista.xls» no es un archivo de texto")));
        QVERIFY(mensajes.textos()[0].contains(QStringLiteral("No se importó nada.")));
        QVERIFY(!QFile::exists(ruta));
        QVERIFY(v.isVisible()); // la ventana sigue usable
    }

    // Alt+X escribe los productos del catálogo como --productos, entero; una carpeta que no existe
    // se dice y la ventana sigue usable.
    void exportarProductos()
    {
        prueba::CatalogoPrueba catalogo(prueba::catalogoCalculo(kGrilla, QString()));
        Conexion cn;
        cn.abrir(catalogo.archivo());
        QTemporaryDir dir;
        prueba::Mensajes mensajes;
        VentanaPrecios v(cn, dir.filePath(QStringLiteral("precios.db")));
        QString destino = dir.filePath(QStringLiteral("Productos.csv"));
        v.elegirArchivoProductos = [&destino] { return destino; };
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QApplication::setActiveWindow(&v);
        QTest::keyClick(&v, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(destino));
        QFile f(destino);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll().mid(3)), QStringLiteral("Material;Medida;Unidad\n"
                                                                      "Placa ST 12,5 mm;1,20 x 2,40 m;u.\n"
                                                                      "Tornillo T2;caja x 1000;u.\n"));
        QCOMPARE(mensajes.vistos().size(), size_t(0));

        destino = dir.filePath(QStringLiteral("no/existe/Productos.csv"));
        QTest::mouseClick(v.cmdExportar, Qt::LeftButton);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        QVERIFY(!QFile::exists(destino));
        QVERIFY(v.isVisible());
    }

    // Una lista que no se entiende se dice y no se escribe encima.
    void listaIlegible()
    {
        prueba::CatalogoPrueba catalogo(prueba::catalogoCalculo(kGrilla, QString()));
        Conexion cn;
        cn.abrir(catalogo.archivo());
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("precios.db"));
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("no es una lista");
        }
        prueba::Mensajes mensajes;
        VentanaPrecios v(cn, ruta);
        QTRY_COMPARE(mensajes.vistos().size(), size_t(1));
        QVERIFY(mensajes.textos()[0].contains(QStringLiteral("mueva o borre ese archivo")));
        QVERIFY(!v.cargada());
        QVERIFY(!v.grdPrecios->isEnabled());
        QVERIFY(!v.cmdImportar->isEnabled());
    }

    // Dos instancias del programa con la lista abierta: lo que guarda una no borra lo que guardó
    // la otra, y cada una ve lo de la otra al guardar.
    void dosInstanciasNoSePisan()
    {
        prueba::CatalogoPrueba catalogo(prueba::catalogoCalculo(kGrilla, QString()));
        Conexion cn;
        cn.abrir(catalogo.archivo());
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("precios.db"));
        prueba::Mensajes mensajes;
        VentanaPrecios una(cn, ruta);
        VentanaPrecios otra(cn, ruta);
        for (VentanaPrecios *v : {&una, &otra}) {
            v->hoy = QDate(2026, 12, 13);
            v->show();
            QVERIFY(QTest::qWaitForWindowExposed(v));
        }

        escribirPrecio(una, 0, QStringLiteral("100"));
        escribirPrecio(otra, 1, QStringLiteral("200"));
        // La otra vio la placa que puso la primera.
        QTRY_COMPARE(celda(otra.grdPrecios, 0, cPrecio), textoDinero(10000));
        escribirPrecio(una, 0, QStringLiteral("150"));
        QTRY_COMPARE(celda(una.grdPrecios, 1, cPrecio), textoDinero(20000));
        QVERIFY2(mensajes.vistos().empty(), qPrintable(mensajes.textos().join(u'\n')));

        const ListaPrecios guardada = abrirListaPrecios(ruta);
        QCOMPARE(guardada.precios().size(), size_t(2));
        QCOMPARE(guardada.buscar(QStringLiteral("Placa ST 12,5 mm"), QStringLiteral("1,20 x 2,40 m"))->centavos, 15000);
        QCOMPARE(guardada.buscar(QStringLiteral("Tornillo T2"), QStringLiteral("caja x 1000"))->centavos, 20000);

        // Lo que una quita, la otra no lo vuelve a poner con su copia vieja.
        guardarCambiosListaPrecios(una.lista(), ListaPrecios(), ruta); // la primera vacía su lista
        escribirPrecio(otra, 1, QStringLiteral("250"));
        const ListaPrecios despues = abrirListaPrecios(ruta);
        QCOMPARE(despues.precios().size(), size_t(1));
        QCOMPARE(despues.precios()[0].centavos, 25000);
    }
};

QTEST_MAIN(PruebaPreciosVentana)
#include "test_precios_ventana.moc"
