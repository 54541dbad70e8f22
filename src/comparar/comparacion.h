#pragma once

#include "datos_sistema.h"
#include "obra/obra.h"
#include "precios/dinero.h"
#include "precios/lista_precios.h"

#include <QDate>
#include <optional>
#include <vector>

namespace tabicor {

class Conexion;

// Un sistema comparado para una partida: sus datos, si puede construirla y lo que cuesta. El costo
// sale de la misma cuenta que el presupuesto de una obra que tuviera solo esa partida con ese
// sistema: el total es el de su propio presupuesto.
struct FilaComparacion
{
    SistemaComparable sistema;
    QString titulo;
    QString hoja;              // el número del sistema, como en su ficha
    DatosSistema datos;
    QString noApta;            // por qué no puede construir la partida; vacío si puede
    QString falla;             // por qué no se pudo calcular; vacío si se calculó
    std::optional<double> placasM2; // placas enteras por m² de superficie
    Centavos materiales = 0;
    Centavos manoDeObra = 0;
    Centavos total = 0;        // con el margen y el impuesto de la obra
    std::optional<Centavos> porM2;
    int sinPrecio = 0;         // líneas sin precio: el total está incompleto

    bool apta() const { return noApta.isEmpty() && falla.isEmpty(); }
    bool calculada() const { return falla.isEmpty(); }
};

struct Comparacion
{
    Partida partida;   // la partida comparada, con su sistema
    std::vector<FilaComparacion> filas; // por total, de menor a mayor; las que no se calcularon al final
    // La fila apta más barata con todos sus precios; sin valor si no hay ninguna.
    std::optional<size_t> masBarata() const;
};

// Compara los sistemas para las medidas, aberturas y esquinas de `partida`, con los precios de
// `lista` (o los congelados en `cotizacion`, mirados contra el día en que se cotizó) y su margen e
// impuesto, mirando los precios viejos contra `hoy`. Un sistema que no se puede calcular queda en la tabla con su falla; uno que no
// admite la altura, con su razón. Lanza ErrorCatalogo si el catálogo no deja leer los datos y
// ErrorPrecios si un importe no cabe.
Comparacion compararSistemas(const Conexion &cn, const Partida &partida, const std::vector<SistemaComparable> &sistemas,
                             const Cotizacion &cotizacion, const ListaPrecios &lista, const QDate &hoy);

// La partida con otro sistema, con las mismas medidas, aberturas, esquinas y nombre.
Partida partidaConSistema(const Partida &partida, const SistemaComparable &sistema);

} // namespace tabicor
