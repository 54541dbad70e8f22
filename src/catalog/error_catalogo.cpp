#include "error_catalogo.h"

namespace tabicor {

ErrorCatalogo::ErrorCatalogo(int codigo, const QString &descripcion)
    : std::runtime_error(descripcion.toStdString()), m_codigo(codigo), m_descripcion(descripcion)
{
}

} // namespace tabicor
