// Deshacer y rehacer cada cambio de la obra, y duplicar una partida.
#include "ventana_obra.h"

#include <QAction>
#include <QHeaderView>
#include <QLocale>
#include <QUndoCommand>
#include <QUndoStack>
#include <numeric>

namespace tabicor {

// Un cambio de la obra guarda la obra entera de antes y de después: es chica (decenas de partidas),
// y así cada cambio, sea del tipo que sea, se deshace igual y sin perder nada.
class CambioObra : public QUndoCommand
{
public:
    CambioObra(VentanaObra &ventana, const QString &texto, Obra antes, Obra despues, int fusion)
        : QUndoCommand(texto), m_ventana(ventana), m_antes(std::move(antes)), m_despues(std::move(despues)), m_fusion(fusion)
    {
    }
    void undo() override { m_ventana.aplicar(m_antes); }
    void redo() override
    {
        // Al entrar en la pila el cambio ya está hecho en la ventana.
        if (!std::exchange(m_primera, false))
            m_ventana.aplicar(m_despues);
    }
    int id() const override { return m_fusion; }
    bool mergeWith(const QUndoCommand *otro) override
    {
        m_despues = static_cast<const CambioObra *>(otro)->m_despues;
        return true;
    }

private:
    VentanaObra &m_ventana;
    Obra m_antes;
    Obra m_despues;
    int m_fusion;
    bool m_primera = true;
};

void VentanaObra::crearEdicion()
{
    m_deshacer = new QUndoStack(this);
    auto estado = [this] {
        marcarModificada(!m_deshacer->isClean());
        programarAutoguardado();
    };
    connect(m_deshacer, &QUndoStack::indexChanged, this, estado);
    connect(m_deshacer, &QUndoStack::cleanChanged, this, estado);

    accDeshacer = m_deshacer->createUndoAction(this, QStringLiteral("Deshacer"));
    accDeshacer->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    accRehacer = m_deshacer->createRedoAction(this, QStringLiteral("Rehacer"));
    accRehacer->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    accDuplicar = new QAction(QStringLiteral("Duplicar la partida"), this);
    accDuplicar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(accDuplicar, &QAction::triggered, this, &VentanaObra::duplicarPartida);
    for (QAction *a : {accDeshacer, accRehacer, accDuplicar}) {
        // En toda la ventana, salvo en una caja de texto, que deshace lo suyo.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    // Un clic en el título de una columna ordena las partidas mismas (el número de cada una cambia,
    // como en el informe): es un cambio de la obra, y se deshace.
    grdPartidas->horizontalHeader()->setSectionsClickable(true);
    grdPartidas->horizontalHeader()->setSortIndicatorShown(true);
    grdPartidas->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(grdPartidas->horizontalHeader(), &QHeaderView::sectionClicked, this, &VentanaObra::ordenarPor);
    grdPartidas->setContextMenuPolicy(Qt::ActionsContextMenu);
    grdPartidas->addActions({accDeshacer, accRehacer, accDuplicar});
}

void VentanaObra::registrarCambio(const QString &texto, int fusion)
{
    if (m_aplicando)
        return;
    m_deshacer->push(new CambioObra(*this, texto, m_ultima, m_obra, fusion));
    m_ultima = m_obra;
}

void VentanaObra::aplicar(const Obra &obra)
{
    m_aplicando = true;
    m_obra = obra;
    m_ultima = obra;
    recalcular();
    m_aplicando = false;
    // El plano, si está abierto, muestra la obra deshecha o rehecha.
    emit obraCambiada();
}

void VentanaObra::olvidarCambios()
{
    m_ultima = m_obra;
    m_deshacer->clear();
    marcarModificada(false);
}

void VentanaObra::ordenarPor(int columna)
{
    const int filas = grdPartidas->rowCount();
    if (filas < 2 || filas != static_cast<int>(m_obra.partidas.size()))
        return;
    // Un clic ordena de menor a mayor; otro en la misma columna, al revés.
    const bool ascendente = !(m_columnaOrden == columna && m_ordenAscendente);
    // Lo que se ve en la celda: el número que guarda (las medidas) o su texto, como número si lo es.
    auto clave = [&](int fila) -> std::pair<std::optional<double>, QString> {
        const QTableWidgetItem *item = grdPartidas->item(fila, columna);
        if (!item)
            return {};
        if (const QVariant n = item->data(Qt::UserRole); n.isValid())
            return {n.toDouble(), QString()};
        bool esNumero = false;
        const double valor = QLocale().toDouble(item->text(), &esNumero);
        return esNumero ? std::pair{std::optional<double>(valor), QString()} : std::pair{std::optional<double>(), item->text()};
    };
    std::vector<int> orden(static_cast<size_t>(filas));
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        const auto ka = clave(a), kb = clave(b);
        const bool menor = ka.first && kb.first ? *ka.first < *kb.first : QString::localeAwareCompare(ka.second, kb.second) < 0;
        const bool mayor = ka.first && kb.first ? *kb.first < *ka.first : QString::localeAwareCompare(kb.second, ka.second) < 0;
        return ascendente ? menor : mayor;
    });
    m_columnaOrden = columna;
    m_ordenAscendente = ascendente;
    grdPartidas->horizontalHeader()->setSortIndicator(columna, ascendente ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (std::is_sorted(orden.begin(), orden.end()))
        return; // ya estaban en ese orden: no es un cambio
    std::vector<Partida> ordenadas;
    for (int i : orden)
        ordenadas.push_back(m_obra.partidas[static_cast<size_t>(i)]);
    m_obra.partidas = std::move(ordenadas);
    recalcular();
    registrarCambio(QStringLiteral("ordenar las partidas"));
}

void VentanaObra::duplicarPartida()
{
    const int fila = grdPartidas->currentRow();
    if (fila < 0 || fila >= static_cast<int>(m_obra.partidas.size()))
        return;
    const Partida copia = m_obra.partidas[static_cast<size_t>(fila)];
    m_obra.partidas.insert(m_obra.partidas.begin() + fila + 1, copia);
    if (!recalcular()) {
        m_obra.partidas.erase(m_obra.partidas.begin() + fila + 1);
        recalcular();
        return;
    }
    registrarCambio(QStringLiteral("duplicar la partida %1").arg(fila + 1));
    grdPartidas->selectRow(fila + 1);
}

} // namespace tabicor
