#include "tabla_materiales.h"

#include "catalog/error_catalogo.h"

#include <cmath>

namespace tabicor {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kColumnasReporte = 4;
} // namespace

int redondearTwips(double valor)
{
    return static_cast<int>(std::nearbyint(valor)); // el redondeo por omisión lleva las mitades al par
}

QStringList lineasPlantilla(const QString &texto)
{
    return texto.isEmpty() ? QStringList() : texto.split(kCrLf);
}

QString ajustarTextoGrilla(const QString &strTexto, double anchoMaximo, const std::function<double(const QString &)> &ancho)
{
    QString resultado;
    QString linea;
    auto cerrar = [&] {
        if (!resultado.isEmpty())
            resultado += kCrLf + linea;
        else
            resultado = linea;
    };
    for (const QString &palabra : strTexto.split(u' ')) {
        if (ancho(linea + u' ' + palabra) > anchoMaximo) {
            cerrar();
            linea = palabra;
        } else if (linea.isEmpty()) {
            linea = palabra;
        } else {
            linea += u' ' + palabra;
        }
    }
    if (!linea.isEmpty())
        cerrar();
    return resultado;
}

void armarTablaMateriales(const QString &grilla, const QString &texto2, const MedidorTexto &medidor,
                          double anchoTexto, GrillaReporte &reporte, GrillaVisible &visible)
{
    const QStringList lineas = lineasPlantilla(grilla);
    if (lineas.isEmpty())
        throw ErrorCatalogo(QStringLiteral("la plantilla de cálculo no tiene tabla de materiales"));

    std::vector<QStringList> campos;
    for (int k = 0; k < lineas.size(); ++k) {
        QStringList f = lineas[k].split(u'\t');
        for (QString &c : f)
            c = c.trimmed();
        while (f.size() > kColumnasReporte && f.last().isEmpty())
            f.removeLast();
        if (f.size() > kColumnasReporte)
            throw ErrorCatalogo(QStringLiteral("la línea %1 de la tabla de materiales tiene %2 columnas y "
                                                  "se admiten cuatro: «%3»")
                                       .arg(k + 1)
                                       .arg(f.size())
                                       .arg(lineas[k].simplified().left(60)));
        campos.push_back(f);
    }

    GrillaReporte rep = reporte; // los anchos que los títulos no alcanzan quedan como estaban
    rep.columnasFijas = 0;
    rep.filasFijas = 1;
    rep.dimensionar(static_cast<int>(campos.size()) + 1, kColumnasReporte);

    GrillaVisible vis;
    vis.filasFijas = 1;
    vis.filas.resize(campos.size());

    for (size_t k = 0; k < campos.size(); ++k) {
        for (int j = 0; j < campos[k].size(); ++j) {
            const QString &c = campos[k][j];
            const int w = redondearTwips(1.5 * medidor.ancho(c));
            int &ancho = rep.anchoColumna[static_cast<size_t>(j)];
            if (k == 0 || w > ancho)
                ancho = w;
            rep.textos[k + 1][static_cast<size_t>(j)] = c;
            if (j == 3) {
                vis.filas[k].texto = c;
                vis.filas[k].alineacion = k == 0 ? GrillaReporte::Centro : GrillaReporte::Izquierda;
            }
        }
        if (k == 0)
            vis.filas[k].alineacion = GrillaReporte::Centro;
    }

    for (const QString &linea : lineasPlantilla(texto2)) {
        GrillaVisible::Fila f;
        f.texto = ajustarTextoGrilla(linea, anchoTexto, medidor.ancho);
        f.alto = redondearTwips(1.3 * medidor.alto(f.texto));
        f.alineacion = GrillaReporte::Izquierda;
        vis.filas.push_back(f);
    }

    reporte = std::move(rep);
    visible = std::move(vis);
}

} // namespace tabicor
