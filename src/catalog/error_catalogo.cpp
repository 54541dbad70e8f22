#include "error_catalogo.h"

#include <sqlite3.h>

namespace tabicor {

ErrorCatalogo::ErrorCatalogo(int codigo, const QString &descripcion)
    : std::runtime_error(descripcion.toStdString()), m_codigo(codigo), m_descripcion(descripcion)
{
}

bool ErrorCatalogo::codigoDelMotor() const
{
    // Los códigos extendidos llevan el primario en el byte bajo.
    const int primario = m_codigo & 0xff;
    return m_codigo > 0 && primario >= SQLITE_ERROR && primario <= SQLITE_NOTADB;
}

QString ErrorCatalogo::textoParaUsuario() const
{
    return codigoDelMotor() ? QStringLiteral("%1 (error %2)").arg(m_descripcion).arg(m_codigo) : m_descripcion;
}

QString textoDesmedido()
{
    return QStringLiteral("el catálogo pide un texto desmedido, más grande de lo que el programa puede armar");
}

} // namespace tabicor
