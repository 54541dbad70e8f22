// The wizard's two stepping buttons: "Sigui&ente >" looks at the page shown and does its step,
// "< A&nterior" walks back one page.
#include "frmTabicor.h"

#include "calc/calculo_sistema.h"

#include <QCoreApplication>

namespace tabicor {

namespace {
const QString kSiguiente = QStringLiteral("Sigui&ente >");
const QString kCalculo = QStringLiteral("&Cálculo >");
const QString kImprimir = QStringLiteral("I&mprimir >");

void mostrar(QWidget *pagina)
{
    pagina->setVisible(true);
    pagina->setEnabled(true);
}

void ocultar(QWidget *pagina)
{
    pagina->setVisible(false);
    pagina->setEnabled(false);
}
} // namespace

void frmTabicor::cmdSiguiente_Click()
{
    txtAyuda->hide();
    txtAyuda->clear();
    cmdSiguiente->setDefault(true);
    if (!esVisible(frmResultado))
        cmdSiguiente->setText(kSiguiente);

    if (esVisible(frmSeleccion1)) {
        if (optOpción[0]->isChecked())
            CargarUsosParedes();
        else if (optOpción[1]->isChecked())
            CargarUsosCielorrasos();
        else if (optOpción[2]->isChecked())
            CargarUsosRevestimientos();
        if (!esVisible(frmSeleccion1))
            txtAyuda->show();
    } else if (esVisible(frmParedes)) {
        setTag(frmResultado, QStringLiteral("P"));
        BuscarParedes();
    } else if (esVisible(frmRevestimientos)) {
        setTag(frmResultado, QStringLiteral("R"));
        BuscarRevestimientos();
    } else if (esVisible(frmCielorraso)) {
        setTag(frmResultado, QStringLiteral("C"));
        BuscarCielorrasos();
    } else if (esVisible(frmResultado)) {
        // Entry to the calculation page.
        if (!rsCalculo)
            rsCalculo = std::make_unique<Recordset>();
        else
            rsCalculo->cerrar();
        txtM2->setText(QStringLiteral("0"));
        grdVisible->hide();
        grdVisible->clear();
        chkCalculo->setChecked(false);
        chkCalculo->setEnabled(false);

        const QString sql = sentenciaFilaCalculo(tag(frmResultado), tag(frmFinalPared));
        if (!sql.isEmpty()) {
            const bool leido = LeerCatalogo(QStringLiteral("los datos de cálculo del sistema"), [&] {
                rsCalculo->abrir(cnBase, sql, {rsResultado->campo(QStringLiteral("Id"))});
            });
            if (!leido)
                return;
        }
        frmResultado->setVisible(false);
        mostrar(frmCalculo);
        cmdSiguiente->setText(kImprimir);
        cmdSiguiente->setDefault(false);
        // Unticking the report option runs no handler when it was already unticked; with the
        // other two options unticked as well the button would offer a print run of nothing.
        HabilitarImpresion();
        txtM2->setFocus();
    } else if (esVisible(frmCalculo)) {
        // The print run.
        ConAvisoDeImpresion([this] {
            ComenzarImpresion();
            ImprimirMarcados();
        });
        TerminarImpresion();
    }
}

void frmTabicor::ConAvisoDeImpresion(const std::function<void()> &trabajo)
{
    // Whatever a document does (ImprimirDocumento keeps its failure), the notice goes away and
    // the buttons come back, so the window is never left locked.
    frmImprimiendo->raise();
    frmImprimiendo->show();
    cmdSiguiente->setEnabled(false);
    cmdCancelar->setEnabled(false);
    cmdAnterior->setEnabled(false);
    QCoreApplication::processEvents();
    trabajo();
    frmImprimiendo->hide();
    cmdSiguiente->setEnabled(true);
    cmdCancelar->setEnabled(true);
    cmdAnterior->setEnabled(true);
}

void frmTabicor::ImprimirMarcados()
{
    if (chkCaratula->isChecked())
        ImprimirDocumento(QStringLiteral("Carátula"), &frmTabicor::ImprimirCaratula);
    if (chkTipologia->isChecked())
        ImprimirDocumento(QStringLiteral("Especificación Técnica"), &frmTabicor::ImprimirEspecificacion);
    if (chkCalculo->isChecked())
        ImprimirDocumento(QStringLiteral("Resultados del cálculo"), &frmTabicor::ImprimirCalculo);
}

void frmTabicor::cmdAnterior_Click()
{
    txtAyuda->hide();
    txtAyuda->clear();
    cmdSiguiente->setText(kSiguiente);

    QWidget *preguntas[] = {frmParedes, frmRevestimientos, frmCielorraso};
    for (QWidget *p : preguntas) {
        if (esVisible(p)) {
            ocultar(p);
            mostrar(frmSeleccion1);
            cmdAnterior->setEnabled(false);
            cmdSiguiente->setEnabled(true);
            return;
        }
    }
    if (esVisible(frmResultado)) {
        const QString familia = tag(frmResultado);
        if (familia == u"P")
            mostrar(frmParedes);
        else if (familia == u"R")
            mostrar(frmRevestimientos);
        else
            mostrar(frmCielorraso);
        ocultar(frmResultado);
        cmdAnterior->setEnabled(true);
        cmdSiguiente->setEnabled(true);
        txtAyuda->show();
    } else if (esVisible(frmCalculo)) {
        ocultar(frmCalculo);
        frmResultado->setVisible(true);
        cmdSiguiente->setText(kCalculo);
        // The print options may have left the button disabled; the step to the calculation is
        // always open from the result page.
        cmdSiguiente->setEnabled(true);
    }
}

} // namespace tabicor
