// La búsqueda de los sistemas que cumplen las respuestas, su recorrido y su ficha.
#include "frmTabicor.h"

#include "results/textos_impresos.h"

#include "results/busqueda.h"
#include "results/hoja_sistema.h"

namespace tabicor {

namespace {
const QString kTituloErrorDatos = QStringLiteral("Error de datos!");
const QString kSinParedes = QStringLiteral("No existen sistemas de pared disponibles!");
const QString kSinRevestimientos = QStringLiteral("No existen sistemas de revestimiento disponibles!");
const QString kSinCielorrasos = QStringLiteral("No existen sistemas de cielorraso disponibles!");
} // namespace

void frmTabicor::conectarResultados()
{
    connect(cmdSiguienteReg, &QPushButton::clicked, this, [this] { cmdSiguienteReg_Click(); });
    connect(cmdAnteriorReg, &QPushButton::clicked, this, [this] { cmdAnteriorReg_Click(); });
}

void frmTabicor::BuscarParedes()
{
    const Consulta c = consultaParedes(cmbUso->idSeleccionado(), cmbSubUso->idSeleccionado(),
                                       cmbEspesor->idSeleccionado(), cmbAislacion->idSeleccionado(),
                                       cmbResistFuego->idSeleccionado(), cmbAltMaxima->idSeleccionado());
    buscarSistemas(kSinParedes, [&] { rsResultado->abrir(cnBase, c.sql, c.valores); });
}

void frmTabicor::BuscarRevestimientos()
{
    const Consulta c = consultaRevestimientos(cmbRevUsoGral->idSeleccionado(), cmbRevUsoEsp->idSeleccionado(),
                                              cmbRevAltMax->idSeleccionado(), cmbRevEspFin->idSeleccionado());
    buscarSistemas(kSinRevestimientos, [&] { rsResultado->abrir(cnBase, c.sql, c.valores); });
}

void frmTabicor::BuscarCielorrasos()
{
    const QString estructura = cmbEstruc->idSeleccionado();
    buscarSistemas(kSinCielorrasos, [&] {
        const Consulta jt = consultaCielorrasosJT(estructura);
        rsResultado->abrir(cnBase, jt.sql, jt.valores);
        fijarTipoCielorraso(TipoCielorraso::JuntaTomada);
        if (rsResultado->eof()) {
            const Consulta des = consultaCielorrasosDes(estructura);
            rsResultado->abrir(cnBase, des.sql, des.valores);
            fijarTipoCielorraso(TipoCielorraso::Desmontable);
        }
    });
}

bool frmTabicor::buscarSistemas(const QString &sinSistemas, const std::function<void()> &abrir)
{
    if (!rsResultado)
        rsResultado = std::make_unique<Recordset>();
    else
        rsResultado->cerrar();

    // Falle lo que falle, el usuario queda en la página de preguntas con sus respuestas, libre de
    // cambiarlas o de volver a intentar; la ayuda que el clic ocultó vuelve con la página.
    bool hallado = leerCatalogo(QStringLiteral("la lista de sistemas que cumplen las respuestas"), abrir);
    if (hallado && rsResultado->eof()) {
        // Las listas no acotan cada respuesta por todas las demás: una combinación puede no dar nada.
        msgBox(sinSistemas, Icono::Critico, kTituloErrorDatos);
        hallado = false;
    }
    if (hallado)
        hallado = mostrarSistemaLeido();
    if (!hallado) {
        txtAyuda->show();
        return false;
    }

    mostrarPagina(Pagina::Resultado);
    frmFinalPared->setVisible(true);
    frmFinalPared->setEnabled(true);
    cmdSiguiente->setEnabled(true);
    lblActual->setText(QStringLiteral("1"));
    ActualizarNavegacion();
    enfocarRegistro(cmdSiguienteReg, cmdAnteriorReg);
    return true;
}

void frmTabicor::MostrarSistema()
{
    mostrarSistemaLeido();
}

bool frmTabicor::mostrarSistemaLeido()
{
    if (!rsResultado || !rsResultado->abierto())
        return false;
    // Se leen todos los campos antes de escribir nada: una fila ilegible deja la ficha y los
    // botones como estaban.
    HojaSistema hoja;
    const bool leida = leerCatalogo(QStringLiteral("la ficha del sistema"), [&] {
        hoja = hojaSistema(m_familia, m_tipoCielorraso,
                           [this](const QString &nombre) { return rsResultado->campo(nombre); });
    });
    if (!leida)
        return false;

    cmdSiguiente->setText(QStringLiteral("&Cálculo >"));
    Label18->setText(QStringLiteral("A - Estructura:"));
    Label21->setVisible(true);
    lblAis->setVisible(true);
    lblTotal->setText(QString::number(rsResultado->recordCount()));

    lblHoja->setText(hoja.hoja);
    // El título es de la tabla de textos impresos: si no se puede leer, la ficha se muestra igual.
    QString titulo;
    leerCatalogo(QStringLiteral("el título del sistema"),
                 [&] { titulo = leerTituloHoja(cnBase, rsResultado->campo(QStringLiteral("Nro_Hoja"))); });
    lblTitulo->setText(titulo);
    lblTitulo->setAccessibleName(QStringLiteral("Sistema %1: %2").arg(hoja.hoja, titulo));
    Label18->setText(hoja.tituloA);
    lblA->setText(hoja.a);
    lblB->setText(hoja.b);
    lblC->setText(hoja.c);
    lblD->setText(hoja.d);
    lblTP->setText(hoja.tipoPlaca);
    lblAis->setText(hoja.aislacion);
    Label21->setVisible(hoja.conAislacion);
    lblAis->setVisible(hoja.conAislacion);
    imgPared->setRecurso(recursoGrafico(hoja.grafico));
    return true;
}

void frmTabicor::ActualizarNavegacion()
{
    if (!rsResultado || !rsResultado->abierto() || rsResultado->eof() || rsResultado->bof()) {
        cmdSiguienteReg->setEnabled(false);
        cmdAnteriorReg->setEnabled(false);
        return;
    }
    // Prueba las dos vecinas y vuelve a la fila de partida.
    rsResultado->moveNext();
    cmdSiguienteReg->setEnabled(!rsResultado->eof());
    rsResultado->movePrevious();
    rsResultado->movePrevious();
    cmdAnteriorReg->setEnabled(!rsResultado->bof());
    rsResultado->moveNext();
}

void frmTabicor::cmdSiguienteReg_Click()
{
    pasarRegistro(true);
}

void frmTabicor::cmdAnteriorReg_Click()
{
    pasarRegistro(false);
}

void frmTabicor::pasarRegistro(bool adelante)
{
    if (!rsResultado || !rsResultado->abierto())
        return;
    adelante ? rsResultado->moveNext() : rsResultado->movePrevious();
    if (rsResultado->eof() || rsResultado->bof()) {
        // Los botones se habilitan solo donde se puede pasar; si uno se cuela, queda la fila que se ve.
        adelante ? rsResultado->movePrevious() : rsResultado->moveNext();
        ActualizarNavegacion();
        return;
    }
    const auto actual = static_cast<qlonglong>(numeroInicial(lblActual->text()));
    lblActual->setText(QString::number(actual + (adelante ? 1 : -1)));
    MostrarSistema();
    ActualizarNavegacion();
    if (adelante)
        enfocarRegistro(cmdSiguienteReg, cmdAnteriorReg);
    else
        enfocarRegistro(cmdAnteriorReg, cmdSiguienteReg);
}

void frmTabicor::enfocarRegistro(QPushButton *primero, QPushButton *segundo)
{
    if (estaHabilitado(primero))
        primero->setFocus();
    else if (estaHabilitado(segundo))
        segundo->setFocus();
}

} // namespace tabicor
