// La medición de rendimiento del asistente. Se corre fuera de pantalla, junto al catálogo que se
// entrega (Tabicor.db en la carpeta de este programa):
//   --arranque          el arranque como lo hace el programa, hasta que la ventana se ve quieta
//   --vacia             lo mismo para una ventana vacía del mismo tamaño (la referencia)
//   --vacia-texto       la ventana vacía con una línea de texto: lo que cuesta mostrar un texto
//   --recorridos        un recorrido entero por familia, medido dentro del proceso
//   --impresion [--documentos CARPETA]
//                       la impresión de los tres documentos a PDF, medida dentro del proceso (los
//                       documentos de la última corrida quedan en CARPETA, para mirarlos)
//   --mdb ARCHIVO       un archivo de Access leído entero a una base en memoria
//   --plantilla         el llenado de plantillas con 5.000 a 50.000 marcadores de campo y otras
//                       tantas expresiones, con una fuente sustituta: el tiempo del llenado mismo
//   --obra              una obra de 200 partidas: abrirla en la ventana de la obra y cambiar una partida
//   --cortes            la lista de cortes de una obra de 200 partidas
//   --comparar          la comparación de una pared con las 25 paredes del catálogo, con precios
//   --plano             la primera página de un plano de 50 páginas, y mover un punto en una obra
//                       de 200 partidas trazadas
//   --importacion       la vista previa de una lista de proveedor de 3.000 filas: abrirla, saltar
//                       una fila, asignar otra y saltar todas las filas sin pareja
//   --corridas N        corridas medidas de las cifras del proceso (21 si no se dice), tras calentar
// Los dos modos de arranque no imprimen nada: los mide un cronómetro del proceso entero.
#include "arranque.h"
#include "comparar.h"
#include "cortes.h"
#include "importacion.h"
#include "obra.h"
#include "plano.h"
#include "plantilla.h"
#include "recorrido.h"

#include "app/frmTabicor.h"

#include <QFile>
#include <QLabel>
#include <cstdio>

namespace {

int arrancar()
{
    QApplication::setApplicationName(QStringLiteral("AsistenteTabicor"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    tabicor::prepararAplicacion();
    // Un arranque fallido esperaría para siempre en su cuadro de mensaje: medirlo no tiene sentido.
    if (!QFile::exists(tabicor::Conexion::rutaCatalogo(QCoreApplication::applicationDirPath()))) {
        std::fprintf(stderr, "No está el catálogo junto al programa de medición.\n");
        return 2;
    }
    tabicor::frmTabicor ventana;
    if (!ventana.Form_Load())
        return 2;
    return banco::mostrarHastaQuieta(ventana);
}

int vacia(bool conTexto)
{
    QWidget ventana;
    ventana.setFixedSize(7290 / 15, 4275 / 15);
    if (conTexto)
        (new QLabel(QStringLiteral("Asistente de selección TABICOR"), &ventana))->move(8, 8);
    return banco::mostrarHastaQuieta(ventana);
}

void uso()
{
    std::fprintf(stderr, "uso: tabicor_bench --arranque | --vacia | --vacia-texto | --recorridos | "
                         "--impresion [--documentos CARPETA] | --mdb ARCHIVO | --plantilla | --obra | --cortes | --comparar | --plano | --importacion"
                         "  [--corridas N]\n");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments().mid(1);
    int corridas = 21;
    const qsizetype iCorridas = args.indexOf(QStringLiteral("--corridas"));
    if (iCorridas >= 0) {
        bool ok = false;
        corridas = args.value(iCorridas + 1).toInt(&ok);
        if (!ok || corridas < 1) {
            uso();
            return 2;
        }
    }
    const QString modo = args.value(0);
    if (modo == u"--arranque")
        return arrancar();
    if (modo == u"--vacia")
        return vacia(false);
    if (modo == u"--vacia-texto")
        return vacia(true);
    if (modo == u"--recorridos")
        return banco::medirRecorridos(corridas);
    if (modo == u"--impresion") {
        const qsizetype i = args.indexOf(QStringLiteral("--documentos"));
        return banco::medirImpresion(corridas, i >= 0 ? args.value(i + 1) : QString());
    }
    if (modo == u"--cortes")
        return banco::medirCortes(corridas);
    if (modo == u"--comparar")
        return banco::medirComparacion(corridas);
    if (modo == u"--plantilla")
        return banco::medirPlantilla(iCorridas >= 0 ? corridas : 5);
    if (modo == u"--importacion")
        return banco::medirImportacion(corridas);
    if (modo == u"--obra")
        return banco::medirObra(corridas);
    if (modo == u"--plano")
        return banco::medirPlano(corridas);
    if (modo == u"--mdb" && args.size() >= 2)
        return banco::medirMdb(args.at(1), corridas);
    uso();
    return 2;
}
