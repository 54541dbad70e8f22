// La tabla de materiales a partir de cualquier texto de plantilla llenado y cualquier texto de
// cierre. Una tabla rechazada deja las dos grillas como estaban; una aceptada tiene una fila de
// informe por línea más la fila 0 vacía, cuatro columnas con los campos recortados, y una fila
// visible por línea más una por línea de cierre.
#include "comun.h"

#include "calc/tabla_materiales.h"
#include "catalog/error_catalogo.h"

using namespace tabicor;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::iniciarQt();
    return 0;
}

namespace {

double anchoFalso(const QString &t)
{
    double w = 0;
    for (QChar c : t)
        w += c == u' ' ? 50 : 60 + (c.unicode() % 7) * 20;
    return w;
}

bool iguales(const GrillaReporte &a, const GrillaReporte &b)
{
    return a.filas == b.filas && a.columnas == b.columnas && a.filasFijas == b.filasFijas
           && a.columnasFijas == b.columnasFijas && a.textos == b.textos && a.anchoColumna == b.anchoColumna
           && a.alineacionColumna == b.alineacionColumna;
}

bool iguales(const GrillaVisible &a, const GrillaVisible &b)
{
    if (a.filasFijas != b.filasFijas || a.filas.size() != b.filas.size())
        return false;
    for (size_t i = 0; i < a.filas.size(); ++i)
        if (a.filas[i].texto != b.filas[i].texto || a.filas[i].alineacion != b.filas[i].alineacion
            || a.filas[i].alto != b.filas[i].alto)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    FuzzedDataProvider d(datos, tamano);
    const double anchoTexto = d.ConsumeIntegralInRange(1, 6000);
    const QString grilla = fuzz::texto(d, 600);
    const QString texto2 = QString::fromUtf8(d.ConsumeRemainingBytesAsString()).left(600);

    MedidorTexto medidor;
    medidor.ancho = anchoFalso;
    medidor.alto = [](const QString &t) { return 240.0 * (t.count(QStringLiteral("\r\n")) + 1); };

    // Las grillas de un cálculo anterior, que una tabla rechazada debe dejar intactas.
    GrillaReporte reporte;
    reporte.dimensionar(3, 2);
    reporte.anchoColumna = {700, 900};
    reporte.textos[1][1] = QStringLiteral("antes");
    GrillaVisible visible;
    visible.filas.push_back({QStringLiteral("antes"), GrillaReporte::Izquierda, 300});
    const GrillaReporte reporteAntes = reporte;
    const GrillaVisible visibleAntes = visible;

    try {
        armarTablaMateriales(grilla, texto2, medidor, anchoTexto, reporte, visible);
    } catch (const ErrorCatalogo &) {
        fuzz::exigir(iguales(reporte, reporteAntes) && iguales(visible, visibleAntes),
                     "una tabla rechazada cambió las grillas", grilla);
        return 0;
    }

    const QStringList lineas = lineasPlantilla(grilla);
    const QStringList cierre = lineasPlantilla(texto2);
    fuzz::exigir(!lineas.isEmpty(), "tabla vacía aceptada");
    fuzz::exigir(reporte.filas == lineas.size() + 1 && reporte.columnas == 4
                     && reporte.textos.size() == size_t(reporte.filas) && reporte.anchoColumna.size() == 4,
                 "medidas del informe", grilla);
    fuzz::exigir(visible.filasFijas == 1 && visible.filas.size() == size_t(lineas.size() + cierre.size())
                     && visible.filas[0].alineacion == GrillaReporte::Centro,
                 "filas de la grilla visible", grilla);
    for (int c = 0; c < 4; ++c)
        fuzz::exigir(reporte.textos[0][size_t(c)].isEmpty() && reporte.anchoColumna[size_t(c)] >= 0,
                     "fila 0 o ancho del informe", grilla);
    for (qsizetype k = 0; k < lineas.size(); ++k) {
        const QStringList campos = lineas[k].split(u'\t');
        const auto &fila = reporte.textos[size_t(k + 1)];
        fuzz::exigir(fila.size() == 4, "columnas de una fila del informe", lineas[k]);
        for (int c = 0; c < 4; ++c) {
            const QString esperado = c < campos.size() ? campos[c].trimmed() : QString();
            fuzz::exigir(fila[size_t(c)] == esperado, "campo del informe", lineas[k]);
        }
        const QString cuarto = campos.size() > 3 ? campos[3].trimmed() : QString();
        fuzz::exigir(visible.filas[size_t(k)].texto == cuarto, "cuarto campo en la grilla visible", lineas[k]);
    }
    for (qsizetype k = 0; k < cierre.size(); ++k) {
        const auto &fila = visible.filas[size_t(lineas.size() + k)];
        fuzz::exigir(fila.alto >= 240 && fila.alineacion == GrillaReporte::Izquierda, "fila del texto final",
                     cierre[k]);
    }
    return 0;
}
