#include "diseno.h"

#include <QStringList>

namespace tabicor {

long AnchoImprimible(Impresora &imp, double dblMargenIzq)
{
    const long izquierdo = redondear(twipsDeCm(dblMargenIzq));
    const long derecho = redondear(twipsDeCm(0.8));
    return redondear(imp.ScaleWidth() - derecho - izquierdo);
}

bool caben(Impresora &imp, double alto, double y)
{
    // Se compara en precisión simple, como lo hizo siempre la prueba de página: una línea que cae
    // justo en el límite pasa a la página siguiente.
    const float resto = static_cast<float>(imp.ScaleHeight() - (alto + twipsDeCm(2.0)));
    return resto > static_cast<float>(y);
}

void ImprimirLinea(Impresora &imp, double dblMargenIzq, const QString &strLinea)
{
    if (!caben(imp, imp.TextHeight(strLinea), imp.CurrentY())) {
        imp.NewPage();
        imp.setCurrentY(twipsDeCm(0.8));
    }
    imp.setCurrentX(static_cast<float>(twipsDeCm(dblMargenIzq)));
    imp.Print(strLinea);
}

void ImprimirParrafo(Impresora &imp, double dblMargenIzq, const QString &strTexto, long lngAncho)
{
    QString actual;
    const auto imprimir = [&](const QString &linea) {
        if (!linea.isEmpty())
            ImprimirLinea(imp, dblMargenIzq, linea);
    };
    for (const QString &palabra : strTexto.split(QLatin1Char(' '))) {
        const QString candidata = actual + QLatin1Char(' ') + palabra;
        if (imp.TextWidth(candidata) > lngAncho) {
            imprimir(actual);
            actual = palabra;
        } else if (actual.isEmpty()) {
            actual = palabra;
        } else {
            actual = candidata;
        }
    }
    imprimir(actual);
}

void imprimirBloque(Impresora &imp, double dblMargenIzq, const QString &texto, std::optional<long> limite)
{
    for (const QString &linea : texto.split(QStringLiteral("\r\n"))) {
        const long ancho = limite ? *limite : AnchoImprimible(imp, dblMargenIzq);
        if (imp.TextWidth(linea) > ancho)
            ImprimirParrafo(imp, dblMargenIzq, linea, ancho);
        else
            ImprimirLinea(imp, dblMargenIzq, linea);
    }
}

} // namespace tabicor
