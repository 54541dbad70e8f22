#include "cortes.h"

#include <algorithm>
#include <map>

namespace tabicor {

namespace {

// Las barras abiertas por lo que les queda libre: la búsqueda del menor lugar que alcanza es un
// lower_bound.
template<typename Colocar>
int repartir(std::vector<int> largos, int largoBarraMm, Colocar colocar)
{
    std::sort(largos.begin(), largos.end(), std::greater<>());
    std::multimap<int, int> libres; // lo libre -> número de barra
    int barras = 0;
    for (size_t i = 0; i < largos.size(); ++i) {
        const int largo = largos[i];
        int barra = 0;
        const auto lugar = libres.lower_bound(largo);
        if (lugar != libres.end() && largo <= largoBarraMm) {
            barra = lugar->second;
            const int queda = lugar->first - largo;
            libres.erase(lugar);
            libres.emplace(queda, barra);
        } else {
            barra = barras++;
            libres.emplace(largoBarraMm - largo, barra);
        }
        colocar(i, barra);
    }
    return barras;
}

} // namespace

std::vector<Barra> empaquetarPiezas(std::vector<Pieza> piezas, int largoBarraMm)
{
    // Un orden estable por largo, así la lista sale igual cada vez.
    std::stable_sort(piezas.begin(), piezas.end(), [](const Pieza &a, const Pieza &b) { return a.largoMm > b.largoMm; });
    std::vector<int> largos;
    largos.reserve(piezas.size());
    for (const Pieza &p : piezas)
        largos.push_back(p.largoMm);
    std::vector<Barra> barras;
    repartir(largos, largoBarraMm, [&](size_t i, int barra) {
        if (static_cast<size_t>(barra) >= barras.size())
            barras.push_back({{}, largoBarraMm});
        barras[static_cast<size_t>(barra)].piezas.push_back(piezas[i]);
        barras[static_cast<size_t>(barra)].sobranteMm -= piezas[i].largoMm;
    });
    return barras;
}

int contarBarras(std::vector<int> largosMm, int largoBarraMm)
{
    return repartir(std::move(largosMm), largoBarraMm, [](size_t, int) {});
}

int trozarTramo(int largoMm, int largoBarraMm, int solapeMm, std::vector<int> &piezas)
{
    int empalmes = 0;
    int resto = largoMm;
    while (resto > largoBarraMm) {
        piezas.push_back(largoBarraMm);
        resto -= largoBarraMm - solapeMm;
        ++empalmes;
    }
    if (resto > 0)
        piezas.push_back(resto);
    return empalmes;
}

} // namespace tabicor
