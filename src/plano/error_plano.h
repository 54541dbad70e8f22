#pragma once

#include <QString>
#include <stdexcept>

namespace tabicor::plano {

// Un plano, una escala o un trazo que no se pueden usar, con un texto en castellano para el usuario.
class ErrorPlano : public std::runtime_error
{
public:
    explicit ErrorPlano(const QString &mensaje) : std::runtime_error(mensaje.toStdString()), m_mensaje(mensaje) {}
    const QString &mensaje() const { return m_mensaje; }

private:
    QString m_mensaje;
};

} // namespace tabicor::plano
