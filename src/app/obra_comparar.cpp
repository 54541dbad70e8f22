// La comparación de una partida de la obra con los sistemas de su uso, y el cambio de su sistema.
#include "ventana_comparacion.h"
#include "ventana_obra.h"

#include "catalog/error_catalogo.h"
#include "obra/calculo_obra.h"
#include "panel_presupuesto.h"

namespace tabicor {

// The comparison window gets a copy of the selected partida. Writing a chosen system back into the
// obra goes through the alElegir callback set below.
void VentanaObra::compararPartida()
{
    const int fila = grdPartidas->currentRow();
    if (fila < 0 || fila >= static_cast<int>(m_obra.partidas.size()))
        return;
    const size_t indice = static_cast<size_t>(fila);
    VentanaComparacion::Datos datos;
    datos.partida = m_obra.partidas[indice];
    try {
        datos.sistemas = sistemasComparables(m_cn, criterioDePartida(m_cn, datos.partida));
    } catch (const ErrorCatalogo &e) {
        avisar(QStringLiteral("No se pudieron leer los sistemas del mismo uso: %1.").arg(e.descripcion()));
        return;
    }
    // The criterion comes from the partida itself, so an empty list is reported as its system no
    // longer being in the catalog.
    if (datos.sistemas.empty()) {
        avisar(QStringLiteral("El sistema de la partida %1 ya no está en el catálogo: no hay con qué compararlo.")
                   .arg(descripcionPartida(m_obra, indice)));
        return;
    }
    datos.cotizacion = m_obra.cotizacion;
    datos.lista = m_presupuesto->lista();
    // An invalid date in the budget panel falls back to the current date.
    datos.hoy = m_presupuesto->hoy.isValid() ? m_presupuesto->hoy : QDate::currentDate();
    datos.nombreObra = m_obra.nombre;
    datos.textoElegir = QStringLiteral("&Usar en la partida");
    VentanaComparacion v(m_cn, std::move(datos), this);
    // The callback captures the index, not a reference to the partida, and cambiarSistemaPartida
    // checks that index against the current size before using it.
    v.alElegir = [this, indice](const SistemaComparable &s, const Partida &) { return cambiarSistemaPartida(indice, s); };
    mostrarComparacion(v);
}

bool VentanaObra::cambiarSistemaPartida(size_t indice, const SistemaComparable &sistema)
{
    if (indice >= m_obra.partidas.size())
        return false;
    Partida &p = m_obra.partidas[indice];
    // Choosing the system the partida already has counts as success, with no recalculation and no
    // recorded change.
    if (p.familia == sistema.familia && p.tipoCielorraso == sistema.tipoCielorraso && p.idSistema == sistema.id)
        return true;
    const Partida antes = p;
    // If recalculation fails, the saved copy is restored and recalculated again. The false result
    // then goes back to the comparison window through its callback.
    p = partidaConSistema(p, sistema);
    if (!recalcular()) {
        m_obra.partidas[indice] = antes;
        recalcular();
        return false;
    }
    registrarCambio(QStringLiteral("cambiar el sistema de la partida %1").arg(indice + 1));
    grdPartidas->selectRow(static_cast<int>(indice));
    return true;
}

} // namespace tabicor
