#include "error_catalogo.h"

#include "basedatos/error_base.h"

namespace tabicor {

ErrorCatalogo::ErrorCatalogo(int codigo, const QString &descripcion)
    : std::runtime_error(descripcion.toStdString()), m_codigo(codigo), m_descripcion(descripcion)
{
}

ErrorCatalogo::ErrorCatalogo(const basedatos::ErrorBase &error) : ErrorCatalogo(error.codigo(), error.mensaje()) {}

bool ErrorCatalogo::codigoDelMotor() const
{
    return basedatos::esError(m_codigo);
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
