#pragma once

#include "impresora.h"
#include "precios/emisor.h"
#include "precios/presupuesto_cliente.h"

#include <QDate>

namespace tabicor {

// Lo que lleva el presupuesto que se entrega al cliente. Nada de la cocina del presupuesto: ni el
// margen, ni las fechas de los precios, ni los avisos para quien presupuesta.
struct DatosDocumentoCliente
{
    DatosEmisor emisor;
    QString cliente;
    QString documentoCliente; // CUIT o DNI
    QString nombreObra;
    QString domicilioObra;
    int numero = 0;
    QDate fecha;
    int diasValidez = 0;
    QDate hoy; // contra qué día se dice si ya venció
    PresupuestoCliente cuenta;
};

// El presupuesto del cliente como un trabajo de impresión: el emisor (con su logo si lo tiene), el
// número y la fecha, el cliente y la obra, los renglones numerados con unidad y cantidad, el
// subtotal, el IVA por su tasa si el emisor lo discrimina, el total y el total en letras, la
// validez con su fecha, las condiciones de pago, el ajuste de precios, el alcance, y las líneas
// para aceptarlo; "Página N de M" al pie. En letra proporcional, las cifras a la derecha. Termina
// con EndDoc.
void imprimirPresupuestoCliente(Impresora &imp, const DatosDocumentoCliente &datos);

} // namespace tabicor
