#pragma once

#include <QString>
#include <QStringList>

namespace tabicor {

// Lo que pide la línea de órdenes. Se lee antes de crear la aplicación: la ayuda, la versión y los
// errores no abren ninguna ventana (ni necesitan una pantalla).
struct LineaOrdenes
{
    enum class Accion {
        Ventana,    // el asistente, con `archivo` abierto al lado si se dio uno
        Ayuda,      // el texto de ayuda en la salida estándar, y sale con 0
        Version,    // el nombre y la versión en la salida estándar, y sale con 0
        Materiales, // la tabla de materiales de `archivo` como CSV (ordenMateriales)
        Presupuesto, // la cuenta con precios de `archivo` como CSV (ordenPresupuesto)
        Productos,  // los productos que el catálogo puede pedir, como CSV (ordenProductos)
        Comparar,   // la comparación de la partida `partida` de `archivo` como CSV (ordenComparar)
        Error       // `error` en la salida de errores, y sale con 2
    };
    Accion accion = Accion::Ventana;
    QString archivo;
    QString partida; // el número de partida de --comparar, tal como se escribió
    QString error; // una línea en castellano, sin el salto final
};

// El código de salida de una línea de órdenes mal escrita.
inline constexpr int kSalidaUsoIncorrecto = 2;

// Lee los argumentos (el primero es el nombre del programa, como en argv).
LineaOrdenes leerLineaOrdenes(const QStringList &argumentos);

// El texto de --help, en castellano.
QString textoAyuda(const QString &programa);

} // namespace tabicor
