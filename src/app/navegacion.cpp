// Las páginas del asistente y sus dos botones: "Sigui&ente >" da el paso de la página actual,
// "< A&nterior" vuelve una página. La página actual se guarda y se cambia solo aquí.
#include "frmTabicor.h"

#include "calc/calculo_sistema.h"
#include "selection/cadenas.h"

#include <QCoreApplication>

namespace tabicor {

namespace {
const QString kSiguiente = QStringLiteral("Sigui&ente >");
const QString kCalculo = QStringLiteral("&Cálculo >");
const QString kImprimir = QStringLiteral("I&mprimir >");

constexpr frmTabicor::Pagina kPaginas[] = {frmTabicor::Pagina::Inicio,      frmTabicor::Pagina::Paredes,
                                           frmTabicor::Pagina::Revestimientos, frmTabicor::Pagina::Cielorrasos,
                                           frmTabicor::Pagina::Resultado,   frmTabicor::Pagina::Calculo};
} // namespace

QWidget *frmTabicor::marcoPagina(Pagina pagina) const
{
    switch (pagina) {
    case Pagina::Inicio:
        return frmSeleccion1;
    case Pagina::Paredes:
        return frmParedes;
    case Pagina::Revestimientos:
        return frmRevestimientos;
    case Pagina::Cielorrasos:
        return frmCielorraso;
    case Pagina::Resultado:
        return frmResultado;
    case Pagina::Calculo:
        break;
    }
    return frmCalculo;
}

frmTabicor::Pagina frmTabicor::paginaPreguntas(Familia familia)
{
    switch (familia) {
    case Familia::Paredes:
        return Pagina::Paredes;
    case Familia::Revestimientos:
        return Pagina::Revestimientos;
    case Familia::Cielorrasos:
        break;
    }
    return Pagina::Cielorrasos;
}

void frmTabicor::mostrarPagina(Pagina pagina)
{
    // La página cambia antes que los marcos: quien mira su aparición ya lee la nueva. Primero se
    // ocultan las demás, para que el foco no quede en una página que se va.
    m_pagina = pagina;
    for (Pagina otra : kPaginas) {
        if (otra == pagina)
            continue;
        QWidget *marco = marcoPagina(otra);
        marco->setVisible(false);
        // La ficha del resultado sigue habilitada detrás de la página de cálculo, que lee su fila.
        marco->setEnabled(otra == Pagina::Resultado && pagina == Pagina::Calculo);
    }
    QWidget *marco = marcoPagina(pagina);
    marco->setVisible(true);
    marco->setEnabled(true);
    mostrarBotonesImpresion();
}

int frmTabicor::indiceOpcion(Familia familia)
{
    switch (familia) {
    case Familia::Paredes:
        return 0;
    case Familia::Cielorrasos:
        return 1;
    case Familia::Revestimientos:
        break;
    }
    return 2;
}

frmTabicor::Familia frmTabicor::familiaElegida() const
{
    for (Familia familia : seleccion::familias())
        if (optOpción[static_cast<size_t>(indiceOpcion(familia))]->isChecked())
            return familia;
    return Familia::Paredes;
}

void frmTabicor::fijarFamilia(Familia familia)
{
    m_familia = familia;
    setTag(frmResultado, codigoFamilia(familia));
}

void frmTabicor::fijarTipoCielorraso(TipoCielorraso tipo)
{
    m_tipoCielorraso = tipo;
    setTag(frmFinalPared, codigoTipoCielorraso(tipo));
}

void frmTabicor::cmdSiguiente_Click()
{
    txtAyuda->hide();
    txtAyuda->clear();
    cmdSiguiente->setDefault(true);
    if (m_pagina != Pagina::Resultado)
        cmdSiguiente->setText(kSiguiente);

    switch (m_pagina) {
    case Pagina::Inicio:
        switch (familiaElegida()) {
        case Familia::Paredes:
            CargarUsosParedes();
            break;
        case Familia::Cielorrasos:
            CargarUsosCielorrasos();
            break;
        case Familia::Revestimientos:
            CargarUsosRevestimientos();
            break;
        }
        if (m_pagina != Pagina::Inicio)
            txtAyuda->show();
        break;
    case Pagina::Paredes:
        fijarFamilia(Familia::Paredes);
        BuscarParedes();
        break;
    case Pagina::Revestimientos:
        fijarFamilia(Familia::Revestimientos);
        BuscarRevestimientos();
        break;
    case Pagina::Cielorrasos:
        fijarFamilia(Familia::Cielorrasos);
        BuscarCielorrasos();
        break;
    case Pagina::Resultado: {
        // La entrada a la página de cálculo.
        if (!rsCalculo)
            rsCalculo = std::make_unique<Recordset>();
        else
            rsCalculo->cerrar();
        txtM2->setText(QStringLiteral("0"));
        // Cada partida empieza sin aberturas ni esquinas: las de la anterior eran de otra pared.
        m_aberturas.clear();
        m_esquinas = 0;
        prepararLongitud();
        // El sistema que se calcula, como lo nombra la página del resultado.
        lblSistemaCalculo->setText(lblTitulo->text().isEmpty()
                                       ? QStringLiteral("Sistema %1").arg(lblHoja->text())
                                       : QStringLiteral("Sistema %1: %2").arg(lblHoja->text(), lblTitulo->text()));
        grdVisible->hide();
        grdVisible->clear();
        marcarCalculoVigente(false);

        const QString sql = sentenciaFilaCalculo(m_familia, m_tipoCielorraso);
        m_sistema.reset();
        const bool leido = leerCatalogo(QStringLiteral("los datos de cálculo del sistema"), [&] {
            rsCalculo->abrir(cnBase, sql, {rsResultado->campo(QStringLiteral("Id"))});
            m_sistema = sistemaDeFila(cnBase, m_familia, m_tipoCielorraso, *rsCalculo);
        });
        if (!leido)
            return;
        mostrarPagina(Pagina::Calculo);
        cmdSiguiente->setText(kImprimir);
        cmdSiguiente->setDefault(false);
        // Desmarcar la opción del informe no corre ningún manejador si ya estaba desmarcada; con
        // las otras dos desmarcadas, el botón ofrecería imprimir nada.
        HabilitarImpresion();
        txtM2->setFocus();
        break;
    }
    case Pagina::Calculo:
        conAvisoDeImpresion([this] {
            comenzarImpresion();
            imprimirMarcados();
        });
        terminarImpresion();
        break;
    }
}

void frmTabicor::conAvisoDeImpresion(const std::function<void()> &trabajo)
{
    // Haga lo que haga un documento (imprimirDocumento guarda su falla), el aviso se va y los
    // botones vuelven: la ventana nunca queda trabada.
    frmImprimiendo->raise();
    frmImprimiendo->show();
    habilitarImprimir(false);
    cmdCancelar->setEnabled(false);
    cmdAnterior->setEnabled(false);
    QCoreApplication::processEvents();
    trabajo();
    frmImprimiendo->hide();
    habilitarImprimir(true);
    cmdCancelar->setEnabled(true);
    cmdAnterior->setEnabled(true);
}

void frmTabicor::imprimirMarcados()
{
    if (chkCaratula->isChecked())
        imprimirDocumento(QStringLiteral("Carátula"), &frmTabicor::ImprimirCaratula);
    if (chkTipologia->isChecked())
        imprimirDocumento(QStringLiteral("Especificación Técnica"), &frmTabicor::ImprimirEspecificacion);
    if (chkCalculo->isChecked())
        imprimirDocumento(QStringLiteral("Resultados del cálculo"), &frmTabicor::ImprimirCalculo);
}

void frmTabicor::cmdAnterior_Click()
{
    txtAyuda->hide();
    txtAyuda->clear();
    cmdSiguiente->setText(kSiguiente);

    switch (m_pagina) {
    case Pagina::Inicio:
        break;
    case Pagina::Paredes:
    case Pagina::Revestimientos:
    case Pagina::Cielorrasos:
        mostrarPagina(Pagina::Inicio);
        cmdAnterior->setEnabled(false);
        cmdSiguiente->setEnabled(true);
        break;
    case Pagina::Resultado:
        mostrarPagina(paginaPreguntas(m_familia));
        cmdAnterior->setEnabled(true);
        cmdSiguiente->setEnabled(true);
        txtAyuda->show();
        break;
    case Pagina::Calculo:
        mostrarPagina(Pagina::Resultado);
        cmdSiguiente->setText(kCalculo);
        // Las opciones de impresión pueden haber dejado el botón deshabilitado; el paso al
        // cálculo siempre está abierto desde la página del resultado.
        cmdSiguiente->setEnabled(true);
        break;
    }
}

} // namespace tabicor
