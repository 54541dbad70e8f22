// Las listas de preguntas de las tres familias. Un solo mecanismo sirve a todas: lo que distingue
// a una lista (su sentencia, las respuestas que lee, su mensaje, su ayuda) sale de las cadenas.
#include "frmTabicor.h"

#include "selection/cadenas.h"

#include <algorithm>

namespace tabicor {

namespace {

using seleccion::Ayuda;
using seleccion::Cadena;

using seleccion::Pregunta;

const QString kTituloDatos = QStringLiteral("Error de datos!");

std::vector<ListaPregunta *> listasDe(const frmTabicor *f, const Cadena &c)
{
    std::vector<ListaPregunta *> listas;
    for (const Pregunta &p : c.preguntas)
        listas.push_back(f->findChild<ListaPregunta *>(p.lista));
    Q_ASSERT(std::find(listas.begin(), listas.end(), nullptr) == listas.end());
    return listas;
}

void abrir(ListaPregunta *lista)
{
    lista->limpiar();
    lista->setEnabled(true);
}

void cerrar(ListaPregunta *lista)
{
    lista->limpiar();
    lista->setEnabled(false);
}

// Llena la lista `pos` con las respuestas de arriba. Una respuesta vacía se avisa y cierra la
// lista; una sentencia que el catálogo rechaza la avisa leerCatalogo y también la cierra, para que
// la página siga usable. Devuelve false solo en el segundo caso.
bool llenarLista(frmTabicor *f, const Cadena &c, int pos)
{
    const auto listas = listasDe(f, c);
    const Pregunta &p = c.preguntas[static_cast<size_t>(pos)];
    ListaPregunta *lista = listas[static_cast<size_t>(pos)];

    QStringList ids;
    for (const ListaPregunta *l : listas)
        ids << l->idSeleccionado();
    const QVariantList valores = seleccion::valoresSentencia(c, pos, ids);

    std::vector<seleccion::Item> items;
    if (!f->leerCatalogo(p.que, [&] { items = seleccion::leerItems(f->cnBase, p, valores); })) {
        cerrar(lista);
        return false;
    }
    if (items.empty()) {
        f->msgBox(p.mensaje, frmTabicor::Icono::Critico, kTituloDatos);
        lista->setEnabled(false);
    }
    for (const seleccion::Item &item : items) {
        const int i = lista->agregar(item.clave, item.texto);
        if (p.ayuda == Ayuda::Item)
            lista->setTagItem(i, item.ayuda);
    }

    if (p.ayuda == Ayuda::ItemSegundaSentencia) {
        // La sentencia de ayuda lee toda la tabla; las filas que no están en la lista se saltan.
        std::vector<std::pair<QString, QString>> ayudas;
        f->leerCatalogo(QStringLiteral("la ayuda de ") + p.que,
                        [&] { ayudas = seleccion::leerAyudas(f->cnBase, p); });
        for (const auto &[clave, ayuda] : ayudas) {
            const int i = lista->indiceClave(clave);
            if (i >= 0)
                lista->setTagItem(i, ayuda);
        }
    }
    return true;
}

// La elección del usuario en la lista `pos`; volver a elegir el mismo ítem también cuenta.
void elegir(frmTabicor *f, Familia familia, int pos)
{
    const Cadena &c = seleccion::cadena(familia);
    const auto listas = listasDe(f, c);
    const auto n = static_cast<int>(listas.size());
    ListaPregunta *lista = listas[static_cast<size_t>(pos)];
    const bool ayudaDelItem = c.preguntas[static_cast<size_t>(pos)].ayuda != Ayuda::Fija;

    if (pos == n - 1) {
        if (ayudaDelItem)
            f->txtAyuda->setPlainText(lista->tagSeleccionado());
        f->cmdSiguiente->setEnabled(true);
        return;
    }
    f->cmdSiguiente->setEnabled(false);
    abrir(listas[static_cast<size_t>(pos + 1)]);
    for (int i = pos + 2; i < n; ++i)
        cerrar(listas[static_cast<size_t>(i)]);
    if (ayudaDelItem)
        f->txtAyuda->setPlainText(lista->tagSeleccionado());
    llenarLista(f, c, pos + 1);
}

void obtenerFoco(frmTabicor *f, const Pregunta &p, const ListaPregunta *lista)
{
    if (p.ayuda == Ayuda::Fija)
        f->txtAyuda->setPlainText(p.ayudaFija);
    else if (lista->haySeleccion())
        f->txtAyuda->setPlainText(lista->tagSeleccionado());
}

// El primer llenado de la página de una familia: su primera lista se lee una vez por ejecución
// (otra vez solo mientras esté vacía); las visitas siguientes hallan las listas como quedaron.
void cargarUsos(frmTabicor *f, Familia familia)
{
    const Cadena &c = seleccion::cadena(familia);
    const auto listas = listasDe(f, c);
    ListaPregunta *primera = listas.front();

    f->cmdAnterior->setEnabled(true);
    if (primera->cantidad() > 0) {
        f->cmdSiguiente->setEnabled(listas.back()->haySeleccion());
    } else {
        f->cmdSiguiente->setEnabled(false);
        abrir(primera);
        for (size_t i = 1; i < listas.size(); ++i)
            cerrar(listas[i]);
        if (!llenarLista(f, c, 0)) {
            // No se pudo leer el catálogo: queda la página de inicio, como antes del clic.
            f->cmdAnterior->setEnabled(false);
            f->cmdSiguiente->setEnabled(true);
            return;
        }
    }

    f->mostrarPagina(frmTabicor::paginaPreguntas(familia));
    // Una primera lista vacía no puede tomar el foco; "< A&nterior" es entonces la única salida.
    if (estaHabilitado(primera))
        primera->setFocus();
    else
        f->cmdAnterior->setFocus();
}

} // namespace

void frmTabicor::conectarSeleccion()
{
    for (Familia familia : seleccion::familias()) {
        const Cadena &c = seleccion::cadena(familia);
        const auto listas = listasDe(this, c);
        for (size_t i = 0; i < listas.size(); ++i) {
            ListaPregunta *lista = listas[i];
            const Pregunta *p = &c.preguntas[i];
            const int pos = static_cast<int>(i);
            connect(lista, &ListaPregunta::eleccion, this, [this, familia, pos] { elegir(this, familia, pos); });
            connect(lista, &ListaPregunta::obtuvoFoco, this, [this, p, lista] { obtenerFoco(this, *p, lista); });
            // Solo un cambio del foco dentro de la ventana vacía la ayuda: un mensaje, u otra
            // ventana que se activa, la dejan como estaba.
            connect(lista, &ListaPregunta::perdioFoco, this, [this] {
                if (isActiveWindow())
                    txtAyuda->clear();
            });
        }
    }
}

void frmTabicor::CargarUsosParedes()
{
    cargarUsos(this, Familia::Paredes);
}

void frmTabicor::CargarUsosRevestimientos()
{
    cargarUsos(this, Familia::Revestimientos);
}

void frmTabicor::CargarUsosCielorrasos()
{
    cargarUsos(this, Familia::Cielorrasos);
}

} // namespace tabicor
