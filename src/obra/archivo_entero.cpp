#include "archivo_entero.h"

#include "ruta_argumento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabicor {

ErrorArchivo::ErrorArchivo(const QString &mensaje) : std::runtime_error(mensaje.toStdString()), m_mensaje(mensaje) {}

namespace {

// Lo que queda del nombre del destino dentro del nombre del temporal: de sobra para reconocerlo,
// y lejos del máximo de 255 bytes de un nombre en cualquier sistema de archivos común.
constexpr qsizetype kPrefijoTemporal = 100;

QByteArray carpetaDe(const QByteArray &ruta)
{
    const qsizetype barra = ruta.lastIndexOf('/');
    if (barra < 0)
        return ".";
    return barra == 0 ? QByteArray("/") : ruta.left(barra);
}

QByteArray nombreDe(const QByteArray &ruta)
{
    return ruta.mid(ruta.lastIndexOf('/') + 1);
}

// Si en la carpeta pueden escribir otros usuarios: la de todos, o una de un grupo que no es el
// propio del usuario (con un grupo por usuario, el permiso del grupo no abre la carpeta a nadie).
bool carpetaCompartida(const QByteArray &carpeta)
{
    struct stat st {};
    if (::stat(carpeta.constData(), &st) != 0)
        return false;
    return (st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && st.st_gid != ::getegid());
}

// Sigue los enlaces simbólicos hasta el archivo que de verdad se escribe (que puede no existir
// todavía). Un ciclo de enlaces queda en el último: el rename lo reemplazaría, pero el sistema ya
// lo rechazará al crear el temporal o al renombrar. Un enlace en una carpeta donde otros escriben
// pudo dejarlo cualquiera para llevar el archivo a otra parte (y uno roto ni siquiera hace
// preguntar por reemplazar): no se sigue. Devuelve vacío en ese caso.
QByteArray seguirEnlaces(QByteArray ruta)
{
    for (int saltos = 0; saltos < 40; ++saltos) {
        struct stat st {};
        if (::lstat(ruta.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return ruta;
        if (carpetaCompartida(carpetaDe(ruta)))
            return {};
        QByteArray destino(PATH_MAX, '\0');
        const ssize_t n = ::readlink(ruta.constData(), destino.data(), static_cast<size_t>(destino.size()));
        if (n <= 0 || n >= destino.size())
            return ruta;
        destino.truncate(n);
        ruta = destino.startsWith('/') ? destino : carpetaDe(ruta) + '/' + destino;
    }
    return ruta;
}

// Borra los temporales nuestros de este mismo destino que dejó un guardado que no terminó (el
// programa se cerró a la fuerza, se cortó la luz). Uno en uso lo tiene trabado quien lo escribe
// (otra ventana, otra instancia): ese no se toca.
void borrarTemporalesViejos(const QByteArray &carpeta, const QByteArray &comienzo, qsizetype largo)
{
    QDir dir(QFile::decodeName(carpeta));
    const QStringList nombres = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &nombre : nombres) {
        const QByteArray bytes = QFile::encodeName(nombre);
        if (bytes.size() != largo || !bytes.startsWith(comienzo))
            continue;
        const QByteArray ruta = carpeta + '/' + bytes;
        const int fd = ::open(ruta.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(ruta.constData());
        ::close(fd);
    }
}

// Los permisos que el sistema da a un archivo nuevo: 0666 menos la umask del proceso. Se leen de
// /proc para no cambiar la umask, que es de todo el proceso.
mode_t permisosNuevos()
{
    QFile estado(QStringLiteral("/proc/self/status"));
    if (estado.open(QIODevice::ReadOnly)) {
        for (const QByteArray &linea : estado.readAll().split('\n')) {
            if (!linea.startsWith("Umask:"))
                continue;
            bool ok = false;
            const uint umask = linea.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return static_cast<mode_t>(0666 & ~umask);
        }
    }
    const mode_t umask = ::umask(0);
    ::umask(umask);
    return 0666 & ~umask;
}

} // namespace

QString causaSistema(int codigo)
{
    switch (codigo) {
    case ENOSPC:
        return QStringLiteral("el disco está lleno");
    case EDQUOT:
        return QStringLiteral("se agotó el espacio que el disco le permite a su usuario");
    case EACCES:
    case EPERM:
        return QStringLiteral("no hay permiso para escribir en esa carpeta o en ese archivo");
    case EROFS:
        return QStringLiteral("el disco es de solo lectura");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("la carpeta no existe");
    case ENAMETOOLONG:
        return QStringLiteral("el nombre del archivo es demasiado largo");
    case EISDIR:
        return QStringLiteral("ese nombre es el de una carpeta");
    case EIO:
        return QStringLiteral("el disco dio un error de lectura o escritura");
    case EFBIG:
        return QStringLiteral("el archivo pasa el tamaño máximo que admite el disco");
    case ELOOP:
        return QStringLiteral("el nombre lleva a un ciclo de enlaces simbólicos");
    case EXDEV:
        return QStringLiteral("el archivo temporal quedó en otro disco");
    case ETXTBSY:
    case EBUSY:
        return QStringLiteral("el archivo está en uso");
    default:
        return QStringLiteral("error del sistema número %1").arg(codigo);
    }
}

ArchivoEntero::ArchivoEntero(const QString &destino) : m_destinoPedido(destino)
{
    m_destino = seguirEnlaces(QFile::encodeName(destino));
    if (m_destino.isEmpty())
        throw falla(QStringLiteral("es un enlace simbólico en una carpeta donde otros usuarios pueden escribir, y por "
                                   "seguridad no se escribe a través de él; elija otro nombre"));
    if (esCarpetaDeEnlaces(carpetaDe(m_destino)))
        throw falla(QStringLiteral("esa carpeta es temporal del programa y se borra al salir; elija otra carpeta"));
    QByteArray prefijo = nombreDe(m_destino).left(kPrefijoTemporal);
    // Sin cortar un carácter de varios bytes por la mitad.
    while (!prefijo.isEmpty() && (static_cast<unsigned char>(prefijo.back()) & 0xC0) == 0x80)
        prefijo.chop(1);
    if (!prefijo.isEmpty() && (static_cast<unsigned char>(prefijo.back()) & 0x80))
        prefijo.chop(1);
    const QByteArray comienzo = "." + prefijo + ".";
    m_temporal = carpetaDe(m_destino) + '/' + comienzo + "XXXXXX";
    borrarTemporalesViejos(carpetaDe(m_destino), comienzo, m_temporal.size() - carpetaDe(m_destino).size() - 1);
    m_fd = ::mkstemp(m_temporal.data());
    if (m_fd < 0) {
        const int error = errno;
        m_temporal.clear();
        throw falla(error);
    }
    ::fcntl(m_fd, F_SETFD, FD_CLOEXEC);
    // Trabado mientras se escribe: así otro guardado sabe que no es un temporal abandonado.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
}

ArchivoEntero::~ArchivoEntero()
{
    if (!m_confirmado)
        borrarTemporal();
}

QString ArchivoEntero::rutaTemporal() const
{
    return QFile::decodeName(m_temporal);
}

QString ArchivoEntero::nombreVisible() const
{
    return QFileInfo(m_destinoPedido).fileName();
}

ErrorArchivo ArchivoEntero::falla(int codigoSistema) const
{
    return falla(causaSistema(codigoSistema));
}

ErrorArchivo ArchivoEntero::falla(const QString &motivo) const
{
    return ErrorArchivo(QStringLiteral("No se pudo guardar el archivo «%1»: %2. Si ya existía, quedó como estaba.")
                            .arg(nombreVisible(), motivo));
}

void ArchivoEntero::escribir(const QByteArray &datos)
{
    const char *p = datos.constData();
    qsizetype resta = datos.size();
    while (resta > 0) {
        const ssize_t n = ::write(m_fd, p, static_cast<size_t>(resta));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw falla(n < 0 ? errno : ENOSPC);
        p += n;
        resta -= n;
    }
}

void ArchivoEntero::confirmar()
{
    struct stat anterior {};
    const bool existia = ::stat(m_destino.constData(), &anterior) == 0;
    const mode_t permisos = existia ? (anterior.st_mode & 07777) : permisosNuevos();
    // Lo que el sistema todavía no escribió puede fallar recién aquí (disco lleno, disco de red).
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        throw falla(errno);
    if (::fchmod(m_fd, permisos) != 0)
        throw falla(errno);
    // Un archivo compartido sigue siendo de su dueño; si no se puede (otro usuario), queda del
    // nuestro con los mismos permisos.
    if (existia && ::fchown(m_fd, anterior.st_uid, anterior.st_gid) != 0)
        (void)::fchown(m_fd, static_cast<uid_t>(-1), anterior.st_gid);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        throw falla(errno);
    if (::rename(m_temporal.constData(), m_destino.constData()) != 0)
        throw falla(errno);
    m_confirmado = true;
    // El rename queda en el disco con la carpeta.
    const int carpeta = ::open(carpetaDe(m_destino).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (carpeta >= 0) {
        ::fsync(carpeta);
        ::close(carpeta);
    }
}

void ArchivoEntero::cerrarTemporal()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void ArchivoEntero::borrarTemporal()
{
    cerrarTemporal();
    if (!m_temporal.isEmpty())
        ::unlink(m_temporal.constData());
    m_temporal.clear();
}

void escribirArchivoEntero(const QString &ruta, const QByteArray &datos)
{
    ArchivoEntero archivo(ruta);
    archivo.escribir(datos);
    archivo.confirmar();
}

} // namespace tabicor
