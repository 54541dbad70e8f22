// The assistant's benchmark. Run offscreen, beside the shipped catalogue (Tabicor.db in this
// program's folder):
//   --arranque          start-up as the program does it, until the window is shown and idle
//   --vacia             the same for an empty window of the same size (the baseline)
//   --vacia-texto       the empty window with one line of text: what showing any text costs
//   --recorridos        one whole walk per family, timed in process
//   --impresion [--documentos CARPETA]
//                       the print run of the three documents to PDF, timed in process (the
//                       last run's documents stay in CARPETA, to look at them)
//   --mdb ARCHIVO       an Access file read whole into an in-memory database
//   --plantilla         template filling with 5,000 to 50,000 field markers and as many
//                       expressions, from a stand-in source: the filling's own time
//   --corridas N        timed runs for the in-process figures (21 unless told), after warm-up
// The two start-up modes print nothing: a whole-process timer measures them.
#include "arranque.h"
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
    // A failed start would wait on its message box forever: measuring it makes no sense.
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
                         "--impresion [--documentos CARPETA] | --mdb ARCHIVO | --plantilla  [--corridas N]\n");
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
    if (modo == u"--plantilla")
        return banco::medirPlantilla(iCorridas >= 0 ? corridas : 5);
    if (modo == u"--mdb" && args.size() >= 2)
        return banco::medirMdb(args.at(1), corridas);
    uso();
    return 2;
}
