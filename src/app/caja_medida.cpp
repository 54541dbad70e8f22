// Las reglas de escritura de una medida sobre un QLineEdit: una sola pieza para el asistente y la obra.
#include "caja_medida.h"

#include "controles.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tabicor {

QString CajaLinea::texto() const
{
    return m_caja->text();
}

void CajaLinea::setTexto(const QString &t)
{
    if (t == m_caja->text()) {
        m_caja->setCursorPosition(0);
        return;
    }
    {
        const QSignalBlocker bloqueo(m_caja);
        m_caja->setText(t);
        m_caja->setCursorPosition(0);
    }
    emit m_caja->textChanged(t);
}

int CajaLinea::selStart() const
{
    return m_caja->hasSelectedText() ? m_caja->selectionStart() : m_caja->cursorPosition();
}

void CajaLinea::setSelStart(int c)
{
    m_caja->setCursorPosition(qBound(0, c, largo()));
}

int CajaLinea::selLength() const
{
    return static_cast<int>(m_caja->selectedText().size());
}

void CajaLinea::setSelLength(int n)
{
    const int inicio = selStart();
    m_caja->setSelection(inicio, qBound(0, n, largo() - inicio));
}

int CajaLinea::largo() const
{
    return static_cast<int>(m_caja->text().size());
}

bool teclaMedida(QLineEdit *caja, QKeyEvent *tecla, const Medida &medida)
{
    // Los atajos (pegar, seleccionar todo) y las teclas que no escriben (flechas, Supr) van a la
    // caja. El modificador del teclado numérico no cuenta: su tecla decimal es un separador más.
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    qint16 codigo = 0;
    if (tecla->key() == Qt::Key_Backspace)
        codigo = kTeclaRetroceso;
    else if (tecla->text().size() == 1 && tecla->text().at(0).isPrint())
        codigo = static_cast<qint16>(tecla->text().at(0).unicode());
    else
        return false;
    CajaLinea linea(caja);
    codigo = ANumerico(linea, codigo, medida.enteros, medida.decimales);
    if (codigo == 0)
        return true;
    if (codigo == kTeclaRetroceso || codigo == kTeclaEnter)
        return false;
    // El carácter pudo cambiar ("." por la "," del idioma): se escribe el que volvió.
    caja->insert(QString(QChar(static_cast<char16_t>(codigo))));
    return true;
}

void repararMedida(QLineEdit *caja, const Medida &medida)
{
    CajaLinea linea(caja);
    ValidarTexto(linea, static_cast<qint16>(medida.enteros));
    // Lo pegado puede traer más cifras de las que deja escribir el teclado.
    LimitarTexto(linea, medida.enteros, medida.decimales);
}

void ponerReglasMedida(QLineEdit *caja, bool puedeQuedarVacia, const Medida &medida)
{
    caja->installEventFilter(new FiltroEventos(caja, [caja, medida](QEvent *e) {
        return e->type() == QEvent::KeyPress && teclaMedida(caja, static_cast<QKeyEvent *>(e), medida);
    }));
    QObject::connect(caja, &QLineEdit::textChanged, caja, [caja, puedeQuedarVacia, medida] {
        if (!(puedeQuedarVacia && caja->text().isEmpty()))
            repararMedida(caja, medida);
    });
}

} // namespace tabicor
