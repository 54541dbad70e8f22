#pragma once

#include "consolidacion.h"
#include "obra.h"
#include "calc/aberturas.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tabicor {

class Conexion;

// Lo que las aberturas y las esquinas exteriores de una partida cambian en sus materiales: se
// prepara una vez por partida (ya con sus perfiles por piezas) y se aplica a cada línea.
class AberturasPartida
{
public:
    // Valida las aberturas contra el paño y agrega a `perfiles` sus piezas. Una partida sin
    // aberturas ni esquinas no cambia nada. Lanza ErrorCatalogo con un texto para el usuario si el
    // sistema no admite aberturas en este catálogo o si alguna no cabe en la pared.
    AberturasPartida(const Conexion &cn, const Valor &idPlantilla, const Partida &partida, const Pano &pano,
                     std::vector<PiezasPerfil> &perfiles);

    // Las placas sobre el área neta; la cinta y la masilla con lo de los bordes.
    void ajustar(CantidadMaterial &m, const QString &rubro) const;
    // La línea de cantonera, con sus piezas para la lista de cortes, si hay algo que cubrir.
    void agregarCantonera(std::vector<CantidadMaterial> &materiales) const;
    // La tabla de la página del cálculo, ya llena (líneas en CR LF, campos en TAB), con lo mismo
    // que cambia en la obra: las placas, la cinta y la masilla con las cantidades de `exactos` (los
    // materiales de la partida sin redondear, con sus aberturas), la línea de cantonera al final, y
    // en el texto de cierre qué descontó y qué agregó cada abertura.
    void reescribirPagina(QString &grilla, QString &cierre, const std::vector<CantidadMaterial> &exactos) const;
    // Una frase por abertura y una por las esquinas; vacío si no hay.
    const QStringList &detalle() const { return m_efecto.detalle; }

private:
    std::optional<ReglasAberturas> m_reglas;
    EfectoAberturas m_efecto;
    double m_factorPlacas = 1;
    double m_superficie = 0;
};

// Por qué las aberturas de la partida no caben en su pared (el paño que se calcula con su
// superficie, su longitud y su altura), vacío si caben o si no tiene.
QString razonAberturas(const Partida &partida);

// Las reglas de las aberturas del sistema de la partida; sin valor si su catálogo no las tiene, si el
// sistema no tiene fila de cálculo o si es un cielorraso. Lanza ErrorCatalogo.
std::optional<ReglasAberturas> reglasAberturasPartida(const Conexion &cn, const Partida &partida);

// Qué descontó y qué agregó cada abertura de la partida, y sus esquinas, una frase cada una, para el
// informe; vacío si no tiene o si no se pueden calcular (la tabla de la obra ya dice por qué).
QStringList detalleAberturas(const Conexion &cn, const Partida &partida);

// Lo que las aberturas y las esquinas ponen en la clave del cálculo de la partida.
QString claveAberturas(const Partida &partida);

// El paño con que se calcula una pared o un revestimiento de la obra.
Pano panoPartida(const Partida &partida);

} // namespace tabicor
