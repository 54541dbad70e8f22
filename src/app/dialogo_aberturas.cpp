/*
 * Edits a copy of a wall's openings and its count of exterior corners in a modal dialog. The
 * constructor builds the list, the editors and the buttons, then shows the list. Agregar and
 * Cambiar both go through ponerAbertura, which reads the editors with leerEditores. It tries the
 * change on a copy and keeps it only if validarAberturas, checked against the stored Pano, gives
 * no reason. mostrar rebuilds every row from m_aberturas after each change, so that vector is the
 * only source of the list. The caller reads aberturas() and esquinas() after Accept.
 */
#include "dialogo_aberturas.h"

#include "caja_medida.h"
#include "calc/entrada_numerica.h"
#include "catalog/valor.h"
#include "obra/obra.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tabicor {

namespace {

QString metros(double m)
{
    // Always two decimals with the locale's separator: 3.5 becomes 3.50.
    return QLocale().toString(m, 'f', 2);
}

} // namespace

DialogoAberturas::DialogoAberturas(const QString &partida, const Pano &pano, std::vector<Abertura> aberturas, int esquinas,
                                   QWidget *parent)
    : QDialog(parent), m_pano(pano), m_aberturas(std::move(aberturas))
{
    setWindowTitle(QStringLiteral("Aberturas y esquinas %1").arg(partida));
    setObjectName(QStringLiteral("DialogoAberturas"));
    setMinimumWidth(480); // los títulos de las cinco columnas enteros

    auto *lblPared = new QLabel(QStringLiteral("Paño de %1 m de largo y %2 m de alto.").arg(metros(pano.largo), metros(pano.alto)), this);

    grdAberturas = new QTableWidget(0, 5, this);
    grdAberturas->setObjectName(QStringLiteral("grdAberturas"));
    grdAberturas->setHorizontalHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Ancho (m)"), QStringLiteral("Alto (m)"),
                                             QStringLiteral("Antepecho (m)"), QStringLiteral("Cantidad")});
    // Cells are never edited in place; every change goes through the editors below and
    // ponerAbertura.
    grdAberturas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAberturas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAberturas->setSelectionMode(QAbstractItemView::SingleSelection);
    grdAberturas->setTabKeyNavigation(false); // Tab sale de la lista, no recorre sus celdas
    grdAberturas->verticalHeader()->hide();
    grdAberturas->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto *lblLista = new QLabel(QStringLiteral("A&berturas:"), this);
    lblLista->setBuddy(grdAberturas);

    cmbTipo = new QComboBox(this);
    cmbTipo->setObjectName(QStringLiteral("cmbTipo"));
    // Each entry carries its TipoAbertura as int data. leerEditores casts it back and
    // cargarEditores finds it with findData.
    cmbTipo->addItem(QStringLiteral("Puerta"), static_cast<int>(TipoAbertura::Puerta));
    cmbTipo->addItem(QStringLiteral("Ventana"), static_cast<int>(TipoAbertura::Ventana));
    cmbTipo->addItem(QStringLiteral("Otro vano"), static_cast<int>(TipoAbertura::Otro));
    auto caja = [this](const char *nombre, bool vacia) {
        auto *c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nombre));
        // All three boxes accept an empty text here; leerEditores still requires ancho and alto.
        ponerReglasMedida(c, vacia, QStringLiteral("m"));
        return c;
    };
    txtAncho = caja("txtAncho", true);
    txtAlto = caja("txtAlto", true);
    txtAntepecho = caja("txtAntepecho", true);
    spnCantidad = new QSpinBox(this);
    spnCantidad->setObjectName(QStringLiteral("spnCantidad"));
    // The minimum of 1 means a row never counts zero openings.
    spnCantidad->setRange(1, kMaximoCantidadAbertura);
    spnEsquinas = new QSpinBox(this);
    spnEsquinas->setObjectName(QStringLiteral("spnEsquinas"));
    spnEsquinas->setRange(0, kMaximoEsquinas);
    // The range is set before the value, so QSpinBox clamps a stored count above kMaximoEsquinas.
    spnEsquinas->setValue(esquinas);
    spnEsquinas->setToolTip(QStringLiteral("Las aristas salientes de la pared, cada una con una cantonera de su alto"));

    cmdAgregar = new QPushButton(QStringLiteral("A&gregar"), this);
    cmdAgregar->setObjectName(QStringLiteral("cmdAgregar"));
    cmdAgregar->setAutoDefault(false);
    cmdCambiar = new QPushButton(QStringLiteral("Ca&mbiar"), this);
    cmdCambiar->setObjectName(QStringLiteral("cmdCambiar"));
    cmdCambiar->setAutoDefault(false);
    cmdCambiar->setToolTip(QStringLiteral("Reemplaza la abertura elegida por la de los editores (doble clic en la lista la pone en ellos)"));
    cmdQuitar = new QPushButton(QStringLiteral("&Quitar"), this);
    cmdQuitar->setObjectName(QStringLiteral("cmdQuitar"));
    cmdQuitar->setAutoDefault(false);
    lblAviso = new QLabel(this);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setWordWrap(true);
    lblAviso->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    lblAviso->hide();

    auto *editores = new QFormLayout;
    editores->addRow(QStringLiteral("&Tipo:"), cmbTipo);
    editores->addRow(QStringLiteral("A&ncho (m):"), txtAncho);
    editores->addRow(QStringLiteral("A&lto (m):"), txtAlto);
    editores->addRow(QStringLiteral("Ante&pecho (m):"), txtAntepecho);
    editores->addRow(QStringLiteral("Canti&dad:"), spnCantidad);
    auto *botones = new QHBoxLayout;
    botones->addWidget(cmdAgregar);
    botones->addWidget(cmdCambiar);
    botones->addWidget(cmdQuitar);
    botones->addStretch();
    auto *formaEsquinas = new QFormLayout;
    formaEsquinas->addRow(QStringLiteral("&Esquinas exteriores:"), spnEsquinas);
    auto *aceptar = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    aceptar->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Aceptar"));
    aceptar->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    // Enter en los editores agrega la abertura escrita; Aceptar se pulsa con Alt+A o el ratón.
    aceptar->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    aceptar->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    // Agregar takes Enter even while another button has focus, because every other button has
    // autoDefault off.
    cmdAgregar->setDefault(true);

    auto *todo = new QVBoxLayout(this);
    todo->addWidget(lblPared);
    todo->addWidget(lblLista);
    todo->addWidget(grdAberturas, 1);
    todo->addLayout(editores);
    todo->addLayout(botones);
    todo->addWidget(lblAviso);
    todo->addLayout(formaEsquinas);
    todo->addWidget(aceptar);

    connect(cmdAgregar, &QPushButton::clicked, this, &DialogoAberturas::agregar);
    connect(cmdQuitar, &QPushButton::clicked, this, &DialogoAberturas::quitar);
    connect(aceptar, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(aceptar, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Una puerta no tiene antepecho: la caja se apaga para que nadie lo escriba en vano.
    connect(cmbTipo, &QComboBox::currentIndexChanged, this, [this] {
        const bool puerta = cmbTipo->currentData().toInt() == static_cast<int>(TipoAbertura::Puerta);
        txtAntepecho->setEnabled(!puerta);
        // Clearing the box means a door never keeps an antepecho typed while another type was
        // chosen.
        if (puerta)
            txtAntepecho->clear();
    });
    connect(cmdCambiar, &QPushButton::clicked, this, &DialogoAberturas::cambiar);
    connect(grdAberturas, &QTableWidget::cellDoubleClicked, this, &DialogoAberturas::cargarEditores);
    // Quitar and Cambiar act on the current row, so they are enabled only while a row is selected.
    connect(grdAberturas, &QTableWidget::itemSelectionChanged, this, [this] {
        for (QPushButton *b : {cmdQuitar, cmdCambiar})
            b->setEnabled(!grdAberturas->selectedItems().isEmpty());
    });
    // The combo starts on Puerta, its first item, and currentIndexChanged does not fire for that
    // initial item, so the box is disabled here by hand.
    txtAntepecho->setEnabled(false);

    setTabOrder(grdAberturas, cmbTipo);
    setTabOrder(cmbTipo, txtAncho);
    setTabOrder(txtAncho, txtAlto);
    setTabOrder(txtAlto, txtAntepecho);
    setTabOrder(txtAntepecho, spnCantidad);
    setTabOrder(spnCantidad, cmdAgregar);
    setTabOrder(cmdAgregar, cmdCambiar);
    setTabOrder(cmdCambiar, cmdQuitar);
    setTabOrder(cmdAgregar, cmdQuitar);
    setTabOrder(cmdQuitar, spnEsquinas);
    // Fills the rows from the openings passed in. Nothing is selected yet, so mostrar leaves
    // Quitar and Cambiar disabled.
    mostrar();
    cmbTipo->setFocus();
}

int DialogoAberturas::esquinas() const
{
    return spnEsquinas->value();
}

void DialogoAberturas::avisar(const QString &texto)
{
    lblAviso->setText(texto);
    lblAviso->setVisible(!texto.isEmpty());
}

std::optional<Abertura> DialogoAberturas::leerEditores()
{
    const QChar sep = separadorDecimal();
    const auto leer = [sep](const QLineEdit *c) -> std::optional<double> {
        // A blank box reads as no value; any other text goes whole to valorNumerico.
        if (c->text().trimmed().isEmpty())
            return std::nullopt;
        return valorNumerico(c->text(), sep);
    };
    Abertura a;
    a.tipo = static_cast<TipoAbertura>(cmbTipo->currentData().toInt());
    const std::optional<double> ancho = leer(txtAncho);
    const std::optional<double> alto = leer(txtAlto);
    if (!ancho || !alto) {
        avisar(QStringLiteral("Escriba el ancho y el alto de la abertura en metros."));
        (ancho ? txtAlto : txtAncho)->setFocus();
        return std::nullopt;
    }
    a.ancho = *ancho;
    a.alto = *alto;
    // Read only while enabled, so a door never takes an antepecho from the box.
    if (txtAntepecho->isEnabled())
        a.antepecho = leer(txtAntepecho);
    a.cantidad = spnCantidad->value();
    return a;
}

void DialogoAberturas::agregar()
{
    ponerAbertura(-1);
}

void DialogoAberturas::cambiar()
{
    const int fila = grdAberturas->currentRow();
    // currentRow is -1 with no current row, so it is checked against the vector before use.
    if (fila >= 0 && fila < static_cast<int>(m_aberturas.size()))
        ponerAbertura(fila);
}

void DialogoAberturas::cargarEditores(int fila)
{
    if (fila < 0 || fila >= static_cast<int>(m_aberturas.size()))
        return;
    const Abertura &a = m_aberturas[static_cast<size_t>(fila)];
    // Changing the combo fires currentIndexChanged, which turns the antepecho box on or off for
    // the loaded type before its text is set below.
    cmbTipo->setCurrentIndex(cmbTipo->findData(static_cast<int>(a.tipo)));
    txtAncho->setText(textoNumero(a.ancho));
    txtAlto->setText(textoNumero(a.alto));
    txtAntepecho->setText(a.antepecho ? textoNumero(*a.antepecho) : QString());
    spnCantidad->setValue(a.cantidad);
    // Después del doble clic, que deja el foco en la lista al soltar el botón.
    QTimer::singleShot(0, txtAncho, [this] {
        txtAncho->setFocus();
        txtAncho->selectAll();
    });
}

void DialogoAberturas::ponerAbertura(int fila)
{
    const std::optional<Abertura> a = leerEditores();
    if (!a)
        return;
    // The change is tried on a copy, so a rejected change leaves m_aberturas untouched.
    std::vector<Abertura> nuevas = m_aberturas;
    if (fila < 0)
        nuevas.push_back(*a);
    else
        nuevas[static_cast<size_t>(fila)] = *a;
    // validarAberturas checks the whole proposed list against the wall and returns an empty string
    // when it fits; any reason it gives is shown as is.
    if (const QString razon = validarAberturas(nuevas, m_pano); !razon.isEmpty()) {
        avisar(razon); // la lista queda como estaba y los editores con lo escrito, para corregirlo
        return;
    }
    m_aberturas = std::move(nuevas);
    avisar(QString());
    mostrar();
    // After an add, the new last row is selected; after a change, the replaced row is. Adding to
    // two openings selects row 2.
    grdAberturas->selectRow(fila < 0 ? static_cast<int>(m_aberturas.size()) - 1 : fila);
    txtAncho->clear();
    txtAlto->clear();
    txtAntepecho->clear();
    // Resets the boxes for the next opening; the type combo keeps its choice.
    spnCantidad->setValue(1);
    cmbTipo->setFocus();
}

void DialogoAberturas::quitar()
{
    const int fila = grdAberturas->currentRow();
    if (fila < 0 || fila >= static_cast<int>(m_aberturas.size()))
        return;
    // fila was checked against the size, so erase gets a valid iterator.
    m_aberturas.erase(m_aberturas.begin() + fila);
    mostrar();
    if (!m_aberturas.empty())
        grdAberturas->selectRow(qMin(fila, static_cast<int>(m_aberturas.size()) - 1));
}

void DialogoAberturas::mostrar()
{
    // Every cell of every row is set again below, so no text from the previous list survives.
    grdAberturas->setRowCount(static_cast<int>(m_aberturas.size()));
    for (int r = 0; r < grdAberturas->rowCount(); ++r) {
        const Abertura &a = m_aberturas[static_cast<size_t>(r)];
        const QString tipo = textoTipoAbertura(a.tipo);
        // The type's first letter is put in upper case, and a missing antepecho shows as "-".
        const QStringList celdas = {tipo.left(1).toUpper() + tipo.mid(1), textoNumero(a.ancho), textoNumero(a.alto),
                                    a.antepecho ? textoNumero(*a.antepecho) : QStringLiteral("-"), QString::number(a.cantidad)};
        for (int c = 0; c < celdas.size(); ++c) {
            auto *item = new QTableWidgetItem(celdas[c]);
            // Column 0, the type, stays left-aligned; the numeric columns are right-aligned.
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdAberturas->setItem(r, c, item);
        }
    }
    // Checked again here because rebuilding can happen before any itemSelectionChanged, as it does
    // from the constructor.
    for (QPushButton *b : {cmdQuitar, cmdCambiar})
        b->setEnabled(!grdAberturas->selectedItems().isEmpty());
}

} // namespace tabicor
