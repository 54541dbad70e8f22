#include "lista_cortes.h"

#include "dialogos_archivo.h"
#include "obra/archivo_entero.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QVBoxLayout>

namespace tabicor {

ListaCortes::ListaCortes(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ListaCortes"));
    setWindowTitle(QStringLiteral("Lista de cortes - Obra - Asistente de selección TABICOR"));
    resize(760, 480);
    elegirArchivo = [this](const QString &propuesto) {
        return elegirArchivoGuardar(this, QStringLiteral("Exportar la lista de cortes"),
                                    filtroPlanilla(), propuesto);
    };

    auto *etiqueta = new QLabel(QStringLiteral("&Barras de cada perfil, con las piezas que salen de cada una:"), this);
    arbCortes = new QTreeWidget(this);
    arbCortes->setObjectName(QStringLiteral("arbCortes"));
    arbCortes->setAccessibleName(QStringLiteral("Lista de cortes"));
    arbCortes->setColumnCount(3);
    arbCortes->setHeaderLabels({QStringLiteral("Perfil y barra"), QStringLiteral("Piezas (partida y largo)"), QStringLiteral("Sobrante")});
    arbCortes->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    arbCortes->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    arbCortes->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    arbCortes->header()->setStretchLastSection(false);
    etiqueta->setBuddy(arbCortes);
    lblResumen = new QLabel(this);
    lblResumen->setObjectName(QStringLiteral("lblResumen"));
    lblResumen->setWordWrap(true);

    cmdExportar = new QPushButton(QStringLiteral("&Exportar (CSV o .xlsx)..."), this);
    cmdExportar->setObjectName(QStringLiteral("cmdExportarCortes"));
    cmdExportar->setAutoDefault(false);
    cmdCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrarCortes"));
    connect(cmdExportar, &QPushButton::clicked, this, &ListaCortes::exportarCsv);
    connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::close);

    auto *botones = new QHBoxLayout;
    botones->addWidget(cmdExportar);
    botones->addStretch();
    botones->addWidget(cmdCerrar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(etiqueta);
    todo->addWidget(arbCortes, 1);
    todo->addWidget(lblResumen);
    todo->addLayout(botones);
}

void ListaCortes::mostrar(const std::vector<CortesPerfil> &cortes, const QStringList &nombres)
{
    m_cortes = cortes;
    m_nombres = nombres;
    arbCortes->clear();
    int barras = 0;
    for (const CortesPerfil &c : cortes) {
        barras += c.barrasPedidas();
        auto *perfil = new QTreeWidgetItem(arbCortes, {QStringLiteral("%1 (%2): %3").arg(c.material, c.medida).arg(c.barrasPedidas())});
        perfil->setFirstColumnSpanned(true);
        QFont negrita = perfil->font(0);
        negrita.setBold(true);
        perfil->setFont(0, negrita);
        if (!c.completa)
            new QTreeWidgetItem(perfil, {QString(), QStringLiteral("Demasiadas piezas para listarlas: se piden las barras de cada partida por separado.")});
        for (size_t b = 0; b < c.barras.size(); ++b) {
            QStringList piezas;
            for (const Pieza &p : c.barras[b].piezas)
                piezas << QStringLiteral("%1: %2 m").arg(nombres.value(p.partida), textoMetros(p.largoMm));
            auto *barra = new QTreeWidgetItem(perfil, {QStringLiteral("Barra %1").arg(b + 1), piezas.join(QStringLiteral("; ")),
                                                       textoMetros(c.barras[b].sobranteMm) + QStringLiteral(" m")});
            barra->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        }
        if (const QString porque = textoSinCortar(c); !porque.isEmpty())
            new QTreeWidgetItem(perfil, {QStringLiteral("Sin cortar"), porque});
    }
    arbCortes->expandAll();
    int sinCortar = 0;
    for (const CortesPerfil &c : cortes)
        sinCortar += c.sinCortar;
    QString resumen = cortes.empty() ? QStringLiteral("La obra no tiene perfiles contados por piezas.")
                                     : QStringLiteral("%1 perfiles, %2 barras en total: las mismas que pide la tabla de materiales.")
                                           .arg(cortes.size())
                                           .arg(barras);
    if (sinCortar > 0)
        resumen += QStringLiteral(" %1 de ellas no se cortan: cada perfil dice por qué.").arg(sinCortar);
    lblResumen->setText(resumen);
    cmdExportar->setEnabled(!cortes.empty());
}

bool ListaCortes::exportarCsv()
{
    const QString ruta = elegirArchivo(sugerido);
    if (ruta.isEmpty())
        return false;
    try {
        guardarPlanilla(ruta, hojaCortes(m_cortes, m_nombres));
    } catch (const ErrorArchivo &e) {
        QMessageBox::critical(this, QStringLiteral("Lista de cortes"), e.mensaje());
        return false;
    }
    return true;
}

} // namespace tabicor
