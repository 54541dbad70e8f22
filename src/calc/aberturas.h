#pragma once

#include "catalog/valor.h"
#include "piezas.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tabicor {

class Conexion;

enum class TipoAbertura { Puerta, Ventana, Otro };

// Una puerta, una ventana u otro vano de una pared o un revestimiento, en metros. Una ventana tiene
// antepecho (su altura desde el piso); una puerta no; otro vano puede tenerlo o llegar al piso.
struct Abertura
{
    TipoAbertura tipo = TipoAbertura::Puerta;
    double ancho = 0;
    double alto = 0;
    std::optional<double> antepecho;
    int cantidad = 1; // cuántas iguales
    // m desde el comienzo de la pared hasta el borde de la abertura, si se conoce (medida en el plano)
    std::optional<double> posicion = std::nullopt;

    bool operator==(const Abertura &) const = default;
};

// Los topes de lo que una persona escribe en una partida.
inline constexpr int kMaximoCantidadAbertura = 99;
inline constexpr int kMaximoAberturas = 50;

// "puerta", "ventana", "otro": como se guarda en el archivo y se lee en los mensajes.
QString textoTipoAbertura(TipoAbertura tipo);
std::optional<TipoAbertura> tipoAberturaDeTexto(const QString &texto);

// "ventana de 1,50 x 1,10 m a 0,90 m", con el separador regional; con la cantidad si es más de una.
QString descripcionAbertura(const Abertura &abertura);

// Por qué las aberturas no sirven en ese paño, nombrando la primera que falla ("La abertura 2
// (ventana de 1,50 x 1,10 m a 0,90 m) es más alta que la pared (2,60 m)."); vacío si todas sirven.
// Revisa cada medida con la regla de las medidas, la cantidad, el antepecho según el tipo, que cada
// una quepa en el ancho y el alto y que todas juntas quepan en el largo.
QString validarAberturas(const std::vector<Abertura> &aberturas, const Pano &pano);

// Las reglas de las aberturas de un sistema, leídas de las tablas optativas ReglasAbertura y
// AberturasSistema. Sin valor si el catálogo no las tiene, si el sistema no tiene fila o si alguna
// regla no tiene sentido: ese sistema no admite aberturas. Lanza ErrorCatalogo.
struct ReglasAberturas
{
    double areaMinima = 0.5;    // m²: un vano más chico no se descuenta
    int retornoMm = 150;        // a cada lado de la solera de dintel y de antepecho
    QString rubroPlacas;
    QString cantonera;
    int largoCantoneraMm = 0;
    QString cinta;
    double ventaCinta = 1;      // m por unidad de venta
    double cintaPorMetro = 0;   // m de cinta por m de borde y cara
    QString masilla;
    double ventaMasilla = 1;    // kg por unidad de venta
    double masillaPorMetro = 0; // kg por m de borde o de cantonera
    int caras = 1;
    int jambasPuerta = 1;       // montantes a cada lado, por estructura
    int jambasVentana = 1;
    std::optional<double> dintelReforzadoDesde; // ancho desde el que el dintel lleva un montante
};
std::optional<ReglasAberturas> reglasAberturas(const Conexion &cn, const Valor &idPlantilla);

// Lo que las aberturas y las esquinas cambian en una partida.
struct EfectoAberturas
{
    double areaDescontada = 0;  // m² por cara y capa
    double metrosBorde = 0;     // bordes de vano, todas las caras
    double metrosEsquinas = 0;  // cantonera de las esquinas exteriores
    std::vector<int> piezasCantonera; // mm, ya cortadas de la barra de venta
    int barrasCantonera = 0;
    double cintaVenta = 0;      // unidades de venta que se agregan
    double masillaVenta = 0;
    QStringList detalle;        // una frase por abertura: qué descontó y qué agregó
    bool vacio() const { return piezasCantonera.empty() && areaDescontada == 0 && detalle.isEmpty(); }
};

// Aplica las aberturas (ya validadas) y las esquinas exteriores al paño: agrega a los perfiles por
// piezas las jambas, los dinteles, los antepechos y los montantes cortos, quita los montantes que
// caen dentro de cada vano (los menos que pueden caer, ⌈ancho / separación⌉ − 1, para no pedir de
// menos) y devuelve el resto de lo que cambia.
EfectoAberturas aplicarAberturas(const ReglasAberturas &reglas, const std::vector<Abertura> &aberturas, int esquinas,
                                 const Pano &pano, std::vector<PiezasPerfil> &perfiles);

} // namespace tabicor
