#pragma once

#include <QString>
#include <chrono>

struct sqlite3;

namespace tabicor {

// The bounds of every statement run on a catalogue, which may come from anyone: time, memory,
// the size of any text or blob, and temporary storage (kept in memory, so under the memory bound).
namespace limites {

// Wall-clock time one statement may take; the real catalogue's statements take milliseconds.
constexpr std::chrono::milliseconds kTiempoSentencia{1000};
// Memory all SQLite connections of the program may hold together; a bigger demand fails.
constexpr long long kMemoria = 256LL * 1024 * 1024;
// Largest text or blob, and largest statement text.
constexpr int kLargoValor = 8 * 1024 * 1024;
constexpr int kLargoSentencia = 1024 * 1024;
// Rows one statement may give; the largest real list is a few thousand.
constexpr int kFilas = 200000;

// The clock of one connection: the progress handler stops a statement once its time is over.
struct Plazo
{
    std::chrono::steady_clock::time_point fin{};
    bool vencido = false;
    bool denegado = false; // the authorizer refused something of the statement
    void iniciar()
    {
        fin = std::chrono::steady_clock::now() + kTiempoSentencia;
        vencido = false;
        denegado = false;
    }
};

// Sets the bounds on an open connection and installs the authorizer that lets statements only
// read and call functions (and the start-up's page check). Throws ErrorCatalogo when SQLite
// refuses a setting.
void aplicar(sqlite3 *db, Plazo *plazo);

// The user's words for a failure the bounds caused, or an empty text for any other failure.
QString explicar(int codigo, const Plazo &plazo);

} // namespace limites

} // namespace tabicor
