#include "aberturas_partida.h"

#include "calculo_obra.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "calc/redondeo.h"
#include "modelo/familia.h"

#include <QLocale>
#include <algorithm>

namespace tabicor {

Pano panoPartida(const Partida &partida)
{
    return panoDe(partida.superficie, partida.longitud, longitudPartida(partida).altura);
}

std::optional<ReglasAberturas> reglasAberturasPartida(const Conexion &cn, const Partida &partida)
{
    if (partida.familia == Familia::Cielorrasos)
        return std::nullopt;
    const std::optional<Sistema> sistema = sistemaPartida(cn, partida);
    if (!sistema || !sistema->tieneCalculo)
        return std::nullopt;
    return reglasAberturas(cn, sistema->plantilla);
}

QStringList detalleAberturas(const Conexion &cn, const Partida &partida)
{
    if ((partida.aberturas.empty() && partida.esquinas == 0) || partida.familia == Familia::Cielorrasos)
        return {};
    try {
        const std::optional<Sistema> sistema = sistemaPartida(cn, partida);
        if (!sistema || !sistema->tieneCalculo)
            return {};
        const Pano pano = panoPartida(partida);
        std::vector<PiezasPerfil> perfiles = piezasPano(reglasPerfiles(cn, sistema->plantilla), pano);
        return AberturasPartida(cn, sistema->plantilla, partida, pano, perfiles).detalle();
    } catch (const ErrorCatalogo &) {
        return {};
    }
}

QString claveAberturas(const Partida &partida)
{
    QStringList t{QString::number(partida.esquinas)};
    for (const Abertura &a : partida.aberturas)
        t << QStringLiteral("%1/%2/%3/%4/%5")
                 .arg(textoTipoAbertura(a.tipo), QString::number(a.ancho, 'g', 17), QString::number(a.alto, 'g', 17),
                      a.antepecho ? QString::number(*a.antepecho, 'g', 17) : QString())
                 .arg(a.cantidad);
    return t.join(u';');
}

QString razonAberturas(const Partida &partida)
{
    if (partida.aberturas.empty())
        return {};
    return validarAberturas(partida.aberturas, panoPartida(partida));
}

AberturasPartida::AberturasPartida(const Conexion &cn, const Valor &idPlantilla, const Partida &partida, const Pano &pano,
                                   std::vector<PiezasPerfil> &perfiles)
{
    if (partida.aberturas.empty() && partida.esquinas == 0)
        return;
    if (partida.familia == Familia::Cielorrasos)
        throw ErrorCatalogo(QStringLiteral("un cielorraso no lleva puertas, ventanas ni esquinas exteriores"));
    m_reglas = reglasAberturas(cn, idPlantilla);
    if (!m_reglas)
        throw ErrorCatalogo(QStringLiteral("el catálogo no tiene las reglas de las aberturas y las cantoneras para su "
                                           "sistema; quite sus aberturas y esquinas o use el catálogo que se entrega"));
    if (const QString razon = validarAberturas(partida.aberturas, pano); !razon.isEmpty())
        throw ErrorCatalogo(razon);
    m_efecto = aplicarAberturas(*m_reglas, partida.aberturas, std::clamp(partida.esquinas, 0, kMaximoEsquinas), pano, perfiles);
    m_superficie = partida.superficie;
    if (partida.superficie > 0)
        m_factorPlacas = std::max(0.0, partida.superficie - m_efecto.areaDescontada) / partida.superficie;
}

void AberturasPartida::ajustar(CantidadMaterial &m, const QString &rubro) const
{
    if (!m_reglas)
        return;
    if (claveTexto(rubro) == claveTexto(m_reglas->rubroPlacas))
        m.cantidad *= m_factorPlacas;
    else if (claveTexto(m.material) == claveTexto(m_reglas->cinta))
        m.cantidad += m_efecto.cintaVenta;
    else if (claveTexto(m.material) == claveTexto(m_reglas->masilla))
        m.cantidad += m_efecto.masillaVenta;
}

void AberturasPartida::agregarCantonera(std::vector<CantidadMaterial> &materiales) const
{
    if (!m_reglas || m_efecto.piezasCantonera.empty())
        return;
    CantidadMaterial c;
    c.material = m_reglas->cantonera;
    c.medida = medidaBarra(m_reglas->largoCantoneraMm);
    c.cantidad = m_efecto.barrasCantonera;
    c.piezasMm = m_efecto.piezasCantonera;
    c.largoBarraMm = m_reglas->largoCantoneraMm;
    c.antes = QStringLiteral("%1 (%2): ").arg(c.material, c.medida);
    c.despues = QStringLiteral(" u.");
    materiales.push_back(std::move(c));
}

void AberturasPartida::reescribirPagina(QString &grilla, QString &cierre, const std::vector<CantidadMaterial> &exactos) const
{
    if (!m_reglas)
        return;
    const QLocale loc;
    recorrerPedidos(grilla, [&](const QString &rubro, const PedidoLleno &pedido, QStringList &campos) {
        const bool placas = claveTexto(rubro) == claveTexto(m_reglas->rubroPlacas);
        const bool cinta = claveTexto(pedido.material) == claveTexto(m_reglas->cinta);
        const bool masilla = claveTexto(pedido.material) == claveTexto(m_reglas->masilla);
        if (!placas && !cinta && !masilla)
            return;
        const auto exacto = std::find_if(exactos.begin(), exactos.end(), [&](const CantidadMaterial &m) {
            return claveProducto(m.material, m.medida) == claveProducto(pedido.material, pedido.medida);
        });
        if (exacto == exactos.end())
            return;
        // Lo necesario, con la tasa por m² que la línea muestra ("2,1 m² por m²") y lo que agregan
        // los bordes.
        bool ok = false;
        const double tasa = loc.toDouble(campos[1].trimmed().section(u' ', 0, 0), &ok);
        if (ok) {
            const double necesario = placas ? tasa * std::max(0.0, m_superficie - m_efecto.areaDescontada)
                                     : cinta ? tasa * m_superficie + m_efecto.metrosBorde * m_reglas->cintaPorMetro
                                             : tasa * m_superficie
                                                   + (m_efecto.metrosBorde + m_efecto.metrosEsquinas) * m_reglas->masillaPorMetro;
            campos[2] = QStringLiteral("%1 %2").arg(redondearCantidad(necesario)).arg(campos[2].trimmed().section(u' ', 1));
        }
        campos[3] = textoPedido(pedido.material, pedido.medida, static_cast<long long>(redondearCantidad(exacto->cantidad)));
    });
    QStringList lineas = grilla.split(QStringLiteral("\r\n"));
    if (!m_efecto.piezasCantonera.empty()) {
        long long total = 0;
        for (const int mm : m_efecto.piezasCantonera)
            total += mm;
        // Antes de una línea vacía final, si la tabla la trae.
        const qsizetype donde = !lineas.isEmpty() && lineas.last().isEmpty() ? lineas.size() - 1 : lineas.size();
        lineas.insert(donde, QStringList{QStringLiteral("Cantoneras"), QStringLiteral("en los bordes de los vanos y las esquinas"),
                              QStringLiteral("%1 piezas, %2 m").arg(m_efecto.piezasCantonera.size()).arg(loc.toString(total / 1000.0, 'f', 2)),
                              QStringLiteral("%1 (%2): %3 u.")
                                  .arg(m_reglas->cantonera, medidaBarra(m_reglas->largoCantoneraMm))
                                  .arg(m_efecto.barrasCantonera)}
                                 .join(u'\t'));
    }
    grilla = lineas.join(QStringLiteral("\r\n"));
    if (!m_efecto.detalle.isEmpty())
        cierre += QStringLiteral("\r\n\r\nAberturas y esquinas:\r\n") + m_efecto.detalle.join(QStringLiteral("\r\n"));
}

} // namespace tabicor
