/*
 * Groups the pieces of every partida by profile and bar length, packs them into bars with
 * empaquetarPiezas, and turns the resulting CortesPerfil list into a spreadsheet sheet or CSV
 * text. cortesObra makes two passes over the partidas. The first collects each profile's pieces
 * and the bars each partida asks for on its own. The second adds up what the same product needs
 * without pieces, so sinCortar is filled before packing. hojaCortes and csvCortes only read that
 * list, naming each piece's partida by its index into `nombres`.
 */
#include "cortes_obra.h"

#include "calc/redondeo.h"

#include <QHash>
#include <QLocale>

namespace tabicor {

std::vector<CortesPerfil> cortesObra(const std::vector<std::vector<CantidadMaterial>> &partidas)
{
    std::vector<CortesPerfil> cortes;
    std::vector<std::vector<Pieza>> piezas;
    QHash<QString, size_t> indice;
    for (size_t i = 0; i < partidas.size(); ++i) {
        for (const CantidadMaterial &c : partidas[i]) {
            // Entries without pieces or without a positive bar length are not cut here; the second
            // pass counts the ones without pieces.
            if (c.piezasMm.empty() || c.largoBarraMm <= 0)
                continue;
            // The tab and the bar length make the same product with two different bar lengths into
            // two separate profiles, cut apart from each other.
            const QString k = claveProducto(c.material, c.medida) + QChar(u'\t') + QString::number(c.largoBarraMm);
            if (!indice.contains(k)) {
                indice.insert(k, cortes.size());
                cortes.push_back({c.material.simplified(), c.medida.simplified(), c.largoBarraMm, {}, 0, true});
                piezas.emplace_back();
            }
            const size_t g = indice.value(k);
            // porSeparado keeps growing even after the piece list is dropped, so it stays the
            // count used for an incomplete profile.
            cortes[g].porSeparado += static_cast<int>(c.cantidad);
            // Once the pieces would pass kMaximoPiezasObra, the profile is marked incomplete and
            // its memory is released. completa never turns back to true, so later partidas only
            // add to porSeparado.
            if (piezas[g].size() + c.piezasMm.size() > kMaximoPiezasObra) {
                cortes[g].completa = false;
                piezas[g].clear();
                piezas[g].shrink_to_fit();
            }
            if (!cortes[g].completa)
                continue;
            // Each piece keeps the index of its partida. Partidas are walked in order, so the
            // pieces of one partida end up next to each other, which the per-partida repacking
            // below relies on.
            for (const int mm : c.piezasMm)
                piezas[g].push_back({mm, static_cast<int>(i)});
        }
    }
    // Lo que la tabla pide del mismo producto sin piezas se suma en la obra y se redondea una vez.
    QHash<QString, double> porTasa;
    for (const std::vector<CantidadMaterial> &partida : partidas)
        for (const CantidadMaterial &c : partida)
            if (c.piezasMm.empty())
                porTasa[claveProducto(c.material, c.medida)] += c.cantidad;
    for (size_t g = 0; g < cortes.size(); ++g) {
        // This lookup uses the key without the bar length, so every profile of that product gets
        // the same sinCortar.
        const auto tasa = porTasa.constFind(claveProducto(cortes[g].material, cortes[g].medida));
        if (tasa != porTasa.cend())
            cortes[g].sinCortar = static_cast<int>(redondearCantidad(*tasa));
        if (!cortes[g].completa)
            continue;
        cortes[g].barras = empaquetarPiezas(piezas[g], cortes[g].largoBarraMm);
        // Example: partidas asking for 2 and 1 bars give porSeparado 3. A joint packing into 3 or
        // fewer bars is kept; one into 4 is replaced.
        if (static_cast<int>(cortes[g].barras.size()) <= cortes[g].porSeparado)
            continue;
        // Cortar juntas no mejoró: cada partida con sus barras.
        std::vector<Barra> separadas;
        size_t desde = 0;
        // Walks runs of equal partida index; each run is packed on its own and its bars are
        // appended in partida order.
        while (desde < piezas[g].size()) {
            size_t hasta = desde;
            while (hasta < piezas[g].size() && piezas[g][hasta].partida == piezas[g][desde].partida)
                ++hasta;
            const std::vector<Barra> deUna =
                empaquetarPiezas({piezas[g].begin() + static_cast<std::ptrdiff_t>(desde), piezas[g].begin() + static_cast<std::ptrdiff_t>(hasta)},
                                 cortes[g].largoBarraMm);
            separadas.insert(separadas.end(), deUna.begin(), deUna.end());
            desde = hasta;
        }
        cortes[g].barras = std::move(separadas);
    }
    return cortes;
}

QString textoMetros(int mm)
{
    // Uses the default locale: 1700 mm gives "1,70" where the decimal separator is a comma, and
    // "1.70" otherwise.
    return QLocale().toString(mm / 1000.0, 'f', 2);
}

QString textoSinCortar(const CortesPerfil &c)
{
    // Gives empty text when the table asks for no extra bars, so callers can test the result for
    // emptiness.
    if (c.sinCortar <= 0)
        return {};
    return QStringLiteral("Además, %1 %2 que la tabla pide por m² y no por piezas: el catálogo no da sus largos, así que "
                          "no se cortan aquí.")
        .arg(c.sinCortar)
        .arg(c.sinCortar == 1 ? QStringLiteral("barra") : QStringLiteral("barras"));
}

HojaPlanilla hojaCortes(const std::vector<CortesPerfil> &cortes, const QStringList &nombres)
{
    const auto texto = [](const QString &t) { return CeldaPlanilla::deTexto(t); };
    const auto metros = [](int mm) { return CeldaPlanilla::deNumero(mm / 1000.0, 2); };
    HojaPlanilla hoja{QStringLiteral("Cortes"), {}};
    std::vector<CeldaPlanilla> titulos;
    for (const char *t : {"Perfil", "Barra", "Largo de barra", "Partida", "Pieza", "Sobrante"})
        titulos.push_back(texto(QString::fromUtf8(t)));
    hoja.filas.push_back(std::move(titulos));
    for (const CortesPerfil &c : cortes) {
        const QString perfil = c.material + QStringLiteral(" (") + c.medida + u')';
        // Bars are numbered from 1 within each profile; the leftover is written once, on the row
        // of the bar's first piece.
        for (size_t b = 0; b < c.barras.size(); ++b) {
            const Barra &barra = c.barras[b];
            for (size_t k = 0; k < barra.piezas.size(); ++k) {
                const Pieza &p = barra.piezas[k];
                // nombres.value gives an empty name when a piece's partida index falls outside
                // `nombres`.
                hoja.filas.push_back({texto(perfil), CeldaPlanilla::deNumero(static_cast<double>(b + 1)), metros(c.largoBarraMm),
                                      texto(nombres.value(p.partida)), metros(p.largoMm),
                                      k == 0 ? metros(barra.sobranteMm) : texto({})});
            }
        }
        // The extra uncut bars get one summary row after the cut bars of the same profile.
        if (c.sinCortar > 0)
            hoja.filas.push_back({texto(perfil), texto(QStringLiteral("%1 sin cortar").arg(c.sinCortar)), metros(c.largoBarraMm),
                                  texto({}), texto(textoSinCortar(c)), texto({})});
    }
    return hoja;
}

QString csvCortes(const std::vector<CortesPerfil> &cortes, const QStringList &nombres)
{
    return csvDeHoja(hojaCortes(cortes, nombres));
}

} // namespace tabicor
