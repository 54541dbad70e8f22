#pragma once

#include <QDate>
#include <QString>
#include <QTextStream>

namespace tabicor {

class Conexion;
struct Obra;
struct Comparacion;
class ListaPrecios;

// La comparación de la partida `numero` (desde 1) de una obra con los sistemas de su uso, con los
// precios que usaría su presupuesto (los congelados en la obra o los de `lista`). Lanza ErrorObra
// si el número no es de una partida de la obra, ErrorCatalogo y ErrorPrecios.
Comparacion compararPartida(const Conexion &cn, const Obra &obra, qlonglong numero, const ListaPrecios &lista,
                            const QDate &hoy);

// Los avisos de una comparación, uno por línea: cada sistema que no es apto o no se pudo calcular,
// y cada uno con precios que faltan.
QStringList avisosComparacion(const Comparacion &comparacion);

// "AsistenteTabicor --comparar OBRA N": escribe la comparación de la partida N (desde 1) como CSV
// y devuelve 0; con avisos, el CSV igual, los avisos en los errores, y 1; con un archivo malo, una
// N que no es una partida o sin catálogo, una línea clara en los errores y 2.
int ordenComparar(const QString &rutaObra, const QString &numeroPartida, const QString &carpetaPrograma,
                  const QString &rutaLista, const QDate &hoy, QTextStream &salida, QTextStream &errores);

} // namespace tabicor
