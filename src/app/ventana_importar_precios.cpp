/*
 * Builds the preview for importing a supplier's price list. Combo boxes choose which file columns
 * hold the material, size and price, and each change reruns emparejarFilas over the whole table
 * into m_importacion, which the grid then shows one row at a time. Selecting a grid row fills the
 * assignment controls. Assigning or skipping a row edits m_importacion through cambiarFilas, which
 * re-marks repeated rows and redraws only the rows that changed. After every change,
 * mostrarProblemas rebuilds the problem list and enables Import only when that list is empty.
 * m_mostrando keeps mostrarAsignacion from running while the grid or the label is being rebuilt.
 */
#include "ventana_importar_precios.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QVBoxLayout>
#include <tuple>

namespace tabicor {

namespace {

// Column order of grdFilas; cColumnas is the column count passed when the table is created.
enum Columna { cLinea, cMaterial, cMedida, cPrecio, cProducto, cEstado, cColumnas };
// Same red as the lblProblemas style sheet, used for the state text of problem rows.
const QColor kRojo(0xa0, 0, 0);

// Material alone, or "material (size)" when the product has a size; the grid and the assignment
// combo both use it, so a product reads the same in both.
QString nombreProducto(const ProductoCatalogo &p)
{
    return p.medida.isEmpty() ? p.material : QStringLiteral("%1 (%2)").arg(p.material, p.medida);
}

} // namespace

// m_tabla and m_productos are references, so the table and the catalogue must outlive the dialog.
VentanaImportarPrecios::VentanaImportarPrecios(const TablaProveedor &tabla, const std::vector<ProductoCatalogo> &productos,
                                               const QDate &hoy, const QString &proveedor, QWidget *parent)
    : QDialog(parent), m_tabla(tabla), m_productos(productos)
{
    setObjectName(QStringLiteral("VentanaImportarPrecios"));
    setWindowTitle(QStringLiteral("Importar la lista de un proveedor"));
    resize(900, 600);

    auto *info = new QLabel(QStringLiteral("%1 filas, separadas por «%2», en %3. Nada se guarda hasta que acepte.")
                                .arg(QLocale().toString(static_cast<int>(tabla.filas.size())),
                                     tabla.separador == u'\t' ? QStringLiteral("tabulación") : QString(tabla.separador),
                                     tabla.codificacion),
                            this);
    info->setWordWrap(true);

    // Makes a column chooser whose item data is the column index, with an optional "(ninguna)"
    // item whose data is -1. Blank titles show a 1-based name: titles {"", "Precio"} give "Columna
    // 1" and "Precio".
    auto combo = [this, &tabla](const char *nombre, bool conNinguna) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nombre));
        if (conNinguna)
            c->addItem(QStringLiteral("(ninguna)"), -1);
        for (int i = 0; i < tabla.titulos.size(); ++i)
            c->addItem(tabla.titulos[i].isEmpty() ? QStringLiteral("Columna %1").arg(i + 1) : tabla.titulos[i], i);
        return c;
    };
    // Negative fields mean adivinarColumnas found no such column, as the checks below assume.
    const ColumnasProveedor propuestas = adivinarColumnas(tabla.titulos);
    // Con precio sin IVA y con IVA, el precio empieza sin elegir: lo elige quien importa.
    const bool dosPrecios = propuestas.precioSinIva >= 0 && propuestas.precioConIva >= 0;
    cboMaterial = combo("cboMaterial", false);
    cboMedida = combo("cboMedida", true);
    cboPrecio = combo("cboPrecio", dosPrecios);
    if (dosPrecios)
        cboPrecio->setItemText(0, QStringLiteral("(elija: precio sin IVA o con IVA)"));
    // With no guessed material column, the first column is used.
    cboMaterial->setCurrentIndex(cboMaterial->findData(propuestas.material < 0 ? 0 : propuestas.material));
    // A medida of -1 selects the "(ninguna)" item because that item's data is -1.
    cboMedida->setCurrentIndex(cboMedida->findData(propuestas.medida));
    // With two price columns, the -1 prompt is selected. Otherwise the guessed column is used, or
    // else the second column, or the first when the file has only one: with 3 titles and no guess,
    // qMin(1, 2) gives column 1.
    cboPrecio->setCurrentIndex(cboPrecio->findData(dosPrecios ? -1 : propuestas.precio < 0 ? qMin<int>(1, tabla.titulos.size() - 1) : propuestas.precio));
    // Connected only after the initial selections, so setCurrentIndex above cannot call emparejar
    // before every combo exists; the constructor calls emparejar once at its end.
    for (QComboBox *c : {cboMaterial, cboMedida, cboPrecio})
        connect(c, &QComboBox::currentIndexChanged, this, &VentanaImportarPrecios::emparejar);

    chkIvaIncluido = new QCheckBox(QStringLiteral("Los precios in&cluyen IVA (la lista guarda el precio sin IVA)"), this);
    chkIvaIncluido->setObjectName(QStringLiteral("chkIvaIncluido"));
    // Starts checked only when a single price column was guessed and it is the one with VAT.
    chkIvaIncluido->setChecked(!dosPrecios && propuestas.precio >= 0 && propuestas.precio == propuestas.precioConIva);
    cboTasaIva = new QComboBox(this);
    cboTasaIva->setObjectName(QStringLiteral("cboTasaIva"));
    // Item data is the rate in hundredths of a percent (2100 is 21 %); ivaIncluido returns this
    // value.
    cboTasaIva->addItem(QStringLiteral("21 %"), 2100);
    cboTasaIva->addItem(QStringLiteral("10,5 %"), 1050);
    cboTasaIva->addItem(QStringLiteral("27 %"), 2700);
    cboTasaIva->setAccessibleName(QStringLiteral("Tasa del IVA incluido"));
    // Elegir la columna con IVA o sin IVA dice si los precios lo incluyen.
    connect(cboPrecio, &QComboBox::currentIndexChanged, this, [this, propuestas] {
        // Any other column, including the -1 prompt, leaves the checkbox as the user set it.
        const int c = cboPrecio->currentData().toInt();
        if (c >= 0 && c == propuestas.precioConIva)
            chkIvaIncluido->setChecked(true);
        else if (c >= 0 && c == propuestas.precioSinIva)
            chkIvaIncluido->setChecked(false);
    });

    // La fecha de los precios: la del membrete del archivo si la trae; nunca una posterior a hoy.
    dteFecha = new QDateEdit(tabla.fecha.isValid() && tabla.fecha <= hoy ? tabla.fecha : hoy, this);
    dteFecha->setObjectName(QStringLiteral("dteFecha"));
    dteFecha->setCalendarPopup(true);
    // The same limit keeps the user from picking a future date by hand.
    dteFecha->setMaximumDate(hoy);
    // The prefilled name is cut to the same length the field enforces, so it already fits.
    txtProveedor = new QLineEdit(proveedor.left(kLargoTextoPrecio), this);
    txtProveedor->setObjectName(QStringLiteral("txtProveedor"));
    txtProveedor->setMaxLength(kLargoTextoPrecio);

    auto *form = new QFormLayout;
    // The buddy lets each label's & mnemonic move focus to its control.
    auto fila = [this, form](const QString &texto, QWidget *control) {
        auto *e = new QLabel(texto, this);
        e->setBuddy(control);
        form->addRow(e, control);
    };
    fila(QStringLiteral("Columna del &material:"), cboMaterial);
    fila(QStringLiteral("Columna de la me&dida:"), cboMedida);
    fila(QStringLiteral("Columna del &precio:"), cboPrecio);
    auto *iva = new QHBoxLayout;
    iva->addWidget(chkIvaIncluido, 1);
    iva->addWidget(cboTasaIva);
    // The empty label keeps the VAT controls in the field column.
    form->addRow(QString(), iva);
    fila(QStringLiteral("&Fecha de los precios:"), dteFecha);
    fila(QStringLiteral("Pro&veedor:"), txtProveedor);

    auto *etiquetaFilas = new QLabel(QStringLiteral("&Filas del archivo:"), this);
    grdFilas = new QTableWidget(0, cColumnas, this);
    grdFilas->setObjectName(QStringLiteral("grdFilas"));
    grdFilas->setAccessibleName(QStringLiteral("Filas del archivo"));
    grdFilas->setHorizontalHeaderLabels({QStringLiteral("Línea"), QStringLiteral("Material"), QStringLiteral("Medida"),
                                         QStringLiteral("Precio"), QStringLiteral("Producto del catálogo"), QStringLiteral("Estado")});
    grdFilas->verticalHeader()->hide();
    grdFilas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFilas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFilas->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid instead of walking through its cells.
    grdFilas->setTabKeyNavigation(false);
    // Las columnas se miden una vez al llenar la tabla: medidas por su contenido, cada celda que
    // cambia volvería a medir miles de filas.
    grdFilas->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grdFilas->horizontalHeader()->setStretchLastSection(true);
    // Rows get a fixed height from the font, so their height is never measured from content.
    grdFilas->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    grdFilas->setWordWrap(false);
    etiquetaFilas->setBuddy(grdFilas);
    // Moving the current row refreshes the assignment combo and the skip checkbox.
    connect(grdFilas, &QTableWidget::currentCellChanged, this, &VentanaImportarPrecios::mostrarAsignacion);

    chkSoloProblemas = new QCheckBox(QStringLiteral("Mostrar solo las filas sin pareja o con &errores"), this);
    chkSoloProblemas->setObjectName(QStringLiteral("chkSoloProblemas"));
    // Toggling the filter rebuilds every row, because mostrarFila decides which rows are hidden.
    connect(chkSoloProblemas, &QCheckBox::toggled, this, &VentanaImportarPrecios::mostrar);

    cboAsignar = new QComboBox(this);
    cboAsignar->setObjectName(QStringLiteral("cboAsignar"));
    // activated fires only on a user choice, so the setCurrentIndex call in mostrarAsignacion does
    // not assign the row back.
    connect(cboAsignar, &QComboBox::activated, this, &VentanaImportarPrecios::asignar);
    auto *etiquetaAsignar = new QLabel(QStringLiteral("&Asignar la fila a:"), this);
    etiquetaAsignar->setBuddy(cboAsignar);
    chkSaltar = new QCheckBox(QStringLiteral("&Saltar esta fila"), this);
    chkSaltar->setObjectName(QStringLiteral("chkSaltar"));
    // clicked, not toggled, so the setChecked call in mostrarAsignacion does not call saltar.
    connect(chkSaltar, &QCheckBox::clicked, this, &VentanaImportarPrecios::saltar);
    cmdSaltarSinPareja = new QPushButton(QStringLiteral("Saltar t&odas las filas sin pareja"), this);
    cmdSaltarSinPareja->setObjectName(QStringLiteral("cmdSaltarSinPareja"));
    // Keeps Enter from pressing this button when it has focus.
    cmdSaltarSinPareja->setAutoDefault(false);
    connect(cmdSaltarSinPareja, &QPushButton::clicked, this, &VentanaImportarPrecios::saltarSinPareja);

    lblProblemas = new QLabel(this);
    lblProblemas->setObjectName(QStringLiteral("lblProblemas"));
    lblProblemas->setWordWrap(true);
    lblProblemas->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));

    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    cmdAceptar = botones->button(QDialogButtonBox::Ok);
    cmdAceptar->setText(QStringLiteral("&Importar"));
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *asignacion = new QHBoxLayout;
    asignacion->addWidget(etiquetaAsignar);
    asignacion->addWidget(cboAsignar, 1);
    asignacion->addWidget(chkSaltar);
    asignacion->addWidget(cmdSaltarSinPareja);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(info);
    todo->addLayout(form);
    todo->addWidget(etiquetaFilas);
    todo->addWidget(grdFilas, 1);
    todo->addWidget(chkSoloProblemas);
    todo->addLayout(asignacion);
    todo->addWidget(lblProblemas);
    todo->addWidget(botones);
    // First match with the proposed columns; this also fills the grid and the problem list.
    emparejar();
}

// Replacing m_importacion discards any rows assigned or skipped by hand, so changing a column
// starts the matching over.
void VentanaImportarPrecios::emparejar()
{
    ColumnasProveedor c;
    c.material = cboMaterial->currentData().toInt();
    c.medida = cboMedida->currentData().toInt();
    c.precio = cboPrecio->currentData().toInt();
    m_importacion = emparejarFilas(m_tabla, c, m_productos);
    mostrar();
}

void VentanaImportarPrecios::mostrar()
{
    m_mostrando = true;
    // Painting is off while thousands of cells are replaced, and is restored before the problem
    // list is shown.
    grdFilas->setUpdatesEnabled(false);
    grdFilas->setRowCount(static_cast<int>(m_importacion.filas.size()));
    for (int f = 0; f < grdFilas->rowCount(); ++f)
        mostrarFila(f);
    grdFilas->resizeColumnsToContents();
    grdFilas->setUpdatesEnabled(true);
    m_mostrando = false;
    mostrarProblemas();
}

void VentanaImportarPrecios::mostrarProblemas()
{
    m_mostrando = true;
    const QStringList problemas = problemasImportacion(m_importacion);
    // At most 8 problems are listed: 11 problems show 8 lines plus "... y 3 más."
    QStringList visibles = problemas.mid(0, 8);
    if (problemas.size() > visibles.size())
        visibles << QStringLiteral("... y %1 más.").arg(problemas.size() - visibles.size());
    lblProblemas->setText(visibles.join(u'\n'));
    cmdAceptar->setEnabled(problemas.isEmpty());
    m_mostrando = false;
    // Called after m_mostrando is cleared, so the assignment controls are refreshed here once.
    mostrarAsignacion();
}

void VentanaImportarPrecios::mostrarFila(int f)
{
    const FilaImportada &fila = m_importacion.filas[static_cast<size_t>(f)];
    auto celda = [this, f](int c, const QString &texto) {
        // A new item is created for each cell on every redraw; the table takes ownership of it.
        auto *item = new QTableWidgetItem(texto);
        grdFilas->setItem(f, c, item);
        return item;
    };
    celda(cLinea, QLocale().toString(fila.linea));
    celda(cMaterial, fila.material);
    celda(cMedida, fila.medida);
    // Parsed cents are formatted as money; otherwise the text is shown exactly as read, so an
    // unreadable price stays visible.
    QTableWidgetItem *precio = celda(cPrecio, fila.centavos ? textoDinero(*fila.centavos) : fila.textoPrecio);
    precio->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // producto indexes m_productos; a negative value means no match.
    celda(cProducto, fila.producto >= 0 ? nombreProducto(m_productos[static_cast<size_t>(fila.producto)]) : QString());
    QString estado;
    bool problema = false;
    // The first case that applies sets the state, and only errors and rows without a match count
    // as problems. A skipped row with a bad price therefore shows "se salta" and is hidden by the
    // filter.
    if (fila.repetidaDe > 0) {
        estado = QStringLiteral("repetida: vale la línea %1").arg(fila.repetidaDe);
    } else if (fila.saltar) {
        estado = QStringLiteral("se salta");
    } else if (!fila.error.isEmpty()) {
        estado = fila.error;
        problema = true;
    } else if (fila.producto < 0) {
        estado = QStringLiteral("sin pareja: asígnela o sáltela");
        problema = true;
    } else {
        estado = QStringLiteral("bien");
    }
    QTableWidgetItem *e = celda(cEstado, estado);
    if (problema)
        e->setForeground(kRojo);
    // Rows are hidden only while the filter is on, and only when they are not problems.
    grdFilas->setRowHidden(f, chkSoloProblemas->isChecked() && !problema);
}

void VentanaImportarPrecios::mostrarAsignacion()
{
    if (m_mostrando)
        return;
    const int f = grdFilas->currentRow();
    // With no current row, or one outside the import, the controls are disabled and left as they
    // are.
    const bool hay = f >= 0 && f < static_cast<int>(m_importacion.filas.size());
    cboAsignar->setEnabled(hay);
    chkSaltar->setEnabled(hay);
    if (!hay)
        return;
    const FilaImportada &fila = m_importacion.filas[static_cast<size_t>(f)];
    // Una fila sin pareja ofrece primero los productos más parecidos, después todos.
    cboAsignar->clear();
    // Data -1 lets the user take the match away from a row.
    cboAsignar->addItem(QStringLiteral("(sin pareja)"), -1);
    if (fila.producto < 0) {
        for (const int i : sugerencias(fila, m_productos))
            cboAsignar->addItem(QStringLiteral("Sugerido: %1").arg(nombreProducto(m_productos[static_cast<size_t>(i)])), i);
        // The separator goes in only when at least one suggestion was added.
        if (cboAsignar->count() > 1)
            cboAsignar->insertSeparator(cboAsignar->count());
    }
    for (size_t i = 0; i < m_productos.size(); ++i)
        cboAsignar->addItem(nombreProducto(m_productos[i]), static_cast<int>(i));
    // -1 selects "(sin pareja)"; suggestions are listed only for rows without a match, so an
    // assigned product matches only its entry in the full list.
    cboAsignar->setCurrentIndex(cboAsignar->findData(fila.producto));
    chkSaltar->setChecked(fila.saltar);
}

void VentanaImportarPrecios::asignar(int indiceCombo)
{
    const int f = grdFilas->currentRow();
    if (f < 0 || f >= static_cast<int>(m_importacion.filas.size()))
        return;
    cambiarFilas([&] {
        FilaImportada &fila = m_importacion.filas[static_cast<size_t>(f)];
        // Choosing "(sin pareja)" stores -1; any assignment also clears the skip flag.
        fila.producto = cboAsignar->itemData(indiceCombo).toInt();
        fila.saltar = false;
    });
}

void VentanaImportarPrecios::cambiarFilas(const std::function<void()> &cambio)
{
    // Se redibujan solo las filas que cambiaron (la elegida y las que dejan o pasan a ser
    // repetidas): con miles de filas, redibujar todas en cada clic tardaba segundos.
    std::vector<std::tuple<int, bool, int>> antes;
    // Each row's snapshot holds its product, skip flag and repeat source, the three values that
    // change what mostrarFila shows.
    antes.reserve(m_importacion.filas.size());
    for (const FilaImportada &f : m_importacion.filas)
        antes.emplace_back(f.producto, f.saltar, f.repetidaDe);
    cambio();
    // Runs before the comparison because one change can make other rows repeated or stop them
    // being repeated. For example, assigning row 5 the product of row 2 changes the state of one
    // of them as well.
    marcarRepetidas(m_importacion);
    m_mostrando = true;
    for (size_t i = 0; i < m_importacion.filas.size(); ++i) {
        const FilaImportada &f = m_importacion.filas[i];
        if (antes[i] != std::tuple{f.producto, f.saltar, f.repetidaDe})
            mostrarFila(static_cast<int>(i));
    }
    m_mostrando = false;
    mostrarProblemas();
}

void VentanaImportarPrecios::saltarSinPareja()
{
    // Rows that already have a match are left untouched.
    cambiarFilas([this] {
        for (FilaImportada &f : m_importacion.filas)
            if (f.producto < 0)
                f.saltar = true;
    });
}

void VentanaImportarPrecios::saltar(bool s)
{
    const int f = grdFilas->currentRow();
    if (f < 0 || f >= static_cast<int>(m_importacion.filas.size()))
        return;
    // s is the state the user just clicked on the checkbox.
    cambiarFilas([&] { m_importacion.filas[static_cast<size_t>(f)].saltar = s; });
}

} // namespace tabicor
