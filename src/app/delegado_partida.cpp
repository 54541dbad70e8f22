/*
 * Builds, fills and reads back the line-edit editors of the parts table, choosing the behaviour by
 * the Tipo given at construction. createEditor makes the box. setEditorData loads it from the
 * model, as text in EditRole for names and as a number in Qt::UserRole otherwise, and setModelData
 * writes it back the same way. updateEditorGeometry keeps the box over its cell even though the
 * box is a child of the window.
 */
#include "delegado_partida.h"

#include "caja_medida.h"
#include "catalog/valor.h"
#include "obra/obra.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace tabicor {

DelegadoPartida::DelegadoPartida(Tipo tipo, QObject *padre) : QStyledItemDelegate(padre), m_tipo(tipo) {}

QWidget *DelegadoPartida::createEditor(QWidget *padre, const QStyleOptionViewItem &, const QModelIndex &indice) const
{
    // The parent is the top-level window, not the viewport passed in, so updateEditorGeometry has
    // to translate the cell's position.
    auto *caja = new QLineEdit(padre->window());
    caja->setObjectName(QStringLiteral("editorPartida"));
    // Copies the cell's accessible description onto the editor, so a screen reader announces the
    // same name on it.
    caja->setAccessibleName(indice.data(Qt::AccessibleDescriptionRole).toString());
    if (m_tipo == Tipo::Nombre) {
        caja->setMaxLength(kLargoNombrePartida);
        return caja;
    }
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Superficie gets no placeholder because it is the only type that passes false to
    // ponerReglasMedida, so its box always holds a number.
    if (m_tipo != Tipo::Superficie)
        caja->setPlaceholderText(QStringLiteral("sin escribir"));
    if (m_tipo == Tipo::Longitud)
        caja->setToolTip(QStringLiteral("Vacía, la longitud se estima y el informe lo dice"));
    else if (m_tipo == Tipo::Altura)
        caja->setToolTip(QStringLiteral("Con la longitud escrita, la superficie es la longitud por la altura"));
    ponerReglasMedida(caja, m_tipo != Tipo::Superficie, m_tipo == Tipo::Superficie ? QStringLiteral("m²") : QStringLiteral("m"));
    return caja;
}

void DelegadoPartida::setEditorData(QWidget *editor, const QModelIndex &indice) const
{
    auto *caja = static_cast<QLineEdit *>(editor);
    if (m_tipo == Tipo::Nombre) {
        caja->setText(indice.data(Qt::EditRole).toString());
        return;
    }
    // El número guardado, con el separador regional, como lo habría escrito el usuario.
    const double valor = indice.data(Qt::UserRole).toDouble();
    // Zero or less shows as an empty box. This matches setModelData, which stores 0 for an empty
    // text, so an untouched Longitud stays 0.
    caja->setText(valor > 0 ? textoNumero(valor) : QString());
}

void DelegadoPartida::setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const
{
    auto *caja = static_cast<QLineEdit *>(editor);
    if (m_tipo == Tipo::Nombre) {
        // simplified trims the ends and collapses inner runs of whitespace before the cut, so the
        // stored name is never longer than kLargoNombrePartida.
        modelo->setData(indice, caja->text().simplified().left(kLargoNombrePartida), Qt::EditRole);
        return;
    }
    // Parsed with the same decimal separator that setEditorData wrote with.
    const double valor = caja->text().isEmpty() ? 0.0 : valorNumerico(caja->text(), separadorDecimal());
    modelo->setData(indice, valor, Qt::UserRole);
}

void DelegadoPartida::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, opcion, indice); // en coordenadas del área de las celdas
    const auto *vista = qobject_cast<const QAbstractItemView *>(opcion.widget);
    // With no view, or with the editor already inside the viewport, the base geometry is already
    // right.
    if (!vista || editor->parentWidget() == vista->viewport())
        return;
    QRect lugar = editor->geometry();
    // Example: the base geometry places the box at (10, 40) in viewport coordinates. If the
    // viewport sits at (20, 100) in the window, mapTo gives (30, 140).
    lugar.moveTopLeft(vista->viewport()->mapTo(editor->parentWidget(), lugar.topLeft()));
    editor->setGeometry(lugar);
    // Keeps the box on top of the table's widgets, which share the same window.
    editor->raise();
}

} // namespace tabicor
