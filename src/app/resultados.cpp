// The searches of matching systems, browsing them and their data sheet.
#include "frmTabicor.h"

namespace tabicor {

void frmTabicor::conectarResultados() {}
void frmTabicor::BuscarParedes() {}
void frmTabicor::BuscarRevestimientos() {}
void frmTabicor::BuscarCielorrasos() {}
void frmTabicor::MostrarSistema() {}
void frmTabicor::ActualizarNavegacion() {}
void frmTabicor::cmdSiguienteReg_Click() {}
void frmTabicor::cmdAnteriorReg_Click() {}

} // namespace tabicor
