/*
 * Prices the materials of an obra, shows the result and prints or exports it. It adds price,
 * amount and date columns to a materials table that the window owns, and keeps the client and
 * quotation boxes in step with m_obra.cotizacion. Data runs from mostrar, which stores the
 * materials, to calcular, which builds m_presupuesto from them, the price list and dia(), and then
 * to mostrarCuenta and mostrarCajas, which only display. Read and pricing errors are not rethrown;
 * they are kept as text in m_fallaLista and m_fallaCuenta, which the display, printing and export
 * then report.
 */
#include "panel_presupuesto.h"

#include "dialogo_emisor.h"
#include "dialogos_archivo.h"
#include "dialogos_impresion.h"
#include "ventana_precios.h"

#include "obra/archivo_entero.h"
#include "catalog/valor.h"
#include "precios/cotizar.h"
#include "precios/presupuesto_cliente.h"
#include "print/impresora_qt.h"
#include "print/pdf_entero.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace tabicor {

namespace {

// Las columnas que el panel agrega a la tabla de materiales de la ventana, después de las suyas.
enum ColumnaPrecio { cpPrecio = 4, cpImporte, cpFecha, cpColumnas };
// These are the columns of grdManoDeObra, one row per labour line of the presupuesto; cmColumnas
// is the column count.
enum ColumnaMano { cmPartida, cmFamilia, cmSuperficie, cmPrecio, cmImporte, cmColumnas };

// kRojo marks missing prices and kNaranja marks the dates of old prices.
const QColor kRojo(0xa0, 0, 0);
const QColor kNaranja(0xb0, 0x50, 0);

// Cells are enabled and selectable but not editable, because ItemIsEditable is left out of the
// flags.
QTableWidgetItem *celda(const QString &texto, bool derecha = false)
{
    auto *item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (derecha)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// A missing amount shows the red text "sin precio" instead of an empty cell, so gaps in the quote
// stay visible.
QTableWidgetItem *celdaImporte(const std::optional<Centavos> &c)
{
    auto *item = celda(c ? textoDinero(*c) : QStringLiteral("sin precio"), true);
    if (!c)
        item->setForeground(kRojo);
    return item;
}

// The date is written day first and zero-padded; this is used for the price dates and quotation
// dates in the cuenta.
QString textoFecha(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

// Dialogs, paper, issuer and numbering are reached through these stored functions, not called
// directly by the methods below.
PanelPresupuesto::PanelPresupuesto(const Conexion &cn, Obra &obra, QTableWidget *materiales, QWidget *parent)
    : QWidget(parent), rutaLista(rutaListaPrecios()), m_cn(cn), m_obra(obra), m_grdMateriales(materiales)
{
    ventanaPrecios = [this] { abrirVentanaPrecios(m_cn, window(), rutaLista); };
    elegirCsv = [this](const QString &sugerido) {
        return elegirArchivoGuardar(window(), QStringLiteral("Exportar la cuenta con precios"),
                                    filtroPlanilla(), sugerido);
    };
    papel = [this] {
        const QString nombre = QStringLiteral("Presupuesto - %1").arg(m_obra.nombre.isEmpty() ? QStringLiteral("sin nombre") : m_obra.nombre);
        return ImpresoraQt::papelPredeterminado(nombreArchivoSeguro(nombre));
    };
    emisor = [this] { return emisorGuardadoOPedido(window()); };
    // The last number is read from QSettings and clamped to 0..kNumeroPresupuestoMaximo-1, then
    // one is added, so the result lies in 1..kNumeroPresupuestoMaximo. A missing or non-numeric
    // setting reads as 0 and gives 1. Once the stored value reaches the maximum, every later call
    // returns the maximum again. The new number is saved at once.
    siguienteNumero = [] {
        QSettings ajustes;
        const int n = qBound(0, ajustes.value(QStringLiteral("presupuesto/ultimoNumero")).toInt(), kNumeroPresupuestoMaximo - 1) + 1;
        ajustes.setValue(QStringLiteral("presupuesto/ultimoNumero"), n);
        return n;
    };
    // The controls are built first. The price list is read here and read again in volverACotizar
    // and abrirPrecios.
    crearControles();
    releerLista();
}

void PanelPresupuesto::crearControles()
{
    setObjectName(QStringLiteral("PanelPresupuesto"));
    // Widening the table to cpColumnas keeps columns 0 to 3 as the window set them and appends
    // price, amount and date at columns 4, 5 and 6.
    m_grdMateriales->setColumnCount(cpColumnas);
    m_grdMateriales->setHorizontalHeaderItem(cpPrecio, new QTableWidgetItem(QStringLiteral("Precio unitario")));
    m_grdMateriales->setHorizontalHeaderItem(cpImporte, new QTableWidgetItem(QStringLiteral("Importe")));
    m_grdMateriales->setHorizontalHeaderItem(cpFecha, new QTableWidgetItem(QStringLiteral("Fecha del precio")));

    auto *cliente = new QLabel(QStringLiteral("Nombre &del cliente:"), this);
    txtCliente = new QLineEdit(this);
    txtCliente->setObjectName(QStringLiteral("txtCliente"));
    txtCliente->setMaxLength(kLargoCliente);
    txtCliente->setAccessibleName(QStringLiteral("Cliente del presupuesto"));
    cliente->setBuddy(txtCliente);
    // textEdited fires only on user edits, not on setText, so mostrarCajas can refill the box
    // without marking the obra modified.
    connect(txtCliente, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_obra.cotizacion.cliente = t;
        emit modificada();
    });

    // El documento del cliente y el domicilio de la obra, sin tecla propia como el margen: se llega
    // con Tab desde el nombre del cliente.
    const auto datoCliente = [this](const char *nombre, const QString &placeholder, int largo, QString Cotizacion::*campo) {
        // campo is a pointer to a QString member of Cotizacion. That lets one helper build both
        // the document box and the address box, each writing its own field.
        auto *caja = new QLineEdit(this);
        caja->setObjectName(QString::fromLatin1(nombre));
        caja->setMaxLength(largo);
        caja->setPlaceholderText(placeholder);
        caja->setAccessibleName(placeholder);
        connect(caja, &QLineEdit::textEdited, this, [this, campo](const QString &t) {
            m_obra.cotizacion.*campo = t;
            emit modificada();
        });
        return caja;
    };
    txtDocumento = datoCliente("txtDocumento", QStringLiteral("CUIT o DNI del cliente"), kLargoDocumento, &Cotizacion::documentoCliente);
    txtDomicilio = datoCliente("txtDomicilio", QStringLiteral("Domicilio de la obra"), kLargoDomicilio, &Cotizacion::domicilioObra);

    auto *validez = new QLabel(QStringLiteral("Valide&z:"), this);
    spnValidez = new QSpinBox(this);
    spnValidez->setObjectName(QStringLiteral("spnValidez"));
    spnValidez->setRange(0, kDiasValidezMaximos);
    spnValidez->setSuffix(QStringLiteral(" días"));
    spnValidez->setAccessibleName(QStringLiteral("Días de validez del presupuesto"));
    validez->setBuddy(spnValidez);
    // m_mostrando blocks this write while mostrarCajas sets the value. An unchanged value emits
    // nothing, so merely showing an obra does not mark it modified.
    connect(spnValidez, &QSpinBox::valueChanged, this, [this](int dias) {
        if (m_mostrando || dias == m_obra.cotizacion.diasValidez)
            return;
        m_obra.cotizacion.diasValidez = dias;
        emit modificada();
    });

    // El margen y el impuesto no tienen tecla propia (no quedan letras libres en la ventana): se
    // llega con Tab desde la validez, y el lector de pantalla los nombra por su nombre accesible.
    auto *margen = new QLabel(QStringLiteral("Margen %:"), this);
    txtMargen = new QLineEdit(this);
    txtMargen->setObjectName(QStringLiteral("txtMargen"));
    txtMargen->setMaxLength(12);
    txtMargen->setAccessibleName(QStringLiteral("Margen en por ciento"));
    auto *impuesto = new QLabel(QStringLiteral("IVA %:"), this);
    txtImpuesto = new QLineEdit(this);
    txtImpuesto->setObjectName(QStringLiteral("txtImpuesto"));
    txtImpuesto->setMaxLength(12);
    txtImpuesto->setAccessibleName(QStringLiteral("IVA en por ciento"));
    for (QLineEdit *caja : {txtMargen, txtImpuesto}) {
        caja->setAlignment(Qt::AlignRight);
        caja->setMaximumWidth(90);
    }
    // Percentages are read on editingFinished rather than on each keystroke, so half-typed text is
    // not parsed.
    connect(txtMargen, &QLineEdit::editingFinished, this,
            [this] { cambiarPorcentaje(txtMargen, m_obra.cotizacion.margen, QStringLiteral("El margen")); });
    connect(txtImpuesto, &QLineEdit::editingFinished, this,
            [this] { cambiarPorcentaje(txtImpuesto, m_obra.cotizacion.impuesto, QStringLiteral("El IVA")); });
    // The label stays hidden until cambiarPorcentaje rejects a value, and it is hidden again on
    // the next accepted one.
    lblAvisoNumero = new QLabel(this);
    lblAvisoNumero->setObjectName(QStringLiteral("lblAvisoNumero"));
    lblAvisoNumero->setWordWrap(true);
    lblAvisoNumero->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    lblAvisoNumero->hide();

    grdManoDeObra = new QTableWidget(0, cmColumnas, this);
    grdManoDeObra->setObjectName(QStringLiteral("grdManoDeObra"));
    grdManoDeObra->setAccessibleName(QStringLiteral("Mano de obra por partida"));
    grdManoDeObra->setHorizontalHeaderLabels({QStringLiteral("Partida"), QStringLiteral("Mano de obra"), QStringLiteral("Superficie (m²)"),
                                              QStringLiteral("Precio por m²"), QStringLiteral("Importe")});
    grdManoDeObra->verticalHeader()->hide();
    grdManoDeObra->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdManoDeObra->setTabKeyNavigation(false);
    // Las columnas se miden una vez después de llenar la tabla: medidas según su contenido, cada
    // celda que se pone volvería a medir la columna entera (una obra de cientos de partidas tardaría
    // segundos en cada cambio).
    grdManoDeObra->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grdManoDeObra->horizontalHeader()->setStretchLastSection(true);
    grdManoDeObra->setMaximumHeight(110);

    lblCotizacion = new QLabel(this);
    lblCotizacion->setObjectName(QStringLiteral("lblCotizacion"));
    lblCotizacion->setWordWrap(true);
    cmdVolverACotizar = new QPushButton(QStringLiteral("Cotizar con la lista de &hoy"), this);
    cmdVolverACotizar->setObjectName(QStringLiteral("cmdVolverACotizar"));
    cmdVolverACotizar->setAutoDefault(false);
    cmdVolverACotizar->setToolTip(QStringLiteral("Olvida los precios guardados con la obra y usa los de la lista de precios de hoy"));
    connect(cmdVolverACotizar, &QPushButton::clicked, this, [this] {
        volverACotizar();
        // El botón se esconde: el teclado sigue en el panel, en el botón de la lista de precios.
        cmdPrecios->setFocus(Qt::OtherFocusReason);
    });

    lblTotales = new QLabel(this);
    lblTotales->setObjectName(QStringLiteral("lblTotales"));
    lblTotales->setWordWrap(true);
    lblTotales->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // With setAutoDefault(false), these buttons do not become the default button when they take
    // focus.
    auto boton = [this](const char *nombre, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        return b;
    };
    cmdPrecios = boton("cmdPrecios", QStringLiteral("Precio&s..."));
    cmdPrecios->setToolTip(QStringLiteral("La lista de precios, la mano de obra por m² y los días que vale un precio"));
    cmdPresupuesto = boton("cmdPresupuesto", QStringLiteral("Presup&uesto..."));
    cmdPresupuesto->setToolTip(QStringLiteral("Vista previa del presupuesto impreso"));
    cmdImprimirPresupuesto = boton("cmdImprimirPresupuesto", QStringLiteral("Imprimir presupuesto o PD&F..."));
    cmdCsvPrecios = boton("cmdCsvPrecios", QStringLiteral("E&xportar cuenta (CSV o .xlsx)..."));
    cmdPresupuesto->setToolTip(QStringLiteral("Vista previa del presupuesto para el cliente"));
    cmdHojaInterna = boton("cmdHojaInterna", QStringLiteral("Hoja interna (&W)..."));
    cmdHojaInterna->setToolTip(QStringLiteral("Vista previa de la hoja para quien presupuesta: margen, fechas de los precios, precios viejos y faltantes"));
    connect(cmdHojaInterna, &QPushButton::clicked, this, &PanelPresupuesto::vistaPreviaInterna);

    connect(cmdPrecios, &QPushButton::clicked, this, &PanelPresupuesto::abrirPrecios);
    connect(cmdPresupuesto, &QPushButton::clicked, this, &PanelPresupuesto::vistaPrevia);
    connect(cmdImprimirPresupuesto, &QPushButton::clicked, this, &PanelPresupuesto::imprimir);
    connect(cmdCsvPrecios, &QPushButton::clicked, this, &PanelPresupuesto::exportarCsv);

    auto *cajas = new QHBoxLayout;
    cajas->addWidget(cliente);
    cajas->addWidget(txtCliente, 1);
    cajas->addWidget(txtDocumento);
    cajas->addWidget(txtDomicilio, 1);
    cajas->addWidget(validez);
    cajas->addWidget(spnValidez);
    cajas->addWidget(margen);
    cajas->addWidget(txtMargen);
    cajas->addWidget(impuesto);
    cajas->addWidget(txtImpuesto);
    auto *cotizacion = new QHBoxLayout;
    cotizacion->addWidget(lblCotizacion, 1);
    cotizacion->addWidget(cmdVolverACotizar);
    auto *botones = new QHBoxLayout;
    for (QPushButton *b : {cmdPrecios, cmdPresupuesto, cmdImprimirPresupuesto, cmdHojaInterna, cmdCsvPrecios})
        botones->addWidget(b);
    botones->addStretch();
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addLayout(cajas);
    todo->addWidget(lblAvisoNumero);
    todo->addWidget(grdManoDeObra);
    todo->addLayout(cotizacion);
    todo->addWidget(lblTotales);
    todo->addLayout(botones);
}

// The order follows the layout, left to right and then top to bottom, so Tab moves through the
// controls as they appear on screen.
QList<QWidget *> PanelPresupuesto::ordenTab() const
{
    return {txtCliente, txtDocumento, txtDomicilio, spnValidez, txtMargen, txtImpuesto, grdManoDeObra, cmdVolverACotizar,
            cmdPrecios, cmdPresupuesto, cmdImprimirPresupuesto, cmdHojaInterna, cmdCsvPrecios};
}

void PanelPresupuesto::avisar(const QString &texto)
{
    QMessageBox::critical(window(), QStringLiteral("Presupuesto"), texto);
}

// The failure text is cleared first, so a successful reread drops an earlier message. On
// ErrorPrecios the list becomes empty, and calcular then prices every line from that empty list.
void PanelPresupuesto::releerLista()
{
    m_fallaLista.clear();
    try {
        m_lista = abrirListaPrecios(rutaLista);
    } catch (const ErrorPrecios &e) {
        // Sin lista, la cuenta dice "sin precio" en cada línea y por qué.
        m_lista = ListaPrecios();
        m_fallaLista = e.mensaje();
    }
}

// The materials are kept so that percentage edits, re-quoting and the price window can rerun
// calcular without the caller passing them again.
void PanelPresupuesto::mostrar(const std::vector<MaterialObra> &materiales)
{
    m_materiales = materiales;
    calcular();
    mostrarCuenta();
    mostrarCajas();
}

// On ErrorPrecios the presupuesto is emptied and the message is kept. The cuenta, printing and
// export then show that message instead of figures.
void PanelPresupuesto::calcular()
{
    m_fallaCuenta.clear();
    try {
        m_presupuesto = presupuestoObra(m_materiales, m_obra, m_lista, dia());
    } catch (const ErrorPrecios &e) {
        m_presupuesto = Presupuesto();
        m_fallaCuenta = e.mensaje();
    }
}

void PanelPresupuesto::mostrarCuenta()
{
    const Presupuesto &p = m_presupuesto;
    // La tabla de materiales ya tiene sus filas: el panel solo llena sus columnas.
    const int filas = qMin(m_grdMateriales->rowCount(), static_cast<int>(p.materiales.size()));
    for (int r = 0; r < m_grdMateriales->rowCount(); ++r) {
        if (r >= filas) {
            for (int c = cpPrecio; c < cpColumnas; ++c)
                m_grdMateriales->setItem(r, c, celda(QString()));
            continue;
        }
        const LineaPresupuesto &l = p.materiales[static_cast<size_t>(r)];
        m_grdMateriales->setItem(r, cpPrecio, celdaImporte(l.precioUnitario));
        m_grdMateriales->setItem(r, cpImporte, celdaImporte(l.importe));
        auto *fecha = celda(l.fecha.isValid() ? textoFecha(l.fecha) : QString());
        // An old price shows its date plus "(viejo)" in orange. Its tooltip and accessible
        // description give the number of days a price stays valid.
        if (l.viejo) {
            fecha->setText(textoFecha(l.fecha) + QStringLiteral(" (viejo)"));
            fecha->setForeground(kNaranja);
            const QString explicacion = QStringLiteral("Precio de más de %1 días: conviene confirmarlo con el proveedor.")
                                            .arg(diasVigenciaDe(m_obra.cotizacion, m_lista));
            fecha->setToolTip(explicacion);
            fecha->setData(Qt::AccessibleDescriptionRole, explicacion);
        }
        // The supplier tooltip is set only when the price is not old, so it never replaces the age
        // warning.
        if (!l.proveedor.isEmpty() && !l.viejo)
            fecha->setToolTip(QStringLiteral("Proveedor: %1").arg(l.proveedor));
        // "(de hoy)" is appended after any "(viejo)" text, so both can appear together.
        if (l.deHoy)
            fecha->setText(fecha->text() + QStringLiteral(" (de hoy)"));
        // The price cell was placed by setItem above, so item(r, cpPrecio) is not null here.
        if (!l.motivo.isEmpty())
            m_grdMateriales->item(r, cpPrecio)->setToolTip(l.motivo);
        m_grdMateriales->setItem(r, cpFecha, fecha);
    }

    grdManoDeObra->setRowCount(static_cast<int>(p.manoDeObra.size()));
    for (int r = 0; r < grdManoDeObra->rowCount(); ++r) {
        const ManoDeObraPartida &m = p.manoDeObra[static_cast<size_t>(r)];
        // m.partida indexes m_obra.partidas directly, so it must be in range for the current obra.
        // The label shows it 1-based.
        const Partida &partida = m_obra.partidas[m.partida];
        grdManoDeObra->setItem(r, cmPartida, celda(partida.nombre.isEmpty() ? QStringLiteral("Partida %1").arg(m.partida + 1)
                                                                            : QStringLiteral("%1. %2").arg(m.partida + 1).arg(partida.nombre)));
        grdManoDeObra->setItem(r, cmFamilia, celda(familiaManoDeObra(m.familia)));
        grdManoDeObra->setItem(r, cmSuperficie, celda(textoNumero(m.superficie), true));
        grdManoDeObra->setItem(r, cmPrecio, celdaImporte(m.precioM2));
        grdManoDeObra->setItem(r, cmImporte, celdaImporte(m.importe));
    }
    grdManoDeObra->resizeColumnsToContents();

    const Cotizacion &c = m_obra.cotizacion;
    // congelada chooses between the saved quotation date and dia(). The re-quote button is shown
    // only for a frozen quotation.
    if (c.congelada())
        lblCotizacion->setText(QStringLiteral("Precios cotizados el %1 y guardados con la obra: la lista de precios de hoy puede "
                                              "tener otros.")
                                   .arg(textoFecha(c.fecha)));
    else
        lblCotizacion->setText(QStringLiteral("Precios de la lista de hoy (%1); al guardar la obra quedan guardados con ella.")
                                   .arg(textoFecha(dia())));
    cmdVolverACotizar->setVisible(c.congelada());

    QStringList lineas;
    const QString vencida = avisoVencida(c, dia());
    if (!vencida.isEmpty())
        lineas << vencida;
    // A failure to read the list is not reported while the quotation is frozen, because the prices
    // shown are the ones saved with the obra.
    if (!m_fallaLista.isEmpty() && !c.congelada())
        lineas << QStringLiteral("No se pudo leer la lista de precios: %1").arg(m_fallaLista);
    // When the cuenta failed, its message takes the place of the totals, the old-price count and
    // the oldest date.
    if (!m_fallaCuenta.isEmpty()) {
        lineas << m_fallaCuenta;
    } else {
        lineas << lineasTotales(p, c.margen, c.impuesto).join(QStringLiteral("   ·   "));
        // The wording is singular for one material; for 3 it reads "3 materiales con un precio
        // viejo".
        if (p.preciosViejos > 0)
            lineas << QStringLiteral("%1 con un precio viejo (de más de %2 días).")
                          .arg(p.preciosViejos == 1 ? QStringLiteral("Un material") : QStringLiteral("%1 materiales").arg(p.preciosViejos))
                          .arg(diasVigenciaDe(m_obra.cotizacion, m_lista));
        if (p.precioMasViejo.isValid())
            lineas << QStringLiteral("Precio más viejo usado: %1.").arg(textoFecha(p.precioMasViejo));
    }
    lblTotales->setText(lineas.join(u'\n'));
    // The totals turn red when any warning line above applies or the presupuesto is incomplete;
    // otherwise the style is cleared.
    const bool alerta = p.incompleto() || p.preciosViejos > 0 || !m_fallaCuenta.isEmpty() || !m_fallaLista.isEmpty() || !vencida.isEmpty();
    lblTotales->setStyleSheet(alerta ? QStringLiteral("QLabel { color: #a00000; }") : QString());
}

void PanelPresupuesto::mostrarCajas()
{
    // m_mostrando keeps the spin box slot from writing back while values are set. It must be reset
    // at the end, or later validity edits would be ignored.
    m_mostrando = true;
    const Cotizacion &c = m_obra.cotizacion;
    // setText runs only when the text differs, which leaves a box the user is typing in
    // undisturbed.
    for (auto [caja, texto] : {std::pair{txtCliente, c.cliente}, std::pair{txtDocumento, c.documentoCliente},
                               std::pair{txtDomicilio, c.domicilioObra}})
        if (caja->text() != texto)
            caja->setText(texto);
    spnValidez->setValue(c.diasValidez);
    // A focused percentage box is left alone so its text is not overwritten mid-edit; an unset
    // value shows as empty.
    for (auto [caja, valor] : {std::pair{txtMargen, c.margen}, std::pair{txtImpuesto, c.impuesto}})
        if (!caja->hasFocus())
            caja->setText(valor ? textoPorcentaje(*valor) : QString());
    m_mostrando = false;
}

// Empty text clears the value to unset. Unreadable text keeps the previous value, explains why in
// lblAvisoNumero and puts the old value back in the box. Only a real change reprices and emits
// modificada; for example, "21,0" read as the stored 21 is redisplayed in normal form but changes
// nothing.
void PanelPresupuesto::cambiarPorcentaje(QLineEdit *caja, std::optional<qint64> &valor, const QString &nombre)
{
    std::optional<qint64> nuevo;
    const QString texto = caja->text().trimmed();
    if (!texto.isEmpty()) {
        const LecturaImporte leido = leerPorcentaje(texto);
        if (!leido.valor) {
            // El valor de antes sigue; la caja lo vuelve a mostrar y el aviso dice por qué.
            lblAvisoNumero->setText(QStringLiteral("%1 «%2» no se tomó: %3 Queda %4.")
                                        .arg(nombre, texto, leido.error,
                                             valor ? textoPorcentaje(*valor) + QStringLiteral(" %") : QStringLiteral("sin fijar")));
            lblAvisoNumero->show();
            caja->setText(valor ? textoPorcentaje(*valor) : QString());
            return;
        }
        nuevo = leido.valor;
    }
    lblAvisoNumero->hide();
    caja->setText(nuevo ? textoPorcentaje(*nuevo) : QString());
    if (nuevo == valor)
        return;
    valor = nuevo;
    calcular();
    mostrarCuenta();
    emit modificada();
}

// Nothing happens if the quotation is already frozen or the cuenta failed. After congelarPrecios
// succeeds, the cuenta is recomputed so the display follows the saved prices; no modificada is
// emitted here.
bool PanelPresupuesto::congelar()
{
    if (m_obra.cotizacion.congelada() || !m_fallaCuenta.isEmpty())
        return false;
    if (!congelarPrecios(m_obra.cotizacion, m_presupuesto, m_lista, m_obra.partidas, dia()))
        return false;
    calcular();
    mostrarCuenta();
    return true;
}

// Unfreezing rereads the list before pricing, so the new cuenta uses the list as it is now rather
// than the copy loaded earlier.
void PanelPresupuesto::volverACotizar()
{
    if (!m_obra.cotizacion.congelada())
        return;
    m_obra.cotizacion.descongelar();
    releerLista();
    calcular();
    mostrarCuenta();
    emit modificada();
}

// The list is reread whenever the price window returns, so any saved changes show at once.
void PanelPresupuesto::abrirPrecios()
{
    ventanaPrecios();
    releerLista();
    calcular();
    mostrarCuenta();
}

// The date is the freeze date for a frozen quotation and dia() otherwise. Partidas and avisos come
// from datosObra when it is set and stay empty when it is not.
DatosPresupuesto PanelPresupuesto::datosImpresos() const
{
    DatosPresupuesto d;
    const DatosInformeObra obra = datosObra ? datosObra() : DatosInformeObra();
    d.nombreObra = m_obra.nombre;
    d.cliente = m_obra.cotizacion.cliente;
    d.fecha = m_obra.cotizacion.congelada() ? m_obra.cotizacion.fecha : dia();
    d.diasValidez = m_obra.cotizacion.diasValidez;
    d.partidas = obra.partidas;
    d.avisos = obra.avisos;
    d.presupuesto = m_presupuesto;
    d.margen = m_obra.cotizacion.margen;
    d.impuesto = m_obra.cotizacion.impuesto;
    d.diasVigencia = diasVigenciaDe(m_obra.cotizacion, m_lista);
    d.vencida = avisoVencida(m_obra.cotizacion, dia());
    return d;
}

DatosDocumentoCliente PanelPresupuesto::datosCliente(const DatosEmisor &e) const
{
    const Cotizacion &c = m_obra.cotizacion;
    DatosDocumentoCliente d;
    d.emisor = e;
    d.cliente = c.cliente;
    d.documentoCliente = c.documentoCliente;
    d.nombreObra = m_obra.nombre;
    d.domicilioObra = c.domicilioObra;
    d.numero = c.numero;
    d.fecha = c.congelada() ? c.fecha : dia();
    d.diasValidez = c.diasValidez;
    d.hoy = dia();
    d.cuenta = presupuestoCliente(m_presupuesto, m_obra);
    return d;
}

QString PanelPresupuesto::dibujarCliente(QPrinter &destino, const DatosEmisor &e) const
{
    if (!m_fallaCuenta.isEmpty())
        return m_fallaCuenta;
    return dibujarEntero(destino, [this, &e](ImpresoraQt &imp) { imprimirPresupuestoCliente(imp, datosCliente(e)); });
}

// With no issuer, nothing is returned and the callers neither preview nor print. A number is
// assigned only while it is still 0, and the obra is then marked modified so the number is saved
// with it.
std::optional<DatosEmisor> PanelPresupuesto::prepararCliente()
{
    const std::optional<DatosEmisor> e = emisor();
    if (!e)
        return std::nullopt;
    if (m_obra.cotizacion.numero == 0) {
        m_obra.cotizacion.numero = siguienteNumero();
        emit modificada();
    }
    return e;
}

// This starts from the internal document so it shares the same paper and warnings, then replaces
// the name, title and drawing. e is captured by value because the drawing runs after this call
// returns.
DocumentoUnico PanelPresupuesto::documentoCliente(const DatosEmisor &e)
{
    DocumentoUnico d = documento();
    d.nombre = QStringLiteral("presupuesto");
    d.titulo = QStringLiteral("Presupuesto");
    d.dibujar = [this, e](QPrinter &destino) { return dibujarCliente(destino, e); };
    return d;
}

// When the cuenta failed, its text is returned as the error instead of drawing anything.
QString PanelPresupuesto::dibujar(QPrinter &destino) const
{
    if (!m_fallaCuenta.isEmpty())
        return m_fallaCuenta;
    return dibujarEntero(destino, [this](ImpresoraQt &imp) {
        double margen = 1.0;
        imprimirPresupuesto(imp, margen, datosImpresos());
    });
}

DocumentoUnico PanelPresupuesto::documento()
{
    DocumentoUnico d;
    d.nombre = QStringLiteral("hoja interna del presupuesto");
    d.titulo = QStringLiteral("Hoja interna del presupuesto");
    d.papel = papel;
    d.dibujar = [this](QPrinter &destino) { return dibujar(destino); };
    d.avisar = [this](const QString &texto) { avisar(texto); };
    return d;
}

void PanelPresupuesto::vistaPrevia()
{
    if (const std::optional<DatosEmisor> e = prepararCliente()) {
        vistaPreviaDe(documentoCliente(*e), window());
    }
}

void PanelPresupuesto::imprimir()
{
    if (const std::optional<DatosEmisor> e = prepararCliente()) {
        imprimirDe(documentoCliente(*e), window());
    }
}

void PanelPresupuesto::vistaPreviaInterna()
{
    vistaPreviaDe(documento(), window());
}

// A failed cuenta stops the export with its message, and an empty path means the file choice was
// cancelled. The suggested file sits in the Documents folder and is named from the obra, falling
// back to "Presupuesto.csv" when the obra has no name.
bool PanelPresupuesto::exportarCsv()
{
    if (!m_fallaCuenta.isEmpty()) {
        avisar(m_fallaCuenta);
        return false;
    }
    const QString nombre = m_obra.nombre.isEmpty() ? QStringLiteral("Presupuesto") : QStringLiteral("Presupuesto - ") + m_obra.nombre;
    const QString ruta = elegirCsv(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                       .filePath(nombreArchivoSeguro(nombre) + QStringLiteral(".csv")));
    if (ruta.isEmpty())
        return false;
    try {
        guardarPlanilla(ruta, tablaPresupuesto(m_presupuesto, m_obra));
    } catch (const ErrorArchivo &e) {
        avisar(e.mensaje());
        return false;
    }
    return true;
}

} // namespace tabicor
