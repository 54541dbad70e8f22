#pragma once

#include "obra.h"

#include <QString>
#include <QStringList>

struct sqlite3;

namespace tabicor {

namespace limites {
struct Plazo;
}

// Una tabla del archivo de obra es una tabla común con exactamente esas columnas (ninguna calculada
// ni escondida); lanza ErrorObra si no.
void exigirColumnas(sqlite3 *db, const char *tabla, const QStringList &columnas, const QString &archivo);

// Escribe las aberturas de cada partida (tabla Aberturas, con el Orden de su partida) y sus esquinas
// exteriores (columna Esquinas de Partidas), dentro de la transacción del archivo. Lanza ErrorObra.
void escribirAberturas(sqlite3 *db, const Obra &obra);

// Lee las aberturas y las esquinas de un archivo de la versión 3 o más nueva (uno anterior no las
// tiene: sus partidas quedan sin aberturas) y las pone en las partidas ya leídas, en orden. El
// archivo puede venir de cualquiera: una abertura de una partida que no existe o de un cielorraso,
// un tipo desconocido, una medida fuera de la regla de las medidas, un antepecho que no corresponde
// al tipo, una cantidad fuera de 1 a 99 o más aberturas de las que una persona escribe se rechazan
// con ErrorObra y un mensaje que nombra la partida. Que quepan en su pared se juzga al calcular.
void leerAberturas(sqlite3 *db, limites::Plazo &plazo, qlonglong version, const QString &archivo, Obra &obra);

} // namespace tabicor
