// The question lists of the three families. One mechanism serves every list: what sets a list
// apart (its statement, the answers it reads, its message, its help) comes from the chain tables.
#include "frmTabicor.h"

#include "selection/cadenas.h"

#include <algorithm>

namespace tabicor {

namespace {

using seleccion::Ayuda;
using seleccion::Cadena;
using seleccion::Familia;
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

QWidget *paginaDe(const frmTabicor *f, const Cadena &c)
{
    return f->findChild<QWidget *>(c.pagina, Qt::FindDirectChildrenOnly);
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

// Fills list `pos` from the answers above it. An empty answer is told and closes the list; a
// statement the catalogue rejects is told by LeerCatalogo and closes it too, so that the page stays
// usable. Returns false only in the second case.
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
    if (!f->LeerCatalogo(p.que, [&] { items = seleccion::leerItems(f->cnBase, p, valores); })) {
        cerrar(lista);
        return false;
    }
    if (items.empty()) {
        f->MsgBox(p.mensaje, 16, kTituloDatos);
        lista->setEnabled(false);
    }
    for (const seleccion::Item &item : items) {
        const int i = lista->agregar(item.clave, item.texto);
        if (p.ayuda == Ayuda::Item)
            lista->setTagItem(i, item.ayuda);
    }

    if (p.ayuda == Ayuda::ItemSegundaSentencia) {
        // The help statement reads the whole table; rows that are not in the list are skipped.
        std::vector<std::pair<QString, QString>> ayudas;
        f->LeerCatalogo(QStringLiteral("la ayuda de ") + p.que,
                        [&] { ayudas = seleccion::leerAyudas(f->cnBase, p); });
        for (const auto &[clave, ayuda] : ayudas) {
            const int i = lista->indiceClave(clave);
            if (i >= 0)
                lista->setTagItem(i, ayuda);
        }
    }
    return true;
}

// A user's choice in list `pos`; choosing the same item again counts as a choice too.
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

// The first fill of a family page: its first list is read once per run (again only while it
// holds nothing); later visits find every list as the user left it.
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
            // The catalogue could not be read: stay on the start page, as before the click.
            f->cmdAnterior->setEnabled(false);
            f->cmdSiguiente->setEnabled(true);
            return;
        }
    }

    QWidget *pagina = paginaDe(f, c);
    f->frmSeleccion1->setEnabled(false);
    f->frmSeleccion1->setVisible(false);
    pagina->setEnabled(true);
    pagina->setVisible(true);
    // A first list left empty cannot take the focus; "< A&nterior" is then the one way on.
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
            // Only a move of the focus inside the window empties the help: a message box, or
            // another window taking the activation, leaves it as it was.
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
