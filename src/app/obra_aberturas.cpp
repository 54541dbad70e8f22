// Las aberturas de una partida desde la ventana de la obra.
#include "ventana_obra.h"

#include "dialogo_aberturas.h"
#include "catalog/error_catalogo.h"
#include "obra/aberturas_partida.h"

namespace tabicor {

// Works on the row selected in grdPartidas. When nothing is selected, currentRow gives -1, and the
// method returns without a message, as it does for any row outside the partidas.
void VentanaObra::editarAberturas()
{
    const int fila = grdPartidas->currentRow();
    if (fila < 0 || fila >= static_cast<int>(m_obra.partidas.size()))
        return;
    Partida &p = m_obra.partidas[static_cast<size_t>(fila)];
    const QString nombre = descripcionPartida(m_obra, static_cast<size_t>(fila));
    // Ceilings are turned away before the catalog is queried, so they cause no catalog read.
    if (p.familia == Familia::Cielorrasos) {
        avisar(QStringLiteral("La partida %1 es un cielorraso: no lleva puertas, ventanas ni esquinas exteriores.").arg(nombre));
        return;
    }
    try {
        // A false answer and an ErrorCatalogo both leave the partida untouched; only the message
        // shown differs.
        if (!reglasAberturasPartida(m_cn, p)) {
            avisar(QStringLiteral("El catálogo no dice qué cambian las aberturas en el sistema de la partida %1: no se le "
                                  "pueden agregar puertas, ventanas ni esquinas.")
                       .arg(nombre));
            return;
        }
    } catch (const ErrorCatalogo &e) {
        avisar(QStringLiteral("No se pudieron leer las reglas de las aberturas: %1.").arg(e.descripcion()));
        return;
    }
    DialogoAberturas dialogo(QStringLiteral("de la partida %1").arg(nombre), panoPartida(p), p.aberturas, p.esquinas, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // Accepting the dialog without any change records no undo step and skips recalculation.
    if (dialogo.aberturas() == p.aberturas && dialogo.esquinas() == p.esquinas)
        return;
    // The whole partida is copied so that a failed recalculation can put it back. The second
    // recalcular rebuilds the results from the restored data, and its result is not checked.
    const Partida antes = p;
    p.aberturas = dialogo.aberturas();
    p.esquinas = dialogo.esquinas();
    if (!recalcular()) {
        m_obra.partidas[static_cast<size_t>(fila)] = antes;
        recalcular();
        return;
    }
    // The change is named with the 1-based row, so row 0 is reported as partida 1.
    registrarCambio(QStringLiteral("cambiar las aberturas de la partida %1").arg(fila + 1));
    grdPartidas->selectRow(fila);
}

} // namespace tabicor
