// La obra medida sobre el plano: lo que la ventana del plano cambia en la obra, siempre por aquí para
// que la tabla, los materiales, los cortes y el presupuesto se calculen de nuevo.
#include "ventana_obra.h"
#include "ventana_plano.h"

namespace tabicor {

bool VentanaObra::cambiarPartida(size_t indice, const Partida &partida)
{
    if (indice >= m_obra.partidas.size())
        return false;
    const int fila = grdPartidas->currentRow();
    Partida antes = std::exchange(m_obra.partidas[indice], partida);
    if (!recalcular()) {
        m_obra.partidas[indice] = std::move(antes);
        recalcular();
        emit obraCambiada();
        return false;
    }
    registrarCambio(QStringLiteral("cambiar en el plano la partida %1").arg(indice + 1));
    if (fila >= 0)
        grdPartidas->selectRow(fila);
    return true;
}

void VentanaObra::quitarPartidaEn(size_t indice)
{
    if (indice >= m_obra.partidas.size())
        return;
    m_obra.partidas.erase(m_obra.partidas.begin() + static_cast<std::ptrdiff_t>(indice));
    recalcular();
    registrarCambio(QStringLiteral("quitar la partida %1 con su trazo").arg(indice + 1));
}

void VentanaObra::fijarPlano(const std::optional<PlanoObra> &plano)
{
    if (m_obra.plano == plano)
        return;
    m_obra.plano = plano;
    mostrarPartidas(); // el aviso de un plano que falta
    registrarCambio(QStringLiteral("cambiar el plano de la obra"));
}

VentanaPlano &VentanaObra::ventanaPlano()
{
    if (!m_ventanaPlano)
        m_ventanaPlano = std::make_unique<VentanaPlano>(*this);
    return *m_ventanaPlano;
}

} // namespace tabicor
