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
    const int primario = codigoMotor & 0xff;
    return codigoMotor > 0 && primario >= SQLITE_ERROR && primario <= SQLITE_NOTADB;
}

QString textoCodigo(int codigoMotor)
{
    return QString::fromUtf8(sqlite3_errstr(codigoMotor));
}

ErrorBase::ErrorBase(int codigoMotor, const QString &mensaje)
    : std::runtime_error(mensaje.toStdString()), m_codigo(codigoMotor), m_mensaje(mensaje)
{
}

} // namespace tabicor::basedatos
