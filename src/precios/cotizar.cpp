#include "cotizar.h"

#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "catalog/valor.h"
#include "obra/calculo_obra.h"
#include "obra/orden_materiales.h"
#include "modelo/familia.h"

#include <new>

namespace tabicor {

QString familiaManoDeObra(Familia familia)
{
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

ListaPrecios listaParaObra(const Cotizacion &cotizacion, const ListaPrecios &delUsuario)
{
    if (!cotizacion.congelada())
        return delUsuario;
    ListaPrecios l;
    l.diasVigencia = delUsuario.diasVigencia;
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
    const OpcionesPresupuesto opciones{c.margen, c.impuesto, c.congelada() ? c.fecha : hoy};
    // Sin precios congelados, la lista del usuario tal cual: puede tener decenas de miles de productos.
    if (!c.congelada())
        return calcularPresupuesto(materiales, obra.partidas, delUsuario, opciones);
    return calcularPresupuesto(materiales, obra.partidas, listaParaObra(c, delUsuario), opciones);
}

bool congelarPrecios(Cotizacion &cotizacion, const Presupuesto &presupuesto, const ListaPrecios &lista,
                     const std::vector<Partida> &partidas, const QDate &hoy)
{
    std::vector<PrecioCotizado> precios;
    for (const LineaPresupuesto &l : presupuesto.materiales)
        if (const PrecioMaterial *p = l.precioUnitario ? precioProducto(lista, l.material, l.medida, l.largoBarraMm) : nullptr)
            precios.push_back({p->material, p->medida, p->centavos, p->moneda, p->fecha, p->proveedor});
    ManoDeObra mano;
    for (const Partida &p : partidas)
        mano.fijar(p.familia, lista.manoDeObra.deFamilia(p.familia));
    if (precios.empty() && !mano.paredes && !mano.revestimientos && !mano.cielorrasos)
        return false;
    cotizacion.precios = std::move(precios);
    cotizacion.manoParedes = mano.paredes;
    cotizacion.manoRevestimientos = mano.revestimientos;
    cotizacion.manoCielorrasos = mano.cielorrasos;
    cotizacion.fecha = hoy;
    return true;
}

QString numeroCsv(Centavos c, const QLocale &locale)
{
    const qint64 a = c < 0 ? -c : c;
    return QStringLiteral("%1%2%3%4")
        .arg(c < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(locale.decimalPoint())
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

namespace {

QString importeCsv(const std::optional<Centavos> &c, const QLocale &locale)
{
    return c ? numeroCsv(*c, locale) : QStringLiteral("sin precio");
}

} // namespace

QString textoPorcentaje(qint64 centesimos, const QLocale &locale)
{
    QString t = locale.toString(static_cast<double>(centesimos) / 100.0, 'f',
                                centesimos % 100 == 0 ? 0 : centesimos % 10 == 0 ? 1 : 2);
    return t.remove(locale.groupSeparator());
}

QString csvPresupuesto(const Presupuesto &p, const Obra &obra, const QLocale &locale)
{
    const auto fila = [](const QStringList &celdas) {
        QStringList r;
        for (const QString &c : celdas)
            r << campoCsv(textoCsv(c));
        return r.join(u';') + u'\n';
    };
    QString csv = fila({QStringLiteral("Material"), QStringLiteral("Medida"), QStringLiteral("Cantidad"),
                        QStringLiteral("Precio unitario"), QStringLiteral("Importe"), QStringLiteral("Fecha del precio"),
                        QStringLiteral("Proveedor"), QStringLiteral("Estado")});
    for (const LineaPresupuesto &l : p.materiales)
        csv += fila({l.material, l.medida, textoNumero(l.cantidad),
                     importeCsv(l.precioUnitario, locale), importeCsv(l.importe, locale),
                     l.fecha.isValid() ? l.fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString(), l.proveedor,
                     !l.precioUnitario ? QStringLiteral("sin precio") : l.viejo ? QStringLiteral("precio viejo") : QString()});
    for (const ManoDeObraPartida &m : p.manoDeObra) {
        const Partida &partida = obra.partidas[m.partida];
        const QString nombre = partida.nombre.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(partida.nombre);
        csv += fila({QStringLiteral("Mano de obra, partida %1%2").arg(m.partida + 1).arg(nombre), familiaManoDeObra(m.familia) + QStringLiteral(", m²"),
                     textoNumero(m.superficie), importeCsv(m.precioM2, locale),
                     importeCsv(m.importe, locale), QString(), QString(), m.precioM2 ? QString() : QStringLiteral("sin precio")});
    }
    const auto total = [&](const QString &nombre, Centavos c) {
        return fila({nombre, QString(), QString(), QString(), numeroCsv(c, locale), QString(), QString(), QString()});
    };
    csv += total(QStringLiteral("Materiales"), p.totalMateriales);
    csv += total(QStringLiteral("Mano de obra"), p.totalManoDeObra);
    csv += total(QStringLiteral("Subtotal"), p.subtotal);
    if (obra.cotizacion.margen)
        csv += total(QStringLiteral("Margen %1 %").arg(textoPorcentaje(*obra.cotizacion.margen, locale)), p.margen);
    if (obra.cotizacion.impuesto)
        csv += total(QStringLiteral("Impuesto %1 %").arg(textoPorcentaje(*obra.cotizacion.impuesto, locale)), p.impuesto);
    csv += fila({p.incompleto() ? QStringLiteral("Total (incompleto)") : QStringLiteral("Total"), QString(), QString(),
                 QString(), numeroCsv(p.total, locale), QString(), QString(),
                 p.incompleto() ? QStringLiteral("%1 sin precio").arg(p.sinPrecio) : QString()});
    return csv;
}

QStringList faltasPresupuesto(const Presupuesto &p, int diasVigencia)
{
    QStringList r;
    for (const LineaPresupuesto &l : p.materiales) {
        const QString producto = QStringLiteral("%1 (%2)").arg(l.material, l.medida);
        if (!l.precioUnitario)
            r << QStringLiteral("Sin precio: %1").arg(producto);
        else if (l.viejo)
            r << QStringLiteral("Precio viejo, del %1 (vale %2 días): %3")
                     .arg(l.fecha.toString(QStringLiteral("dd/MM/yyyy")))
                     .arg(diasVigencia)
                     .arg(producto);
    }
    QStringList familias;
    for (const ManoDeObraPartida &m : p.manoDeObra)
        if (!m.precioM2 && !familias.contains(familiaManoDeObra(m.familia)))
            familias << familiaManoDeObra(m.familia);
    for (const QString &f : familias)
        r << QStringLiteral("Sin precio: mano de obra por m² de %1").arg(f.toLower());
    return r;
}

int ordenPresupuesto(const QString &rutaObra, const QString &carpetaPrograma, const QString &rutaLista, const QDate &hoy,
                     QTextStream &salida, QTextStream &errores)
{
    return correrOrdenObra(rutaObra, carpetaPrograma, salida, errores, [&](const Obra &obra, const Conexion &cn) {
        try {
            const ListaPrecios lista = abrirListaPrecios(rutaLista);
            // Un total que no entra en la cuenta es una falla de la obra, como un archivo malo.
            const Presupuesto p = presupuestoObra(materialesObra(cn, obra), obra, lista, hoy);
            return ResultadoOrden{csvPresupuesto(p, obra), faltasPresupuesto(p, lista.diasVigencia)};
        } catch (const ErrorPrecios &e) {
            throw ErrorObra(e.mensaje());
        }
    });
}

} // namespace tabicor
