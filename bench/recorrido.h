#pragma once

#include <QString>

namespace banco {

// Cada una imprime sus medianas en la salida estándar y devuelve 0, o dice en los errores qué
// salió mal (un recorrido que no llegó a su fin no se mide) y devuelve 1.
int medirRecorridos(int corridas);
// conservarEn: carpeta donde quedan los documentos de la última corrida (una temporal si vacía).
int medirImpresion(int corridas, const QString &conservarEn = QString());
int medirMdb(const QString &ruta, int corridas);

} // namespace banco
