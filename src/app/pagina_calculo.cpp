// La página del cálculo: todos sus controles, creados aquí, y el estado que comparten (si la tabla
// a la vista es la del cálculo vigente, y los botones que acompañan a "I&mprimir >").
#include "crear.h"
#include "frmTabicor.h"
#include "grilla_materiales.h"

#include "calc/longitud.h"
#include "modelo/familia.h"

namespace tabicor {

using namespace crear;

void frmTabicor::crearPaginaCalculo()
{
    frmCalculo = pagina(this, "frmCalculo", tw(120, 0, 7215, 3615));
    Image5 = control<Imagen>(frmCalculo, "Image5", tw(0, 120, 7110, 495));
    Image5->setRecurso(QStringLiteral(":/imagenes/cabecera_calculo.svg"));

    // Los controles van sobre el dibujo del fondo: se crean después de él.
    Frame1 = control<QWidget>(frmCalculo, "Frame1", tw(0, 600, 7095, 2415));
    Frame1->setWindowTitle(QStringLiteral("Calculo de materiales"));
    Image6 = control<Imagen>(Frame1, "Image6", tw(0, 120, 7065, 2295));
    Image6->setRecurso(QStringLiteral(":/imagenes/fondo_calculo.svg"));

    // La fila de la superficie: la caja, ">" y, a su derecha, la longitud y "Agregar a la obra".
    Label2 = etiqueta(Frame1, "Label2", QStringLiteral("Superficie a construir:"), tw(120, 240, 1995, 255));
    QFont negrita = Label2->font();
    negrita.setBold(true);
    Label2->setFont(negrita);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtM2 = control<QLineEdit>(Frame1, "txtM2", tw(2160, 210, 735, 315));
    txtM2->setText(QStringLiteral("000.00"));
    txtM2->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 248, 217); color: black; }"));
    txtM2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label11 = etiqueta(Frame1, "Label11", QStringLiteral("m2"), tw(2940, 240, 255, 255));
    cmdCalcular = boton(Frame1, "cmdCalcular", QStringLiteral(">"), tw(3195, 210, 255, 255));
    Label2->setBuddy(txtM2);

    // El título deja su derecha a "Aberturas...", bajo "Agregar a la obra".
    lblSistemaCalculo = etiqueta(Frame1, "lblSistemaCalculo", QString(), tw(120, 570, 5250, 255));
    QFont sistema = lblSistemaCalculo->font();
    sistema.setBold(true);
    lblSistemaCalculo->setFont(sistema);
    lblSistemaCalculo->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    grdVisible = control<QTableWidget>(Frame1, "grdVisible", tw(75, 840, 6885, 1425));
    prepararGrillaMateriales(grdVisible, font());
    grdVisible->hide();

    Frame3 = control<QGroupBox>(frmCalculo, "Frame3", tw(0, 3000, 7095, 615));
    Frame3->setTitle(QStringLiteral("Opciones de Impresion"));
    chkCaratula = control<QCheckBox>(Frame3, "chkCaratula", tw(120, 270, 1710, 255));
    chkCaratula->setText(QStringLiteral("Imprimir Carátula"));
    chkTipologia = control<QCheckBox>(Frame3, "chkTipologia", tw(1860, 270, 2595, 255));
    chkTipologia->setText(QStringLiteral("Imprimir Especificación Técnica"));
    chkCalculo = control<QCheckBox>(Frame3, "chkCalculo", tw(4500, 270, 2535, 255));
    chkCalculo->setText(QStringLiteral("Imprimir Resultados del Calculo"));
    for (QCheckBox *c : {chkCaratula, chkTipologia, chkCalculo})
        c->setChecked(true);
    // Las tres opciones se reparten el ancho del marco según el largo de su texto: ninguna se corta.
    for (QCheckBox *c : {chkCaratula, chkTipologia, chkCalculo})
        c->setStyleSheet(QStringLiteral("QCheckBox { spacing: 3px; }"));
    const int ancho = Frame3->width() - 2 * (90 / 15);
    int total = 0;
    for (QCheckBox *c : {chkCaratula, chkTipologia, chkCalculo})
        total += c->sizeHint().width();
    const int hueco = qMax(0, (ancho - total) / 2);
    int x = 90 / 15;
    for (QCheckBox *c : {chkCaratula, chkTipologia, chkCalculo}) {
        c->setGeometry(x, 270 / 15, c->sizeHint().width(), 255 / 15);
        x += c->sizeHint().width() + hueco;
    }
    chkCalculo->setEnabled(false);

    // Junto a las cajas de metros: qué quedó y por qué; se ubica debajo de la caja que avisa.
    lblAvisoMedida = new QLabel(Frame1);
    lblAvisoMedida->setObjectName(QStringLiteral("lblAvisoMedida"));
    lblAvisoMedida->setWordWrap(true);
    lblAvisoMedida->setStyleSheet(QStringLiteral("QLabel { background: rgb(255, 255, 225); color: rgb(128, 0, 0); "
                                                 "border: 1px solid rgb(160, 160, 160); padding: 2px; }"));
    lblAvisoMedida->hide();

    // La longitud de la pared o el perímetro del local, entre ">" y "Agregar a la obra"; su rótulo
    // lo pone cada entrada a la página, según la familia.
    lblLongitud = control<QLabel>(Frame1, "lblLongitud", tw(3525, 240, 915, 255));
    txtLongitud = control<QLineEdit>(Frame1, "txtLongitud", tw(4455, 210, 735, 315));
    txtLongitud->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtLongitud->setStyleSheet(txtM2->styleSheet());
    txtLongitud->setAccessibleName(nombreLongitud(Familia::Paredes) + QStringLiteral(" en m (opcional)"));
    lblLongitudM = etiqueta(Frame1, "lblLongitudM", QStringLiteral("m"), tw(5220, 240, 180, 255));
    lblLongitud->setBuddy(txtLongitud);

    // Los dos se habilitan con el cálculo vigente (marcarCalculoVigente).
    cmdAgregarObra = boton(Frame1, "cmdAgregarObra", QStringLiteral("Agregar a la &obra..."), tw(5415, 195, 1545, 345));
    cmdAgregarObra->setEnabled(false);
    cmdAgregarObra->setAccessibleDescription(QStringLiteral("Agrega el sistema calculado y su superficie a la obra abierta"));
    cmdAberturas = boton(Frame1, "cmdAberturas", QStringLiteral("Abert&uras..."), tw(5415, 555, 1545, 270));
    cmdAberturas->setAccessibleDescription(QStringLiteral("Puertas, ventanas y esquinas exteriores de la pared o el revestimiento"));
    cmdAberturas->setEnabled(false);
}

void frmTabicor::marcarCalculoVigente(bool vigente)
{
    // Vigente: la tabla a la vista es la de la superficie y la longitud escritas. Solo entonces el
    // informe puede imprimirla, la obra recibirla y las aberturas saber en qué paño caben (un
    // cielorraso no tiene aberturas).
    chkCalculo->setChecked(vigente);
    chkCalculo->setEnabled(vigente);
    cmdAgregarObra->setEnabled(vigente);
    cmdAberturas->setEnabled(vigente && m_familia != Familia::Cielorrasos);
}

void frmTabicor::habilitarImprimir(bool habilitado)
{
    cmdSiguiente->setEnabled(habilitado);
    mostrarBotonesImpresion();
}

void frmTabicor::mostrarBotonesImpresion()
{
    // "Vista previa..." e "Imprimir en..." acompañan a "I&mprimir >": se ven con la página del
    // cálculo y se habilitan con él.
    const bool enCalculo = m_pagina == Pagina::Calculo;
    for (QPushButton *b : {cmdVistaPrevia, cmdImprimirEn}) {
        b->setVisible(enCalculo);
        b->setEnabled(enCalculo && estaHabilitado(cmdSiguiente));
    }
}

} // namespace tabicor
