#include "documento_cliente.h"

#include "catalog/valor.h"
#include "precios/cotizar.h"

#include <array>

namespace tabicor {

namespace {

QString fecha(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Escribe el documento sobre la impresora, o solo lo mide: la primera pasada cuenta las páginas
// para poder decir "Página N de M" en la segunda, con las mismas medidas de letra.
class Pluma
{
public:
    Pluma(Impresora &imp, bool medir, int paginas)
        : imp(imp), medir(medir), paginas(paginas), izq(twipsDeCm(1.5)), der(imp.ScaleWidth() - twipsDeCm(1.5)),
          fondo(imp.ScaleHeight() - twipsDeCm(2.0)), y(twipsDeCm(1.2))
    {
    }

    void letra(double puntos, bool negrita = false)
    {
        imp.setFontName(QStringLiteral("Arial"));
        imp.setFontSize(puntos);
        imp.setFontBold(negrita);
    }
    double alto() { return imp.TextHeight(QStringLiteral("Ág")); }
    double ancho(const QString &t) { return imp.TextWidth(t); }

    // El texto en la línea actual, sin avanzar: desde x, o terminando en x si va a la derecha.
    void texto(double x, const QString &t, bool derecha = false)
    {
        if (medir)
            return;
        imp.setCurrentX(derecha ? x - imp.TextWidth(t) : x);
        imp.setCurrentY(y);
        imp.Print(t);
    }
    void raya(double x1, double x2)
    {
        if (!medir)
            imp.Line(x1, y, x2, y);
    }
    // Deja lugar para `h` twips en la página; si no caben, sigue en la próxima.
    void lugar(double h)
    {
        if (y + h > fondo)
            saltar();
    }
    void bajar(double h) { y += h; }
    void saltar()
    {
        pie();
        if (!medir)
            imp.NewPage();
        ++pagina;
        y = twipsDeCm(1.2);
    }
    void terminar()
    {
        pie();
        if (!medir)
            imp.EndDoc();
    }
    // Las líneas de un texto cortado en los blancos al ancho dado; una palabra más larga va sola.
    QStringList cortar(const QString &t, double maximo)
    {
        QStringList lineas;
        for (const QString &parrafo : t.split(u'\n')) {
            QString linea;
            for (const QString &palabra : parrafo.split(u' ', Qt::SkipEmptyParts)) {
                const QString probada = linea.isEmpty() ? palabra : linea + u' ' + palabra;
                if (!linea.isEmpty() && ancho(probada) > maximo) {
                    lineas << linea;
                    linea = palabra;
                } else {
                    linea = probada;
                }
            }
            lineas << linea;
        }
        return lineas;
    }
    // Un párrafo a todo el ancho, con su título en negrita si lo tiene.
    void parrafo(const QString &titulo, const QString &t)
    {
        if (t.trimmed().isEmpty())
            return;
        letra(9, true);
        lugar(alto() * 2);
        texto(izq, titulo);
        bajar(alto());
        letra(9);
        for (const QString &l : cortar(t.trimmed(), der - izq)) {
            lugar(alto());
            texto(izq, l);
            bajar(alto());
        }
        bajar(alto() * 0.5);
    }

    Impresora &imp;
    const bool medir;
    const int paginas;
    const double izq, der, fondo;
    double y;
    int pagina = 1;

private:
    void pie()
    {
        letra(8);
        const double yPie = y;
        y = imp.ScaleHeight() - twipsDeCm(1.2);
        const QString t = QStringLiteral("Página %1 de %2").arg(pagina).arg(paginas);
        texto((izq + der - ancho(t)) / 2, t);
        y = yPie;
    }
};

void encabezado(Pluma &p, const DatosDocumentoCliente &d)
{
    const DatosEmisor &e = d.emisor;
    double x = p.izq;
    const QSizeF logo = e.logo.isEmpty() ? QSizeF() : tamanoImagen(e.logo);
    // Un logo más alto que 3 cm taparía el encabezado: se deja afuera en lugar de deformarlo.
    if (!logo.isEmpty() && logo.height() <= twipsDeCm(3.0) && logo.width() <= twipsDeCm(6.0)) {
        if (!p.medir)
            p.imp.PaintPicture(e.logo, p.izq, p.y);
        x += logo.width() + twipsDeCm(0.4);
    }
    const double arriba = p.y;
    p.letra(13, true);
    p.texto(x, e.nombre);
    p.bajar(p.alto());
    p.letra(9);
    for (const QString &l : {e.cuit.isEmpty() ? QString() : QStringLiteral("CUIT %1").arg(e.cuit), e.condicionIva,
                             e.domicilio, e.telefono.isEmpty() ? QString() : QStringLiteral("Tel. %1").arg(e.telefono)})
        if (!l.isEmpty()) {
            p.texto(x, l);
            p.bajar(p.alto());
        }
    const double abajoEmisor = std::max(p.y, arriba + logo.height());
    p.y = arriba;
    p.letra(16, true);
    p.texto(p.der, QStringLiteral("PRESUPUESTO"), true);
    p.bajar(p.alto());
    p.letra(9);
    const QDate vence = d.fecha.addDays(d.diasValidez);
    QStringList derecha;
    if (d.numero > 0)
        derecha << QStringLiteral("N.º %1").arg(d.numero, 8, 10, QLatin1Char('0'));
    derecha << QStringLiteral("Fecha: %1").arg(fecha(d.fecha)) << QStringLiteral("Válido hasta el %1").arg(fecha(vence));
    for (const QString &l : derecha) {
        p.texto(p.der, l, true);
        p.bajar(p.alto());
    }
    if (d.hoy > vence) {
        p.letra(9, true);
        p.texto(p.der, QStringLiteral("VENCIDO el %1").arg(fecha(vence)), true);
        p.bajar(p.alto());
    }
    p.y = std::max(p.y, abajoEmisor) + twipsDeCm(0.3);
    p.raya(p.izq, p.der);
    p.bajar(twipsDeCm(0.3));

    p.letra(9);
    const auto dato = [&](const QString &nombre, const QString &valor) {
        if (valor.trimmed().isEmpty())
            return;
        p.letra(9, true);
        p.texto(p.izq, nombre);
        const double sangria = p.ancho(QStringLiteral("Domicilio de la obra: "));
        p.letra(9);
        p.texto(p.izq + sangria, valor);
        p.bajar(p.alto());
    };
    dato(QStringLiteral("Cliente:"), d.cliente);
    dato(QStringLiteral("CUIT/DNI:"), d.documentoCliente);
    dato(QStringLiteral("Obra:"), d.nombreObra);
    dato(QStringLiteral("Domicilio de la obra:"), d.domicilioObra);
    p.bajar(twipsDeCm(0.4));
}

// Las columnas de la tabla, como fracción del ancho: ítem, descripción, unidad, cantidad, precio
// unitario e importe. Desde la cantidad, las cifras van a la derecha.
constexpr std::array<double, 6> kColumnas = {0.06, 0.44, 0.08, 0.10, 0.16, 0.16};

const double kMargenCelda = twipsDeCm(0.1);

double anchoDescripcion(const Pluma &p)
{
    return (p.der - p.izq) * kColumnas[1] - 2 * kMargenCelda;
}

void filaTabla(Pluma &p, const std::array<QString, 6> &celdas, bool titulo)
{
    const double ancho = p.der - p.izq;
    std::array<double, 7> x{};
    x[0] = p.izq;
    for (size_t i = 0; i < kColumnas.size(); ++i)
        x[i + 1] = x[i] + kColumnas[i] * ancho;
    const double margen = kMargenCelda;
    p.letra(9, titulo);
    const QStringList descripcion = p.cortar(celdas[1], anchoDescripcion(p));
    const double h = p.alto() * descripcion.size() + twipsDeCm(0.1);
    p.lugar(h);
    for (size_t i = 0; i < celdas.size(); ++i) {
        if (i == 1)
            continue;
        if (i >= 3)
            p.texto(x[i + 1] - margen, celdas[i], true);
        else
            p.texto(x[i] + margen, celdas[i]);
    }
    const double y0 = p.y;
    for (const QString &l : descripcion) {
        p.texto(x[1] + margen, l);
        p.bajar(p.alto());
    }
    p.y = y0 + h;
    if (titulo)
        p.raya(p.izq, p.der);
}

void tabla(Pluma &p, const PresupuestoCliente &c)
{
    const std::array<QString, 6> titulos = {QStringLiteral("Ítem"), QStringLiteral("Descripción"), QStringLiteral("Unidad"),
                                            QStringLiteral("Cantidad"), QStringLiteral("Precio unitario"), QStringLiteral("Importe")};
    filaTabla(p, titulos, true);
    for (const ItemCliente &it : c.items) {
        const auto importe = [](const std::optional<Centavos> &v) { return v ? textoDinero(*v) : QStringLiteral("a cotizar"); };
        const std::array<QString, 6> fila = {QString::number(it.numero), it.descripcion, it.unidad, textoNumero(it.cantidad),
                                             importe(it.precioUnitario), importe(it.importe)};
        // Una tabla que sigue en otra página repite sus títulos.
        p.letra(9);
        if (p.y + p.alto() * p.cortar(it.descripcion, anchoDescripcion(p)).size() + kMargenCelda > p.fondo) {
            p.saltar();
            filaTabla(p, titulos, true);
        }
        filaTabla(p, fila, false);
    }
    p.raya(p.izq, p.der);
    p.bajar(twipsDeCm(0.2));
}

void totales(Pluma &p, const DatosDocumentoCliente &d)
{
    const PresupuestoCliente &c = d.cuenta;
    QList<std::pair<QString, QString>> lineas;
    if (d.emisor.discriminaIva() && c.tasaIva) {
        lineas << std::pair{QStringLiteral("Subtotal"), textoDinero(c.subtotal)};
        lineas << std::pair{QStringLiteral("IVA %1 %").arg(textoPorcentaje(*c.tasaIva)), textoDinero(c.iva)};
    }
    lineas << std::pair{QStringLiteral("Total"), textoDinero(c.total)};
    p.letra(10);
    p.lugar(p.alto() * (lineas.size() + 3));
    for (int i = 0; i < lineas.size(); ++i) {
        p.letra(10, i + 1 == lineas.size());
        p.texto(p.der - (p.der - p.izq) * 0.18, lineas[i].first, true);
        p.texto(p.der - twipsDeCm(0.1), lineas[i].second, true);
        p.bajar(p.alto() * 1.2);
    }
    p.letra(9);
    for (const QString &l : p.cortar(QStringLiteral("Son pesos %1.").arg(importeEnLetras(c.total)), p.der - p.izq)) {
        p.lugar(p.alto());
        p.texto(p.izq, l);
        p.bajar(p.alto());
    }
    if (c.incompleto) {
        p.lugar(p.alto());
        p.texto(p.izq, QStringLiteral("Los renglones «a cotizar» no están incluidos en el total."));
        p.bajar(p.alto());
    }
    p.bajar(p.alto() * 0.5);
}

void aceptacion(Pluma &p)
{
    p.letra(9);
    p.lugar(p.alto() * 7);
    p.texto(p.izq, QStringLiteral("Acepto este presupuesto y sus condiciones."));
    p.bajar(p.alto() * 4);
    const double ancho = (p.der - p.izq - 2 * twipsDeCm(1.0)) / 3;
    const QStringList firmas = {QStringLiteral("Firma del cliente"), QStringLiteral("Aclaración y DNI"), QStringLiteral("Fecha")};
    for (int i = 0; i < firmas.size(); ++i) {
        const double x = p.izq + i * (ancho + twipsDeCm(1.0));
        p.raya(x, x + ancho);
    }
    p.bajar(twipsDeCm(0.1));
    for (int i = 0; i < firmas.size(); ++i)
        p.texto(p.izq + i * (ancho + twipsDeCm(1.0)), firmas[i]);
    p.bajar(p.alto());
}

void documento(Pluma &p, const DatosDocumentoCliente &d)
{
    encabezado(p, d);
    tabla(p, d.cuenta);
    totales(p, d);
    p.parrafo(QStringLiteral("Validez"), QStringLiteral("Este presupuesto vale %1 días, hasta el %2.")
                                             .arg(d.diasValidez)
                                             .arg(fecha(d.fecha.addDays(d.diasValidez))));
    p.parrafo(QStringLiteral("Condiciones de pago"), d.emisor.condicionesPago);
    p.parrafo(QStringLiteral("Ajuste de precios"), d.emisor.ajustePrecios);
    p.parrafo(QStringLiteral("Alcance y exclusiones"), d.emisor.alcance);
    aceptacion(p);
    p.terminar();
}

} // namespace

void imprimirPresupuestoCliente(Impresora &imp, const DatosDocumentoCliente &datos)
{
    Pluma medida(imp, true, 0);
    documento(medida, datos);
    Pluma pluma(imp, false, medida.pagina);
    documento(pluma, datos);
}

} // namespace tabicor
