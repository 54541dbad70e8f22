#pragma once

#include "basedatos/base.h"
#include "basedatos/sentencia.h"
#include "obra.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tabicor {

namespace limites {
struct Plazo;
}

// Lo que cada lectura del archivo dice al usuario cuando el motor falla, según su código.
using FallaMotor = std::function<ErrorObra(int codigoMotor)>;

// Prepara una sentencia del archivo y avanza por sus filas; una falla del motor se lanza como el
// ErrorObra que `falla` arma con su código.
std::unique_ptr<basedatos::Sentencia> prepararSentencia(const basedatos::Base &base, const char *sql,
                                                        const FallaMotor &falla);
bool avanzar(basedatos::Sentencia &st, const FallaMotor &falla);

// Una tabla del archivo de obra es una tabla común con exactamente esas columnas (ninguna calculada
// ni escondida); lanza ErrorObra si no.
void exigirColumnas(const basedatos::Base &base, const char *tabla, const QStringList &columnas, const QString &archivo);

// Una falla del motor al escribir una parte del archivo (las aberturas, el plano), dicha con su código.
ErrorObra fallaEscrituraParte(int codigo);
// Una parte del archivo que no se puede leer (`que`: "sus aberturas", "su plano y sus trazos"): se
// acabó el tiempo o el archivo está dañado, según el código del motor.
ErrorObra parteIlegible(const QString &archivo, int codigo, const QString &que);

// Escribe las aberturas de cada partida (tabla Aberturas, con el Orden de su partida) y sus esquinas
// exteriores (columna Esquinas de Partidas), dentro de la transacción del archivo. Lanza ErrorObra.
void escribirAberturas(basedatos::Base &base, const Obra &obra);

// Lee las aberturas y las esquinas de un archivo de la versión 3 o más nueva (uno anterior no las
// tiene: sus partidas quedan sin aberturas) y las pone en las partidas ya leídas, en orden. El
// archivo puede venir de cualquiera: una abertura de una partida que no existe o de un cielorraso,
// un tipo desconocido, una medida fuera de la regla de las medidas, un antepecho que no corresponde
// al tipo, una cantidad fuera de 1 a 99 o más aberturas de las que una persona escribe se rechazan
// con ErrorObra y un mensaje que nombra la partida. Que quepan en su pared se juzga al calcular.
void leerAberturas(const basedatos::Base &base, limites::Plazo &plazo, qlonglong version, const QString &archivo, Obra &obra);

} // namespace tabicor
