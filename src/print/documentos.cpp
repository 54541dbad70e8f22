#include "documentos.h"

#include "diseno.h"


namespace tabicor {

namespace {

void fuente(Impresora &imp, const QString &nombre, double puntos)
{
    imp.setFontName(nombre);
    imp.setFontSize(puntos);
}

const QString kArial = QStringLiteral("Arial");

} // namespace

void imprimirCaratula(Impresora &imp, double &dblMargenIzq, const DatosCaratula &datos)
{
    for (const QString &imagen : {kRecursoLogo, datos.dibujo})
        if (tamanoImagen(imagen).isEmpty())
            throw ErrorImpresion(QStringLiteral("No se encuentra la imagen %1.").arg(imagen));
    dblMargenIzq = 1.0;
    long Y = redondear(twipsDeCm(0.8));
    const long X0 = redondear(twipsDeCm(dblMargenIzq));
    long XR = redondear(imp.ScaleWidth() - twipsDeCm(0.8));

    imp.PaintPicture(kRecursoLogo, twipsDeCm(1.0), Y);
    Y = redondear(Y + tamanoImagen(kRecursoLogo).height());
    Y = redondear(Y + twipsDeCm(0.5));

    imp.Box(X0, Y, XR, Y + twipsDeCm(1.0));
    fuente(imp, kArial, 16);
    imp.setCurrentX(X0 + twipsDeCm(1.0));
    imp.setCurrentY(Y + twipsDeCm(0.2));
    imp.Print(datos.titulo);

    const QString detalle = QStringLiteral("Detalle Nº ") + datos.detalle;
    imp.setCurrentX(XR - imp.TextWidth(detalle) - twipsDeCm(0.4));
    imp.setCurrentY(Y + twipsDeCm(0.2));
    imp.Print(detalle);

    Y = redondear(Y + twipsDeCm(2.1));
    fuente(imp, kArial, 11);
    imp.setFontBold(true);
    const QString encabezado = QStringLiteral("1.  Composición:");
    imp.setCurrentX(X0 + twipsDeCm(0.4));
    imp.setCurrentY(Y);
    imp.Print(encabezado);
    Y = redondear(Y + imp.TextHeight(encabezado));
    imp.Line(X0, Y, XR, Y);
    Y = redondear(Y + twipsDeCm(0.6));

    // El dibujo termina en el borde derecho; la columna de texto va a su izquierda, a 1 cm.
    XR = redondear(XR - tamanoImagen(datos.dibujo).width());
    imp.PaintPicture(datos.dibujo, XR, Y);
    imp.setCurrentY(Y);
    fuente(imp, kArial, 8);
    imp.setFontBold(false);
    XR = redondear(XR - twipsDeCm(1.0));

    dblMargenIzq = 1.5;
    imprimirBloque(imp, dblMargenIzq, datos.composicion, XR - X0);
    imp.EndDoc();
}

namespace {

// El comienzo de los documentos de texto: margen de 1 cm, Arial 8 desde arriba, y su primer texto.
void comenzarTexto(Impresora &imp, double &dblMargenIzq, const QString &texto)
{
    dblMargenIzq = 1.0;
    fuente(imp, kArial, 8);
    imp.setFontBold(false);
    imp.setCurrentY(twipsDeCm(0.8));
    imprimirBloque(imp, dblMargenIzq, texto);
}

} // namespace

void imprimirEspecificacion(Impresora &imp, double &dblMargenIzq, const QString &texto)
{
    comenzarTexto(imp, dblMargenIzq, texto);
    imp.EndDoc();
}

void imprimirCalculo(Impresora &imp, double &dblMargenIzq, const QString &texto1,
                     const GrillaReporte &grilla, const QString &texto2)
{
    comenzarTexto(imp, dblMargenIzq, texto1);
    imp.Print();
    ImprimirGrilla(imp, dblMargenIzq, grilla);
    // El texto de cierre sigue a la tabla con la fuente que dejó la tabla.
    imprimirBloque(imp, dblMargenIzq, texto2);
    imp.EndDoc();
}

} // namespace tabicor
