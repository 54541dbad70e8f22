#include "entrada_numerica.h"

#include "catalog/valor.h"

#include <QLocale>

namespace tabicor {

TextoPlano::TextoPlano(QString t, int inicio, int largo) : m_texto(std::move(t))
{
    setSelStart(inicio);
    setSelLength(largo);
}

void TextoPlano::setTexto(const QString &t)
{
    const bool cambio = t != m_texto;
    m_texto = t;
    m_inicio = 0;
    m_largo = 0;
    if (cambio && alCambiar)
        alCambiar();
}

void TextoPlano::setSelStart(int c)
{
    m_inicio = qBound(0, c, static_cast<int>(m_texto.size()));
    m_largo = 0;
}

void TextoPlano::setSelLength(int n)
{
    m_largo = qBound(0, n, static_cast<int>(m_texto.size()) - m_inicio);
}

QChar separadorDecimal()
{
    const QString t = QLocale().toString(1.2);
    return t.size() > 1 ? t.at(1) : QChar(u'.');
}

bool esNumeroValido(const QString &texto, QChar separador)
{
    int digitos = 0;
    int separadores = 0;
    for (QChar c : texto) {
        if (c >= u'0' && c <= u'9')
            ++digitos;
        else if (c == separador)
            ++separadores;
        else
            return false;
    }
    return digitos > 0 && separadores <= 1;
}

double valorNumerico(const QString &texto, QChar separador)
{
    if (!esNumeroValido(texto, separador))
        return 0.0;
    QString t = texto;
    t.replace(separador, QChar(u'.'));
    if (t.startsWith(u'.'))
        t.prepend(u'0');
    if (t.endsWith(u'.'))
        t.chop(1);
    return t.toDouble();
}

qint16 ANumerico(CajaTexto &Objeto, qint16 &KeyCode, qint32 lngCantEnteros, qint32 lngCantDec)
{
    const QChar S = separadorDecimal();
    const qint16 codigoS = static_cast<qint16>(S.unicode());
    qint16 K = KeyCode;
    if (K == kTeclaEnter)
        return kTeclaEnter;
    const bool digito = K >= '0' && K <= '9';
    if (!digito) {
        if (K == '.' || K == ',') {
            if (lngCantDec < 1) {
                KeyCode = 0;
                return 0;
            }
            KeyCode = K = codigoS;
        } else if (K != kTeclaRetroceso) {
            return 0;
        }
    }
    if (K == kTeclaRetroceso)
        return kTeclaRetroceso; // el retroceso nunca se rechaza

    const QString T = Objeto.texto();
    const int C = Objeto.selStart();
    const int L = static_cast<int>(T.size());
    if (L == Objeto.selLength()) {
        if (K == codigoS) {
            Objeto.setTexto(QStringLiteral("0"));
            Objeto.setSelStart(1);
        }
        return K; // una cifra reemplaza todo el texto
    }

    int P = static_cast<int>(T.indexOf(S)) + 1; // desde 1, 0 si no hay
    if (K == codigoS) {
        if (P > 0)
            return 0; // a lo sumo un separador
        P = C - 1;    // como si estuviera justo antes del cursor
    }
    if (P > 0 || K == codigoS) {
        if (C < P) {
            if (P - 1 == lngCantEnteros)
                return 0;
        } else if (K == codigoS) {
            if (L - C > lngCantDec)
                return 0;
        } else if (L - P >= lngCantDec) {
            return 0;
        }
    } else {
        return L == lngCantEnteros ? 0 : K;
    }

    if (C == 0 && K == codigoS && lngCantDec > 0) {
        // Un "0" solo escrito delante lo quitaría la reparación como cero a la izquierda antes de
        // que llegue el separador (25 terminaría en 2,5); el cero y el separador entran juntos,
        // delante de las cifras.
        Objeto.setTexto(QStringLiteral("0") + S + T);
        Objeto.setSelStart(2);
        return 0;
    }
    return K;
}

void ValidarTexto(CajaTexto &Objeto, qint16 intEnteros)
{
    const QChar S = separadorDecimal();
    const int enteros = qMax<int>(1, intEnteros); // un límite de 0 cortaría todo texto a nada
    const QString T = Objeto.texto();
    if (!esNumeroValido(T, S)) {
        Objeto.setTexto(QStringLiteral("0"));
        Objeto.setSelStart(0);
        Objeto.setSelLength(static_cast<int>(Objeto.texto().size()));
        return;
    }
    const int C = Objeto.selStart();
    const int P = static_cast<int>(T.indexOf(S)) + 1;
    if (P > 0 && C >= P)
        return; // el usuario escribe decimales: quedan como los escribe

    const QString propio = textoNumero(valorNumerico(T, S));
    if (!T.endsWith(S) && T != propio) {
        const int recordado = C;
        Objeto.setTexto(propio);
        if (recordado > 0)
            Objeto.setSelStart(recordado - 1);
        return;
    }
    if (P == 0 && T.size() > enteros) {
        Objeto.setTexto(T.left(enteros));
        Objeto.setSelStart(static_cast<int>(Objeto.texto().size()));
    } else if (P > 0 && P - 1 > enteros) {
        Objeto.setTexto(T.left(enteros) + T.mid(P - 1));
        Objeto.setSelStart(static_cast<int>(Objeto.texto().size()));
    }
}

void LimitarTexto(CajaTexto &Objeto, int enteros, int decimales)
{
    const QChar S = separadorDecimal();
    const QString T = Objeto.texto();
    if (!esNumeroValido(T, S))
        return; // las reglas del cambio lo reemplazan
    const qsizetype p = T.indexOf(S);
    QString entera = p < 0 ? T : T.left(p);
    QString decimal = p < 0 ? QString() : T.mid(p + 1);
    const bool larga = entera.size() > qMax(1, enteros);
    const bool muchos = decimal.size() > qMax(0, decimales);
    if (!larga && !muchos)
        return;
    entera = entera.left(qMax(1, enteros));
    decimal = decimal.left(qMax(0, decimales));
    Objeto.setTexto(p < 0 ? entera : decimales > 0 ? entera + S + decimal : entera);
    Objeto.setSelStart(static_cast<int>(Objeto.texto().size()));
}

} // namespace tabicor
