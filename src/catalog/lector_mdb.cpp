// El lector de archivos de Access, un programa aparte: la biblioteca que analiza el formato puede
// ciclar para siempre, tomar toda la memoria o caerse con un archivo dañado, y nada de eso puede
// llegar al asistente. Recibe la ruta del archivo, lo copia a una base en memoria y escribe en la
// salida estándar "B" y la base entera, o "E", el código de SQLite y el mensaje. El asistente lo
// espera un tiempo acotado y lo mata al pasar un límite; el propio lector se pone sus topes de
// memoria y de tiempo de procesador donde el sistema los ofrece.
#include "basedatos/base.h"
#include "error_catalogo.h"
#include "importar_mdb.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// La memoria virtual que el lector ya tiene al empezar (sus bibliotecas), en bytes.
long long memoriaActual()
{
    FILE *f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    long long paginas = 0;
    if (std::fscanf(f, "%lld", &paginas) != 1)
        paginas = 0;
    std::fclose(f);
    return paginas * ::sysconf(_SC_PAGESIZE);
}

void ponerTopes()
{
    constexpr long long kMemoria = 768LL * 1024 * 1024;
    constexpr rlim_t kSegundosCpu = 4;
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserva su propia memoria de sombra y no funciona con un tope de memoria
    // virtual: en esa compilación de prueba solo quedan los topes de tiempo.
    const auto tope = static_cast<rlim_t>(memoriaActual() + kMemoria);
    const rlimit memoria{tope, tope};
    ::setrlimit(RLIMIT_AS, &memoria);
#endif
    const rlimit cpu{kSegundosCpu, kSegundosCpu};
    ::setrlimit(RLIMIT_CPU, &cpu);
    const rlimit nada{0, 0};
    ::setrlimit(RLIMIT_CORE, &nada);
    ::setrlimit(RLIMIT_FSIZE, &nada); // no escribe ningún archivo
}
#else
void ponerTopes() {}
#endif

// La salida de datos: la salida estándar original. La biblioteca escribe sus avisos en la salida
// estándar, así que la salida estándar pasa a ser la de errores y los datos van por una copia.
FILE *salidaDatos = nullptr;

bool separarSalidas()
{
#ifdef Q_OS_WIN
    const int datos = _dup(_fileno(stdout));
    if (datos < 0 || _dup2(_fileno(stderr), _fileno(stdout)) != 0)
        return false;
    _setmode(datos, _O_BINARY);
    salidaDatos = _fdopen(datos, "wb");
#else
    const int datos = ::dup(STDOUT_FILENO);
    if (datos < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return false;
    salidaDatos = ::fdopen(datos, "wb");
#endif
    return salidaDatos != nullptr;
}

bool escribir(const void *datos, size_t n)
{
    return std::fwrite(datos, 1, n, salidaDatos) == n;
}

} // namespace

// El lector termina sin destruir nada: lo que la biblioteca dejó reservado se va con el proceso, y
// nada de lo que hizo con un archivo dañado corre al salir.
[[noreturn]] void terminar(int codigo)
{
    if (salidaDatos)
        std::fflush(salidaDatos);
    std::_Exit(codigo);
}

int leer(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s ARCHIVO.mdb\n", argv[0]);
        return 2;
    }
    ponerTopes();
    if (!separarSalidas())
        return 7;
    tabicor::basedatos::Base db;
    try {
        db.abrirEnMemoria();
    } catch (const tabicor::basedatos::ErrorBase &) {
        return 3;
    }
    try {
        tabicor::importarMdbEnProceso(QString::fromLocal8Bit(argv[1]), db);
        QByteArray copia;
        try {
            copia = db.serializar();
        } catch (const tabicor::basedatos::ErrorBase &) {
            return 4;
        }
        const bool ok = escribir("B", 1) && escribir(copia.constData(), static_cast<size_t>(copia.size()))
                        && std::fflush(salidaDatos) == 0;
        return ok ? 0 : 5;
    } catch (const tabicor::ErrorCatalogo &e) {
        const int codigo = e.codigo();
        const QByteArray texto = e.descripcion().toUtf8();
        const bool ok = escribir("E", 1) && escribir(&codigo, sizeof codigo)
                        && escribir(texto.constData(), static_cast<size_t>(texto.size())) && std::fflush(salidaDatos) == 0;
        return ok ? 0 : 5;
    } catch (...) {
        return 6;
    }
}

int main(int argc, char **argv)
{
    terminar(leer(argc, argv));
}
