#include "consolidacion.h"

#include "calc/redondeo.h"
#include "catalog/valor.h"

#include <QHash>

namespace tabicor {

namespace {

QString campoCsv(const QString &t)
{
    if (!t.contains(u';') && !t.contains(u'"') && !t.contains(u'\n') && !t.contains(u'\r'))
        return t;
    return u'"' + QString(t).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

QString claveMaterial(const QString &material, const QString &medida)
{
    return material.simplified().toCaseFolded() + QChar(u'\t') + medida.simplified().toCaseFolded();
}

std::vector<MaterialObra> consolidar(const std::vector<std::vector<CantidadMaterial>> &partidas)
{
    std::vector<MaterialObra> materiales;
    std::vector<double> sumas;
    QHash<QString, size_t> indice;
    for (const auto &partida : partidas) {
        // Dentro de una partida un material que aparece dos veces ya se sumaba antes de redondear.
        QHash<QString, double> dePartida;
        for (const CantidadMaterial &c : partida) {
            const QString k = claveMaterial(c.material, c.medida);
            if (!indice.contains(k)) {
                indice.insert(k, materiales.size());
                materiales.push_back({c.material.simplified(), c.medida.simplified(), 0, 0});
                sumas.push_back(0);
            }
            sumas[indice.value(k)] += c.cantidad;
            dePartida[k] += c.cantidad;
        }
        for (auto it = dePartida.cbegin(); it != dePartida.cend(); ++it)
            materiales[indice.value(it.key())].porSeparado += redondearCantidad(it.value());
    }
    for (size_t i = 0; i < materiales.size(); ++i)
        materiales[i].cantidad = redondearCantidad(sumas[i]);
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
