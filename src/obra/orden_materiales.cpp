/*
 * Runs a command-line order over a saved obra and turns every outcome into an exit code, with a
 * Spanish line on the error stream whenever something fails. correrOrdenObra opens the obra first,
 * then the catalog from the program folder, and hands both to the given calculation.
 * ordenMateriales plugs in the consolidated CSV plus one warning per partida that is not suitable.
 */
#include "orden_materiales.h"

#include "calculo_obra.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"

#include <new>

namespace tabicor {

int correrOrdenObra(const QString &rutaObra, const QString &carpetaPrograma, QTextStream &salida, QTextStream &errores,
                    const std::function<ResultadoOrden(const Obra &, const Conexion &)> &calcular)
{
    try {
        const Obra obra = abrirObra(rutaObra);
        Conexion cn;
        try {
            // Opening the catalog has its own catch, so its failure reads as "could not open the
            // catalog" and not as the later calculation message.
            cn.abrirCatalogo(carpetaPrograma);
        } catch (const ErrorCatalogo &e) {
            errores << QStringLiteral("No se pudo abrir el catálogo: %1\n").arg(e.textoParaUsuario());
            return 2;
        }
        const ResultadoOrden r = calcular(obra, cn);
        salida << r.texto;
        salida.flush();
        for (const QString &linea : r.avisos)
            errores << linea << u'\n';
        errores.flush();
        // With two unsuitable partidas, the text is still written, two error lines follow, and the
        // result is 1.
        return r.avisos.isEmpty() ? 0 : 1;
    } catch (const ErrorObra &e) {
        errores << e.mensaje() << u'\n';
        return 2;
    } catch (const ErrorCatalogo &e) {
        errores << QStringLiteral("No se pudo calcular la obra: %1\n").arg(e.textoParaUsuario());
        return 2;
    } catch (const std::bad_alloc &) {
        errores << QStringLiteral("No se pudo calcular la obra: %1.\n").arg(textoDesmedido());
        return 2;
    } catch (...) {
        // Ninguna falla termina el programa a la fuerza ni deja la salida sin su línea en castellano.
        errores << QStringLiteral("No se pudo calcular la obra por una falla inesperada del programa. No se escribió nada.\n");
        return 2;
    }
}

QStringList avisosNoAptas(const Conexion &cn, const Obra &obra)
{
    try {
        return partidasNoAptas(cn, obra);
    } catch (const ErrorCatalogo &e) {
        // Rethrown as ErrorObra so correrOrdenObra prints this message unchanged and returns 2.
        throw ErrorObra(QStringLiteral("No se pudo juzgar si las partidas son aptas: %1").arg(e.textoParaUsuario()));
    }
}

int ordenMateriales(const QString &rutaObra, const QString &carpetaPrograma, QTextStream &salida, QTextStream &errores)
{
    return correrOrdenObra(rutaObra, carpetaPrograma, salida, errores, [](const Obra &obra, const Conexion &cn) {
        const std::vector<MaterialObra> materiales = materialesObra(cn, obra);
        const QStringList noAptas = avisosNoAptas(cn, obra);
        // La tabla sale entera; quien la usa sabe por los avisos que una partida no se construye así.
        return ResultadoOrden{csvMateriales(materiales, noAptas), noAptas};
    });
}

} // namespace tabicor
