#include "valor.h"

#include <QLocale>
#include <cmath>

namespace tabicor {

bool esNulo(const Valor &v)
{
    return !v.isValid() || v.isNull();
}

bool esEntero(const Valor &v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool esNumero(const Valor &v)
{
    return esEntero(v) || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

std::optional<qlonglong> enteroExacto(double numero)
{
    if (std::isfinite(numero) && numero == std::trunc(numero) && std::fabs(numero) < 1e15)
        return static_cast<qlonglong>(numero);
    return std::nullopt;
}

QString textoNumero(double numero)
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    if (const auto entero = enteroExacto(numero))
        return loc.toString(*entero);
    return loc.toString(numero, 'g', QLocale::FloatingPointShortest);
}

QString textoValor(const Valor &v)
{
    if (esNulo(v))
        return QString();
    if (esEntero(v)) {
        QLocale loc;
        loc.setNumberOptions(QLocale::OmitGroupSeparator);
        return loc.toString(v.toLongLong());
    }
    if (esNumero(v))
        return textoNumero(v.toDouble());
    return v.toString();
}

double numeroInicial(const QString &texto)
{
    const QString t = texto.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    bool punto = false;
    int digitos = 0;
    for (; i < t.size(); ++i) {
        if (t[i].isDigit() && t[i].unicode() < 128)
            ++digitos;
        else if (t[i] == u'.' && !punto)
            punto = true;
        else
            break;
    }
    if (digitos == 0)
        return 0.0;
    return t.left(qMin<qsizetype>(i, kLargoMaximoNumero)).toDouble();
}

} // namespace tabicor
