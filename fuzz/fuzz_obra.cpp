// El lector de archivos .obra con cualquier contenido: un archivo de obra puede venir de
// cualquiera. Abrirlo nunca cae ni cuelga; o lo rechaza con ErrorObra o entrega una obra cuyas
// partidas tienen sentido, y esa obra guardada y vuelta a abrir es la misma.
#include "comun.h"

#include "calc/medida.h"
#include "obra/obra.h"
#include "precios/dinero.h"

#include <QFile>
#include <QTemporaryDir>

using namespace tabicor;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::iniciarQt();
    return 0;
}

namespace {

void revisar(const Obra &obra)
{
    fuzz::exigir(obra.partidas.size() <= static_cast<size_t>(kMaximoPartidas), "demasiadas partidas");
    fuzz::exigir(obra.nombre.size() <= kLargoNombreObra, "nombre de obra más largo que el límite", obra.nombre);
    for (const Partida &p : obra.partidas) {
        fuzz::exigir(tipoAdmitido(p.familia, p.tipoCielorraso), "tipo de cielorraso ajeno a su familia",
                     codigoFamilia(p.familia) + codigoTipoCielorraso(p.tipoCielorraso));
        fuzz::exigir(medidaValida(p.superficie).has_value(), "superficie fuera de la regla",
                     QString::number(p.superficie, 'g', 17));
        fuzz::exigir(!p.longitud || medidaValida(*p.longitud).has_value(), "longitud fuera de la regla");
        fuzz::exigir(p.nombre.size() <= kLargoNombrePartida, "nombre de partida más largo que el límite", p.nombre);
        fuzz::exigir(p.esquinas >= 0 && p.esquinas <= kMaximoEsquinas, "esquinas fuera de la regla");
        fuzz::exigir(p.aberturas.size() <= static_cast<size_t>(kMaximoAberturas), "demasiadas aberturas");
        fuzz::exigir(p.familia != Familia::Cielorrasos || (p.aberturas.empty() && p.esquinas == 0), "un cielorraso con aberturas");
        for (const Abertura &a : p.aberturas) {
            fuzz::exigir(medidaValida(a.ancho) && medidaValida(a.alto) && (!a.antepecho || medidaValida(*a.antepecho)),
                         "medida de abertura fuera de la regla");
            fuzz::exigir(a.cantidad >= 1 && a.cantidad <= kMaximoCantidadAbertura, "cantidad de aberturas fuera de la regla");
            fuzz::exigir((a.tipo != TipoAbertura::Puerta || !a.antepecho) && (a.tipo != TipoAbertura::Ventana || a.antepecho),
                         "antepecho que no corresponde al tipo");
        }
    }
    const Cotizacion &c = obra.cotizacion;
    fuzz::exigir(c.cliente.size() <= kLargoCliente, "cliente más largo que el límite", c.cliente);
    fuzz::exigir(c.diasValidez >= 0 && c.diasValidez <= kDiasValidezMaximos, "validez fuera de la regla");
    fuzz::exigir(c.congelada() || c.precios.empty(), "precios cotizados sin fecha de cotización");
    for (const auto &v : {c.margen, c.impuesto})
        fuzz::exigir(!v || (*v >= 0 && *v <= kPorcentajeMaximo), "porcentaje fuera de la regla");
    for (const auto &v : {c.manoParedes, c.manoRevestimientos, c.manoCielorrasos})
        fuzz::exigir(!v || (*v >= 0 && *v <= kPrecioMaximo), "mano de obra fuera de la regla");
    for (const PrecioCotizado &p : c.precios) {
        fuzz::exigir(p.centavos >= 0 && p.centavos <= kPrecioMaximo, "precio fuera de la regla");
        fuzz::exigir(p.fecha.isValid(), "precio sin fecha");
    }
}

bool mismasCotizaciones(const Cotizacion &a, const Cotizacion &b)
{
    if (a.cliente != b.cliente || a.diasValidez != b.diasValidez || a.margen != b.margen || a.impuesto != b.impuesto
        || a.fecha != b.fecha || a.manoParedes != b.manoParedes || a.manoRevestimientos != b.manoRevestimientos
        || a.manoCielorrasos != b.manoCielorrasos || a.precios.size() != b.precios.size())
        return false;
    for (size_t i = 0; i < a.precios.size(); ++i) {
        const PrecioCotizado &x = a.precios[i];
        const PrecioCotizado &y = b.precios[i];
        if (x.material != y.material || x.medida != y.medida || x.centavos != y.centavos || x.moneda != y.moneda
            || x.fecha != y.fecha || x.proveedor != y.proveedor)
            return false;
    }
    return true;
}

bool mismas(const Obra &a, const Obra &b)
{
    if (a.nombre != b.nombre || a.partidas.size() != b.partidas.size() || !mismasCotizaciones(a.cotizacion, b.cotizacion))
        return false;
    for (size_t i = 0; i < a.partidas.size(); ++i) {
        const Partida &x = a.partidas[i];
        const Partida &y = b.partidas[i];
        if (x.familia != y.familia || x.tipoCielorraso != y.tipoCielorraso || x.idSistema != y.idSistema
            || x.superficie != y.superficie || x.longitud != y.longitud || x.nombre != y.nombre || x.altura != y.altura
            || x.aberturas != y.aberturas || x.esquinas != y.esquinas)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo)
{
    static QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("entrada.obra"));
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::falla("no se pudo escribir la entrada");
        f.write(reinterpret_cast<const char *>(datos), static_cast<qint64>(largo));
    }
    Obra obra;
    try {
        obra = abrirObra(ruta);
    } catch (const ErrorObra &e) {
        fuzz::exigir(!e.mensaje().isEmpty(), "rechazo sin mensaje");
        return 0;
    }
    revisar(obra);
    const QString copia = dir.filePath(QStringLiteral("copia.obra"));
    QFile::remove(copia);
    try {
        guardarObra(obra, copia);
        fuzz::exigir(mismas(obra, abrirObra(copia)), "la obra guardada y vuelta a abrir cambió");
    } catch (const ErrorObra &e) {
        fuzz::falla("una obra leída no se pudo guardar y volver a abrir", e.mensaje());
    }
    return 0;
}
