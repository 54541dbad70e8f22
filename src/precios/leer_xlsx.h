#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace tabicor {

// Las celdas de la primera hoja de un libro .xlsx, fila por fila, como textos: los números como
// los escribiría una planilla con punto decimal, sin miles ("12345.67"; con más de dos decimales,
// todos los que tenga, para que la lectura del precio los rechace). Las filas vacías se saltan y
// `lineas` dice el número de fila de la planilla de cada una.
struct HojaLeida
{
    std::vector<QStringList> filas;
    std::vector<int> lineas;
};

// El archivo viene de cualquiera: se lee con QuaZip y QXmlStreamReader, con límites a lo que se
// descomprime (una bomba de compresión se corta), a las filas, a las columnas y al largo de cada
// celda. Lanza ErrorPrecios con un mensaje claro si no es un libro .xlsx que se pueda leer.
HojaLeida leerHojaXlsx(const QByteArray &bytes, const QString &nombre);

// Si los bytes empiezan como un archivo ZIP (un .xlsx lo es).
bool pareceZip(const QByteArray &bytes);

} // namespace tabicor
