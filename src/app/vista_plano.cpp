/*
 * Shows one page of a plan document, zoomed and panned, draws the visible traces over it and turns
 * the mouse and keys into trace input. A plan point maps to the screen as point × m_zoom +
 * m_origen, and every zoom or pan changes only those two values. The mode decides what a left
 * click does: Navegar selects a trace, drags one of its points or pans; Abertura reports the plan
 * point; DosPuntos collects two points; Polilinea and Poligono add points to m_enCurso until
 * terminar emits the finished trace. Clicked points are snapped to nearby trace points, and the
 * page image is cached at one zoom and stretched until the zoom drifts too far.
 */
#include "vista_plano.h"

#include "plano/ajuste.h"
#include "plano/documento_plano.h"

#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace tabicor {

namespace {

// Measured on screen; divided by the zoom it becomes plan units, so at zoom 2 a point snaps within
// 4 plan units.
constexpr double kToleranciaPx = 8;  // a cuántos píxeles se pega un punto
constexpr double kPasoTeclado = 60; // píxeles por flecha
// Bounds every zoom change: fitting, buttons and wheel.
constexpr double kZoomMinimo = 0.02, kZoomMaximo = 60;

} // namespace

// StrongFocus lets the keys reach the widget; mouse tracking sends move events without a pressed
// button, so the cursor marker follows the pointer.
VistaPlano::VistaPlano(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("vistaPlano"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(300, 200);
    setAccessibleName(QStringLiteral("Plano"));
    setAccessibleDescription(QStringLiteral("La página del plano con los trazos. Rueda o más y menos: acercar y alejar; "
                                            "flechas: desplazar; Enter: terminar el trazo; Retroceso: quitar su último punto."));
}

// Clearing the image and m_zoomHoja makes the next paint render the new page; a null document
// leaves an empty size, which verTodo does not fit.
void VistaPlano::fijarDocumento(const plano::DocumentoPlano *documento, int pagina)
{
    m_documento = documento;
    m_pagina = pagina;
    m_tamano = documento ? documento->tamanoPagina(pagina) : QSizeF();
    m_hoja = QImage();
    m_zoomHoja = 0;
    m_enCurso.clear();
    verTodo();
}

// A point being dragged refers to the old traces by index, so the drag is dropped.
void VistaPlano::fijarTrazos(std::vector<plano::TrazoVisible> trazos)
{
    m_trazos = std::move(trazos);
    m_moviendo.reset();
    update();
}

// Switching modes discards the half-marked trace.
void VistaPlano::fijarModo(Modo modo)
{
    m_modo = modo;
    m_enCurso.clear();
    setCursor(modo == Modo::Navegar ? Qt::OpenHandCursor : Qt::CrossCursor);
    update();
}

void VistaPlano::fijarTextoEscala(const QString &texto)
{
    m_textoEscala = texto;
    update();
}

void VistaPlano::elegir(std::optional<size_t> partida)
{
    m_elegido = partida;
    update();
}

void VistaPlano::verTodo()
{
    if (m_tamano.isEmpty()) {
        update();
        return;
    }
    // Leaves 10 px on each side: a 820×620 widget and a 400×300 page give min(800/400, 600/300) =
    // 2, and the origin below centres it at (10, 10).
    m_zoom = std::clamp(std::min((width() - 20) / m_tamano.width(), (height() - 20) / m_tamano.height()), kZoomMinimo,
                        kZoomMaximo);
    m_origen = QPointF((width() - m_tamano.width() * m_zoom) / 2, (height() - m_tamano.height() * m_zoom) / 2);
    update();
}

void VistaPlano::acercar(double factor) { acercarEn(factor, rect().center()); }

// The plan point under `pantalla` is taken before the zoom changes, and the origin is then moved
// so that point maps back to the same pixel.
void VistaPlano::acercarEn(double factor, QPointF pantalla)
{
    const QPointF bajo = aPlano(pantalla);
    m_zoom = std::clamp(m_zoom * factor, kZoomMinimo, kZoomMaximo);
    m_origen = pantalla - bajo * m_zoom;
    update();
}

// Snaps to the points of every visible trace and of the trace being drawn, using its last point as
// a reference when there is one.
QPointF VistaPlano::ajustado(QPointF pantalla) const
{
    std::vector<const plano::Puntos *> trazos;
    for (const plano::TrazoVisible &t : m_trazos)
        trazos.push_back(&t.puntos);
    trazos.push_back(&m_enCurso);
    const std::optional<QPointF> anterior = m_enCurso.empty() ? std::nullopt : std::optional<QPointF>(m_enCurso.back());
    return plano::ajustar(aPlano(pantalla), trazos, anterior, kToleranciaPx / m_zoom).punto;
}

// Returns the first point within tolerance in trace order, not the nearest one, as the trace's
// partida and the point's index.
std::optional<std::pair<size_t, size_t>> VistaPlano::puntoCercano(QPointF pantalla) const
{
    for (const plano::TrazoVisible &t : m_trazos)
        for (size_t i = 0; i < t.puntos.size(); ++i)
            if (QLineF(aPantalla(t.puntos[i]), pantalla).length() <= kToleranciaPx)
                return std::pair{t.partida, i};
    return std::nullopt;
}

std::optional<size_t> VistaPlano::trazoCercano(QPointF pantalla) const
{
    for (const plano::TrazoVisible &t : m_trazos)
        if (plano::proyectar(t.puntos, aPlano(pantalla), t.cerrado).distancia * m_zoom <= kToleranciaPx)
            return t.partida;
    return std::nullopt;
}

// A polygon needs three points and a two-point or polyline trace needs two; with fewer, the trace
// stays in progress.
void VistaPlano::terminar()
{
    const size_t minimo = m_modo == Modo::Poligono ? 3 : 2;
    if (m_enCurso.size() < minimo)
        return;
    // Cleared before the signal, so a receiver sees no trace in progress.
    const plano::Puntos puntos = std::exchange(m_enCurso, {});
    update();
    emit trazoTerminado(puntos);
}

void VistaPlano::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    if (!m_documento) {
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Abra un plano PDF o una imagen PNG o JPEG."));
        return;
    }
    // La página se dibuja de nuevo solo cuando cambia bastante el aumento; entre tanto se estira.
    if (m_hoja.isNull() || std::abs(m_zoomHoja - m_zoom) / m_zoom > 0.25) {
        m_hoja = m_documento->dibujar(m_pagina, m_zoom * devicePixelRatioF());
        m_zoomHoja = m_zoom;
    }
    const QRectF pagina(m_origen, m_tamano * m_zoom);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(pagina, m_hoja);

    // Same plan-to-screen mapping as above: scale by the zoom, then shift by the origin.
    const QTransform aPantallaT = QTransform::fromScale(m_zoom, m_zoom) * QTransform::fromTranslate(m_origen.x(), m_origen.y());
    plano::dibujarTrazos(p, aPantallaT, m_trazos, 3, m_elegido);

    // El trazo en curso y la línea hasta el cursor.
    if (!m_enCurso.empty()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 0), 2, Qt::DashLine));
        QPolygonF linea;
        for (const QPointF &q : m_enCurso)
            linea << aPantalla(q);
        if (m_cursor)
            linea << aPantalla(*m_cursor);
        p.drawPolyline(linea);
    }
    if (m_cursor && m_modo != Modo::Navegar) {
        p.setPen(QPen(QColor(0, 0, 0), 1));
        const QPointF c = aPantalla(*m_cursor);
        p.drawEllipse(c, 5, 5);
    }
    // La escala, arriba a la izquierda, sobre un fondo claro.
    const QString escala = QStringLiteral("Escala: %1").arg(m_textoEscala);
    // The bounding rectangle is relative to the baseline, so shifting it by the ascent puts its
    // top about 12 px from the top.
    const QRect caja = p.fontMetrics().boundingRect(escala).adjusted(-6, -4, 6, 4).translated(12, 12 + p.fontMetrics().ascent());
    p.fillRect(caja, QColor(255, 255, 224));
    p.setPen(Qt::black);
    p.drawText(caja, Qt::AlignCenter, escala);
}

void VistaPlano::mousePressEvent(QMouseEvent *e)
{
    setFocus(Qt::MouseFocusReason);
    const QPointF pos = e->position();
    // The middle and right buttons pan in every mode.
    if (e->button() == Qt::MiddleButton || e->button() == Qt::RightButton) {
        m_arrastre = pos;
        return;
    }
    if (e->button() != Qt::LeftButton || !m_documento)
        return;
    switch (m_modo) {
    case Modo::Navegar:
        // Pressing on a point starts moving it; otherwise the click selects the nearest trace, or
        // none, and starts a pan.
        if ((m_moviendo = puntoCercano(pos)))
            return;
        elegir(trazoCercano(pos));
        emit trazoElegido(m_elegido);
        m_arrastre = pos;
        setCursor(Qt::ClosedHandCursor);
        return;
    case Modo::Abertura:
        emit clicAbertura(aPlano(pos));
        return;
    case Modo::DosPuntos:
        m_enCurso.push_back(ajustado(pos));
        if (m_enCurso.size() == 2) {
            const plano::Puntos dos = std::exchange(m_enCurso, {});
            emit dosPuntos(dos[0], dos[1]);
        }
        update();
        return;
    case Modo::Polilinea:
    case Modo::Poligono: {
        const QPointF q = ajustado(pos);
        // Un polígono se cierra volviendo a su primer punto.
        if (m_modo == Modo::Poligono && m_enCurso.size() >= 3 && q == m_enCurso.front()) {
            terminar();
            return;
        }
        // A point equal to the previous one is skipped, such as the second press of a
        // double-click.
        if (m_enCurso.empty() || q != m_enCurso.back())
            m_enCurso.push_back(q);
        if (m_enCurso.size() > size_t(kMaximoPuntosTrazo))
            terminar(); // la ventana dice por qué no sirve
        update();
        return;
    }
    }
}

// Panning comes first, then moving a point, which changes only the local copy of the traces until
// the button is released.
void VistaPlano::mouseMoveEvent(QMouseEvent *e)
{
    const QPointF pos = e->position();
    if (m_arrastre) {
        m_origen += pos - *m_arrastre;
        m_arrastre = pos;
        update();
        return;
    }
    if (m_moviendo) {
        for (plano::TrazoVisible &t : m_trazos)
            if (t.partida == m_moviendo->first)
                t.puntos[m_moviendo->second] = ajustado(pos);
        update();
        return;
    }
    m_cursor = ajustado(pos);
    if (m_modo != Modo::Navegar)
        update();
}

void VistaPlano::mouseReleaseEvent(QMouseEvent *e)
{
    if (m_arrastre) {
        m_arrastre.reset();
        if (m_modo == Modo::Navegar)
            setCursor(Qt::OpenHandCursor);
        return;
    }
    // std::exchange ends the move before the signal; a pan release returned earlier without
    // touching the move.
    if (m_moviendo && e->button() == Qt::LeftButton) {
        const auto [partida, indice] = *std::exchange(m_moviendo, std::nullopt);
        // Un punto que se soltó donde estaba no cambia nada. Quien recibe el aviso vuelve a armar
        // los trazos: el punto se copia antes de avisar.
        std::optional<QPointF> punto;
        for (const plano::TrazoVisible &t : m_trazos)
            if (t.partida == partida && indice < t.puntos.size()) {
                punto = t.puntos[indice];
                break;
            }
        if (punto)
            emit puntoMovido(partida, indice, *punto);
    }
}

void VistaPlano::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The clicks of the double-click have already added their point, so this only ends the trace.
    if (e->button() == Qt::LeftButton && (m_modo == Modo::Polilinea || m_modo == Modo::Poligono))
        terminar();
}

void VistaPlano::wheelEvent(QWheelEvent *e)
{
    // One wheel notch is 120 units, and each notch zooms by 1.2, so -240 gives 1.2^-2 ≈ 0.69.
    const double pasos = e->angleDelta().y() / 120.0;
    if (pasos != 0)
        acercarEn(std::pow(1.2, pasos), e->position());
    e->accept();
}

void VistaPlano::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Plus:
        acercar(1.25);
        return;
    case Qt::Key_Minus:
        acercar(0.8);
        return;
    case Qt::Key_Left:
        // The origin moves opposite to the arrow, so Left shifts the page right and shows more of
        // its left side.
        m_origen.rx() += kPasoTeclado;
        break;
    case Qt::Key_Right:
        m_origen.rx() -= kPasoTeclado;
        break;
    case Qt::Key_Up:
        m_origen.ry() += kPasoTeclado;
        break;
    case Qt::Key_Down:
        m_origen.ry() -= kPasoTeclado;
        break;
    case Qt::Key_Home:
        verTodo();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_modo == Modo::Polilinea || m_modo == Modo::Poligono)
            terminar();
        return;
    case Qt::Key_Backspace:
        // Removes the last marked point; with none it only repaints.
        if (!m_enCurso.empty())
            m_enCurso.pop_back();
        break;
    case Qt::Key_Escape:
        // Esc descarta el trazo a medio marcar; sin trazo, sigue a la ventana, que se cierra.
        if (!m_enCurso.empty()) {
            m_enCurso.clear();
            break;
        }
        QWidget::keyPressEvent(e);
        return;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    update();
}

} // namespace tabicor
