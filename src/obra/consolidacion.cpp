#include "consolidacion.h"

#include "cortes_obra.h"
#include "calc/redondeo.h"
#include "catalog/valor.h"

#include <QHash>

namespace tabicor {

QString campoCsv(const QString &t)
{
    if (!t.contains(u';') && !t.contains(u'"') && !t.contains(u'\n') && !t.contains(u'\r'))
        return t;
    return u'"' + QString(t).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString claveMaterial(const QString &material, const QString &medida)
{
    return material.simplified().toCaseFolded() + QChar(u'\t') + medida.simplified().toCaseFolded();
}

std::vector<MaterialObra> consolidar(const std::vector<std::vector<CantidadMaterial>> &partidas)
{
    std::vector<MaterialObra> materiales;
    std::vector<double> sumas;
    std::vector<double> barras; // de los perfiles contados por piezas, cortados en toda la obra
    QHash<QString, size_t> indice;
    const auto material = [&](const QString &nombre, const QString &medida) {
        const QString k = claveMaterial(nombre, medida);
        if (!indice.contains(k)) {
            indice.insert(k, materiales.size());
            materiales.push_back({nombre.simplified(), medida.simplified(), 0, 0});
            sumas.push_back(0);
            barras.push_back(0);
        }
        return indice.value(k);
    };
    for (const auto &partida : partidas) {
        // Dentro de una partida un material que aparece dos veces ya se sumaba antes de redondear.
        QHash<size_t, double> dePartida;
        for (const CantidadMaterial &c : partida) {
            const size_t m = material(c.material, c.medida);
            if (c.piezasMm.empty())
                sumas[m] += c.cantidad;
            dePartida[m] += c.cantidad;
        }
        for (auto it = dePartida.cbegin(); it != dePartida.cend(); ++it)
            materiales[it.key()].porSeparado += redondearCantidad(it.value());
    }
    for (const CortesPerfil &c : cortesObra(partidas))
        barras[material(c.material, c.medida)] += c.totalBarras();
    for (size_t i = 0; i < materiales.size(); ++i)
        materiales[i].cantidad = redondearCantidad(sumas[i]) + barras[i];
    return materiales;
}

QString csvMateriales(const std::vector<MaterialObra> &materiales)
{
    QString csv = QStringLiteral("Material;Medida;Cantidad\n");
    for (const MaterialObra &m : materiales)
        csv += campoCsv(m.material) + u';' + campoCsv(m.medida) + u';' + campoCsv(textoNumero(m.cantidad)) + u'\n';
    return csv;
}

} // namespace tabicor
