// La superficie, las marcas de las plantillas y la tabla de materiales.
#include "frmTabicor.h"

#include "calc/calculo_sistema.h"
#include "calc/entrada_numerica.h"
#include "calc/medida.h"
#include "calc/piezas.h"
#include "calc/trama.h"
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

// Un QLineEdit visto como la caja de texto de las reglas: escribir el texto pone el cursor al
// principio y después emite el cambio de la caja, para que una reparación conectada corra anidada,
// como esperan las reglas (Qt pondría el cursor al final antes de avisar).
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

    // El texto de cierre llega cortado por el cálculo; la grilla no lo corta ni lo abrevia.
    grdVisible->setColumnCount(1);
    grdVisible->horizontalHeader()->setStretchLastSection(true);
    grdVisible->setWordWrap(false);
    grdVisible->setTextElideMode(Qt::ElideNone);
    grdVisible->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdVisible->setShowGrid(true);
    grdVisible->verticalHeader()->setMinimumSectionSize(1);
    grdVisible->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
    // Tab y Enter dejan la tabla por el control siguiente en vez de recorrer sus celdas.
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
    // Los atajos (pegar, seleccionar todo) y las teclas que no escriben (flechas, Supr) van a la caja.
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    qint16 codigo = 0;
    if (tecla->key() == Qt::Key_Backspace)
        codigo = kTeclaRetroceso;
    else if (tecla->text().size() == 1 && tecla->text().at(0).isPrint())
        codigo = static_cast<qint16>(tecla->text().at(0).unicode());
    else
        return false;
    codigo = ANumerico(caja, codigo, kMedidaMetros.enteros, kMedidaMetros.decimales);
    if (codigo == 0)
        return true;
    if (codigo == kTeclaRetroceso || codigo == kTeclaEnter)
        return false;
    // El carácter pudo cambiar ("." por la "," del idioma): se escribe el que volvió.
    caja->insert(QString(QChar(static_cast<char16_t>(codigo))));
    return true;
}

void frmTabicor::repararMetros(QLineEdit *caja)
{
    ValidarTexto(caja, kMedidaMetros.enteros);
    // Lo pegado puede traer más cifras de las que deja escribir el teclado.
    CajaLinea linea(caja);
    LimitarTexto(linea, kMedidaMetros.enteros, kMedidaMetros.decimales);
}

void frmTabicor::txtM2_Change()
{
    repararMetros(txtM2);
    cmdCalcular->setEnabled(valorNumerico(txtM2->text(), separadorDecimal()) > 0);
    olvidarCalculo();
}

void frmTabicor::olvidarCalculo()
{
    grdVisible->hide();
    grdVisible->clear();
    // La tabla del último cálculo es de la superficie y la longitud para las que se calculó: el
    // informe no puede imprimirla junto a otras.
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
        MsgBox(aviso, Icono::Advertencia, QStringLiteral("Altura de la pared"));
    grdVisible->show();
    chkCalculo->setChecked(true);
    chkCalculo->setEnabled(true);
}

double frmTabicor::anchoTextoGrilla() const
{
    // La columna llena la grilla dentro de su marco; queda lugar para una barra vertical, que trae
    // un texto de cierre largo, y para los márgenes de la celda.
    const int margen = grdVisible->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdVisible) + 1;
    const int px = grdVisible->width() - 2 * grdVisible->frameWidth()
                   - grdVisible->verticalScrollBar()->sizeHint().width() - 2 * margen;
    return 15.0 * qMax(1, px);
}

void frmTabicor::CalcularMateriales()
{
    if (!rsCalculo)
        throw ErrorCatalogo(QStringLiteral("el sistema elegido no tiene datos de cálculo"));
    const PlantillaCalculo plantilla = leerPlantillaCalculo(cnBase, *rsCalculo);
    QString strGrilla = plantilla.grilla;
    QString strTexto2 = plantilla.texto2; // sin texto de cierre cuando es Null
    const bool conLongitud = usaLongitud({strGrilla, strTexto2});
    CompletarPlantilla(strGrilla, Origen::Calculo, false);
    // Los perfiles que el catálogo sabe disponer se cuentan por piezas, y lo que cuelga de la trama de
    // un cielorraso sobre su local, como en la obra.
    const LongitudCalculo l = longitudUsada();
    if (m_familia != Familia::Cielorrasos) {
        const Pano pano = panoDe(l.superficie, l.estimada ? std::nullopt : std::optional<double>(l.metros), l.altura);
        aplicarPiezas(strGrilla, piezasPano(reglasPerfiles(cnBase, rsCalculo->campo(1)), pano));
    } else {
        aplicarCuentas(strGrilla, cuentasLocal(reglasTrama(cnBase, rsCalculo->campo(1)), localDe(l.superficie, l.metros)));
    }
    CompletarPlantilla(strTexto2, Origen::Calculo, true);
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

void frmTabicor::CompletarPlantilla(QString &strPlantilla, Origen origen, bool blnReparto)
{
    const Recordset *rs = origen == Origen::Resultado ? rsResultado.get() : rsCalculo.get();
    FuentePlantilla fuente;
    fuente.campo = [rs](const QString &columna) -> Valor {
        if (!rs)
            throw ErrorCatalogo(QStringLiteral("no hay un sistema elegido"));
        return rs->campo(columna);
    };
    fuente.evaluar = [this](const QString &sql) { return cnBase.evaluar(sql); };
    fuente.superficie = txtM2->text();
    fuente.longitud = longitudUsada().metros;
    completarPlantilla(strPlantilla, fuente, blnReparto);
}

} // namespace tabicor
