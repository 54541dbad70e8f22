#pragma once

#include "valor.h"

#include <QStringList>
#include <vector>

namespace tabicor {

class Conexion;

// Las filas de una sentencia, en memoria, con el sentido de un cursor estático: la cantidad de
// filas se sabe enseguida, el cursor va en los dos sentidos, y BOF / EOF valen un paso antes de la
// primera y un paso después de la última. Los campos se leen por nombre sin mirar mayúsculas, o
// por posición.
class Recordset
{
public:
    Recordset() = default;

    // Corre la sentencia en la conexión y guarda sus filas; el cursor queda en la primera (o en
    // EOF si no hay). Un recordset abierto se cierra antes. Lanza ErrorCatalogo si el motor
    // rechaza la sentencia.
    void abrir(const Conexion &cn, const QString &sql, const QVariantList &valores = {});
    void cerrar();
    bool abierto() const { return m_abierto; }

    bool eof() const;
    bool bof() const;
    void moveNext();
    void movePrevious();
    int recordCount() const { return static_cast<int>(m_filas.size()); }
    int posicion() const { return m_pos; } // desde 0; -1 en BOF, recordCount() en EOF

    // Lanzan ErrorCatalogo (sin código del motor) si no hay fila actual o no existe el campo.
    Valor campo(const QString &nombre) const;
    Valor campo(int posicion) const;
    // Los nombres de las columnas, en el orden de la sentencia.
    const QStringList &nombresCampos() const { return m_nombres; }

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
