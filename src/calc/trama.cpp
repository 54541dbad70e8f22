#include "trama.h"

#include "piezas.h"
#include "catalog/conexion.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace tabicor {

namespace {

constexpr double kTolerancia = 1e-6;
// Más fajas que esto en un lado no es un local: se deja la tasa por m².
constexpr double kMaximoFajas = 5000;

double positivo(const Valor &v)
{
    if (!esNumero(v))
        return 0;
    const double x = v.toDouble();
    return std::isfinite(x) && x >= 0.05 && x <= 100 ? x : 0;
}

} // namespace

Local localDe(double superficie, double perimetro)
{
    const double semi = perimetro / 2;
    const double discriminante = semi * semi - 4 * superficie;
    if (!(superficie > 0) || !std::isfinite(discriminante) || discriminante < 0) {
        const double lado = std::sqrt(std::max(0.0, superficie));
        return {lado, lado};
    }
    const double r = std::sqrt(discriminante);
    return {(semi + r) / 2, (semi - r) / 2};
}

std::vector<double> fajas(double lado, double modulo)
{
    std::vector<double> anchos;
    if (!(lado > 0) || !(modulo > 0) || lado / modulo > kMaximoFajas)
        return anchos;
    const int enteras = static_cast<int>(std::floor(lado / modulo + kTolerancia));
    const double resto = lado - enteras * modulo;
    if (enteras == 0) {
        anchos.push_back(lado);
    } else if (resto <= kTolerancia) {
        anchos.assign(static_cast<size_t>(enteras), modulo);
    } else {
        // Una faja entera y el resto se reparten en dos bordes iguales.
        const double borde = (resto + modulo) / 2;
        anchos.push_back(borde);
        for (int i = 0; i < enteras - 1; ++i)
            anchos.push_back(modulo);
        anchos.push_back(borde);
    }
    return anchos;
}

long long contar(const ReglaCuenta &r, const Local &local)
{
    const std::vector<double> columnas = fajas(local.ancho, r.principal);
    const std::vector<double> filas = fajas(local.largo, r.cruzada);
    if (columnas.empty() || filas.empty())
        return -1;
    const long long principales = static_cast<long long>(columnas.size()) - 1;
    const long long cruzadas = static_cast<long long>(filas.size()) - 1;
    switch (r.cuenta) {
    case ReglaCuenta::Cuenta::Placas: {
        long long porFila = 0;
        for (const double w : columnas)
            porFila += static_cast<long long>(std::ceil(w / r.ancho - kTolerancia));
        return porFila * static_cast<long long>(filas.size());
    }
    case ReglaCuenta::Cuenta::Travesanos:
        return cruzadas * static_cast<long long>(columnas.size());
    case ReglaCuenta::Cuenta::Medios: {
        long long anchas = 0;
        for (const double w : columnas)
            if (w > r.ancho + kTolerancia)
                ++anchas;
        return anchas * static_cast<long long>(filas.size());
    }
    case ReglaCuenta::Cuenta::Cuelgues: {
        if (local.largo / r.cuelgues > kMaximoFajas)
            return -1;
        // Cada línea principal cuelga en tramos de no más de la separación; sus extremos apoyan en el perímetro.
        const long long porLinea = std::max(1LL, static_cast<long long>(std::ceil(local.largo / r.cuelgues - kTolerancia)) - 1);
        return principales * porLinea;
    }
    case ReglaCuenta::Cuenta::Cruces:
        return principales * cruzadas;
    case ReglaCuenta::Cuenta::Perimetro: {
        if (local.largo / r.cuelgues > kMaximoFajas)
            return -1;
        // Cada lado es un tramo de perfil fijado a su separación y en los dos extremos.
        long long fijaciones = 0;
        for (const double lado : {local.largo, local.largo, local.ancho, local.ancho})
            fijaciones += static_cast<long long>(std::ceil(lado / r.cuelgues - kTolerancia)) + 1;
        return fijaciones;
    }
    }
    return -1;
}

std::vector<ReglaCuenta> reglasTrama(const Conexion &cn, const Valor &idPlantilla)
{
    if (!cn.tieneTabla(QStringLiteral("TramaCielorraso")))
        return {};
    std::vector<ReglaCuenta> reglas;
    Recordset rs = cn.consultar(QStringLiteral("SELECT Rubro, Producto, Cuenta, Principal, Cruzada, Cuelgues, Ancho, PorVenta "
                                               "FROM TramaCielorraso WHERE Id_TemplateCalculo = ? ORDER BY rowid"),
                                {idPlantilla});
    for (; !rs.eof(); rs.moveNext()) {
        ReglaCuenta r;
        r.rubro = textoValor(rs.campo(0)).simplified();
        r.producto = textoValor(rs.campo(1)).simplified();
        const QString cuenta = textoValor(rs.campo(2)).simplified().toLower();
        if (cuenta == u"placas")
            r.cuenta = ReglaCuenta::Cuenta::Placas;
        else if (cuenta == u"travesanos")
            r.cuenta = ReglaCuenta::Cuenta::Travesanos;
        else if (cuenta == u"medios")
            r.cuenta = ReglaCuenta::Cuenta::Medios;
        else if (cuenta == u"cuelgues")
            r.cuenta = ReglaCuenta::Cuenta::Cuelgues;
        else if (cuenta == u"cruces")
            r.cuenta = ReglaCuenta::Cuenta::Cruces;
        else if (cuenta == u"perimetro")
            r.cuenta = ReglaCuenta::Cuenta::Perimetro;
        else
            return {};
        r.principal = positivo(rs.campo(3));
        r.cruzada = positivo(rs.campo(4));
        r.cuelgues = positivo(rs.campo(5));
        r.ancho = positivo(rs.campo(6));
        const Valor porVenta = rs.campo(7);
        r.porVenta = esNulo(porVenta) ? 1 : (esNumero(porVenta) && porVenta.toDouble() >= 1 && porVenta.toDouble() <= 1e6 ? porVenta.toDouble() : 0);
        const bool conAncho = r.cuenta == ReglaCuenta::Cuenta::Placas || r.cuenta == ReglaCuenta::Cuenta::Medios;
        if (r.producto.isEmpty() || r.principal == 0 || r.cruzada == 0 || (conAncho && r.ancho == 0)
            || ((r.cuenta == ReglaCuenta::Cuenta::Cuelgues || r.cuenta == ReglaCuenta::Cuenta::Perimetro) && r.cuelgues == 0)
            || r.porVenta == 0)
            return {};
        reglas.push_back(std::move(r));
    }
    return reglas;
}

std::vector<CuentaLinea> cuentasLocal(const std::vector<ReglaCuenta> &reglas, const Local &local)
{
    std::vector<CuentaLinea> cuentas;
    for (const ReglaCuenta &r : reglas) {
        const long long n = contar(r, local);
        if (n >= 0)
            cuentas.push_back({r, n});
    }
    return cuentas;
}

const CuentaLinea *cuentaDeLinea(const std::vector<CuentaLinea> &cuentas, const QString &rubro, const QString &material)
{
    for (const CuentaLinea &c : cuentas)
        if (claveTexto(c.regla.rubro) == claveTexto(rubro) && claveTexto(c.regla.producto) == claveTexto(material))
            return &c;
    return nullptr;
}

void aplicarCuentas(QString &grilla, const std::vector<CuentaLinea> &cuentas)
{
    if (cuentas.empty())
        return;
    const QLocale loc;
    recorrerPedidos(grilla, [&](const QString &rubro, const PedidoLleno &pedido, QStringList &campos) {
        const CuentaLinea *c = cuentaDeLinea(cuentas, rubro, pedido.material);
        if (!c)
            return;
        const ReglaCuenta &r = c->regla;
        campos[1] = QStringLiteral("sobre la trama de %1 x %2 m").arg(loc.toString(r.principal, 'f', 2), loc.toString(r.cruzada, 'f', 2));
        campos[2] = QStringLiteral("%1 u.").arg(c->cantidad);
        const auto pedir = static_cast<long long>(std::ceil(c->enVenta() - kTolerancia));
        campos[3] = textoPedido(pedido.material, pedido.medida, pedir);
    });
}

} // namespace tabicor
