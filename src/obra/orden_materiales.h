#pragma once

#include "obra.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

namespace tabicor {

class Conexion;

// Lo que una orden de la línea de comandos calculó sobre una obra: el texto de la salida y una
// línea por cada aviso (lo que no es apto, lo que falta).
struct ResultadoOrden
{
    QString texto;
    QStringList avisos;
};

// El camino común de las órdenes sobre un archivo de obra: abre la obra y el catálogo de la carpeta
// del programa, corre `calcular`, escribe su texto en la salida y sus avisos en los errores.
// Devuelve 0 sin avisos, 1 con avisos, y 2 con una línea clara en los errores si la obra o el
// catálogo no se pudieron abrir o `calcular` lanzó ErrorObra (o cualquier otra excepción: ninguna
// sale de aquí).
int correrOrdenObra(const QString &rutaObra, const QString &carpetaPrograma, QTextStream &salida, QTextStream &errores,
                    const std::function<ResultadoOrden(const Obra &, const Conexion &)> &calcular);

// Una línea por partida que no es apta, como las dicen las órdenes en los errores. Lanza ErrorObra
// si el catálogo no deja juzgarlo.
QStringList avisosNoAptas(const Conexion &cn, const Obra &obra);

// "AsistenteTabicor --materiales OBRA": escribe en la salida la tabla consolidada de la obra como
// CSV y devuelve 0; si alguna partida no es apta, la tabla igual, una línea por partida no apta en
// los errores, y devuelve 1; con un archivo malo o sin catálogo escribe una línea clara en los
// errores y devuelve 2. El catálogo es el de la carpeta del programa, como en la ventana.
int ordenMateriales(const QString &rutaObra, const QString &carpetaPrograma, QTextStream &salida, QTextStream &errores);

} // namespace tabicor
