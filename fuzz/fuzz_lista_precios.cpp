// El archivo de la lista de precios del usuario con cualquier contenido (puede venir de otra
// computadora, o dañarse): leerlo nunca cae ni cuelga; o lo rechaza con un mensaje en castellano,
// sin el inglés del motor, o da una lista que guardada y vuelta a leer es la misma. Combinar una
// lista sin cambios propios con la del archivo deja la del archivo.
#include "comun.h"

#include "precios/lista_precios.h"

#include <QFile>
#include <QTemporaryDir>

using namespace tabicor;

namespace {

QTemporaryDir *carpeta = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::iniciarQt();
    carpeta = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo)
{
    const QString ruta = carpeta->filePath(QStringLiteral("precios.db"));
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::falla("no se pudo escribir la entrada");
        f.write(reinterpret_cast<const char *>(datos), static_cast<qint64>(largo));
    }
    ListaPrecios lista;
    try {
        lista = abrirListaPrecios(ruta);
    } catch (const ErrorPrecios &e) {
        fuzz::exigir(e.mensaje().startsWith(QStringLiteral("La lista de precios «")), "rechazo sin su mensaje", e.mensaje());
        for (const char *ingles : {"database", "malformed", "unable to open", "not an error"})
            fuzz::exigir(!e.mensaje().contains(QLatin1String(ingles)), "el inglés del motor llegó al mensaje", e.mensaje());
        return 0;
    }
    fuzz::exigir(lista.precios().size() <= static_cast<size_t>(kMaximoPrecios), "más precios que el máximo");
    for (const PrecioMaterial &p : lista.precios())
        fuzz::exigir(p.centavos >= 0 && p.centavos <= kPrecioMaximo && p.fecha.isValid(), "un precio aceptado fuera de regla", p.material);

    const QString copia = carpeta->filePath(QStringLiteral("copia.db"));
    guardarListaPrecios(lista, copia);
    fuzz::exigir(abrirListaPrecios(copia) == lista, "la lista guardada no se relee igual");
    fuzz::exigir(combinarListas(lista, lista, ListaPrecios()) == ListaPrecios(), "sin cambios propios, la combinación cambió el archivo");
    fuzz::exigir(combinarListas(ListaPrecios(), lista, ListaPrecios()).precios().size() == lista.precios().size(),
                 "la combinación perdió precios propios");
    return 0;
}
