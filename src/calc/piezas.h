#pragma once

#include "catalog/valor.h"
#include "modelo/producto.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace tabicor {

class Conexion;
struct Local;

// Un largo del catálogo en metros como milímetros; 0 si no es un número positivo razonable (una pieza
// de más de 100 m no existe, y así la cuenta en enteros no desborda).
int milimetrosCatalogo(const Valor &v);

// Cómo se arma un perfil de un sistema, leído de las tablas opcionales del catálogo
// (DisposicionPerfiles y LargosVenta). Un catálogo sin ellas calcula sus perfiles por m² como
// siempre: nada de esto se supone.
struct ReglaPerfil
{
    // Vertical y Corrida, sobre el paño de una pared; en un local, Vertical son las líneas a lo ancho
    // con una junto a cada muro (como un paño de largo el ancho y de alto el largo). Principal, Cruzada
    // y Perimetro, sobre la trama centrada de un local: las líneas a lo largo, separadas a lo ancho,
    // las que las cruzan y las corridas de los cuatro lados.
    enum class Disposicion { Vertical, Corrida, Principal, Cruzada, Perimetro };
    QString rubro;          // el de la línea de la tabla de materiales ("Perfiles")
    QString producto;       // el material de esa línea sin su medida ("Montante 70 mm")
    Disposicion disposicion = Disposicion::Vertical;
    int separacionMm = 0;   // entre perfiles verticales
    int cantidad = 1;       // estructuras (verticales) o corridas a lo largo
    int solapeMm = 0;       // de cada empalme; cero si se unen con una pieza
    bool empalma = true;    // false: cada tramo es una pieza entera, del largo de venta o pedida a medida
    QString productoUnion;  // la pieza que va en cada empalme ("Uniones para empalmar perfiles CD"), o vacío
    QString productoPunto;  // lo que fija cada tramo a su separación ("Anclajes directos para perfil CD"), o vacío
    int puntoMm = 0;        // esa separación a lo largo del tramo
    std::vector<int> largosVentaMm; // los largos en que se vende, de menor a mayor
};

// Las reglas de los perfiles de una plantilla de cálculo; vacío si el catálogo no las tiene o si
// alguna fila no tiene sentido (una separación o un largo nulos, un solape no menor que la barra).
// Lanza ErrorCatalogo si el catálogo falla al leerlas.
std::vector<ReglaPerfil> reglasPerfiles(const Conexion &cn, const Valor &idPlantilla);

// El paño al que se aplican: largo y alto de una pared o un revestimiento, en metros.
struct Pano
{
    double largo = 0;
    double alto = 0;
};

// El largo y el alto de una pared o un revestimiento para contar sus piezas: el alto es la
// superficie sobre la longitud escrita; sin longitud, el alto dado y la longitud estimada con él.
Pano panoDe(double superficie, std::optional<double> longitudEscrita, double altura);

// Lo que pide una línea de perfil en un paño o un local: las piezas de todas sus reglas (un mismo
// producto puede ir en dos disposiciones, como los portantes y los secundarios de un cielorraso)
// cortadas del largo de venta elegido, las barras que salen de ellas y los empalmes de cada regla.
struct PiezasPerfil
{
    std::vector<ReglaPerfil> reglas; // nunca vacío; todas del mismo rubro y producto
    std::vector<int> empalmesRegla;  // los de cada regla, en el mismo orden
    std::vector<long long> puntosRegla; // las fijaciones a lo largo de los tramos de cada regla
    int largoBarraMm = 0;
    std::vector<int> piezasMm;
    int barras = 0;
    int empalmes = 0;
    const ReglaPerfil &regla() const { return reglas.front(); }
};

// Un paño con más piezas de un perfil que esto no es una pared: se cuenta por m² como siempre.
inline constexpr int kMaximoPiezasPerfil = 20000;

// Un perfil o una placa se vende en unos pocos largos, y cada largo distinto es un corte más de
// cada partida: un catálogo con más largos distintos para un producto pide un cálculo desmedido.
inline constexpr int kMaximoLargosVenta = 100;
// Y aun dentro de esos límites, elegir el largo de los perfiles de una partida se corta aquí.
inline constexpr std::chrono::milliseconds kTiempoPiezasPartida{2000};

// Agrega el largo de venta a `largos` si no estaba. Lanza ErrorCatalogo, con el producto y la tabla
// nombrados, si pasan de kMaximoLargosVenta.
void agregarLargoVenta(std::vector<int> &largos, int largoMm, const QString &producto, const QString &tabla);

// Si comprar `barras` de `largoMm` es menos que comprar `barrasOtra` de `largoOtraMm`: lo que se paga
// es el material, así que gana el de menos metros y, a igualdad, el de menos barras (menos cortes y
// fletes). Sirve igual para placas, con su área en mm² en lugar del largo.
bool compraMenor(long long barras, long long largoMm, long long barrasOtra, long long largoOtraMm);

// Las piezas de cada regla en el paño, cada una con el largo de venta que pide menos metros de barra
// (y, entre esos, menos barras). Una regla que daría más de kMaximoPiezasPerfil piezas, o un paño sin
// largo o sin alto, no da nada.
std::vector<PiezasPerfil> piezasPano(const std::vector<ReglaPerfil> &reglas, const Pano &pano);

// Lo mismo sobre un local (un cielorraso): las líneas de su trama con las separaciones de cada regla,
// centradas como las cuenta la trama (fajas), y las corridas de su perímetro.
std::vector<PiezasPerfil> piezasLocal(const std::vector<ReglaPerfil> &reglas, const Local &local);

// "barra de 4,00 m": la medida del producto como la escribe el catálogo, con coma en toda configuración regional.
QString medidaBarra(int largoMm);

// El perfil de una línea de la tabla de materiales, por su rubro (primera columna) y el material de
// su pedido; nullptr si ninguno. Las uniones se buscan aparte (unionDe).
const PiezasPerfil *perfilDeLinea(const std::vector<PiezasPerfil> &perfiles, const QString &rubro, const QString &material);

// Cuántas uniones pide el material de una línea (la suma de los empalmes de los perfiles que la
// nombran); sin valor si ningún perfil la nombra.
std::optional<int> unionesDe(const std::vector<PiezasPerfil> &perfiles, const QString &material);

// Cuántas fijaciones a lo largo de los tramos pide el material de una línea (la suma de las de las
// reglas que la nombran: en cada tramo, una cada separación entre sus extremos, que apoyan en las
// soleras o el perimetral); sin valor si ninguna regla la nombra.
std::optional<long long> puntosDe(const std::vector<PiezasPerfil> &perfiles, const QString &material);

// Separa el pedido de una línea ya llena, "Montante 70 mm (barra de 2,60 m): 17 u.", en el material,
// su medida (lo que va entre paréntesis, vacío si no hay) y el resto; sin valor si no tiene esa forma.
struct PedidoLleno
{
    QString material;
    QString medida;
};
std::optional<PedidoLleno> leerPedido(const QString &pedido);

// Un pedido como lo escribe la tabla: "Material (medida): n u.", o "Material: n u." sin medida.
QString textoPedido(const QString &material, const QString &medida, long long cantidad);

// Recorre las líneas de pedido de una tabla de materiales ya llena (líneas en CR LF, campos en TAB):
// a cada una le da su rubro, su pedido y sus campos, que puede cambiar. Las líneas sin pedido no se
// tocan.
void recorrerPedidos(QString &grilla,
                     const std::function<void(const QString &rubro, const PedidoLleno &pedido, QStringList &campos)> &cambiar);

// Lo que el cómputo hizo con los perfiles de un paño o un local, para su texto de cierre: una frase
// por perfil con las piezas, el largo de barra elegido, las barras y los empalmes (con su solape o su
// unión). Vacío sin perfiles contados por piezas.
QStringList textoPiezas(const std::vector<PiezasPerfil> &perfiles);

// Reescribe en una tabla de materiales ya llena (líneas en CR LF, campos en TAB) las líneas de los
// perfiles y de sus uniones con lo que piden las piezas: el pedido dice el largo de venta y las barras,
// lo necesario dice las piezas y la tasa, cómo se disponen. Las demás líneas no cambian.
void aplicarPiezas(QString &grilla, const std::vector<PiezasPerfil> &perfiles);

} // namespace tabicor
