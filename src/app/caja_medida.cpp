// Las reglas de escritura de una medida sobre un QLineEdit: una sola pieza para el asistente y la obra.
#include "caja_medida.h"

#include "controles.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolTip>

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

bool teclaMedida(QLineEdit *caja, QKeyEvent *tecla, const QString &unidad, std::optional<QString> &aviso,
                 const Medida &medida)
{
    aviso.reset();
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
    const QChar escrita(static_cast<char16_t>(codigo));
    const QString antes = caja->text();
    CajaLinea linea(caja);
    const int cursor = linea.selStart();
    codigo = ANumerico(linea, codigo, medida.enteros, medida.decimales);
    if (codigo == kTeclaRetroceso || codigo == kTeclaEnter)
        return false;
    // El carácter pudo cambiar ("." por la "," del idioma): se escribe el que volvió.
    if (codigo != 0)
        caja->insert(QString(QChar(static_cast<char16_t>(codigo))));
    // Lo que la tecla no escribió tal cual se dice enseguida; una tecla que entró borra el aviso.
    const QString dicho = avisoTecla(escrita, codigo, antes, cursor, caja->text(), medida.enteros, medida.decimales, unidad);
    if (!dicho.isEmpty() || codigo != 0)
        aviso = dicho;
    return true;
}

QString repararMedida(QLineEdit *caja, const QString &unidad, const Medida &medida)
{
    const QString antes = caja->text();
    CajaLinea linea(caja);
    ValidarTexto(linea, static_cast<qint16>(medida.enteros));
    // Lo pegado puede traer más cifras de las que deja escribir el teclado.
    limitarTexto(linea, medida.enteros, medida.decimales);
    return avisoReparacion(antes, caja->text(), medida.enteros, medida.decimales, unidad);
}

namespace {

// El aviso de una caja sin lugar propio para él (un editor de celda): una nota debajo de la caja,
// que un lector de pantalla también dice.
void notaJunto(QLineEdit *caja, const QString &aviso)
{
    if (aviso.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(caja->mapToGlobal(QPoint(0, caja->height())), aviso, caja);
    caja->setAccessibleDescription(aviso);
    QAccessibleEvent alerta(caja, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
}

} // namespace

void ponerReglasMedida(QLineEdit *caja, bool puedeQuedarVacia, const QString &unidad, const Medida &medida)
{
    caja->installEventFilter(new FiltroEventos(caja, [caja, unidad, medida](QEvent *e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        std::optional<QString> aviso;
        const bool atendida = teclaMedida(caja, static_cast<QKeyEvent *>(e), unidad, aviso, medida);
        if (aviso)
            notaJunto(caja, *aviso);
        return atendida;
    }));
    QObject::connect(caja, &QLineEdit::textChanged, caja, [caja, puedeQuedarVacia, unidad, medida] {
        if (!(puedeQuedarVacia && caja->text().isEmpty())) {
            const QString aviso = repararMedida(caja, unidad, medida);
            if (!aviso.isEmpty())
                notaJunto(caja, aviso);
        }
    });
}

} // namespace tabicor
