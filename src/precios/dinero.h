#pragma once

#include "modelo/dinero.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace tabicor {

// Un número escrito por el usuario o leído de un archivo de proveedor, en centésimos, o el
// porqué no se puede usar.
struct LecturaImporte
{
    std::optional<qint64> valor;
    QString error; // vacío cuando valor tiene algo
};

// Lee un importe como se escribe con la configuración regional: cifras, a lo sumo dos decimales
// tras el separador decimal, y separadores de miles opcionales pero bien puestos (de a tres
// cifras: "12.345,67" en es_AR, "12,345.67" en en_US; "12.5" en es_AR no es doce con cinco). Se
// admiten un signo "$" y blancos alrededor. Se rechazan el signo menos, los exponentes, las letras
// y lo que pase de `maximo`, cada uno con su mensaje.
LecturaImporte leerImporte(const QString &texto, const QLocale &locale = QLocale(), qint64 maximo = kPrecioMaximo);

// Un porcentaje como "21" o "10,5"; el mismo número que un importe, hasta kPorcentajeMaximo.
LecturaImporte leerPorcentaje(const QString &texto, const QLocale &locale = QLocale());

// El número para una caja que se edita: "12.345,67", con separadores de miles y siempre dos
// decimales, formado con cifras enteras (exacto para cualquier cantidad de centavos).
QString textoImporte(qint64 centesimos, const QLocale &locale = QLocale());

// La moneda de la lista de precios y del presupuesto: pesos, sea cual sea la configuración regional
// de la máquina (una máquina en es_ES no cotiza en euros).
inline const QString kMonedaPesos = QStringLiteral("ARS");

// El importe en pesos para mostrar: "$ 12.345,67". El signo es siempre el del peso; las cifras y
// los separadores, los de la configuración regional.
QString textoDinero(Centavos centavos, const QLocale &locale = QLocale());

// a x b / divisor redondeado al entero más cercano (la mitad, hacia arriba en valor absoluto),
// calculado en 128 bits: la única regla de redondeo del dinero del programa. Sin valor si el
// resultado no cabe en 64 bits.
std::optional<qint64> multiplicarRedondeando(qint64 a, qint64 b, qint64 divisor);

} // namespace tabicor
