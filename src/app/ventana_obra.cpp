/*
 * Shows and edits one obra (a list of partidas) in a tool window placed beside its parent, the
 * asistente. The window holds a table of partidas whose measures and names can be edited in place,
 * a read-only table of materials summed over the whole obra, a budget panel that shares that
 * table, and buttons for files, export, printing, the cut list, the plano and comparisons. Each
 * edit writes into m_obra and then calls recalcular, which runs the catalog calculation; when that
 * calculation throws, the previous partida or obra is put back and recalculated. While the tables
 * are refilled, the m_mostrando flag keeps the table's own itemChanged signals from being taken as
 * user edits. An application-wide event filter, together with the ShortcutOverride handling in
 * event, lets this window's Alt access keys win over the asistente's.
 */
#include "ventana_obra.h"
#include "ventana_comparacion.h"
#include "plano/partida_trazo.h"
#include "ventana_plano.h"

#include "obra/aberturas_partida.h"

#include "catalog/conexion.h"
#include "calc/aptitud.h"
#include "calc/longitud.h"
#include "calc/medida.h"
#include "catalog/error_catalogo.h"
#include "obra/calculo_obra.h"
#include "delegado_partida.h"
#include "dialogos_archivo.h"
#include "lista_cortes.h"
#include "panel_presupuesto.h"
#include "recuerdos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace tabicor {

namespace {

// Column indexes of grdPartidas. cpColumnas is not a column: it is their count (9) and sizes the
// table. The header labels in crearControles must stay in this same order.
enum ColumnaPartida { cpNumero, cpFamilia, cpSistema, cpSuperficie, cpLongitud, cpAltura, cpNombre, cpAberturas, cpEsquinas, cpColumnas };

// Every cell is enabled and selectable, and only editable when asked. The item is handed to a
// table through setItem, which takes ownership of it.
QTableWidgetItem *celda(const QString &texto, bool editable = false)
{
    auto *item = new QTableWidgetItem(texto);
    item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

// Qt::Tool makes this a tool window of its parent. The three dialog hooks are assignable members,
// and the flows below call them instead of the message boxes directly. marcarModificada(false)
// sets the first title, and recalcular fills both tables for the empty obra. The filter is
// installed last, once every widget exists, and the destructor removes it.
VentanaObra::VentanaObra(const Conexion &cn, QWidget *parent) : QWidget(parent, Qt::Tool), m_cn(cn)
{
    // With guardar true it asks for a path to save; otherwise it asks for an obra to open. The
    // filter and the suggested path go to either dialog.
    elegirArchivo = [this](bool guardar, const QString &filtro, const QString &sugerido) {
        return guardar ? elegirArchivoGuardar(this, QStringLiteral("Guardar"), filtro, sugerido)
                       : elegirArchivoAbrir(this, QStringLiteral("Abrir obra"), filtro, sugerido);
    };
    // The answer is one of Save, Discard or Cancel, with Save as the default button.
    preguntarGuardar = [this](const QString &texto) {
        return QMessageBox::question(this, QStringLiteral("Obra"), texto,
                                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    };
    // This returns true only when the user answers Yes, which is also the default.
    preguntarRecuperar = [this](const QString &texto) {
        return QMessageBox::question(this, QStringLiteral("Recuperar la obra"), texto, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes)
               == QMessageBox::Yes;
    };
    crearControles();
    crearAutoguardado();
    crearEdicion();
    marcarModificada(false);
    recalcular();
    // The filter sees key presses for every widget in the application. eventFilter keeps only the
    // ones inside this window.
    qApp->installEventFilter(this);
}

VentanaObra::~VentanaObra()
{
    // Un editor abierto en la tabla guarda su valor al perder el foco, y QWidget lo quita después
    // de este destructor: ese valor ya no tiene obra donde ir.
    disconnect(grdPartidas, nullptr, this, nullptr);
    // La pila de cambios, al borrarse con lo que tenía, avisa que cambió: el aviso llegaría a un
    // reloj del autoguardado que QWidget ya borró.
    disconnect(m_deshacer, nullptr, this, nullptr);
    // The filter was installed on the whole application, so it has to be removed from it here.
    qApp->removeEventFilter(this);
}

// This builds the widgets, their connections, the layout and the tab order in one pass. It has to
// run before anything that reads grdPartidas, m_presupuesto or the buttons, so the constructor
// calls it first.
void VentanaObra::crearControles()
{
    setObjectName(QStringLiteral("VentanaObra"));
    resize(860, 760);
    auto *nombre = new QLabel(QStringLiteral("Nom&bre de la obra:"), this);
    txtNombre = new QLineEdit(this);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtNombre->setMaxLength(kLargoNombreObra);
    txtNombre->setAccessibleName(QStringLiteral("Nombre de la obra"));
    nombre->setBuddy(txtNombre);
    // textEdited is only emitted for typing, not for setText. mostrarPartidas can therefore copy
    // the name back into the box without recording a change.
    connect(txtNombre, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_obra.nombre = t;
        // Lo que se escribe seguido en el nombre se deshace de una vez.
        registrarCambio(QStringLiteral("cambiar el nombre de la obra"), 1);
    });

    // The table has cpColumnas columns, one for each entry of ColumnaPartida.
    grdPartidas = new QTableWidget(0, cpColumnas, this);
    grdPartidas->setObjectName(QStringLiteral("grdPartidas"));
    grdPartidas->setAccessibleName(QStringLiteral("Partidas de la obra"));
    grdPartidas->setHorizontalHeaderLabels({QStringLiteral("Nº"), QStringLiteral("Familia"), QStringLiteral("Sistema"),
                                            QStringLiteral("Superficie (m²)"), QStringLiteral("Longitud o perímetro (m)"),
                                            QStringLiteral("Altura (m)"), QStringLiteral("Nombre"), QStringLiteral("Aberturas"),
                                            QStringLiteral("Esquinas")});
    grdPartidas->horizontalHeaderItem(cpLongitud)->setToolTip(QStringLiteral("De una pared o un revestimiento, su longitud; de un cielorraso, el perímetro del local"));
    grdPartidas->horizontalHeaderItem(cpAltura)->setToolTip(QStringLiteral("Con la longitud y la altura escritas, la superficie es su producto"));
    grdPartidas->verticalHeader()->hide();
    grdPartidas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPartidas->setSelectionMode(QAbstractItemView::SingleSelection);
    // With AnyKeyPressed, typing over a selected cell starts editing it, as the label above the
    // table tells the user.
    grdPartidas->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    grdPartidas->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdPartidas->horizontalHeader()->setSectionResizeMode(cpSistema, QHeaderView::Stretch);
    // Tab deja la tabla por el control siguiente, como en la página del cálculo; las flechas
    // recorren las celdas.
    grdPartidas->setTabKeyNavigation(false);
    // The four editable columns each get a DelegadoPartida of their own type. The three measure
    // columns are read in the itemChanged handler from Qt::UserRole, not from the cell text.
    grdPartidas->setItemDelegateForColumn(cpSuperficie, new DelegadoPartida(DelegadoPartida::Tipo::Superficie, grdPartidas));
    grdPartidas->setItemDelegateForColumn(cpLongitud, new DelegadoPartida(DelegadoPartida::Tipo::Longitud, grdPartidas));
    grdPartidas->setItemDelegateForColumn(cpAltura, new DelegadoPartida(DelegadoPartida::Tipo::Altura, grdPartidas));
    grdPartidas->setItemDelegateForColumn(cpNombre, new DelegadoPartida(DelegadoPartida::Tipo::Nombre, grdPartidas));
    // Row r always stands for m_obra.partidas[r], because mostrarPartidas writes the rows in that
    // order. The numeric value comes from Qt::UserRole, so a longitud cell shown as an estimate
    // ("≈ …") still carries the stored longitud (or 0). A name change only trims spaces, cuts the
    // name to kLargoNombrePartida and records the change: it does not recalculate.
    connect(grdPartidas, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_mostrando)
            return;
        if (item->column() == cpSuperficie || item->column() == cpLongitud || item->column() == cpAltura)
            cambiarMedida(item->row(), item->column(), item->data(Qt::UserRole).toDouble());
        else if (item->column() == cpNombre) {
            m_obra.partidas[static_cast<size_t>(item->row())].nombre = item->text().simplified().left(kLargoNombrePartida);
            registrarCambio(QStringLiteral("cambiar el nombre de la partida %1").arg(item->row() + 1));
        }
    });

    // The table has four columns: material, medida, the quantity summed over the obra, and the sum
    // of the quantities rounded per partida. No cell can be edited.
    grdMateriales = new QTableWidget(0, 4, this);
    grdMateriales->setObjectName(QStringLiteral("grdMateriales"));
    grdMateriales->setAccessibleName(QStringLiteral("Materiales de la obra"));
    grdMateriales->setHorizontalHeaderLabels({QStringLiteral("Material"), QStringLiteral("Medida"), QStringLiteral("Cantidad"),
                                              QStringLiteral("Por partida")});
    grdMateriales->verticalHeader()->hide();
    grdMateriales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMateriales->setTabKeyNavigation(false);
    grdMateriales->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdMateriales->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The copy action lives both in the context menu and on Ctrl+C. Its WidgetShortcut context
    // fires it only while this table has the focus, so Ctrl+C in the partidas table or in the name
    // box is left alone.
    grdMateriales->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *copiar = new QAction(QStringLiteral("&Copiar la tabla"), grdMateriales);
    copiar->setShortcut(QKeySequence::Copy);
    copiar->setShortcutContext(Qt::WidgetShortcut);
    connect(copiar, &QAction::triggered, this, &VentanaObra::copiarMateriales);
    grdMateriales->addAction(copiar);

    lblAhorro = new QLabel(this);
    lblAhorro->setObjectName(QStringLiteral("lblAhorro"));
    lblAhorro->setWordWrap(true);
    lblAvisos = new QLabel(this);
    lblAvisos->setObjectName(QStringLiteral("lblAvisos"));
    lblAvisos->setWordWrap(true);
    lblAvisos->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));

    // With autoDefault off, a button that takes the focus does not become the default button that
    // Enter presses.
    auto boton = [this](const char *nombre, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        return b;
    };
    cmdQuitar = boton("cmdQuitar", QStringLiteral("&Quitar partida"));
    cmdNueva = boton("cmdNueva", QStringLiteral("&Nueva"));
    cmdAbrir = boton("cmdAbrir", QStringLiteral("&Abrir..."));
    cmdGuardar = boton("cmdGuardar", QStringLiteral("&Guardar"));
    cmdGuardarComo = boton("cmdGuardarComo", QStringLiteral("Guardar co&mo..."));
    cmdCopiar = boton("cmdCopiar", QStringLiteral("Co&piar materiales"));
    cmdExportar = boton("cmdExportar", QStringLiteral("&Exportar (CSV o .xlsx)..."));
    cmdVistaPrevia = boton("cmdVistaPrevia", QStringLiteral("&Vista previa..."));
    cmdImprimir = boton("cmdImprimir", QStringLiteral("&Imprimir..."));
    cmdCerrar = boton("cmdCerrar", QStringLiteral("&Cerrar"));
    cmdNueva->setToolTip(QStringLiteral("Empieza una obra vacía"));
    cmdCerrar->setToolTip(QStringLiteral("Cierra la ventana de la obra (Esc)"));
    cmdCortes = boton("cmdCortes", QStringLiteral("&Lista de cortes..."));
    // The list of cuts is only created when first asked for; see listaCortes.
    connect(cmdCortes, &QPushButton::clicked, this, [this] {
        ListaCortes &l = listaCortes();
        l.show();
        l.raise();
    });
    cmdAberturas = boton("cmdAberturas", QStringLiteral("Aberturas &y esquinas..."));
    cmdPlano = boton("cmdPlano", QStringLiteral("Traba&jar sobre el plano..."));
    connect(cmdPlano, &QPushButton::clicked, this, [this] { ventanaPlano().mostrar(); });
    cmdDuplicar = boton("cmdDuplicar", QStringLiteral("&Otra igual (Ctrl+D)"));
    cmdDuplicar->setToolTip(QStringLiteral("Duplica la partida elegida: agrega una copia debajo de ella"));
    connect(cmdDuplicar, &QPushButton::clicked, this, &VentanaObra::duplicarPartida);
    connect(cmdAberturas, &QPushButton::clicked, this, &VentanaObra::editarAberturas);
    cmdComparar = boton("cmdComparar", QStringLiteral("Comparar sistemas (&K)..."));
    connect(cmdComparar, &QPushButton::clicked, this, &VentanaObra::compararPartida);
    // By default the comparison opens as a modal dialog. Being a member, it can be replaced.
    mostrarComparacion = [](VentanaComparacion &v) { v.exec(); };
    connect(cmdQuitar, &QPushButton::clicked, this, &VentanaObra::quitarPartida);
    connect(cmdNueva, &QPushButton::clicked, this, &VentanaObra::nueva);
    connect(cmdAbrir, &QPushButton::clicked, this, &VentanaObra::abrirElegido);
    connect(cmdGuardar, &QPushButton::clicked, this, &VentanaObra::guardar);
    connect(cmdGuardarComo, &QPushButton::clicked, this, &VentanaObra::guardarComo);
    connect(cmdCopiar, &QPushButton::clicked, this, &VentanaObra::copiarMateriales);
    connect(cmdExportar, &QPushButton::clicked, this, &VentanaObra::exportarCsv);
    connect(cmdVistaPrevia, &QPushButton::clicked, this, &VentanaObra::vistaPrevia);
    connect(cmdImprimir, &QPushButton::clicked, this, &VentanaObra::imprimir);
    connect(cmdCerrar, &QPushButton::clicked, this, &QWidget::close);
    // The four buttons that act on one partida are enabled only while a row is selected.
    // mostrarPartidas repeats the same rule after each refill.
    connect(grdPartidas, &QTableWidget::itemSelectionChanged, this,
            [this] {
                for (QPushButton *b : {cmdQuitar, cmdAberturas, cmdDuplicar, cmdComparar})
                    b->setEnabled(!grdPartidas->selectedItems().isEmpty());
            });

    // The & in each label gives an Alt key that moves the focus to its buddy table. controlDeTecla
    // handles these keys.
    auto *etiquetaPartidas = new QLabel(QStringLiteral("Pa&rtidas (para cambiar una medida o el nombre: doble clic, F2 o escribir sobre la celda):"), this);
    etiquetaPartidas->setBuddy(grdPartidas);
    auto *etiquetaMateriales = new QLabel(QStringLiteral("Ma&teriales de toda la obra (cada uno sumado antes de redondear):"), this);
    etiquetaMateriales->setBuddy(grdMateriales);

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(nombre);
    arriba->addWidget(txtNombre, 1);
    auto *botonesPartidas = new QHBoxLayout;
    botonesPartidas->addWidget(cmdQuitar);
    botonesPartidas->addWidget(cmdAberturas);
    botonesPartidas->addWidget(cmdDuplicar);
    botonesPartidas->addWidget(cmdComparar);
    botonesPartidas->addWidget(cmdPlano);
    botonesPartidas->addStretch();
    // Dos filas de botones, el archivo y lo que sale de la obra: en una sola la ventana no entraba
    // al lado del asistente en una pantalla de 1366 píxeles.
    auto *archivo = new QHBoxLayout;
    for (QPushButton *b : {cmdNueva, cmdAbrir})
        archivo->addWidget(b);
    archivo->addWidget(crearRecientes());
    for (QPushButton *b : {cmdGuardar, cmdGuardarComo})
        archivo->addWidget(b);
    archivo->addStretch();
    auto *abajo = new QHBoxLayout;
    for (QPushButton *b : {cmdCopiar, cmdExportar, cmdCortes, cmdVistaPrevia, cmdImprimir})
        abajo->addWidget(b);
    abajo->addStretch();
    abajo->addWidget(cmdCerrar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(etiquetaPartidas);
    // The partidas and materials tables share the spare height 2 to 3.
    todo->addWidget(grdPartidas, 2);
    todo->addLayout(botonesPartidas);
    todo->addWidget(lblAvisos);
    todo->addWidget(etiquetaMateriales);
    todo->addWidget(grdMateriales, 3);
    todo->addWidget(lblAhorro);
    // The panel gets the same connection, m_obra and grdMateriales, and adds its price columns to
    // that table. Through datosObra it reads the report data of this window. A change made in the
    // panel is recorded like any other change to the obra.
    m_presupuesto = new PanelPresupuesto(m_cn, m_obra, grdMateriales, this);
    m_presupuesto->datosObra = [this] { return datosInforme(); };
    connect(m_presupuesto, &PanelPresupuesto::modificada, this, [this] { registrarCambio(QStringLiteral("cambiar el presupuesto")); });
    todo->addWidget(m_presupuesto);
    todo->addLayout(archivo);
    todo->addLayout(abajo);

    // Tab recorre la ventana en el orden en que se lee: el nombre, las partidas y su botón, los
    // materiales y los botones de abajo, de izquierda a derecha.
    QWidget *orden[] = {txtNombre, grdPartidas, cmdQuitar, cmdAberturas, cmdDuplicar, cmdComparar, cmdPlano, grdMateriales, cmdNueva, cmdAbrir, cmdRecientes, cmdGuardar,
                        cmdGuardarComo, cmdCopiar, cmdExportar, cmdCortes, cmdVistaPrevia, cmdImprimir, cmdCerrar};
    // This links each pair in turn, for example txtNombre→grdPartidas and grdPartidas→cmdQuitar,
    // so Tab follows the array.
    for (size_t i = 0; i + 1 < std::size(orden); ++i)
        setTabOrder(orden[i], orden[i + 1]);
    // La cuenta con precios va entre los materiales y los botones de abajo, como se ve.
    QWidget *anterior = grdMateriales;
    // std::exchange returns the previous widget and stores w, so each call links the previous
    // widget to the next. For panel widgets {a, b} this gives grdMateriales→a, a→b and then
    // b→cmdNueva. With no panel widgets the last call simply links grdMateriales→cmdNueva again.
    for (QWidget *w : m_presupuesto->ordenTab())
        setTabOrder(std::exchange(anterior, w), w);
    setTabOrder(anterior, cmdNueva);
}

// This stores the flag, rebuilds the window title from the obra name and file name, and emits
// obraCambiada on every call. Examples: no name and no file gives "Obra nueva"; a name "Casa"
// saved as casa.obra gives "Casa (casa.obra)", with a '*' added while modified.
void VentanaObra::marcarModificada(bool modificada)
{
    m_modificada = modificada;
    // El nombre de la obra, y el de su archivo cuando lo tiene; el asterisco, mientras hay cambios
    // sin guardar.
    const QString archivo = m_ruta.isEmpty() ? QString() : QFileInfo(m_ruta).fileName();
    QString titulo = m_obra.nombre.isEmpty() ? (archivo.isEmpty() ? QStringLiteral("Obra nueva") : archivo)
                     : archivo.isEmpty()     ? m_obra.nombre
                                             : QStringLiteral("%1 (%2)").arg(m_obra.nombre, archivo);
    if (modificada)
        titulo += u'*';
    setWindowTitle(QStringLiteral("%1 - Obra - Asistente de selección TABICOR").arg(titulo));
    emit obraCambiada();
}

// The new obra is swapped in before being calculated. If the calculation throws, the old obra is
// put back and recalculated so the tables show it again, and false is returned. On success,
// m_guardada keeps a copy of what was loaded, the path is stored as an absolute path (or empty),
// olvidarCambios is called and the first row is selected.
bool VentanaObra::reemplazarObra(Obra obra, const QString &ruta)
{
    // Una obra que no termina de calcularse no reemplaza a la que estaba.
    Obra anterior = std::exchange(m_obra, std::move(obra));
    if (!recalcular()) {
        m_obra = std::move(anterior);
        recalcular();
        return false;
    }
    m_guardada = m_obra;
    m_ruta = ruta.isEmpty() ? QString() : QFileInfo(ruta).absoluteFilePath();
    olvidarCambios();
    if (grdPartidas->rowCount() > 0)
        grdPartidas->selectRow(0);
    return true;
}

// The window is only positioned when it is hidden. Saved places from volverAlLugar come first, and
// the spot beside the asistente is the fallback. show and raise do not activate the window, so the
// keyboard stays where it was.
void VentanaObra::aparecer()
{
    if (!isVisible() && !volverAlLugar(*this))
        ubicarJuntoAlAsistente();
    show();
    raise();
}

// This is like aparecer, but it also makes this the active window.
void VentanaObra::mostrar()
{
    aparecer();
    activateWindow();
}

// The window is placed beside the asistente, never over it. Nothing happens when there is no
// visible parent or it has no screen. Frame widths are taken from the parent's geometry against
// its frameGeometry, because this window has no frame before it is first shown. The size with the
// frame is capped at the screen's available area.
void VentanaObra::ubicarJuntoAlAsistente()
{
    QWidget *asistente = parentWidget();
    if (!asistente || !asistente->isVisible())
        return;
    const QScreen *pantalla = asistente->screen();
    if (!pantalla)
        return;
    // Antes de mostrarse la ventana no tiene marco: se le supone el del asistente.
    const QRect area = pantalla->availableGeometry();
    const QRect marcoAsistente = asistente->frameGeometry();
    const QMargins marco(asistente->geometry().left() - marcoAsistente.left(), asistente->geometry().top() - marcoAsistente.top(),
                         marcoAsistente.right() - asistente->geometry().right(),
                         marcoAsistente.bottom() - asistente->geometry().bottom());
    QSize tamano = size().grownBy(marco);
    tamano = tamano.boundedTo(area.size());
    // Al lado, nunca encima: se angosta hasta lo que deja el asistente (no menos de lo que sus
    // controles necesitan) y, si aun así no cabe a ningún lado, el asistente va al borde izquierdo.
    const int libre = area.width() - marcoAsistente.width() - kSeparacionVentanas;
    // The width becomes the smaller of the wanted width and libre, but no less than what the
    // controls need (capped at the screen width). For example, with libre 700 and minimo 500 the
    // width is 700; with libre 300 it is 500.
    const int minimo = minimumSizeHint().width() + marco.left() + marco.right();
    tamano.setWidth(qMax(qMin(tamano.width(), libre), qMin(minimo, area.width())));
    QRect junto = marcoAsistente;
    const bool cabeDerecha = marcoAsistente.right() + kSeparacionVentanas + tamano.width() <= area.right();
    const bool cabeIzquierda = marcoAsistente.left() - kSeparacionVentanas - tamano.width() >= area.left();
    // When the window fits on neither side but would fit in libre, the asistente is moved to the
    // left edge of the area. That leaves libre on its right for this window, and junto follows the
    // moved frame.
    if (!cabeDerecha && !cabeIzquierda && tamano.width() <= libre) {
        junto.moveLeft(area.left());
        asistente->move(junto.topLeft());
    }
    // resize works on the client area, so the frame margins are taken off again before resizing.
    resize(tamano.shrunkBy(marco));
    move(lugarJunto(junto, tamano, area)); // move() ubica el marco de una ventana
}

void VentanaObra::avisar(const QString &texto)
{
    // The box is modal and parented to this window. recalcular and cambiarMedida use it to report
    // errors.
    QMessageBox::critical(this, QStringLiteral("Obra"), texto);
}

// The partida is added, calculated and selected. alAgregarPartida is a one-shot hook:
// std::exchange clears it before the call, and it only runs for a partida with an empty trazo. It
// receives the copy already stored in the obra, so it can change that copy before the calculation.
void VentanaObra::agregarPartida(const Partida &partida)
{
    m_obra.partidas.push_back(partida);
    if (alAgregarPartida && partida.trazo.empty())
        std::exchange(alAgregarPartida, nullptr)(m_obra.partidas.back());
    // If the calculation throws, the partida is dropped and the obra recalculated as it was, with
    // no change recorded.
    if (!recalcular()) {
        m_obra.partidas.pop_back();
        recalcular();
        return;
    }
    // The date is only set when the obra has none yet, so it keeps the moment of its first
    // partida.
    if (!m_obra.fecha.isValid())
        m_obra.fecha = QDateTime::currentDateTime();
    // After push_back the count equals the 1-based number of the new partida; for example, the
    // third partida gives "agregar la partida 3".
    registrarCambio(QStringLiteral("agregar la partida %1").arg(m_obra.partidas.size()));
    grdPartidas->selectRow(grdPartidas->rowCount() - 1);
    // Se ve la partida agregada, pero el teclado sigue en el asistente, donde estaba el usuario.
    aparecer();
}

// This is the one place where results are derived from m_obra. When calcular throws ErrorObra, the
// message is shown, nothing is cleared, and false tells the caller to undo its change. Otherwise
// m_titulos, m_fallas and m_noAptas get one entry per CalculoPartida, indexed like
// m_obra.partidas.
bool VentanaObra::recalcular()
{
    std::vector<CalculoPartida> calculo;
    try {
        calculo = m_calculo.calcular(m_cn, m_obra);
    } catch (const ErrorObra &e) {
        avisar(e.mensaje());
        return false;
    }
    m_titulos.clear();
    m_fallas.clear();
    m_noAptas.clear();
    std::vector<std::vector<CantidadMaterial>> cantidades;
    m_nombresCortes.clear();
    // Only partidas without a falla add quantities, and m_nombresCortes grows alongside
    // cantidades, not alongside the partidas. Example: three unnamed partidas where the second
    // fails give two quantity lists named "Partida 1" and "Partida 3". The materials are moved out
    // of calculo, which is not read again.
    for (size_t i = 0; i < calculo.size(); ++i) {
        CalculoPartida &c = calculo[i];
        if (c.falla.isEmpty()) {
            cantidades.push_back(std::move(c.materiales));
            const Partida &p = m_obra.partidas[i];
            m_nombresCortes << (p.nombre.isEmpty() ? QStringLiteral("Partida %1").arg(i + 1) : p.nombre);
        }
        m_titulos.push_back(c.titulo);
        m_fallas.push_back(c.falla);
        m_noAptas.push_back(c.noApta);
    }
    m_materiales = consolidar(cantidades);
    m_cortes = cortesObra(cantidades);
    // The cut list is refreshed only if it was already created; listaCortes fills it on creation.
    if (m_listaCortes)
        m_listaCortes->mostrar(m_cortes, m_nombresCortes);
    mostrarPartidas();
    mostrarMateriales();
    return true;
}

namespace {

// Con el ancho de las columnas según su contenido, cada celda que se pone vuelve a medir la columna
// entera (una obra de cientos de partidas tardaba segundos): mientras vive, las columnas no se
// miden, y al final se miden una vez.
class SinMedirColumnas
{
public:
    // A RAII guard that switches a header to Interactive for its lifetime. The destructor puts
    // back ResizeToContents for every column and Stretch for the one given, which matches the
    // modes set in crearControles.
    SinMedirColumnas(QTableWidget *tabla, int estirada) : m_cabecera(tabla->horizontalHeader()), m_estirada(estirada)
    {
        m_cabecera->setSectionResizeMode(QHeaderView::Interactive);
    }
    ~SinMedirColumnas()
    {
        m_cabecera->setSectionResizeMode(QHeaderView::ResizeToContents);
        m_cabecera->setSectionResizeMode(m_estirada, QHeaderView::Stretch);
    }

private:
    QHeaderView *m_cabecera;
    int m_estirada;
};

} // namespace

// This refills grdPartidas with new items for every cell from m_obra and the vectors built by
// recalcular. It may only run after a recalcular that succeeded, since it indexes m_titulos,
// m_fallas and m_noAptas by row. m_mostrando stays true for the whole refill, so the itemChanged
// signals raised by setItem are ignored.
void VentanaObra::mostrarPartidas()
{
    const SinMedirColumnas sinMedir(grdPartidas, cpSistema);
    m_mostrando = true;
    const int seleccion = grdPartidas->currentRow();
    grdPartidas->setRowCount(static_cast<int>(m_obra.partidas.size()));
    // The warnings come from datosInforme, so the window and the printed report list the same
    // faults.
    const QStringList avisos = datosInforme().avisos;
    for (int r = 0; r < grdPartidas->rowCount(); ++r) {
        const Partida &p = m_obra.partidas[static_cast<size_t>(r)];
        const std::optional<QString> &titulo = m_titulos[static_cast<size_t>(r)];
        grdPartidas->setItem(r, cpNumero, celda(QString::number(r + 1)));
        grdPartidas->setItem(r, cpFamilia, celda(nombreFamilia(p)));
        // A missing title means the sistema is no longer in the catalog, and an empty title shows
        // the identifier alone. Otherwise the cell reads "<id> - <title>".
        const QString detalle = titulo ? *titulo : QStringLiteral("ya no está en el catálogo");
        const QString sistema = detalle.isEmpty() ? textoValor(p.idSistema)
                                                  : QStringLiteral("%1 - %2").arg(textoValor(p.idSistema), detalle);
        auto *itemSistema = celda(sistema);
        if (!m_fallas[static_cast<size_t>(r)].isEmpty())
            itemSistema->setForeground(QColor(0xa0, 0, 0));
        // A partida that is not apt keeps its row, with its sistema text prefixed, a warning icon,
        // and the reason in both the tooltip and the accessible description.
        if (const QString &noApta = m_noAptas[static_cast<size_t>(r)]; !noApta.isEmpty()) {
            // La partida queda en la tabla, marcada con su razón a la vista y para el lector de pantalla.
            itemSistema->setText(QStringLiteral("NO APTA - ") + sistema);
            itemSistema->setForeground(QColor(0xa0, 0, 0));
            itemSistema->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
            itemSistema->setToolTip(textoNoApto(noApta));
            itemSistema->setData(Qt::AccessibleDescriptionRole, textoNoApto(noApta));
        }
        grdPartidas->setItem(r, cpSistema, itemSistema);
        auto *superficie = celda(textoNumero(p.superficie), true);
        superficie->setData(Qt::UserRole, p.superficie);
        superficie->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdPartidas->setItem(r, cpSuperficie, superficie);
        // An estimated longitud is shown grey with "≈" and its explanation as a tooltip.
        // Qt::UserRole still holds the stored longitud, or 0 when there is none, and that value is
        // what an edit starts from.
        const LongitudCalculo usada = longitudPartida(p);
        auto *longitud = celda(usada.estimada ? QStringLiteral("≈ %1").arg(textoNumero(usada.metros)) : textoNumero(usada.metros), true);
        if (usada.estimada) {
            longitud->setForeground(QColor(0x70, 0x70, 0x70));
            longitud->setToolTip(lineaLongitud(usada));
        }
        longitud->setData(Qt::UserRole, p.longitud.value_or(0));
        longitud->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdPartidas->setItem(r, cpLongitud, longitud);
        // La altura, de las paredes y los revestimientos; vacía si no se eligió ni escribió.
        const bool conAltura = p.familia != Familia::Cielorrasos;
        // Cielorrasos get a dash, and their altura cannot be edited. For other families a missing
        // altura shows as blank and as 0 in Qt::UserRole, which cambiarMedida turns back into no
        // altura.
        auto *altura = celda(conAltura ? (p.altura ? textoNumero(*p.altura) : QString()) : QStringLiteral("—"), conAltura);
        altura->setData(Qt::UserRole, p.altura.value_or(0));
        altura->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        altura->setData(Qt::AccessibleDescriptionRole, QStringLiteral("Altura en m de la partida %1").arg(r + 1));
        grdPartidas->setItem(r, cpAltura, altura);
        auto *nombre = celda(p.nombre, true);
        grdPartidas->setItem(r, cpNombre, nombre);
        // El nombre que el lector de pantalla dice del editor de cada celda.
        superficie->setData(Qt::AccessibleDescriptionRole, QStringLiteral("Superficie en m² de la partida %1").arg(r + 1));
        longitud->setData(Qt::AccessibleDescriptionRole,
                          QStringLiteral("%1 en m de la partida %2").arg(nombreLongitud(p.familia)).arg(r + 1));
        nombre->setData(Qt::AccessibleDescriptionRole, QStringLiteral("Nombre de la partida %1").arg(r + 1));
        // Cuántas puertas, ventanas y esquinas lleva: que se vea sin abrir su diálogo.
        int aberturas = 0;
        for (const Abertura &a : p.aberturas)
            aberturas += a.cantidad;
        const bool sinAberturas = p.familia == Familia::Cielorrasos;
        for (auto [columna, cuenta] : {std::pair{cpAberturas, aberturas}, std::pair{cpEsquinas, p.esquinas}}) {
            auto *item = celda(sinAberturas ? QStringLiteral("—") : QString::number(cuenta));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdPartidas->setItem(r, columna, item);
        }
    }
    // The earlier current row is reselected if it still exists; after a shrink below it, nothing
    // is selected.
    if (seleccion >= 0 && seleccion < grdPartidas->rowCount())
        grdPartidas->selectRow(seleccion);
    for (QPushButton *b : {cmdQuitar, cmdAberturas, cmdDuplicar, cmdComparar})
        b->setEnabled(!grdPartidas->selectedItems().isEmpty());
    QStringList enPantalla = avisos;
    if (const QString aviso = plano::avisoPlano(m_obra); !aviso.isEmpty())
        enPantalla << aviso;
    lblAvisos->setText(enPantalla.join(u'\n'));
    lblAvisos->setVisible(!enPantalla.isEmpty());
    // setText moves the cursor to the end, so it is only called when the text really differs. That
    // leaves the cursor alone while the user is typing.
    if (txtNombre->text() != m_obra.nombre)
        txtNombre->setText(m_obra.nombre);
    m_mostrando = false;
}

// This refills the materials table from m_materiales inside its own SinMedirColumnas guard. Column
// 2 shows the quantity summed before rounding, column 3 the quantity rounded per partida. The
// guard is still alive while the budget panel writes its columns.
void VentanaObra::mostrarMateriales()
{
    const SinMedirColumnas sinMedir(grdMateriales, 0);
    grdMateriales->setRowCount(static_cast<int>(m_materiales.size()));
    int conAhorro = 0;
    for (int r = 0; r < grdMateriales->rowCount(); ++r) {
        const MaterialObra &m = m_materiales[static_cast<size_t>(r)];
        grdMateriales->setItem(r, 0, celda(m.material));
        grdMateriales->setItem(r, 1, celda(m.medida));
        for (int c : {2, 3}) {
            auto *item = celda(textoNumero(c == 2 ? m.cantidad : m.porSeparado));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdMateriales->setItem(r, c, item);
        }
        // A material counts as a saving when rounding each partida separately would ask for more
        // of it. For example, with 5 materials of which 2 go down, the label says "en 2 de los 5".
        if (m.porSeparado > m.cantidad)
            ++conAhorro;
    }
    // Los precios van en las columnas de la misma tabla, mientras sus columnas no se miden.
    m_presupuesto->mostrar(m_materiales);
    if (m_materiales.empty())
        lblAhorro->setText(QStringLiteral("La obra no tiene materiales todavía: agregue partidas desde la página de cálculo del asistente."));
    else if (conAhorro == 0)
        lblAhorro->setText(QStringLiteral("Sumar antes de redondear no cambia ninguna cantidad de esta obra."));
    else
        // Placas, barras, cajas y baldes no se suman entre sí: se cuentan los materiales que bajan.
        lblAhorro->setText(QStringLiteral("Sumar antes de redondear pide menos en %1 de los %2 materiales que redondear "
                                          "cada partida por separado (compare «Cantidad» con «Por partida»).")
                               .arg(conAhorro)
                               .arg(m_materiales.size()));
}

// This builds the report data from the current obra and the results of the last recalcular that
// succeeded. Each partida is one entry of d.partidas: number, family, sistema, title, superficie,
// the longitud line in lower case and the name in «», with the reason it is not apt and one line
// per abertura added to that same entry. Faults and not-apt reasons also go to d.avisos, in
// partida order.
DatosInformeObra VentanaObra::datosInforme() const
{
    DatosInformeObra d;
    d.nombre = m_obra.nombre;
    d.fecha = m_obra.fecha;
    d.materiales = m_materiales;
    d.cortes = m_cortes;
    d.nombresCortes = m_nombresCortes;
    for (size_t i = 0; i < m_obra.partidas.size(); ++i) {
        const Partida &p = m_obra.partidas[i];
        QString linea = QStringLiteral("%1. %2 %3").arg(i + 1).arg(nombreFamilia(p), textoValor(p.idSistema));
        if (!m_titulos[i])
            linea += QStringLiteral(" (ya no está en el catálogo)");
        else if (!m_titulos[i]->isEmpty())
            linea += QStringLiteral(" - ") + *m_titulos[i];
        linea += QStringLiteral(": %1 m²").arg(textoNumero(p.superficie));
        linea += QStringLiteral("; ") + lineaLongitud(longitudPartida(p)).toLower();
        if (!p.nombre.isEmpty())
            linea += QStringLiteral(" («%1»)").arg(p.nombre);
        d.partidas << linea;
        if (!m_fallas[i].isEmpty())
            d.avisos << QStringLiteral("La partida %1 no entra en la tabla de materiales: %2.")
                            .arg(descripcionPartida(m_obra, i), m_fallas[i]);
        if (!m_noAptas[i].isEmpty()) {
            d.partidas.last() += QStringLiteral(" — ") + textoNoApto(m_noAptas[i]);
            d.avisos << avisoNoApta(m_obra, i, m_noAptas[i]);
        }
        for (const QString &frase : detalleAberturas(m_cn, p))
            d.partidas.last() += QStringLiteral("\r\n") + frase; // una línea impresa por abertura
    }
    return d;
}

// Only the not-apt warnings are returned, in partida order, with the same wording as in
// datosInforme.
QStringList VentanaObra::noAptas() const
{
    QStringList r;
    for (size_t i = 0; i < m_noAptas.size(); ++i)
        if (!m_noAptas[i].isEmpty())
            r << avisoNoApta(m_obra, i, m_noAptas[i]);
    return r;
}

// The list is created once, owned by this window and filled on creation; later refreshes come from
// recalcular. The suggested file name is recomputed on every call. For a saved /x/Casa.v2.obra it
// is "Casa.v2 - cortes.csv", using completeBaseName, placed in carpetaDeArchivos(); for an unsaved
// obra it is "Cortes.csv".
ListaCortes &VentanaObra::listaCortes()
{
    if (!m_listaCortes) {
        m_listaCortes = new ListaCortes(this);
        m_listaCortes->mostrar(m_cortes, m_nombresCortes);
    }
    const QString nombre = m_ruta.isEmpty() ? QStringLiteral("Cortes.csv") : QFileInfo(m_ruta).completeBaseName() + QStringLiteral(" - cortes.csv");
    m_listaCortes->sugerido = QDir(carpetaDeArchivos()).filePath(nombre);
    return *m_listaCortes;
}

// The current row is removed, since rows map one to one onto partidas. Nothing happens when no row
// is current.
void VentanaObra::quitarPartida()
{
    const int fila = grdPartidas->currentRow();
    if (fila < 0 || fila >= static_cast<int>(m_obra.partidas.size()))
        return;
    m_obra.partidas.erase(m_obra.partidas.begin() + fila);
    recalcular();
    registrarCambio(QStringLiteral("quitar la partida %1").arg(fila + 1));
    // The same index is selected again, or the new last row when the last one was removed; for
    // example, removing index 3 of 4 selects index 2.
    if (grdPartidas->rowCount() > 0)
        grdPartidas->selectRow(qMin(fila, grdPartidas->rowCount() - 1));
}

// The typed value goes through redondearMedida and then medidaValida, which yields no value for
// what a partida does not admit. A rejected superficie is refused: recalcular redraws the old
// number. A rejected longitud or altura clears that measure. `antes` is kept so that any failure
// below restores the whole partida.
void VentanaObra::cambiarMedida(int fila, int columna, double valor)
{
    Partida &p = m_obra.partidas[static_cast<size_t>(fila)];
    const Partida antes = p;
    const std::optional<double> medida = medidaValida(redondearMedida(valor));
    if (columna == cpSuperficie) {
        if (!medida) {
            recalcular(); // se vuelve a mostrar el valor que tenía
            return;
        }
        p.superficie = *medida;
    } else if (columna == cpAltura) {
        p.altura = medida; // una altura en 0 queda sin escribir
    } else {
        p.longitud = medida; // una longitud en 0 queda sin escribir
    }
    // Como en una planilla: con la longitud y la altura de una pared o un revestimiento, la
    // superficie es su producto; la superficie escrita a mano corrige la altura.
    if (p.familia != Familia::Cielorrasos && p.longitud && p.altura) {
        if (columna == cpSuperficie) {
            p.altura = medidaValida(redondearMedida(p.superficie / *p.longitud));
        } else {
            const std::optional<double> area = medidaValida(redondearMedida(*p.longitud * *p.altura));
            if (!area) {
                avisar(QStringLiteral("La longitud por la altura da %1 m², fuera de lo que admite una partida (%2).")
                           .arg(textoNumero(*p.longitud * *p.altura), textoLimitesMedida()));
                p = antes;
                recalcular();
                return;
            }
            p.superficie = *area;
        }
    }
    // If the catalog calculation throws, the partida goes back to its earlier values and nothing
    // is recorded.
    if (!recalcular()) {
        m_obra.partidas[static_cast<size_t>(fila)] = antes;
        recalcular();
        return;
    }
    registrarCambio(QStringLiteral("cambiar la medida de la partida %1").arg(fila + 1));
}

// Spontaneous hides come from the window system, such as minimizing. Only hides made by the
// program, including close, save the window's place for volverAlLugar.
void VentanaObra::hideEvent(QHideEvent *e)
{
    if (!e->spontaneous())
        recordarLugar(*this);
    QWidget::hideEvent(e);
}

// confirmarDescarte decides; ignoring the event leaves the window open with the obra as it was.
void VentanaObra::closeEvent(QCloseEvent *e)
{
    if (confirmarDescarte())
        e->accept();
    else
        e->ignore();
}

// This finds the control that an Alt+letter press belongs to in this window, or nullptr. It
// requires exactly Alt, so Alt+Shift+G matches nothing. Visible, enabled buttons are searched
// before labels, so a button wins a letter it shares with a label. For example, Alt+G matches
// "&Guardar", since QKeySequence::mnemonic gives the Alt sequence of the letter after '&'. A label
// only counts when its buddy is enabled.
QWidget *VentanaObra::controlDeTecla(const QKeyEvent *tecla) const
{
    if (tecla->modifiers() != Qt::AltModifier)
        return nullptr;
    const QKeySequence buscada(tecla->keyCombination());
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == buscada)
            return b;
    for (QLabel *l : findChildren<QLabel *>())
        if (l->buddy() && l->isVisible() && l->buddy()->isEnabled() && QKeySequence::mnemonic(l->text()) == buscada)
            return l;
    return nullptr;
}

bool VentanaObra::event(QEvent *e)
{
    // Una ventana de herramienta deja vivas las teclas de acceso del asistente mientras ella está
    // activa, y las dos ventanas usan algunas letras iguales (Vista previa, Imprimir...): Qt vería
    // dos dueños para la tecla y no pulsaría ninguno. Las de esta ventana la ganan; las que solo
    // tiene el asistente ("Agregar a la obra") siguen andando desde aquí.
    if (e->type() == QEvent::ShortcutOverride && controlDeTecla(static_cast<QKeyEvent *>(e))) {
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

// This only looks at key presses aimed at widgets of this window, and only when controlDeTecla
// finds an owner. A button is focused and pressed with animateClick, so the press is visible; for
// a label, its buddy takes the focus. Returning true keeps the key from reaching the focused
// control.
bool VentanaObra::eventFilter(QObject *objeto, QEvent *e)
{
    // La tecla que esta ventana ganó llega como una tecla común al control con el foco, que la
    // escribiría (una caja de texto escribe Alt+C como "c"): se atiende antes que él.
    if (e->type() == QEvent::KeyPress && objeto->isWidgetType() && static_cast<QWidget *>(objeto)->window() == this) {
        if (QWidget *control = controlDeTecla(static_cast<QKeyEvent *>(e))) {
            if (auto *boton = qobject_cast<QPushButton *>(control)) {
                boton->setFocus(Qt::ShortcutFocusReason);
                boton->animateClick();
            } else {
                static_cast<QLabel *>(control)->buddy()->setFocus(Qt::ShortcutFocusReason);
            }
            return true;
        }
    }
    return QWidget::eventFilter(objeto, e);
}

// A plain Esc closes the window through closeEvent, so unsaved changes are asked about first. Esc
// with modifiers goes on to QWidget.
void VentanaObra::keyPressEvent(QKeyEvent *e)
{
    // Esc cierra, como en un diálogo; un editor abierto en la tabla lo toma antes para deshacer.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// This chooses the top-left of a window of size tamano next to the asistente frame within
// pantalla. For x it tries the right side with the gap, then the left side, then, when neither
// fits, the right edge if that side is wider, else the left edge. QRect::right() is inclusive,
// which is why 1 is added: with asistente.right() 599 the window starts at 600 plus the gap.
QPoint lugarJunto(const QRect &asistente, const QSize &tamano, const QRect &pantalla)
{
    constexpr int separacion = kSeparacionVentanas;
    int x;
    if (asistente.right() + separacion + tamano.width() <= pantalla.right())
        x = asistente.right() + 1 + separacion;
    else if (asistente.left() - separacion - tamano.width() >= pantalla.left())
        x = asistente.left() - separacion - tamano.width();
    else if (pantalla.right() - asistente.right() >= asistente.left() - pantalla.left())
        x = pantalla.right() + 1 - tamano.width(); // tapa lo menos posible del lado más ancho
    else
        x = pantalla.left();
    // Both coordinates are clamped so the window starts on the screen and ends on it when it fits.
    // If it is taller than the screen, the upper bound falls back to the top edge: screen bottom
    // 767 and height 800 give max(0, 768 - 800) = 0, so y is 0.
    x = qBound(pantalla.left(), x, qMax(pantalla.left(), pantalla.right() + 1 - tamano.width()));
    const int y = qBound(pantalla.top(), asistente.top(), qMax(pantalla.top(), pantalla.bottom() + 1 - tamano.height()));
    return QPoint(x, y);
}

} // namespace tabicor
