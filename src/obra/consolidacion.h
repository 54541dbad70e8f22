#pragma once

#include "exportar/planilla_xlsx.h"
#include "modelo/producto.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tabicor {

// Lo que una partida necesita de un material, antes de redondear a unidades enteras.
struct CantidadMaterial
{
    QString material;
    QString medida;
    double cantidad = 0;
    // La línea de la página alrededor de la cantidad: "Placa estándar 12,5 mm (1,20 x 2,40 m): " y
    // " u."; vacíos cuando la línea no tiene pedido.
    QString antes = {};
    QString despues = {};
    // Un perfil contado por piezas: las piezas de la partida (cortadas ya del largo de barra de su
    // medida) y ese largo; cantidad son las barras que pide la partida sola. Vacío en lo demás.
    std::vector<int> piezasMm;
    int largoBarraMm = 0;
};

// Un material de la obra entera: la cantidad que se pide, redondeada una sola vez sobre la suma,
// y la que saldría de redondear cada partida por separado y sumar.
struct MaterialObra
{
    QString material;
    QString medida;
    double cantidad = 0;
    double porSeparado = 0;
    QString antes = {}; // como en CantidadMaterial, los de la primera vez que aparece
    QString despues = {};
    int largoBarraMm = 0; // el de un perfil contado por piezas; 0 en lo demás
};

// La línea del material como la escribe la página del cálculo, con la cantidad de la obra:
// "Placa estándar 12,5 mm (1,20 x 2,40 m): 16 u.". Sin pedido, el material, la medida y la cantidad.
QString lineaPedido(const MaterialObra &m);

// Suma los materiales de todas las partidas. Un perfil contado por piezas no se suma: sus piezas
// de todas las partidas se cortan juntas de sus barras (ver cortesObra) y se piden esas barras. Un
// mismo material es el mismo nombre con la misma
// medida, sin mirar mayúsculas ni blancos de más; se muestra como se escribió la primera vez y en
// el orden en que aparece primero.
std::vector<MaterialObra> consolidar(const std::vector<std::vector<CantidadMaterial>> &partidas);

// Un texto para una celda de planilla que no se corra como fórmula: con un apóstrofo delante si
// empieza con "=", "+", "-", "@", un tabulador o un retorno de carro.
QString textoCsv(const QString &texto);

// Un campo de un CSV con ";": neutralizado como en textoCsv (todo campo pasa por aquí, así ningún
// CSV del programa lleva una fórmula) y entre comillas si lleva ";", comillas o un salto de línea.
QString campoCsv(const QString &texto);

// La tabla de materiales como hoja de planilla: "Material", "Medida", "Cantidad" y una fila por
// material, la cantidad como número; después, cada aviso (una partida no apta) en una fila propia,
// en la primera columna.
HojaPlanilla hojaMateriales(const std::vector<MaterialObra> &materiales, const QStringList &avisos = {});

// La misma tabla como texto CSV para una planilla (csvDeHoja), con el separador decimal de la
// configuración regional. Un campo que lleva ";", comillas o un salto de línea va entre comillas.
QString csvMateriales(const std::vector<MaterialObra> &materiales, const QStringList &avisos = {});

} // namespace tabicor
