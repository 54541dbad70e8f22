#pragma once

#include <QString>
#include <functional>

namespace tabicor {

// A text box as the numeric input rules see it: its text, its caret and its selection.
// Writing the text behaves as the box does: the caret goes to the start, the selection goes away
// and, when the text really changed, the box's change event runs at once (so a change handler
// that repairs the text runs nested inside the writer).
class CajaTexto
{
public:
    virtual ~CajaTexto() = default;
    virtual QString texto() const = 0;
    virtual void setTexto(const QString &t) = 0;
    virtual int selStart() const = 0;     // characters before the caret (or the selection)
    virtual void setSelStart(int c) = 0;  // moves the caret, clamped to the text, no selection
    virtual int selLength() const = 0;
    virtual void setSelLength(int n) = 0; // selects n characters from selStart, clamped
};

// A text box held in plain values, for the rules without a window. alCambiar is its change event.
class TextoPlano : public CajaTexto
{
public:
    explicit TextoPlano(QString t = QString(), int inicio = 0, int largo = 0);
    QString texto() const override { return m_texto; }
    void setTexto(const QString &t) override;
    int selStart() const override { return m_inicio; }
    void setSelStart(int c) override;
    int selLength() const override { return m_largo; }
    void setSelLength(int n) override;

    std::function<void()> alCambiar;

private:
    QString m_texto;
    int m_inicio = 0;
    int m_largo = 0;
};

// The decimal separator of the current locale: the second character of the text of 1.2.
QChar separadorDecimal();

// Whether the text is a number as the area box accepts it: ASCII digits with at most one
// separator, at least one digit. Signs, blanks, exponents and group separators are not accepted.
bool esNumeroValido(const QString &texto, QChar separador);

// The value of a text written with the given separator; 0 when it is not a valid number.
double valorNumerico(const QString &texto, QChar separador);

// Filters one typed character for a numeric box of at most lngCantEnteros integer digits and
// lngCantDec decimals. Returns the character code to let through, 0 to swallow the key. "." and
// "," become the locale's separator (KeyCode is rewritten). May change the box's text and caret:
// the separator typed on an empty or fully selected box gives "0" and the separator; typed in
// front of the digits, it writes "0", the separator and the digits itself and returns 0.
qint16 ANumerico(CajaTexto &Objeto, qint16 &KeyCode, qint32 lngCantEnteros, qint32 lngCantDec);

// Repairs the box's text after a change: invalid text becomes a selected "0"; with the caret in
// the integer part, leading zeros and trailing decimal zeros go away and an integer part longer
// than intEnteros digits is cut (a limit below 1 counts as 1). The text is left alone while the
// caret stands after the separator.
void ValidarTexto(CajaTexto &Objeto, qint16 intEnteros);

// Brings text that did not come from typing (a paste, a drop) within the limits typing keeps:
// at most `enteros` integer digits and `decimales` decimals, wherever the caret stands; the
// digits beyond are cut, so that the box shows exactly the number that is used. The caret goes
// to the end of a text it cuts. Text typing can produce is left alone.
void LimitarTexto(CajaTexto &Objeto, int enteros, int decimales);

} // namespace tabicor
