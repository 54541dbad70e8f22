#include "documento_obra.h"

#include "catalog/valor.h"
#include "diseno.h"
#include "documentos.h"

#include <algorithm>

namespace tabicor {

GrillaReporte grillaMaterialesObra(Impresora &imp, const std::vector<MaterialObra> &materiales)
{
    GrillaReporte g;
    g.dimensionar(static_cast<int>(materiales.size()) + 2, 4);
    const QStringList encabezado{QStringLiteral("Material"), QStringLiteral("Medida"), QStringLiteral("Cantidad"),
                                 QStringLiteral("Por partida")};
    for (int c = 0; c < 4; ++c)
        g.textos[1][static_cast<size_t>(c)] = encabezado[c];
    for (size_t i = 0; i < materiales.size(); ++i) {
        g.textos[i + 2] = {materiales[i].material, materiales[i].medida, textoNumero(materiales[i].cantidad),
                           textoNumero(materiales[i].porSeparado)};
    }
    const QString fuente = imp.FontName();
    const double puntos = imp.FontSize();
    imp.setFontName(QStringLiteral("Line Printer"));
    imp.setFontSize(8);
    for (int c = 0; c < 4; ++c) {
        double ancho = 0;
        for (int r = 1; r < g.filas; ++r)
            ancho = std::max(ancho, imp.TextWidth(g.texto(r, c)));
        g.anchoColumna[static_cast<size_t>(c)] = static_cast<int>(redondear(ancho * 1.5));
        g.alineacionColumna[static_cast<size_t>(c)] = c >= 2 ? GrillaReporte::Derecha : GrillaReporte::Izquierda;
    }
    imp.setFontName(fuente);
    imp.setFontSize(puntos);
    return g;
}

static QString tituloCortes(const CortesPerfil &c)
{
    return QStringLiteral("%1 (%2): %3 %4").arg(c.material, c.medida).arg(c.barrasPedidas())
        .arg(c.barrasPedidas() == 1 ? QStringLiteral("barra") : QStringLiteral("barras"));
}

static QString lineaBarra(const Barra &b, size_t numero, const QStringList &nombres)
{
    QStringList piezas;
    for (const Pieza &p : b.piezas)
        piezas << QStringLiteral("%1 %2 m").arg(nombres.value(p.partida), textoMetros(p.largoMm));
    return QStringLiteral("Barra %1: %2; sobran %3 m").arg(numero).arg(piezas.join(QStringLiteral(" + ")), textoMetros(b.sobranteMm));
}

QStringList lineasCortes(const std::vector<CortesPerfil> &cortes, const QStringList &nombres)
{
    QStringList lineas;
    for (const CortesPerfil &c : cortes) {
        lineas << tituloCortes(c);
        if (!c.completa)
            lineas << QStringLiteral("    Demasiadas piezas para listarlas: se piden las barras de cada partida por separado.");
        for (size_t b = 0; b < c.barras.size(); ++b)
            lineas << QStringLiteral("    ") + lineaBarra(c.barras[b], b + 1, nombres);
        if (const QString porque = textoSinCortar(c); !porque.isEmpty())
            lineas << QStringLiteral("    ") + porque;
    }
    return lineas;
}

void tituloSeccionObra(Impresora &imp, double margen, const QString &texto)
{
    imp.setFontName(QStringLiteral("Arial"));
    imp.setFontSize(11);
    imp.setFontBold(true);
    ImprimirLinea(imp, margen, texto);
    const double y = imp.CurrentY();
    imp.Line(twipsDeCm(margen), y, imp.ScaleWidth() - twipsDeCm(0.8), y);
    imp.setCurrentY(y + twipsDeCm(0.3));
    imp.setFontBold(false);
    imp.setFontSize(8);
}

double imprimirCaratulaObra(Impresora &imp, double &dblMargenIzq, const QString &titulo, QString nombre)
{
    if (tamanoImagen(kRecursoLogo).isEmpty())
        throw ErrorImpresion(QStringLiteral("No se encuentra la imagen %1.").arg(kRecursoLogo));
    dblMargenIzq = 1.0;
    const double x0 = twipsDeCm(dblMargenIzq);
    const double xr = imp.ScaleWidth() - twipsDeCm(0.8);
    double y = twipsDeCm(0.8);
    imp.PaintPicture(kRecursoLogo, twipsDeCm(1.0), y);
    y += tamanoImagen(kRecursoLogo).height() + twipsDeCm(0.5);
    imp.Box(x0, y, xr, y + twipsDeCm(1.0));
    imp.setFontName(QStringLiteral("Arial"));
    imp.setFontSize(16);
    imp.setFontBold(false);
    imp.setCurrentX(x0 + twipsDeCm(1.0));
    imp.setCurrentY(y + twipsDeCm(0.2));
    // El nombre lo escribe el usuario: si no cabe en el recuadro se acorta, nunca sale de él.
    while (nombre.size() > 1 && imp.TextWidth(titulo + nombre) > xr - x0 - twipsDeCm(1.4))
        nombre = nombre.left(nombre.size() - 2) + QStringLiteral("…");
    imp.Print(titulo + nombre);
    y += twipsDeCm(1.6);
    imp.setFontSize(11);
    imp.setCurrentY(y);
    return y;
}

void imprimirObra(Impresora &imp, double &dblMargenIzq, const DatosInformeObra &datos)
{
    // Carátula: el logo, el nombre de la obra en su recuadro y la fecha.
    imprimirCaratulaObra(imp, dblMargenIzq, QStringLiteral("Obra: "),
                         datos.nombre.isEmpty() ? QStringLiteral("Obra sin nombre") : datos.nombre);
    ImprimirLinea(imp, 1.4, QStringLiteral("Fecha: %1").arg(datos.fecha.isValid() ? datos.fecha.toString(QStringLiteral("dd/MM/yyyy"))
                                                                                  : QStringLiteral("--------")));
    ImprimirLinea(imp, 1.4, QStringLiteral("Partidas: %1").arg(datos.partidas.size()));
    imp.setFontSize(8);
    imp.Print();
    imprimirBloque(imp, 1.4, QStringLiteral("Cada material se suma sobre todas las partidas antes de redondearlo a su unidad de venta. "
                                            "La columna «Por partida» muestra lo que daría redondear cada partida por separado."));

    // La tabla sigue en la misma hoja: una carátula de tres líneas sola sería una hoja desperdiciada.
    imp.Print();
    tituloSeccionObra(imp, dblMargenIzq, QStringLiteral("1.  Materiales de toda la obra"));
    imp.setFontName(QStringLiteral("Arial"));
    ImprimirGrilla(imp, dblMargenIzq, grillaMaterialesObra(imp, datos.materiales));
    imp.setFontName(QStringLiteral("Arial"));
    imp.setFontSize(8);
    if (!datos.avisos.isEmpty())
        imp.Print();
    for (const QString &aviso : datos.avisos)
        imprimirBloque(imp, dblMargenIzq, aviso);
    imp.Print();
    tituloSeccionObra(imp, dblMargenIzq, QStringLiteral("2.  Partidas"));
    for (const QString &partida : datos.partidas)
        imprimirBloque(imp, dblMargenIzq, partida);
    if (!datos.cortes.empty()) {
        imp.Print();
        tituloSeccionObra(imp, dblMargenIzq, QStringLiteral("3.  Lista de cortes"));
        imprimirBloque(imp, dblMargenIzq, QStringLiteral("Las piezas de cada perfil de todas las partidas, cortadas juntas de las "
                                                         "barras que pide la tabla de materiales."));
        imp.Print();
        for (const QString &linea : lineasCortes(datos.cortes, datos.nombresCortes))
            imprimirBloque(imp, dblMargenIzq + (linea.startsWith(u' ') ? 0.5 : 0.0), linea.trimmed());
    }
    imp.EndDoc();
}

} // namespace tabicor
