/*
 * Ties the layer's named result codes to SQLite's and describes them. The static_assert stops
 * compilation if any constant in codigo differs from the engine's value, so callers can compare
 * against codigo without including sqlite3.h. esError, textoCodigo and causaMotor classify and
 * word a code, and ErrorBase carries one code together with its message.
 */
#include "error_base.h"

#include <sqlite3.h>

namespace tabicor::basedatos {

static_assert(codigo::ok == SQLITE_OK && codigo::error == SQLITE_ERROR && codigo::permiso == SQLITE_PERM
              && codigo::sinMemoria == SQLITE_NOMEM && codigo::soloLectura == SQLITE_READONLY
              && codigo::interrumpido == SQLITE_INTERRUPT && codigo::entradaSalida == SQLITE_IOERR
              && codigo::danado == SQLITE_CORRUPT && codigo::lleno == SQLITE_FULL && codigo::noAbre == SQLITE_CANTOPEN
              && codigo::demasiadoGrande == SQLITE_TOOBIG && codigo::malUso == SQLITE_MISUSE
              && codigo::noAutorizado == SQLITE_AUTH && codigo::fueraDeRango == SQLITE_RANGE
              && codigo::noEsBase == SQLITE_NOTADB && codigo::fila == SQLITE_ROW && codigo::hecho == SQLITE_DONE);

bool esError(int codigoMotor)
{
    // Extended codes keep the primary in the low byte. SQLITE_IOERR_READ is 266, and 266 & 0xff =
    // 10, which lies within 1..26, so it counts as an error. 100 and 101 fall outside that range,
    // and so does 0.
    const int primario = codigoMotor & 0xff;
    return codigoMotor > 0 && primario >= SQLITE_ERROR && primario <= SQLITE_NOTADB;
}

QString textoCodigo(int codigoMotor)
{
    return QString::fromUtf8(sqlite3_errstr(codigoMotor));
}

QString causaMotor(int codigoMotor)
{
    // Masking to the primary code sends extended codes to the same wording. The default case shows
    // the full code unmasked.
    switch (codigoMotor & 0xff) {
    case codigo::lleno:
        return QStringLiteral("se llenó el espacio temporal (el disco o la memoria)");
    case codigo::sinMemoria:
        return QStringLiteral("no alcanzó la memoria");
    case codigo::interrumpido:
        return QStringLiteral("su lectura no terminó en el tiempo permitido y se detuvo");
    case codigo::danado:
    case codigo::noEsBase:
        return QStringLiteral("el archivo está dañado");
    case codigo::demasiadoGrande:
        return QStringLiteral("tiene un dato demasiado grande");
    case codigo::noAutorizado:
        return QStringLiteral("pide algo que el programa no permite al leer el archivo");
    case codigo::noAbre:
        return QStringLiteral("no se pudo abrir");
    case codigo::entradaSalida:
        return QStringLiteral("el disco dio un error de lectura o escritura");
    case codigo::permiso:
    case codigo::soloLectura:
        return QStringLiteral("no hay permiso para leerlo");
    default:
        return QStringLiteral("el motor de datos respondió con el error %1").arg(codigoMotor);
    }
}

// what() gets a std::string copy of the message, while mensaje() keeps the QString unchanged.
ErrorBase::ErrorBase(int codigoMotor, const QString &mensaje)
    : std::runtime_error(mensaje.toStdString()), m_codigo(codigoMotor), m_mensaje(mensaje)
{
}

} // namespace tabicor::basedatos
