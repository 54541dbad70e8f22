#include "controles.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace tabicor {

Imagen::Imagen(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Imagen::setRecurso(const QString &recurso)
{
    m_recurso = recurso;
    if (recurso.isEmpty() || !m_svg.load(recurso))
        m_svg.load(QByteArray());
    update();
}

void Imagen::paintEvent(QPaintEvent *)
{
    if (!m_svg.isValid())
        return;
    QPainter p(this);
    QRectF destino(rect());
    if (m_proporcion) {
        QSizeF tam = m_svg.defaultSize();
        tam.scale(size(), Qt::KeepAspectRatio);
        destino = QRectF(QPointF((width() - tam.width()) / 2, (height() - tam.height()) / 2), tam);
    }
    m_svg.render(&p, destino);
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
    addItem(texto, clave);
    setCurrentIndex(anterior); // adding to an empty list would otherwise choose the first item
    return count() - 1;
}

int ListaPregunta::indiceClave(const QString &clave) const
{
    return findData(clave, Qt::UserRole, Qt::MatchExactly);
}

void ListaPregunta::setTagItem(int indice, const QString &tag)
{
    setItemData(indice, tag, Qt::UserRole + 1);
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
    if (e->reason() != Qt::PopupFocusReason)
        emit perdioFoco();
}

} // namespace tabicor
