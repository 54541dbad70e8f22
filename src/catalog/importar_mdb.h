#pragma once

#include <QString>

struct sqlite3;

namespace tabicor {

// Whether this build can read Access (Jet/ACE) files.
bool lectorMdbDisponible();

// Copies every user table of an Access file, with every row, into the SQLite database `destino`
// (normally an in-memory one): whole numbers become integers, single, double, currency and
// numeric become reals, text and memo UTF-8 text, dates ISO text ("2024-05-01 13:45:00"), binary
// data blobs, and Null stays null. Table and column names keep their spelling.
// The Access file is only read. Throws ErrorCatalogo when it cannot be read whole.
// The file may come from anyone and the reader can loop or crash on a damaged one, so it is read
// in a child process with limits of time and memory; a file that loops, crashes the reader or
// goes past a limit is refused as damaged, and the reader's own warnings are kept from the
// terminal. `destino` receives the copy whole, replacing what it held.
void importarMdb(const QString &rutaMdb, sqlite3 *destino);

// The same reading in this process, without limits: only for the child.
void importarMdbEnProceso(const QString &rutaMdb, sqlite3 *destino);

} // namespace tabicor
