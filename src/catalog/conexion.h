#pragma once

#include "basedatos/base.h"
#include "recordset.h"

#include <QString>
#include <QVariantList>
#include <chrono>
#include <functional>
#include <optional>
#include <memory>

namespace tabicor {

namespace basedatos {
class Sentencia;
}

namespace limites {
struct Plazo;
}

// La única conexión al catálogo, de solo lectura. El programa nunca escribe el archivo: se abre
// solo para lectura, y las únicas sentencias armadas con texto del catálogo (las expresiones de
// las plantillas) corren bajo un autorizador que les deja leer y llamar funciones, nada más. Cada
// sentencia, incluida la revisión del arranque, tiene acotados el tiempo, la memoria y el tamaño
// (ver limites.h); la que pasa un límite falla con un ErrorCatalogo que lo dice.
class Conexion
{
public:
    Conexion();
    ~Conexion();
    Conexion(const Conexion &) = delete;
    Conexion &operator=(const Conexion &) = delete;

    static QString nombreArchivo() { return QStringLiteral("Tabicor.db"); }
    static QString rutaCatalogo(const QString &carpetaPrograma);
    // Las tablas que todo catálogo tiene.
    static const QStringList &tablasCatalogo();
    // Las que el programa lee si están (un catálogo sin ellas calcula como antes), y todas juntas:
    // la revisión del arranque mira estas.
    static const QStringList &tablasOpcionales();
    static const QStringList &tablasLeidas();

    // Abre el catálogo de la carpeta del programa: Tabicor.db, o si no un catálogo guardado en
    // el formato de Access (Tabicor.mdb, luego Tabicor.accdb), leído entero a memoria. Sin
    // ninguno de ellos, falla como cuando falta Tabicor.db.
    void abrirCatalogo(const QString &carpetaPrograma);

    // Abre el archivo del catálogo para lectura y comprueba enseguida que se pueda usar: un archivo
    // que falta, vacío, ajeno o dañado lanza ErrorCatalogo con el código y el mensaje de SQLite.
    // Se rechaza también: lo que no sea un archivo común, un archivo con cambios sin terminar al
    // lado, tablas que son vistas o tablas virtuales, disparadores, y texto que no es texto de
    // verdad (un NUL, UTF-8 inválido), dicho por tabla, fila y columna. Nunca se crea nada al lado.
    void abrir(const QString &rutaArchivo);
    // Lee un archivo de Access entero a una base en memoria y trabaja sobre ella como con
    // Tabicor.db; el archivo de Access solo se lee, en un proceso hijo con sus propios límites
    // (ver importar_mdb.h). Un archivo sin las tablas del catálogo se rechaza.
    void abrirMdb(const QString &rutaArchivo);
    // Abre, solo para lectura y con los mismos límites, una base SQLite ya leída a memoria (la
    // lista de precios del usuario, que se lee entera antes de mirarla). No revisa que sea un
    // catálogo: quien la abre revisa sus propias tablas. Lanza ErrorCatalogo.
    void abrirImagen(const QByteArray &imagen);
    bool abierta() const { return m_base.abierta(); }
    void cerrar();

    // Corre una sentencia. Los valores entran como parámetros, uno por cada "?" del texto, para
    // que nada tomado de una lista o de una fila pueda cambiar lo que hace la sentencia.
    // Lanza ErrorCatalogo cuando el motor rechaza la sentencia.
    Recordset consultar(const QString &sql, const QVariantList &valores = {}) const;
    // Si el catálogo tiene una tabla con ese nombre, sin mirar mayúsculas.
    bool tieneTabla(const QString &tabla) const;

    // Corre una sentencia armada con texto del catálogo y devuelve la primera columna de su primera
    // fila: solo lectura y llamadas a funciones, exactamente una sentencia. Lanza ErrorCatalogo
    // cuando se rechaza, falla o no da ninguna fila.
    Valor evaluar(const QString &sql) const;

    // Un tiempo para todo lo que corra hasta quitarlo (el cálculo de una obra entera, hecho de
    // muchas sentencias): ninguna sentencia sigue después de él, y la que vence falla con un
    // ErrorCatalogo que lo dice. Sin valor, cada sentencia tiene solo su propio plazo.
    void fijarPresupuesto(std::optional<std::chrono::steady_clock::time_point> fin) const;

    // Cada sentencia que corre pasa antes por el observador (las pruebas las cuentan y las leen).
    using Observador = std::function<void(const QString &sql, const QVariantList &valores)>;
    void setObservador(Observador obs) { m_observador = std::move(obs); }

private:
    void comprobar() const;
    void revisarEsquema() const;
    void revisarTextos() const;
    // Corre una sentencia acotada y llama a `fila` por cada fila.
    void recorrer(const QString &sql, const std::function<void(const basedatos::Sentencia &)> &fila) const;
    // La falla del motor para el usuario: la que causaron los límites dicha en castellano, las
    // demás con el mensaje del motor.
    [[noreturn]] void fallar(const basedatos::ErrorBase &error) const;

    // Rechaza, antes de abrir el archivo, lo que no sea un archivo común y un catálogo con
    // cambios sin terminar al lado; dice si el archivo está en modo WAL.
    static bool revisarArchivo(const QString &ruta);
    static void exigirArchivoComun(const QString &ruta);

    basedatos::Base m_base;
    std::unique_ptr<limites::Plazo> m_plazo;
    Observador m_observador;
};

// Un valor leído de la clave de una lista o de una fila al entrar en una sentencia: los enteros
// y los reales como números, todo lo demás como texto.
QVariant valorParametro(const QString &texto);

} // namespace tabicor
