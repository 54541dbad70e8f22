#pragma once

#include <QString>
#include <stdexcept>

namespace tabicor {

namespace basedatos {
class ErrorBase;
}

// Una falla al leer el catálogo. La lanza el motor, con su código de resultado de SQLite y su
// mensaje tal como los dio, o el programa, sin código (kSinCodigo), cuando lo que falla es el
// contenido del catálogo o el estado de la ventana.
class ErrorCatalogo : public std::runtime_error
{
public:
    // El único valor de "sin código del motor".
    static constexpr int kSinCodigo = 0;

    ErrorCatalogo(int codigo, const QString &descripcion);
    explicit ErrorCatalogo(const QString &descripcion) : ErrorCatalogo(kSinCodigo, descripcion) {}
    // La falla del motor tal cual: su código y su mensaje.
    explicit ErrorCatalogo(const basedatos::ErrorBase &error);

    int codigo() const { return m_codigo; }
    const QString &descripcion() const { return m_descripcion; }
    // Si el código es un código de error del motor: ni kSinCodigo, ni un resultado que no es
    // error (fila, hecho), ni un valor fuera de los del motor.
    bool codigoDelMotor() const;
    // La descripción para el usuario: con "(error N)" solo cuando N es un error del motor.
    QString textoParaUsuario() const;

private:
    int m_codigo;
    QString m_descripcion;
};

// Lo que se le dice al usuario cuando armar un texto pedido por el catálogo agotó la memoria.
QString textoDesmedido();

} // namespace tabicor
