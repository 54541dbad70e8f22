#include "placas.h"

#include "cortes.h"
#include "redondeo.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tabicor {

namespace {

// Las piezas de `cuantas` columnas de `altoMm` cortadas a lo largo de placas de `largoMm`: cada una
// de una placa entera mientras no entre el resto, con junta a tope (las placas no se solapan), y
// cuántas tiras de ese largo salen. Sin valor si pasan del máximo.
std::optional<long long> tirasDeColumnas(long long cuantas, int altoMm, int largoMm)
{
    const long long porColumna = (static_cast<long long>(altoMm) + largoMm - 1) / largoMm;
    if (cuantas > kMaximoPiezasPerfil || porColumna * cuantas > kMaximoPiezasPerfil)
        return std::nullopt;
    std::vector<int> piezas;
    for (long long k = 0; k < cuantas; ++k)
        trozarTramo(altoMm, largoMm, 0, piezas);
    return contarBarras(std::move(piezas), largoMm);
}

} // namespace

std::optional<long long> placasPorColumnas(int largoPanoMm, int altoMm, int capas, int anchoMm, int largoMm)
{
    if (largoPanoMm <= 0 || altoMm <= 0 || capas <= 0 || anchoMm <= 0 || largoMm <= 0)
        return std::nullopt;
    const long long enteras = static_cast<long long>(largoPanoMm / anchoMm) * capas;
    const int restoMm = largoPanoMm % anchoMm;
    const std::optional<long long> anchas = tirasDeColumnas(enteras, altoMm, largoMm);
    if (!anchas)
        return std::nullopt;
    if (restoMm == 0)
        return anchas;
    // La columna angosta de cada capa: de una placa salen, a lo ancho, tantas como quepan en su ancho.
    const std::optional<long long> angostas = tirasDeColumnas(capas, altoMm, largoMm);
    if (!angostas)
        return std::nullopt;
    const long long porPlaca = anchoMm / restoMm;
    return *anchas + (*angostas + porPlaca - 1) / porPlaca;
}

std::vector<ReglaPlaca> reglasPlacas(const Conexion &cn, const Valor &idPlantilla)
{
    if (!cn.tieneTabla(QStringLiteral("DisposicionPlacas")) || !cn.tieneTabla(QStringLiteral("PlacasVenta")))
        return {};
    std::vector<ReglaPlaca> reglas;
    Recordset rs = cn.consultar(QStringLiteral("SELECT Rubro, Producto, Tasa, Capas FROM DisposicionPlacas "
                                               "WHERE Id_TemplateCalculo = ? ORDER BY rowid"),
                                {idPlantilla});
    for (; !rs.eof(); rs.moveNext()) {
        ReglaPlaca r;
        r.rubro = textoValor(rs.campo(0)).simplified();
        r.producto = textoValor(rs.campo(1)).simplified();
        r.tasa = textoValor(rs.campo(2)).simplified();
        const Valor capas = rs.campo(3);
        r.capas = esEntero(capas) && capas.toLongLong() >= 1 && capas.toLongLong() <= 20 ? capas.toInt() : 0;
        if (r.producto.isEmpty() || r.tasa.isEmpty() || r.capas == 0)
            return {};
        Recordset venta = cn.consultar(QStringLiteral("SELECT Ancho, Largo FROM PlacasVenta WHERE Producto = ? COLLATE NOCASE "
                                                      "ORDER BY Largo"),
                                       {r.producto});
        for (; !venta.eof(); venta.moveNext()) {
            const int ancho = milimetrosCatalogo(venta.campo(0));
            const int largo = milimetrosCatalogo(venta.campo(1));
            // Una placa se vende de un solo ancho: otro ancho es otra placa, que el catálogo no nombra.
            if (ancho == 0 || largo == 0 || (r.anchoMm != 0 && ancho != r.anchoMm))
                return {};
            r.anchoMm = ancho;
            agregarLargoVenta(r.largosMm, largo, r.producto, QStringLiteral("PlacasVenta"));
        }
        if (r.largosMm.empty())
            return {};
        reglas.push_back(std::move(r));
    }
    return reglas;
}

std::vector<PlacasLinea> placasPano(const std::vector<ReglaPlaca> &reglas, const Pano &pano, double superficie,
                                    const std::function<Valor(const QString &)> &tasa)
{
    if (!std::isfinite(pano.largo) || !std::isfinite(pano.alto) || pano.largo <= 0 || pano.alto <= 0 || pano.largo > 10000
        || pano.alto > 10000 || !std::isfinite(superficie) || superficie <= 0)
        return {};
    const int largoPanoMm = std::max(1, static_cast<int>(std::lround(pano.largo * 1000)));
    const int altoMm = std::max(1, static_cast<int>(std::lround(pano.alto * 1000)));
    std::vector<PlacasLinea> lineas;
    for (const ReglaPlaca &r : reglas) {
        Valor v;
        try {
            v = tasa(r.tasa);
        } catch (const ErrorCatalogo &) {
            continue; // una columna que la fila no tiene deja la línea por m²
        }
        if (!esNumero(v) || !std::isfinite(v.toDouble()) || v.toDouble() <= 0)
            continue;
        // Los m² que pide la tasa más allá de las capas que cubren las columnas con su desperdicio son
        // algo que las columnas no cuentan: eso, y solo eso, se sigue pidiendo por m².
        const double fuera = superficie * v.toDouble() - superficie * r.capas * (1 + kDesperdicioPlaca);
        std::optional<PlacasLinea> mejor;
        long long areaMejor = 0;
        for (const int largo : r.largosMm) {
            // El área de la placa en mm², entera: dos largos que compran lo mismo empatan de verdad.
            const long long areaMm2 = static_cast<long long>(r.anchoMm) * largo;
            const double porM2 = fuera > 1e-9 ? redondearCantidad(fuera / (static_cast<double>(areaMm2) / 1e6)) : 0;
            const std::optional<long long> columnas = placasPorColumnas(largoPanoMm, altoMm, r.capas, r.anchoMm, largo);
            if (!columnas || porM2 > kMaximoPiezasPerfil || *columnas + static_cast<long long>(porM2) > kMaximoPiezasPerfil)
                continue;
            const int placas = static_cast<int>(*columnas + static_cast<long long>(porM2));
            if (!mejor || compraMenor(placas, areaMm2, mejor->placas, areaMejor)) {
                mejor = PlacasLinea{r, largo, placas};
                areaMejor = areaMm2;
            }
        }
        if (mejor)
            lineas.push_back(std::move(*mejor));
    }
    return lineas;
}

QString medidaPlaca(int anchoMm, int largoMm)
{
    const auto m = [](int mm) { return QString::number(mm / 1000.0, 'f', 2).replace(u'.', u','); };
    return QStringLiteral("%1 x %2 m").arg(m(anchoMm), m(largoMm));
}

const PlacasLinea *placaDeLinea(const std::vector<PlacasLinea> &placas, const QString &rubro, const QString &material)
{
    for (const PlacasLinea &p : placas)
        if (claveTexto(p.regla.rubro) == claveTexto(rubro) && claveTexto(p.regla.producto) == claveTexto(material))
            return &p;
    return nullptr;
}

void aplicarPlacas(QString &grilla, const std::vector<PlacasLinea> &placas)
{
    if (placas.empty())
        return;
    recorrerPedidos(grilla, [&](const QString &rubro, const PedidoLleno &pedido, QStringList &campos) {
        if (const PlacasLinea *p = placaDeLinea(placas, rubro, pedido.material))
            campos[3] = textoPedido(pedido.material, medidaPlaca(p->regla.anchoMm, p->largoMm), p->placas);
    });
}

} // namespace tabicor
