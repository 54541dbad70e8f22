#pragma once

#include "modelo/familia.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <utility>
#include <vector>

namespace tabicor {
class Conexion;
}

namespace tabicor::seleccion {

// De dónde sale el texto de ayuda de una lista.
enum class Ayuda {
    Item,                // el texto propio de cada elemento, leído con el elemento
    ItemSegundaSentencia, // el texto propio de cada elemento, leído después por una sentencia propia
    Fija,                // un texto para toda la lista
};

// Una pregunta de una cadena: todo lo que distingue una lista de las demás.
struct Pregunta
{
    QString lista;                 // nombre de objeto del control de la lista
    QString sentencia;             // un "?" por cada valor que lee la sentencia
    std::vector<int> lee;          // posición (desde 0) de la lista de cada "?", en orden
    QString mensaje;               // se muestra cuando la sentencia no encuentra filas
    QString que;                   // lo que no se pudo leer, si la sentencia falla
    Ayuda ayuda = Ayuda::Item;
    QString ayudaFija;             // la ayuda propia de la lista (Ayuda::Fija)
    QString sentenciaAyuda;        // Id y Ayuda de cada fila (Ayuda::ItemSegundaSentencia)
    bool alturas = false;          // los elementos son alturas de pared, no filas con un Id
};

struct Cadena
{
    Familia familia;
    std::vector<Pregunta> preguntas;
};

const Cadena &cadena(Familia familia);
const std::vector<Familia> &familias();

// Una altura de pared al entrar en una sentencia: el texto de su clave, escrito en la forma de la
// configuración regional, con cada "," cambiada por "." (la búsqueda de las paredes que coinciden
// la lee igual).
QVariant valorAltura(const QString &idSeleccionado);

// Los valores de la sentencia que llena la lista `posicion`, tomados de los Id elegidos en las
// listas de la cadena (idsSeleccionados[i] es el de la lista i). Una altura puede traer la coma
// decimal de la configuración regional; entra en la sentencia con punto.
QVariantList valoresSentencia(const Cadena &c, int posicion, const QStringList &idsSeleccionados);

struct Item
{
    QString clave; // "C" seguida del valor
    QString texto;
    QString ayuda; // vacía donde la fila no tiene, o la lista no tiene ayuda por elemento al llenarse
};

// Corre la sentencia de una lista y lee sus filas como elementos, en el orden en que llegan. Sin
// filas es una respuesta vacía, no una falla. Lanza ErrorCatalogo si el motor rechaza la sentencia.
std::vector<Item> leerItems(const Conexion &cn, const Pregunta &p, const QVariantList &valores);

// Corre la sentencia de ayuda de una lista: (clave, texto de ayuda) de cada fila de su tabla.
// Lanza ErrorCatalogo cuando el motor rechaza la sentencia.
std::vector<std::pair<QString, QString>> leerAyudas(const Conexion &cn, const Pregunta &p);

} // namespace tabicor::seleccion
