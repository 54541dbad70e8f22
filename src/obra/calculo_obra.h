#pragma once

#include "calc/longitud.h"
#include "consolidacion.h"
#include "modelo/sistema.h"
#include "obra.h"

#include <QHash>
#include <chrono>
#include <optional>
#include <vector>

namespace tabicor {

class Conexion;

// La longitud con que se calcula una partida: la escrita o, sin ella, la estimada con la misma
// regla que la página del cálculo (la altura elegida en la lista; la habitual si no se conoce).
LongitudCalculo longitudPartida(const Partida &partida);

// Los materiales de una partida con el catálogo abierto, sin redondear: la tabla de su plantilla de
// cálculo se llena entera como en la página del cálculo, y cada línea cuyo pedido (la columna que
// se ve: "Placa estándar 12,5 mm (1,20 x 2,40 m): @expresión@ u.") empieza su cantidad con una
// expresión da un material con el texto llenado antes y después de ella, y el valor de esa
// expresión antes de redondearlo; una línea sin pedido así, sus tres primeras columnas.
// Sin valor cuando el sistema de la partida ya no está en el catálogo. Lanza ErrorCatalogo cuando
// el catálogo no permite calcularla.
std::optional<std::vector<CantidadMaterial>> materialesPartida(const Conexion &cn, const Partida &partida);
// Lo mismo con el sistema ya leído: sin valor si no tiene fila de cálculo.
std::optional<std::vector<CantidadMaterial>> materialesPartida(const Conexion &cn, const Sistema &sistema,
                                                               const Partida &partida);

// El sistema de una partida, leído una vez (leerSistema); sin valor si ya no está en el catálogo.
// Lanza ErrorCatalogo.
std::optional<Sistema> sistemaPartida(const Conexion &cn, const Partida &partida);

// La tabla de la obra entera. Lanza ErrorObra, con la partida nombrada, cuando el sistema de una
// partida ya no existe o el catálogo no permite calcularla: una tabla a la que le falta una partida
// no se entrega como si estuviera completa.
std::vector<MaterialObra> materialesObra(const Conexion &cn, const Obra &obra);

// Por qué el sistema de la partida no puede construirla (razonNoApta), vacío si puede o si no se
// puede juzgar. Lanza ErrorCatalogo.
QString razonNoApta(const Conexion &cn, const Partida &partida);
QString razonNoApta(const Sistema &sistema, const Partida &partida);

// La frase de una partida no apta: "La partida 2 («Baño») no es apta: " y la razón.
QString avisoNoApta(const Obra &obra, size_t indice, const QString &razon);

// Las partidas que su sistema no puede construir, una frase por partida ("La partida 2 («Baño») no
// es apta: ..."), en orden; las que no se pueden calcular no se juzgan. Lanza ErrorCatalogo.
QStringList partidasNoAptas(const Conexion &cn, const Obra &obra);

// El tiempo que puede tardar el cálculo de una obra entera (abrirla, agregar o cambiar una partida,
// --materiales): las obras reales tardan milisegundos; un catálogo que pide más se detiene con un
// mensaje que nombra la partida, y la obra queda como estaba.
inline constexpr std::chrono::milliseconds kPresupuestoObra{3000};
// Una obra grande, hasta las kMaximoPartidas que admite su archivo, tiene además este tiempo por
// partida: una partida real tarda alrededor de un milisegundo.
inline constexpr std::chrono::milliseconds kPresupuestoPorPartida{4};
// El tiempo de una obra de `partidas` partidas: kPresupuestoObra, o kPresupuestoPorPartida por
// partida si es más. Cuando se acaba, el mensaje dice si fue una partida que pide al catálogo
// cálculos desmedidos o la cantidad de partidas.
std::chrono::milliseconds presupuestoObra(size_t partidas);

// Lo que la obra muestra de una partida.
struct CalculoPartida
{
    std::optional<QString> titulo; // sin valor: el sistema ya no está en el catálogo
    std::vector<CantidadMaterial> materiales;
    QString falla; // por qué no entra en la tabla; vacío si entra
    QString noApta; // por qué su sistema no puede construirla (razonNoApta); vacío si puede
};

// Las partidas de una obra calculadas dentro de un solo presupuesto de tiempo (kPresupuestoObra),
// recordando lo ya calculado: después de agregar, quitar o cambiar una partida solo se calcula lo
// que cambió, porque una partida con el mismo sistema y las mismas medidas da lo mismo.
class CalculoObra
{
public:
    // Una partida que el catálogo no deja calcular vuelve con su falla; la obra que no termina en
    // el presupuesto, o un texto desmedido, lanza ErrorObra con la partida nombrada.
    std::vector<CalculoPartida> calcular(const Conexion &cn, const Obra &obra);
    // Después de cambiar el catálogo.
    void olvidar() { m_recordado.clear(); }

private:
    QHash<QString, CalculoPartida> m_recordado;
};

// Lo que identifica el cálculo de una partida: todo lo que entra en él, no su nombre.
QString claveCalculo(const Partida &partida);

// El título del sistema de una partida (el de su carátula), vacío si no tiene; sin valor cuando el
// sistema ya no está en el catálogo. Lanza ErrorCatalogo.
std::optional<QString> tituloSistema(const Conexion &cn, const Partida &partida);

// Cómo se nombra una partida en un mensaje: su número y su nombre o su sistema.
QString descripcionPartida(const Obra &obra, size_t indice);

} // namespace tabicor
