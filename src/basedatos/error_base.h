#pragma once

#include <QString>
#include <stdexcept>

namespace tabicor::basedatos {

// Los códigos de resultado del motor que el programa mira por su nombre (los primarios; un código
// extendido lleva el primario en su byte bajo).
namespace codigo {
constexpr int ok = 0;
constexpr int error = 1;
constexpr int permiso = 3;
constexpr int sinMemoria = 7;
constexpr int soloLectura = 8;
constexpr int interrumpido = 9;
constexpr int entradaSalida = 10;
constexpr int danado = 11;
constexpr int lleno = 13;
constexpr int noAbre = 14;
constexpr int demasiadoGrande = 18;
constexpr int malUso = 21;
constexpr int noAutorizado = 23;
constexpr int fueraDeRango = 25;
constexpr int noEsBase = 26;
constexpr int fila = 100;
constexpr int hecho = 101;
} // namespace codigo

// Si el código (primario o extendido) es uno de los errores del motor: ni ok, ni fila ni hecho, ni
// un valor que el motor no da.
bool esError(int codigoMotor);

// La descripción fija, en inglés, que el motor da para un código.
QString textoCodigo(int codigoMotor);

// Lo que se le dice al usuario de una falla del motor al leer o escribir uno de sus archivos (una
// obra, la lista de precios), en castellano: el texto del motor está en inglés y no dice qué hacer.
QString causaMotor(int codigoMotor);

// La única falla de la capa: el código de resultado del motor y su mensaje tal como los dio (o,
// para lo que la capa rechaza antes de llegar al motor, un código del motor y un mensaje propio).
class ErrorBase : public std::runtime_error
{
public:
    ErrorBase(int codigoMotor, const QString &mensaje);

    int codigo() const { return m_codigo; }
    const QString &mensaje() const { return m_mensaje; }

private:
    int m_codigo;
    QString m_mensaje;
};

} // namespace tabicor::basedatos
