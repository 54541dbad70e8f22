#include "familia.h"

#include <utility>

namespace tabicor {

using seleccion::Familia;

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
    for (const auto &[v, codigo] : tabla)
        if (v == valor)
            return QString::fromUtf16(codigo);
    return {};
}

// Un código que no está en la tabla da `otro`.
template <class T, size_t N>
T valorDe(const Codigos<T> (&tabla)[N], const QString &codigo, T otro)
{
    for (const auto &[v, c] : tabla)
        if (codigo == QStringView(c))
            return v;
    return otro;
}

} // namespace

QString codigoFamilia(Familia familia)
{
    return codigoDe(kFamilias, familia);
}

Familia familiaDeCodigo(const QString &codigo)
{
    return valorDe(kFamilias, codigo, Familia::Cielorrasos);
}

QString codigoTipoCielorraso(TipoCielorraso tipo)
{
    return codigoDe(kTipos, tipo);
}

TipoCielorraso tipoCielorrasoDeCodigo(const QString &codigo)
{
    return valorDe(kTipos, codigo, TipoCielorraso::Ninguno);
}

} // namespace tabicor
