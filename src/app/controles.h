#pragma once

#include <QComboBox>
#include <QPixmap>
#include <QWidget>

namespace tabicor {

// A picture supplied with the program (an SVG resource), drawn stretched to the control or,
// for the system drawings, kept in proportion and centred.
class Imagen : public QWidget
{
    Q_OBJECT
public:
    explicit Imagen(QWidget *parent = nullptr);
    // An empty or unknown resource leaves the control blank.
    void setRecurso(const QString &recurso);
    const QString &recurso() const { return m_recurso; }
    void setMantenerProporcion(bool mantener);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    // Qt Svg draws every text of a picture as outlines, a few milliseconds a picture: each
    // picture is drawn once per size and kept, so that repainting a page (a choice in a list, a
    // typed digit) or coming back to a picture costs a copy. The resource is read on the first
    // paint, so pages never shown cost nothing.
    QPixmap dibujo();

    QString m_recurso;
    bool m_proporcion = false;
    bool m_ilegible = false; // the resource could not be read: the control stays blank
};

// A question list. Each item carries a key ("C" followed by its catalogue value) and a help text
// (its Tag). Items are added with nothing chosen, and only a user's choice emits `eleccion`;
// clearing, writing the text and adding items emit nothing. Only Up and Down reach the list, so
// the user can neither type into it nor open it from the keyboard by accident.
class ListaPregunta : public QComboBox
{
    Q_OBJECT
public:
    explicit ListaPregunta(QWidget *parent = nullptr);

    void limpiar();                                        // Text "" and no items
    int agregar(const QString &clave, const QString &texto); // returns the new item's index
    int cantidad() const { return count(); }
    int indiceClave(const QString &clave) const;           // -1 when no item has the key
    void setTagItem(int indice, const QString &tag);
    QString tagItem(int indice) const;
    bool haySeleccion() const { return currentIndex() >= 0; }
    QString claveSeleccionada() const;
    QString idSeleccionado() const { return claveSeleccionada().mid(1); }
    QString tagSeleccionado() const { return haySeleccion() ? tagItem(currentIndex()) : QString(); }

signals:
    void eleccion();
    void obtuvoFoco();
    void perdioFoco();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};

} // namespace tabicor
