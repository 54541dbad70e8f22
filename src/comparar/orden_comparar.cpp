#include "orden_comparar.h"

#include "comparacion.h"
#include "tabla_comparacion.h"
#include "catalog/error_catalogo.h"
#include "obra/calculo_obra.h"
#include "obra/orden_materiales.h"
#include "precios/cotizar.h"

namespace tabicor {

Comparacion compararPartida(const Conexion &cn, const Obra &obra, qlonglong numero, const ListaPrecios &lista,
                            const QDate &hoy)
{
    if (numero < 1 || numero > qlonglong(obra.partidas.size()))
        throw ErrorObra(QStringLiteral("no hay partida %1: la obra tiene %2.").arg(numero).arg(obra.partidas.size()));
    const Partida &p = obra.partidas[size_t(numero - 1)];
    // Los precios congelados y su día los pone la cuenta de cada sistema, como en el presupuesto.
    return compararSistemas(cn, p, sistemasComparables(cn, criterioDePartida(cn, p)), obra.cotizacion, lista, hoy);
}

QStringList avisosComparacion(const Comparacion &comparacion)
{
    QStringList r;
    for (const FilaComparacion &f : comparacion.filas) {
        const QString sistema = QStringLiteral("El sistema %1 (%2)").arg(f.hoja, f.titulo);
        if (!f.falla.isEmpty())
            r << QStringLiteral("%1 no se pudo calcular: %2").arg(sistema, f.falla);
        else if (!f.noApta.isEmpty())
            r << QStringLiteral("%1 no es apto: %2").arg(sistema, f.noApta);
        if (f.sinPrecio > 0)
            r << QStringLiteral("%1 tiene %2 líneas sin precio.").arg(sistema).arg(f.sinPrecio);
    }
    return r;
}

int ordenComparar(const QString &rutaObra, const QString &numeroPartida, const QString &carpetaPrograma,
                  const QString &rutaLista, const QDate &hoy, QTextStream &salida, QTextStream &errores)
{
    return correrOrdenObra(rutaObra, carpetaPrograma, salida, errores, [&](const Obra &obra, const Conexion &cn) {
        bool numero = false;
        const qlonglong n = numeroPartida.trimmed().toLongLong(&numero);
        if (!numero)
            throw ErrorObra(QStringLiteral("«%1» no es un número de partida.").arg(numeroPartida.left(40)));
        ListaPrecios lista;
        try {
            lista = abrirListaPrecios(rutaLista);
        } catch (const ErrorPrecios &e) {
            throw ErrorObra(e.mensaje());
        }
        try {
            const Comparacion c = compararPartida(cn, obra, n, lista, hoy);
            return ResultadoOrden{csvDeHoja(hojaComparacion(c)), avisosComparacion(c)};
        } catch (const ErrorCatalogo &e) {
            throw ErrorObra(QStringLiteral("No se pudo comparar la partida %1: %2.").arg(n).arg(e.descripcion()));
        } catch (const ErrorPrecios &e) {
            throw ErrorObra(e.mensaje());
        }
    });
}

} // namespace tabicor
