#pragma once

#include "sistemas_comparables.h"

#include <QString>
#include <optional>

namespace tabicor {

class Conexion;

// Lo que el catálogo dice de un sistema para compararlo con otros, sin calcular nada. Lo que el
// catálogo no dice queda sin valor (o vacío) y se muestra como "—".
struct DatosSistema
{
    std::optional<double> espesorCm;   // espesor final
    std::optional<double> pesoKgM2;    // de la tabla optativa PesoSistemas
    QString fuentePeso;                // de dónde sale ese peso
    QString fuego;                     // "F60"; solo las paredes lo dicen
    QString acustica;                  // "44 dB"; solo las paredes lo dicen
    std::optional<double> alturaMaxima; // m; sin valor en los cielorrasos
};

// La tabla optativa de pesos: por tabla de impresión e Id, kg por m² y su fuente.
inline const QString kTablaPesos = QStringLiteral("PesoSistemas");

// Lanza ErrorCatalogo.
DatosSistema datosSistema(const Conexion &cn, const SistemaComparable &sistema);

} // namespace tabicor
