#pragma once

#include "presupuesto.h"

#include <QString>
#include <optional>
#include <vector>

namespace tabicor {

// Un renglón del presupuesto que recibe el cliente: con el margen ya dentro del precio y sin nada
// de la cocina del presupuesto (fechas de precios, proveedores, precios viejos).
struct ItemCliente
{
    int numero = 0;
    QString descripcion;
    QString unidad;
    double cantidad = 0;
    std::optional<Centavos> precioUnitario;
    std::optional<Centavos> importe;
};

// El presupuesto del cliente armado del de la obra. El margen se reparte entre los renglones con
// precio en proporción a su importe, por el método del mayor resto: la suma de los renglones es
// exactamente materiales, mano de obra y margen, y el IVA y el total son los de la obra. El precio
// unitario que se muestra es el importe del renglón por unidad, redondeado al centavo.
struct PresupuestoCliente
{
    std::vector<ItemCliente> items;
    Centavos subtotal = 0; // con el margen
    Centavos iva = 0;
    std::optional<qint64> tasaIva; // centésimos de punto
    Centavos total = 0;
    bool incompleto = false;
};

PresupuestoCliente presupuestoCliente(const Presupuesto &presupuesto, const Obra &obra);

// El importe en letras, como se escribe en un presupuesto: "un millón doscientos mil con 50/100".
// Solo para importes de 0 en adelante.
QString importeEnLetras(Centavos centavos);

} // namespace tabicor
