#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <utility>
#include <vector>

namespace tabicor {
class Conexion;
}

namespace tabicor::seleccion {

enum class Familia { Paredes, Revestimientos, Cielorrasos };

// Where a list's help text comes from.
enum class Ayuda {
    Item,                // each item's own text, read with the item
    ItemSegundaSentencia, // each item's own text, read afterwards by a statement of its own
    Fija,                // one text for the whole list
};

// One question of a chain: everything that sets one list apart from the others.
struct Pregunta
{
    QString lista;                 // object name of the list control
    QString sentencia;             // one "?" for each value the statement reads
    std::vector<int> lee;          // chain position (0-based) of the list behind each "?", in order
    QString mensaje;               // shown when the statement finds no rows
    QString que;                   // what could not be read, should the statement fail
    Ayuda ayuda = Ayuda::Item;
    QString ayudaFija;             // the list's own help (Ayuda::Fija)
    QString sentenciaAyuda;        // Id and Ayuda of every row (Ayuda::ItemSegundaSentencia)
    bool alturas = false;          // items are wall heights rather than catalogue rows with an Id
};

struct Cadena
{
    Familia familia;
    QString pagina; // object name of the page frame
    std::vector<Pregunta> preguntas;
};

const Cadena &cadena(Familia familia);
const std::vector<Familia> &familias();

// A wall height as it enters a statement: its key's text, written in the locale's form, with every
// "," turned into "." (the search of the matching walls reads it the same way).
QVariant valorAltura(const QString &idSeleccionado);

// The values of the statement that fills list `posicion`, taken from the selected Ids of the
// chain's lists (idsSeleccionados[i] is list i's). A height may carry the locale's decimal comma;
// it enters the statement with a point.
QVariantList valoresSentencia(const Cadena &c, int posicion, const QStringList &idsSeleccionados);

struct Item
{
    QString clave; // "C" followed by the value
    QString texto;
    QString ayuda; // empty where the row has none, or the list has no item help at fill
};

// Runs a list's statement and reads its rows as items, in the order the rows arrive. No rows is an
// empty answer, not a failure. Throws ErrorCatalogo when the engine rejects the statement.
std::vector<Item> leerItems(const Conexion &cn, const Pregunta &p, const QVariantList &valores);

// Runs a list's help statement: (key, help text) of every row of the list's table.
// Throws ErrorCatalogo when the engine rejects the statement.
std::vector<std::pair<QString, QString>> leerAyudas(const Conexion &cn, const Pregunta &p);

} // namespace tabicor::seleccion
