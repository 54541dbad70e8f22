#pragma once

#include <QString>

namespace banco {

// Each prints its medians on standard output and returns 0, or says on standard error what went
// wrong (a walk that did not reach its end is not timed) and returns 1.
int medirRecorridos(int corridas);
// conservarEn: a folder where the last run's documents stay (a temporary one when empty).
int medirImpresion(int corridas, const QString &conservarEn = QString());
int medirMdb(const QString &ruta, int corridas);

} // namespace banco
