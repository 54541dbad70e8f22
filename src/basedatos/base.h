#pragma once

#include "error_base.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace tabicor::basedatos {

class Sentencia;

// Detiene desde otro hilo la sentencia que corre en una conexión. Vale mientras la conexión esté
// abierta; quien lo guarda deja de usarlo antes de cerrarla.
class Interruptor
{
public:
    Interruptor() = default;
    void interrumpir() const;
    bool valido() const { return m_db != nullptr; }

private:
    friend class Base;
    explicit Interruptor(sqlite3 *db) : m_db(db) {}
    sqlite3 *m_db = nullptr;
};

// Una llamada a una función propia: sus argumentos tal como los da el motor, y su resultado.
class Llamada
{
public:
    int argumentos() const { return m_argc; }
    // El largo en bytes del argumento i (desde 0), tomado como texto.
    long long bytes(int i) const;
    // Pasa los argumentos, sin convertirlos, a los parámetros 1, 2... de la sentencia.
    void enlazarEn(Sentencia &st) const;
    // El resultado es la columna i de la fila actual de la sentencia, tal como está.
    void devolverColumna(const Sentencia &st, int i);
    void fallar(const QString &mensaje);
    void fallar(int codigoMotor);

private:
    friend struct Ganchos;
    Llamada(sqlite3_context *ctx, int argc, sqlite3_value **argv) : m_ctx(ctx), m_argc(argc), m_argv(argv) {}
    sqlite3_context *m_ctx;
    int m_argc;
    sqlite3_value **m_argv;
};

struct Ganchos;

// Una conexión al motor, cerrada al destruirse. Cada falla lanza ErrorBase con el código y el
// mensaje del motor. Lo que un dueño necesita para acotar o endurecer su conexión (límites,
// manejador de progreso, autorizador, funciones propias) se pone con las funciones de abajo; las
// reglas mismas quedan en quien la abre.
class Base
{
public:
    enum class Apertura {
        SoloLectura,      // un archivo que existe, sin escribirlo
        SoloLecturaUri,   // lo mismo, nombrado con un URI "file:" y sus parámetros
        LecturaEscritura, // un archivo que existe
        Crear,            // el archivo se crea si falta
    };

    Base();
    ~Base();
    Base(const Base &) = delete;
    Base &operator=(const Base &) = delete;

    // El nombre va como lo espera el motor: UTF-8, o un URI en SoloLecturaUri. Si falla, la base
    // queda cerrada.
    void abrir(const QByteArray &nombre, Apertura apertura);
    // Una base vacía en memoria, de lectura y escritura.
    void abrirEnMemoria();
    bool abierta() const { return m_db != nullptr; }
    void cerrar();

    // Corre un texto de una o más sentencias sin valores ni filas (esquemas, PRAGMA, BEGIN).
    void ejecutar(const QByteArray &sql);

    // La base entera como bloque de bytes, y una base abierta que pasa a ser la de la imagen (en
    // memoria; la imagen se copia). Una imagen de solo lectura no admite cambios.
    QByteArray serializar() const;
    void cargarImagen(const QByteArray &imagen, bool soloLectura);

    enum class Limite { Largo, LargoSentencia, SelectCompuesto, PatronLike, Variables, ProfundidadDisparadores,
                        Adjuntos, HilosAuxiliares };
    // Fija un límite y devuelve el que había; un valor negativo solo lo consulta.
    int fijarLimite(Limite limite, int valor);

    enum class Opcion { CargarExtensiones, Defensiva, EsquemaConfiable };
    void configurar(Opcion opcion, bool activa);

    // Cada `pasos` pasos del motor se pregunta si la sentencia debe detenerse; si dice que sí, la
    // sentencia falla con codigo::interrumpido.
    void fijarProgreso(int pasos, std::function<bool()> detener);

    // Lo que una sentencia pide, según el autorizador. `a1` y `a2` son los nombres que el motor da
    // para cada acción (la tabla, el PRAGMA, la función), o nulos.
    enum class Accion { Seleccionar, Leer, Funcion, Pragma, Actualizar, Otra };
    using Autorizador = std::function<bool(Accion accion, const char *a1, const char *a2)>;
    // Una sentencia que pide algo que el autorizador niega no se prepara (codigo::noAutorizado).
    void fijarAutorizador(Autorizador autorizador);

    // Registra una función pura (determinista, sin efectos) con ese número de argumentos, o
    // reemplaza la del motor con ese nombre. La base es dueña del cuerpo.
    void crearFuncion(const char *nombre, int argumentos, std::function<void(Llamada &)> cuerpo);

    Interruptor interruptor() const { return Interruptor(m_db); }
    // El mensaje del motor para la última falla de esta conexión.
    QString mensaje() const;

private:
    friend class Sentencia;
    [[noreturn]] void fallar(int codigoMotor) const;

    sqlite3 *m_db = nullptr;
    std::unique_ptr<Ganchos> m_ganchos;
};

// Límite de memoria para todas las conexiones del proceso juntas: un pedido que lo pasa falla.
void limitarMemoriaProceso(long long bytes);

} // namespace tabicor::basedatos
