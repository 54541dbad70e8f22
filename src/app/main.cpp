#include "app/aplicacion.h"
#include "app/frmTabicor.h"
#include "app/linea_ordenes.h"
#include "app/ventana_obra.h"
#include "comparar/orden_comparar.h"
#include "obra/orden_materiales.h"
#include "obra/ruta_argumento.h"
#include "precios/cotizar.h"
#include "precios/productos_catalogo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

int main(int argc, char *argv[])
try {
    // La línea de órdenes se lee antes de crear nada: la ayuda, la versión, los errores y la
    // tabla de materiales no abren ninguna ventana ni necesitan pantalla.
    QStringList argumentos;
    // Un nombre de archivo llega como bytes: uno que no es UTF-8 no tiene forma exacta en QString.
    for (int i = 0; i < argc; ++i)
        argumentos << (i > 0 && argv[i][0] != '-' ? tabicor::rutaDeArgumento(argv[i]) : QString::fromLocal8Bit(argv[i]));
    const tabicor::LineaOrdenes orden = tabicor::leerLineaOrdenes(argumentos);
    if (orden.accion != tabicor::LineaOrdenes::Accion::Ventana) {
        QCoreApplication app(argc, argv);
        QTextStream salida(stdout);
        QTextStream errores(stderr);
        switch (orden.accion) {
        case tabicor::LineaOrdenes::Accion::Ayuda:
            salida << tabicor::textoAyuda(QFileInfo(argumentos.value(0)).fileName());
            return 0;
        case tabicor::LineaOrdenes::Accion::Version:
            salida << QStringLiteral("AsistenteTabicor " TABICOR_VERSION "\n");
            return 0;
        case tabicor::LineaOrdenes::Accion::Materiales:
            return tabicor::ordenMateriales(orden.archivo, QCoreApplication::applicationDirPath(), salida, errores);
        case tabicor::LineaOrdenes::Accion::Presupuesto:
            // La lista del usuario está en su carpeta de datos, que se nombra con el del programa.
            QCoreApplication::setApplicationName(QStringLiteral("AsistenteTabicor"));
            return tabicor::ordenPresupuesto(orden.archivo, QCoreApplication::applicationDirPath(), tabicor::rutaListaPrecios(),
                                             QDate::currentDate(), salida, errores);
        case tabicor::LineaOrdenes::Accion::Productos:
            return tabicor::ordenProductos(QCoreApplication::applicationDirPath(), salida, errores);
        case tabicor::LineaOrdenes::Accion::Comparar:
            QCoreApplication::setApplicationName(QStringLiteral("AsistenteTabicor"));
            return tabicor::ordenComparar(orden.archivo, orden.partida, QCoreApplication::applicationDirPath(),
                                          tabicor::rutaListaPrecios(), QDate::currentDate(), salida, errores);
        default:
            errores << orden.error << '\n';
            return tabicor::kSalidaUsoIncorrecto;
        }
    }
    tabicor::Aplicacion app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("AsistenteTabicor"));
    QApplication::setApplicationVersion(QStringLiteral(TABICOR_VERSION));
    tabicor::prepararAplicacion();
    tabicor::frmTabicor ventana;
    const bool cargado = ventana.Form_Load();
    ventana.show();
    // Lo que quedó sin guardar la última vez (un corte de luz) se ofrece antes que nada.
    if (cargado && tabicor::hayObraPorRecuperar())
        ventana.ventanaObra().ofrecerRecuperacion();
    // Una obra pasada al abrir (desde el administrador de archivos, por ejemplo) se abre al lado.
    if (cargado && !orden.archivo.isEmpty())
        ventana.ventanaObra().abrirArchivo(orden.archivo);
    return app.exec();
} catch (...) {
    // Lo que ninguna ventana ni orden atrapó no termina el programa con una caída muda.
    std::fputs("AsistenteTabicor: el programa se detuvo por una falla inesperada.\n", stderr);
    return tabicor::kSalidaUsoIncorrecto;
}
