/*
 * Loads and stores the issuer's details and the quotation defaults in QSettings. Reading cuts
 * every text to a length limit, drops percentages and validity days outside their ranges, and
 * replaces an unknown IVA condition with the first entry of condicionesIva. Writing removes unset
 * percentages, so a later read gets them back as empty.
 */
#include "emisor.h"

#include "dinero.h"
#include "obra/cotizacion.h"

namespace tabicor {

namespace {

// Los ajustes los puede haber tocado cualquiera: un texto se acota, un número fuera de rango no vale.
QString texto(const QSettings &a, const char *clave, int largo)
{
    return a.value(QLatin1String(clave)).toString().left(largo);
}

std::optional<qint64> porcentaje(const QSettings &a, const char *clave)
{
    bool ok = false;
    // A missing or non-numeric value fails toLongLong and counts as unset, as do values below zero
    // or above kPorcentajeMaximo.
    const qint64 v = a.value(QLatin1String(clave)).toLongLong(&ok);
    if (!ok || v < 0 || v > kPorcentajeMaximo)
        return std::nullopt;
    return v;
}

} // namespace

QStringList condicionesIva()
{
    // The first entry is both the fallback in leerEmisor and the only condition for which
    // discriminaIva is true.
    return {QStringLiteral("Responsable inscripto"), QStringLiteral("Monotributista"), QStringLiteral("Exento")};
}

bool DatosEmisor::discriminaIva() const
{
    return condicionIva == condicionesIva().front();
}

DatosEmisor leerEmisor(const QSettings &a)
{
    DatosEmisor e;
    e.nombre = texto(a, "emisor/nombre", kLargoDatoEmisor);
    e.cuit = texto(a, "emisor/cuit", kLargoDatoEmisor);
    e.condicionIva = texto(a, "emisor/condicionIva", kLargoDatoEmisor);
    if (!condicionesIva().contains(e.condicionIva))
        e.condicionIva = condicionesIva().front();
    e.domicilio = texto(a, "emisor/domicilio", kLargoDatoEmisor);
    e.telefono = texto(a, "emisor/telefono", kLargoDatoEmisor);
    // The logo path gets a limit of 1000 characters instead of kLargoDatoEmisor.
    e.logo = texto(a, "emisor/logo", 1000);
    e.condicionesPago = texto(a, "presupuesto/condicionesPago", kLargoTextoCondiciones);
    e.ajustePrecios = texto(a, "presupuesto/ajustePrecios", kLargoTextoCondiciones);
    e.alcance = texto(a, "presupuesto/alcance", kLargoTextoCondiciones);
    e.margen = porcentaje(a, "presupuesto/margen");
    e.iva = porcentaje(a, "presupuesto/iva");
    bool ok = false;
    const int dias = a.value(QStringLiteral("presupuesto/diasValidez")).toInt(&ok);
    // An out-of-range or unreadable value leaves diasValidez as a default-constructed DatosEmisor
    // has it.
    if (ok && dias >= 0 && dias <= kDiasValidezMaximos)
        e.diasValidez = dias;
    return e;
}

void guardarEmisor(QSettings &a, const DatosEmisor &e)
{
    a.setValue(QStringLiteral("emisor/nombre"), e.nombre);
    a.setValue(QStringLiteral("emisor/cuit"), e.cuit);
    a.setValue(QStringLiteral("emisor/condicionIva"), e.condicionIva);
    a.setValue(QStringLiteral("emisor/domicilio"), e.domicilio);
    a.setValue(QStringLiteral("emisor/telefono"), e.telefono);
    a.setValue(QStringLiteral("emisor/logo"), e.logo);
    a.setValue(QStringLiteral("presupuesto/condicionesPago"), e.condicionesPago);
    a.setValue(QStringLiteral("presupuesto/ajustePrecios"), e.ajustePrecios);
    a.setValue(QStringLiteral("presupuesto/alcance"), e.alcance);
    const auto opcional = [&](const char *clave, const std::optional<qint64> &v) {
        // Removing the key, rather than storing an empty value, is what porcentaje later reads
        // back as no value.
        if (v)
            a.setValue(QLatin1String(clave), *v);
        else
            a.remove(QLatin1String(clave));
    };
    opcional("presupuesto/margen", e.margen);
    opcional("presupuesto/iva", e.iva);
    a.setValue(QStringLiteral("presupuesto/diasValidez"), e.diasValidez);
}

} // namespace tabicor
