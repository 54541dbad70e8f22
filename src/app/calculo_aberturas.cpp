// Las aberturas y esquinas de la pared o el revestimiento que calcula la página: el botón, su
// diálogo y lo que cambia en la tabla.
#include "frmTabicor.h"

#include "dialogo_aberturas.h"
#include "calc/medida.h"
#include "obra/aberturas_partida.h"

namespace tabicor {

void frmTabicor::conectarAberturas()
{
    connect(cmdAberturas, &QPushButton::clicked, this, [this] { cmdAberturas_Click(); });
}

void frmTabicor::cmdAberturas_Click()
{
    if (m_familia == Familia::Cielorrasos) {
        msgBox(QStringLiteral("Un cielorraso no lleva puertas, ventanas ni esquinas exteriores."), Icono::Informacion,
               QStringLiteral("Aberturas"));
        return;
    }
    std::optional<ReglasAberturas> reglas;
    std::optional<Partida> partida;
    if (!leerCatalogo(QStringLiteral("las reglas de las aberturas"), [&] {
            partida = partidaPagina();
            if (partida)
                reglas = reglasAberturasPartida(cnBase, *partida);
        })
        || !partida)
        return;
    if (!reglas) {
        msgBox(QStringLiteral("El catálogo no dice qué cambian las aberturas en este sistema: no se le pueden agregar "
                              "puertas, ventanas ni esquinas."),
               Icono::Informacion, QStringLiteral("Aberturas"));
        return;
    }
    // El paño sale de la superficie (y la longitud o la altura): sin ella no se sabe qué cabe.
    if (!medidaValida(partida->superficie)) {
        msgBox(QStringLiteral("Escriba primero la superficie: con ella se sabe qué aberturas caben."),
               Icono::Informacion, QStringLiteral("Aberturas"));
        txtM2->setFocus();
        return;
    }
    const QString nombre = m_familia == Familia::Revestimientos ? QStringLiteral("del revestimiento") : QStringLiteral("de la pared");
    DialogoAberturas dialogo(nombre, panoPartida(*partida), m_aberturas, m_esquinas, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    m_aberturas = dialogo.aberturas();
    m_esquinas = dialogo.esquinas();
    // La tabla que se ve es de la pared sin esos cambios: se calcula de nuevo.
    if (chkCalculo->isEnabled())
        cmdCalcular_Click();
}

} // namespace tabicor
