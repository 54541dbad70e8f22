#pragma once

#include <QString>

namespace tabicor {

namespace basedatos {
class Base;
}

// Si esta compilación puede leer archivos de Access (Jet/ACE).
bool lectorMdbDisponible();

// Copia cada tabla de usuario de un archivo de Access, con todas sus filas, a la base SQLite
// `destino` (por lo común una en memoria): los enteros quedan enteros; single, double, currency y
// numeric, reales; text y memo, texto UTF-8; las fechas, texto ISO ("2024-05-01 13:45:00"); los
// datos binarios, blobs; y Null queda nulo. Los nombres de tablas y columnas conservan su grafía.
// El archivo de Access solo se lee. Lanza ErrorCatalogo cuando no se puede leer entero. El archivo
// puede venir de cualquiera y el lector puede quedar en un ciclo o caerse con uno dañado, así que
// se lee en un programa aparte (tabicor-lector-mdb, junto al asistente) con límites de tiempo y de
// memoria; un archivo que cicla, hace caer al lector o pasa un límite se rechaza como dañado, y los
// avisos del propio lector no llegan a la terminal. `destino` recibe la copia entera, en lugar de lo que tenía.
void importarMdb(const QString &rutaMdb, basedatos::Base &destino);

// La misma lectura en este proceso, sin límites: solo para el lector aparte.
void importarMdbEnProceso(const QString &rutaMdb, basedatos::Base &destino);

} // namespace tabicor
