// The surface entry, the template markers and the table of materials.
#include "frmTabicor.h"

#include "calc/calculo_sistema.h"
#include "calc/entrada_numerica.h"
#include "calc/plantilla.h"
#include "calc/tabla_materiales.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <cmath>

namespace tabicor {

namespace {

// A QLineEdit seen through the rules' text box: writing the text puts the caret at the start and
// then raises the box's change signal, so that a repair connected to it runs nested, as the rules
// expect (Qt would put the caret at the end before telling anyone).
class CajaLinea : public CajaTexto
{
public:
    explicit CajaLinea(QLineEdit *caja) : m_caja(caja) {}
    QString texto() const override { return m_caja->text(); }
    void setTexto(const QString &t) override
    {
        if (t == m_caja->text()) {
            m_caja->setCursorPosition(0);
            return;
        }
        {
            const QSignalBlocker bloqueo(m_caja);
            m_caja->setText(t);
            m_caja->setCursorPosition(0);
        }
        emit m_caja->textChanged(t);
    }
    int selStart() const override
    {
        return m_caja->hasSelectedText() ? m_caja->selectionStart() : m_caja->cursorPosition();
    }
    void setSelStart(int c) override { m_caja->setCursorPosition(qBound(0, c, largo())); }
    int selLength() const override { return static_cast<int>(m_caja->selectedText().size()); }
    void setSelLength(int n) override
    {
        const int inicio = selStart();
        m_caja->setSelection(inicio, qBound(0, n, largo() - inicio));
    }

private:
    int largo() const { return static_cast<int>(m_caja->text().size()); }
    QLineEdit *m_caja;
};

// Sees the area box's keys and focus before the box does.
class FiltroEventos : public QObject
{
public:
    FiltroEventos(QObject *padre, std::function<bool(QEvent *)> f) : QObject(padre), m_f(std::move(f)) {}
    bool eventFilter(QObject *, QEvent *e) override { return m_f(e); }

private:
    std::function<bool(QEvent *)> m_f;
};

// The heading row of the materials table stays in place while the rows scroll: a view of the
// same cells laid over the top of the grid, showing row 0 only. The grid scrolls by pixels, so
// every row can come out from under it.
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
        // Clicks and the wheel go through to the grid below.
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

    // After the grid's rows or size change.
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
    // Each calculation is shown from its top.
    grd->verticalScrollBar()->setValue(0);
    if (auto *fija = grd->findChild<FilaFija *>(QString(), Qt::FindDirectChildrenOnly))
        fija->ajustar();
}

} // namespace

void frmTabicor::conectarCalculo()
{
    auto *filtro = new FiltroEventos(this, [this](QEvent *e) {
        if (e->type() == QEvent::KeyPress)
            return txtM2_KeyPress(static_cast<QKeyEvent *>(e));
        if (e->type() == QEvent::FocusIn)
            txtM2_GotFocus();
        return false;
    });
    txtM2->installEventFilter(filtro);
    connect(txtM2, &QLineEdit::textChanged, this, [this] { txtM2_Change(); });
    connect(cmdCalcular, &QPushButton::clicked, this, [this] { cmdCalcular_Click(); });

    // The closing text comes wrapped by the calculation; the grid neither wraps nor elides it.
    grdVisible->setColumnCount(1);
    grdVisible->horizontalHeader()->setStretchLastSection(true);
    grdVisible->setWordWrap(false);
    grdVisible->setTextElideMode(Qt::ElideNone);
    grdVisible->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdVisible->setShowGrid(true);
    grdVisible->verticalHeader()->setMinimumSectionSize(1);
    grdVisible->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
    // Tab and Enter leave the table for the next control of the page instead of walking its cells.
    grdVisible->setTabKeyNavigation(false);
    new FilaFija(grdVisible);
}

qint16 frmTabicor::ANumerico(QLineEdit *Objeto, qint16 &KeyCode, qint32 lngCantEnteros, qint32 lngCantDec)
{
    CajaLinea caja(Objeto);
    return tabicor::ANumerico(caja, KeyCode, lngCantEnteros, lngCantDec);
}

void frmTabicor::ValidarTexto(QLineEdit *Objeto, qint16 intEnteros)
{
    CajaLinea caja(Objeto);
    tabicor::ValidarTexto(caja, intEnteros);
}

void frmTabicor::txtM2_GotFocus()
{
    txtM2->setCursorPosition(0);
    txtM2->setSelection(0, static_cast<int>(txtM2->text().size()));
}

bool frmTabicor::txtM2_KeyPress(QKeyEvent *tecla)
{
    return teclaNumerica(txtM2, tecla);
}

bool frmTabicor::teclaNumerica(QLineEdit *caja, QKeyEvent *tecla)
{
    // Shortcuts (paste, select all) and keys that type nothing (arrows, Delete) go to the box.
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    qint16 codigo = 0;
    if (tecla->key() == Qt::Key_Backspace)
        codigo = 8;
    else if (tecla->text().size() == 1 && tecla->text().at(0).isPrint())
        codigo = static_cast<qint16>(tecla->text().at(0).unicode());
    else
        return false;
    codigo = ANumerico(caja, codigo, 3, 2);
    if (codigo == 0)
        return true;
    if (codigo == 8 || codigo == 13)
        return false;
    // The character may have been rewritten ("." becoming the locale's ","): type what came back.
    caja->insert(QString(QChar(static_cast<char16_t>(codigo))));
    return true;
}

void frmTabicor::repararMetros(QLineEdit *caja)
{
    ValidarTexto(caja, 3);
    // A paste may bring more digits than typing lets in.
    CajaLinea linea(caja);
    LimitarTexto(linea, 3, 2);
}

void frmTabicor::txtM2_Change()
{
    repararMetros(txtM2);
    grdVisible->hide();
    grdVisible->clear();
    cmdCalcular->setEnabled(valorNumerico(txtM2->text(), separadorDecimal()) > 0);
    // The table of the last calculation belongs to the surface it was computed for: the report
    // may not print it beside another one.
    chkCalculo->setChecked(false);
    chkCalculo->setEnabled(false);
}

void frmTabicor::cmdCalcular_Click()
{
    grdVisible->hide();
    const bool calculado = LeerCatalogo(QStringLiteral("el cálculo de materiales"), [this] {
        CalcularMateriales();
    });
    if (!calculado) {
        grdVisible->clear();
        grdVisible->setRowCount(0);
        chkCalculo->setChecked(false);
        chkCalculo->setEnabled(false);
        return;
    }
    const QString aviso = avisoAltura();
    if (!aviso.isEmpty())
        MsgBox(aviso, 48, QStringLiteral("Altura de la pared"));
    grdVisible->show();
    chkCalculo->setChecked(true);
    chkCalculo->setEnabled(true);
}

double frmTabicor::anchoTextoGrilla() const
{
    // The column fills the grid inside its frame; room is kept for a vertical scroll bar, which a
    // long closing text brings, and for the cell's own margins.
    const int margen = grdVisible->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdVisible) + 1;
    const int px = grdVisible->width() - 2 * grdVisible->frameWidth()
                   - grdVisible->verticalScrollBar()->sizeHint().width() - 2 * margen;
    return 15.0 * qMax(1, px);
}

void frmTabicor::CalcularMateriales()
{
    if (!rsCalculo)
        throw ErrorCatalogo(0, QStringLiteral("el sistema elegido no tiene datos de cálculo"));
    const PlantillaCalculo plantilla = leerPlantillaCalculo(cnBase, *rsCalculo);
    QString strGrilla = plantilla.grilla;
    QString strTexto2 = plantilla.texto2; // sin texto de cierre cuando es Null
    const bool conLongitud = usaLongitud({strGrilla, strTexto2});
    CompletarPlantilla(strGrilla, 2, false);
    CompletarPlantilla(strTexto2, 2, true);
    if (conLongitud)
        agregarAvisoLongitud(strTexto2);

    const QFontMetrics fm(font());
    MedidorTexto medidor;
    medidor.ancho = [fm](const QString &t) { return 15.0 * fm.horizontalAdvance(t); };
    medidor.alto = [fm](const QString &t) { return 15.0 * fm.height() * (t.count(QStringLiteral("\r\n")) + 1); };
    GrillaVisible visible;
    armarTablaMateriales(strGrilla, strTexto2, medidor, anchoTextoGrilla(), grdReporte, visible);
    mostrarGrillaVisible(grdVisible, visible);
}

void frmTabicor::AjustarTextoGrilla(QString &strTexto)
{
    const QFontMetrics fm(font());
    strTexto = ajustarTextoGrilla(strTexto, anchoTextoGrilla(),
                                  [fm](const QString &t) { return 15.0 * fm.horizontalAdvance(t); });
}

void frmTabicor::CompletarPlantilla(QString &strPlantilla, quint8 bytOrigen, bool blnReparto)
{
    const Recordset *rs = bytOrigen == 1 ? rsResultado.get() : rsCalculo.get();
    FuentePlantilla fuente;
    fuente.campo = [rs](const QString &columna) -> Valor {
        if (!rs)
            throw ErrorCatalogo(0, QStringLiteral("no hay un sistema elegido"));
        return rs->campo(columna);
    };
    fuente.evaluar = [this](const QString &sql) { return cnBase.evaluar(sql); };
    fuente.superficie = txtM2->text();
    fuente.longitud = longitudUsada().metros;
    completarPlantilla(strPlantilla, fuente, blnReparto);
}

} // namespace tabicor
