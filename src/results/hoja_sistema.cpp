#include "hoja_sistema.h"

#include <QLocale>

namespace tabicor {

namespace {

// Un valor seguido de su unidad; un valor Null no pone la unidad sola.
QString conUnidad(const Valor &v, const QString &unidad)
{
    return textoValor(v) + unidad;
}

// Dos decimales con el separador regional y sin separador de miles; un texto que no es número se
// muestra como está, y Null no da nada.
QString dosDecimales(const Valor &v)
{
    if (esNulo(v))
        return QString();
    if (!esNumero(v))
        return textoValor(v);
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(v.toDouble(), 'f', 2);
}

const QString kTituloEstructura = QStringLiteral("A - Estructura:");

// Lo que paredes y revestimientos muestran igual: el tipo de placa, la aislación y el dibujo.
void placaAislacionYDibujo(HojaSistema &h, const LectorCampo &campo)
{
    h.tipoPlaca = textoValor(campo(QStringLiteral("TipoPlaca")));
    const Valor ais = campo(QStringLiteral("Aislacion"));
    h.aislacion = esNulo(ais) ? QStringLiteral("----") : textoValor(ais);
    h.grafico = numeroGrafico(campo(QStringLiteral("Nro_Grafico")));
}

HojaSistema hojaPared(const LectorCampo &campo)
{
    HojaSistema h;
    h.tituloA = kTituloEstructura;
    h.hoja = textoValor(campo(QStringLiteral("Id")));
    h.a = conUnidad(campo(QStringLiteral("Estructura")), QStringLiteral("mm"));
    h.b = dosDecimales(campo(QStringLiteral("EspesorPlaca"))) + QStringLiteral("mm");
    h.c = dosDecimales(campo(QStringLiteral("EspesorFinal"))) + QStringLiteral("cm");
    h.d = conUnidad(campo(QStringLiteral("Separacion")), QStringLiteral("m"));
    placaAislacionYDibujo(h, campo);
    return h;
}

HojaSistema hojaRevestimiento(const LectorCampo &campo)
{
    HojaSistema h;
    h.tituloA = kTituloEstructura;
    h.hoja = textoValor(campo(QStringLiteral("Id")));
    const Valor estructura = campo(QStringLiteral("Estructura"));
    const Valor separacion = campo(QStringLiteral("Separacion"));
    if (!esNulo(separacion))
        h.a = conUnidad(estructura, QStringLiteral("mm, ")) + textoValor(separacion) + QStringLiteral(" separación");
    else if (!esNulo(estructura))
        h.a = conUnidad(estructura, QStringLiteral("mm"));
    else
        h.a = QStringLiteral("-----");
    h.b = conUnidad(campo(QStringLiteral("EspesorPlaca")), QStringLiteral("mm"));
    h.c = conUnidad(campo(QStringLiteral("EspesorFinal")), QStringLiteral("cm"));
    h.d = conUnidad(campo(QStringLiteral("SeparacionEst")), QStringLiteral("m"));
    placaAislacionYDibujo(h, campo);
    return h;
}

// Los cielorrasos no tienen separación (D) y los desmontables no tienen espesor final (C): esos
// valores quedan vacíos en vez de guardar lo que mostró una ficha anterior.
HojaSistema hojaCielorraso(TipoCielorraso tipo, const LectorCampo &campo)
{
    HojaSistema h;
    h.conAislacion = false;
    h.hoja = textoValor(campo(QStringLiteral("Id")));
    if (tipo == TipoCielorraso::Desmontable) {
        h.tituloA = QStringLiteral("A - Modulación:");
        h.a = textoValor(campo(QStringLiteral("Modulacion")));
        h.tipoPlaca = QStringLiteral("Desmontable");
        h.b = QStringLiteral("9.5mm");
    } else {
        h.tituloA = kTituloEstructura;
        h.a = conUnidad(campo(QStringLiteral("Estructura")), QStringLiteral("mm"));
        h.c = conUnidad(campo(QStringLiteral("EspesorFinal")), QStringLiteral("cm"));
        h.tipoPlaca = QStringLiteral("Standard");
        h.b = conUnidad(campo(QStringLiteral("EspesorPlaca")), QStringLiteral("mm"));
    }
    h.grafico = numeroGrafico(campo(QStringLiteral("Nro_Grafico")));
    return h;
}

} // namespace

HojaSistema hojaSistema(Familia familia, TipoCielorraso tipoCielorraso, const LectorCampo &campo)
{
    switch (familia) {
    case Familia::Paredes:
        return hojaPared(campo);
    case Familia::Revestimientos:
        return hojaRevestimiento(campo);
    case Familia::Cielorrasos:
        break;
    }
    return hojaCielorraso(tipoCielorraso, campo);
}

int numeroGrafico(const Valor &nroGrafico)
{
    if (esNulo(nroGrafico))
        return 0;
    // Un número se toma como está (su texto, 1E+300, se leería 1), un texto por su comienzo.
    const double n = nroGrafico.typeId() == QMetaType::QString ? numeroInicial(nroGrafico.toString())
                                                               : nroGrafico.toDouble();
    // Una posición en la lista de dibujos: 22,9 no nombra a ninguno.
    const auto posicion = enteroExacto(n);
    return posicion && *posicion >= 1 && *posicion <= cantidadGraficos ? static_cast<int>(*posicion) : 0;
}

QString recursoGrafico(int numero)
{
    if (numero < 1 || numero > cantidadGraficos)
        return QString();
    return QStringLiteral(":/graficos/%1.svg").arg(numero);
}

} // namespace tabicor
