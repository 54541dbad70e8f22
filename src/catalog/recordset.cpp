/*
 * Holds a whole query result in memory as column names and rows of Valor, with a cursor that
 * ranges from -1, before the first row, to recordCount(), after the last; abrir fills it from the
 * connection and campo reads the current row.
 */
#include "recordset.h"

#include "conexion.h"
#include "error_catalogo.h"

#include <QCoreApplication>

namespace tabicor {

void Recordset::abrir(const Conexion &cn, const QString &sql, const QVariantList &valores)
{
    cerrar();
    // If consultar throws, the recordset stays as cerrar left it: closed and empty.
    Recordset nuevo = cn.consultar(sql, valores);
    *this = std::move(nuevo);
}

void Recordset::cerrar()
{
    m_nombres.clear();
    m_filas.clear();
    m_pos = 0;
    m_abierto = false;
}

bool Recordset::eof() const
{
    // An empty recordset is at EOF and BOF at once.
    return m_pos >= recordCount();
}

bool Recordset::bof() const
{
    return m_pos < 0 || m_filas.empty();
}

void Recordset::moveNext()
{
    // The cursor stops one past the last row and movePrevious stops at -1, so repeated moves never
    // run further.
    if (m_pos < recordCount())
        ++m_pos;
}

void Recordset::movePrevious()
{
    if (m_pos >= 0)
        --m_pos;
}

int Recordset::indiceCampo(const QString &nombre) const
{
    for (int i = 0; i < m_nombres.size(); ++i) {
        // Names match ignoring case; with duplicate names the first one wins.
        if (m_nombres[i].compare(nombre, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const std::vector<Valor> &Recordset::filaActual() const
{
    if (!m_abierto)
        throw ErrorCatalogo(QStringLiteral("la consulta no está abierta"));
    if (m_pos < 0 || m_pos >= recordCount())
        throw ErrorCatalogo(QStringLiteral("no hay una fila actual (BOF o EOF)"));
    return m_filas[static_cast<size_t>(m_pos)];
}

Valor Recordset::campo(const QString &nombre) const
{
    const auto &fila = filaActual();
    const int i = indiceCampo(nombre);
    if (i < 0)
        throw ErrorCatalogo(QStringLiteral("no existe el campo %1").arg(nombre));
    return fila[static_cast<size_t>(i)];
}

Valor Recordset::campo(int posicion) const
{
    const auto &fila = filaActual();
    if (posicion < 0 || posicion >= static_cast<int>(fila.size()))
        throw ErrorCatalogo(QStringLiteral("no existe el campo en la posición %1").arg(posicion));
    return fila[static_cast<size_t>(posicion)];
}

} // namespace tabicor
