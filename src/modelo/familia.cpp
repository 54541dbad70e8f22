/*
 * Maps families and ceiling types to their catalog tables, and to the short text codes used
 * outside the program, through two small lookup tables searched linearly in both directions.
 */
#include "familia.h"

#include <utility>

namespace tabicor {

namespace {

template <class T>
using Codigos = std::pair<T, const char16_t *>;

constexpr Codigos<Familia> kFamilias[] = {
    {Familia::Paredes, u"P"}, {Familia::Revestimientos, u"R"}, {Familia::Cielorrasos, u"C"}};
constexpr Codigos<TipoCielorraso> kTipos[] = {
    {TipoCielorraso::Ninguno, u""}, {TipoCielorraso::JuntaTomada, u"JT"}, {TipoCielorraso::Desmontable, u"DES"}};

template <class T, size_t N>
QString codigoDe(const Codigos<T> (&tabla)[N], T valor)
{
    // An enumerator missing from the table gives an empty code.
    for (const auto &[v, codigo] : tabla)
        if (v == valor)
            return QString::fromUtf16(codigo);
    return {};
}

template <class T, size_t N>
std::optional<T> valorDe(const Codigos<T> (&tabla)[N], const QString &codigo)
{
    // The match is exact and case-sensitive, so "p" gives no family; the empty code gives Ninguno
    // because kTipos lists it.
    for (const auto &[v, c] : tabla)
        if (codigo == QStringView(c))
            return v;
    return std::nullopt;
}

} // namespace

TablasFamilia tablasFamilia(Familia familia, TipoCielorraso tipo)
{
    switch (familia) {
    case Familia::Paredes:
        return {QStringLiteral("ParedesCalculo"), QStringLiteral("ParedesImpresion")};
    case Familia::Revestimientos:
        return {QStringLiteral("RevestimientosCalculo"), QStringLiteral("RevestimientosImpresion")};
    case Familia::Cielorrasos:
        break;
    }
    // Only Cielorrasos reaches here.
    if (tipo == TipoCielorraso::JuntaTomada)
        return {QStringLiteral("CielorrasoJTCalculo"), QStringLiteral("CielorrasoJTImpresion")};
    return {QStringLiteral("CielorrasoDesCalculo"), QStringLiteral("CielorrasoDesImpresion")};
}

QString codigoFamilia(Familia familia)
{
    return codigoDe(kFamilias, familia);
}

std::optional<Familia> familiaDeCodigo(const QString &codigo)
{
    return valorDe(kFamilias, codigo);
}

QString codigoTipoCielorraso(TipoCielorraso tipo)
{
    return codigoDe(kTipos, tipo);
}

std::optional<TipoCielorraso> tipoCielorrasoDeCodigo(const QString &codigo)
{
    return valorDe(kTipos, codigo);
}

bool tipoAdmitido(Familia familia, TipoCielorraso tipo)
{
    // True when both sides agree, as with Cielorrasos and JuntaTomada, or Paredes and Ninguno;
    // Cielorrasos with Ninguno, or Revestimientos with Desmontable, gives false.
    return (familia == Familia::Cielorrasos) == (tipo != TipoCielorraso::Ninguno);
}

} // namespace tabicor
