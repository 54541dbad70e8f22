// The surface entry, the template markers and the table of materials.
#include "frmTabicor.h"

namespace tabicor {

void frmTabicor::conectarCalculo() {}
void frmTabicor::txtM2_GotFocus() {}
void frmTabicor::txtM2_Change() {}
void frmTabicor::cmdCalcular_Click() {}
void frmTabicor::CalcularMateriales() {}
void frmTabicor::AjustarTextoGrilla(QString &) {}
void frmTabicor::CompletarPlantilla(QString &, quint8, bool) {}

} // namespace tabicor
