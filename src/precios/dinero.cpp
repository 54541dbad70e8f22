/*
 * Reads and writes money and percentages as exact hundredths in a qint64. leerImporte checks the
 * text against the locale's decimal and group separators and builds the value from digits, never
 * through a double; leerPorcentaje reuses it with a lower ceiling, textoImporte and textoDinero
 * format back from the integer, and multiplicarRedondeando does scaled products in 128 bits.
 */
#include "dinero.h"

#include <limits>

namespace tabicor {

namespace {

LecturaImporte falla(const QString &texto, const QString &porque)
{
    return {std::nullopt, QStringLiteral("«%1» no es un importe: %2.").arg(texto, porque)};
}

bool sonCifras(QStringView t)
{
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    // An empty run is not digits, so two group separators in a row fail the group check.
    return !t.isEmpty();
}

} // namespace

LecturaImporte leerImporte(const QString &original, const QLocale &locale, qint64 maximo)
{
    // Lo que se muestra en el mensaje no puede ser una página entera de texto.
    const QString visible = original.trimmed().left(40) + (original.trimmed().size() > 40 ? QStringLiteral("…") : QString());
    QString t = original;
    // No-break and narrow no-break spaces become plain spaces, which the group check later treats
    // as group separators.
    t.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
    t = t.trimmed();
    if (t.startsWith(u'$'))
        t = t.mid(1).trimmed();
    if (t.isEmpty())
        return {std::nullopt, QStringLiteral("Falta el importe.")};
    if (t.startsWith(u'-') || t.startsWith(QChar(0x2212)) || t.endsWith(u'-'))
        return falla(visible, QStringLiteral("no puede ser negativo"));
    if (t.startsWith(u'+'))
        t = t.mid(1);
    const QString decimal = locale.decimalPoint();
    const QString miles = locale.groupSeparator();
    for (const QChar c : t)
        if (!(c >= u'0' && c <= u'9') && !decimal.contains(c) && !miles.contains(c) && c != u' ')
            return falla(visible, c.isLetter() ? QStringLiteral("lleva letras; se escribe con cifras, sin exponentes")
                                               : QStringLiteral("lleva el carácter «%1»").arg(c));

    // The last decimal mark splits integer from fraction; any earlier one stays in the integer
    // part and then fails the group check.
    const qsizetype coma = t.lastIndexOf(decimal);
    const QString entera = coma < 0 ? t : t.left(coma);
    const QString fraccion = coma < 0 ? QString() : t.mid(coma + decimal.size());
    if (!fraccion.isEmpty() && !sonCifras(fraccion))
        return falla(visible, QStringLiteral("después del separador decimal «%1» van solo cifras").arg(decimal));
    if (fraccion.size() > 2)
        return falla(visible, QStringLiteral("lleva más de dos decimales"));
    if (coma >= 0 && fraccion.isEmpty())
        return falla(visible, QStringLiteral("falta la parte decimal"));

    // Los separadores de miles, si los hay, de a tres cifras: así "12.5" (en una configuración
    // con coma decimal) no pasa por 125.
    QString cifras;
    // Spaces count as group separators. Only the first group may be short, one to three digits,
    // and every other must have exactly three; with no separator the integer part may be any
    // length. Example in es_AR: "12.5" fails on the group "5", while "1.234,5" gives 1234 and
    // fraction "5", hence 123450.
    const QStringList grupos = miles.isEmpty() ? QStringList{entera} : QString(entera).replace(u' ', miles).split(miles);
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        const QString &g = grupos[i];
        const bool bueno = sonCifras(g) && (grupos.size() == 1 || (i == 0 ? g.size() <= 3 : g.size() == 3));
        if (!bueno)
            return falla(visible, QStringLiteral("los separadores no están bien puestos (el decimal es «%1» y el de miles «%2»)")
                                      .arg(decimal, miles));
        cifras += g;
    }
    // Leading zeros are dropped before counting, so "000012" is not too large; at most 15 digits
    // keeps the value times 100 well inside qint64.
    while (cifras.size() > 1 && cifras.startsWith(u'0'))
        cifras.remove(0, 1);
    if (cifras.size() > 15)
        return falla(visible, QStringLiteral("es demasiado grande"));
    // A one-digit fraction is padded on the right, so ",5" is fifty hundredths; no fraction at all
    // adds zero.
    const qint64 valor = cifras.toLongLong() * 100 + QString(fraccion).leftJustified(2, u'0').toLongLong();
    if (valor > maximo)
        return falla(visible, QStringLiteral("pasa del máximo, %1").arg(textoImporte(maximo, locale)));
    return {valor, QString()};
}

LecturaImporte leerPorcentaje(const QString &texto, const QLocale &locale)
{
    QString t = texto.trimmed();
    // A trailing percent sign is allowed, so "10,5%" gives 1050, and the error text is reworded to
    // say percentage.
    if (t.endsWith(u'%'))
        t.chop(1);
    LecturaImporte l = leerImporte(t, locale, kPorcentajeMaximo);
    if (!l.error.isEmpty())
        l.error.replace(QStringLiteral("no es un importe"), QStringLiteral("no es un porcentaje"));
    return l;
}

QString textoImporte(qint64 centesimos, const QLocale &locale)
{
    const bool negativo = centesimos < 0;
    // El valor absoluto del más negativo no cabe; ningún importe del programa llega ahí.
    const quint64 absoluto = negativo ? 0 - static_cast<quint64>(centesimos) : static_cast<quint64>(centesimos);
    QLocale sinSigno(locale);
    // Grouping is forced on here even when the caller's locale omits it.
    sinSigno.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    QString t = sinSigno.toString(static_cast<qulonglong>(absoluto / 100)) + locale.decimalPoint()
                + QString::number(absoluto % 100).rightJustified(2, u'0');
    return negativo ? locale.negativeSign() + t : t;
}

QString textoDinero(Centavos centavos, const QLocale &locale)
{
    // Las cifras salen de los centavos enteros: un total de muchos millones no pierde centavos en
    // un double. El signo del peso va delante, con un blanco que no se corta al final de la línea.
    const QString cifras = textoImporte(centavos < 0 ? -centavos : centavos, locale);
    return (centavos < 0 ? locale.negativeSign() : QString()) + QStringLiteral("$\u00A0") + cifras;
}

std::optional<qint64> multiplicarRedondeando(qint64 a, qint64 b, qint64 divisor)
{
    if (divisor <= 0)
        return std::nullopt;
    const __int128 producto = static_cast<__int128>(a) * b;
    const __int128 absoluto = producto < 0 ? -producto : producto;
    // Half the divisor is added to the magnitude before dividing, so halves round away from zero:
    // 1999 x 21 / 100 is 41979 / 100, which gives 420, and -420 when the product is negative.
    __int128 cociente = (absoluto + divisor / 2) / divisor;
    if (producto < 0)
        cociente = -cociente;
    // The bound is symmetric, so a result equal to the most negative qint64 is also reported as
    // not fitting.
    if (cociente > std::numeric_limits<qint64>::max() || cociente < -std::numeric_limits<qint64>::max())
        return std::nullopt;
    return static_cast<qint64>(cociente);
}

} // namespace tabicor
