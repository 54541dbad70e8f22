#pragma once

#include <QComboBox>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace tabicor {

// Una imagen que trae el programa (un recurso SVG), estirada al control o, en los dibujos de los
// sistemas, en proporción y centrada.
class Imagen : public QWidget
{
    Q_OBJECT
public:
    explicit Imagen(QWidget *parent = nullptr);
    // Un recurso vacío o desconocido deja el control en blanco.
    void setRecurso(const QString &recurso);
    const QString &recurso() const { return m_recurso; }
    void setMantenerProporcion(bool mantener);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    // Qt Svg dibuja cada texto de una imagen como contornos, unos milisegundos por imagen: cada
    // imagen se dibuja una vez por tamaño y se guarda, así repintar una página (una elección, una
    // cifra tecleada) o volver a una imagen cuesta una copia. El recurso se lee al primer
    // pintado: las páginas que nunca se ven no cuestan nada.
    QPixmap dibujo();

    QString m_recurso;
    bool m_proporcion = false;
    bool m_ilegible = false; // no se pudo leer el recurso: el control queda en blanco
};

// Una lista de preguntas. Cada ítem lleva una clave ("C" y su valor del catálogo) y una ayuda (su
// Tag). Los ítems se agregan sin elegir ninguno y solo una elección del usuario emite `eleccion`;
// vaciar, escribir el texto y agregar ítems no emiten nada. Solo Arriba y Abajo llegan a la lista:
// el usuario no puede escribir en ella ni abrirla desde el teclado por descuido.
class ListaPregunta : public QComboBox
{
    Q_OBJECT
public:
    explicit ListaPregunta(QWidget *parent = nullptr);

    void limpiar();                                        // texto "" y sin ítems
    int agregar(const QString &clave, const QString &texto); // devuelve el índice del ítem nuevo
    int cantidad() const { return count(); }
    int indiceClave(const QString &clave) const;           // -1 si ningún ítem tiene la clave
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

// Un filtro de eventos hecho de una función: ve los eventos de los objetos donde se instala antes
// que ellos; si la función devuelve true, el evento no sigue.
class FiltroEventos : public QObject
{
public:
    FiltroEventos(QObject *padre, std::function<bool(QEvent *)> f) : QObject(padre), m_f(std::move(f)) {}
    bool eventFilter(QObject *, QEvent *e) override { return m_f(e); }

private:
    std::function<bool(QEvent *)> m_f;
};

} // namespace tabicor
