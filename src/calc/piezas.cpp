#include "piezas.h"

#include "cortes.h"
#include "longitud.h"
#include "trama.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tabicor {

int milimetrosCatalogo(const Valor &v)
{
    if (!esNumero(v))
        return 0;
    const double m = v.toDouble();
    if (!std::isfinite(m) || m <= 0 || m > 100)
        return 0;
    return static_cast<int>(std::lround(m * 1000));
}

namespace {

// Tramos iguales de una regla: cuántos y de qué largo (la altura de un montante, una corrida).
struct Tramos
{
    long long cuantos = 0;
    int largoMm = 0;
};

struct ReglaTramos
{
    ReglaPerfil regla;
    std::optional<std::vector<Tramos>> tramos; // sin valor: la regla no se pudo disponer
};

// Uno cada separación desde un extremo y el del otro extremo.
long long conExtremos(int ladoMm, int separacionMm)
{
    return (static_cast<long long>(ladoMm) + separacionMm - 1) / separacionMm + 1;
}

// Las líneas interiores de una trama centrada (los bordes apoyan en el perímetro): las mismas fajas
// que cuentan los cuelgues y los conectores, para que cada cuelgue tenga su perfil. -1 si son demasiadas.
long long centradas(int ladoMm, int separacionMm)
{
    const std::vector<double> f = fajas(ladoMm / 1000.0, separacionMm / 1000.0);
    return f.empty() ? -1 : static_cast<long long>(f.size()) - 1;
}

// Los tramos de una regla en un paño de largo por alto, o en un local de largo por ancho; sin valor
// si la disposición no es de ese lugar o si pasan del máximo.
std::optional<std::vector<Tramos>> tramosPano(const ReglaPerfil &r, int largoMm, int altoMm)
{
    switch (r.disposicion) {
    case ReglaPerfil::Disposicion::Vertical:
        return std::vector<Tramos>{{conExtremos(largoMm, r.separacionMm) * r.cantidad, altoMm}};
    case ReglaPerfil::Disposicion::Corrida:
        return std::vector<Tramos>{{r.cantidad, largoMm}};
    default:
        return std::nullopt;
    }
}

std::optional<std::vector<Tramos>> tramosLocal(const ReglaPerfil &r, int largoMm, int anchoMm)
{
    long long lineas = 0;
    switch (r.disposicion) {
    case ReglaPerfil::Disposicion::Vertical:
        return std::vector<Tramos>{{conExtremos(anchoMm, r.separacionMm) * r.cantidad, largoMm}};
    case ReglaPerfil::Disposicion::Corrida:
        return std::vector<Tramos>{{r.cantidad, largoMm}};
    case ReglaPerfil::Disposicion::Principal:
        lineas = centradas(anchoMm, r.separacionMm);
        return lineas < 0 ? std::nullopt : std::optional(std::vector<Tramos>{{lineas * r.cantidad, largoMm}});
    case ReglaPerfil::Disposicion::Cruzada:
        lineas = centradas(largoMm, r.separacionMm);
        return lineas < 0 ? std::nullopt : std::optional(std::vector<Tramos>{{lineas * r.cantidad, anchoMm}});
    case ReglaPerfil::Disposicion::Perimetro:
        return std::vector<Tramos>{{2LL * r.cantidad, largoMm}, {2LL * r.cantidad, anchoMm}};
    }
    return std::nullopt;
}

// Las piezas de las reglas de una línea cortadas de barras de un largo; sin valor si pasan del
// máximo o si un tramo que no se empalma no sale entero de esa barra.
std::optional<PiezasPerfil> piezasConBarra(const std::vector<const ReglaTramos *> &grupo, int barraMm)
{
    // Cuántas piezas, antes de armarlas: cada tramo da sus barras enteras y un resto.
    long long total = 0;
    for (const ReglaTramos *g : grupo) {
        for (const Tramos &t : *g->tramos) {
            if (!g->regla.empalma && t.largoMm > barraMm)
                return std::nullopt;
            const long long avance = barraMm - g->regla.solapeMm;
            const long long porTramo = t.largoMm <= barraMm ? 1 : 1 + (t.largoMm - barraMm + avance - 1) / avance;
            if (t.cuantos > kMaximoPiezasPerfil || porTramo > kMaximoPiezasPerfil)
                return std::nullopt;
            total += porTramo * t.cuantos;
            if (total > kMaximoPiezasPerfil)
                return std::nullopt;
        }
    }
    PiezasPerfil p;
    p.largoBarraMm = barraMm;
    for (const ReglaTramos *g : grupo) {
        int empalmes = 0;
        long long puntos = 0;
        for (const Tramos &t : *g->tramos) {
            for (long long k = 0; k < t.cuantos; ++k)
                empalmes += trozarTramo(t.largoMm, barraMm, g->regla.solapeMm, p.piezasMm);
            if (g->regla.puntoMm > 0)
                puntos += t.cuantos * ((t.largoMm + g->regla.puntoMm - 1) / g->regla.puntoMm - 1);
        }
        p.reglas.push_back(g->regla);
        p.empalmesRegla.push_back(empalmes);
        p.puntosRegla.push_back(puntos);
        p.empalmes += empalmes;
    }
    p.barras = contarBarras(p.piezasMm, barraMm);
    return p;
}

// Una línea por rubro y producto, con las piezas de todas sus reglas, del largo de venta que pide
// menos metros de acero (y, entre esos, menos barras). Una regla que no da tramos deja su línea por m².
std::vector<PiezasPerfil> elegirBarras(const std::vector<ReglaTramos> &reglas)
{
    const auto fin = std::chrono::steady_clock::now() + kTiempoPiezasPartida;
    std::vector<PiezasPerfil> perfiles;
    std::vector<bool> hecha(reglas.size(), false);
    for (size_t i = 0; i < reglas.size(); ++i) {
        if (hecha[i])
            continue;
        std::vector<const ReglaTramos *> grupo;
        bool completo = true;
        for (size_t j = i; j < reglas.size(); ++j) {
            if (claveTexto(reglas[j].regla.rubro) != claveTexto(reglas[i].regla.rubro)
                || claveTexto(reglas[j].regla.producto) != claveTexto(reglas[i].regla.producto))
                continue;
            hecha[j] = true;
            grupo.push_back(&reglas[j]);
            completo = completo && reglas[j].tramos.has_value();
        }
        // Una regla de la línea que no se pudo disponer deja la línea entera por m².
        if (!completo)
            continue;
        std::vector<int> candidatos = grupo.front()->regla.largosVentaMm;
        // Lo que no se empalma y no sale de ninguna barra de venta se pide a medida, del largo del tramo.
        int aMedida = 0;
        for (const ReglaTramos *g : grupo)
            if (!g->regla.empalma)
                for (const Tramos &t : *g->tramos)
                    if (t.cuantos > 0)
                        aMedida = std::max(aMedida, t.largoMm);
        // Se pide al centímetro, como se escribe el largo de la barra.
        aMedida = (aMedida + 9) / 10 * 10;
        if (aMedida > candidatos.back())
            candidatos.push_back(aMedida);
        std::optional<PiezasPerfil> mejor;
        for (const int barra : candidatos) {
            if (std::chrono::steady_clock::now() > fin)
                throw ErrorCatalogo(QStringLiteral("el catálogo pide un cálculo desmedido: cortar «%1» en sus %2 largos de venta "
                                                   "no terminó en el tiempo permitido")
                                        .arg(grupo.front()->regla.producto)
                                        .arg(candidatos.size()));
            std::optional<PiezasPerfil> p = piezasConBarra(grupo, barra);
            if (!p)
                continue;
            if (!mejor || compraMenor(p->barras, barra, mejor->barras, mejor->largoBarraMm))
                mejor = std::move(p);
        }
        if (mejor)
            perfiles.push_back(std::move(*mejor));
    }
    return perfiles;
}

// Un largo en metros como milímetros enteros; 0 si no es un largo de paño o de local.
int milimetrosLado(double m)
{
    if (!std::isfinite(m) || m <= 0 || m > 10000)
        return 0;
    return std::max(1, static_cast<int>(std::lround(m * 1000)));
}

// Lo que dice la columna de la tasa de una línea contada por piezas.
QString comoSeDispone(const ReglaPerfil &r, const QLocale &loc)
{
    const QString separacion = loc.toString(r.separacionMm / 1000.0, 'f', 2);
    const QString corridas = r.cantidad == 1 ? QStringLiteral("una corrida") : QStringLiteral("%1 corridas").arg(r.cantidad);
    QString t;
    switch (r.disposicion) {
    case ReglaPerfil::Disposicion::Vertical:
        t = QStringLiteral("c/%1 m y en los extremos").arg(separacion);
        if (r.cantidad > 1)
            t += QStringLiteral(", %1 estructuras").arg(r.cantidad);
        return t;
    case ReglaPerfil::Disposicion::Corrida:
        return QStringLiteral("%1 a lo largo").arg(corridas);
    case ReglaPerfil::Disposicion::Principal:
        return QStringLiteral("a lo largo c/%1 m").arg(separacion);
    case ReglaPerfil::Disposicion::Cruzada:
        return QStringLiteral("a lo ancho c/%1 m").arg(separacion);
    case ReglaPerfil::Disposicion::Perimetro:
        return QStringLiteral("todo el perímetro");
    }
    return t;
}

} // namespace

bool compraMenor(long long barras, long long largoMm, long long barrasOtra, long long largoOtraMm)
{
    const long long metros = barras * largoMm;
    const long long metrosOtra = barrasOtra * largoOtraMm;
    return metros < metrosOtra || (metros == metrosOtra && barras < barrasOtra);
}

void agregarLargoVenta(std::vector<int> &largos, int largoMm, const QString &producto, const QString &tabla)
{
    if (std::find(largos.begin(), largos.end(), largoMm) != largos.end())
        return;
    if (static_cast<int>(largos.size()) >= kMaximoLargosVenta)
        throw ErrorCatalogo(QStringLiteral("el catálogo pide un cálculo desmedido: «%1» tiene más de %2 largos de venta "
                                           "distintos en %3")
                                .arg(producto)
                                .arg(kMaximoLargosVenta)
                                .arg(tabla));
    largos.push_back(largoMm);
}

std::vector<ReglaPerfil> reglasPerfiles(const Conexion &cn, const Valor &idPlantilla)
{
    if (!cn.tieneTabla(QStringLiteral("DisposicionPerfiles")) || !cn.tieneTabla(QStringLiteral("LargosVenta")))
        return {};
    // Las fijaciones a lo largo de cada perfil son otra tabla optativa.
    const bool conPuntos = cn.tieneTabla(QStringLiteral("PuntosPerfil"));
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
        else if (disposicion == u"principal")
            r.disposicion = ReglaPerfil::Disposicion::Principal;
        else if (disposicion == u"cruzada")
            r.disposicion = ReglaPerfil::Disposicion::Cruzada;
        else if (disposicion == u"perimetro")
            r.disposicion = ReglaPerfil::Disposicion::Perimetro;
        else
            return {};
        r.separacionMm = milimetrosCatalogo(rs.campo(3));
        const Valor cantidad = rs.campo(4);
        r.cantidad = esEntero(cantidad) && cantidad.toLongLong() >= 1 && cantidad.toLongLong() <= 100 ? cantidad.toInt() : 0;
        // Nulo: no se empalma (se pide del largo del tramo); cero: a tope o con una pieza de unión.
        r.empalma = !esNulo(rs.campo(5));
        r.solapeMm = milimetrosCatalogo(rs.campo(5));
        r.productoUnion = textoValor(rs.campo(6)).simplified();
        const bool separadas = r.disposicion == ReglaPerfil::Disposicion::Vertical || r.disposicion == ReglaPerfil::Disposicion::Principal
                               || r.disposicion == ReglaPerfil::Disposicion::Cruzada;
        if (r.producto.isEmpty() || r.cantidad == 0 || (separadas && r.separacionMm < 10))
            return {};
        Recordset largos = cn.consultar(QStringLiteral("SELECT Largo FROM LargosVenta WHERE Producto = ? COLLATE NOCASE ORDER BY Largo"),
                                        {r.producto});
        for (; !largos.eof(); largos.moveNext()) {
            const int mm = milimetrosCatalogo(largos.campo(0));
            // Una barra que no pasa el solape no sirve para empalmar: la fila está mal.
            if (mm <= r.solapeMm)
                return {};
            agregarLargoVenta(r.largosVentaMm, mm, r.producto, QStringLiteral("LargosVenta"));
        }
        if (r.largosVentaMm.empty())
            return {};
        if (conPuntos) {
            Recordset puntos = cn.consultar(QStringLiteral("SELECT Producto, Separacion FROM PuntosPerfil WHERE Id_TemplateCalculo = ? "
                                                           "AND Rubro = ? COLLATE NOCASE AND Perfil = ? COLLATE NOCASE ORDER BY rowid"),
                                            {idPlantilla, r.rubro, r.producto});
            if (!puntos.eof()) {
                r.productoPunto = textoValor(puntos.campo(0)).simplified();
                r.puntoMm = milimetrosCatalogo(puntos.campo(1));
                if (r.productoPunto.isEmpty() || r.puntoMm < 10)
                    return {};
            }
        }
        reglas.push_back(std::move(r));
    }
    return reglas;
}

Pano panoDe(double superficie, std::optional<double> longitudEscrita, double altura)
{
    if (longitudEscrita && *longitudEscrita > 0)
        return {*longitudEscrita, superficie / *longitudEscrita};
    return {longitudCalculo(Familia::Paredes, superficie, std::nullopt, altura).metros, altura};
}

std::vector<PiezasPerfil> piezasPano(const std::vector<ReglaPerfil> &reglas, const Pano &pano)
{
    const int largoMm = milimetrosLado(pano.largo);
    const int altoMm = milimetrosLado(pano.alto);
    if (largoMm == 0 || altoMm == 0)
        return {};
    std::vector<ReglaTramos> dispuestas;
    for (const ReglaPerfil &r : reglas)
        dispuestas.push_back({r, tramosPano(r, largoMm, altoMm)});
    return elegirBarras(dispuestas);
}

std::vector<PiezasPerfil> piezasLocal(const std::vector<ReglaPerfil> &reglas, const Local &local)
{
    const int largoMm = milimetrosLado(local.largo);
    const int anchoMm = milimetrosLado(local.ancho);
    if (largoMm == 0 || anchoMm == 0)
        return {};
    std::vector<ReglaTramos> dispuestas;
    for (const ReglaPerfil &r : reglas)
        dispuestas.push_back({r, tramosLocal(r, largoMm, anchoMm)});
    return elegirBarras(dispuestas);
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
        if (claveTexto(p.regla().rubro) == claveTexto(rubro) && claveTexto(p.regla().producto) == claveTexto(material))
            return &p;
    return nullptr;
}

std::optional<int> unionesDe(const std::vector<PiezasPerfil> &perfiles, const QString &material)
{
    std::optional<int> uniones;
    for (const PiezasPerfil &p : perfiles)
        for (size_t i = 0; i < p.reglas.size(); ++i)
            if (!p.reglas[i].productoUnion.isEmpty() && claveTexto(p.reglas[i].productoUnion) == claveTexto(material))
                uniones = uniones.value_or(0) + p.empalmesRegla[i];
    return uniones;
}

std::optional<long long> puntosDe(const std::vector<PiezasPerfil> &perfiles, const QString &material)
{
    std::optional<long long> puntos;
    for (const PiezasPerfil &p : perfiles)
        for (size_t i = 0; i < p.reglas.size(); ++i)
            if (!p.reglas[i].productoPunto.isEmpty() && claveTexto(p.reglas[i].productoPunto) == claveTexto(material))
                puntos = puntos.value_or(0) + p.puntosRegla[i];
    return puntos;
}

std::optional<PedidoLleno> leerPedido(const QString &pedido)
{
    static const QRegularExpression re(QStringLiteral("^(.*?)\\s*(?:\\(([^()]*)\\))?\\s*:\\s*\\S+.*$"));
    const QRegularExpressionMatch m = re.match(pedido.trimmed());
    if (!m.hasMatch() || m.captured(1).trimmed().isEmpty())
        return std::nullopt;
    return PedidoLleno{m.captured(1).trimmed(), m.captured(2).trimmed()};
}

QString textoPedido(const QString &material, const QString &medida, long long cantidad)
{
    return medida.isEmpty() ? QStringLiteral("%1: %2 u.").arg(material).arg(cantidad)
                            : QStringLiteral("%1 (%2): %3 u.").arg(material, medida).arg(cantidad);
}

void recorrerPedidos(QString &grilla,
                     const std::function<void(const QString &rubro, const PedidoLleno &pedido, QStringList &campos)> &cambiar)
{
    QStringList lineas = grilla.split(QStringLiteral("\r\n"));
    for (qsizetype k = 1; k < lineas.size(); ++k) {
        QStringList campos = lineas[k].split(u'\t');
        if (campos.size() < 4)
            continue;
        const std::optional<PedidoLleno> pedido = leerPedido(campos[3]);
        if (!pedido)
            continue;
        cambiar(campos[0].trimmed(), *pedido, campos);
        lineas[k] = campos.join(u'\t');
    }
    grilla = lineas.join(QStringLiteral("\r\n"));
}

QStringList textoPiezas(const std::vector<PiezasPerfil> &perfiles)
{
    const QLocale loc;
    QStringList r;
    for (const PiezasPerfil &p : perfiles) {
        QString empalmes = QStringLiteral("sin empalmes");
        if (p.empalmes > 0) {
            const ReglaPerfil &regla = p.regla();
            empalmes = QStringLiteral("%1 %2 ").arg(p.empalmes).arg(p.empalmes == 1 ? QStringLiteral("empalme") : QStringLiteral("empalmes"));
            empalmes += regla.productoUnion.isEmpty()
                            ? QStringLiteral("solapados %1 m (el solape va en las piezas)").arg(loc.toString(regla.solapeMm / 1000.0, 'f', 2))
                            : QStringLiteral("con %1 (en su línea)").arg(regla.productoUnion);
        }
        r << QStringLiteral("%1: %2 piezas cortadas de barras de %3 m (%4 %5), %6.")
                 .arg(p.regla().producto)
                 .arg(p.piezasMm.size())
                 .arg(loc.toString(p.largoBarraMm / 1000.0, 'f', 2))
                 .arg(p.barras)
                 .arg(p.barras == 1 ? QStringLiteral("barra") : QStringLiteral("barras"), empalmes);
    }
    return r;
}

void aplicarPiezas(QString &grilla, const std::vector<PiezasPerfil> &perfiles)
{
    if (perfiles.empty())
        return;
    const QLocale loc;
    recorrerPedidos(grilla, [&](const QString &rubro, const PedidoLleno &pedido, QStringList &campos) {
        if (const PiezasPerfil *p = perfilDeLinea(perfiles, rubro, pedido.material)) {
            long long total = 0;
            for (const int mm : p->piezasMm)
                total += mm;
            QStringList como;
            for (const ReglaPerfil &r : p->reglas)
                como << comoSeDispone(r, loc);
            campos[1] = como.join(QStringLiteral("; "));
            campos[2] = QStringLiteral("%1 piezas, %2 m").arg(p->piezasMm.size()).arg(loc.toString(total / 1000.0, 'f', 2));
            campos[3] = textoPedido(pedido.material, medidaBarra(p->largoBarraMm), p->barras);
        } else if (const std::optional<int> uniones = unionesDe(perfiles, pedido.material)) {
            campos[1] = QStringLiteral("una en cada empalme");
            campos[2] = QStringLiteral("%1 u.").arg(*uniones);
            campos[3] = textoPedido(pedido.material, pedido.medida, *uniones);
        } else if (const std::optional<long long> puntos = puntosDe(perfiles, pedido.material)) {
            QStringList separaciones;
            for (const PiezasPerfil &p : perfiles)
                for (const ReglaPerfil &r : p.reglas)
                    if (claveTexto(r.productoPunto) == claveTexto(pedido.material))
                        separaciones << loc.toString(r.puntoMm / 1000.0, 'f', 2);
            separaciones.removeDuplicates();
            campos[1] = QStringLiteral("c/%1 m a lo largo de cada perfil").arg(separaciones.join(QStringLiteral(" y ")));
            campos[2] = QStringLiteral("%1 u.").arg(*puntos);
            campos[3] = textoPedido(pedido.material, pedido.medida, *puntos);
        }
    });
}

} // namespace tabicor
