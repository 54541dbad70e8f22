#pragma once

#include "basedatos/base.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <optional>

namespace tabicor {

// Los límites de cada sentencia que corre sobre un catálogo, que puede venir de cualquiera: tiempo,
// memoria, tamaño de cualquier texto o blob, y almacenamiento temporal (en memoria, o sea bajo el
// límite de memoria).
namespace limites {

// Tiempo de reloj que puede tardar una sentencia; las del catálogo real tardan milisegundos.
constexpr std::chrono::milliseconds kTiempoSentencia{1000};
// Memoria que pueden tener juntas todas las conexiones SQLite del programa; un pedido mayor falla.
constexpr long long kMemoria = 256LL * 1024 * 1024;
// El texto o blob más grande, y el texto de sentencia más grande.
constexpr int kLargoValor = 8 * 1024 * 1024;
constexpr int kLargoSentencia = 1024 * 1024;
// Filas que puede dar una sentencia; la lista real más grande tiene unos pocos miles.
constexpr int kFilas = 200000;

// El reloj de una conexión: el manejador de progreso, las funciones acotadas y el vigilante
// detienen la sentencia cuando se acaba su tiempo. Un presupuesto total (el de una obra entera,
// que corre muchas sentencias) acorta el plazo de cada sentencia que cae al final.
struct Plazo
{
    using Reloj = std::chrono::steady_clock;
    Reloj::time_point fin{};
    std::optional<Reloj::time_point> finTotal;
    bool vencido = false;
    bool vencidoTotal = false; // lo que venció fue el presupuesto total
    bool denegado = false;     // el autorizador rechazó algo de la sentencia
    std::atomic<bool> interrumpido{false}; // lo puso el vigilante, desde su hilo
    // Mientras se revisa el esquema se puede leer la lista de columnas de una tabla
    // (pragma_table_xinfo, que al crearse declara su tabla en el esquema).
    bool revisando = false;
    basedatos::Interruptor interruptor;

    void iniciar(std::chrono::milliseconds duracion = kTiempoSentencia)
    {
        fin = Reloj::now() + duracion;
        if (finTotal && *finTotal < fin)
            fin = *finTotal;
        vencido = false;
        vencidoTotal = false;
        denegado = false;
        interrumpido = false;
    }
    void marcarVencido()
    {
        vencido = true;
        vencidoTotal = finTotal && Reloj::now() >= *finTotal;
    }
};

// Lo que dura una sentencia: inicia el plazo y pide al vigilante que interrumpa al motor si la
// sentencia sigue al vencer. Se declara antes de la sentencia, para desarmarse después de ella.
class Turno
{
public:
    explicit Turno(Plazo &plazo, std::chrono::milliseconds duracion = kTiempoSentencia);
    ~Turno();
    Turno(const Turno &) = delete;
    Turno &operator=(const Turno &) = delete;

private:
    Plazo &m_plazo;
};

// Fija los límites en una conexión abierta e instala el autorizador que solo deja a las sentencias
// leer y llamar funciones (y la revisión de páginas del arranque). Lanza ErrorCatalogo cuando
// SQLite rechaza un ajuste.
void aplicar(basedatos::Base &base, Plazo *plazo);

// Lo que se le dice al usuario de una falla que causaron los límites; vacío para cualquier otra.
QString explicar(int codigo, const Plazo &plazo);

} // namespace limites

} // namespace tabicor
