#pragma once

#include <QString>
#include <chrono>

struct sqlite3;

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

// El reloj de una conexión: el manejador de progreso para la sentencia cuando se acaba su tiempo.
struct Plazo
{
    std::chrono::steady_clock::time_point fin{};
    bool vencido = false;
    bool denegado = false; // el autorizador rechazó algo de la sentencia
    void iniciar()
    {
        fin = std::chrono::steady_clock::now() + kTiempoSentencia;
        vencido = false;
        denegado = false;
    }
};

// Fija los límites en una conexión abierta e instala el autorizador que solo deja a las sentencias
// leer y llamar funciones (y la revisión de páginas del arranque). Lanza ErrorCatalogo cuando
// SQLite rechaza un ajuste.
void aplicar(sqlite3 *db, Plazo *plazo);

// Lo que se le dice al usuario de una falla que causaron los límites; vacío para cualquier otra.
QString explicar(int codigo, const Plazo &plazo);

} // namespace limites

} // namespace tabicor
