// La obra al lado del asistente: el botón que agrega el sistema calculado y la ventana de la obra.
#include "frmTabicor.h"
#include "ventana_obra.h"

#include "calc/entrada_numerica.h"
#include "calc/medida.h"

#include <QInputDialog>
#include <cmath>

namespace tabicor {

void frmTabicor::conectarObra()
{
    connect(cmdAgregarObra, &QPushButton::clicked, this, [this] { cmdAgregarObra_Click(); });
    connect(cmdObra, &QPushButton::clicked, this, [this] { ventanaObra().mostrar(); });

    pedirNombrePartida = [this]() -> std::optional<QString> {
        bool aceptado = false;
        const QString nombre = QInputDialog::getText(this, QStringLiteral("Agregar a la obra"),
                                                     QStringLiteral("Nombre corto de la partida (puede quedar vacío):"),
                                                     QLineEdit::Normal, QString(), &aceptado);
        if (!aceptado)
            return std::nullopt;
        return nombre;
    };
}

VentanaObra &frmTabicor::ventanaObra()
{
    if (!m_ventanaObra)
        m_ventanaObra = new VentanaObra(cnBase, this);
    return *m_ventanaObra;
}

void frmTabicor::cmdAgregarObra_Click()
{
    if (!chkCalculo->isEnabled())
        return;
    std::optional<Partida> leida;
    if (!leerCatalogo(QStringLiteral("el sistema elegido"), [&] { leida = partidaPagina(); }) || !leida)
        return;
    Partida &p = *leida;
    const std::optional<QString> nombre = pedirNombrePartida();
    if (!nombre)
        return;
    p.nombre = nombre->simplified().left(kLargoNombrePartida);
    ventanaObra().agregarPartida(p);
}

std::optional<Partida> frmTabicor::partidaPagina()
{
    if (!rsResultado || rsResultado->eof() || rsResultado->bof())
        return std::nullopt;
    Partida p;
    p.familia = m_familia;
    p.tipoCielorraso = m_familia == Familia::Cielorrasos ? m_tipoCielorraso : TipoCielorraso::Ninguno;
    p.idSistema = rsResultado->campo(QStringLiteral("Id"));
    p.superficie = redondearMedida(valorNumerico(txtM2->text(), separadorDecimal()));
    // Solo la longitud escrita, y la altura elegida: la obra estima la que falta con la misma regla
    // que esta página, y lo dice.
    if (!txtLongitud->text().isEmpty())
        p.longitud = redondearMedida(valorNumerico(txtLongitud->text(), separadorDecimal()));
    if (const std::optional<double> altura = alturaElegida())
        p.altura = medidaValida(redondearMedida(*altura));
    if (m_familia != Familia::Cielorrasos) {
        p.aberturas = m_aberturas;
        p.esquinas = m_esquinas;
    }
    return p;
}

bool frmTabicor::cerrarObra()
{
    if (!m_ventanaObra)
        return true;
    if (!m_ventanaObra->confirmarDescarte())
        return false;
    m_ventanaObra->hide();
    return true;
}

} // namespace tabicor
