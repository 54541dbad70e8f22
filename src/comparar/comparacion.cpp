#include "comparacion.h"

#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "obra/calculo_obra.h"
#include "precios/cotizar.h"

#include <algorithm>
#include <cmath>

namespace tabicor {

namespace {

// Las placas que pide la partida, contadas en la cuenta misma: las líneas cuyo material es una
// placa y se pide por unidad.
std::optional<double> placasPorM2(const std::vector<MaterialObra> &materiales, double superficie)
{
    double placas = 0;
    bool hay = false;
    for (const MaterialObra &m : materiales)
        if (m.material.startsWith(QStringLiteral("Placa"), Qt::CaseInsensitive)) {
            placas += m.cantidad;
            hay = true;
        }
    if (!hay || superficie <= 0)
        return std::nullopt;
    return placas / superficie;
}

QString hojaSistema(const Conexion &cn, const SistemaComparable &s)
{
    Recordset rs;
    rs.abrir(cn, QStringLiteral("SELECT Nro_Hoja FROM %1 WHERE Id = ?").arg(tablasFamilia(s.familia, s.tipoCielorraso).impresion),
             {s.id});
    return rs.eof() ? QString() : textoValor(rs.campo(0));
}

FilaComparacion filaDe(const Conexion &cn, const Partida &base, const SistemaComparable &s, const Cotizacion &cotizacion,
                       const ListaPrecios &lista, const QDate &hoy)
{
    FilaComparacion f;
    f.sistema = s;
    f.datos = datosSistema(cn, s);
    f.hoja = hojaSistema(cn, s);
    // La obra de una sola partida: su presupuesto es el de la partida con este sistema, por el mismo
    // camino que el presupuesto de cualquier obra.
    Obra obra;
    obra.partidas.push_back(partidaConSistema(base, s));
    obra.cotizacion = cotizacion;
    const Partida &p = obra.partidas.front();
    f.titulo = tituloSistema(cn, p).value_or(QString());
    try {
        const std::vector<MaterialObra> materiales = materialesObra(cn, obra);
        f.noApta = razonNoApta(cn, p);
        const Presupuesto pres = presupuestoObra(materiales, obra, lista, hoy);
        f.placasM2 = placasPorM2(materiales, p.superficie);
        f.materiales = pres.totalMateriales;
        f.manoDeObra = pres.totalManoDeObra;
        f.total = pres.total;
        f.sinPrecio = pres.sinPrecio;
        // La superficie entra en centésimos de m², como en la mano de obra: la cuenta queda entera.
        const qint64 centesimos = std::llround(p.superficie * 100);
        if (centesimos > 0)
            f.porM2 = multiplicarRedondeando(pres.total, 100, centesimos);
    } catch (const ErrorObra &e) {
        f.falla = e.mensaje();
    } catch (const ErrorCatalogo &e) {
        f.falla = e.descripcion();
    }
    return f;
}

} // namespace

Partida partidaConSistema(const Partida &partida, const SistemaComparable &sistema)
{
    Partida p = partida;
    p.familia = sistema.familia;
    p.tipoCielorraso = sistema.tipoCielorraso;
    p.idSistema = sistema.id;
    return p;
}

std::optional<size_t> Comparacion::masBarata() const
{
    for (size_t i = 0; i < filas.size(); ++i)
        if (filas[i].apta() && filas[i].sinPrecio == 0)
            return i;
    return std::nullopt;
}

Comparacion compararSistemas(const Conexion &cn, const Partida &partida, const std::vector<SistemaComparable> &sistemas,
                             const Cotizacion &cotizacion, const ListaPrecios &lista, const QDate &hoy)
{
    Comparacion c;
    c.partida = partida;
    c.filas.reserve(sistemas.size());
    // Cada sistema se calcula dentro del tiempo de una obra; la comparación entera, dentro del mismo
    // tiempo otra vez: los que no llegan quedan en la tabla sin costo, con su razón.
    const auto fin = std::chrono::steady_clock::now() + kPresupuestoObra;
    for (const SistemaComparable &s : sistemas) {
        if (std::chrono::steady_clock::now() < fin) {
            c.filas.push_back(filaDe(cn, partida, s, cotizacion, lista, hoy));
            continue;
        }
        FilaComparacion f;
        f.sistema = s;
        f.falla = QStringLiteral("la comparación no llegó a calcularlo en el tiempo permitido (%1 s)")
                      .arg(kPresupuestoObra.count() / 1000.0);
        c.filas.push_back(f);
    }
    std::stable_sort(c.filas.begin(), c.filas.end(), [](const FilaComparacion &a, const FilaComparacion &b) {
        if (a.calculada() != b.calculada())
            return a.calculada();
        return a.total < b.total;
    });
    return c;
}

} // namespace tabicor
