// La obra con precios por la ventana real: la cuenta de tres partidas con totales sacados a mano,
// el margen y el impuesto escritos con el separador de la configuración regional, un precio que
// falta y uno viejo marcados en la pantalla, en el papel, en el CSV y en el código de salida de
// --presupuesto, la ventana de precios abierta con su tecla, una cotización guardada que reabierta
// dice lo cotizado aunque la lista haya cambiado y que se vuelve a cotizar, y Tab por todo.
#include "test_obra_apoyo.h"

#include "app/dialogos_impresion.h"
#include "app/panel_presupuesto.h"
#include "app/ventana_precios.h"
#include "catalog/conexion.h"
#include "precios/cotizar.h"
#include "print/impresora_grabadora.h"
#include "print/pdf_entero.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

using namespace tabicor;
using prueba::obra::celda;
using prueba::obra::columna;

namespace {

const QDate kHoy(2026, 12, 13);
const QString kPlaca = QStringLiteral("Placa ST 12,5 mm");
const QString kMedidaPlaca = QStringLiteral("1,20 x 2,40 m");
const QString kTornillo = QStringLiteral("Tornillo T2");
const QString kMedidaTornillo = QStringLiteral("caja x 1000");

Partida pared(double superficie, const QString &nombre)
{
    Partida p;
    p.familia = Familia::Paredes;
    p.idSistema = QVariant(qlonglong(1));
    p.superficie = superficie;
    p.nombre = nombre;
    return p;
}

// La lista del usuario: la placa y, si se pide, el tornillo, con su fecha; la mano de obra de paredes.
void escribirLista(const QString &ruta, Centavos placa, const QDate &fechaPlaca, std::optional<Centavos> tornillo)
{
    ListaPrecios l;
    l.fijar({kPlaca, kMedidaPlaca, placa, QStringLiteral("ARS"), fechaPlaca, QStringLiteral("Corralón Sur")});
    if (tornillo)
        l.fijar({kTornillo, kMedidaTornillo, *tornillo, QStringLiteral("ARS"), kHoy.addDays(-3), QString()});
    l.manoDeObra.paredes = 123456; // 1.234,56 por m²
    guardarListaPrecios(l, ruta);
}

// Una ventana de la obra con tres paredes (12,35 + 20 + 30 m²), la lista de `rutaLista` y el día fijo.
struct Obra3
{
    explicit Obra3(const QString &rutaLista)
    {
        cn.abrir(catalogo.archivo());
        v = std::make_unique<VentanaObra>(cn);
        PanelPresupuesto &p = v->presupuesto();
        p.rutaLista = rutaLista;
        p.hoy = kHoy;
        p.ventanaPrecios = [] {};
        p.emisor = [] {
            DatosEmisor e;
            e.nombre = QStringLiteral("Techos Pérez");
            e.cuit = QStringLiteral("20-12345678-9");
            e.condicionIva = condicionesIva().front();
            e.condicionesPago = QStringLiteral("50 % al aceptar, saldo contra entrega.");
            return std::optional<DatosEmisor>(e);
        };
        p.siguienteNumero = [] { return 7; };
        v->agregarPartida(pared(12.35, QStringLiteral("Baño")));
        v->agregarPartida(pared(20, QStringLiteral("Cocina")));
        v->agregarPartida(pared(30, QStringLiteral("Living")));
        v->show();
        QTest::qWaitForWindowExposed(v.get());
        // Con la lista ya escrita: "Precios..." la vuelve a leer al cerrarse la ventana de precios.
        QTest::mouseClick(p.cmdPrecios, Qt::LeftButton);
    }
    int fila(const QString &material) const
    {
        for (int r = 0; r < v->grdMateriales->rowCount(); ++r)
            if (celda(v->grdMateriales, r, 0) == material)
                return r;
        return -1;
    }
    QString precio(const QString &material, const QString &columnaTitulo) const
    {
        return celda(v->grdMateriales, fila(material), columna(v->grdMateriales, columnaTitulo));
    }
    prueba::CatalogoPrueba catalogo{prueba::obra::catalogo()};
    Conexion cn;
    std::unique_ptr<VentanaObra> v;
};

// Escribe en una caja como el usuario: foco, todo seleccionado, las teclas y Tab para dejarla.
void escribirCaja(QLineEdit *caja, const QString &texto)
{
    caja->setFocus(Qt::TabFocusReason);
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(caja, Qt::Key_Delete);
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Tab);
}

QStringList textosImpresos(const PanelPresupuesto &p)
{
    ImpresoraGrabadora imp;
    double margen = 0;
    imprimirPresupuesto(imp, margen, p.datosImpresos());
    QStringList r;
    for (const auto &op : imp.textos())
        r << op.texto;
    return r;
}

using Salida = prueba::SalidaPrograma;

// El programa real con --presupuesto, con la carpeta de datos del usuario en `datos`.
Salida presupuestoDelPrograma(const QString &carpetaPrograma, const QString &datos, const QString &obra)
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("XDG_DATA_HOME"), datos);
    entorno.remove(QStringLiteral("DISPLAY"));
    // Los importes salen con el separador decimal de la configuración regional.
    entorno.insert(QStringLiteral("LANG"), QStringLiteral("es_AR.UTF-8"));
    entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("es_AR.UTF-8"));
    // El programa lee el catálogo de su carpeta: se corre una copia junto al catálogo de la prueba.
    const QString copia = carpetaPrograma + QStringLiteral("/AsistenteTabicor");
    QFile::remove(copia);
    if (!QFile::copy(QStringLiteral(TABICOR_DIR_COMPILACION "/AsistenteTabicor"), copia))
        return {};
    return prueba::correrPrograma(copia, {QStringLiteral("--presupuesto"), obra}, entorno);
}

} // namespace

class PruebaPresupuestoObra : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    // Cantidades: 62,35 m² de pared piden 62,35 x 2,5 / 2,88 = 54,12 -> 55 placas y 62,35 x 2,5 x
    // 10 / 1000 = 1,56 -> 2 cajas de tornillos.
    // Materiales: 55 x 12.345,67 = 679.011,85; 2 x 8.999,50 = 17.999,00; suman 697.010,85.
    // Mano de obra a 1.234,56 por m²: 12,35 -> 15.246,816 = 15.246,82; 20 -> 24.691,20;
    // 30 -> 37.036,80; suman 76.974,82. Subtotal 773.985,67.
    // Margen 15 %: 116.097,8505 -> 116.097,85; con margen 890.083,52.
    // Impuesto 10,5 %: 93.458,7696 -> 93.458,77. Total 983.542,29.
    void cuentaDeTresPartidas()
    {
        QTemporaryDir dir;
        const QString lista = dir.filePath(QStringLiteral("precios.db"));
        escribirLista(lista, 1234567, kHoy.addDays(-2), 899950);
        Obra3 o(lista);
        PanelPresupuesto &p = o.v->presupuesto();
        QCOMPARE(celda(o.v->grdMateriales, o.fila(kPlaca), columna(o.v->grdMateriales, QStringLiteral("Cantidad"))), QStringLiteral("55"));
        QCOMPARE(o.precio(kPlaca, QStringLiteral("Precio unitario")), textoDinero(1234567));
        QCOMPARE(o.precio(kPlaca, QStringLiteral("Importe")), textoDinero(67901185));
        QCOMPARE(o.precio(kPlaca, QStringLiteral("Fecha del precio")), QStringLiteral("11/12/2026"));
        QCOMPARE(o.precio(kTornillo, QStringLiteral("Importe")), textoDinero(1799900));
        QCOMPARE(p.grdManoDeObra->rowCount(), 3);
        QCOMPARE(celda(p.grdManoDeObra, 0, 4), textoDinero(1524682));
        QCOMPARE(celda(p.grdManoDeObra, 1, 4), textoDinero(2469120));
        QCOMPARE(celda(p.grdManoDeObra, 2, 4), textoDinero(3703680));

        escribirCaja(p.txtMargen, QStringLiteral("15"));
        escribirCaja(p.txtImpuesto, QStringLiteral("10,5"));
        QVERIFY(o.v->modificada());
        QCOMPARE(o.v->obra().cotizacion.margen, std::optional<qint64>(1500));
        QCOMPARE(o.v->obra().cotizacion.impuesto, std::optional<qint64>(1050));
        const Presupuesto &cuenta = p.presupuesto();
        QCOMPARE(cuenta.totalMateriales, Centavos(69701085));
        QCOMPARE(cuenta.totalManoDeObra, Centavos(7697482));
        QCOMPARE(cuenta.margen, Centavos(11609785));
        QCOMPARE(cuenta.impuesto, Centavos(9345877));
        QCOMPARE(cuenta.total, Centavos(98354229));
        QVERIFY2(p.lblTotales->text().contains(QStringLiteral("Total: ") + textoDinero(98354229)), qPrintable(p.lblTotales->text()));
        QVERIFY(!p.lblTotales->text().contains(QStringLiteral("incompleto")));

        // Una obra que no se pudo guardar no queda con sus precios congelados: sigue con la lista del día.
        QFile estorbo(dir.filePath(QStringLiteral("estorbo")));
        QVERIFY(estorbo.open(QIODevice::WriteOnly));
        estorbo.close();
        o.v->elegirArchivo = [&](bool, const QString &, const QString &) { return estorbo.fileName() + QStringLiteral("/obra.obra"); };
        prueba::Mensajes mensajes;
        QVERIFY(!o.v->guardarComo());
        QCOMPARE(mensajes.textos().size(), 1);
        QVERIFY(!o.v->obra().cotizacion.congelada());
        QVERIFY(!p.cmdVolverACotizar->isVisible());
    }

    // El margen se escribe con las reglas de todo número: el separador de la configuración regional;
    // lo que no se toma se dice debajo y el margen de antes sigue.
    void margenConLaConfiguracionRegional_data()
    {
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("centesimos"); // -1: no se toma
        QTest::newRow("es_AR coma") << "es_AR" << "12,5" << qint64(1250);
        QTest::newRow("es_AR punto") << "es_AR" << "12.5" << qint64(-1);
        QTest::newRow("en_US punto") << "en_US" << "12.5" << qint64(1250);
        QTest::newRow("en_US coma") << "en_US" << "12,5" << qint64(-1);
        QTest::newRow("negativo") << "es_AR" << "-5" << qint64(-1);
        QTest::newRow("exponente") << "es_AR" << "1e308" << qint64(-1);
        QTest::newRow("letras") << "es_AR" << "abc" << qint64(-1);
        QTest::newRow("más de mil por ciento") << "es_AR" << "1001" << qint64(-1);
        QTest::newRow("vacío quita el margen") << "es_AR" << "" << qint64(0);
    }
    void margenConLaConfiguracionRegional()
    {
        QFETCH(QString, localidad);
        QFETCH(QString, texto);
        QFETCH(qint64, centesimos);
        prueba::prepararLocalidad(localidad.toLatin1().constData());
        QTemporaryDir dir;
        const QString lista = dir.filePath(QStringLiteral("precios.db"));
        escribirLista(lista, 1234567, kHoy, 899950);
        Obra3 o(lista);
        PanelPresupuesto &p = o.v->presupuesto();
        escribirCaja(p.txtMargen, QLocale().toString(20));
        QCOMPARE(o.v->obra().cotizacion.margen, std::optional<qint64>(2000));
        escribirCaja(p.txtMargen, texto);
        const std::optional<qint64> margen = o.v->obra().cotizacion.margen;
        if (centesimos < 0) {
            QCOMPARE(margen, std::optional<qint64>(2000));
            QVERIFY(p.lblAvisoNumero->isVisible());
            QVERIFY2(p.lblAvisoNumero->text().contains(QStringLiteral("no se tomó")), qPrintable(p.lblAvisoNumero->text()));
            QCOMPARE(p.txtMargen->text(), QStringLiteral("20"));
        } else {
            QCOMPARE(margen, centesimos ? std::optional<qint64>(centesimos) : std::nullopt);
            QVERIFY(!p.lblAvisoNumero->isVisible());
        }
        prueba::prepararLocalidad("es_AR");
    }

    // Sin precio del tornillo y con el de la placa de hace 40 días (valen 30): la pantalla, el
    // papel, el CSV y la línea de órdenes lo dicen.
    void faltaUnPrecioYOtroEsViejo()
    {
        QTemporaryDir dir;
        const QString lista = dir.filePath(QStringLiteral("precios.db"));
        escribirLista(lista, 1234567, kHoy.addDays(-40), std::nullopt);
        Obra3 o(lista);
        PanelPresupuesto &p = o.v->presupuesto();
        QCOMPARE(o.precio(kTornillo, QStringLiteral("Precio unitario")), QStringLiteral("sin precio"));
        QCOMPARE(o.precio(kTornillo, QStringLiteral("Importe")), QStringLiteral("sin precio"));
        QCOMPARE(o.precio(kPlaca, QStringLiteral("Fecha del precio")), QStringLiteral("03/11/2026 (viejo)"));
        QVERIFY(p.lblTotales->text().contains(QStringLiteral("Total incompleto")));
        QVERIFY(p.lblTotales->text().contains(QStringLiteral("Un material con un precio viejo")));
        QVERIFY(p.lblTotales->text().contains(QStringLiteral("Precio más viejo usado: 03/11/2026")));

        const QStringList papel = textosImpresos(p);
        QVERIFY(papel.contains(QStringLiteral("sin precio")));
        QVERIFY(papel.contains(QStringLiteral("03/11/2026")));
        QVERIFY(papel.contains(QStringLiteral("precio viejo")));
        QVERIFY(papel.filter(QStringLiteral("Total incompleto")).size() == 1);
        QVERIFY(papel.contains(QStringLiteral("Precio más viejo usado: 03/11/2026")));

        const QString csv = dir.filePath(QStringLiteral("cuenta.csv"));
        p.elegirCsv = [csv](const QString &) { return csv; };
        QTest::mouseClick(p.cmdCsvPrecios, Qt::LeftButton);
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lineas = QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lineas[0], QStringLiteral("Material;Medida;Cantidad;Precio unitario;Importe;Fecha del precio;Proveedor;Estado"));
        QVERIFY(lineas.contains(QStringLiteral("Placa ST 12,5 mm;1,20 x 2,40 m;55;12345,67;679011,85;03/11/2026;Corralón Sur;precio viejo")));
        QVERIFY(lineas.contains(QStringLiteral("Tornillo T2;caja x 1000;2;sin precio;sin precio;;;sin precio")));
        QVERIFY(lineas.filter(QStringLiteral("Total (incompleto)")).size() == 1);

        // La obra guardada cotiza con lo mismo desde la línea de órdenes: sale con 1 y dice por qué.
        const QString obra = dir.filePath(QStringLiteral("obra.obra"));
        o.v->elegirArchivo = [obra](bool, const QString &, const QString &) { return obra; };
        QVERIFY(o.v->guardarComo());
        const QString datos = dir.filePath(QStringLiteral("datos"));
        QDir().mkpath(datos + QStringLiteral("/AsistenteTabicor"));
        QVERIFY(QFile::copy(lista, datos + QStringLiteral("/AsistenteTabicor/precios.db")));
        const Salida s = presupuestoDelPrograma(o.catalogo.carpeta(), datos, obra);
        QCOMPARE(s.codigo, 1);
        QVERIFY2(s.salida.contains(QStringLiteral("Tornillo T2;caja x 1000;2;sin precio")), qPrintable(s.salida));
        QCOMPARE(s.errores, (QStringList{QStringLiteral("Precio viejo, del 03/11/2026 (vale 30 días): Placa ST 12,5 mm (1,20 x 2,40 m)"),
                                         QStringLiteral("Sin precio: Tornillo T2 (caja x 1000)")}));

        // Con todos los precios al día sale con 0; con un archivo que no es una obra, con 2.
        escribirLista(datos + QStringLiteral("/AsistenteTabicor/precios.db"), 1234567, QDate::currentDate(), 899950);
        Obra sinCotizar = abrirObra(obra);
        sinCotizar.cotizacion.descongelar();
        guardarObra(sinCotizar, obra);
        const Salida bien = presupuestoDelPrograma(o.catalogo.carpeta(), datos, obra);
        QCOMPARE(bien.errores, QStringList());
        QCOMPARE(bien.codigo, 0);
        QVERIFY(bien.salida.contains(QStringLiteral("Placa ST 12,5 mm;1,20 x 2,40 m;55;12345,67;679011,85;")));
        const Salida mala = presupuestoDelPrograma(o.catalogo.carpeta(), datos, lista);
        QCOMPARE(mala.codigo, 2);
        QCOMPARE(mala.salida, QString());
        QCOMPARE(mala.errores.size(), 1);
        QVERIFY2(mala.errores[0].contains(QStringLiteral("no es una obra")), qPrintable(mala.errores[0]));
    }

    // Un total que no entra en la cuenta (mil paredes de 999,99 m² a precios y porcentajes
    // máximos): --presupuesto lo dice en una línea y sale con 2, sin caerse ni escribir la cuenta.
    void totalDesbordadoEnLaLineaDeOrdenes()
    {
        QTemporaryDir dir;
        prueba::CatalogoPrueba catalogo(prueba::obra::catalogo());
        const QString datos = dir.filePath(QStringLiteral("datos"));
        QVERIFY(QDir().mkpath(datos + QStringLiteral("/AsistenteTabicor")));
        ListaPrecios lista;
        lista.fijar({kPlaca, kMedidaPlaca, kPrecioMaximo, QStringLiteral("ARS"), QDate::currentDate(), QString()});
        lista.manoDeObra.paredes = kPrecioMaximo;
        guardarListaPrecios(lista, datos + QStringLiteral("/AsistenteTabicor/precios.db"));
        Obra o;
        for (int i = 0; i < 1000; ++i)
            o.partidas.push_back(pared(999.99, QStringLiteral("Pared %1").arg(i + 1)));
        o.cotizacion.margen = 100000;   // 1000 %
        o.cotizacion.impuesto = 100000; // 1000 %
        const QString obra = dir.filePath(QStringLiteral("enorme.obra"));
        guardarObra(o, obra);

        const Salida s = presupuestoDelPrograma(catalogo.carpeta(), datos, obra);
        QCOMPARE(s.codigo, 2);
        QCOMPARE(s.salida, QString());
        QCOMPARE(s.errores.size(), 1);
        QVERIFY2(s.errores[0].contains(QStringLiteral("demasiado grande para calcularlo")), qPrintable(s.errores[0]));
    }

    // Cotizar, guardar, cambiar la lista, reabrir y ver lo cotizado; después volver a cotizar.
    void cotizacionReabierta()
    {
        QTemporaryDir dir;
        const QString lista = dir.filePath(QStringLiteral("precios.db"));
        escribirLista(lista, 1234567, kHoy.addDays(-2), 899950);
        const QString obra = dir.filePath(QStringLiteral("cotizada.obra"));
        {
            Obra3 o(lista);
            PanelPresupuesto &p = o.v->presupuesto();
            QTest::keyClicks(p.txtCliente, QStringLiteral("Sra. Paz"));
            p.spnValidez->setFocus();
            QTest::keyClick(p.spnValidez, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(p.spnValidez, QStringLiteral("20"));
            QTest::keyClick(p.spnValidez, Qt::Key_Tab);
            o.v->elegirArchivo = [obra](bool, const QString &, const QString &) { return obra; };
            QVERIFY(o.v->guardarComo());
            QVERIFY(!o.v->modificada());
            QVERIFY(p.lblCotizacion->text().contains(QStringLiteral("cotizados el 13/12/2026")));
        }
        escribirLista(lista, 2000000, kHoy.addDays(5), 100000); // la lista cambió después

        prueba::CatalogoPrueba catalogo(prueba::obra::catalogo());
        Conexion cn;
        cn.abrir(catalogo.archivo());
        VentanaObra v(cn);
        PanelPresupuesto &p = v.presupuesto();
        p.rutaLista = lista;
        p.hoy = kHoy.addDays(10);
        QVERIFY(v.abrirArchivo(obra));
        QCOMPARE(p.txtCliente->text(), QStringLiteral("Sra. Paz"));
        QCOMPARE(p.spnValidez->value(), 20);
        const int placa = [&] {
            for (int r = 0; r < v.grdMateriales->rowCount(); ++r)
                if (celda(v.grdMateriales, r, 0) == kPlaca)
                    return r;
            return -1;
        }();
        const int cPrecio = columna(v.grdMateriales, QStringLiteral("Precio unitario"));
        QCOMPARE(celda(v.grdMateriales, placa, cPrecio), textoDinero(1234567));
        QVERIFY(p.lblCotizacion->text().contains(QStringLiteral("cotizados el 13/12/2026")));
        QVERIFY(p.cmdVolverACotizar->isVisible());
        QVERIFY(!v.modificada());
        // La línea de órdenes también dice lo cotizado, no la lista de hoy, y sus precios eran del día.
        const QString datos = dir.filePath(QStringLiteral("datos"));
        QDir().mkpath(datos + QStringLiteral("/AsistenteTabicor"));
        QVERIFY(QFile::copy(lista, datos + QStringLiteral("/AsistenteTabicor/precios.db")));
        const Salida s = presupuestoDelPrograma(catalogo.carpeta(), datos, obra);
        QCOMPARE(s.errores, QStringList());
        QCOMPARE(s.codigo, 0);
        QVERIFY2(s.salida.contains(QStringLiteral("Placa ST 12,5 mm;1,20 x 2,40 m;55;12345,67;679011,85;11/12/2026;Corralón Sur;\n")),
                 qPrintable(s.salida));

        QTest::mouseClick(p.cmdVolverACotizar, Qt::LeftButton);
        QCOMPARE(celda(v.grdMateriales, placa, cPrecio), textoDinero(2000000));
        QVERIFY(!p.cmdVolverACotizar->isVisible());
        QVERIFY(p.lblCotizacion->text().contains(QStringLiteral("lista de hoy")));
        QVERIFY(v.modificada());
        QCOMPARE(v.obra().cotizacion.cliente, QStringLiteral("Sra. Paz"));
        // Guardada otra vez, la obra lleva los precios nuevos con la fecha del día.
        QVERIFY(v.guardar());
        const Cotizacion c = abrirObra(obra).cotizacion;
        QCOMPARE(c.fecha, kHoy.addDays(10));
        QCOMPARE(c.precios.size(), size_t(2));
        QCOMPARE(c.precios[0].centavos, Centavos(2000000));
        QCOMPARE(c.precios[0].proveedor, QStringLiteral("Corralón Sur"));
    }

    // Alt+S abre la ventana de precios real; un precio cambiado en ella está en la cuenta al cerrarla.
    void preciosConSuTecla()
    {
        QTemporaryDir dir;
        const QString lista = dir.filePath(QStringLiteral("precios.db"));
        escribirLista(lista, 1234567, kHoy, 899950);
        Obra3 o(lista);
        PanelPresupuesto &p = o.v->presupuesto();
        p.ventanaPrecios = [&] { abrirVentanaPrecios(o.cn, o.v.get(), lista); };
        bool vista = false;
        // La ventana de precios es modal: se la maneja desde el bucle de eventos de su exec().
        QTimer reloj;
        reloj.setInterval(20);
        connect(&reloj, &QTimer::timeout, this, [&] {
            auto *ventana = qobject_cast<VentanaPrecios *>(QApplication::activeModalWidget());
            if (!ventana || vista)
                return;
            vista = true;
            reloj.stop();
            QApplication::setActiveWindow(ventana);
            QTableWidget *t = ventana->grdPrecios;
            int fila = -1;
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 0) && t->item(r, 0)->text() == kTornillo)
                    fila = r;
            t->setFocus();
            t->setCurrentCell(fila, 2);
            QTest::keyClick(t, Qt::Key_F2);
            auto *editor = t->viewport()->findChild<QLineEdit *>();
            if (editor) {
                QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(editor, QStringLiteral("10.000,00"));
                QTest::keyClick(editor, Qt::Key_Return);
            }
            QTimer::singleShot(50, ventana, [ventana] { QTest::mouseClick(ventana->cmdCerrar, Qt::LeftButton); });
        });
        reloj.start();
        prueba::obra::activar(*o.v);
        o.v->txtNombre->setFocus();
        QTest::keyClick(o.v->txtNombre, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(vista);
        QTRY_COMPARE(o.precio(kTornillo, QStringLiteral("Precio unitario")), textoDinero(1000000));
        QCOMPARE(o.v->txtNombre->text(), QString()); // la tecla no se escribió en la caja
    }

    // Tab recorre la cuenta entre los materiales y los botones de abajo, y sale de ella.
    void tabRecorreLaCuenta()
    {
        QTemporaryDir dir;
        const QString lista = dir.filePath(QStringLiteral("precios.db"));
        escribirLista(lista, 1234567, kHoy, 899950);
        Obra3 o(lista);
        PanelPresupuesto &p = o.v->presupuesto();
        // Con una obra cotizada se ve también "Cotizar con la lista de hoy".
        o.v->elegirArchivo = [&](bool, const QString &, const QString &) { return dir.filePath(QStringLiteral("o.obra")); };
        QVERIFY(o.v->guardarComo());
        prueba::obra::activar(*o.v);
        o.v->grdMateriales->setFocus(Qt::TabFocusReason);
        QList<QWidget *> visto;
        for (qsizetype i = 0; i < p.ordenTab().size() + 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visto << QApplication::focusWidget();
        }
        QList<QWidget *> esperado = p.ordenTab();
        esperado << o.v->cmdNueva << o.v->cmdAbrir;
        // La caja de validez tiene su editor de texto adentro, que es quien toma el foco.
        for (QWidget *&w : visto)
            if (w && w->parentWidget() == p.spnValidez)
                w = p.spnValidez;
        QCOMPARE(visto, esperado);
    }

    // El presupuesto impreso pasa por la vista previa y se escribe entero en PDF.
    void presupuestoImpreso()
    {
        QTemporaryDir dir;
        const QString lista = dir.filePath(QStringLiteral("precios.db"));
        escribirLista(lista, 1234567, kHoy.addDays(-40), std::nullopt);
        Obra3 o(lista);
        PanelPresupuesto &p = o.v->presupuesto();
        QTest::keyClicks(o.v->txtNombre, QStringLiteral("Casa Nunez"));
        QTest::keyClicks(p.txtCliente, QStringLiteral("Sra. Paz"));
        escribirCaja(p.txtMargen, QStringLiteral("15"));
        escribirCaja(p.txtImpuesto, QStringLiteral("21"));
        const QString pdf = dir.filePath(QStringLiteral("presupuesto.pdf"));
        const auto anterior = DialogosImpresion::elegirDestino;
        DialogosImpresion::elegirDestino = [pdf](QPrinter &impresora, QWidget *) {
            impresora.setOutputFormat(QPrinter::PdfFormat);
            impresora.setOutputFileName(pdf);
            return true;
        };
        prueba::Mensajes mensajes;
        QTest::mouseClick(p.cmdImprimirPresupuesto, Qt::LeftButton);
        DialogosImpresion::elegirDestino = anterior;
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(pdfCompleto(f.readAll()));
        QCOMPARE(mensajes.textos().size(), 1);
        QVERIFY(mensajes.textos()[0].contains(QStringLiteral("presupuesto.pdf")));
        // Para mirarlos: TABICOR_PRESUPUESTO_PDF=/ruta/al/archivo.pdf, y la ventana en un PNG al lado.
        if (const QByteArray copia = qgetenv("TABICOR_PRESUPUESTO_PDF"); !copia.isEmpty()) {
            QFile::remove(QString::fromLocal8Bit(copia));
            QFile::copy(pdf, QString::fromLocal8Bit(copia));
            o.v->grab().save(QString::fromLocal8Bit(copia) + QStringLiteral(".png"));
        }

        // El presupuesto del cliente tomó número; la obra lo guarda.
        QCOMPARE(o.v->obra().cotizacion.numero, 7);

        // Las dos vistas previas, la del cliente y la hoja interna, salen sin fallas.
        const auto previa = DialogosImpresion::mostrarVistaPrevia;
        const QString previa2 = dir.filePath(QStringLiteral("previa.pdf"));
        for (QPushButton *boton : {p.cmdPresupuesto, p.cmdHojaInterna}) {
            QFile::remove(previa2);
            DialogosImpresion::mostrarVistaPrevia = [previa2](QPrintPreviewDialog &d) {
                // Las páginas de la vista previa, en un PDF en lugar de la pantalla.
                QPrinter impresora;
                impresora.setOutputFormat(QPrinter::PdfFormat);
                impresora.setOutputFileName(previa2);
                emit d.paintRequested(&impresora);
            };
            QTest::mouseClick(boton, Qt::LeftButton);
            DialogosImpresion::mostrarVistaPrevia = previa;
            QVERIFY(QFileInfo::exists(previa2));
            if (const QByteArray copia = qgetenv("TABICOR_PRESUPUESTO_PDF"); !copia.isEmpty() && boton == p.cmdHojaInterna) {
                QFile::remove(QString::fromLocal8Bit(copia) + QStringLiteral(".interna.pdf"));
                QFile::copy(previa2, QString::fromLocal8Bit(copia) + QStringLiteral(".interna.pdf"));
            }
        }
        QVERIFY2(mensajes.textos().size() == 1, qPrintable(mensajes.textos().join(u'\n'))); // sin fallas en la vista previa
    }
};

QTEST_MAIN(PruebaPresupuestoObra)
#include "test_presupuesto_obra.moc"
