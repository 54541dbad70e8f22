#pragma once

#include "impresora.h"
#include "precios/presupuesto.h"

#include <QDate>
#include <QStringList>

namespace tabicor {

// Lo que imprime el presupuesto de una obra.
struct DatosPresupuesto
{
    QString nombreObra;
    QString cliente;
    QDate fecha;          // el día de la cotización
    int diasValidez = 0;
    QStringList partidas; // una línea por partida: nombre, sistema, superficie
    QStringList avisos;   // partidas que no entran en la cuenta y por qué
    Presupuesto presupuesto;
    std::optional<qint64> margen;   // centésimos de punto, como se fijaron
    std::optional<qint64> impuesto;
    int diasVigencia = 0; // cuántos días vale un precio antes de marcarse viejo
    QString vencida;      // el aviso de un presupuesto vencido; vacío si vale
};

// Las líneas de los totales, como las dicen la pantalla y el papel: materiales, mano de obra,
// subtotal, margen e impuesto si se fijaron, y el total (o "Total incompleto").
QStringList lineasTotales(const Presupuesto &p, const std::optional<qint64> &margen, const std::optional<qint64> &impuesto);

// La hoja interna del presupuesto, para quien presupuesta (el cliente recibe el de
// documento_cliente.h), como un trabajo de impresión: el logo y el título, la obra, el cliente, la fecha y
// su validez, las partidas, la cuenta de los materiales con sus precios (los que faltan dicen "sin
// precio" y los viejos "viejo"), la mano de obra, los totales y la fecha del precio más viejo
// usado. Termina con EndDoc.
void imprimirPresupuesto(Impresora &imp, double &dblMargenIzq, const DatosPresupuesto &datos);

} // namespace tabicor
