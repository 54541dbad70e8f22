#include "orden_materiales.h"

#include "calculo_obra.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"

#include <new>

namespace tabicor {

int ordenMateriales(const QString &rutaObra, const QString &carpetaPrograma, QTextStream &salida, QTextStream &errores)
{
    try {
        const Obra obra = abrirObra(rutaObra);
        Conexion cn;
        try {
            cn.abrirCatalogo(carpetaPrograma);
        } catch (const ErrorCatalogo &e) {
            errores << QStringLiteral("No se pudo abrir el catálogo: %1\n").arg(e.textoParaUsuario());
            return 2;
        }
        const std::vector<MaterialObra> materiales = materialesObra(cn, obra);
        QStringList noAptas;
        try {
            noAptas = partidasNoAptas(cn, obra);
        } catch (const ErrorCatalogo &e) {
            errores << QStringLiteral("No se pudo juzgar si las partidas son aptas: %1\n").arg(e.textoParaUsuario());
            return 2;
        }
        salida << csvMateriales(materiales, noAptas);
        salida.flush();
        // La tabla sale entera; quien la usa sabe por la salida que una partida no se construye así.
        for (const QString &linea : noAptas)
            errores << linea << u'\n';
        errores.flush();
        return noAptas.isEmpty() ? 0 : 1;
    } catch (const ErrorObra &e) {
        errores << e.mensaje() << u'\n';
        return 2;
    } catch (const std::bad_alloc &) {
        errores << QStringLiteral("No se pudo calcular la obra: %1.\n").arg(textoDesmedido());
        return 2;
    }
}

} // namespace tabicor
