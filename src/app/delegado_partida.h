#pragma once

#include <QStyledItemDelegate>

namespace tabicor {

// El editor de una celda que el usuario cambia en la tabla de partidas de la obra: la superficie y
// la longitud con las reglas de las cajas del asistente (las mismas teclas dan el mismo número), el
// nombre con su largo máximo. Cada editor lleva, para los lectores de pantalla, el nombre que la
// ventana puso en su celda (Qt::AccessibleDescriptionRole: "Superficie en m² de la partida 2").
//
// El editor es hijo de la ventana, no del área de las celdas: la interfaz de accesibilidad de una
// tabla solo muestra sus celdas, y un editor dentro de ella quedaría fuera del árbol que recorre un
// lector de pantalla. Se pone sobre su celda igual que si estuviera dentro.
class DelegadoPartida : public QStyledItemDelegate
{
public:
    // Superficie: un número de la medida, siempre. Longitud y altura: también, o vacías ("sin
    // escribir", que guarda 0). Los números van y vienen del modelo en Qt::UserRole. Nombre: un texto.
    enum class Tipo { Superficie, Longitud, Altura, Nombre };
    DelegadoPartida(Tipo tipo, QObject *padre);

    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override;
    void setEditorData(QWidget *editor, const QModelIndex &indice) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override;

private:
    Tipo m_tipo;
};

} // namespace tabicor
