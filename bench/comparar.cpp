#include "comparar.h"

#include "medir.h"

#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "catalog/recordset.h"
#include "comparar/comparacion.h"
#include "obra/calculo_obra.h"

#include <QCoreApplication>
#include <cstdio>

namespace banco {

int medirComparacion(int corridas)
{
    tabicor::Conexion cn;
    if (!abrirCatalogoEnviado(cn))
        return 1;
    tabicor::Partida pared;
    pared.superficie = 10.4;
    pared.longitud = 4;
    pared.altura = 2.6;
    pared.aberturas.push_back({tabicor::TipoAbertura::Puerta, 0.9, 2.05, std::nullopt, 1});
    std::vector<tabicor::SistemaComparable> sistemas;
    tabicor::Recordset rs;
    for (rs.abrir(cn, QStringLiteral("SELECT Id FROM ParedesImpresion ORDER BY Id")); !rs.eof(); rs.moveNext())
        sistemas.push_back({tabicor::Familia::Paredes, tabicor::TipoCielorraso::Ninguno, rs.campo(0)});
    // Un precio para cada producto de cada pared: se mide la cuenta entera, no la de líneas sin precio.
    tabicor::ListaPrecios lista;
    const QDate hoy(2026, 12, 14);
    for (const tabicor::SistemaComparable &s : sistemas) {
        tabicor::Obra o;
        o.partidas.push_back(tabicor::partidaConSistema(pared, s));
        for (const tabicor::MaterialObra &m : tabicor::materialesObra(cn, o))
            lista.fijar({m.material, m.medida, 12'345, QStringLiteral("ARS"), hoy, QString()});
    }
    lista.manoDeObra.paredes = 450'000;

    std::vector<double> pared_ms;
    std::vector<double> cpu_ms;
    size_t filas = 0;
    int sinPrecio = 0;
    for (int c = 0; c < corridas + 1; ++c) {
        Reloj reloj;
        const tabicor::Comparacion comp = tabicor::compararSistemas(cn, pared, sistemas, tabicor::Cotizacion(), lista, hoy);
        const double ms = reloj.pared();
        const double msCpu = reloj.cpuUsada();
        filas = comp.filas.size();
        sinPrecio = 0;
        for (const tabicor::FilaComparacion &f : comp.filas)
            sinPrecio += f.sinPrecio + (f.calculada() ? 0 : 1);
        if (c > 0) { // la primera calienta
            pared_ms.push_back(ms);
            cpu_ms.push_back(msCpu);
        }
    }
    const double m = mediana(pared_ms);
    std::printf("comparación de %zu paredes (4 x 2,60 m con una puerta, con precios): mediana %.1f ms (CPU %.1f ms) "
                "en %d corridas; objetivo < 200 ms: %s\n",
                filas, m, mediana(cpu_ms), corridas, m < 200 ? "cumple" : "NO CUMPLE");
    if (sinPrecio != 0) {
        std::fprintf(stderr, "la comparación dejó %d líneas sin precio o sistemas sin calcular\n", sinPrecio);
        return 1;
    }
    return m < 200 ? 0 : 1;
}

} // namespace banco
