// Las cifras dentro del proceso: un recorrido entero por familia a través de la ventana real, la
// impresión, y un archivo de Access leído a memoria.
#include "recorrido.h"

#include "medir.h"

#include "app/frmTabicor.h"
#include "basedatos/base.h"
#include "basedatos/sentencia.h"
#include "catalog/error_catalogo.h"
#include "catalog/importar_mdb.h"
#include "print/impresora_qt.h"
#include "selection/cadenas.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace banco {

namespace {

using tabicor::frmTabicor;
using tabicor::Familia;

// Un control de la ventana por su nombre de objeto, como lo halla una prueba.
template <class T>
T *control(const frmTabicor &v, const QString &nombre)
{
    return v.findChild<T *>(nombre);
}

constexpr int kCalentamiento = 2;

struct Fallo : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

void exigir(bool condicion, const QString &que)
{
    if (!condicion)
        throw Fallo(que.toStdString());
}

// A cada paso le sigue una vuelta del bucle de eventos, como el usuario ve la ventana entre
// clics: repintar es parte de lo que cuesta un paso.
void turno()
{
    QCoreApplication::processEvents();
}

void pulsar(QAbstractButton *boton, const QString &que)
{
    exigir(boton->isEnabled() && boton->isVisible(), QStringLiteral("no se puede pulsar ") + que);
    boton->click();
    turno();
}

void escribir(QWidget *destino, const QString &texto)
{
    for (QChar c : texto) {
        const int tecla = c.isDigit() ? Qt::Key_0 + c.digitValue() : c.unicode();
        QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
        QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(destino, &pulsada);
        QApplication::sendEvent(destino, &soltada);
    }
    turno();
}

QString nombreFamilia(Familia f)
{
    switch (f) {
    case Familia::Paredes:
        return QStringLiteral("paredes");
    case Familia::Cielorrasos:
        return QStringLiteral("cielorrasos");
    case Familia::Revestimientos:
        return QStringLiteral("revestimientos");
    }
    return {};
}

// Una ventana sobre el catálogo que se entrega, cargada, visible y activa, como la encuentra el
// usuario. Las imágenes dibujadas para una ventana anterior se olvidan: cada recorrido dibuja las
// suyas, como el primer recorrido de un programa recién abierto.
std::unique_ptr<frmTabicor> ventanaNueva()
{
    QPixmapCache::clear();
    auto v = std::make_unique<frmTabicor>(QCoreApplication::applicationDirPath());
    exigir(v->Form_Load(), QStringLiteral("no se pudo abrir el catálogo"));
    v->show();
    v->activateWindow();
    for (int i = 0; i < 3; ++i)
        turno();
    return v;
}

struct Tiempos
{
    double total = 0, cpu = 0;                        // el recorrido entero
    double listas = 0, busqueda = 0, registros = 0, calculo = 0; // sus partes, tiempo de reloj
    int cantidadListas = 0, sistemas = 0;
};

// Desde la página de inicio hasta la tabla de materiales, eligiendo el primer elemento de cada
// lista y pasando por cada sistema que coincide; `v` queda en la página de cálculo.
Tiempos recorrer(frmTabicor &v, Familia familia, const QString &superficie)
{
    const auto &cadena = tabicor::seleccion::cadena(familia);
    Tiempos t;
    const Reloj todo;
    QElapsedTimer reloj;

    reloj.start();
    pulsar(control<QPushButton>(v, QStringLiteral("optOpción(%1)").arg(frmTabicor::indiceOpcion(familia))), QStringLiteral("la familia"));
    pulsar(control<QPushButton>(v, "cmdSiguiente"), QStringLiteral("Siguiente en la página de inicio"));
    for (const auto &pregunta : cadena.preguntas) {
        auto *lista = v.findChild<tabicor::ListaPregunta *>(pregunta.lista);
        exigir(lista && lista->isEnabled() && lista->count() > 0,
               QStringLiteral("la lista %1 quedó vacía").arg(pregunta.lista));
        lista->setCurrentIndex(0);
        emit lista->activated(0);
        turno();
        ++t.cantidadListas;
    }
    t.listas = milisegundos(reloj);

    reloj.restart();
    pulsar(control<QPushButton>(v, "cmdSiguiente"), QStringLiteral("Siguiente en la última pregunta"));
    exigir(tabicor::esVisible(control<QWidget>(v, "frmResultado")), QStringLiteral("la búsqueda no mostró sistemas"));
    t.busqueda = milisegundos(reloj);

    reloj.restart();
    while (control<QPushButton>(v, "cmdSiguienteReg")->isEnabled())
        pulsar(control<QPushButton>(v, "cmdSiguienteReg"), QStringLiteral("el registro siguiente"));
    t.registros = milisegundos(reloj);
    t.sistemas = control<QLabel>(v, "lblTotal")->text().toInt();
    exigir(t.sistemas > 0 && control<QLabel>(v, "lblActual")->text() == control<QLabel>(v, "lblTotal")->text(),
           QStringLiteral("el recorrido se detuvo en el sistema %1 de %2").arg(control<QLabel>(v, "lblActual")->text(), control<QLabel>(v, "lblTotal")->text()));

    reloj.restart();
    pulsar(control<QPushButton>(v, "cmdSiguiente"), QStringLiteral("Cálculo"));
    exigir(tabicor::esVisible(control<QWidget>(v, "frmCalculo")), QStringLiteral("no se llegó a la página de cálculo"));
    control<QLineEdit>(v, "txtM2")->selectAll();
    escribir(control<QLineEdit>(v, "txtM2"), superficie);
    exigir(control<QLineEdit>(v, "txtM2")->text() == superficie, QStringLiteral("la superficie quedó en \"%1\"").arg(control<QLineEdit>(v, "txtM2")->text()));
    pulsar(control<QPushButton>(v, "cmdCalcular"), QStringLiteral("el botón de cálculo"));
    exigir(!control<QTableWidget>(v, "grdVisible")->isHidden() && control<QTableWidget>(v, "grdVisible")->rowCount() > 0,
           QStringLiteral("el cálculo no mostró la tabla de materiales"));
    t.calculo = milisegundos(reloj);
    t.total = todo.pared();
    t.cpu = todo.cpuUsada();
    return t;
}

void comprobarSinMensajes(Respondedor &r)
{
    exigir(r.vistos().isEmpty(), QStringLiteral("apareció un mensaje: ") + r.vistos().join(QStringLiteral(" | ")));
}

} // namespace

int medirRecorridos(int corridas)
{
    try {
        for (Familia familia : tabicor::seleccion::familias()) {
            std::vector<double> total, cpu, listas, busqueda, registros, calculo;
            Tiempos ultimo;
            for (int i = 0; i < kCalentamiento + corridas; ++i) {
                // Una ventana nueva cada vez: la primera lista de una página se lee en su primera
                // visita nada más.
                auto v = ventanaNueva();
                Respondedor respondedor(10);
                const Tiempos t = recorrer(*v, familia, QStringLiteral("25"));
                comprobarSinMensajes(respondedor);
                if (i < kCalentamiento)
                    continue;
                total.push_back(t.total);
                cpu.push_back(t.cpu);
                listas.push_back(t.listas);
                busqueda.push_back(t.busqueda);
                registros.push_back(t.registros);
                calculo.push_back(t.calculo);
                ultimo = t;
            }
            std::printf("recorrido %-15s mediana %7.2f ms, CPU %6.2f ms  (listas %.2f, búsqueda %.2f, "
                        "registros %.2f, cálculo %.2f; %d listas, %d sistemas; %d corridas)\n",
                        qPrintable(nombreFamilia(familia)), mediana(total), mediana(cpu), mediana(listas),
                        mediana(busqueda),
                        mediana(registros), mediana(calculo), ultimo.cantidadListas, ultimo.sistemas, corridas);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "recorrido: %s\n", e.what());
        return 1;
    }
    return 0;
}

int medirImpresion(int corridas, const QString &conservarEn)
{
    QTemporaryDir temporal;
    const QString carpeta = conservarEn.isEmpty() ? temporal.path() : conservarEn;
    tabicor::ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo(); };
    tabicor::ImpresoraQt::carpetaDocumentos = [carpeta] { return carpeta; };
    try {
        exigir(temporal.isValid() && QDir().mkpath(carpeta), QStringLiteral("no hay carpeta para los documentos"));
        auto v = ventanaNueva();
        {
            Respondedor respondedor(10);
            recorrer(*v, Familia::Paredes, QStringLiteral("25"));
            comprobarSinMensajes(respondedor);
        }
        control<QCheckBox>(*v, "chkCaratula")->setChecked(true);
        control<QCheckBox>(*v, "chkTipologia")->setChecked(true);
        exigir(control<QCheckBox>(*v, "chkCalculo")->isChecked(), QStringLiteral("el informe de cálculo no quedó marcado"));

        std::vector<double> tiempos, cpu;
        for (int i = 0; i < kCalentamiento + corridas; ++i) {
            QDir dir(carpeta);
            for (const QString &f : dir.entryList(QDir::Files))
                dir.remove(f);
            // El cuadro de mensaje final es parte de la corrida: se contesta en la primera vuelta.
            Respondedor respondedor(0);
            const Reloj reloj;
            pulsar(control<QPushButton>(*v, "cmdSiguiente"), QStringLiteral("Imprimir"));
            const double ms = reloj.pared();
            const double msCpu = reloj.cpuUsada();
            exigir(respondedor.vistos().size() == 1 && !respondedor.vistos().first().startsWith(u"No se pudo"),
                   QStringLiteral("la impresión dijo: ") + respondedor.vistos().join(QStringLiteral(" | ")));
            const QFileInfoList pdfs = dir.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
            exigir(pdfs.size() == 3, QStringLiteral("salieron %1 documentos en lugar de 3").arg(pdfs.size()));
            for (const QFileInfo &pdf : pdfs)
                exigir(pdf.size() > 1000, QStringLiteral("%1 está casi vacío").arg(pdf.fileName()));
            if (i >= kCalentamiento) {
                tiempos.push_back(ms);
                cpu.push_back(msCpu);
            }
        }
        std::printf("impresión de los tres documentos a PDF: mediana %.2f ms, CPU %.2f ms (%d corridas)\n",
                    mediana(tiempos), mediana(cpu), corridas);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "impresión: %s\n", e.what());
        return 1;
    }
    return 0;
}

int medirMdb(const QString &ruta, int corridas)
{
    if (!tabicor::lectorMdbDisponible()) {
        std::fprintf(stderr, "Esta compilación no lee archivos de Access (falta libmdb).\n");
        return 1;
    }
    std::vector<double> tiempos, cpu;
    int tablas = 0;
    for (int i = 0; i < kCalentamiento + corridas; ++i) {
        tabicor::basedatos::Base db;
        const Reloj reloj;
        db.abrirEnMemoria();
        try {
            tabicor::importarMdb(ruta, db);
        } catch (const tabicor::ErrorCatalogo &e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(ruta), qPrintable(e.descripcion()));
            return 1;
        }
        const double ms = reloj.pared();
        const double msCpu = reloj.cpuUsada();
        tabicor::basedatos::Sentencia st(db, "SELECT count(*) FROM sqlite_master WHERE type='table'");
        if (st.avanzar())
            tablas = static_cast<int>(st.entero(0));
        if (i >= kCalentamiento) {
            tiempos.push_back(ms);
            cpu.push_back(msCpu);
        }
    }
    std::printf("lectura de %s (%.1f MB, %d tablas) a una base en memoria: mediana %.2f ms, CPU %.2f ms "
                "(%d corridas)\n",
                qPrintable(QFileInfo(ruta).fileName()), QFileInfo(ruta).size() / 1048576.0, tablas,
                mediana(tiempos), mediana(cpu), corridas);
    return 0;
}

} // namespace banco
