// Lo que se hace sobre el plano: la escala, los trazos que se vuelven partidas, las aberturas sobre
// una pared, mover un punto y quitar un trazo. Todo cambio pasa por la obra, que recalcula.
#include "ventana_plano.h"

#include "calc/aberturas.h"
#include "calc/medida.h"
#include "obra/aberturas_partida.h"
#include "plano/error_plano.h"
#include "plano/partida_trazo.h"
#include "ventana_obra.h"
#include "vista_plano.h"

#include <QLocale>

namespace tabicor {

namespace {

// Two decimals with the user's locale decimal separator.
QString metros(double x) { return QLocale().toString(x, 'f', 2); }

} // namespace

void VentanaPlano::empezar(int modo, Accion accion)
{
    // The action is recorded even if the check below fails; the view's mode then stays as it was.
    m_accion = accion;
    const auto m = VistaPlano::Modo(modo);
    // Calibrating and checking both compare against the written distance, so it must be there
    // first.
    if (accion != Accion::Ninguna && !medidaDe(txtDistancia)) {
        decir(QStringLiteral("Escriba primero la distancia real entre los dos puntos, en metros."), true);
        txtDistancia->setFocus();
        return;
    }
    m_vista->fijarModo(m);
    // Focuses the view so Enter, Backspace and arrow keys reach it.
    m_vista->setFocus();
    switch (m) {
    case VistaPlano::Modo::DosPuntos:
        decir(accion == Accion::Calibrar ? QStringLiteral("Marque los dos extremos de la distancia escrita.")
                                         : QStringLiteral("Marque los dos extremos de la cota que quiere comprobar."));
        break;
    case VistaPlano::Modo::Polilinea:
        decir(QStringLiteral("Marque los puntos de la pared; doble clic o Enter para terminar."));
        break;
    case VistaPlano::Modo::Poligono:
        decir(QStringLiteral("Marque las esquinas del cielorraso; vuelva a la primera, doble clic o Enter para cerrarlo."));
        break;
    case VistaPlano::Modo::Abertura:
        decir(QStringLiteral("Haga clic sobre la pared donde va el centro de la abertura."));
        break;
    case VistaPlano::Modo::Navegar:
        decir(QStringLiteral("Arrastre un punto para moverlo; un clic sobre un trazo lo elige."));
        break;
    }
}

void VentanaPlano::dosPuntos(QPointF a, QPointF b)
{
    const std::optional<double> distancia = medidaDe(txtDistancia);
    // Also covers a distance box that was emptied after the mode started.
    if (!m_documento || !distancia)
        return;
    if (m_accion == Accion::Medir) {
        // The plan length in metres is the point distance times metres per unit; a difference of 0
        // or more reads as "más", and only more than 1 % is flagged as an error.
        const double diferencia = plano::diferenciaPorcentual(m_escala, a, b, *distancia);
        decir(QStringLiteral("Esa cota mide %1 m en el plano: %2 % %3 que los %4 m escritos.")
                  .arg(metros(QLineF(a, b).length() * m_escala.metrosPorUnidad),
                       QLocale().toString(std::abs(diferencia), 'f', 1),
                       diferencia >= 0 ? QStringLiteral("más") : QStringLiteral("menos"), metros(*distancia)),
              std::abs(diferencia) > 1);
        return;
    }
    try {
        // Calibration builds the scale from the two points, the written distance and the page
        // size; an ErrorPlano is shown and the scale is left as it was.
        fijarEscala(plano::escalaPorDosPuntos(a, b, *distancia, m_documento->tamanoPagina(m_pagina)));
    } catch (const plano::ErrorPlano &e) {
        decir(e.mensaje(), true);
    }
}

void VentanaPlano::trazoTerminado(const std::vector<QPointF> &unidades)
{
    const Obra &obra = m_obra.obra();
    const QVariant modelo = cboSistema->currentData();
    const bool poligono = m_vista->modo() == VistaPlano::Modo::Poligono;
    // QString data is the assistant entry: the stroke is converted to metres and waits for a
    // partida from the assistant. A polygon becomes a ceiling and an open stroke a wall; the
    // height may be empty.
    if (modelo.typeId() == QMetaType::QString) {
        Partida trazada;
        trazada.familia = poligono ? Familia::Cielorrasos : Familia::Paredes;
        trazada.altura = medidaDe(txtAltura);
        for (const QPointF &q : unidades)
            trazada.trazo.push_back(q * m_escala.metrosPorUnidad);
        esperarAsistente(trazada);
        return;
    }
    // Guards against an index no longer within the work's partidas.
    if (modelo.toULongLong() >= obra.partidas.size())
        return;
    const Partida &base = obra.partidas[modelo.toULongLong()];
    // A closed polygon needs a ceiling model and an open stroke a non-ceiling model.
    if (poligono != (base.familia == Familia::Cielorrasos)) {
        decir(poligono ? QStringLiteral("Un cielorraso lleva un sistema de cielorraso: elíjalo en la lista de sistemas.")
                       : QStringLiteral("Una pared lleva un sistema de pared o de revestimiento: elíjalo en la lista."),
              true);
        return;
    }
    // Only the system's identity is taken from the model; the measures come from the stroke.
    Partida p;
    p.familia = base.familia;
    p.tipoCielorraso = base.tipoCielorraso;
    p.idSistema = base.idSistema;
    if (!poligono) {
        // For walls, the height box wins, and the model's height is used when it is empty;
        // ceilings carry no height.
        p.altura = medidaDe(txtAltura);
        if (!p.altura)
            p.altura = base.altura;
    }
    for (const QPointF &q : unidades)
        p.trazo.push_back(q * m_escala.metrosPorUnidad);
    try {
        // Fills the length and area read by the message below; a stroke that cannot be measured is
        // not added.
        plano::medirPartida(p);
    } catch (const plano::ErrorPlano &e) {
        decir(e.mensaje(), true);
        return;
    }
    const size_t antes = obra.partidas.size();
    m_obra.agregarPartida(p);
    // An unchanged count means the work refused the partida.
    if (m_obra.obra().partidas.size() == antes)
        return; // la obra dijo por qué no
    // The number shown is antes + 1, the count of partidas after adding this one.
    decir(poligono ? QStringLiteral("Cielorraso %1: %2 m², perímetro %3 m.")
                         .arg(antes + 1)
                         .arg(metros(p.superficie), metros(*p.longitud))
                   : QStringLiteral("Pared %1: %2 m de largo, %3 m².").arg(antes + 1).arg(metros(*p.longitud), metros(p.superficie)));
    // Setting the same mode again starts a new stroke of the same kind.
    m_vista->fijarModo(m_vista->modo()); // sigue trazando otra del mismo tipo
}

void VentanaPlano::esperarAsistente(const Partida &trazada)
{
    try {
        // Rejects an invalid stroke before installing the hook, so nothing waits on it.
        plano::validarTrazo(trazada.trazo, plano::trazoCerrado(trazada));
    } catch (const plano::ErrorPlano &e) {
        decir(e.mensaje(), true);
        return;
    }
    const bool cerrado = plano::trazoCerrado(trazada);
    // The hook gets the partida by reference. Only when its class matches the stroke and measuring
    // succeeds is it overwritten with a measured copy carrying the stroke, otherwise it is left as
    // the assistant made it.
    m_obra.alAgregarPartida = [this, trazada, cerrado](Partida &p) {
        // Un sistema de otra clase que el trazo entra a la obra como se calculó, sin trazo.
        if (plano::trazoCerrado(p) != cerrado) {
            decir(QStringLiteral("El sistema agregado no es de la clase del trazo: la partida quedó con las medidas del "
                                 "asistente y el trazo se descartó."),
                  true);
            return;
        }
        Partida medida = p;
        medida.trazo = trazada.trazo;
        // The stroke's height replaces the assistant's only when one was written.
        if (trazada.altura)
            medida.altura = trazada.altura;
        try {
            plano::medirPartida(medida);
        } catch (const plano::ErrorPlano &e) {
            decir(e.mensaje(), true);
            return;
        }
        // Replaced only after measuring succeeds, so a failure leaves the assistant's measures.
        p = medida;
        decir(QStringLiteral("La partida del asistente tomó las medidas del trazo."));
    };
    decir(QStringLiteral("Elija el sistema en el asistente y agréguelo a la obra: la partida tomará las medidas de "
                         "este trazo."));
    // Activates the parent widget of the VentanaObra, when it has one, so the user can choose the
    // system there.
    if (QWidget *asistente = m_obra.parentWidget())
        asistente->activateWindow();
}

void VentanaPlano::colocarAbertura(QPointF unidades)
{
    const Obra &obra = m_obra.obra();
    // Click in plan units converted to metres, the unit the strokes are stored in.
    const QPointF clic = unidades * m_escala.metrosPorUnidad;
    // La pared trazada más cercana al clic, a no más de 10 píxeles.
    std::optional<size_t> pared;
    // 10 screen pixels converted to metres: at zoom 2 and 0.01 m per unit the limit is 0.05 m.
    double mejor = 10 / m_vista->zoom() * m_escala.metrosPorUnidad;
    for (size_t i = 0; i < obra.partidas.size(); ++i) {
        const Partida &p = obra.partidas[i];
        // Only open strokes, which are the walls, can take openings.
        if (p.trazo.empty() || plano::trazoCerrado(p))
            continue;
        const double d = plano::proyectar(p.trazo, clic).distancia;
        // Each hit narrows the limit, so the nearest wall wins; with equal distances the later one
        // does.
        if (d <= mejor) {
            mejor = d;
            pared = i;
        }
    }
    if (!pared) {
        decir(QStringLiteral("Haga clic sobre una pared trazada."), true);
        return;
    }
    Abertura a;
    a.tipo = TipoAbertura(cboTipoAbertura->currentData().toInt());
    const std::optional<double> ancho = medidaDe(txtAncho), alto = medidaDe(txtAlto);
    if (!ancho || !alto) {
        decir(QStringLiteral("Escriba el ancho y el alto de la abertura."), true);
        return;
    }
    a.ancho = *ancho;
    a.alto = *alto;
    // Doors get no sill height; for windows and other openings it may stay empty.
    if (a.tipo != TipoAbertura::Puerta)
        a.antepecho = medidaDe(txtAntepecho);
    Partida p = obra.partidas[*pared];
    try {
        // Computes the opening's position along the wall from the click, and may refuse it with
        // ErrorPlano.
        p.aberturas.push_back(plano::colocarAbertura(p, clic, a));
    } catch (const plano::ErrorPlano &e) {
        decir(e.mensaje(), true);
        return;
    }
    // All of the wall's openings, the new one included, are checked against its pane; any reason
    // given rejects the change.
    if (const QString razon = validarAberturas(p.aberturas, panoPartida(p)); !razon.isEmpty()) {
        decir(razon, true);
        return;
    }
    // The message reads the new opening's position as metres from the start of the wall.
    if (cambiar(*pared, p))
        decir(QStringLiteral("%1 en la pared %2, a %3 m de su comienzo.")
                  .arg(descripcionAbertura(p.aberturas.back()))
                  .arg(*pared + 1)
                  .arg(metros(*p.aberturas.back().posicion)));
}

void VentanaPlano::moverPunto(size_t partida, size_t indice, QPointF unidades)
{
    const Obra &obra = m_obra.obra();
    // Guards against indices from the view that no longer match the work.
    if (partida >= obra.partidas.size() || indice >= obra.partidas[partida].trazo.size())
        return;
    Partida p = obra.partidas[partida];
    // The view reports plan units; the stroke is stored in metres.
    p.trazo[indice] = unidades * m_escala.metrosPorUnidad;
    if (cambiar(partida, p))
        decir(QStringLiteral("Partida %1: %2 m², %3 m.").arg(partida + 1).arg(metros(p.superficie), metros(p.longitud.value_or(0))));
    else
        refrescar(); // el punto vuelve a donde estaba
}

// Measures a copy first, so a partida whose stroke cannot be measured never reaches the work.
bool VentanaPlano::cambiar(size_t indice, Partida partida)
{
    try {
        plano::medirPartida(partida);
    } catch (const plano::ErrorPlano &e) {
        decir(e.mensaje(), true);
        return false;
    }
    return m_obra.cambiarPartida(indice, partida);
}

void VentanaPlano::quitarTrazo()
{
    const std::optional<size_t> elegido = m_vista->elegido();
    // Guards against no choice or a choice beyond the work's partidas.
    if (!elegido || *elegido >= m_obra.obra().partidas.size())
        return;
    const QMessageBox::StandardButton r = preguntarQuitar(
        QStringLiteral("¿Quitar también la partida %1 de la obra?\n\nSí: se quitan el trazo y la partida.\nNo: la partida "
                       "queda con sus medidas, sin trazo.")
            .arg(*elegido + 1));
    // Yes removes the partida. No keeps it with its measures but without a stroke, and clears its
    // openings' positions. Cancel changes nothing.
    if (r == QMessageBox::Yes) {
        m_obra.quitarPartidaEn(*elegido);
    } else if (r == QMessageBox::No) {
        Partida p = m_obra.obra().partidas[*elegido];
        p.trazo.clear();
        // The openings' positions are distances along the stroke, which no longer exists.
        for (Abertura &a : p.aberturas)
            a.posicion.reset();
        m_obra.cambiarPartida(*elegido, p);
    } else {
        return;
    }
    // Clears the choice and disables Quitar, since the chosen index no longer refers to a stroke.
    m_vista->elegir(std::nullopt);
    cmdQuitar->setEnabled(false);
}

} // namespace tabicor
