#pragma once

#include "lista_precios.h"
#include "obra/consolidacion.h"
#include "obra/obra.h"

#include <QDate>
#include <optional>
#include <vector>

namespace tabicor {

// Una línea de materiales con su precio. Sin precio en la lista, precioUnitario e importe quedan
// sin valor: la línea dice "sin precio" y el total queda incompleto.
struct LineaPresupuesto
{
    QString material;
    QString medida;
    double cantidad = 0; // la cantidad que se pide, ya redondeada por la obra
    QString unidad;      // la unidad en que se vende: "u.", "kg", "m"
    std::optional<Centavos> precioUnitario;
    std::optional<Centavos> importe;
    QDate fecha;         // la fecha del precio usado
    QString proveedor;
    bool viejo = false;  // el precio pasó los días que vale
    int largoBarraMm = 0; // el de un perfil contado por piezas: sin precio propio, se cotiza por metro
    bool deHoy = false;  // en una cotización congelada, un precio tomado de la lista de hoy
    QString motivo;      // por qué no tiene precio cuando la lista tiene uno que no se puede usar
    // Una línea de cero unidades no se pide: no se lista ni deja el total incompleto.
    bool sePide() const { return cantidad > 0; }
};

// El precio de la lista con que se cotiza un producto: el suyo o, una barra de `largoBarraMm` sin
// precio propio (un largo de venta o uno pedido a medida), el de su perfil por metro. nullptr si no
// hay ninguno.
const PrecioMaterial *precioProducto(const ListaPrecios &lista, const QString &material, const QString &medida,
                                     int largoBarraMm);

// La mano de obra de una partida: su superficie por el precio por m² de su familia.
struct ManoDeObraPartida
{
    size_t partida = 0;
    Familia familia = Familia::Paredes;
    double superficie = 0; // m²
    std::optional<Centavos> precioM2;
    std::optional<Centavos> importe;
    bool deHoy = false; // en una cotización congelada, un precio por m² tomado de la lista de hoy
    bool sePide() const { return superficie > 0; }
};

struct OpcionesPresupuesto
{
    std::optional<qint64> margen;   // centésimos de punto: 1500 = 15 %
    std::optional<qint64> impuesto; // centésimos de punto: 2100 = 21 %
    QDate hoy;                      // contra qué día se miran los precios viejos
};

// La cuenta en dinero de una obra. Reglas, las únicas de redondeo del dinero:
// - el importe de cada línea es la cantidad pedida por el precio unitario, redondeado una sola vez
//   al centavo más cercano (la mitad, hacia arriba); la cantidad entra con tres decimales exactos;
// - la mano de obra de cada partida es su superficie (en centésimos de m²) por el precio por m²,
//   redondeada igual;
// - los subtotales y el total son sumas de centavos enteros, sin volver a redondear;
// - el margen se aplica sobre materiales más mano de obra, y el impuesto sobre eso más el margen,
//   cada uno redondeado una vez.
// Las líneas sin precio no suman nada y dejan el total incompleto; las de cero unidades, no. Un
// precio en otra moneda que el peso no se suma: la línea queda sin precio y dice por qué.
struct Presupuesto
{
    std::vector<LineaPresupuesto> materiales;
    std::vector<ManoDeObraPartida> manoDeObra;
    Centavos totalMateriales = 0;
    Centavos totalManoDeObra = 0;
    Centavos subtotal = 0;
    Centavos margen = 0;
    Centavos impuesto = 0;
    Centavos total = 0;
    int sinPrecio = 0;       // líneas de materiales y de mano de obra sin precio
    int preciosViejos = 0;   // líneas de materiales con un precio viejo
    QDate precioMasViejo;    // la fecha del precio más viejo usado; inválida si no se usó ninguno
    bool incompleto() const { return sinPrecio > 0; }
};

// Pone precio a los materiales de la obra (los de materialesObra, ya sumados) y a la mano de obra de
// sus partidas con la lista del usuario. Lanza ErrorPrecios si algún importe no cabe en 64 bits.
Presupuesto calcularPresupuesto(const std::vector<MaterialObra> &materiales, const std::vector<Partida> &partidas,
                                const ListaPrecios &lista, const OpcionesPresupuesto &opciones);

} // namespace tabicor
