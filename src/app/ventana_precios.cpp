/*
 * Shows every product the catalogue can ask for next to its price from the user's price list, and
 * saves each edit of a price, supplier, labour per m² or validity days at once. The constructor
 * builds the controls, reads the catalogue products and opens the list file. mostrar() then
 * rebuilds the whole table from m_lista and m_productos. Each edit goes through a cambiar...
 * method or a button handler that changes a copy of the list and hands it to guardar(), which
 * makes the stored list the new m_lista. m_mostrando is raised while the code itself fills
 * widgets, so their change signals are not taken as user edits.
 */
#include "ventana_precios.h"

#include "dialogo_emisor.h"
#include "ventana_importar_precios.h"

#include "catalog/conexion.h"
#include "dialogos_archivo.h"
#include "catalog/error_catalogo.h"
#include "obra/archivo_entero.h"
#include "precios/productos_catalogo.h"
#include "obra/consolidacion.h"
#include "precios/importar_precios.h"

#include <QApplication>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace tabicor {

namespace {

// Order of the grid's columns; cColumnas is their count and sizes the table.
enum Columna { cMaterial, cMedida, cPrecio, cFecha, cProveedor, cColumnas };
// Holds the raw text typed in a price cell, apart from Qt::UserRole, which keeps the current
// cents; the display text is formatted money and cannot be parsed back reliably.
constexpr int kRolEditado = Qt::UserRole + 1;
// Dark red used for a missing price and for an old date.
const QColor kRojo(0xa0, 0, 0);

// El precio se escribe como texto libre y se lee al terminar con las reglas de todo importe: el
// separador decimal de la configuración regional y, si se quiere, los de miles. La caja empieza
// con el número sin el signo de la moneda.
class DelegadoPrecio : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // A plain box with no validator: any text reaches setModelData, and cambiarPrecio decides
    // whether it is an amount.
    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *caja = new QLineEdit(padre);
        caja->setMaxLength(40);
        caja->setAccessibleName(QStringLiteral("Precio"));
        return caja;
    }
    // The box starts from the stored cents (Qt::UserRole) rather than from the displayed text; a
    // cell without a price starts empty.
    void setEditorData(QWidget *editor, const QModelIndex &indice) const override
    {
        const QVariant c = indice.data(Qt::UserRole);
        static_cast<QLineEdit *>(editor)->setText(c.isValid() ? textoImporte(c.toLongLong()) : QString());
    }
    // Only kRolEditado is written, not the display text; the item's change reaches the itemChanged
    // handler in crearControles, which passes the text to cambiarPrecio, and mostrar or
    // mostrarFila redraws the cell afterwards.
    void setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const override
    {
        modelo->setData(indice, static_cast<QLineEdit *>(editor)->text(), kRolEditado);
    }
};

} // namespace

// Controls are created first because avisar and mostrar use them. A catalogue that cannot be read
// still leaves a usable window with no catalogue products; a list that cannot be read leaves
// m_cargada false, and mostrar then disables every control that writes the list.
VentanaPrecios::VentanaPrecios(const Conexion &cn, const QString &rutaLista, QWidget *parent)
    : QDialog(parent), m_ruta(rutaLista)
{
    // Returns an empty string when the user cancels; importar takes that as doing nothing.
    elegirArchivoProveedor = [this]() {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Importar la lista de un proveedor"), QString(),
                                            QStringLiteral("Listas de precios (*.xlsx *.csv *.txt);;Todos los archivos (*)"));
    };
    // Suggests Productos.csv in the user's documents folder; empty means cancelled.
    elegirArchivoProductos = [this]() {
        return elegirArchivoGuardar(this, QStringLiteral("Exportar los productos del catálogo"),
                                    QStringLiteral("Texto separado por punto y coma (*.csv)"),
                                    QDir(carpetaDocumentosUsuario()).filePath(QStringLiteral("Productos.csv")));
    };
    crearControles();
    // The wait cursor is restored below also when ErrorCatalogo is caught, since the catch block
    // falls through to that line.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        m_catalogo = productosCatalogo(cn);
        m_productos = m_catalogo;
    } catch (const ErrorCatalogo &e) {
        avisar(QStringLiteral("No se pudieron leer los productos del catálogo: %1.").arg(e.textoParaUsuario()));
    }
    QApplication::restoreOverrideCursor();
    // Rows below this index are catalogue products; mostrar appends the list-only products after
    // them.
    m_delCatalogo = m_productos.size();
    try {
        m_lista = abrirListaPrecios(m_ruta);
        // Set only after a successful open, so a list that was not understood is never written
        // over.
        m_cargada = true;
    } catch (const ErrorPrecios &e) {
        avisar(e.mensaje() + QStringLiteral("\n\nLa lista no se cambia. Para empezar una lista nueva, mueva o borre ese archivo."));
    }
    // First fill of the table, the summary, the labour boxes and the days box.
    mostrar();
}

VentanaPrecios::~VentanaPrecios()
{
    // Al cerrarse, QDialog esconde la ventana y la caja que tenía el foco termina su edición
    // (la celda abierta se confirma, la caja de la mano de obra avisa que terminó): para entonces
    // lo de esta clase ya no existe y nadie debe escucharlas.
    for (QObject *hijo : findChildren<QObject *>())
        hijo->disconnect(this);
}

// Builds the widgets and connects their signals; it must run before any other method touches the
// member pointers.
void VentanaPrecios::crearControles()
{
    setObjectName(QStringLiteral("VentanaPrecios"));
    setWindowTitle(QStringLiteral("Precios - Asistente de selección TABICOR"));
    resize(860, 580);

    auto *etiquetaLista = new QLabel(QStringLiteral("&Lista de precios:"), this);
    grdPrecios = new QTableWidget(0, cColumnas, this);
    grdPrecios->setObjectName(QStringLiteral("grdPrecios"));
    grdPrecios->setAccessibleName(QStringLiteral("Lista de precios"));
    grdPrecios->setHorizontalHeaderLabels({QStringLiteral("Material"), QStringLiteral("Medida"), QStringLiteral("Precio"),
                                           QStringLiteral("Fecha"), QStringLiteral("Proveedor")});
    grdPrecios->verticalHeader()->hide();
    grdPrecios->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPrecios->setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed lets the user type over a cell without double-clicking it first.
    grdPrecios->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
    // Tab sale de la tabla al control siguiente; las flechas recorren las celdas.
    grdPrecios->setTabKeyNavigation(false);
    grdPrecios->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    grdPrecios->setWordWrap(false);
    grdPrecios->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdPrecios->horizontalHeader()->setSectionResizeMode(cMaterial, QHeaderView::Stretch);
    // Only the price column gets the delegate; the supplier column uses the default text editor.
    grdPrecios->setItemDelegateForColumn(cPrecio, new DelegadoPrecio(grdPrecios));
    etiquetaLista->setBuddy(grdPrecios);
    // Buscar entre los productos: los que no tienen el texto en su material o su medida no se ven.
    txtBuscar = new QLineEdit(this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    txtBuscar->setPlaceholderText(QStringLiteral("parte del material o de la medida"));
    txtBuscar->setClearButtonEnabled(true);
    txtBuscar->setAccessibleName(QStringLiteral("Buscar en la lista de precios"));
    // The search and the checkbox only hide rows, but both go through the full mostrar rebuild.
    connect(txtBuscar, &QLineEdit::textChanged, this, &VentanaPrecios::mostrar);
    // mostrar and mostrarFila change items themselves, so changes made while m_mostrando is set
    // are ignored. The price column reads the raw typed text from kRolEditado; the supplier column
    // reads the item's text.
    connect(grdPrecios, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_mostrando)
            return;
        if (item->column() == cPrecio)
            cambiarPrecio(item->row(), item->data(kRolEditado).toString());
        else if (item->column() == cProveedor)
            cambiarProveedor(item->row(), item->text());
    });

    chkSinPrecio = new QCheckBox(QStringLiteral("Mostrar solo los productos &sin precio"), this);
    chkSinPrecio->setObjectName(QStringLiteral("chkSinPrecio"));
    connect(chkSinPrecio, &QCheckBox::toggled, this, &VentanaPrecios::mostrar);
    lblResumen = new QLabel(this);
    lblResumen->setObjectName(QStringLiteral("lblResumen"));
    lblResumen->setWordWrap(true);

    // Shared setup of the three labour boxes; the placeholder is what an empty box, meaning no
    // labour price, shows.
    auto caja = [this](const char *nombre, const QString &accesible) {
        auto *c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setAccessibleName(accesible);
        c->setMaxLength(40);
        c->setPlaceholderText(QStringLiteral("sin precio"));
        return c;
    };
    txtManoParedes = caja("txtManoParedes", QStringLiteral("Mano de obra de paredes por m²"));
    txtManoRevestimientos = caja("txtManoRevestimientos", QStringLiteral("Mano de obra de revestimientos por m²"));
    txtManoCielorrasos = caja("txtManoCielorrasos", QStringLiteral("Mano de obra de cielorrasos por m²"));
    // editingFinished fires on Enter and when the box loses focus, so a value is saved once, not
    // at each keystroke.
    connect(txtManoParedes, &QLineEdit::editingFinished, this, [this] { cambiarManoDeObra(txtManoParedes, Familia::Paredes); });
    connect(txtManoRevestimientos, &QLineEdit::editingFinished, this,
            [this] { cambiarManoDeObra(txtManoRevestimientos, Familia::Revestimientos); });
    connect(txtManoCielorrasos, &QLineEdit::editingFinished, this,
            [this] { cambiarManoDeObra(txtManoCielorrasos, Familia::Cielorrasos); });
    spnDias = new QSpinBox(this);
    spnDias->setObjectName(QStringLiteral("spnDias"));
    spnDias->setAccessibleName(QStringLiteral("Días que vale un precio"));
    // At least one day; kDiasVigenciaMaximos is the upper bound.
    spnDias->setRange(1, kDiasVigenciaMaximos);
    spnDias->setSuffix(QStringLiteral(" días"));
    // Without keyboard tracking, typing 30 does not first save 3; valueChanged fires when typing
    // ends or the arrows are used.
    spnDias->setKeyboardTracking(false);
    connect(spnDias, &QSpinBox::valueChanged, this, [this](int dias) {
        // mostrar calls setValue itself, and an unchanged value would save for nothing.
        if (m_mostrando || dias == m_lista.diasVigencia)
            return;
        ListaPrecios nueva = m_lista;
        nueva.diasVigencia = dias;
        guardar(nueva);
        // Redrawn so the old-price marks and counts follow the new number of days.
        mostrar();
    });

    auto *grupoMano = new QGroupBox(QStringLiteral("Mano de obra por m²"), this);
    auto *mano = new QFormLayout(grupoMano);
    // Adds a labelled row to the labour group; the label's buddy makes its & shortcut move the
    // focus to the box.
    auto fila = [this, mano](const QString &texto, QWidget *control) {
        auto *e = new QLabel(texto, this);
        e->setBuddy(control);
        control->setMaximumWidth(160);
        mano->addRow(e, control);
    };
    fila(QStringLiteral("&Paredes:"), txtManoParedes);
    fila(QStringLiteral("&Revestimientos:"), txtManoRevestimientos);
    fila(QStringLiteral("&Cielorrasos:"), txtManoCielorrasos);
    auto *dias = new QHBoxLayout;
    auto *etiquetaDias = new QLabel(QStringLiteral("Un precio es &viejo después de:"), this);
    etiquetaDias->setBuddy(spnDias);
    dias->addWidget(etiquetaDias);
    dias->addWidget(spnDias);
    dias->addStretch();

    // With autoDefault off, none of these buttons becomes the dialog's default, so Enter in a box
    // or cell does not click one of them.
    auto boton = [this](const char *nombre, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        return b;
    };
    cmdImportar = boton("cmdImportar", QStringLiteral("&Importar lista de proveedor..."));
    cmdExportar = boton("cmdExportar", QStringLiteral("E&xportar productos..."));
    cmdQuitar = boton("cmdQuitar", QStringLiteral("&Quitar precio"));
    // Los datos de quien presupuesta se piden solos la primera vez que se imprime un presupuesto;
    // aquí se cambian.
    cmdEmisor = boton("cmdEmisor", QStringLiteral("Datos del &emisor y condiciones..."));
    cmdEmisor->setToolTip(QStringLiteral("Nombre, CUIT, condición frente al IVA, domicilio, teléfono, logo y condiciones de cada presupuesto"));
    connect(cmdEmisor, &QPushButton::clicked, this, [this] { cambiarEmisor(this); });
    cmdCerrar = boton("cmdCerrar", QStringLiteral("Cerrar"));
    connect(cmdImportar, &QPushButton::clicked, this, &VentanaPrecios::importar);
    connect(cmdExportar, &QPushButton::clicked, this, &VentanaPrecios::exportarProductos);
    connect(cmdQuitar, &QPushButton::clicked, this, &VentanaPrecios::quitarPrecio);
    // Every change was already saved when it was made, so closing only accepts the dialog.
    connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::accept);

    auto *botones = new QHBoxLayout;
    botones->addWidget(cmdImportar);
    botones->addWidget(cmdExportar);
    botones->addWidget(cmdQuitar);
    botones->addWidget(cmdEmisor);
    botones->addStretch();
    botones->addWidget(cmdCerrar);
    auto *abajo = new QHBoxLayout;
    abajo->addWidget(grupoMano);
    abajo->addLayout(dias);
    abajo->addStretch();
    auto *buscar = new QHBoxLayout;
    auto *etiquetaBuscar = new QLabel(QStringLiteral("&Buscar:"), this);
    etiquetaBuscar->setBuddy(txtBuscar);
    buscar->addWidget(etiquetaBuscar);
    buscar->addWidget(txtBuscar, 1);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(buscar);
    todo->addWidget(etiquetaLista);
    todo->addWidget(grdPrecios, 1);
    todo->addWidget(chkSinPrecio);
    todo->addWidget(lblResumen);
    todo->addLayout(abajo);
    todo->addLayout(botones);
    // La búsqueda está arriba de la lista: Tab pasa por ella antes.
    QWidget *anterior = txtBuscar;
    // std::exchange hands over the previous widget and keeps the current one, chaining txtBuscar
    // to grdPrecios and grdPrecios to chkSinPrecio.
    for (QWidget *w : {static_cast<QWidget *>(grdPrecios), static_cast<QWidget *>(chkSinPrecio)})
        setTabOrder(std::exchange(anterior, w), w);
}

namespace {

// Sin mayúsculas ni acentos: "placa" halla "Placa", "cielorraso" halla "Cielorrasos", "estandar"
// halla "estándar".
QString sinAcentos(const QString &texto)
{
    // Decomposition splits each accented letter into its base and a non-spacing mark; the mark is
    // dropped and the base case-folded, so "Estándar" becomes "estandar".
    QString r;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c.toCaseFolded();
    return r;
}

} // namespace

// Spaces in the search are collapsed first. Material and measure are joined with one space, so a
// search can run from the end of the material into the start of the measure.
bool VentanaPrecios::coincide(const ProductoCatalogo &p, const QString &buscado)
{
    const QString b = sinAcentos(buscado.simplified());
    return b.isEmpty() || sinAcentos(p.material + u' ' + p.medida).contains(b);
}

// Rebuilds the whole window from m_lista: rows, counts, labour boxes and the days box.
void VentanaPrecios::mostrar()
{
    m_mostrando = true;
    // Los precios que la lista tiene de productos que el catálogo ya no pide también se ven.
    m_productos.resize(m_delCatalogo);
    QSet<QString> claves;
    for (const ProductoCatalogo &p : m_productos)
        claves.insert(claveProducto(p.material, p.medida));
    for (const PrecioMaterial &p : m_lista.precios())
        if (!claves.contains(claveProducto(p.material, p.medida)))
            m_productos.push_back({p.material, p.medida});
    // Rows kept by setRowCount keep their items; mostrarFila reuses them and resets their colour
    // and tooltip.
    grdPrecios->setRowCount(static_cast<int>(m_productos.size()));
    int sinPrecio = 0;
    int viejos = 0;
    // Counts run over every row, hidden ones included, so the summary describes the whole list,
    // not the filtered view.
    for (int f = 0; f < grdPrecios->rowCount(); ++f) {
        mostrarFila(f);
        const ProductoCatalogo &p = m_productos[static_cast<size_t>(f)];
        const PrecioMaterial *precio = m_lista.buscar(p.material, p.medida);
        if (!precio)
            ++sinPrecio;
        else if (m_lista.esViejo(precio->fecha, hoy))
            ++viejos;
        // Hidden when the box asks for unpriced products only and this one has a price, or when it
        // does not match the search.
        grdPrecios->setRowHidden(f, (chkSinPrecio->isChecked() && precio) || !coincide(p, txtBuscar->text()));
    }
    const QLocale l;
    QString resumen = QStringLiteral("%1 productos; %2 sin precio").arg(l.toString(grdPrecios->rowCount()), l.toString(sinPrecio));
    if (viejos > 0)
        resumen += QStringLiteral("; %1 con un precio de más de %2 días").arg(l.toString(viejos)).arg(m_lista.diasVigencia);
    // With 120 catalogue products and 123 rows, the summary adds that 3 from the list are no
    // longer in the catalogue.
    if (m_productos.size() > m_delCatalogo)
        resumen += QStringLiteral("; %1 de la lista ya no están en el catálogo").arg(l.toString(static_cast<int>(m_productos.size() - m_delCatalogo)));
    lblResumen->setText(resumen + u'.');

    auto textoMano = [this](Familia familia) {
        const std::optional<Centavos> c = m_lista.manoDeObra.deFamilia(familia);
        return c ? textoImporte(*c) : QString();
    };
    txtManoParedes->setText(textoMano(Familia::Paredes));
    txtManoRevestimientos->setText(textoMano(Familia::Revestimientos));
    txtManoCielorrasos->setText(textoMano(Familia::Cielorrasos));
    // Set while m_mostrando is true, so the spin box handler returns without saving.
    spnDias->setValue(m_lista.diasVigencia);
    // Export and the issuer's data stay available because they do not write the price list.
    const bool editable = m_cargada;
    for (QWidget *w : std::initializer_list<QWidget *>{grdPrecios, txtManoParedes, txtManoRevestimientos, txtManoCielorrasos, spnDias,
                                                       cmdImportar, cmdQuitar})
        w->setEnabled(editable);
    m_mostrando = false;
}

// Keeps the caller's m_mostrando and restores it, so this works both inside mostrar and alone
// after a single edit.
void VentanaPrecios::mostrarFila(int f)
{
    const bool antes = m_mostrando;
    m_mostrando = true;
    const ProductoCatalogo &p = m_productos[static_cast<size_t>(f)];
    const PrecioMaterial *precio = m_lista.buscar(p.material, p.medida);
    // Rows at or past m_delCatalogo are products that only the list still has.
    const bool delCatalogo = static_cast<size_t>(f) < m_delCatalogo;
    auto celda = [this, f](int c, const QString &texto, bool editable) {
        auto *item = grdPrecios->item(f, c);
        if (!item) {
            item = new QTableWidgetItem;
            grdPrecios->setItem(f, c, item);
        }
        item->setText(texto);
        item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setForeground(QBrush());
        item->setToolTip(QString());
        return item;
    };
    celda(cMaterial, p.material, false)->setToolTip(delCatalogo ? QString() : QStringLiteral("Este producto ya no está en el catálogo."));
    celda(cMedida, p.medida, false);
    // The cell shows formatted money while Qt::UserRole keeps the cents the editor starts from; no
    // price leaves that role empty.
    QTableWidgetItem *celdaPrecio = celda(cPrecio, precio ? textoDinero(precio->centavos) : QStringLiteral("sin precio"), true);
    celdaPrecio->setData(Qt::UserRole, precio ? QVariant(qlonglong(precio->centavos)) : QVariant());
    // Lo escrito ya se usó: el mismo texto escrito otra vez tiene que volver a avisar.
    celdaPrecio->setData(kRolEditado, QVariant());
    celdaPrecio->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!precio)
        celdaPrecio->setForeground(kRojo);
    QTableWidgetItem *celdaFecha = celda(cFecha, precio ? QLocale().toString(precio->fecha, QLocale::ShortFormat) : QString(), false);
    if (precio && m_lista.esViejo(precio->fecha, hoy)) {
        celdaFecha->setText(celdaFecha->text() + QStringLiteral(" (viejo)"));
        celdaFecha->setForeground(kRojo);
        celdaFecha->setToolTip(QStringLiteral("El precio tiene más de %1 días.").arg(m_lista.diasVigencia));
    }
    // The supplier can be edited only where there is a price, since cambiarProveedor only changes
    // an existing entry.
    celda(cProveedor, precio ? precio->proveedor : QString(), precio != nullptr);
    m_mostrando = antes;
}

// Blank text removes the price. Unreadable text redraws the row to what is stored and warns,
// saving nothing. A valid amount is stored in pesos with today's date and keeps the previous
// supplier.
void VentanaPrecios::cambiarPrecio(int f, const QString &texto)
{
    const ProductoCatalogo &p = m_productos[static_cast<size_t>(f)];
    ListaPrecios nueva = m_lista;
    // The row's product is read before mostrar rebuilds m_productos at the end.
    if (texto.trimmed().isEmpty()) {
        nueva.quitar(p.material, p.medida);
    } else {
        const LecturaImporte l = leerImporte(texto);
        if (!l.valor) {
            mostrarFila(f);
            avisar(l.error + QStringLiteral(" El precio quedó como estaba."));
            return;
        }
        const PrecioMaterial *antes = m_lista.buscar(p.material, p.medida);
        nueva.fijar({p.material, p.medida, *l.valor, kMonedaPesos, hoy, antes ? antes->proveedor : QString()});
    }
    guardar(nueva);
    mostrar();
}

// The text is space-collapsed and cut to kLargoTextoPrecio, so "  A   B " is stored as "A B". The
// row is redrawn even without a price, to undo the typed text.
void VentanaPrecios::cambiarProveedor(int f, const QString &texto)
{
    const ProductoCatalogo &p = m_productos[static_cast<size_t>(f)];
    const PrecioMaterial *antes = m_lista.buscar(p.material, p.medida);
    if (antes) {
        PrecioMaterial cambiado = *antes;
        cambiado.proveedor = texto.simplified().left(kLargoTextoPrecio);
        ListaPrecios nueva = m_lista;
        nueva.fijar(cambiado);
        guardar(nueva);
    }
    mostrarFila(f);
}

// Empty text means no labour price for the family. Unreadable text puts back the previous value
// and warns. An unchanged value only rewrites the box in the standard amount format.
void VentanaPrecios::cambiarManoDeObra(QLineEdit *caja, Familia familia)
{
    if (m_mostrando)
        return;
    std::optional<Centavos> valor;
    if (!caja->text().trimmed().isEmpty()) {
        const LecturaImporte l = leerImporte(caja->text());
        if (!l.valor) {
            const std::optional<Centavos> antes = m_lista.manoDeObra.deFamilia(familia);
            caja->setText(antes ? textoImporte(*antes) : QString());
            avisar(l.error + QStringLiteral(" La mano de obra quedó como estaba."));
            return;
        }
        valor = l.valor;
    }
    if (valor == m_lista.manoDeObra.deFamilia(familia)) {
        caja->setText(valor ? textoImporte(*valor) : QString());
        return;
    }
    ListaPrecios nueva = m_lista;
    nueva.manoDeObra.fijar(familia, valor);
    guardar(nueva);
    // Shows what m_lista holds after guardar: the new value, the old one if saving failed, or
    // whatever the stored list ended up with.
    const std::optional<Centavos> queda = m_lista.manoDeObra.deFamilia(familia);
    caja->setText(queda ? textoImporte(*queda) : QString());
}

// Acts on the current cell's row; a row without a price, or no current row, does nothing.
void VentanaPrecios::quitarPrecio()
{
    const int f = grdPrecios->currentRow();
    if (f < 0 || f >= grdPrecios->rowCount())
        return;
    const ProductoCatalogo &p = m_productos[static_cast<size_t>(f)];
    if (!m_lista.buscar(p.material, p.medida))
        return;
    ListaPrecios nueva = m_lista;
    nueva.quitar(p.material, p.medida);
    guardar(nueva);
    mostrar();
}

// guardarCambiosListaPrecios gets the old list, the new one and the path, and returns the list as
// stored. On error m_lista is left untouched.
bool VentanaPrecios::guardar(const ListaPrecios &nueva)
{
    ListaPrecios guardada;
    try {
        guardada = guardarCambiosListaPrecios(m_lista, nueva, m_ruta);
    } catch (const ErrorPrecios &e) {
        avisar(e.mensaje() + QStringLiteral("\n\nEl cambio se deshizo."));
        return false;
    }
    // The stored list differs from the requested one when changes saved elsewhere were combined
    // with this one.
    const bool deAfuera = !(guardada == nueva);
    m_lista = std::move(guardada);
    // Lo que otra ventana o instancia guardó mientras tanto se ve enseguida; después de la
    // señal de la celda que se está editando, que rehacer la tabla ahora borraría.
    if (deAfuera)
        QTimer::singleShot(0, this, [this] { mostrar(); });
    return true;
}

// Modal warning on this window; the call returns only after the user closes it.
void VentanaPrecios::avisar(const QString &texto)
{
    QMessageBox::warning(this, QStringLiteral("Precios"), texto);
}

// The file is read before the preview, so an unusable file never opens it. The preview gets the
// table, the current rows, today's date and the file's base name.
void VentanaPrecios::importar()
{
    const QString ruta = elegirArchivoProveedor();
    if (ruta.isEmpty())
        return;
    TablaProveedor tabla;
    try {
        tabla = leerArchivoProveedor(ruta);
    } catch (const ErrorPrecios &e) {
        avisar(e.mensaje());
        return;
    }
    VentanaImportarPrecios vista(tabla, m_productos, hoy, QFileInfo(ruta).completeBaseName(), this);
    if (vista.exec() != QDialog::Accepted)
        return;
    // aplicarImportacion fills a copy, so an error while applying leaves m_lista and the file as
    // they were.
    ListaPrecios nueva = m_lista;
    int puestos = 0;
    try {
        puestos = aplicarImportacion(vista.importacion(), m_productos, nueva, vista.fecha(), vista.proveedor(), kMonedaPesos,
                                     vista.ivaIncluido(), hoy);
    } catch (const ErrorPrecios &e) {
        avisar(e.mensaje());
        return;
    }
    // The count is reported only when the save succeeded.
    if (guardar(nueva)) {
        mostrar();
        QMessageBox::information(this, QStringLiteral("Precios"),
                                 QStringLiteral("Se importaron %1 precios de «%2».").arg(puestos).arg(QFileInfo(ruta).fileName()));
    }
}

// Writes m_catalogo, not m_productos, so products that only the list has are left out.
bool VentanaPrecios::exportarProductos()
{
    const QString ruta = elegirArchivoProductos();
    if (ruta.isEmpty())
        return false;
    try {
        // Con la marca de UTF-8 al principio, las planillas leen bien los acentos al abrirlo.
        escribirArchivoEntero(ruta, QByteArray("\xEF\xBB\xBF") + csvProductos(m_catalogo).toUtf8());
    } catch (const ErrorArchivo &e) {
        avisar(e.mensaje());
        return false;
    }
    return true;
}

// The dialog lives on the stack and exec blocks until it closes.
void abrirVentanaPrecios(const Conexion &cn, QWidget *padre, const QString &rutaLista)
{
    VentanaPrecios ventana(cn, rutaLista, padre);
    ventana.exec();
}

} // namespace tabicor
