#include "familia.h"

namespace tabicor {

using seleccion::Familia;

QString codigoFamilia(Familia familia)
{
    switch (familia) {
    case Familia::Paredes:
        return QStringLiteral("P");
    case Familia::Revestimientos:
        return QStringLiteral("R");
    case Familia::Cielorrasos:
        break;
    }
    return QStringLiteral("C");
}

Familia familiaDeCodigo(const QString &codigo)
{
    if (codigo == u"P")
        return Familia::Paredes;
    if (codigo == u"R")
        return Familia::Revestimientos;
    return Familia::Cielorrasos;
}

QString codigoTipoCielorraso(TipoCielorraso tipo)
{
    switch (tipo) {
    case TipoCielorraso::JuntaTomada:
        return QStringLiteral("JT");
    case TipoCielorraso::Desmontable:
        return QStringLiteral("DES");
    case TipoCielorraso::Ninguno:
        break;
    }
    return {};
}

TipoCielorraso tipoCielorrasoDeCodigo(const QString &codigo)
{
    if (codigo == u"JT")
        return TipoCielorraso::JuntaTomada;
    if (codigo == u"DES")
        return TipoCielorraso::Desmontable;
    return TipoCielorraso::Ninguno;
}

} // namespace tabicor
