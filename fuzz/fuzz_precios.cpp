// La lista de un proveedor con cualquier contenido y cada campo leído como importe: leerla nunca
// cae ni cuelga; o la rechaza con un mensaje o entrega filas acotadas (en cantidad, en campos por
// fila y en largo de cada campo), y todo importe aceptado está
// entre 0 y el máximo y se vuelve a leer igual desde como se muestra.
#include "comun.h"

#include "precios/importar_precios.h"

using namespace tabicor;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::iniciarQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo)
{
    static const std::vector<ProductoCatalogo> productos = {{QStringLiteral("Placa estándar"), QStringLiteral("12,5 mm")},
                                                            {QStringLiteral("Montante 70"), QStringLiteral("2,60 m")}};
    const QByteArray bytes(reinterpret_cast<const char *>(datos), static_cast<qsizetype>(largo));
    TablaProveedor tabla;
    try {
        tabla = leerTextoProveedor(bytes, QStringLiteral("lista.csv"));
    } catch (const ErrorPrecios &e) {
        fuzz::exigir(!e.mensaje().isEmpty(), "rechazo sin mensaje");
        return 0;
    }
    fuzz::exigir(!tabla.filas.empty() && tabla.filas.size() <= static_cast<size_t>(kFilasMaximasProveedor), "filas fuera del límite");
    fuzz::exigir(tabla.filas.size() == tabla.lineas.size(), "filas sin línea");
    fuzz::exigir(tabla.titulos.size() <= kColumnasMaximasProveedor, "títulos de más");
    for (const QStringList &fila : tabla.filas) {
        fuzz::exigir(fila.size() <= kColumnasMaximasProveedor, "campos de más en una fila");
        for (const QString &campo : fila)
            fuzz::exigir(campo.size() <= kLargoCeldaProveedor, "un campo más largo que el máximo", campo.left(100));
    }
    for (const QStringList &fila : tabla.filas) {
        for (const QString &campo : fila) {
            for (const QLocale &l : {QLocale(QStringLiteral("es_AR")), QLocale(QStringLiteral("en_US"))}) {
                const LecturaImporte leido = leerImporte(campo, l);
                fuzz::exigir(leido.valor.has_value() != !leido.error.isEmpty(), "importe con valor y error a la vez", campo);
                if (!leido.valor)
                    continue;
                fuzz::exigir(*leido.valor >= 0 && *leido.valor <= kPrecioMaximo, "importe fuera de 0 a máximo", campo);
                fuzz::exigir(leerImporte(textoImporte(*leido.valor, l), l).valor == leido.valor, "el importe mostrado no se relee igual",
                             campo);
            }
        }
    }
    const Importacion imp = emparejarFilas(tabla, adivinarColumnas(tabla.titulos), productos);
    fuzz::exigir(imp.filas.size() == tabla.filas.size(), "la importación perdió filas");
    ListaPrecios lista;
    try {
        const int puestos = aplicarImportacion(imp, productos, lista, QDate(2026, 12, 1), QString(), QStringLiteral("ARS"));
        fuzz::exigir(puestos >= 1 && lista.precios().size() <= productos.size(), "precios puestos fuera de cuenta");
    } catch (const ErrorPrecios &) {
        fuzz::exigir(lista.precios().empty(), "una importación rechazada cambió la lista");
    }
    return 0;
}
