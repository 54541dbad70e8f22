#include "app/aplicacion.h"
#include "app/frmTabicor.h"
#include "app/ventana_obra.h"
#include "obra/orden_materiales.h"
#include "obra/ruta_argumento.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // Sin ventana: la tabla de materiales de una obra, para otras herramientas.
    if (argc >= 2 && std::strcmp(argv[1], "--materiales") == 0) {
        QCoreApplication app(argc, argv);
        QTextStream salida(stdout);
        QTextStream errores(stderr);
        if (argc != 3) {
            errores << QStringLiteral("Uso: AsistenteTabicor --materiales ARCHIVO.obra\n");
            return 2;
        }
        return tabicor::ordenMateriales(tabicor::rutaDeArgumento(argv[2]), QCoreApplication::applicationDirPath(), salida,
                                        errores);
    }
    tabicor::Aplicacion app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("AsistenteTabicor"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    tabicor::prepararAplicacion();
    tabicor::frmTabicor ventana;
    const bool cargado = ventana.Form_Load();
    ventana.show();
    // Una obra pasada al abrir (desde el administrador de archivos, por ejemplo) se abre al lado.
    if (cargado && argc >= 2 && argv[1][0] != '-')
        ventana.ventanaObra().abrirArchivo(tabicor::rutaDeArgumento(argv[1]));
    return app.exec();
}
