// La comparación de los sistemas de un uso para una partida: la tabla, la elección y la página del cliente.
#include "ventana_comparacion.h"

#include "caja_medida.h"
#include "dialogos_archivo.h"
#include "dialogos_impresion.h"

#include "calc/entrada_numerica.h"
#include "calc/medida.h"
#include "catalog/error_catalogo.h"
#include "catalog/valor.h"
#include "comparar/tabla_comparacion.h"
#include "obra/archivo_entero.h"
#include "print/impresora_qt.h"
#include "print/pdf_entero.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace tabicor {

namespace {

// Holds the index into m_comparacion.filas. The index stays with the cell when sorting moves rows,
// so a visible row can always be traced back to its comparison row.
constexpr int kRolFila = Qt::UserRole;       // la fila de la comparación que muestra la celda
// Left invalid for text and empty cells, which is how CeldaOrdenable sends them after the numbered
// ones.
constexpr int kRolOrden = Qt::UserRole + 1;  // el número por el que se ordena la celda
const QString kClaveGeometria = QStringLiteral("comparacion/geometria");

// Una celda que se ordena por su número, no por su texto; las que no tienen ("—") van al final.
class CeldaOrdenable : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    // Cells with a number sort before cells without one. Two numbers compare by value, two cells
    // without numbers compare by locale-aware text, and any remaining tie falls back to kRolFila.
    // Example: 1200 against an invalid key gives a valid and b invalid and returns true, so 1200
    // comes first in ascending order.
    bool operator<(const QTableWidgetItem &otra) const override
    {
        const QVariant a = data(kRolOrden);
        const QVariant b = otra.data(kRolOrden);
        if (a.isValid() != b.isValid())
            return a.isValid();
        if (a.isValid() && a.toDouble() != b.toDouble())
            return a.toDouble() < b.toDouble();
        // Only reached with both keys invalid or both valid and equal. Equal numbers skip the text
        // comparison and go straight to the row tie-break.
        if (!a.isValid())
            if (const int t = text().localeAwareCompare(otra.text()); t != 0)
                return t < 0;
        // Iguales: en el orden de la comparación (por total), no al azar.
        return data(kRolFila).toInt() < otra.data(kRolFila).toInt();
    }
};

// Money sorts by its centavos converted to double, so 1250 centavos compare as 1250.0. Vacia and
// Texto return an invalid QVariant.
QVariant claveOrden(const CeldaPlanilla &c)
{
    switch (c.tipo) {
    case CeldaPlanilla::Tipo::Numero: return c.numero;
    case CeldaPlanilla::Tipo::Dinero: return static_cast<double>(c.centavos);
    case CeldaPlanilla::Tipo::Vacia:
    case CeldaPlanilla::Tipo::Texto: break;
    }
    return {};
}

} // namespace

// The data arrives by value and is moved into m_datos. The CSV chooser is a replaceable member,
// set here to the save dialog. Geometry is restored or defaulted before the first comparison fills
// the table.
VentanaComparacion::VentanaComparacion(const Conexion &cn, Datos datos, QWidget *parent)
    : QDialog(parent), m_cn(cn), m_datos(std::move(datos))
{
    setObjectName(QStringLiteral("VentanaComparacion"));
    setWindowTitle(QStringLiteral("Comparar sistemas"));
    elegirArchivoCsv = [this](const QString &sugerido) {
        return elegirArchivoGuardar(this, QStringLiteral("Exportar la comparación"), filtroPlanilla(), sugerido);
    };
    crearControles();
    // A default-constructed QSettings uses the application's organization and application names.
    const QByteArray geometria = QSettings().value(kClaveGeometria).toByteArray();
    if (geometria.isEmpty() || !restoreGeometry(geometria))
        resize(1300, 560); // entra en una pantalla de 1366 x 768 con su marco
    // If this first comparison fails, the user sees the warning and the table keeps its zero rows.
    comparar();
}

VentanaComparacion::~VentanaComparacion() = default;

// accept, reject and closing the window all end in done, so the geometry is saved however the
// dialog ends.
void VentanaComparacion::done(int resultado)
{
    QSettings().setValue(kClaveGeometria, saveGeometry());
    QDialog::done(resultado);
}

void VentanaComparacion::crearControles()
{
    auto *raiz = new QVBoxLayout(this);
    lblPartida = new QLabel(this);
    lblPartida->setObjectName(QStringLiteral("lblPartida"));
    lblPartida->setWordWrap(true);
    raiz->addWidget(lblPartida);

    auto *medidas = new QHBoxLayout;
    auto *etSuperficie = new QLabel(QStringLiteral("&Superficie (m²):"), this);
    txtSuperficie = new QLineEdit(this);
    txtSuperficie->setObjectName(QStringLiteral("txtSuperficie"));
    etSuperficie->setBuddy(txtSuperficie);
    auto *etLongitud = new QLabel(m_datos.partida.familia == Familia::Cielorrasos ? QStringLiteral("&Perímetro (m):")
                                                                                  : QStringLiteral("&Longitud (m):"),
                                  this);
    txtLongitud = new QLineEdit(this);
    txtLongitud->setObjectName(QStringLiteral("txtLongitud"));
    etLongitud->setBuddy(txtLongitud);
    for (QLineEdit *caja : {txtSuperficie, txtLongitud})
        caja->setMaximumWidth(90);
    ponerReglasMedida(txtSuperficie, false, QStringLiteral("m²"));
    ponerReglasMedida(txtLongitud, true, QStringLiteral("m"));
    // The longitude box stays empty when the partida has no longitude.
    txtSuperficie->setText(textoNumero(m_datos.partida.superficie));
    if (m_datos.partida.longitud)
        txtLongitud->setText(textoNumero(*m_datos.partida.longitud));
    cmdComparar = new QPushButton(QStringLiteral("Compa&rar"), this);
    cmdComparar->setObjectName(QStringLiteral("cmdComparar"));
    connect(cmdComparar, &QPushButton::clicked, this, [this] { comparar(); });
    medidas->addWidget(etSuperficie);
    medidas->addWidget(txtSuperficie);
    medidas->addWidget(etLongitud);
    medidas->addWidget(txtLongitud);
    medidas->addWidget(cmdComparar);
    medidas->addStretch();
    raiz->addLayout(medidas);
    // Desde la obra se comparan las medidas de la partida, que se cambian en la obra.
    for (QWidget *w : std::initializer_list<QWidget *>{etSuperficie, txtSuperficie, etLongitud, txtLongitud, cmdComparar})
        w->setVisible(m_datos.medidasEditables);

    auto *etTabla = new QLabel(QStringLiteral("Sis&temas del mismo uso (la barra espaciadora marca los que van a la página "
                                              "del cliente; Enter abre el elegido; un clic en el título ordena):"),
                               this);
    etTabla->setWordWrap(true);
    grdComparacion = new QTableWidget(0, kColumnasComparacion, this);
    grdComparacion->setObjectName(QStringLiteral("grdComparacion"));
    etTabla->setBuddy(grdComparacion);
    QStringList titulos;
    for (int c = 0; c < kColumnasComparacion; ++c)
        titulos << tituloColumna(static_cast<ColumnaComparacion>(c));
    grdComparacion->setHorizontalHeaderLabels(titulos);
    grdComparacion->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdComparacion->setSelectionMode(QAbstractItemView::SingleSelection);
    grdComparacion->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Key handling for Enter on the table goes through eventFilter below.
    grdComparacion->setTabKeyNavigation(false); // Tab sale de la tabla; las flechas andan por ella
    grdComparacion->verticalHeader()->hide();
    grdComparacion->setWordWrap(false);
    grdComparacion->setAccessibleName(QStringLiteral("Sistemas comparados"));
    grdComparacion->installEventFilter(this);
    connect(grdComparacion, &QTableWidget::cellDoubleClicked, this, [this] { elegir(); });
    raiz->addWidget(etTabla);
    raiz->addWidget(grdComparacion, 1);

    lblResumen = new QLabel(this);
    lblResumen->setObjectName(QStringLiteral("lblResumen"));
    lblResumen->setWordWrap(true);
    raiz->addWidget(lblResumen);

    auto *botones = new QHBoxLayout;
    auto boton = [&](const char *nombre, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        // With autoDefault off, Enter does not press whichever button last had the focus, so Enter
        // on the table reaches eventFilter and chooses the row.
        b->setAutoDefault(false);
        botones->addWidget(b);
        return b;
    };
    cmdElegir = boton("cmdElegir", m_datos.textoElegir);
    cmdVistaPrevia = boton("cmdVistaPrevia", QStringLiteral("&Vista previa para el cliente..."));
    cmdImprimir = boton("cmdImprimir", QStringLiteral("&Imprimir para el cliente..."));
    cmdExportar = boton("cmdExportar", QStringLiteral("&Exportar (CSV o .xlsx)..."));
    botones->addStretch();
    cmdCerrar = boton("cmdCerrar", QStringLiteral("&Cerrar"));
    raiz->addLayout(botones);
    connect(cmdElegir, &QPushButton::clicked, this, &VentanaComparacion::elegir);
    connect(cmdVistaPrevia, &QPushButton::clicked, this, &VentanaComparacion::vistaPrevia);
    connect(cmdImprimir, &QPushButton::clicked, this, &VentanaComparacion::imprimir);
    connect(cmdExportar, &QPushButton::clicked, this, &VentanaComparacion::exportarCsv);
    // reject goes through done, which also saves the geometry.
    connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::reject);
}

bool VentanaComparacion::eventFilter(QObject *objeto, QEvent *evento)
{
    // Enter sobre la tabla elige la fila, como el doble clic.
    if (objeto == grdComparacion && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            elegir();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Works on a copy of the partida and writes it back to m_datos only after compararSistemas
// succeeds. A refused measure or a catalog or price error therefore leaves the earlier partida and
// table in place.
bool VentanaComparacion::comparar()
{
    Partida p = m_datos.partida;
    if (m_datos.medidasEditables) {
        // The text is parsed with the locale's decimal separator and rounded. medidaValida gives
        // no value outside the limits shown in the message.
        const std::optional<double> superficie =
            medidaValida(redondearMedida(valorNumerico(txtSuperficie->text(), separadorDecimal())));
        if (!superficie) {
            avisar(QStringLiteral("Escriba la superficie que se compara (%1 m²).").arg(textoLimitesMedida()));
            return false;
        }
        p.superficie = *superficie;
        // An empty longitude box means the comparison runs without a longitude.
        p.longitud.reset();
        if (!txtLongitud->text().isEmpty())
            p.longitud = medidaValida(redondearMedida(valorNumerico(txtLongitud->text(), separadorDecimal())));
    }
    // Each of the two caught error types shows its message and returns false.
    try {
        m_comparacion = compararSistemas(m_cn, p, m_datos.sistemas, m_datos.cotizacion, m_datos.lista, m_datos.hoy);
    } catch (const ErrorCatalogo &e) {
        avisar(QStringLiteral("No se pudieron comparar los sistemas: %1.").arg(e.descripcion()));
        return false;
    } catch (const ErrorPrecios &e) {
        avisar(e.mensaje());
        return false;
    }
    m_datos.partida = p;
    lblPartida->setText(QStringLiteral("Para: %1. Cada costo es el presupuesto de esa partida con ese sistema.")
                            .arg(textoPartidaComparada(p)));
    mostrarTabla();
    return true;
}

void VentanaComparacion::mostrarTabla()
{
    // Sorting stays off while cells are placed. With it on, setItem could reorder rows mid-fill
    // and mix cells of different rows.
    grdComparacion->setSortingEnabled(false);
    grdComparacion->setRowCount(static_cast<int>(m_comparacion.filas.size()));
    // When there is no cheapest row, the comparisons barata == i below are all false.
    const std::optional<size_t> barata = m_comparacion.masBarata();
    int marcadas = 0;
    for (size_t i = 0; i < m_comparacion.filas.size(); ++i) {
        const FilaComparacion &f = m_comparacion.filas[i];
        const int fila = static_cast<int>(i);
        for (int c = 0; c < kColumnasComparacion; ++c) {
            const auto columna = static_cast<ColumnaComparacion>(c);
            const CeldaPlanilla celda = celdaComparacion(f, columna);
            QString texto = textoCeldaPlanilla(celda);
            if (columna == ColumnaComparacion::Apta && barata == i)
                texto = QStringLiteral("Sí, la más barata");
            auto *item = new CeldaOrdenable(texto);
            item->setData(kRolOrden, claveOrden(celda));
            // The original comparison index is stored in every cell, although filaComparada reads
            // it only from column 0.
            item->setData(kRolFila, fila);
            if (celda.tipo == CeldaPlanilla::Tipo::Numero || celda.tipo == CeldaPlanilla::Tipo::Dinero)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (columna == ColumnaComparacion::Apta && !f.apta())
                item->setForeground(Qt::darkRed);
            if (columna == ColumnaComparacion::Peso && !f.datos.fuentePeso.isEmpty())
                item->setToolTip(f.datos.fuentePeso);
            else if (columna == ColumnaComparacion::Sistema || columna == ColumnaComparacion::Apta)
                item->setToolTip(texto);
            if (barata == i) {
                QFont negrita = item->font();
                negrita.setBold(true);
                item->setFont(negrita);
                item->setBackground(QColor(0xE3, 0xF4, 0xE1));
            }
            // Only column 0 carries the check box that marcadas reads.
            if (c == 0) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                // Las tres primeras que pueden construir la partida ya van marcadas para el cliente.
                const bool marcar = f.apta() && marcadas < 3;
                marcadas += marcar;
                item->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
            }
            grdComparacion->setItem(fila, c, item);
        }
    }
    grdComparacion->setSortingEnabled(true);
    // Ascending by total. Cells without a total go last, and ties keep comparison order through
    // kRolFila.
    grdComparacion->sortByColumn(static_cast<int>(ColumnaComparacion::Total), Qt::AscendingOrder);
    grdComparacion->resizeColumnsToContents();
    // Los textos largos (el título, por qué no es apta) se leen enteros en su globo: así los totales
    // entran sin correr la tabla.
    for (const auto &[col, ancho] : {std::pair{ColumnaComparacion::Sistema, 250}, std::pair{ColumnaComparacion::Apta, 150}})
        grdComparacion->setColumnWidth(static_cast<int>(col), std::min(grdComparacion->columnWidth(static_cast<int>(col)), ancho));
    // After sorting, row 0 is the lowest total, so Enter or Elegir right away picks that row.
    if (grdComparacion->rowCount() > 0)
        grdComparacion->selectRow(0);

    int noAptas = 0, incompletas = 0;
    for (const FilaComparacion &f : m_comparacion.filas) {
        noAptas += !f.apta();
        // Counts only rows that were calculated and still lack some price.
        incompletas += f.calculada() && f.sinPrecio > 0;
    }
    QStringList resumen;
    // Singular for one row. Example: three rows with one not apta give "3 sistemas; 1 NO APTO."
    resumen << (m_comparacion.filas.size() == 1 ? QStringLiteral("1 sistema")
                                                : QStringLiteral("%1 sistemas").arg(m_comparacion.filas.size()));
    if (barata)
        resumen << QStringLiteral("el más barato que puede construirla: %1 (%2)")
                       .arg(m_comparacion.filas[*barata].titulo, textoDinero(m_comparacion.filas[*barata].total));
    if (noAptas > 0)
        resumen << QStringLiteral("%1 NO APTO").arg(noAptas);
    if (incompletas > 0)
        resumen << QStringLiteral("%1 con precios que faltan (su total está incompleto)").arg(incompletas);
    lblResumen->setText(resumen.join(QStringLiteral("; ")) + u'.');
    // With no rows there is nothing to choose.
    cmdElegir->setEnabled(!m_comparacion.filas.empty());
}

// Maps a visible row to its index in m_comparacion.filas. A negative row, as from currentRow with
// nothing current, or a missing item gives -1.
int VentanaComparacion::filaComparada(int fila) const
{
    const QTableWidgetItem *item = fila >= 0 ? grdComparacion->item(fila, 0) : nullptr;
    return item ? item->data(kRolFila).toInt() : -1;
}

// Indices come out in the table's current sorted order, not in comparison order.
std::vector<size_t> VentanaComparacion::marcadas() const
{
    std::vector<size_t> r;
    for (int fila = 0; fila < grdComparacion->rowCount(); ++fila)
        if (const QTableWidgetItem *item = grdComparacion->item(fila, 0); item && item->checkState() == Qt::Checked)
            r.push_back(static_cast<size_t>(filaComparada(fila)));
    return r;
}

// alElegir may be unset. The dialog closes only when the callback returns true, so the caller can
// refuse and keep it open.
void VentanaComparacion::elegir()
{
    const int i = filaComparada(grdComparacion->currentRow());
    if (i < 0 || !alElegir)
        return;
    // Passes the partida that was actually compared, as stored in the comparison.
    if (alElegir(m_comparacion.filas[static_cast<size_t>(i)].sistema, m_comparacion.partida))
        accept();
}

// Read when the page is drawn, so it reflects the check marks at that moment.
DatosComparacionCliente VentanaComparacion::datosCliente() const
{
    DatosComparacionCliente d;
    d.nombreObra = m_datos.nombreObra;
    d.cliente = m_datos.cotizacion.cliente;
    d.fecha = m_datos.hoy;
    d.partida = textoPartidaComparada(m_comparacion.partida);
    d.opciones = opcionesCliente(m_comparacion, marcadas());
    return d;
}

DocumentoUnico VentanaComparacion::documento()
{
    DocumentoUnico d;
    d.nombre = QStringLiteral("comparación para el cliente");
    d.titulo = QStringLiteral("Comparar sistemas");
    d.papel = [] { return ImpresoraQt::papelPredeterminado(QStringLiteral("Opciones")); };
    // The data is built inside the drawing call rather than here, so a preview redrawn after the
    // marks change shows the current ones.
    d.dibujar = [this](QPrinter &destino) {
        const DatosComparacionCliente datos = datosCliente();
        return dibujarEntero(destino, [&datos](ImpresoraQt &imp) {
            double margen = 1.0;
            imprimirComparacionCliente(imp, margen, datos);
        });
    };
    d.avisar = [this](const QString &texto) { avisar(texto); };
    return d;
}

void VentanaComparacion::vistaPrevia()
{
    // A client page with no marked systems is refused before the preview opens.
    if (marcadas().empty()) {
        avisar(QStringLiteral("Marque con la barra espaciadora los sistemas que van a la página del cliente."));
        return;
    }
    vistaPreviaDe(documento(), this);
}

void VentanaComparacion::imprimir()
{
    // Same refusal as in vistaPrevia before printing.
    if (marcadas().empty()) {
        avisar(QStringLiteral("Marque con la barra espaciadora los sistemas que van a la página del cliente."));
        return;
    }
    imprimirDe(documento(), this);
}

bool VentanaComparacion::exportarCsv()
{
    const QString sugerido = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(QStringLiteral("Comparación.csv"));
    // An empty path means the user cancelled: the method returns false without a message.
    const QString ruta = elegirArchivoCsv(sugerido);
    if (ruta.isEmpty())
        return false;
    try {
        guardarPlanilla(ruta, hojaComparacion(m_comparacion));
    } catch (const ErrorArchivo &e) {
        avisar(e.mensaje());
        return false;
    }
    return true;
}

void VentanaComparacion::avisar(const QString &texto)
{
    // The message box carries the dialog's own title, so each warning reads as coming from this
    // window.
    QMessageBox::warning(this, QStringLiteral("Comparar sistemas"), texto);
}

} // namespace tabicor
