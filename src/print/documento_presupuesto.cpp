#include "documento_presupuesto.h"

#include "catalog/valor.h"
#include "diseno.h"
#include "documento_obra.h"
#include "documentos.h"
#include "grilla_tabla.h"
#include "precios/cotizar.h"

#include <QLocale>
#include <algorithm>

namespace tabicor {

namespace {

QString textoFecha(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("--------");
}

QString importeOFalta(const std::optional<Centavos> &c)
{
    return c ? textoDinero(*c) : QStringLiteral("sin precio");
}

} // namespace

QStringList lineasTotales(const Presupuesto &p, const std::optional<qint64> &margen, const std::optional<qint64> &impuesto)
{
    QStringList r;
    r << QStringLiteral("Materiales: %1").arg(textoDinero(p.totalMateriales));
    r << QStringLiteral("Mano de obra: %1").arg(textoDinero(p.totalManoDeObra));
    r << QStringLiteral("Subtotal: %1").arg(textoDinero(p.subtotal));
    if (margen)
        r << QStringLiteral("Margen (%1 %): %2").arg(textoPorcentaje(*margen), textoDinero(p.margen));
    if (impuesto)
        r << QStringLiteral("IVA (%1 %): %2").arg(textoPorcentaje(*impuesto), textoDinero(p.impuesto));
    if (p.incompleto())
        r << QStringLiteral("Total incompleto: %1 (%2 sin precio)")
                 .arg(textoDinero(p.total))
                 .arg(p.sinPrecio == 1 ? QStringLiteral("1 línea") : QStringLiteral("%1 líneas").arg(p.sinPrecio));
    else
        r << QStringLiteral("Total: %1").arg(textoDinero(p.total));
    return r;
}

void imprimirPresupuesto(Impresora &imp, double &dblMargenIzq, const DatosPresupuesto &datos)
{
    imprimirCaratulaObra(imp, dblMargenIzq, QStringLiteral("Hoja interna: "),
                         datos.nombreObra.isEmpty() ? QStringLiteral("Obra sin nombre") : datos.nombreObra);
    const Presupuesto &p = datos.presupuesto;
    imp.setFontBold(true);
    ImprimirLinea(imp, 1.4, QStringLiteral("Para quien presupuesta: no se entrega al cliente."));
    imp.setFontBold(false);
    ImprimirLinea(imp, 1.4, QStringLiteral("Cliente: %1").arg(datos.cliente.isEmpty() ? QStringLiteral("--------") : datos.cliente));
    ImprimirLinea(imp, 1.4, QStringLiteral("Fecha: %1").arg(textoFecha(datos.fecha)));
    ImprimirLinea(imp, 1.4, QStringLiteral("Validez: %1 días (hasta el %2)")
                                .arg(datos.diasValidez)
                                .arg(textoFecha(datos.fecha.addDays(datos.diasValidez))));
    if (!datos.vencida.isEmpty())
        ImprimirLinea(imp, 1.4, datos.vencida);
    ImprimirLinea(imp, 1.4, QStringLiteral("Precio más viejo usado: %1").arg(p.precioMasViejo.isValid() ? textoFecha(p.precioMasViejo)
                                                                                                        : QStringLiteral("ninguno")));
    imp.setFontSize(8);
    imp.Print();
    imprimirBloque(imp, 1.4, QStringLiteral("Cada importe es la cantidad por el precio unitario, redondeado una vez al centavo; "
                                            "los totales son sumas de esos importes. El margen se aplica sobre materiales y mano "
                                            "de obra, y el impuesto sobre eso más el margen."));

    imp.Print();
    tituloSeccionObra(imp, dblMargenIzq, QStringLiteral("1.  Partidas"));
    for (const QString &partida : datos.partidas)
        imprimirBloque(imp, dblMargenIzq, partida);
    for (const QString &aviso : datos.avisos)
        imprimirBloque(imp, dblMargenIzq, aviso);

    imp.Print();
    tituloSeccionObra(imp, dblMargenIzq, QStringLiteral("2.  Materiales"));
    std::vector<std::vector<QString>> filas;
    for (const LineaPresupuesto &l : p.materiales)
        if (l.sePide())
            filas.push_back({l.material, l.medida, textoNumero(l.cantidad), importeOFalta(l.precioUnitario), importeOFalta(l.importe),
                             l.fecha.isValid() ? textoFecha(l.fecha) : QString(), estadoLinea(l)});
    imp.setFontName(QStringLiteral("Arial"));
    ImprimirGrilla(imp, dblMargenIzq,
                   grillaTabla(imp, {QStringLiteral("Material"), QStringLiteral("Medida"), QStringLiteral("Cantidad"),
                                QStringLiteral("Precio unit."), QStringLiteral("Importe"), QStringLiteral("Fecha del precio"),
                                QStringLiteral("Estado")},
                          filas, 2));
    imp.setFontName(QStringLiteral("Arial"));
    imp.setFontSize(8);
    if (p.preciosViejos > 0) {
        imp.Print();
        imprimirBloque(imp, dblMargenIzq, QStringLiteral("Precio viejo: de hace más de %1 días; conviene confirmarlo con el proveedor.")
                                              .arg(datos.diasVigencia));
    }

    imp.Print();
    tituloSeccionObra(imp, dblMargenIzq, QStringLiteral("3.  Mano de obra"));
    filas.clear();
    for (const ManoDeObraPartida &m : p.manoDeObra)
        if (m.sePide())
            filas.push_back({QString::number(m.partida + 1), familiaManoDeObra(m.familia), textoNumero(m.superficie),
                             importeOFalta(m.precioM2), importeOFalta(m.importe)});
    imp.setFontName(QStringLiteral("Arial"));
    ImprimirGrilla(imp, dblMargenIzq,
                   grillaTabla(imp, {QStringLiteral("Partida"), QStringLiteral("Familia"), QStringLiteral("Superficie (m²)"),
                                QStringLiteral("Precio por m²"), QStringLiteral("Importe")},
                          filas, 2));

    imp.Print();
    tituloSeccionObra(imp, dblMargenIzq, QStringLiteral("4.  Totales"));
    imp.setFontSize(10);
    const QStringList totales = lineasTotales(p, datos.margen, datos.impuesto);
    for (int i = 0; i < totales.size(); ++i) {
        imp.setFontBold(i + 1 == totales.size());
        ImprimirLinea(imp, dblMargenIzq + 0.4, totales[i]);
    }
    imp.setFontBold(false);
    imp.setFontSize(8);
    if (p.incompleto()) {
        imp.Print();
        imprimirBloque(imp, dblMargenIzq, QStringLiteral("El total no incluye las líneas marcadas «sin precio»."));
    }
    imp.EndDoc();
}

} // namespace tabicor
