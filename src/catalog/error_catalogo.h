#pragma once

#include <QString>
#include <stdexcept>

namespace tabicor {

// A failure of the catalogue engine, carrying SQLite's result code and message as they were
// reported, so that the window can show them to the user unchanged.
class ErrorCatalogo : public std::runtime_error
{
public:
    ErrorCatalogo(int codigo, const QString &descripcion);

    int codigo() const { return m_codigo; }
    const QString &descripcion() const { return m_descripcion; }

private:
    int m_codigo;
    QString m_descripcion;
};

} // namespace tabicor
