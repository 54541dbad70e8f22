#include "calculo_obra.h"

#include "aberturas_partida.h"

#include "calc/aptitud.h"
#include "calc/calculo_sistema.h"
#include "calc/longitud.h"
#include "calc/piezas.h"
#include "calc/placas.h"
#include "calc/trama.h"
#include "calc/plantilla.h"
#include "calc/tabla_materiales.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "results/textos_impresos.h"
#include "modelo/familia.h"

#include <QHash>
#include <QRegularExpression>
#include <new>

namespace tabicor {

namespace {

// Las marcas que rodean la cantidad de cada línea mientras se llena la tabla entera: caracteres
// de uso privado, que ningún catálogo escribe, con el número de la línea.
constexpr char16_t kAbre = 0xE000;
constexpr char16_t kMedio = 0xE001;
constexpr char16_t kCierra = 0xE002;

// El pedido de una línea, lo que la pantalla muestra de ella: "Placa estándar 12,5 mm (1,20 x 2,40 m):
// @expresión@ u.", un texto y una expresión en unidades de venta (dentro de ella, |@SAC@| y |@LON@|
// no la cierran), seguida de lo que sea.
const QRegularExpression &formaPedido()
{
    static const QRegularExpression re(QStringLiteral("^(.*?)(@(?:\\|@\\w+@\\||[^@])+@)(.*)$"),
                                       QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// El material y su medida en el texto que precede a la cantidad: "Placa estándar 12,5 mm (1,20 x
// 2,40 m):" da el material y la medida entre paréntesis; sin paréntesis, la medida es lo que sigue
// a la cantidad ("u.").
void nombrarMaterial(CantidadMaterial &m)
{
    static const QRegularExpression re(QStringLiteral("^(.*?)(?:\\s*\\(([^()]*)\\))?\\s*:?\\s*$"),
                                       QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch partes = re.match(m.antes);
    m.material = partes.captured(1).simplified();
    m.medida = partes.captured(2).isEmpty() ? m.despues.simplified() : partes.captured(2).simplified();
    if (m.material.isEmpty()) {
        m.material = m.medida;
        m.medida.clear();
    }
}

// Un perfil contado por piezas, sus uniones o lo que un cielorraso cuenta sobre su trama: la
// cantidad (y, de un perfil, el largo de barra) que la página escribe en esa línea en lugar de la
// tasa (aplicarPiezas, aplicarCuentas), con las piezas que la obra corta junto con las de las demás.
void contarPorPiezas(CantidadMaterial &m, const QString &rubro, const std::vector<PiezasPerfil> &perfiles,
                     const std::vector<CuentaLinea> &cuentas, const std::vector<PlacasLinea> &placas)
{
    if (const PlacasLinea *p = placaDeLinea(placas, rubro, m.material)) {
        // Las placas de cada partida se cortan en ella: la obra suma las de cada una ya enteras.
        m.medida = medidaPlaca(p->regla.anchoMm, p->largoMm);
        m.cantidad = p->placas;
        m.antes = QStringLiteral("%1 (%2): ").arg(m.material, m.medida);
    } else if (const PiezasPerfil *p = perfilDeLinea(perfiles, rubro, m.material)) {
        m.medida = medidaBarra(p->largoBarraMm);
        m.cantidad = p->barras;
        m.piezasMm = p->piezasMm;
        m.largoBarraMm = p->largoBarraMm;
        m.antes = QStringLiteral("%1 (%2): ").arg(m.material, m.medida);
        m.despues = QStringLiteral(" u.");
    } else if (const std::optional<int> uniones = unionesDe(perfiles, m.material)) {
        m.cantidad = *uniones;
    } else if (const std::optional<long long> puntos = puntosDe(perfiles, m.material)) {
        m.cantidad = static_cast<double>(*puntos);
    } else if (const CuentaLinea *c = cuentaDeLinea(cuentas, rubro, m.material)) {
        m.cantidad = c->enVenta();
    }
}

class Llenador
{
public:
    Llenador(const Conexion &cn, const Sistema &sistema, const Partida &partida)
    {
        m_fuente.campo = [&sistema](const QString &columna) { return sistema.tasa(columna); };
        // Cada expresión se evalúa una vez aunque se llene dos veces (la tabla y su cantidad).
        m_fuente.evaluar = [this, &cn](const QString &sql) {
            auto it = m_cache.constFind(sql);
            if (it == m_cache.cend())
                it = m_cache.insert(sql, cn.evaluar(sql));
            return *it;
        };
        m_fuente.superficie = partida.superficie;
        m_fuente.longitud = longitudPartida(partida).metros;
    }
    Llenador(const Llenador &) = delete; // su fuente se refiere a él mismo
    Llenador &operator=(const Llenador &) = delete;

    // El texto llenado como en la página, con los valores de sus expresiones sin redondear.
    PlantillaLlena llenar(const QString &texto) { return llenarPlantilla(texto, m_fuente, false); }

private:
    FuentePlantilla m_fuente;
    QHash<QString, Valor> m_cache;
};

// La cantidad de un pedido: el valor de su expresión; un pedido con otra forma (ninguna o varias
// expresiones, en un catálogo ajeno) se lee del texto que muestra la página.
double cantidadDe(const PlantillaLlena &pedido)
{
    return pedido.valores.size() == 1 ? pedido.valores.front() : numeroInicial(pedido.texto.trimmed());
}

// Un presupuesto de tiempo para todas las sentencias de la conexión mientras vive, que sabe qué
// partida se estaba calculando cuando se acabó.
class Presupuesto
{
public:
    Presupuesto(const Conexion &cn, size_t partidas)
        : m_cn(cn), m_duracion(presupuestoObra(partidas)), m_fin(std::chrono::steady_clock::now() + m_duracion)
    {
        m_cn.fijarPresupuesto(m_fin);
    }
    ~Presupuesto() { m_cn.fijarPresupuesto(std::nullopt); }
    bool vencido() const { return std::chrono::steady_clock::now() >= m_fin; }
    void empezar(size_t partida)
    {
        m_partida = partida;
        m_inicio = std::chrono::steady_clock::now();
    }

    // El mensaje con la causa verdadera: una partida que sola tardó muchísimo más que una real pide
    // al catálogo cálculos desmedidos; si no, la obra tiene más partidas de las que esta
    // computadora calcula en el tiempo.
    ErrorObra vencida(const Obra &obra) const
    {
        const QString inicio = QStringLiteral("La obra no terminó de calcularse en el tiempo permitido (%1 s): ")
                                   .arg(QLocale().toString(m_duracion.count() / 1000.0));
        if (std::chrono::steady_clock::now() - m_inicio >= kPartidaDesmedida)
            return ErrorObra(inicio + QStringLiteral("la partida %1 pide al catálogo cálculos desmedidos. La obra quedó como estaba.")
                                          .arg(descripcionPartida(obra, m_partida)));
        return ErrorObra(inicio + QStringLiteral("tiene %1 partidas y esta computadora, tal como está de ocupada ahora, no "
                                                 "alcanzó a calcularlas (se detuvo en la partida %2). Pruebe de nuevo con "
                                                 "menos programas abiertos, o divida la obra en dos. La obra quedó como estaba.")
                                      .arg(obra.partidas.size())
                                      .arg(descripcionPartida(obra, m_partida)));
    }

private:
    // Una partida real tarda alrededor de un milisegundo.
    static constexpr std::chrono::milliseconds kPartidaDesmedida{100};
    const Conexion &m_cn;
    std::chrono::milliseconds m_duracion;
    std::chrono::steady_clock::time_point m_fin;
    size_t m_partida = 0;
    std::chrono::steady_clock::time_point m_inicio = std::chrono::steady_clock::now();
};

ErrorObra obraDesmedida(const Obra &obra, size_t i)
{
    return ErrorObra(QStringLiteral("No se pudo calcular la partida %1: %2. La obra quedó como estaba.")
                         .arg(descripcionPartida(obra, i), textoDesmedido()));
}

} // namespace

std::chrono::milliseconds presupuestoObra(size_t partidas)
{
    const std::chrono::milliseconds porPartidas = kPresupuestoPorPartida * static_cast<long long>(partidas);
    return std::max(kPresupuestoObra, porPartidas);
}

LongitudCalculo longitudPartida(const Partida &partida)
{
    return longitudCalculo(partida.familia, partida.superficie, partida.longitud, partida.altura.value_or(kAlturaHabitual));
}

namespace {

// Lo que identifica el sistema de una partida.
QString claveSistema(const Partida &partida)
{
    return QStringList{QString::number(static_cast<int>(partida.familia)), QString::number(static_cast<int>(partida.tipoCielorraso)),
                       QString::number(partida.idSistema.typeId()), partida.idSistema.toString()}
        .join(u'\x1f');
}

} // namespace

QString claveCalculo(const Partida &partida)
{
    return QStringList{claveSistema(partida), QString::number(partida.superficie, 'g', 17),
                       partida.longitud ? QString::number(*partida.longitud, 'g', 17) : QString(),
                       partida.altura ? QString::number(*partida.altura, 'g', 17) : QString(), claveAberturas(partida)}
        .join(u'\x1f');
}

std::vector<CalculoPartida> CalculoObra::calcular(const Conexion &cn, const Obra &obra)
{
    Presupuesto presupuesto(cn, obra.partidas.size());
    std::vector<CalculoPartida> r;
    QHash<QString, CalculoPartida> usados;
    // Un sistema se lee una vez por cálculo aunque muchas partidas lo usen con otras medidas.
    QHash<QString, std::optional<Sistema>> sistemas;
    for (size_t i = 0; i < obra.partidas.size(); ++i) {
        const Partida &p = obra.partidas[i];
        const QString clave = claveCalculo(p);
        auto it = usados.constFind(clave);
        if (it == usados.cend()) {
            const auto recordado = m_recordado.constFind(clave);
            if (recordado != m_recordado.cend()) {
                it = usados.insert(clave, *recordado);
            } else {
                if (presupuesto.vencido())
                    throw presupuesto.vencida(obra);
                presupuesto.empezar(i);
                CalculoPartida c;
                try {
                    auto leido = sistemas.constFind(claveSistema(p));
                    if (leido == sistemas.cend())
                        leido = sistemas.insert(claveSistema(p), sistemaPartida(cn, p));
                    const std::optional<Sistema> &sistema = *leido;
                    c.titulo = sistema ? sistema->titulo : std::nullopt;
                    if (!c.titulo)
                        c.falla = QStringLiteral("su sistema ya no está en el catálogo");
                    else if (auto m = materialesPartida(cn, *sistema, p)) {
                        c.noApta = razonNoApta(*sistema, p); // antes de sumarla: si falla, la partida no entra
                        c.materiales = std::move(*m);
                    } else
                        c.falla = QStringLiteral("su sistema no tiene datos de cálculo en el catálogo");
                } catch (const ErrorCatalogo &e) {
                    if (presupuesto.vencido())
                        throw presupuesto.vencida(obra);
                    c.falla = QStringLiteral("no se pudo calcular: %1").arg(e.descripcion());
                } catch (const std::bad_alloc &) {
                    throw obraDesmedida(obra, i);
                }
                it = usados.insert(clave, c);
            }
        }
        r.push_back(*it);
    }
    // Se recuerda lo que la obra usa ahora: lo que se quitó no se acumula.
    m_recordado = std::move(usados);
    return r;
}

std::optional<Sistema> sistemaPartida(const Conexion &cn, const Partida &partida)
{
    return leerSistema(cn, partida.familia, partida.tipoCielorraso, partida.idSistema);
}

std::optional<std::vector<CantidadMaterial>> materialesPartida(const Conexion &cn, const Partida &partida)
{
    const std::optional<Sistema> sistema = sistemaPartida(cn, partida);
    if (!sistema)
        return std::nullopt;
    return materialesPartida(cn, *sistema, partida);
}

std::optional<std::vector<CantidadMaterial>> materialesPartida(const Conexion &cn, const Sistema &sistema,
                                                               const Partida &partida)
{
    if (!sistema.tieneCalculo)
        return std::nullopt;
    const PlantillaCalculo plantilla = leerPlantillaCalculo(cn, sistema);
    Llenador llenador(cn, sistema, partida);
    // Las paredes y los revestimientos cuentan sus perfiles por piezas sobre su paño y eligen el largo de
    // sus placas, y un cielorraso lo que cuelga de su trama, si el catálogo dice cómo: las mismas
    // cuentas que escribe la página.
    const LongitudCalculo largo = longitudPartida(partida);
    std::vector<PiezasPerfil> perfiles;
    std::vector<CuentaLinea> cuentas;
    std::vector<PlacasLinea> placas;
    if (partida.familia != Familia::Cielorrasos) {
        const Pano pano = panoDe(partida.superficie, partida.longitud, largo.altura);
        perfiles = piezasPano(reglasPerfiles(cn, sistema.plantilla), pano);
        placas = placasPano(reglasPlacas(cn, sistema.plantilla), pano, partida.superficie,
                            [&sistema](const QString &columna) { return sistema.tasa(columna); });
    } else {
        const Local local = localDe(partida.superficie, largo.metros);
        cuentas = cuentasLocal(reglasTrama(cn, sistema.plantilla), local);
        perfiles = piezasLocal(reglasPerfiles(cn, sistema.plantilla), local);
    }
    const AberturasPartida aberturas(cn, sistema.plantilla, partida, panoPartida(partida), perfiles);

    // La tabla se llena entera, como la llena la página, con la cantidad de cada pedido marcada: así
    // cada línea de la obra es la línea que la página muestra, en cualquier catálogo.
    QStringList lineas = lineasPlantilla(plantilla.grilla);
    std::vector<QString> cantidades(static_cast<size_t>(lineas.size())); // la expresión de cada pedido
    std::vector<CantidadMaterial> materiales;
    for (qsizetype k = 1; k < lineas.size(); ++k) { // la primera línea son los títulos
        QStringList campos = lineas[k].split(u'\t');
        const QRegularExpressionMatch pedido = campos.size() > 3 ? formaPedido().match(campos[3]) : QRegularExpressionMatch();
        if (pedido.hasMatch()) {
            cantidades[static_cast<size_t>(k)] = pedido.captured(2);
            campos[3] = pedido.captured(1) + QChar(kAbre) + QString::number(k) + QChar(kMedio) + pedido.captured(2)
                        + QChar(kCierra) + pedido.captured(3);
            lineas[k] = campos.join(u'\t');
        }
    }
    const QStringList llenas = lineasPlantilla(llenador.llenar(lineas.join(QStringLiteral("\r\n"))).texto);
    for (qsizetype k = 1; k < llenas.size(); ++k) {
        const QStringList campos = llenas[k].split(u'\t');
        const QString visible = campos.value(3).trimmed();
        const qsizetype abre = visible.indexOf(QChar(kAbre));
        const qsizetype medio = visible.indexOf(QChar(kMedio), abre + 1);
        const qsizetype cierra = visible.indexOf(QChar(kCierra), medio + 1);
        bool ok = false;
        const qsizetype linea = abre >= 0 && medio > abre ? visible.mid(abre + 1, medio - abre - 1).toLongLong(&ok) : -1;
        if (ok && cierra > medio && linea > 0 && linea < lineas.size() && !cantidades[static_cast<size_t>(linea)].isEmpty()) {
            CantidadMaterial m;
            m.antes = visible.left(abre);
            m.despues = visible.mid(cierra + 1);
            m.cantidad = cantidadDe(llenador.llenar(cantidades[static_cast<size_t>(linea)]));
            nombrarMaterial(m);
            contarPorPiezas(m, campos.value(0).trimmed(), perfiles, cuentas, placas);
            aberturas.ajustar(m, campos.value(0).trimmed());
            materiales.push_back(m);
            continue;
        }
        // Sin pedido, una tabla de material, medida y cantidad en las tres primeras columnas.
        const QStringList originales = k < lineas.size() ? lineas[k].split(u'\t') : QStringList();
        if (originales.size() < 3 || !originales[2].contains(u'@'))
            continue;
        CantidadMaterial m;
        m.material = campos.value(0).simplified();
        m.medida = campos.value(1).simplified();
        m.cantidad = cantidadDe(llenador.llenar(originales[2]));
        materiales.push_back(m);
    }
    aberturas.agregarCantonera(materiales);
    return materiales;
}

namespace {

// Sin longitud ni altura elegida el alto de una pared no se conoce: la habitual sirve para
// estimar la longitud, no para decir que no cabe.
bool altoConocido(const Partida &partida)
{
    return partida.familia == Familia::Cielorrasos || partida.longitud || partida.altura;
}

} // namespace

QString razonNoApta(const Conexion &cn, const Partida &partida)
{
    if (!altoConocido(partida))
        return {};
    return razonNoApta(longitudPartida(partida), alturaMaximaSistema(cn, partida.familia, partida.idSistema));
}

QString razonNoApta(const Sistema &sistema, const Partida &partida)
{
    return altoConocido(partida) ? razonNoApta(longitudPartida(partida), sistema.alturaMaxima) : QString();
}

QString avisoNoApta(const Obra &obra, size_t indice, const QString &razon)
{
    return QStringLiteral("La partida %1 no es apta: %2.").arg(descripcionPartida(obra, indice), razon);
}

QStringList partidasNoAptas(const Conexion &cn, const Obra &obra)
{
    QStringList r;
    for (size_t i = 0; i < obra.partidas.size(); ++i)
        if (const QString razon = razonNoApta(cn, obra.partidas[i]); !razon.isEmpty())
            r << avisoNoApta(obra, i, razon);
    return r;
}

std::optional<QString> tituloSistema(const Conexion &cn, const Partida &partida)
{
    const std::optional<Sistema> sistema = sistemaPartida(cn, partida);
    return sistema ? sistema->titulo : std::nullopt;
}

QString descripcionPartida(const Obra &obra, size_t indice)
{
    const Partida &p = obra.partidas[indice];
    return p.nombre.isEmpty() ? QStringLiteral("%1 (sistema %2)").arg(indice + 1).arg(textoValor(p.idSistema))
                              : QStringLiteral("%1 («%2»)").arg(indice + 1).arg(p.nombre);
}

std::vector<MaterialObra> materialesObra(const Conexion &cn, const Obra &obra)
{
    Presupuesto presupuesto(cn, obra.partidas.size());
    std::vector<std::vector<CantidadMaterial>> partidas;
    for (size_t i = 0; i < obra.partidas.size(); ++i) {
        if (presupuesto.vencido())
            throw presupuesto.vencida(obra);
        presupuesto.empezar(i);
        std::optional<std::vector<CantidadMaterial>> m;
        try {
            m = materialesPartida(cn, obra.partidas[i]);
        } catch (const std::bad_alloc &) {
            throw obraDesmedida(obra, i);
        } catch (const ErrorCatalogo &e) {
            if (presupuesto.vencido())
                throw presupuesto.vencida(obra);
            throw ErrorObra(QStringLiteral("No se pudo calcular la partida %1: %2.").arg(descripcionPartida(obra, i), e.descripcion()));
        }
        if (!m)
            throw ErrorObra(QStringLiteral("La partida %1 usa un sistema que ya no está en el catálogo.")
                                .arg(descripcionPartida(obra, i)));
        partidas.push_back(std::move(*m));
    }
    return consolidar(partidas);
}

} // namespace tabicor
