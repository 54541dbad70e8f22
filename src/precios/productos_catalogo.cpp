#include "productos_catalogo.h"

#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "obra/calculo_obra.h"

#include <QSet>
#include <algorithm>

namespace tabicor {

std::vector<ProductoCatalogo> productosCatalogo(const Conexion &cn)
{
    std::vector<ProductoCatalogo> productos;
    QSet<QString> vistos;
    for (const auto &[familia, tipo] : kClasesSistema) {
        Recordset ids = cn.consultar(QStringLiteral("SELECT Id FROM %1 ORDER BY Id").arg(tablasFamilia(familia, tipo).calculo));
        for (; !ids.eof(); ids.moveNext()) {
            Partida partida;
            partida.familia = familia;
            partida.tipoCielorraso = tipo;
            partida.idSistema = ids.campo(0);
            partida.superficie = 10;
            std::optional<std::vector<CantidadMaterial>> materiales;
            try {
                materiales = materialesPartida(cn, partida);
            } catch (const ErrorCatalogo &) {
                continue;
            }
            if (!materiales)
                continue;
            for (const CantidadMaterial &m : *materiales) {
                const QString k = claveMaterial(m.material, m.medida);
                if (m.material.trimmed().isEmpty() || vistos.contains(k))
                    continue;
                vistos.insert(k);
                productos.push_back({m.material.simplified(), m.medida.simplified()});
            }
        }
    }
    std::sort(productos.begin(), productos.end(), [](const ProductoCatalogo &a, const ProductoCatalogo &b) {
        const int c = QString::localeAwareCompare(a.material, b.material);
        return c != 0 ? c < 0 : QString::localeAwareCompare(a.medida, b.medida) < 0;
    });
    return productos;
}

} // namespace tabicor
