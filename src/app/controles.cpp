#include "controles.h"

#include "selection/texto_visible.h"

#include <QAbstractItemView>

#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QWheelEvent>

namespace tabicor {

Imagen::Imagen(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Imagen::setRecurso(const QString &recurso)
{
    m_recurso = recurso;
    m_ilegible = recurso.isEmpty();
    update();
}

void Imagen::setMantenerProporcion(bool mantener)
{
    m_proporcion = mantener;
    update();
}

QPixmap Imagen::dibujo()
{
    const qreal escala = devicePixelRatioF();
    const QString clave = QStringLiteral("tabicor.imagen|%1|%2x%3|%4|%5")
                              .arg(m_recurso)
                              .arg(width())
                              .arg(height())
                              .arg(escala)
                              .arg(m_proporcion ? 1 : 0);
    QPixmap pm;
    if (QPixmapCache::find(clave, &pm))
        return pm;

    // Una imagen dibujada al compilar (mismo nombre, .bmp, y @2x para pantallas densas) solo se
    // escala; dibujar el SVG, cuyos textos se dibujan como contornos, cuesta mucho más.
    QPixmap prehecho;
    qreal factorPrehecho = 1.0;
    if (m_recurso.endsWith(QLatin1String(".svg"))) {
        const QString base = m_recurso.left(m_recurso.size() - 4);
        const QString doble = base + QStringLiteral("@2x.bmp");
        if (escala > 1.0 && QFile::exists(doble)) {
            prehecho.load(doble);
            factorPrehecho = 2.0;
        } else {
            prehecho.load(base + QStringLiteral(".bmp"));
        }
    }
    QSvgRenderer svg;
    QSizeF natural;
    if (!prehecho.isNull()) {
        natural = QSizeF(prehecho.size()) / factorPrehecho;
    } else if (svg.load(m_recurso)) {
        natural = svg.defaultSize();
    } else {
        m_ilegible = true;
        return {};
    }
    QRectF destino(rect());
    if (m_proporcion) {
        QSizeF tam = natural;
        tam.scale(size(), Qt::KeepAspectRatio);
        destino = QRectF(QPointF((width() - tam.width()) / 2, (height() - tam.height()) / 2), tam);
    }
    pm = QPixmap(size() * escala);
    pm.setDevicePixelRatio(escala);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        if (!prehecho.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(destino, prehecho, QRectF(prehecho.rect()));
        } else {
            svg.render(&p, destino);
        }
    }
    QPixmapCache::insert(clave, pm);
    return pm;
}

void Imagen::paintEvent(QPaintEvent *)
{
    if (m_ilegible || width() <= 0 || height() <= 0)
        return;
    const QPixmap pm = dibujo();
    if (pm.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, pm);
}

ListaPregunta::ListaPregunta(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(this, &QComboBox::activated, this, [this](int) { emit eleccion(); });
}

void ListaPregunta::limpiar()
{
    const QSignalBlocker bloqueo(this);
    clear();
    setCurrentIndex(-1);
}

int ListaPregunta::agregar(const QString &clave, const QString &texto)
{
    const QSignalBlocker bloqueo(this);
    const int anterior = currentIndex();
    addItem(textoVisible(texto, kLargoItemLista), clave);
    setCurrentIndex(anterior); // si no, agregar a una lista vacía elegiría el primer ítem
    return count() - 1;
}

int ListaPregunta::indiceClave(const QString &clave) const
{
    return findData(clave, Qt::UserRole, Qt::MatchExactly);
}

void ListaPregunta::setTagItem(int indice, const QString &tag)
{
    setItemData(indice, textoVisible(tag, kLargoAyuda), Qt::UserRole + 1);
}

QString ListaPregunta::tagItem(int indice) const
{
    return itemData(indice, Qt::UserRole + 1).toString();
}

QString ListaPregunta::claveSeleccionada() const
{
    return haySeleccion() ? itemData(currentIndex(), Qt::UserRole).toString() : QString();
}

void ListaPregunta::keyPressEvent(QKeyEvent *e)
{
    const bool flechaSola = (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)
                            && !(e->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    if (flechaSola)
        QComboBox::keyPressEvent(e);
    else
        e->accept();
}

void ListaPregunta::wheelEvent(QWheelEvent *e)
{
    e->ignore();
}

void ListaPregunta::focusInEvent(QFocusEvent *e)
{
    QComboBox::focusInEvent(e);
    if (e->reason() != Qt::PopupFocusReason)
        emit obtuvoFoco();
}

void ListaPregunta::focusOutEvent(QFocusEvent *e)
{
    QComboBox::focusOutEvent(e);
    // Abrir la lista con el ratón le lleva el foco dos veces, la primera con un motivo común: la
    // lista sigue siendo la que se responde.
    const QWidget *desplegable = view() ? view()->window() : nullptr;
    const bool abierta = desplegable && desplegable != window() && desplegable->isVisible();
    if (e->reason() != Qt::PopupFocusReason && !abierta)
        emit perdioFoco();
}

} // namespace tabicor
