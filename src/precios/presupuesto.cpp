/*
 * Prices a work's materials and labor from the user's price list and adds margin and tax. Each
 * material takes its own price or, for a bar with a length, its profile's per-meter price.
 * Quantities become exact integers at a fixed scale and are multiplied once through
 * multiplicarRedondeando. Every addition and product is checked for overflow and throws
 * ErrorPrecios.
 */
#include "presupuesto.h"

#include <cmath>

namespace tabicor {

namespace {

Centavos sumar(Centavos a, Centavos b)
{
    Centavos r = 0;
    // The builtin returns true when the exact sum does not fit in Centavos.
    if (__builtin_add_overflow(a, b, &r))
        throw ErrorPrecios(QStringLiteral("El total del presupuesto es demasiado grande para calcularlo."));
    return r;
}

// a x centavos / divisor, redondeado una vez; a viene de un double con las cifras que se pidan.
Centavos importe(double cantidad, int escala, Centavos precio)
{
    // The quantity becomes an integer at the given scale: 2.5 m² at scale 100 is 250, and 1.2345
    // at scale 1000 rounds to 1235.
    const double escalada = std::round(cantidad * escala);
    // The 9e15 bound keeps the value below 2^53, where doubles still hold integers exactly;
    // isfinite rejects NaN and infinities.
    if (!std::isfinite(escalada) || std::fabs(escalada) > 9e15)
        throw ErrorPrecios(QStringLiteral("Una cantidad del presupuesto es demasiado grande para calcularla."));
    const std::optional<qint64> r = multiplicarRedondeando(static_cast<qint64>(escalada), precio, escala);
    if (!r)
        throw ErrorPrecios(QStringLiteral("Un importe del presupuesto es demasiado grande para calcularlo."));
    return *r;
}

Centavos porcentaje(Centavos base, qint64 centesimosDePunto)
{
    // centésimos de punto: el porcentaje entero es /100 y el tanto por uno otra vez /100.
    const std::optional<qint64> r = multiplicarRedondeando(base, centesimosDePunto, 10'000);
    if (!r)
        throw ErrorPrecios(QStringLiteral("El total del presupuesto es demasiado grande para calcularlo."));
    return *r;
}

// La unidad de venta sale del texto que sigue a la cantidad en la tabla de materiales (" u.",
// " kg"); lo que no parece una unidad se dice como unidades.
QString unidadDe(const MaterialObra &m)
{
    const QString u = m.despues.simplified();
    // simplified trims and collapses spaces; an empty text, or one longer than 8 characters,
    // becomes "u.".
    return u.isEmpty() || u.size() > 8 ? QStringLiteral("u.") : u;
}

} // namespace

const PrecioMaterial *precioProducto(const ListaPrecios &lista, const QString &material, const QString &medida,
                                     int largoBarraMm)
{
    if (const PrecioMaterial *propio = lista.buscar(material, medida))
        return propio;
    // The per-meter fallback applies only to bars with a positive length and looks up the key
    // medidaPorMetro() under the same material.
    return largoBarraMm > 0 ? lista.buscar(material, medidaPorMetro()) : nullptr;
}

Presupuesto calcularPresupuesto(const std::vector<MaterialObra> &materiales, const std::vector<Partida> &partidas,
                                const ListaPrecios &lista, const OpcionesPresupuesto &opciones)
{
    Presupuesto p;
    for (const MaterialObra &m : materiales) {
        LineaPresupuesto linea;
        linea.material = m.material;
        linea.medida = m.medida;
        linea.cantidad = m.cantidad;
        linea.largoBarraMm = m.largoBarraMm;
        linea.unidad = unidadDe(m);
        const PrecioMaterial *precio = precioProducto(lista, m.material, m.medida, m.largoBarraMm);
        // An empty currency is taken as pesos. Any other drops the price, so the line counts as
        // without price if it is ordered.
        if (precio && !precio->moneda.isEmpty() && precio->moneda != kMonedaPesos) {
            linea.motivo = QStringLiteral("el precio de la lista está en %1 y no hay cotización a pesos").arg(precio->moneda.left(3));
            precio = nullptr;
        }
        if (precio) {
            // Comparing pointers tells the line's own price from the per-meter one.
            if (precio == lista.buscar(m.material, m.medida)) {
                linea.precioUnitario = precio->centavos;
                linea.importe = importe(m.cantidad, 1000, precio->centavos);
            } else {
                // Por metro: el importe sale de los metros de la línea, redondeado una vez.
                linea.precioUnitario = importe(m.largoBarraMm / 1000.0, 1000, precio->centavos);
                linea.importe = importe(m.cantidad * m.largoBarraMm / 1000.0, 1000, precio->centavos);
            }
            linea.fecha = precio->fecha;
            linea.proveedor = precio->proveedor;
            linea.viejo = lista.esViejo(precio->fecha, opciones.hoy);
            p.totalMateriales = sumar(p.totalMateriales, *linea.importe);
            if (linea.viejo)
                ++p.preciosViejos;
            if (!p.precioMasViejo.isValid() || precio->fecha < p.precioMasViejo)
                p.precioMasViejo = precio->fecha;
        } else if (linea.sePide()) {
            ++p.sinPrecio;
        }
        p.materiales.push_back(std::move(linea));
    }
    for (size_t i = 0; i < partidas.size(); ++i) {
        ManoDeObraPartida mo;
        mo.partida = i;
        mo.familia = partidas[i].familia;
        mo.superficie = partidas[i].superficie;
        mo.precioM2 = lista.manoDeObra.deFamilia(mo.familia);
        if (mo.precioM2) {
            // Scale 100 turns the surface into hundredths of a square meter.
            mo.importe = importe(mo.superficie, 100, *mo.precioM2);
            p.totalManoDeObra = sumar(p.totalManoDeObra, *mo.importe);
        } else if (mo.sePide()) {
            ++p.sinPrecio;
        }
        p.manoDeObra.push_back(mo);
    }
    p.subtotal = sumar(p.totalMateriales, p.totalManoDeObra);
    // With a subtotal of 100000, margin 1500 gives 15000; on 115000, tax 2100 gives 24150; the
    // total is 139150.
    p.margen = opciones.margen ? porcentaje(p.subtotal, *opciones.margen) : 0;
    const Centavos conMargen = sumar(p.subtotal, p.margen);
    p.impuesto = opciones.impuesto ? porcentaje(conMargen, *opciones.impuesto) : 0;
    p.total = sumar(conMargen, p.impuesto);
    return p;
}

} // namespace tabicor
