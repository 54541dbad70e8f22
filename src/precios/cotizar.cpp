/*
 * Prices an obra and writes out the priced account. listaParaObra rebuilds a price list from a
 * frozen Cotizacion, presupuestoObra fills gaps in that list from the user's list and marks those
 * lines as today's, and congelarPrecios stores the prices a Presupuesto used back into the
 * Cotizacion. tablaPresupuesto lays the result out as an eight-column sheet that csvPresupuesto
 * serializes, faltasPresupuesto and avisoVencida produce the warning lines, and ordenPresupuesto
 * chains all of them for the command line.
 */
#include "cotizar.h"

#include "catalog/conexion.h"
#include "exportar/planilla_xlsx.h"
#include "catalog/error_catalogo.h"
#include "catalog/valor.h"
#include "obra/calculo_obra.h"
#include "obra/orden_materiales.h"
#include "modelo/familia.h"
#include "modelo/producto.h"

#include <QSet>
#include <new>
#include <set>

namespace tabicor {

QString familiaManoDeObra(Familia familia)
{
    // Cielorrasos breaks out of the switch, so it and any value not listed get "Cielorrasos".
    switch (familia) {
    case Familia::Paredes:
        return QStringLiteral("Paredes");
    case Familia::Revestimientos:
        return QStringLiteral("Revestimientos");
    case Familia::Cielorrasos:
        break;
    }
    return QStringLiteral("Cielorrasos");
}

int diasVigenciaDe(const Cotizacion &cotizacion, const ListaPrecios &delUsuario)
{
    // Only a frozen quotation can carry its own diasVigencia; when it has none, the user's list
    // decides.
    return cotizacion.congelada() ? cotizacion.diasVigencia.value_or(delUsuario.diasVigencia) : delUsuario.diasVigencia;
}

ListaPrecios listaParaObra(const Cotizacion &cotizacion, const ListaPrecios &delUsuario)
{
    if (!cotizacion.congelada())
        return delUsuario;
    // The rebuilt list holds only what was frozen: its prices, each family's labour rate and the
    // validity days, nothing else from the user's list.
    ListaPrecios l;
    l.diasVigencia = diasVigenciaDe(cotizacion, delUsuario);
    for (const PrecioCotizado &p : cotizacion.precios)
        l.fijar({p.material, p.medida, p.centavos, p.moneda, p.fecha, p.proveedor});
    l.manoDeObra.paredes = cotizacion.manoParedes;
    l.manoDeObra.revestimientos = cotizacion.manoRevestimientos;
    l.manoDeObra.cielorrasos = cotizacion.manoCielorrasos;
    return l;
}

Presupuesto presupuestoObra(const std::vector<MaterialObra> &materiales, const Obra &obra, const ListaPrecios &delUsuario,
                            const QDate &hoy)
{
    const Cotizacion &c = obra.cotizacion;
    // The date passed to calcularPresupuesto is the quotation date when frozen, so frozen prices
    // are judged old against that day.
    const OpcionesPresupuesto opciones{c.margen, c.impuesto, c.congelada() ? c.fecha : hoy};
    // Sin precios congelados, la lista del usuario tal cual: puede tener decenas de miles de productos.
    if (!c.congelada())
        return calcularPresupuesto(materiales, obra.partidas, delUsuario, opciones);
    // Lo que se agregó a la obra después de cotizarla toma el precio de hoy; lo cotizado no cambia.
    ListaPrecios lista = listaParaObra(c, delUsuario);
    QSet<QString> deHoy;
    // Materials missing from the frozen list take the user's current price; their keys go into
    // deHoy so the matching lines can be flagged after the calculation.
    for (const MaterialObra &m : materiales)
        if (!lista.buscar(m.material, m.medida))
            if (const PrecioMaterial *p = delUsuario.buscar(m.material, m.medida)) {
                lista.fijar(*p);
                deHoy.insert(claveProducto(m.material, m.medida));
            }
    std::set<Familia> manoDeHoy;
    // Labour works the same way: a family with no frozen rate takes the user's rate, if the user
    // has one, and is recorded in manoDeHoy.
    for (const Partida &p : obra.partidas)
        if (!lista.manoDeObra.deFamilia(p.familia) && delUsuario.manoDeObra.deFamilia(p.familia)) {
            lista.manoDeObra.fijar(p.familia, delUsuario.manoDeObra.deFamilia(p.familia));
            manoDeHoy.insert(p.familia);
        }
    Presupuesto r = calcularPresupuesto(materiales, obra.partidas, lista, opciones);
    for (LineaPresupuesto &l : r.materiales) {
        // Lines without a price, or whose price was frozen, keep what calcularPresupuesto decided.
        if (!l.precioUnitario || !deHoy.contains(claveProducto(l.material, l.medida)))
            continue;
        l.deHoy = true;
        // Un precio de hoy se juzga con la regla y el día de hoy.
        const bool viejo = delUsuario.esViejo(l.fecha, hoy);
        // The count of old prices changes by this line's difference: a line that was fresh against
        // the quotation date but is old today adds one, and the reverse subtracts one.
        r.preciosViejos += int(viejo) - int(l.viejo);
        l.viejo = viejo;
    }
    for (ManoDeObraPartida &m : r.manoDeObra)
        m.deHoy = m.precioM2 && manoDeHoy.count(m.familia) > 0;
    return r;
}

bool congelarPrecios(Cotizacion &cotizacion, const Presupuesto &presupuesto, const ListaPrecios &lista,
                     const std::vector<Partida> &partidas, const QDate &hoy)
{
    std::vector<PrecioCotizado> precios;
    for (const LineaPresupuesto &l : presupuesto.materiales)
        if (const PrecioMaterial *p = l.precioUnitario ? precioProducto(lista, l.material, l.medida, l.largoBarraMm) : nullptr)
            precios.push_back({p->material, p->medida, p->centavos, p->moneda, p->fecha, p->proveedor});
    ManoDeObra mano;
    // Rates are taken for the families the partidas use, from `lista`, not from what the
    // presupuesto charged.
    for (const Partida &p : partidas)
        mano.fijar(p.familia, lista.manoDeObra.deFamilia(p.familia));
    // Nothing is written to the cotización when no price and no rate were found, so whatever it
    // held before stays.
    if (precios.empty() && !mano.paredes && !mano.revestimientos && !mano.cielorrasos)
        return false;
    cotizacion.precios = std::move(precios);
    cotizacion.manoParedes = mano.paredes;
    cotizacion.manoRevestimientos = mano.revestimientos;
    cotizacion.manoCielorrasos = mano.cielorrasos;
    // The date and validity days are stored together with the prices; listaParaObra and
    // presupuestoObra read them back on the frozen path.
    cotizacion.fecha = hoy;
    cotizacion.diasVigencia = lista.diasVigencia;
    return true;
}


QString textoPorcentaje(qint64 centesimos, const QLocale &locale)
{
    // Decimals shown: none for whole numbers, one when the last digit is zero, otherwise two; 2100
    // gives "21", 1050 "10,5" and 1025 "10,25" with a comma decimal. Group separators are removed,
    // so 100000 reads "1000".
    QString t = locale.toString(static_cast<double>(centesimos) / 100.0, 'f',
                                centesimos % 100 == 0 ? 0 : centesimos % 10 == 0 ? 1 : 2);
    return t.remove(locale.groupSeparator());
}

QString estadoLinea(const LineaPresupuesto &l)
{
    // A missing price takes precedence over an old one, and an old one over today's, so each line
    // shows a single state.
    if (!l.precioUnitario)
        return l.motivo.isEmpty() ? QStringLiteral("sin precio") : QStringLiteral("sin precio: ") + l.motivo;
    if (l.viejo)
        return QStringLiteral("precio viejo");
    return l.deHoy ? QStringLiteral("precio de hoy") : QString();
}

QString nombreManoDeObra(const ManoDeObraPartida &m, const Obra &obra)
{
    // m.partida indexes obra.partidas directly and must be in range; it is shown one-based.
    const Partida &partida = obra.partidas[m.partida];
    return partida.nombre.isEmpty() ? QStringLiteral("Mano de obra de %1 (partida %2)").arg(familiaManoDeObra(m.familia).toLower()).arg(m.partida + 1)
                                    : QStringLiteral("Mano de obra: %1").arg(partida.nombre);
}

HojaPlanilla tablaPresupuesto(const Presupuesto &p, const Obra &obra)
{
    using C = CeldaPlanilla;
    // A missing amount becomes the text "sin precio" in the money columns instead of an empty
    // cell.
    const auto importe = [](const std::optional<Centavos> &c) { return c ? C::deDinero(*c) : C::deTexto(QStringLiteral("sin precio")); };
    const auto fecha = [](const QDate &d) { return C::deTexto(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString()); };
    HojaPlanilla h;
    h.nombre = QStringLiteral("Presupuesto");
    std::vector<C> titulos;
    for (const char *t : {"Material", "Medida", "Cantidad", "Precio unitario", "Importe", "Fecha del precio", "Proveedor", "Estado"})
        titulos.push_back(C::deTexto(QString::fromUtf8(t)));
    // The header row comes first; every later row also has eight cells, in the same column order.
    h.filas.push_back(titulos);
    for (const LineaPresupuesto &l : p.materiales)
        if (l.sePide())
            h.filas.push_back({C::deTexto(l.material), C::deTexto(l.medida), C::deNumero(l.cantidad), importe(l.precioUnitario),
                               importe(l.importe), fecha(l.fecha), C::deTexto(l.proveedor), C::deTexto(estadoLinea(l))});
    for (const ManoDeObraPartida &m : p.manoDeObra)
        if (m.sePide())
            h.filas.push_back({C::deTexto(nombreManoDeObra(m, obra)), C::deTexto(QStringLiteral("m²")), C::deNumero(m.superficie),
                               importe(m.precioM2), importe(m.importe), C::deTexto({}), C::deTexto({}),
                               C::deTexto(!m.precioM2 ? QStringLiteral("sin precio") : m.deHoy ? QStringLiteral("precio de hoy") : QString())});
    // Total rows put the label in the first column, the amount in the fifth and an optional note
    // in the last.
    const auto total = [&](const QString &nombre, Centavos c, const QString &estado = {}) {
        h.filas.push_back({C::deTexto(nombre), C::deTexto({}), C::deTexto({}), C::deTexto({}), C::deDinero(c), C::deTexto({}),
                           C::deTexto({}), C::deTexto(estado)});
    };
    total(QStringLiteral("Materiales"), p.totalMateriales);
    total(QStringLiteral("Mano de obra"), p.totalManoDeObra);
    total(QStringLiteral("Subtotal"), p.subtotal);
    // Margin and VAT rows appear only when the quotation sets those percentages.
    if (obra.cotizacion.margen)
        total(QStringLiteral("Margen %1 %").arg(textoPorcentaje(*obra.cotizacion.margen)), p.margen);
    if (obra.cotizacion.impuesto)
        total(QStringLiteral("IVA %1 %").arg(textoPorcentaje(*obra.cotizacion.impuesto)), p.impuesto);
    // An incomplete total says in its last column how many items have no price.
    if (p.incompleto())
        total(QStringLiteral("Total (incompleto)"), p.total, QStringLiteral("%1 sin precio").arg(p.sinPrecio));
    else
        total(QStringLiteral("Total"), p.total);
    return h;
}

QString csvPresupuesto(const Presupuesto &p, const Obra &obra, const QLocale &locale)
{
    return csvDeHoja(tablaPresupuesto(p, obra), locale);
}

QStringList faltasPresupuesto(const Presupuesto &p, int diasVigencia)
{
    QStringList r;
    for (const LineaPresupuesto &l : p.materiales) {
        if (!l.sePide())
            continue;
        const QString producto = QStringLiteral("%1 (%2)").arg(l.material, l.medida);
        if (!l.precioUnitario)
            r << (l.motivo.isEmpty() ? QStringLiteral("Sin precio: %1").arg(producto)
                                     : QStringLiteral("Sin precio: %1; %2").arg(producto, l.motivo));
        else if (l.viejo)
            r << QStringLiteral("Precio viejo, del %1 (vale %2 días): %3")
                     .arg(l.fecha.toString(QStringLiteral("dd/MM/yyyy")))
                     .arg(diasVigencia)
                     .arg(producto);
    }
    QStringList familias;
    for (const ManoDeObraPartida &m : p.manoDeObra)
        if (m.sePide() && !m.precioM2 && !familias.contains(familiaManoDeObra(m.familia)))
            familias << familiaManoDeObra(m.familia);
    for (const QString &f : familias)
        r << QStringLiteral("Sin precio: mano de obra por m² de %1").arg(f.toLower());
    return r;
}

QString avisoVencida(const Cotizacion &c, const QDate &hoy)
{
    if (!c.vencida(hoy))
        return {};
    return QStringLiteral("El presupuesto venció el %1 (cotizado el %2, válido por %3 días).")
        .arg(c.venceEl().toString(QStringLiteral("dd/MM/yyyy")), c.fecha.toString(QStringLiteral("dd/MM/yyyy")))
        .arg(c.diasValidez);
}

int ordenPresupuesto(const QString &rutaObra, const QString &carpetaPrograma, const QString &rutaLista, const QDate &hoy,
                     QTextStream &salida, QTextStream &errores)
{
    return correrOrdenObra(rutaObra, carpetaPrograma, salida, errores, [&](const Obra &obra, const Conexion &cn) {
        // Una lista que no se lee y una cuenta que no cabe en el dinero son lo mismo para quien
        // llama: no hay presupuesto (sale con 2), nunca un total a medias.
        try {
            const ListaPrecios lista = abrirListaPrecios(rutaLista);
            const Presupuesto p = presupuestoObra(materialesObra(cn, obra), obra, lista, hoy);
            // Warnings come in this order: unsuitable partidas, then expiry, then missing or old
            // prices; the validity days come from diasVigenciaDe, so a frozen quotation uses its
            // own rule.
            QStringList avisos = avisosNoAptas(cn, obra);
            if (const QString vencida = avisoVencida(obra.cotizacion, hoy); !vencida.isEmpty())
                avisos << vencida;
            avisos << faltasPresupuesto(p, diasVigenciaDe(obra.cotizacion, lista));
            return ResultadoOrden{csvPresupuesto(p, obra), avisos};
        } catch (const ErrorPrecios &e) {
            // The message text is kept, so correrOrdenObra reports a price-list failure in the
            // same way as a bad obra file.
            throw ErrorObra(e.mensaje());
        }
    });
}

} // namespace tabicor
