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
        salida << csvMateriales(materialesObra(cn, obra));
        salida.flush();
        return 0;
    } catch (const ErrorObra &e) {
        errores << e.mensaje() << u'\n';
        return 2;
    } catch (const std::bad_alloc &) {
        errores << QStringLiteral("No se pudo calcular la obra: %1.\n").arg(textoDesmedido());
        return 2;
    }
}

} // namespace tabicor
