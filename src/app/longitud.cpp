// La longitud de la pared o el perímetro del local, junto a la superficie: opcional, con las
// mismas reglas de escritura que la superficie.
#include "frmTabicor.h"

#include "calc/entrada_numerica.h"
#include "selection/cadenas.h"

#include <QKeyEvent>

namespace tabicor {

void frmTabicor::conectarLongitud()
{
    // Entre ">" y "Agregar a la obra", en la fila de la superficie; en twips como el resto.
    lblLongitud = new QLabel(Frame1);
    lblLongitud->setObjectName(QStringLiteral("lblLongitud"));
    lblLongitud->setGeometry(3525 / 15, 240 / 15, 915 / 15, 255 / 15);
    txtLongitud = new QLineEdit(Frame1);
    txtLongitud->setObjectName(QStringLiteral("txtLongitud"));
    txtLongitud->setGeometry(4455 / 15, 210 / 15, 735 / 15, 315 / 15);
    txtLongitud->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtLongitud->setStyleSheet(txtM2->styleSheet());
    txtLongitud->setAccessibleName(nombreLongitud(codigoFamilia(Familia::Paredes)) + QStringLiteral(" en m (opcional)"));
    lblLongitudM = new QLabel(QStringLiteral("m"), Frame1);
    lblLongitudM->setObjectName(QStringLiteral("lblLongitudM"));
    lblLongitudM->setGeometry(5220 / 15, 240 / 15, 180 / 15, 255 / 15);
    lblLongitud->setBuddy(txtLongitud);
    setTabOrder(txtM2, txtLongitud);
    setTabOrder(txtLongitud, cmdCalcular);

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
    const QString nombre = nombreLongitud(codigoFamilia(m_familia)) + QStringLiteral(" en m (opcional)");
    txtLongitud->setAccessibleName(nombre);
    txtLongitud->setToolTip(nombre + QStringLiteral(": sin ella se estima y el informe lo dice"));
    const QSignalBlocker bloqueo(txtLongitud);
    txtLongitud->clear();
}

LongitudCalculo frmTabicor::longitudUsada() const
{
    const QString familia = codigoFamilia(m_familia);
    const double superficie = valorNumerico(txtM2->text(), separadorDecimal());
    std::optional<double> escrita;
    if (!txtLongitud->text().isEmpty())
        escrita = valorNumerico(txtLongitud->text(), separadorDecimal());
    // Una pared se estima con la altura elegida en su lista, que es la que el usuario dijo tener.
    double altura = kAlturaHabitual;
    if (m_familia == Familia::Paredes) {
        const QVariant elegida = seleccion::valorAltura(cmbAltMaxima->idSeleccionado());
        if (elegida.typeId() == QMetaType::Double || elegida.typeId() == QMetaType::LongLong)
            altura = elegida.toDouble();
    }
    return longitudCalculo(familia, superficie, escrita, altura);
}

void frmTabicor::agregarAvisoLongitud(QString &texto2) const
{
    const QString aviso = avisoLongitudEstimada(longitudUsada());
    if (!aviso.isEmpty())
        texto2 = texto2.isEmpty() ? aviso : aviso + QStringLiteral("\r\n") + texto2;
}

QString frmTabicor::avisoAltura() const
{
    if (m_familia != Familia::Paredes || txtLongitud->text().isEmpty() || !rsResultado || rsResultado->eof() || rsResultado->bof())
        return {};
    const LongitudCalculo l = longitudUsada();
    const double maxima = rsResultado->campo(QStringLiteral("AlturaMaxima")).toDouble();
    if (l.metros <= 0 || maxima <= 0)
        return {};
    const double altura = std::round(l.superficie / l.metros * 100) / 100;
    if (altura <= maxima)
        return {};
    return QStringLiteral("Con %1 m² y %2 m de largo la pared tiene %3 m de alto, y el sistema elegido admite hasta %4 m: "
                          "no sirve para esa pared. Elija un sistema de mayor altura máxima.")
        .arg(textoNumero(l.superficie), textoNumero(l.metros), textoNumero(altura), textoNumero(maxima));
}

} // namespace tabicor
