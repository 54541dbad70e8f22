#include "cortes.h"

#include "medir.h"

#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "obra/calculo_obra.h"
#include "obra/cortes_obra.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace banco {

int medirCortes(int corridas)
{
    tabicor::Conexion cn;
    if (!abrirCatalogoEnviado(cn))
        return 1;
    // 200 partidas: siete sistemas con perfiles por piezas, largos de 0,9 a 9,8 m y alturas de 2,4
    // a 4,0 m, siempre dentro de la altura de cada sistema; los cielorrasos, locales de ese largo y
    // de un ancho de 1,5 m más que esa altura, con su perímetro.
    struct Sistema
    {
        tabicor::Familia familia;
        int id;
        double alturaMaxima;
    };
    const Sistema sistemas[] = {{tabicor::Familia::Paredes, 3, 3.5},         {tabicor::Familia::Paredes, 8, 4.0},
                                {tabicor::Familia::Paredes, 10, 5.0},        {tabicor::Familia::Revestimientos, 101, 4.0},
                                {tabicor::Familia::Revestimientos, 104, 4.0}, {tabicor::Familia::Cielorrasos, 201, 9.0},
                                {tabicor::Familia::Cielorrasos, 203, 9.0}};
    const double alturas[] = {2.4, 2.6, 2.75, 3.0, 3.3, 4.0};
    tabicor::Obra obra;
    for (int i = 0; i < 200; ++i) {
        const Sistema &s = sistemas[i % 7];
        const double alto = std::min(alturas[(i / 5) % 6], s.alturaMaxima);
        const double largo = 0.9 + (i * 37 % 90) / 10.0;
        tabicor::Partida p;
        p.familia = s.familia;
        p.idSistema = s.id;
        p.longitud = largo;
        p.superficie = std::round(largo * alto * 100) / 100;
        if (p.familia == tabicor::Familia::Cielorrasos) {
            const double ancho = alto + 1.5;
            p.tipoCielorraso = tabicor::TipoCielorraso::JuntaTomada;
            p.superficie = std::round(largo * ancho * 100) / 100;
            p.longitud = 2 * (largo + ancho);
        }
        obra.partidas.push_back(p);
    }

    std::vector<std::vector<tabicor::CantidadMaterial>> partidas;
    Reloj calculo;
    for (const tabicor::Partida &p : obra.partidas)
        partidas.push_back(*tabicor::materialesPartida(cn, p));
    const double msCalculo = calculo.pared();

    size_t piezas = 0;
    for (const auto &m : partidas)
        for (const tabicor::CantidadMaterial &c : m)
            piezas += c.piezasMm.size();
    std::vector<double> pared;
    std::vector<double> cpu;
    int barras = 0;
    for (int c = 0; c < corridas + 1; ++c) {
        Reloj reloj;
        const auto cortes = tabicor::cortesObra(partidas);
        const double ms = reloj.pared();
        const double msCpu = reloj.cpuUsada();
        barras = 0;
        for (const auto &x : cortes)
            barras += x.totalBarras();
        if (c > 0) { // la primera calienta
            pared.push_back(ms);
            cpu.push_back(msCpu);
        }
    }
    std::printf("lista de cortes de una obra de %zu partidas (%zu piezas, %d barras): mediana %.2f ms, CPU %.2f ms (%d corridas)\n",
                obra.partidas.size(), piezas, barras, mediana(pared), mediana(cpu), corridas);
    std::printf("  el cálculo de las 200 partidas con el catálogo, antes de cortar: %.1f ms (una corrida)\n", msCalculo);
    std::printf("  objetivo < 100 ms: %s\n", mediana(pared) < 100 ? "cumplido" : "NO cumplido");
    return 0;
}

} // namespace banco
