#include "ventana_obra.h"

#include "catalog/conexion.h"
#include "calc/longitud.h"
#include "calc/medida.h"
#include "catalog/error_catalogo.h"
#include "obra/calculo_obra.h"
#include "dialogos_impresion.h"
#include "lista_cortes.h"
#include "print/documento_obra.h"
#include "print/impresora_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cmath>

namespace tabicor {

namespace {

enum ColumnaPartida { cpNumero, cpFamilia, cpSistema, cpSuperficie, cpLongitud, cpNombre, cpCantidad };

const QString kFiltroObra = QStringLiteral("Obras del asistente (*.obra)");
const QString kFiltroCsv = QStringLiteral("Texto separado por punto y coma (*.csv)");

QString nombreFamilia(const Partida &p)
{
    if (p.familia == u"P")
        return QStringLiteral("Pared");
    if (p.familia == u"R")
        return QStringLiteral("Revestimiento");
    return p.tipoCielorraso == u"JT" ? QStringLiteral("Cielorraso junta tomada") : QStringLiteral("Cielorraso desmontable");
}

// La superficie y la longitud se cambian con las mismas reglas que al escribirlas en el
// asistente: hasta 999,99 con dos decimales y el separador de la configuración regional. Una
// longitud en 0 queda sin escribir.
class DelegadoMedida : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &, const QModelIndex &indice) const override
    {
        auto *caja = new QDoubleSpinBox(padre);
        caja->setDecimals(kMedidaMetros.decimales);
        caja->setMaximum(kMedidaMetros.maximo);
        caja->setMinimum(indice.column() == cpSuperficie ? kMedidaMetros.minimo : 0.0);
        if (indice.column() == cpLongitud)
            caja->setSpecialValueText(QStringLiteral("sin escribir"));
        caja->setAccessibleName(indice.column() == cpSuperficie ? QStringLiteral("Superficie en m²")
                                                                : QStringLiteral("Longitud en m"));
        return caja;
    }
    void setEditorData(QWidget *editor, const QModelIndex &indice) const override
    {
        static_cast<QDoubleSpinBox *>(editor)->setValue(indice.data(Qt::UserRole).toDouble());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const override
    {
        auto *caja = static_cast<QDoubleSpinBox *>(editor);
        caja->interpretText();
        modelo->setData(indice, caja->value(), Qt::UserRole);
    }
};

QTableWidgetItem *celda(const QString &texto, bool editable = false)
{
    auto *item = new QTableWidgetItem(texto);
    item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

VentanaObra::VentanaObra(const Conexion &cn, QWidget *parent) : QWidget(parent, Qt::Window), m_cn(cn)
{
    elegirArchivo = [this](bool guardar, const QString &filtro, const QString &sugerido) {
        return guardar ? QFileDialog::getSaveFileName(this, QStringLiteral("Guardar"), sugerido, filtro)
                       : QFileDialog::getOpenFileName(this, QStringLiteral("Abrir obra"), sugerido, filtro);
    };
    preguntarGuardar = [this](const QString &texto) {
        return QMessageBox::question(this, QStringLiteral("Obra"), texto,
                                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    };
    crearControles();
    marcarModificada(false);
    recalcular();
}

void VentanaObra::crearControles()
{
    setObjectName(QStringLiteral("VentanaObra"));
    resize(820, 560);
    auto *nombre = new QLabel(QStringLiteral("&Nombre de la obra:"), this);
    txtNombre = new QLineEdit(this);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtNombre->setMaxLength(kLargoNombreObra);
    txtNombre->setAccessibleName(QStringLiteral("Nombre de la obra"));
    nombre->setBuddy(txtNombre);
    connect(txtNombre, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_obra.nombre = t;
        marcarModificada(true);
    });

    grdPartidas = new QTableWidget(0, 7, this);
    grdPartidas->setObjectName(QStringLiteral("grdPartidas"));
    grdPartidas->setAccessibleName(QStringLiteral("Partidas de la obra"));
    grdPartidas->setHorizontalHeaderLabels({QStringLiteral("Nº"), QStringLiteral("Familia"), QStringLiteral("Sistema"),
                                            QStringLiteral("Superficie (m²)"), QStringLiteral("Longitud (m)"),
                                            QStringLiteral("Nombre"), QString()});
    grdPartidas->setColumnHidden(cpCantidad, true);
    grdPartidas->verticalHeader()->hide();
    grdPartidas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPartidas->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPartidas->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    grdPartidas->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdPartidas->horizontalHeader()->setSectionResizeMode(cpSistema, QHeaderView::Stretch);
    auto *delegado = new DelegadoMedida(grdPartidas);
    grdPartidas->setItemDelegateForColumn(cpSuperficie, delegado);
    grdPartidas->setItemDelegateForColumn(cpLongitud, delegado);
    connect(grdPartidas, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_mostrando)
            return;
        if (item->column() == cpSuperficie || item->column() == cpLongitud)
            cambiarMedida(item->row(), item->column(), item->data(Qt::UserRole).toDouble());
        else if (item->column() == cpNombre) {
            m_obra.partidas[static_cast<size_t>(item->row())].nombre = item->text().simplified().left(kLargoNombrePartida);
            marcarModificada(true);
        }
    });

    grdMateriales = new QTableWidget(0, 4, this);
    grdMateriales->setObjectName(QStringLiteral("grdMateriales"));
    grdMateriales->setAccessibleName(QStringLiteral("Materiales de la obra"));
    grdMateriales->setHorizontalHeaderLabels({QStringLiteral("Material"), QStringLiteral("Medida"), QStringLiteral("Cantidad"),
                                              QStringLiteral("Por partida")});
    grdMateriales->verticalHeader()->hide();
    grdMateriales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMateriales->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdMateriales->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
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

    auto boton = [this](const char *nombre, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        return b;
    };
    cmdQuitar = boton("cmdQuitar", QStringLiteral("&Quitar partida"));
    cmdAbrir = boton("cmdAbrir", QStringLiteral("&Abrir..."));
    cmdGuardar = boton("cmdGuardar", QStringLiteral("&Guardar"));
    cmdGuardarComo = boton("cmdGuardarComo", QStringLiteral("Guardar &como..."));
    cmdCopiar = boton("cmdCopiar", QStringLiteral("Co&piar materiales"));
    cmdExportar = boton("cmdExportar", QStringLiteral("&Exportar CSV..."));
    cmdVistaPrevia = boton("cmdVistaPrevia", QStringLiteral("&Vista previa..."));
    cmdImprimir = boton("cmdImprimir", QStringLiteral("&Imprimir..."));
    cmdCerrar = boton("cmdCerrar", QStringLiteral("Cerrar"));
    cmdCortes = boton("cmdCortes", QStringLiteral("&Lista de cortes..."));
    connect(cmdCortes, &QPushButton::clicked, this, [this] {
        ListaCortes &l = listaCortes();
        l.show();
        l.raise();
    });
    connect(cmdQuitar, &QPushButton::clicked, this, &VentanaObra::quitarPartida);
    connect(cmdAbrir, &QPushButton::clicked, this, [this] {
        const QString r = elegirArchivo(false, kFiltroObra, QFileInfo(m_ruta).absolutePath());
        if (!r.isEmpty())
            abrirArchivo(r);
    });
    connect(cmdGuardar, &QPushButton::clicked, this, &VentanaObra::guardar);
    connect(cmdGuardarComo, &QPushButton::clicked, this, &VentanaObra::guardarComo);
    connect(cmdCopiar, &QPushButton::clicked, this, &VentanaObra::copiarMateriales);
    connect(cmdExportar, &QPushButton::clicked, this, &VentanaObra::exportarCsv);
    connect(cmdVistaPrevia, &QPushButton::clicked, this, &VentanaObra::vistaPrevia);
    connect(cmdImprimir, &QPushButton::clicked, this, &VentanaObra::imprimir);
    connect(cmdCerrar, &QPushButton::clicked, this, &QWidget::close);
    connect(grdPartidas, &QTableWidget::itemSelectionChanged, this,
            [this] { cmdQuitar->setEnabled(!grdPartidas->selectedItems().isEmpty()); });

    auto *etiquetaPartidas = new QLabel(QStringLiteral("Pa&rtidas (doble clic en la superficie, la longitud o el nombre para cambiarlos):"), this);
    etiquetaPartidas->setBuddy(grdPartidas);
    auto *etiquetaMateriales = new QLabel(QStringLiteral("Ma&teriales de toda la obra (cada uno sumado antes de redondear):"), this);
    etiquetaMateriales->setBuddy(grdMateriales);

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(nombre);
    arriba->addWidget(txtNombre, 1);
    auto *botonesPartidas = new QHBoxLayout;
    botonesPartidas->addWidget(cmdQuitar);
    botonesPartidas->addStretch();
    auto *abajo = new QHBoxLayout;
    for (QPushButton *b : {cmdAbrir, cmdGuardar, cmdGuardarComo, cmdCopiar, cmdExportar, cmdCortes, cmdVistaPrevia, cmdImprimir})
        abajo->addWidget(b);
    abajo->addStretch();
    abajo->addWidget(cmdCerrar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(etiquetaPartidas);
    todo->addWidget(grdPartidas, 2);
    todo->addLayout(botonesPartidas);
    todo->addWidget(lblAvisos);
    todo->addWidget(etiquetaMateriales);
    todo->addWidget(grdMateriales, 3);
    todo->addWidget(lblAhorro);
    todo->addLayout(abajo);
}

void VentanaObra::marcarModificada(bool modificada)
{
    m_modificada = modificada;
    const QString nombre = m_ruta.isEmpty() ? QStringLiteral("Obra nueva") : QFileInfo(m_ruta).fileName();
    setWindowTitle(QStringLiteral("%1%2 - Obra - Asistente de selección TABICOR").arg(nombre, modificada ? QStringLiteral(" *") : QString()));
}

void VentanaObra::avisar(const QString &texto)
{
    QMessageBox::critical(this, QStringLiteral("Obra"), texto);
}

void VentanaObra::agregarPartida(const Partida &partida)
{
    m_obra.partidas.push_back(partida);
    if (!m_obra.fecha.isValid())
        m_obra.fecha = QDateTime::currentDateTime();
    marcarModificada(true);
    recalcular();
    grdPartidas->selectRow(grdPartidas->rowCount() - 1);
    show();
    raise();
}

void VentanaObra::recalcular()
{
    m_titulos.clear();
    m_fallas.clear();
    std::vector<std::vector<CantidadMaterial>> cantidades;
    m_nombresCortes.clear();
    for (const Partida &p : m_obra.partidas) {
        std::optional<QString> titulo;
        QString falla;
        try {
            titulo = tituloSistema(m_cn, p);
            if (!titulo) {
                falla = QStringLiteral("su sistema ya no está en el catálogo");
            } else if (auto m = materialesPartida(m_cn, p)) {
                cantidades.push_back(std::move(*m));
                m_nombresCortes << (p.nombre.isEmpty() ? QStringLiteral("Partida %1").arg(m_titulos.size() + 1) : p.nombre);
            } else {
                falla = QStringLiteral("su sistema no tiene datos de cálculo en el catálogo");
            }
        } catch (const ErrorCatalogo &e) {
            falla = QStringLiteral("no se pudo calcular: %1").arg(e.descripcion());
        }
        m_titulos.push_back(titulo);
        m_fallas.push_back(falla);
    }
    m_materiales = consolidar(cantidades);
    m_cortes = cortesObra(cantidades);
    if (m_listaCortes)
        m_listaCortes->mostrar(m_cortes, m_nombresCortes);
    mostrarPartidas();
    mostrarMateriales();
}

void VentanaObra::mostrarPartidas()
{
    m_mostrando = true;
    const int seleccion = grdPartidas->currentRow();
    grdPartidas->setRowCount(static_cast<int>(m_obra.partidas.size()));
    const QStringList avisos = datosInforme().avisos;
    for (int r = 0; r < grdPartidas->rowCount(); ++r) {
        const Partida &p = m_obra.partidas[static_cast<size_t>(r)];
        const std::optional<QString> &titulo = m_titulos[static_cast<size_t>(r)];
        grdPartidas->setItem(r, cpNumero, celda(QString::number(r + 1)));
        grdPartidas->setItem(r, cpFamilia, celda(nombreFamilia(p)));
        const QString detalle = titulo ? *titulo : QStringLiteral("ya no está en el catálogo");
        const QString sistema = detalle.isEmpty() ? textoValor(p.idSistema)
                                                  : QStringLiteral("%1 - %2").arg(textoValor(p.idSistema), detalle);
        auto *itemSistema = celda(sistema);
        if (!m_fallas[static_cast<size_t>(r)].isEmpty())
            itemSistema->setForeground(QColor(0xa0, 0, 0));
        grdPartidas->setItem(r, cpSistema, itemSistema);
        auto *superficie = celda(textoNumero(p.superficie), true);
        superficie->setData(Qt::UserRole, p.superficie);
        superficie->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdPartidas->setItem(r, cpSuperficie, superficie);
        const LongitudCalculo usada = longitudCalculo(p.familia, p.superficie, p.longitud);
        auto *longitud = celda(usada.estimada ? QStringLiteral("≈ %1").arg(textoNumero(usada.metros)) : textoNumero(usada.metros), true);
        if (usada.estimada) {
            longitud->setForeground(QColor(0x70, 0x70, 0x70));
            longitud->setToolTip(lineaLongitud(usada));
        }
        longitud->setData(Qt::UserRole, p.longitud.value_or(0));
        longitud->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdPartidas->setItem(r, cpLongitud, longitud);
        grdPartidas->setItem(r, cpNombre, celda(p.nombre, true));
    }
    if (seleccion >= 0 && seleccion < grdPartidas->rowCount())
        grdPartidas->selectRow(seleccion);
    cmdQuitar->setEnabled(!grdPartidas->selectedItems().isEmpty());
    lblAvisos->setText(avisos.join(u'\n'));
    lblAvisos->setVisible(!avisos.isEmpty());
    if (txtNombre->text() != m_obra.nombre)
        txtNombre->setText(m_obra.nombre);
    m_mostrando = false;
}

void VentanaObra::mostrarMateriales()
{
    grdMateriales->setRowCount(static_cast<int>(m_materiales.size()));
    double ahorro = 0;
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
        if (m.porSeparado > m.cantidad) {
            ahorro += m.porSeparado - m.cantidad;
            ++conAhorro;
        }
    }
    if (m_materiales.empty())
        lblAhorro->setText(QStringLiteral("La obra no tiene materiales todavía: agregue partidas desde la página de cálculo del asistente."));
    else if (conAhorro == 0)
        lblAhorro->setText(QStringLiteral("Sumar antes de redondear no cambia ninguna cantidad de esta obra."));
    else
        lblAhorro->setText(QStringLiteral("Sumar antes de redondear ahorra %1 unidades en %2 de los %3 materiales, "
                                          "frente a redondear cada partida por separado (columna «Por partida»).")
                               .arg(textoNumero(ahorro))
                               .arg(conAhorro)
                               .arg(m_materiales.size()));
}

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
        linea += QStringLiteral("; ") + lineaLongitud(longitudCalculo(p.familia, p.superficie, p.longitud)).toLower();
        if (!p.nombre.isEmpty())
            linea += QStringLiteral(" («%1»)").arg(p.nombre);
        d.partidas << linea;
        if (!m_fallas[i].isEmpty())
            d.avisos << QStringLiteral("La partida %1 no entra en la tabla de materiales: %2.")
                            .arg(descripcionPartida(m_obra, i), m_fallas[i]);
    }
    return d;
}

ListaCortes &VentanaObra::listaCortes()
{
    if (!m_listaCortes) {
        m_listaCortes = new ListaCortes(this);
        m_listaCortes->mostrar(m_cortes, m_nombresCortes);
    }
    const QString nombre = m_ruta.isEmpty() ? QStringLiteral("Cortes.csv") : QFileInfo(m_ruta).completeBaseName() + QStringLiteral(" - cortes.csv");
    const QString carpeta = m_ruta.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : QFileInfo(m_ruta).path();
    m_listaCortes->sugerido = QDir(carpeta).filePath(nombre);
    return *m_listaCortes;
}

void VentanaObra::quitarPartida()
{
    const int fila = grdPartidas->currentRow();
    if (fila < 0 || fila >= static_cast<int>(m_obra.partidas.size()))
        return;
    m_obra.partidas.erase(m_obra.partidas.begin() + fila);
    marcarModificada(true);
    recalcular();
    if (grdPartidas->rowCount() > 0)
        grdPartidas->selectRow(qMin(fila, grdPartidas->rowCount() - 1));
}

void VentanaObra::cambiarMedida(int fila, int columna, double valor)
{
    Partida &p = m_obra.partidas[static_cast<size_t>(fila)];
    const std::optional<double> medida = medidaValida(redondearMedida(valor));
    if (columna == cpSuperficie) {
        if (!medida)
            return recalcular(); // se vuelve a mostrar el valor que tenía
        p.superficie = *medida;
    } else if (!medida) {
        p.longitud.reset(); // una longitud en 0 queda sin escribir
    } else {
        p.longitud = medida;
    }
    marcarModificada(true);
    recalcular();
}

bool VentanaObra::confirmarDescarte()
{
    if (!m_modificada || (m_obra.partidas.empty() && m_ruta.isEmpty()))
        return true;
    switch (preguntarGuardar(QStringLiteral("La obra tiene cambios sin guardar. ¿Desea guardarlos?"))) {
    case QMessageBox::Save:
        return guardar();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool VentanaObra::abrirArchivo(const QString &ruta)
{
    if (!confirmarDescarte())
        return false;
    Obra leida;
    try {
        leida = abrirObra(ruta);
    } catch (const ErrorObra &e) {
        avisar(e.mensaje());
        return false;
    }
    m_obra = std::move(leida);
    m_ruta = QFileInfo(ruta).absoluteFilePath();
    marcarModificada(false);
    recalcular();
    show();
    raise();
    return true;
}

bool VentanaObra::escribirEn(const QString &ruta)
{
    try {
        guardarObra(m_obra, ruta);
    } catch (const ErrorObra &e) {
        avisar(e.mensaje());
        return false;
    }
    m_ruta = QFileInfo(ruta).absoluteFilePath();
    marcarModificada(false);
    return true;
}

bool VentanaObra::guardar()
{
    return m_ruta.isEmpty() ? guardarComo() : escribirEn(m_ruta);
}

bool VentanaObra::guardarComo()
{
    const QString carpeta = m_ruta.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                             : QFileInfo(m_ruta).absolutePath();
    const QString nombre = m_obra.nombre.isEmpty() ? QStringLiteral("Obra") : m_obra.nombre;
    QString ruta = elegirArchivo(true, kFiltroObra, QDir(carpeta).filePath(nombre + QStringLiteral(".obra")));
    if (ruta.isEmpty())
        return false;
    if (!ruta.endsWith(QStringLiteral(".obra"), Qt::CaseInsensitive))
        ruta += QStringLiteral(".obra");
    return escribirEn(ruta);
}

bool VentanaObra::exportarCsv()
{
    const QString base = m_ruta.isEmpty() ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                                .filePath(QStringLiteral("Materiales.csv"))
                                          : QFileInfo(m_ruta).path() + u'/' + QFileInfo(m_ruta).completeBaseName() + QStringLiteral(".csv");
    const QString ruta = elegirArchivo(true, kFiltroCsv, base);
    if (ruta.isEmpty())
        return false;
    QFile f(ruta);
    // Con la marca de UTF-8 al principio, las planillas leen bien los acentos al abrirlo.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write("\xEF\xBB\xBF") < 0
        || f.write(csvMateriales(m_materiales).toUtf8()) < 0 || !f.flush()) {
        avisar(QStringLiteral("No se pudo escribir «%1»: %2.").arg(QFileInfo(ruta).fileName(), f.errorString()));
        f.remove();
        return false;
    }
    return true;
}

void VentanaObra::copiarMateriales()
{
    // Con tabuladores se pega en columnas en cualquier planilla; el CSV va al lado para quien lo pida.
    QString tsv = QStringLiteral("Material\tMedida\tCantidad\n");
    for (const MaterialObra &m : m_materiales)
        tsv += QString(m.material).replace(u'\t', u' ') + u'\t' + QString(m.medida).replace(u'\t', u' ') + u'\t'
               + textoNumero(m.cantidad) + u'\n';
    auto *datos = new QMimeData;
    datos->setText(tsv);
    datos->setData(QStringLiteral("text/csv"), csvMateriales(m_materiales).toUtf8());
    QApplication::clipboard()->setMimeData(datos);
}

std::unique_ptr<QPrinter> VentanaObra::papel() const
{
    // El nombre lo escribe el usuario: el PDF que se propone no puede salir de su carpeta.
    const QString nombre = QStringLiteral("Obra - %1").arg(m_obra.nombre.isEmpty() ? QStringLiteral("sin nombre") : m_obra.nombre);
    return ImpresoraQt::papelPredeterminado(nombreArchivoSeguro(nombre));
}

QString VentanaObra::dibujarInforme(QPrinter &destino) const
{
    ImpresoraQt imp;
    imp.setDestinoDispositivo(&destino);
    try {
        double margen = 1.0;
        imprimirObra(imp, margen, datosInforme());
        imp.terminarDispositivo();
    } catch (const ErrorImpresion &e) {
        imp.abortar();
        return e.texto();
    }
    return {};
}

void VentanaObra::vistaPrevia()
{
    const std::unique_ptr<QPrinter> p = papel();
    QPrintPreviewDialog dialogo(p.get(), this);
    dialogo.setWindowTitle(QStringLiteral("Vista previa del informe de la obra"));
    QString falla;
    connect(&dialogo, &QPrintPreviewDialog::paintRequested, this, [this, &falla](QPrinter *destino) {
        falla = dibujarInforme(*destino);
    });
    DialogosImpresion::mostrarVistaPrevia(dialogo);
    if (!falla.isEmpty())
        avisar(QStringLiteral("No se pudo imprimir el informe de la obra: %1").arg(falla));
}

void VentanaObra::imprimir()
{
    const std::unique_ptr<QPrinter> p = papel();
    if (!DialogosImpresion::elegirDestino(*p, this))
        return;
    const QString falla = dibujarInforme(*p);
    const bool aPdf = p->outputFormat() == QPrinter::PdfFormat && !p->outputFileName().isEmpty();
    if (!falla.isEmpty()) {
        if (aPdf)
            QFile::remove(p->outputFileName()); // medio informe no sirve
        avisar(QStringLiteral("No se pudo imprimir el informe de la obra: %1").arg(falla));
    } else if (aPdf) {
        QMessageBox::information(this, QStringLiteral("Obra"), QStringLiteral("El informe de la obra se guardó en el archivo %1.")
                                                                    .arg(QDir::toNativeSeparators(p->outputFileName())));
    }
}

void VentanaObra::closeEvent(QCloseEvent *e)
{
    if (confirmarDescarte())
        e->accept();
    else
        e->ignore();
}

} // namespace tabicor
