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

void limitarTexto(CajaTexto &Objeto, int enteros, int decimales)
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

namespace {

// "999,99": el mayor número de la caja, con el separador regional.
QString maximoDe(int enteros, int decimales)
{
    QString t(qMax(1, enteros), u'9');
    if (decimales > 0)
        t += separadorDecimal() + QString(decimales, u'9');
    return t;
}

QString avisoMaximo(int enteros, int decimales, const QString &unidad)
{
    const QString consejo = unidad == u"m²" ? QStringLiteral("divida superficies mayores en partidas")
                                            : QStringLiteral("divida paredes o locales mayores en partidas");
    return QStringLiteral("Máximo %1 %2: %3.").arg(maximoDe(enteros, decimales), unidad, consejo);
}

QString avisoDecimales(int decimales)
{
    if (decimales <= 0)
        return QStringLiteral("Esta medida no lleva decimales.");
    return decimales == 1 ? QStringLiteral("Un decimal como máximo.")
                          : QStringLiteral("%1 decimales como máximo.").arg(decimales == 2 ? QStringLiteral("Dos") : QString::number(decimales));
}

QString nombreSeparador(QChar s)
{
    return s == u',' ? QStringLiteral("la coma decimal") : s == u'.' ? QStringLiteral("el punto decimal")
                                                                    : QStringLiteral("el separador decimal «%1»").arg(s);
}

QString mostrado(const QString &t)
{
    return t.isEmpty() ? QStringLiteral("la caja vacía") : t;
}

} // namespace

QString avisoTecla(QChar tecla, qint16 devuelto, const QString &antes, int cursor, const QString &despues,
                   int enteros, int decimales, const QString &unidad)
{
    const QChar S = separadorDecimal();
    if (devuelto == static_cast<qint16>(tecla.unicode()))
        return {};
    if (devuelto != 0)
        // Un "." o una "," que no es el separador de la configuración regional se escribió como él.
        return QStringLiteral("«%1» se tomó como %2: quedó %3.").arg(tecla, nombreSeparador(S), mostrado(despues));
    if (despues != antes)
        return {}; // la regla escribió ella misma "0" y el separador delante de las cifras
    const bool digito = tecla >= u'0' && tecla <= u'9';
    if (!digito && tecla != u'.' && tecla != u',')
        return QStringLiteral("«%1» no se tomó: la medida se escribe solo con cifras y %2.").arg(tecla, nombreSeparador(S));
    if (!digito)
        return decimales > 0 ? QStringLiteral("«%1» no se tomó: la medida ya tiene %2.").arg(tecla, nombreSeparador(S))
                             : avisoDecimales(decimales);
    const qsizetype p = antes.indexOf(S);
    if (p >= 0 && cursor > p)
        return QStringLiteral("%1 La cifra «%2» no se tomó.").arg(avisoDecimales(decimales), tecla);
    return QStringLiteral("%1 La cifra «%2» no se tomó.").arg(avisoMaximo(enteros, decimales, unidad), tecla);
}

QString avisoReparacion(const QString &antes, const QString &despues, int enteros, int decimales, const QString &unidad)
{
    const QChar S = separadorDecimal();
    if (antes == despues)
        return {};
    if (esNumeroValido(antes, S) && valorNumerico(antes, S) == valorNumerico(despues, S))
        return {};
    QString razon;
    if (!esNumeroValido(antes, S)) {
        const QChar otro = S == u',' ? u'.' : u',';
        bool soloNumero = !antes.isEmpty();
        for (const QChar c : antes)
            soloNumero = soloNumero && ((c >= u'0' && c <= u'9') || c == S || c == otro);
        razon = soloNumero && antes.contains(otro)
                    ? QStringLiteral("«%1» no es un número para esta caja: lleva «%2», y se escribe con %3.")
                          .arg(antes, QString(otro), nombreSeparador(S))
                    : QStringLiteral("«%1» no es un número: la medida se escribe solo con cifras y %2.")
                          .arg(antes.left(40), nombreSeparador(S));
    } else {
        const qsizetype p = antes.indexOf(S);
        const qsizetype cifrasEnteras = p < 0 ? antes.size() : p;
        razon = cifrasEnteras > qMax(1, enteros) ? avisoMaximo(enteros, decimales, unidad) : avisoDecimales(decimales);
        return QStringLiteral("%1 Quedó %2 en lugar de «%3».").arg(razon, mostrado(despues), antes.left(40));
    }
    return QStringLiteral("%1 Quedó %2.").arg(razon, mostrado(despues));
}

} // namespace tabicor
