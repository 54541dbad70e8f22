// The question lists of the three families.
#include "frmTabicor.h"

namespace tabicor {

namespace {
void mostrarPagina(frmTabicor *f, QWidget *pagina, ListaPregunta *primera, ListaPregunta *ultima)
{
    f->cmdSiguiente->setEnabled(ultima->haySeleccion());
    f->cmdAnterior->setEnabled(true);
    f->frmSeleccion1->setEnabled(false);
    f->frmSeleccion1->setVisible(false);
    pagina->setEnabled(true);
    pagina->setVisible(true);
    primera->setFocus();
}
} // namespace

void frmTabicor::conectarSeleccion() {}

void frmTabicor::CargarUsosParedes()
{
    mostrarPagina(this, frmParedes, cmbUso, cmbAislacion);
}

void frmTabicor::CargarUsosRevestimientos()
{
    mostrarPagina(this, frmRevestimientos, cmbRevUsoGral, cmbRevEspFin);
}

void frmTabicor::CargarUsosCielorrasos()
{
    mostrarPagina(this, frmCielorraso, cmbCielUsoGral, cmbEstruc);
}

} // namespace tabicor
