// Arma Tabicor.db con las fuentes SQL: primero el esquema, después cada uno de los demás .sql en
// orden alfabético. Lo usa la compilación; recibe la ruta de salida y los archivos fuente.
#include "basedatos/base.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

using tabicor::basedatos::Base;
using tabicor::basedatos::ErrorBase;

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s SALIDA.db ARCHIVO.sql...\n", argv[0]);
        return 2;
    }
    const std::string salida = argv[1];
    const std::string temporal = salida + ".tmp";
    std::remove(temporal.c_str());
    Base db;
    try {
        db.abrir(QByteArray::fromStdString(temporal), Base::Apertura::Crear);
    } catch (const ErrorBase &e) {
        std::fprintf(stderr, "%s: %s\n", temporal.c_str(), e.what());
        return 1;
    }
    try {
        db.ejecutar("PRAGMA journal_mode=DELETE; BEGIN");
    } catch (const ErrorBase &) {
        // Sin la transacción se arma igual, solo que más despacio.
    }
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "no se puede leer %s\n", argv[i]);
            return 1;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        try {
            db.ejecutar(QByteArray::fromStdString(ss.str()));
        } catch (const ErrorBase &e) {
            std::fprintf(stderr, "%s: %s\n", argv[i], e.what());
            db.cerrar();
            std::remove(temporal.c_str());
            return 1;
        }
    }
    try {
        db.ejecutar("COMMIT; VACUUM");
    } catch (const ErrorBase &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    db.cerrar();
    if (std::rename(temporal.c_str(), salida.c_str()) != 0) {
        std::perror(salida.c_str());
        return 1;
    }
    return 0;
}
