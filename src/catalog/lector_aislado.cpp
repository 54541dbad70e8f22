// La lectura de un archivo de Access en un proceso hijo: la biblioteca que lo analiza puede ciclar
// para siempre, tomar toda la memoria o caerse con un archivo dañado, y nada de eso puede llegar al
// programa. El hijo lee el archivo a una base en memoria y la devuelve entera por un caño; el padre
// espera un tiempo acotado, guarda una cantidad acotada de lo que dice el hijo y lo mata al pasar
// un límite.
#include "importar_mdb.h"

#include "error_catalogo.h"

#include <QByteArray>
#include <QDebug>
#include <QFileInfo>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tabicor {

namespace {

// Tiempo de reloj y memoria de la lectura; las muestras que se entregan usan una fracción de ambos.
constexpr std::chrono::milliseconds kTiempo{3000};
constexpr rlim_t kSegundosCpu = 4;
constexpr long long kMemoriaHijo = 768LL * 1024 * 1024;
// La copia más grande que acepta el padre, y lo que guarda de los avisos del hijo.
constexpr qsizetype kCopiaMaxima = 256LL * 1024 * 1024;
constexpr qsizetype kAvisosMaximos = 512;

// Los dos extremos se cierran al hacer exec; el hijo conserva los extremos en que escribe.
struct Tubo
{
    int fd[2] = {-1, -1};
    Tubo()
    {
        if (::pipe2(fd, O_CLOEXEC) != 0)
            throw ErrorCatalogo(SQLITE_CANTOPEN, QStringLiteral("no se pudo preparar la lectura del archivo de Access"));
    }
    ~Tubo() { cerrar(); }
    void cerrar()
    {
        for (int &f : fd)
            if (f >= 0) {
                ::close(f);
                f = -1;
            }
    }
    void cerrarEscritura()
    {
        if (fd[1] >= 0) {
            ::close(fd[1]);
            fd[1] = -1;
        }
    }
};

bool escribirTodo(int fd, const char *datos, size_t n)
{
    while (n > 0) {
        const ssize_t k = ::write(fd, datos, n);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        datos += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}

// La memoria virtual que el hijo ya tiene (heredada del programa), en bytes. Se lee con las
// llamadas propias del sistema: después de un fork solo vive el hilo que lo llamó, y un candado
// que tuviera otro hilo nunca se liberaría.
long long memoriaActual()
{
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char texto[64] = {};
    const ssize_t n = ::read(fd, texto, sizeof texto - 1);
    ::close(fd);
    return n > 0 ? std::atoll(texto) * ::sysconf(_SC_PAGESIZE) : 0;
}

// El hijo: nunca vuelve. Manda "B" y la base, o "E", el código y el mensaje.
[[noreturn]] void hijo(const QString &ruta, int salida, int avisos)
{
    // Los manejadores propios del programa (el informe de caídas de una prueba, por ejemplo) no son
    // del hijo: una falla lo termina, y el padre lo cuenta.
    for (int senal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGXCPU, SIGPIPE, SIGTERM, SIGINT})
        ::signal(senal, SIG_DFL);
    ::dup2(avisos, STDERR_FILENO);
    const int nulo = ::open("/dev/null", O_RDWR);
    if (nulo >= 0)
        ::dup2(nulo, STDOUT_FILENO);
    const auto tope = static_cast<rlim_t>(memoriaActual() + kMemoriaHijo);
    const rlimit memoria{tope, tope};
    ::setrlimit(RLIMIT_AS, &memoria);
    const rlimit cpu{kSegundosCpu, kSegundosCpu};
    ::setrlimit(RLIMIT_CPU, &cpu);
    const rlimit nada{0, 0};
    ::setrlimit(RLIMIT_CORE, &nada);
    ::setrlimit(RLIMIT_FSIZE, &nada); // no escribe ningún archivo

    sqlite3 *db = nullptr;
    QByteArray mensaje;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        ::_exit(3);
    try {
        importarMdbEnProceso(ruta, db);
        sqlite3_int64 largo = 0;
        unsigned char *copia = sqlite3_serialize(db, "main", &largo, 0);
        if (!copia)
            ::_exit(4);
        const bool ok = escribirTodo(salida, "B", 1)
                        && escribirTodo(salida, reinterpret_cast<const char *>(copia), static_cast<size_t>(largo));
        ::_exit(ok ? 0 : 5);
    } catch (const ErrorCatalogo &e) {
        const int codigo = e.codigo();
        const QByteArray texto = e.descripcion().toUtf8();
        const bool ok = escribirTodo(salida, "E", 1)
                        && escribirTodo(salida, reinterpret_cast<const char *>(&codigo), sizeof codigo)
                        && escribirTodo(salida, texto.constData(), static_cast<size_t>(texto.size()));
        ::_exit(ok ? 0 : 5);
    } catch (...) {
        ::_exit(6);
    }
}

[[noreturn]] void danado(const QString &ruta, const QString &motivo)
{
    throw ErrorCatalogo(SQLITE_CORRUPT, QStringLiteral("el archivo de Access %1 está dañado: %2")
                                            .arg(QFileInfo(ruta).fileName(), motivo));
}

} // namespace

void importarMdb(const QString &rutaMdb, sqlite3 *destino)
{
    if (!QFileInfo::exists(rutaMdb))
        throw ErrorCatalogo(SQLITE_CANTOPEN, QStringLiteral("no existe el archivo %1").arg(rutaMdb));
    if (!lectorMdbDisponible())
        importarMdbEnProceso(rutaMdb, destino); // dice que esta compilación no puede leerlo

    Tubo datos;
    Tubo avisos;
    const pid_t pid = ::fork();
    if (pid < 0)
        throw ErrorCatalogo(SQLITE_CANTOPEN, QStringLiteral("no se pudo preparar la lectura del archivo de Access"));
    if (pid == 0)
        hijo(rutaMdb, datos.fd[1], avisos.fd[1]);
    datos.cerrarEscritura();
    avisos.cerrarEscritura();

    // Los dos caños se vacían juntos (un hijo trabado escribiendo avisos nunca terminaría);
    // lo que pasa los límites se lee y se descarta.
    const auto fin = std::chrono::steady_clock::now() + kTiempo;
    QByteArray copia;
    QByteArray dicho;
    bool vencido = false;
    bool excedido = false;
    int abiertos = 2;
    char trozo[65536];
    while (abiertos > 0) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
        if (resta.count() <= 0) {
            vencido = true;
            break;
        }
        pollfd fds[2] = {{datos.fd[0], POLLIN, 0}, {avisos.fd[0], POLLIN, 0}};
        const int n = ::poll(fds, 2, static_cast<int>(resta.count()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t k = ::read(fds[i].fd, trozo, sizeof trozo);
            if (k <= 0) {
                ::close(i == 0 ? datos.fd[0] : avisos.fd[0]);
                (i == 0 ? datos.fd[0] : avisos.fd[0]) = -1;
                --abiertos;
                continue;
            }
            if (i == 1) {
                if (dicho.size() < kAvisosMaximos)
                    dicho.append(trozo, qMin<qsizetype>(k, kAvisosMaximos - dicho.size()));
            } else if (copia.size() + k > kCopiaMaxima) {
                excedido = true;
                abiertos = 0;
                break;
            } else {
                copia.append(trozo, k);
            }
        }
    }
    // Termine como termine antes la espera, el hijo no la sobrevive.
    if (vencido || excedido || abiertos > 0)
        ::kill(pid, SIGKILL);
    int estado = 0;
    while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }

    if (!dicho.isEmpty() && (vencido || excedido || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0))
        qInfo().noquote() << QStringLiteral("El lector de archivos de Access dijo (primeros %1 bytes):\n").arg(dicho.size())
                                 + QString::fromLocal8Bit(dicho);
    if (vencido)
        danado(rutaMdb, QStringLiteral("su lectura no terminó en %1 segundos y se detuvo").arg(kTiempo.count() / 1000));
    if (excedido)
        danado(rutaMdb, QStringLiteral("su lectura dio más de %1 MB de datos y se detuvo").arg(kCopiaMaxima / (1024 * 1024)));
    if (WIFSIGNALED(estado))
        danado(rutaMdb, WTERMSIG(estado) == SIGXCPU ? QStringLiteral("su lectura superó el tiempo permitido y se detuvo")
                                                    : QStringLiteral("el lector falló al leerlo (señal %1) o necesitó más "
                                                                     "memoria de la permitida")
                                                          .arg(WTERMSIG(estado)));
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0 || copia.isEmpty())
        danado(rutaMdb, QStringLiteral("el lector no pudo terminar de leerlo (código %1)").arg(WEXITSTATUS(estado)));

    if (copia.front() == 'E') {
        int codigo = SQLITE_CORRUPT;
        if (copia.size() >= 1 + qsizetype(sizeof codigo))
            std::memcpy(&codigo, copia.constData() + 1, sizeof codigo);
        throw ErrorCatalogo(codigo, QString::fromUtf8(copia.mid(1 + sizeof codigo)));
    }
    const qsizetype largo = copia.size() - 1;
    auto *memoria = static_cast<unsigned char *>(sqlite3_malloc64(static_cast<sqlite3_uint64>(largo)));
    if (!memoria)
        danado(rutaMdb, QStringLiteral("su copia no cabe en la memoria permitida"));
    std::memcpy(memoria, copia.constData() + 1, static_cast<size_t>(largo));
    copia.clear();
    const int rc = sqlite3_deserialize(destino, "main", memoria, largo, largo,
                                       SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    if (rc != SQLITE_OK)
        throw ErrorCatalogo(rc, QString::fromUtf8(sqlite3_errmsg(destino)));
}

} // namespace tabicor
