#pragma once

#include "valor.h"

#include <QStringList>
#include <vector>

namespace tabicor {

class Conexion;

// The rows of one statement, held in memory with the meaning of a static cursor: the row count is
// known at once, the cursor moves both ways, and BOF / EOF become true one step before the first
// and one step after the last row. Fields are read by name without regard to case, or by position.
class Recordset
{
public:
    Recordset() = default;

    // Runs the statement on the connection and holds its rows; the cursor stands on the first row
    // (or at EOF when there is none). A recordset that was open is closed first.
    // Throws ErrorCatalogo when the engine rejects the statement.
    void abrir(const Conexion &cn, const QString &sql, const QVariantList &valores = {});
    void cerrar();
    bool abierto() const { return m_abierto; }

    bool eof() const;
    bool bof() const;
    void moveNext();
    void movePrevious();
    int recordCount() const { return static_cast<int>(m_filas.size()); }
    int posicion() const { return m_pos; } // 0-based; -1 at BOF, recordCount() at EOF

    int cantidadCampos() const { return m_nombres.size(); }
    const QStringList &nombresCampos() const { return m_nombres; }
    bool tieneCampo(const QString &nombre) const { return indiceCampo(nombre) >= 0; }

    // Throw ErrorCatalogo when there is no current row or no such field.
    Valor campo(const QString &nombre) const;
    Valor campo(int posicion) const;

private:
    friend class Conexion;
    int indiceCampo(const QString &nombre) const;
    const std::vector<Valor> &filaActual() const;

    QStringList m_nombres;
    std::vector<std::vector<Valor>> m_filas;
    int m_pos = 0;
    bool m_abierto = false;
};

} // namespace tabicor
