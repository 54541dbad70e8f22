/*
 * Lets the user edit the issuer data printed on client quotes and stores it in QSettings.
 * DialogoEmisor fills its boxes from a DatosEmisor. datos() builds the result from m_antes plus
 * what is written, so fields the dialog does not show are carried over. cambiarEmisor always opens
 * the dialog. emisorGuardadoOPedido opens it only when the stored data is not complete, and saves
 * only a result that is accepted and complete.
 */
#include "dialogo_emisor.h"

#include "precios/cotizar.h"
#include "precios/dinero.h"
#include "obra/cotizacion.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tabicor {

namespace {

QPlainTextEdit *textoLargo(const QString &valor, QWidget *padre)
{
    auto *t = new QPlainTextEdit(valor, padre);
    // Tab pasa al control siguiente: en estas cajas no se escriben tabulaciones.
    t->setTabChangesFocus(true);
    // The height cap keeps the three multi-line boxes from stretching the form.
    t->setMaximumHeight(60);
    return t;
}

QLineEdit *linea(const QString &valor, int largo, QWidget *padre)
{
    auto *l = new QLineEdit(valor, padre);
    // setMaxLength also cuts an initial value that is longer than the limit.
    l->setMaxLength(largo);
    return l;
}

std::optional<qint64> porcentajeLeido(const QLineEdit *caja, const std::optional<qint64> &antes)
{
    // A blank box clears the percentage.
    if (caja->text().trimmed().isEmpty())
        return std::nullopt;
    const LecturaImporte l = leerPorcentaje(caja->text());
    // Text that cannot be read as a percentage keeps the value from before instead of clearing it.
    return l.valor ? l.valor : antes;
}

} // namespace

DialogoEmisor::DialogoEmisor(const DatosEmisor &e, QWidget *parent) : QDialog(parent), m_antes(e)
{
    setWindowTitle(QStringLiteral("Datos de quien presupuesta"));
    setObjectName(QStringLiteral("DialogoEmisor"));
    txtNombre = linea(e.nombre, kLargoDatoEmisor, this);
    txtCuit = linea(e.cuit, 20, this);
    cboCondicion = new QComboBox(this);
    cboCondicion->addItems(condicionesIva());
    // On this non-editable combo, a stored condition that is not in the list leaves the first item
    // selected.
    cboCondicion->setCurrentText(e.condicionIva);
    txtDomicilio = linea(e.domicilio, kLargoDatoEmisor, this);
    txtTelefono = linea(e.telefono, 40, this);
    txtLogo = linea(e.logo, 1000, this);
    txtLogo->setPlaceholderText(QStringLiteral("Ruta de un dibujo SVG (opcional)"));
    txtMargen = linea(e.margen ? textoPorcentaje(*e.margen) : QString(), 12, this);
    txtIva = linea(e.iva ? textoPorcentaje(*e.iva) : QString(), 12, this);
    spnValidez = new QSpinBox(this);
    // The range is set before the value, so the stored days are clamped to 0..kDiasValidezMaximos.
    spnValidez->setRange(0, kDiasValidezMaximos);
    spnValidez->setSuffix(QStringLiteral(" días"));
    spnValidez->setValue(e.diasValidez);
    txtPago = textoLargo(e.condicionesPago, this);
    txtAjuste = textoLargo(e.ajustePrecios, this);
    txtAlcance = textoLargo(e.alcance, this);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Nombre o razón social:"), txtNombre);
    form->addRow(QStringLiteral("&CUIT:"), txtCuit);
    form->addRow(QStringLiteral("Condición frente al &IVA:"), cboCondicion);
    form->addRow(QStringLiteral("&Domicilio:"), txtDomicilio);
    form->addRow(QStringLiteral("&Teléfono:"), txtTelefono);
    form->addRow(QStringLiteral("&Logo:"), txtLogo);
    form->addRow(QStringLiteral("&Margen habitual %:"), txtMargen);
    form->addRow(QStringLiteral("I&VA habitual %:"), txtIva);
    form->addRow(QStringLiteral("Validez &habitual:"), spnValidez);
    form->addRow(QStringLiteral("Condiciones de &pago:"), txtPago);
    form->addRow(QStringLiteral("&Ajuste de precios:"), txtAjuste);
    form->addRow(QStringLiteral("Alcance y e&xclusiones:"), txtAlcance);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(new QLabel(QStringLiteral("Se imprimen en cada presupuesto para el cliente; se piden una sola vez."), this));
    todo->addLayout(form);
    todo->addWidget(botones);
    // The width is fixed at 560 and the height follows the layout's size hint.
    resize(560, sizeHint().height());
    txtNombre->setFocus();
}

DatosEmisor DialogoEmisor::datos() const
{
    // Starting from m_antes keeps any DatosEmisor fields this dialog does not edit.
    DatosEmisor e = m_antes;
    e.nombre = txtNombre->text().simplified();
    e.cuit = txtCuit->text().simplified();
    e.condicionIva = cboCondicion->currentText();
    e.domicilio = txtDomicilio->text().simplified();
    e.telefono = txtTelefono->text().simplified();
    e.logo = txtLogo->text().trimmed();
    e.margen = porcentajeLeido(txtMargen, m_antes.margen);
    e.iva = porcentajeLeido(txtIva, m_antes.iva);
    e.diasValidez = spnValidez->value();
    // The multi-line texts are only cut to kLargoTextoCondiciones characters, not simplified, so
    // their line breaks stay.
    e.condicionesPago = txtPago->toPlainText().left(kLargoTextoCondiciones);
    e.ajustePrecios = txtAjuste->toPlainText().left(kLargoTextoCondiciones);
    e.alcance = txtAlcance->toPlainText().left(kLargoTextoCondiciones);
    return e;
}

void cambiarEmisor(QWidget *parent)
{
    QSettings ajustes;
    // The dialog starts from the stored data; Cancel saves nothing.
    DialogoEmisor d(leerEmisor(ajustes), parent);
    if (d.exec() == QDialog::Accepted)
        guardarEmisor(ajustes, d.datos());
}

std::optional<DatosEmisor> emisorGuardadoOPedido(QWidget *parent)
{
    QSettings ajustes;
    DatosEmisor e = leerEmisor(ajustes);
    if (e.completo())
        return e;
    DialogoEmisor d(e, parent);
    // A dialog accepted without complete data counts as a cancel, and nothing is saved.
    if (d.exec() != QDialog::Accepted || !d.datos().completo())
        return std::nullopt;
    guardarEmisor(ajustes, d.datos());
    return d.datos();
}

} // namespace tabicor
