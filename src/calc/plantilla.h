#pragma once

#include "catalog/valor.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

namespace tabicor {

// Lo que llenar una plantilla necesita de afuera, pasado como argumento para que el llenado corra
// sin ventana ni catálogo.
struct FuentePlantilla
{
    // El valor de una columna de la fila elegida; lanza ErrorCatalogo si no hay fila o columna.
    // Se llama solo por las marcas de campo que no son la fecha ni la superficie.
    std::function<Valor(const QString &columna)> campo;
    // Corre una sentencia del catálogo y devuelve su único valor; lanza ErrorCatalogo si el motor
    // la rechaza o falla. Se llama solo por las marcas de expresión.
    std::function<Valor(const QString &sql)> evaluar;
    // La superficie en m², ya leída de lo que escribió el usuario (dos decimales a lo sumo).
    double superficie = 0;
    // La longitud de la pared o el perímetro del local en metros, escrita o estimada: llena
    // "|@LON@|".
    double longitud = 0;
};

// El largo máximo, en caracteres, de una plantilla llena: los textos reales tienen unos pocos miles.
inline constexpr qsizetype kLargoTextoLleno = 1 << 20;

// El reloj de la marca de fecha; las pruebas lo reemplazan.
extern std::function<QDateTime()> relojPlantilla;

// Llena en su lugar las marcas de una plantilla: primero las de campo entre "|" (valores de
// columnas, "|FECHA|", "|@SAC@|" y "|@LON@|", y "|@SUP@|", la superficie con dos decimales y el
// separador regional, para el texto que se lee; "|@SAC@|" la da con punto, para las expresiones), después las de expresión entre "@", que evalúa el
// motor del catálogo y se redondean hacia arriba. Las marcas que difieren solo en mayúsculas son
// una, y solo se reemplaza la forma escrita primero. Con blnReparto las dos primeras expresiones
// distintas se reparten 80/20. Un último "@" seguido de "TABICOR" termina la búsqueda de
// expresiones (es una dirección, no una fórmula).
// Lanza ErrorCatalogo, con el texto como estaba, por un "|" o "@" sin pareja, una columna que la
// fila no tiene, un campo vacío o que no es número dentro de una expresión (nombrado por su
// columna, antes de que lo vea el motor), una expresión que el motor rechaza o que no da número, y
// por una plantilla que llena pasaría de kLargoTextoLleno caracteres.
void completarPlantilla(QString &strPlantilla, const FuentePlantilla &fuente, bool blnReparto);

// Una plantilla llena: el texto como lo muestra la página, y el valor de cada expresión distinta,
// sin redondear, en el orden en que aparecen (la obra suma esos valores antes de redondear).
struct PlantillaLlena
{
    QString texto;
    std::vector<double> valores;
};

// El mismo llenado que completarPlantilla, que devuelve también los valores de las expresiones.
PlantillaLlena llenarPlantilla(const QString &plantilla, const FuentePlantilla &fuente, bool blnReparto);

} // namespace tabicor
