// Los dos cortes de palabras sobre el mismo texto: el de la grilla (anchos de caracteres
// inventados) y el del párrafo impreso (la impresora grabadora, fuentes reales). Invariante de
// cada uno: las palabras de las líneas, leídas en orden, son las del texto, y ninguna línea de más
// de una palabra es más ancha que el límite.
#include "comun.h"

#include "calc/tabla_materiales.h"
#include "print/diseno.h"
#include "print/impresora_grabadora.h"

using namespace tabicor;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::iniciarQt();
    return 0;
}

namespace {

QStringList palabras(const QString &t)
{
    return t.split(u' ', Qt::SkipEmptyParts);
}

double anchoFalso(const QString &t)
{
    double w = 0;
    for (QChar c : t)
        w += c == u' ' ? 50 : 60 + (c.unicode() % 7) * 20;
    return w;
}

void comprobarLineas(const QStringList &lineas, const QString &texto, double limite,
                     const std::function<double(const QString &)> &ancho, const char *quien)
{
    QStringList juntas;
    for (const QString &l : lineas) {
        const QStringList p = palabras(l);
        if (p.size() > 1)
            fuzz::exigir(ancho(l) <= limite, quien,
                         QStringLiteral("línea más ancha que %1: «%2»").arg(limite).arg(l));
        juntas += p;
    }
    fuzz::exigir(juntas == palabras(texto), quien,
                 QStringLiteral("palabras cambiadas: «%1» -> «%2»").arg(texto, lineas.join(u'|')));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    FuzzedDataProvider d(datos, tamano);
    const double limiteGrilla = d.ConsumeIntegralInRange(-100, 3000);
    const long limiteHoja = d.ConsumeIntegralInRange(-100, 12000);
    static const char *const fuentes[] = {"Arial", "Line Printer", "Times New Roman"};
    const char *fuente = fuentes[d.ConsumeIntegralInRange(0, 2)];
    const double puntos = d.ConsumeIntegralInRange(4, 24);
    const bool negrita = d.ConsumeBool();
    const double margen = d.ConsumeIntegralInRange(0, 40) / 10.0;
    // Los dos cortes reciben líneas sueltas: quienes los llaman ya cortaron en los saltos.
    QString texto = QString::fromUtf8(d.ConsumeRemainingBytesAsString()).left(400);
    texto.replace(u'\r', u'x').replace(u'\n', u'x');

    const QString grilla = ajustarTextoGrilla(texto, limiteGrilla, anchoFalso);
    comprobarLineas(grilla.split(QStringLiteral("\r\n")), texto, limiteGrilla, anchoFalso, "ajustarTextoGrilla");

    ImpresoraGrabadora imp;
    imp.setFontName(QString::fromLatin1(fuente));
    imp.setFontSize(puntos);
    imp.setFontBold(negrita);
    ImprimirParrafo(imp, margen, texto, limiteHoja);
    QStringList impresas;
    for (const auto &op : imp.textos()) {
        fuzz::exigir(!op.texto.isEmpty(), "ImprimirParrafo imprimió una línea vacía");
        impresas << op.texto;
    }
    comprobarLineas(impresas, texto, static_cast<double>(limiteHoja),
                    [&imp](const QString &l) { return imp.TextWidth(l); }, "ImprimirParrafo");
    return 0;
}
