// La superficie, las marcas de las plantillas y la tabla de materiales.
#include "frmTabicor.h"

#include "obra/aberturas_partida.h"
#include "obra/calculo_obra.h"

#include "calc/aptitud.h"
#include "caja_medida.h"
#include "grilla_materiales.h"
#include "calc/calculo_sistema.h"
#include "calc/entrada_numerica.h"
#include "calc/medida.h"
#include "calc/piezas.h"
#include "calc/placas.h"
#include "calc/trama.h"
#include "calc/plantilla.h"
#include "calc/tabla_materiales.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

namespace tabicor {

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
    std::optional<QString> aviso;
    const bool atendida = teclaMedida(caja, tecla, caja == txtM2 ? QStringLiteral("m²") : QStringLiteral("m"), aviso);
    if (aviso)
        avisarMedida(caja, *aviso);
    return atendida;
}

void frmTabicor::repararMetros(QLineEdit *caja)
{
    // Una reparación anidada ve su propio texto ya reparado: el aviso lo da la de afuera, al final.
    avisarMedida(caja, repararMedida(caja, caja == txtM2 ? QStringLiteral("m²") : QStringLiteral("m")));
}

void frmTabicor::avisarMedida(QLineEdit *caja, const QString &aviso)
{
    if (aviso.isEmpty()) {
        if (lblAvisoMedida->property("caja").value<QObject *>() == caja)
            lblAvisoMedida->hide();
        return;
    }
    // Debajo de la fila de las cajas, sobre la tabla (que un cambio de la caja ya ocultó).
    lblAvisoMedida->setProperty("caja", QVariant::fromValue<QObject *>(caja));
    lblAvisoMedida->setText(aviso);
    lblAvisoMedida->setAccessibleName(aviso);
    const int x = Label2->x();
    const int ancho = Frame1->width() - 2 * x;
    lblAvisoMedida->setGeometry(x, caja->geometry().bottom() + 3, ancho, lblAvisoMedida->heightForWidth(ancho));
    lblAvisoMedida->show();
    lblAvisoMedida->raise();
    // Un lector de pantalla lo dice enseguida, sin que el foco deje la caja.
    QAccessibleEvent alerta(lblAvisoMedida, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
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
    m_noApta.clear();
    m_cierreCalculo.reset();
    // La tabla del último cálculo es de la superficie y la longitud para las que se calculó: el
    // informe no puede imprimirla junto a otras.
    marcarCalculoVigente(false);
}

void frmTabicor::cmdCalcular_Click()
{
    grdVisible->hide();
    const bool calculado = leerCatalogo(QStringLiteral("el cálculo de materiales"), [this] {
        CalcularMateriales();
    });
    if (!calculado) {
        grdVisible->clear();
        grdVisible->setRowCount(0);
        m_cierreCalculo.reset();
        marcarCalculoVigente(false);
        return;
    }
    // La tabla ocupa el lugar del aviso de la caja: lo que dijo ya se leyó.
    lblAvisoMedida->hide();
    grdVisible->show();
    if (!m_noApta.isEmpty())
        msgBox(textoNoApto(m_noApta), Icono::Advertencia, QStringLiteral("Sistema no apto"));
    marcarCalculoVigente(true);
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
    if (!m_sistema)
        throw ErrorCatalogo(QStringLiteral("el sistema elegido no tiene datos de cálculo"));
    const Sistema &sistema = *m_sistema;
    const PlantillaCalculo plantilla = leerPlantillaCalculo(cnBase, sistema);
    QString strGrilla = plantilla.grilla;
    QString strTexto2 = plantilla.texto2; // sin texto de cierre cuando es Null
    const bool conLongitud = usaLongitud({strGrilla, strTexto2});
    CompletarPlantilla(strGrilla, Origen::Calculo, false);
    // Los perfiles que el catálogo sabe disponer se cuentan por piezas, las placas de largo elegido, y lo que cuelga de la trama de
    // un cielorraso sobre su local, como en la obra.
    const LongitudCalculo l = longitudUsada();
    std::vector<PiezasPerfil> perfiles;
    std::optional<AberturasPartida> aberturas; // las de la página, como en la obra
    std::optional<Partida> partida;
    QString razonAberturas;
    if (m_familia != Familia::Cielorrasos) {
        const Pano pano = panoDe(l.superficie, l.estimada ? std::nullopt : std::optional<double>(l.metros), l.altura);
        perfiles = piezasPano(reglasPerfiles(cnBase, sistema.plantilla), pano);
        if (!m_aberturas.empty() || m_esquinas > 0) {
            // Aberturas que ya no caben (la superficie o la longitud cambiaron) no se aplican: la
            // tabla se calcula sin ellas y lo dice arriba, como un sistema no apto.
            razonAberturas = validarAberturas(m_aberturas, pano);
            if (razonAberturas.endsWith(u'.'))
                razonAberturas.chop(1);
            if (razonAberturas.isEmpty())
                partida = partidaPagina();
            if (partida)
                aberturas.emplace(cnBase, sistema.plantilla, *partida, pano, perfiles);
        }
        aplicarPiezas(strGrilla, perfiles);
        aplicarPlacas(strGrilla, placasPano(reglasPlacas(cnBase, sistema.plantilla), pano, l.superficie,
                                            [&sistema](const QString &columna) { return sistema.tasa(columna); }));
    } else {
        const Local local = localDe(l.superficie, l.metros);
        perfiles = piezasLocal(reglasPerfiles(cnBase, sistema.plantilla), local);
        aplicarPiezas(strGrilla, perfiles);
        aplicarCuentas(strGrilla, cuentasLocal(reglasTrama(cnBase, sistema.plantilla), local));
    }
    CompletarPlantilla(strTexto2, Origen::Calculo, true);
    // Lo que el programa hizo con los perfiles lo dice él: el catálogo no sabe qué barras eligió.
    if (const QStringList piezas = textoPiezas(perfiles); !piezas.isEmpty())
        strTexto2 += (strTexto2.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + QStringLiteral("Perfiles contados por piezas:\r\n")
                     + piezas.join(QStringLiteral("\r\n"));
    if (aberturas)
        aberturas->reescribirPagina(strGrilla, strTexto2,
                                    materialesPartida(cnBase, sistema, *partida).value_or(std::vector<CantidadMaterial>{}));
    if (conLongitud)
        agregarAvisoLongitud(strTexto2);
    m_cierreCalculo = strTexto2;

    const QFontMetrics fm(font());
    MedidorTexto medidor;
    medidor.ancho = [fm](const QString &t) { return 15.0 * fm.horizontalAdvance(t); };
    medidor.alto = [fm](const QString &t) { return 15.0 * fm.height() * (t.count(QStringLiteral("\r\n")) + 1); };
    GrillaVisible visible;
    armarTablaMateriales(strGrilla, strTexto2, medidor, anchoTextoGrilla(), grdReporte, visible);
    m_noApta = razonNoAptaPagina();
    if (m_noApta.isEmpty())
        m_noApta = razonAberturas;
    if (!m_noApta.isEmpty()) {
        // Arriba de los materiales, para que nadie los pida sin saberlo.
        GrillaVisible::Fila fila;
        fila.texto = ajustarTextoGrilla(textoNoApto(m_noApta), anchoTextoGrilla(), medidor.ancho);
        fila.alto = redondearTwips(1.3 * medidor.alto(fila.texto));
        visible.filas.insert(visible.filas.begin() + visible.filasFijas, fila);
    }
    mostrarGrillaVisible(grdVisible, visible);
    if (!m_noApta.isEmpty()) {
        QTableWidgetItem *fila = grdVisible->item(visible.filasFijas, 0);
        fila->setForeground(QColor(0xa0, 0, 0));
    }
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
    fuente.superficie = valorNumerico(txtM2->text(), separadorDecimal());
    fuente.longitud = longitudUsada().metros;
    completarPlantilla(strPlantilla, fuente, blnReparto);
}

} // namespace tabicor
