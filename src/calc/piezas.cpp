#include "piezas.h"

#include "cortes.h"
#include "longitud.h"
#include "catalog/conexion.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tabicor {

namespace {

// Un largo del catálogo en milímetros; 0 si no es un número positivo razonable (un perfil de más de
// 100 m no existe, y así la cuenta en enteros no desborda).
int milimetros(const Valor &v)
{
    if (!esNumero(v))
        return 0;
    const double m = v.toDouble();
    if (!std::isfinite(m) || m <= 0 || m > 100)
        return 0;
    return static_cast<int>(std::lround(m * 1000));
}

QString claveTexto(const QString &t)
{
    return t.simplified().toCaseFolded();
}

// Las piezas de una regla cortadas de barras de un largo; sin valor si pasan del máximo.
std::optional<PiezasPerfil> piezasConBarra(const ReglaPerfil &r, int largoMm, int altoMm, int barraMm)
{
    PiezasPerfil p;
    p.regla = r;
    p.largoBarraMm = barraMm;
    int tramos = r.cantidad;
    int tramoMm = largoMm;
    if (r.disposicion == ReglaPerfil::Disposicion::Vertical) {
        // Uno cada separación desde un extremo y el del otro extremo.
        const long long porEstructura = (static_cast<long long>(largoMm) + r.separacionMm - 1) / r.separacionMm + 1;
        if (porEstructura * r.cantidad > kMaximoPiezasPerfil)
            return std::nullopt;
        tramos = static_cast<int>(porEstructura * r.cantidad);
        tramoMm = altoMm;
    }
    // Cada tramo da sus barras enteras y un resto: cuántas piezas por tramo, antes de armarlas.
    const long long avance = barraMm - r.solapeMm;
    const long long porTramo = tramoMm <= barraMm ? 1 : 1 + (tramoMm - barraMm + avance - 1) / avance;
    if (porTramo * tramos > kMaximoPiezasPerfil)
        return std::nullopt;
    for (int t = 0; t < tramos; ++t)
        p.empalmes += trozarTramo(tramoMm, barraMm, r.solapeMm, p.piezasMm);
    p.barras = contarBarras(p.piezasMm, barraMm);
    return p;
}

} // namespace

std::vector<ReglaPerfil> reglasPerfiles(const Conexion &cn, const Valor &idPlantilla)
{
    if (!cn.tieneTabla(QStringLiteral("DisposicionPerfiles")) || !cn.tieneTabla(QStringLiteral("LargosVenta")))
        return {};
    std::vector<ReglaPerfil> reglas;
    Recordset rs = cn.consultar(QStringLiteral("SELECT Rubro, Producto, Disposicion, Separacion, Cantidad, Solape, ProductoUnion "
                                               "FROM DisposicionPerfiles WHERE Id_TemplateCalculo = ? ORDER BY rowid"),
                                {idPlantilla});
    for (; !rs.eof(); rs.moveNext()) {
        ReglaPerfil r;
        r.rubro = textoValor(rs.campo(0)).simplified();
        r.producto = textoValor(rs.campo(1)).simplified();
        const QString disposicion = textoValor(rs.campo(2)).simplified().toLower();
        if (disposicion == u"vertical")
            r.disposicion = ReglaPerfil::Disposicion::Vertical;
        else if (disposicion == u"corrida")
            r.disposicion = ReglaPerfil::Disposicion::Corrida;
        else
            return {};
        r.separacionMm = milimetros(rs.campo(3));
        const Valor cantidad = rs.campo(4);
        r.cantidad = esEntero(cantidad) && cantidad.toLongLong() >= 1 && cantidad.toLongLong() <= 100 ? cantidad.toInt() : 0;
        r.solapeMm = milimetros(rs.campo(5)); // nulo o cero: a tope
        r.productoUnion = textoValor(rs.campo(6)).simplified();
        if (r.producto.isEmpty() || r.cantidad == 0 || (r.disposicion == ReglaPerfil::Disposicion::Vertical && r.separacionMm < 10))
            return {};
        Recordset largos = cn.consultar(QStringLiteral("SELECT Largo FROM LargosVenta WHERE Producto = ? COLLATE NOCASE ORDER BY Largo"),
                                        {r.producto});
        for (; !largos.eof(); largos.moveNext()) {
            const int mm = milimetros(largos.campo(0));
            // Una barra que no pasa el solape no sirve para empalmar: la fila está mal.
            if (mm <= r.solapeMm)
                return {};
            if (std::find(r.largosVentaMm.begin(), r.largosVentaMm.end(), mm) == r.largosVentaMm.end())
                r.largosVentaMm.push_back(mm);
        }
        if (r.largosVentaMm.empty())
            return {};
        reglas.push_back(std::move(r));
    }
    return reglas;
}

Pano panoDe(double superficie, std::optional<double> longitudEscrita, double altura)
{
    if (longitudEscrita && *longitudEscrita > 0)
        return {*longitudEscrita, superficie / *longitudEscrita};
    return {longitudCalculo(QStringLiteral("P"), superficie, std::nullopt, altura).metros, altura};
}

std::vector<PiezasPerfil> piezasPano(const std::vector<ReglaPerfil> &reglas, const Pano &pano)
{
    std::vector<PiezasPerfil> perfiles;
    if (!std::isfinite(pano.largo) || !std::isfinite(pano.alto) || pano.largo <= 0 || pano.alto <= 0
        || pano.largo > 10000 || pano.alto > 10000)
        return perfiles;
    const int largoMm = std::max(1, static_cast<int>(std::lround(pano.largo * 1000)));
    const int altoMm = std::max(1, static_cast<int>(std::lround(pano.alto * 1000)));
    for (const ReglaPerfil &r : reglas) {
        std::optional<PiezasPerfil> mejor;
        for (const int barra : r.largosVentaMm) {
            std::optional<PiezasPerfil> p = piezasConBarra(r, largoMm, altoMm, barra);
            if (!p)
                continue;
            const long long sobra = static_cast<long long>(p->barras) * barra;
            const long long sobraMejor = mejor ? static_cast<long long>(mejor->barras) * mejor->largoBarraMm : 0;
            // Menos barras; a igual número, las que menos metros suman (lo que menos sobra).
            if (!mejor || p->barras < mejor->barras || (p->barras == mejor->barras && sobra < sobraMejor))
                mejor = std::move(p);
        }
        if (mejor)
            perfiles.push_back(std::move(*mejor));
    }
    return perfiles;
}

QString medidaBarra(int largoMm)
{
    // Es parte del nombre del producto, escrito como lo escribe el catálogo ("barra de 2,60 m"): con
    // otra configuración regional sigue siendo el mismo producto y la obra lo suma en una sola línea.
    return QStringLiteral("barra de %1 m").arg(QString::number(largoMm / 1000.0, 'f', 2).replace(u'.', u','));
}

const PiezasPerfil *perfilDeLinea(const std::vector<PiezasPerfil> &perfiles, const QString &rubro, const QString &material)
{
    for (const PiezasPerfil &p : perfiles)
        if (claveTexto(p.regla.rubro) == claveTexto(rubro) && claveTexto(p.regla.producto) == claveTexto(material))
            return &p;
    return nullptr;
}

std::optional<int> unionesDe(const std::vector<PiezasPerfil> &perfiles, const QString &material)
{
    std::optional<int> uniones;
    for (const PiezasPerfil &p : perfiles)
        if (!p.regla.productoUnion.isEmpty() && claveTexto(p.regla.productoUnion) == claveTexto(material))
            uniones = uniones.value_or(0) + p.empalmes;
    return uniones;
}

std::optional<PedidoLleno> leerPedido(const QString &pedido)
{
    static const QRegularExpression re(QStringLiteral("^(.*?)\\s*(?:\\(([^()]*)\\))?\\s*:\\s*\\S+.*$"));
    const QRegularExpressionMatch m = re.match(pedido.trimmed());
    if (!m.hasMatch() || m.captured(1).trimmed().isEmpty())
        return std::nullopt;
    return PedidoLleno{m.captured(1).trimmed(), m.captured(2).trimmed()};
}

void aplicarPiezas(QString &grilla, const std::vector<PiezasPerfil> &perfiles)
{
    if (perfiles.empty())
        return;
    const QLocale loc;
    QStringList lineas = grilla.split(QStringLiteral("\r\n"));
    for (qsizetype k = 1; k < lineas.size(); ++k) {
        QStringList campos = lineas[k].split(u'\t');
        if (campos.size() < 4)
            continue;
        const std::optional<PedidoLleno> pedido = leerPedido(campos[3]);
        if (!pedido)
            continue;
        if (const PiezasPerfil *p = perfilDeLinea(perfiles, campos[0].trimmed(), pedido->material)) {
            long long total = 0;
            for (const int mm : p->piezasMm)
                total += mm;
            const ReglaPerfil &r = p->regla;
            campos[1] = r.disposicion == ReglaPerfil::Disposicion::Vertical
                            ? QStringLiteral("c/%1 m y en los extremos").arg(loc.toString(r.separacionMm / 1000.0, 'f', 2))
                            : QStringLiteral("%1 a lo largo").arg(r.cantidad == 1 ? QStringLiteral("una corrida")
                                                                                   : QStringLiteral("%1 corridas").arg(r.cantidad));
            if (r.cantidad > 1 && r.disposicion == ReglaPerfil::Disposicion::Vertical)
                campos[1] += QStringLiteral(", %1 estructuras").arg(r.cantidad);
            campos[2] = QStringLiteral("%1 piezas, %2 m").arg(p->piezasMm.size()).arg(loc.toString(total / 1000.0, 'f', 2));
            campos[3] = QStringLiteral("%1 (%2): %3 u.").arg(pedido->material, medidaBarra(p->largoBarraMm)).arg(p->barras);
        } else if (const std::optional<int> uniones = unionesDe(perfiles, pedido->material)) {
            campos[1] = QStringLiteral("una en cada empalme");
            campos[2] = QStringLiteral("%1 u.").arg(*uniones);
            campos[3] = pedido->medida.isEmpty() ? QStringLiteral("%1: %2 u.").arg(pedido->material).arg(*uniones)
                                                 : QStringLiteral("%1 (%2): %3 u.").arg(pedido->material, pedido->medida).arg(*uniones);
        } else {
            continue;
        }
        lineas[k] = campos.join(u'\t');
    }
    grilla = lineas.join(QStringLiteral("\r\n"));
}

} // namespace tabicor
