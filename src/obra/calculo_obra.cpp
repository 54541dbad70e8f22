#include "calculo_obra.h"

#include "calc/calculo_sistema.h"
#include "calc/longitud.h"
#include "calc/piezas.h"
#include "calc/trama.h"
#include "calc/plantilla.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "results/familia.h"

#include <QRegularExpression>

namespace tabicor {

namespace {

// Llena un campo de la tabla y devuelve, si el campo era una sola expresión, su valor sin redondear.
QString llenar(const QString &campo, const Recordset &fila, const Conexion &cn, const QString &superficie,
               double longitud, std::vector<double> *crudos)
{
    FuentePlantilla fuente;
    fuente.campo = [&fila](const QString &columna) { return fila.campo(columna); };
    fuente.evaluar = [&cn, crudos](const QString &sql) {
        const Valor v = cn.evaluar(sql);
        if (crudos)
            crudos->push_back(v.toDouble());
        return v;
    };
    fuente.superficie = superficie;
    fuente.longitud = longitud;
    QString texto = campo;
    completarPlantilla(texto, fuente, false);
    return texto.trimmed();
}

// El pedido de una línea, lo que la pantalla muestra de ella: "Placa estándar 12,5 mm (1,20 x 2,40 m):
// @expresión@ u.", un material con su medida entre paréntesis y una sola expresión en unidades de venta
// (dentro de ella, |@SAC@| y |@LON@| no la cierran).
const QRegularExpression &formaPedido()
{
    static const QRegularExpression re(QStringLiteral("^(.*?)(?:\\s*\\(([^()]*)\\))?\\s*:?\\s*(@(?:\\|@\\w+@\\||[^@])+@)\\s*(.*)$"));
    return re;
}

std::optional<CantidadMaterial> materialDeLinea(const QStringList &campos, const Recordset &fila, const Conexion &cn,
                                                const QString &superficie, double longitud,
                                                const std::vector<PiezasPerfil> &perfiles, const std::vector<CuentaLinea> &cuentas)
{
    CantidadMaterial m;
    std::vector<double> crudos;
    // Primero el pedido (cuarta columna): ya está en unidades de venta, que es lo que se suma.
    const QRegularExpressionMatch pedido = formaPedido().match(campos.value(3).trimmed());
    if (pedido.hasMatch() && !pedido.captured(1).trimmed().isEmpty()) {
        m.material = llenar(pedido.captured(1), fila, cn, superficie, longitud, nullptr);
        // Un perfil contado por piezas pide las barras de sus piezas; sus uniones, una por empalme.
        if (const PiezasPerfil *p = perfilDeLinea(perfiles, campos.value(0).trimmed(), m.material)) {
            m.medida = medidaBarra(p->largoBarraMm);
            m.cantidad = p->barras;
            m.piezasMm = p->piezasMm;
            m.largoBarraMm = p->largoBarraMm;
            return m;
        }
        if (const std::optional<int> uniones = unionesDe(perfiles, m.material)) {
            m.medida = pedido.captured(2).isEmpty() ? pedido.captured(4).trimmed() : pedido.captured(2).trimmed();
            m.cantidad = *uniones;
            return m;
        }
        // Lo que un cielorraso cuenta sobre la trama de su local.
        if (const CuentaLinea *c = cuentaDeLinea(cuentas, campos.value(0).trimmed(), m.material)) {
            m.medida = pedido.captured(2).isEmpty() ? pedido.captured(4).trimmed() : pedido.captured(2).trimmed();
            m.cantidad = c->enVenta();
            return m;
        }
        const QString cantidad = llenar(pedido.captured(3), fila, cn, superficie, longitud, &crudos);
        m.medida = pedido.captured(2).isEmpty() ? pedido.captured(4).trimmed() : pedido.captured(2).trimmed();
        m.cantidad = crudos.size() == 1 ? crudos.front() : numeroInicial(cantidad);
        return m;
    }
    // Si no, una tabla de material, medida y cantidad en las tres primeras columnas.
    if (campos.size() < 3 || !campos[2].contains(u'@'))
        return std::nullopt;
    const QString cantidad = llenar(campos[2], fila, cn, superficie, longitud, &crudos);
    m.material = llenar(campos[0], fila, cn, superficie, longitud, nullptr);
    m.medida = llenar(campos[1], fila, cn, superficie, longitud, nullptr);
    m.cantidad = crudos.size() == 1 ? crudos.front() : numeroInicial(cantidad);
    return m;
}

} // namespace

std::optional<std::vector<CantidadMaterial>> materialesPartida(const Conexion &cn, const Partida &partida)
{
    const QString sql = sentenciaFilaCalculo(partida.familia, partida.tipoCielorraso);
    if (sql.isEmpty())
        return std::nullopt;
    Recordset fila;
    fila.abrir(cn, sql, {partida.idSistema});
    if (fila.eof())
        return std::nullopt;
    const PlantillaCalculo plantilla = leerPlantillaCalculo(cn, fila);
    const QString superficie = textoNumero(partida.superficie);
    const double altura = partida.altura.value_or(kAlturaHabitual);
    const double longitud = longitudCalculo(partida.familia, partida.superficie, partida.longitud, altura).metros;
    // Las paredes y los revestimientos cuentan sus perfiles por piezas sobre su paño, si el catálogo
    // dice cómo se disponen.
    std::vector<PiezasPerfil> perfiles;
    std::vector<CuentaLinea> cuentas;
    if (familiaDeCodigo(partida.familia) != seleccion::Familia::Cielorrasos)
        perfiles = piezasPano(reglasPerfiles(cn, fila.campo(1)), panoDe(partida.superficie, partida.longitud, altura));
    else
        cuentas = cuentasLocal(reglasTrama(cn, fila.campo(1)), localDe(partida.superficie, longitud));

    std::vector<CantidadMaterial> materiales;
    QStringList lineas = QString(plantilla.grilla).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    for (qsizetype k = 1; k < lineas.size(); ++k) { // la primera línea son los títulos
        const QStringList campos = lineas[k].split(u'\t');
        if (const std::optional<CantidadMaterial> m = materialDeLinea(campos, fila, cn, superficie, longitud, perfiles, cuentas))
            materiales.push_back(*m);
    }
    return materiales;
}

std::optional<QString> tituloSistema(const Conexion &cn, const Partida &partida)
{
    QString tabla;
    if (partida.familia == u"P")
        tabla = QStringLiteral("ParedesImpresion");
    else if (partida.familia == u"R")
        tabla = QStringLiteral("RevestimientosImpresion");
    else if (partida.familia == u"C")
        tabla = partida.tipoCielorraso == u"JT" ? QStringLiteral("CielorrasoJTImpresion") : QStringLiteral("CielorrasoDesImpresion");
    else
        return std::nullopt;
    const Recordset sistema = cn.consultar(QStringLiteral("SELECT Nro_Hoja FROM %1 WHERE Id = ?").arg(tabla), {partida.idSistema});
    if (sistema.eof())
        return std::nullopt;
    const Recordset hoja = cn.consultar(QStringLiteral("SELECT Titulo FROM Templates WHERE Id = ?"), {sistema.campo(0)});
    return hoja.eof() ? QString() : textoValor(hoja.campo(0)).simplified();
}

QString descripcionPartida(const Obra &obra, size_t indice)
{
    const Partida &p = obra.partidas[indice];
    return p.nombre.isEmpty() ? QStringLiteral("%1 (sistema %2)").arg(indice + 1).arg(textoValor(p.idSistema))
                              : QStringLiteral("%1 («%2»)").arg(indice + 1).arg(p.nombre);
}

std::vector<MaterialObra> materialesObra(const Conexion &cn, const Obra &obra)
{
    std::vector<std::vector<CantidadMaterial>> partidas;
    for (size_t i = 0; i < obra.partidas.size(); ++i) {
        std::optional<std::vector<CantidadMaterial>> m;
        try {
            m = materialesPartida(cn, obra.partidas[i]);
        } catch (const ErrorCatalogo &e) {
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
