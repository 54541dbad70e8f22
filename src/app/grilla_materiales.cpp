// La tabla de materiales de la página del cálculo y su fila de títulos fija.
#include "grilla_materiales.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <cmath>

namespace tabicor {

namespace {

// La fila de títulos de la tabla queda fija mientras las filas se desplazan: una vista de las
// mismas celdas puesta sobre la grilla, que muestra solo la fila 0. La grilla se desplaza por
// píxeles, así toda fila puede salir de debajo de ella.
class FilaFija : public QTableView
{
public:
    explicit FilaFija(QTableWidget *grd) : QTableView(grd), m_grd(grd)
    {
        setObjectName(QStringLiteral("grdVisibleFija"));
        // Un lector de pantalla lee la fila de títulos en la tabla misma; esta copia solo se ve.
        setAccessibleName(QStringLiteral("Títulos de la tabla de materiales"));
        setModel(grd->model());
        setFocusPolicy(Qt::NoFocus);
        // Los clics y la rueda pasan a la grilla de abajo.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        horizontalHeader()->hide();
        verticalHeader()->hide();
        horizontalHeader()->setStretchLastSection(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        grd->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        grd->installEventFilter(this);
        hide();
    }

    // Después de un cambio de las filas o del tamaño de la grilla.
    void ajustar()
    {
        const int filas = m_grd->rowCount();
        setVisible(filas > 0);
        if (filas == 0)
            return;
        setWordWrap(m_grd->wordWrap());
        setTextElideMode(m_grd->textElideMode());
        setShowGrid(m_grd->showGrid());
        for (int r = 0; r < filas; ++r)
            setRowHidden(r, r != 0);
        setRowHeight(0, m_grd->rowHeight(0));
        const QRect vista = m_grd->viewport()->geometry();
        setGeometry(vista.x(), vista.y(), vista.width(), m_grd->rowHeight(0));
        raise();
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        if (objeto == m_grd && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
            ajustar();
        return QTableView::eventFilter(objeto, e);
    }

private:
    QTableWidget *m_grd;
};

} // namespace

void prepararGrillaMateriales(QTableWidget *grd, const QFont &fuente)
{
    grd->horizontalHeader()->hide();
    grd->verticalHeader()->hide();
    grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd->setSelectionMode(QAbstractItemView::NoSelection);
    // El texto de cierre llega cortado por el cálculo; la grilla no lo corta ni lo abrevia.
    grd->setColumnCount(1);
    grd->horizontalHeader()->setStretchLastSection(true);
    grd->setWordWrap(false);
    grd->setTextElideMode(Qt::ElideNone);
    grd->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grd->setShowGrid(true);
    grd->verticalHeader()->setMinimumSectionSize(1);
    grd->verticalHeader()->setDefaultSectionSize(QFontMetrics(fuente).height() + 4);
    // Tab y Enter dejan la tabla por el control siguiente en vez de recorrer sus celdas.
    grd->setTabKeyNavigation(false);
    new FilaFija(grd);
}

void mostrarGrillaVisible(QTableWidget *grd, const GrillaVisible &v)
{
    grd->clear();
    grd->setColumnCount(1);
    grd->setRowCount(static_cast<int>(v.filas.size()));
    const int altoNormal = grd->verticalHeader()->defaultSectionSize();
    for (int r = 0; r < static_cast<int>(v.filas.size()); ++r) {
        const GrillaVisible::Fila &f = v.filas[static_cast<size_t>(r)];
        auto *item = new QTableWidgetItem(QString(f.texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignVCenter
                               | (f.alineacion == GrillaReporte::Centro ? Qt::AlignHCenter : Qt::AlignLeft));
        if (r < v.filasFijas) {
            item->setBackground(grd->palette().button());
            QFont negrita = grd->font();
            negrita.setBold(true);
            item->setFont(negrita);
        }
        grd->setItem(r, 0, item);
        grd->setRowHeight(r, f.alto > 0 ? static_cast<int>(std::lround(f.alto / 15.0)) : altoNormal);
    }
    // Cada cálculo se muestra desde arriba.
    grd->verticalScrollBar()->setValue(0);
    if (auto *fija = grd->findChild<FilaFija *>(QString(), Qt::FindDirectChildrenOnly))
        fija->ajustar();
}

} // namespace tabicor
