#pragma once

#include "catalog/valor.h"

#include <QString>
#include <vector>

namespace tabicor {

class Conexion;

// Un local rectangular: largo y ancho en metros (largo >= ancho).
struct Local
{
    double largo = 0;
    double ancho = 0;
};

// El rectángulo de esa superficie y ese perímetro; si no existe ninguno (un perímetro menor que el
// del cuadrado), el cuadrado de esa superficie.
Local localDe(double superficie, double perimetro);

// Lo que se cuenta sobre la trama de un cielorraso: líneas principales (perfiles portantes, perfiles
// T principales) separadas `principal` m a lo ancho del local y corridas a lo largo; líneas cruzadas
// (secundarios, travesaños) cada `cruzada` m a lo largo. La trama se centra en el local: las fajas
// del borde son iguales y nunca más angostas que media faja, como se arma en obra.
struct ReglaCuenta
{
    enum class Cuenta { Placas, Travesanos, Medios, Cuelgues, Cruces, Perimetro };
    QString rubro;
    QString producto;
    Cuenta cuenta = Cuenta::Cuelgues;
    double principal = 0;
    double cruzada = 0;
    double cuelgues = 0; // a lo largo de cada línea principal (Cuelgues) o del perímetro (Perimetro)
    double ancho = 0;    // de la placa a lo ancho de la faja (Placas) o del travesaño corto (Medios)
    double porVenta = 1; // unidades en una unidad de venta (una bolsa de 100 tarugos)
};

// Las reglas de una plantilla (tabla optativa TramaCielorraso); vacío si el catálogo no la tiene o
// si una fila no tiene sentido. Lanza ErrorCatalogo si el catálogo falla al leerla.
std::vector<ReglaCuenta> reglasTrama(const Conexion &cn, const Valor &idPlantilla);

// Las fajas en que una trama centrada de `modulo` m divide un lado: sus anchos.
std::vector<double> fajas(double lado, double modulo);

// Lo que cuenta una regla en un local; -1 si el local es demasiado grande para contarlo (se deja la
// tasa por m²).
long long contar(const ReglaCuenta &r, const Local &local);

// Una línea de la tabla de materiales contada sobre la trama: unidades, y las unidades de venta sin
// redondear (la obra las suma antes de redondear, como toda fijación).
struct CuentaLinea
{
    ReglaCuenta regla;
    long long cantidad = 0;
    double enVenta() const { return static_cast<double>(cantidad) / regla.porVenta; }
};

std::vector<CuentaLinea> cuentasLocal(const std::vector<ReglaCuenta> &reglas, const Local &local);

// La cuenta de una línea de la tabla por su rubro y su material; nullptr si ninguna.
const CuentaLinea *cuentaDeLinea(const std::vector<CuentaLinea> &cuentas, const QString &rubro, const QString &material);

// Reescribe en una tabla ya llena las líneas contadas sobre la trama (como aplicarPiezas).
void aplicarCuentas(QString &grilla, const std::vector<CuentaLinea> &cuentas);

} // namespace tabicor
