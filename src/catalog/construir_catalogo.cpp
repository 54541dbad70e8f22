// Arma Tabicor.db con las fuentes SQL: primero el esquema, después cada uno de los demás .sql en
// orden alfabético. Lo usa la compilación; recibe la ruta de salida y los archivos fuente.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s SALIDA.db ARCHIVO.sql...\n", argv[0]);
        return 2;
    }
    const std::string salida = argv[1];
    const std::string temporal = salida + ".tmp";
    std::remove(temporal.c_str());
    sqlite3 *db = nullptr;
    if (sqlite3_open(temporal.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", temporal.c_str(), sqlite3_errmsg(db));
        return 1;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; BEGIN", nullptr, nullptr, nullptr);
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "no se puede leer %s\n", argv[i]);
            return 1;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        char *error = nullptr;
        if (sqlite3_exec(db, ss.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", argv[i], error ? error : "error");
            sqlite3_free(error);
            sqlite3_close(db);
            std::remove(temporal.c_str());
            return 1;
        }
    }
    char *error = nullptr;
    if (sqlite3_exec(db, "COMMIT; VACUUM", nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", error ? error : "error");
        return 1;
    }
    sqlite3_close(db);
    if (std::rename(temporal.c_str(), salida.c_str()) != 0) {
        std::perror(salida.c_str());
        return 1;
    }
    return 0;
}
