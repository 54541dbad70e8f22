#include "consolidacion.h"

#include "cortes_obra.h"
#include "calc/redondeo.h"
#include "catalog/valor.h"

#include <QHash>

namespace tabicor {

// Un texto que empieza con "=", "+", "-", "@", un tabulador o un retorno de carro una planilla lo
// corre como fórmula al abrir el archivo (un nombre de material puede venir de cualquier
// catálogo): con un apóstrofo delante queda como texto, como aconsejan los fabricantes de
// planillas. Los números no pasan por aquí.
QString textoCsv(const QString &t)
{
    static const QString peligrosos = QStringLiteral("=+-@\t\r");
    return !t.isEmpty() && peligrosos.contains(t.front()) ? u'\'' + t : t;
}

QString campoCsv(const QString &texto)
{
    const QString t = textoCsv(texto);
    if (!t.contains(u';') && !t.contains(u'"') && !t.contains(u'\n') && !t.contains(u'\r'))
        return t;
    return u'"' + QString(t).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

std::vector<MaterialObra> consolidar(const std::vector<std::vector<CantidadMaterial>> &partidas)
{
    std::vector<MaterialObra> materiales;
    std::vector<double> sumas;
    std::vector<double> barras; // de los perfiles contados por piezas, cortados en toda la obra
    QHash<QString, size_t> indice;
    const auto material = [&](const QString &nombre, const QString &medida, int largoBarraMm, const QString &antes = {},
                              const QString &despues = {}) {
        const QString k = claveProducto(nombre, medida);
        if (!indice.contains(k)) {
            indice.insert(k, materiales.size());
            materiales.push_back({nombre.simplified(), medida.simplified(), 0, 0, antes, despues, largoBarraMm});
            sumas.push_back(0);
            barras.push_back(0);
        }
        return indice.value(k);
    };
    for (const auto &partida : partidas) {
        // Dentro de una partida un material que aparece dos veces ya se sumaba antes de redondear.
        QHash<size_t, double> dePartida;
        for (const CantidadMaterial &c : partida) {
            const size_t m = material(c.material, c.medida, c.largoBarraMm, c.antes, c.despues);
            if (c.piezasMm.empty())
                sumas[m] += c.cantidad;
            dePartida[m] += c.cantidad;
        }
        for (auto it = dePartida.cbegin(); it != dePartida.cend(); ++it)
            materiales[it.key()].porSeparado += redondearCantidad(it.value());
    }
    for (const CortesPerfil &c : cortesObra(partidas))
        barras[material(c.material, c.medida, c.largoBarraMm)] += c.totalBarras();
    for (size_t i = 0; i < materiales.size(); ++i)
        materiales[i].cantidad = redondearCantidad(sumas[i]) + barras[i];
    return materiales;
}

QString lineaPedido(const MaterialObra &m)
{
    if (m.antes.isEmpty() && m.despues.isEmpty())
        return QStringList{m.material, m.medida, textoNumero(m.cantidad)}.join(u' ').simplified();
    return m.antes + textoNumero(m.cantidad) + m.despues;
}

HojaPlanilla hojaMateriales(const std::vector<MaterialObra> &materiales, const QStringList &avisos)
{
    const auto texto = [](const QString &t) { return CeldaPlanilla::deTexto(t); };
    HojaPlanilla hoja{QStringLiteral("Materiales"), {{texto(QStringLiteral("Material")), texto(QStringLiteral("Medida")),
                                                      texto(QStringLiteral("Cantidad"))}}};
    for (const MaterialObra &m : materiales)
        hoja.filas.push_back({texto(m.material), texto(m.medida), CeldaPlanilla::deNumero(m.cantidad)});
    // Quien abre la planilla ve, debajo de la tabla, que una partida no se puede construir así.
    for (const QString &aviso : avisos)
        hoja.filas.push_back({texto(aviso), texto({}), texto({})});
    return hoja;
}

QString csvMateriales(const std::vector<MaterialObra> &materiales, const QStringList &avisos)
{
    return csvDeHoja(hojaMateriales(materiales, avisos));
}

} // namespace tabicor
