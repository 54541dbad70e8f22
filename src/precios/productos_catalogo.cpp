#include "productos_catalogo.h"

#include "calc/aberturas.h"
#include "calc/calculo_sistema.h"
#include "calc/piezas.h"
#include "calc/placas.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "obra/calculo_obra.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace tabicor {

namespace {

class Reunidos
{
public:
    void agregar(const Producto &p)
    {
        if (p.material.trimmed().isEmpty() || m_claves.contains(p.clave()))
            return;
        m_claves.insert(p.clave());
        m_productos.push_back({p.material.simplified(), p.medida.simplified(), p.unidad.simplified()});
    }
    // Un perfil de barras: cada largo de venta y su precio por metro, para lo pedido a medida.
    void agregarBarras(const QString &producto, const std::vector<int> &largosMm)
    {
        for (const int mm : largosMm)
            agregar({producto, medidaBarra(mm), QStringLiteral("u.")});
        agregar({producto, medidaPorMetro(), QStringLiteral("m")});
    }
    std::vector<Producto> ordenados() &&
    {
        std::sort(m_productos.begin(), m_productos.end(), [](const Producto &a, const Producto &b) {
            const int c = QString::localeAwareCompare(a.material, b.material);
            return c != 0 ? c < 0 : QString::localeAwareCompare(a.medida, b.medida) < 0;
        });
        return std::move(m_productos);
    }

private:
    std::vector<Producto> m_productos;
    QSet<QString> m_claves;
};

// Lo que las reglas de una plantilla pueden pedir además de lo que dice su tabla a 10 m²: los otros
// largos de sus perfiles y de sus placas, y la cantonera de las aberturas.
void agregarDeReglas(const Conexion &cn, const Valor &plantilla, Reunidos &r)
{
    for (const ReglaPerfil &p : reglasPerfiles(cn, plantilla))
        r.agregarBarras(p.producto, p.largosVentaMm);
    for (const ReglaPlaca &p : reglasPlacas(cn, plantilla))
        for (const int largo : p.largosMm)
            r.agregar({p.producto, medidaPlaca(p.anchoMm, largo), QStringLiteral("u.")});
    if (const std::optional<ReglasAberturas> a = reglasAberturas(cn, plantilla); a && !a->cantonera.trimmed().isEmpty())
        r.agregarBarras(a->cantonera, {a->largoCantoneraMm});
}

} // namespace

std::vector<Producto> productosCatalogo(const Conexion &cn)
{
    Reunidos reunidos;
    QSet<QString> plantillasVistas;
    for (const auto &[familia, tipo] : kClasesSistema) {
        Recordset ids = cn.consultar(QStringLiteral("SELECT Id FROM %1 ORDER BY Id").arg(tablasFamilia(familia, tipo).calculo));
        for (; !ids.eof(); ids.moveNext()) {
            Partida partida;
            partida.familia = familia;
            partida.tipoCielorraso = tipo;
            partida.idSistema = ids.campo(0);
            partida.superficie = 10;
            try {
                const std::optional<Sistema> sistema = sistemaPartida(cn, partida);
                if (!sistema || !sistema->tieneCalculo)
                    continue;
                const std::optional<std::vector<CantidadMaterial>> materiales = materialesPartida(cn, *sistema, partida);
                if (!materiales)
                    continue;
                for (const CantidadMaterial &m : *materiales)
                    reunidos.agregar({m.material, m.medida, m.despues});
                const QString plantilla = textoValor(sistema->plantilla);
                if (!plantillasVistas.contains(plantilla)) {
                    plantillasVistas.insert(plantilla);
                    agregarDeReglas(cn, sistema->plantilla, reunidos);
                }
            } catch (const ErrorCatalogo &) {
                continue;
            }
        }
    }
    return std::move(reunidos).ordenados();
}

QString csvProductos(const std::vector<Producto> &productos)
{
    QString csv = QStringLiteral("Material;Medida;Unidad\n");
    for (const Producto &p : productos)
        csv += QStringList{campoCsv(textoCsv(p.material)), campoCsv(textoCsv(p.medida)), campoCsv(textoCsv(p.unidad))}.join(u';')
               + u'\n';
    return csv;
}

int ordenProductos(const QString &carpetaPrograma, QTextStream &salida, QTextStream &errores)
{
    try {
        Conexion cn;
        cn.abrirCatalogo(carpetaPrograma);
        salida << csvProductos(productosCatalogo(cn));
        salida.flush();
        return 0;
    } catch (const ErrorCatalogo &e) {
        errores << QStringLiteral("No se pudo leer el catálogo: %1\n").arg(e.textoParaUsuario());
        return 2;
    }
}

} // namespace tabicor
