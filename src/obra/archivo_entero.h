#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace tabicor {

// Un archivo del usuario que no se pudo escribir, con un texto en castellano que nombra el archivo
// y el motivo.
class ErrorArchivo : public std::runtime_error
{
public:
    explicit ErrorArchivo(const QString &mensaje);
    const QString &mensaje() const { return m_mensaje; }

private:
    QString m_mensaje;
};

// Un archivo que se escribe entero o no se escribe: todo va primero a un archivo temporal en la
// misma carpeta que el destino, y recién confirmar() lo pone en su lugar con un rename, que el
// sistema hace de una vez. Hasta entonces, y si algo falla, el archivo que había queda intacto y
// el temporal se borra.
//
// El destino se sigue a través de los enlaces simbólicos: se escribe el archivo al que apunta el
// enlace, y el enlace sigue siendo enlace; salvo un enlace en una carpeta donde otros usuarios
// escriben, que se rechaza, y nada se escribe en la carpeta temporal de los enlaces del programa
// (ver ruta_argumento.h), que se borra al salir. Los temporales que dejó un guardado anterior que
// no terminó se borran al crear el nuevo. El archivo nuevo conserva los permisos (y, si se puede,
// el dueño) del que reemplaza; uno que no existía recibe los de siempre según la umask. El nombre
// del temporal nunca pasa el largo máximo de un nombre, por largo que sea el del destino.
//
// QSaveFile hace casi lo mismo, pero su temporal es el nombre del destino más siete caracteres, y
// quien escribe por ruta (QPrinter) necesita la ruta del temporal.
class ArchivoEntero
{
public:
    // Crea el temporal. Lanza ErrorArchivo si la carpeta no lo admite.
    explicit ArchivoEntero(const QString &destino);
    ~ArchivoEntero();
    ArchivoEntero(const ArchivoEntero &) = delete;
    ArchivoEntero &operator=(const ArchivoEntero &) = delete;

    // Para quien escribe el temporal por su cuenta, por ruta.
    QString rutaTemporal() const;
    // Agrega bytes al temporal; lanza ErrorArchivo si no entran todos (disco lleno, cuota...).
    void escribir(const QByteArray &datos);
    // Baja el temporal al disco, le da los permisos del destino y lo pone en su lugar. Lanza
    // ErrorArchivo, con el destino como estaba.
    void confirmar();

    // Cómo se nombra el archivo en los mensajes: su nombre, sin la carpeta.
    QString nombreVisible() const;
    // El mensaje para el usuario de una falla del sistema (errno) al guardar este archivo.
    ErrorArchivo falla(int codigoSistema) const;
    ErrorArchivo falla(const QString &motivo) const;

private:
    void cerrarTemporal();
    void borrarTemporal();

    QString m_destinoPedido;
    QByteArray m_destino; // el destino real, después de seguir los enlaces
    QByteArray m_temporal;
    int m_fd = -1;
    bool m_confirmado = false;
};

// Escribe los bytes enteros o nada en la ruta. Lanza ErrorArchivo.
void escribirArchivoEntero(const QString &ruta, const QByteArray &datos);

// La causa de una falla del sistema en castellano ("el disco está lleno").
QString causaSistema(int codigoSistema);

} // namespace tabicor
