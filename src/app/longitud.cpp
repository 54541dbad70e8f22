// La longitud de la pared o el perímetro del local, junto a la superficie: opcional, con las
// mismas reglas de escritura que la superficie.
#include "frmTabicor.h"

#include "calc/aptitud.h"
#include "calc/entrada_numerica.h"
#include "selection/cadenas.h"

#include <QKeyEvent>

namespace tabicor {

void frmTabicor::conectarLongitud()
{
    txtLongitud->installEventFilter(new FiltroEventos(this, [this](QEvent *e) {
        if (e->type() == QEvent::KeyPress)
            return teclaNumerica(txtLongitud, static_cast<QKeyEvent *>(e));
        if (e->type() == QEvent::FocusIn)
            txtLongitud->selectAll();
        return false;
    }));
    connect(txtLongitud, &QLineEdit::textChanged, this, [this] {
        // Vacía es que no se escribió: solo lo escrito sigue las reglas.
        if (!txtLongitud->text().isEmpty())
            repararMetros(txtLongitud);
        olvidarCalculo();
    });
}

void frmTabicor::prepararLongitud()
{
    const bool cielorraso = m_familia == Familia::Cielorrasos;
    lblLongitud->setText(cielorraso ? QStringLiteral("&Perímetro:") : QStringLiteral("&Longitud:"));
    const QString nombre = nombreLongitud(m_familia) + QStringLiteral(" en m (opcional)");
    txtLongitud->setAccessibleName(nombre);
    txtLongitud->setToolTip(nombre + QStringLiteral(": sin ella se estima y el informe lo dice"));
    const QSignalBlocker bloqueo(txtLongitud);
    txtLongitud->clear();
    lblAvisoMedida->hide();
}

std::optional<double> frmTabicor::alturaElegida() const
{
    // La que el usuario dijo tener: en las paredes la lista es de alturas; en los revestimientos,
    // de textos que la dicen ("Hasta 3,00 m").
    if (m_familia == Familia::Paredes) {
        const QVariant elegida = seleccion::valorAltura(cmbAltMaxima->idSeleccionado());
        if ((elegida.typeId() == QMetaType::Double || elegida.typeId() == QMetaType::LongLong) && elegida.toDouble() > 0)
            return elegida.toDouble();
    } else if (m_familia == Familia::Revestimientos && cmbRevAltMax->currentIndex() >= 0) {
        return alturaDeTexto(cmbRevAltMax->currentText());
    }
    return std::nullopt;
}

LongitudCalculo frmTabicor::longitudUsada() const
{
    const double superficie = valorNumerico(txtM2->text(), separadorDecimal());
    std::optional<double> escrita;
    if (!txtLongitud->text().isEmpty())
        escrita = valorNumerico(txtLongitud->text(), separadorDecimal());
    return longitudCalculo(m_familia, superficie, escrita, alturaElegida().value_or(kAlturaHabitual));
}

void frmTabicor::agregarAvisoLongitud(QString &texto2) const
{
    const QString aviso = avisoLongitudEstimada(longitudUsada());
    if (!aviso.isEmpty())
        texto2 = texto2.isEmpty() ? aviso : aviso + QStringLiteral("\r\n") + texto2;
}

QString frmTabicor::razonNoAptaPagina() const
{
    if (!rsResultado || rsResultado->eof() || rsResultado->bof())
        return {};
    // Como en la obra: sin longitud ni altura elegida, el alto no se conoce y no se juzga.
    if (m_familia != Familia::Cielorrasos && txtLongitud->text().isEmpty() && !alturaElegida())
        return {};
    return razonNoApta(longitudUsada(), alturaMaximaSistema(cnBase, m_familia, rsResultado->campo(QStringLiteral("Id"))));
}

} // namespace tabicor
