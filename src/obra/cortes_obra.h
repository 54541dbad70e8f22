#pragma once

#include "consolidacion.h"
#include "calc/cortes.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tabicor {

// Los cortes de un perfil en toda la obra: sus barras, cada una con las piezas de cada partida.
struct CortesPerfil
{
    QString material;
    QString medida;
    int largoBarraMm = 0;
    std::vector<Barra> barras;
    int porSeparado = 0;   // las barras que pide cada partida sola, sumadas
    bool completa = true;  // false si la obra tiene demasiadas piezas para listarlas: se piden porSeparado
    // Las barras del mismo producto que la tabla pide además por su tasa por m², sin piezas (las
    // velas de suspensión de un cielorraso): se piden, pero no hay largos que cortar.
    int sinCortar = 0;
    // Las cortadas.
    int totalBarras() const { return completa ? static_cast<int>(barras.size()) : porSeparado; }
    // Todas las que pide la tabla de materiales de este producto.
    int barrasPedidas() const { return totalBarras() + sinCortar; }
};

// Por qué la lista no corta todas las barras que pide la tabla de un perfil; vacío si las corta todas.
QString textoSinCortar(const CortesPerfil &c);

// Más piezas de un perfil que esto en una obra no se listan una por una.
inline constexpr size_t kMaximoPiezasObra = 400000;

// Corta juntas las piezas de cada perfil de todas las partidas (el mismo material, con la misma
// medida y el mismo largo de barra), en el orden en que aparece primero cada perfil, y cuenta las
// barras del mismo producto que alguna partida pide por m² (sinCortar), redondeadas sobre la obra
// como las redondea la tabla. Nunca pide más
// barras que la suma de las partidas cortadas cada una por su lado: si cortarlas juntas diera más,
// la lista es la de cada partida por separado. La partida de cada pieza es su índice en `partidas`.
std::vector<CortesPerfil> cortesObra(const std::vector<std::vector<CantidadMaterial>> &partidas);

// La lista de cortes como hoja de planilla: "Perfil", "Barra", "Largo de barra", "Partida", "Pieza",
// "Sobrante", una fila por pieza (el sobrante en la primera pieza de cada barra), largos en m como
// números con dos decimales. `nombres` nombra cada partida. Las barras sin cortar de un perfil van
// en una fila propia, con su cantidad en la columna de la barra y el porqué en la pieza.
HojaPlanilla hojaCortes(const std::vector<CortesPerfil> &cortes, const QStringList &nombres);

// La misma lista como texto CSV para una planilla (csvDeHoja), con el separador decimal de la
// configuración regional.
QString csvCortes(const std::vector<CortesPerfil> &cortes, const QStringList &nombres);

// Un largo en milímetros como metros con dos decimales y el separador regional: "1,70".
QString textoMetros(int mm);

} // namespace tabicor
