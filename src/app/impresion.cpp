// The print options and the three printed documents.
#include "frmTabicor.h"

namespace tabicor {

void frmTabicor::conectarImpresion() {}
void frmTabicor::HabilitarImpresion() {}
void frmTabicor::ImprimirCaratula() {}
void frmTabicor::ImprimirEspecificacion() {}
void frmTabicor::ImprimirCalculo() {}
void frmTabicor::ImprimirGrilla() {}

} // namespace tabicor
