#pragma once

// Lo que usan las funciones que crean los controles de la ventana: posiciones en twips y controles
// con su nombre de objeto, que las pruebas y los lectores de pantalla usan para hallarlos.

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

namespace tabicor::crear {

// Posiciones y tamaños en twips; 15 twips son un píxel a 96 puntos por pulgada.
inline QRect tw(int x, int y, int w, int h)
{
    return QRect(x / 15, y / 15, w / 15, h / 15);
}

template <class T>
T *control(QWidget *padre, const char *nombre, const QRect &geometria)
{
    auto *w = new T(padre);
    w->setObjectName(QString::fromUtf8(nombre));
    w->setGeometry(geometria);
    return w;
}

inline QLabel *etiqueta(QWidget *padre, const char *nombre, const QString &texto, const QRect &geo)
{
    auto *l = control<QLabel>(padre, nombre, geo);
    l->setText(texto);
    return l;
}

// Un botón que no se vuelve predeterminado al tomar el foco: Enter lo maneja la ventana.
inline QPushButton *boton(QWidget *padre, const char *nombre, const QString &texto, const QRect &geo)
{
    auto *b = control<QPushButton>(padre, nombre, geo);
    b->setText(texto);
    b->setAutoDefault(false);
    return b;
}

// El marco de una página: oculto y deshabilitado hasta que se muestra.
inline QWidget *pagina(QWidget *padre, const char *nombre, const QRect &geo)
{
    auto *p = control<QWidget>(padre, nombre, geo);
    p->hide();
    p->setEnabled(false);
    return p;
}

} // namespace tabicor::crear
