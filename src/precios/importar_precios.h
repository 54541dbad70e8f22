#pragma once

#include "lista_precios.h"
#include "productos_catalogo.h"

#include <QByteArray>
#include <QLocale>
#include <QStringList>
#include <vector>

namespace tabicor {

// Un archivo de proveedor no se lee si pasa de esto: una lista de precios real tiene unos pocos
// miles de filas y pesa unos cientos de KB.
inline constexpr qint64 kTamanoMaximoProveedor = 5LL * 1024 * 1024;
inline constexpr int kFilasMaximasProveedor = 20'000;
// Una fila con más campos o un campo más largo no es de una lista de precios: lo que pasa de esto
// no se guarda (una línea armada con un millón de separadores no llena la ventana).
inline constexpr int kColumnasMaximasProveedor = 100;
inline constexpr int kLargoCeldaProveedor = 300;

// El archivo de un proveedor leído como tabla: la primera fila son los títulos.
struct TablaProveedor
{
    QStringList titulos;
    std::vector<QStringList> filas;
    std::vector<int> lineas;  // la línea del archivo donde empieza cada fila
    QChar separador;
    QString codificacion;     // "UTF-8" o "Latin-1"
};

// Lee un CSV exportado de una planilla: separado por ";", "," o tabulación (el que aparezca en
// la primera línea, en ese orden), en UTF-8 o, si no lo es, Latin-1, con campos entre comillas.
// Rechaza con un ErrorPrecios claro un archivo demasiado grande, con demasiadas filas, binario, o
// sin columnas. De cada fila guarda a lo sumo kColumnasMaximasProveedor campos, cada uno cortado a
// kLargoCeldaProveedor caracteres. Nada de esto escribe.
TablaProveedor leerArchivoProveedor(const QString &ruta);
TablaProveedor leerTextoProveedor(const QByteArray &bytes, const QString &nombre);

// Qué columna del archivo es cada dato; -1 si ninguna (la medida puede faltar).
struct ColumnasProveedor
{
    int material = -1;
    int medida = -1;
    int precio = -1;
};
// Las columnas según sus títulos ("Material", "Producto", "Descripción"; "Medida",
// "Presentación"; "Precio", "Importe"), sin mirar mayúsculas ni acentos.
ColumnasProveedor adivinarColumnas(const QStringList &titulos);

// Una fila del archivo frente al catálogo.
struct FilaImportada
{
    int linea = 0;
    QString material;
    QString medida;
    QString textoPrecio;
    std::optional<Centavos> centavos;
    QString error;         // el precio no se puede usar
    int producto = -1;     // el producto del catálogo que recibe el precio; -1 sin pareja
    int repetidaDe = 0;    // la línea anterior que ya dio precio al mismo producto; 0 si no
    bool saltar = false;   // el usuario eligió no usarla
};

struct Importacion
{
    std::vector<FilaImportada> filas;
    // Las filas que no emparejaron solas con un producto (para asignarlas o saltarlas).
    std::vector<size_t> sinPareja() const;
};

// Lee cada fila con las columnas elegidas y la empareja con un producto del catálogo por la clave
// exacta de la obra (material y medida, sin mirar mayúsculas ni blancos de más). Una fila que
// repite el producto de una anterior se marca repetida y se salta. Los precios se leen con las
// reglas de leerImporte para la configuración regional dada.
Importacion emparejarFilas(const TablaProveedor &tabla, const ColumnasProveedor &columnas,
                           const std::vector<ProductoCatalogo> &productos, const QLocale &locale = QLocale());

// Vuelve a mirar las repeticiones después de que el usuario asignó o saltó filas.
void marcarRepetidas(Importacion &importacion);

// Lo que impide aceptar la importación, una línea por problema: una fila con un precio que no se
// puede usar, una sin pareja que no se asignó ni se saltó, o ninguna fila que dé un precio.
QStringList problemasImportacion(const Importacion &importacion);

// Pone en la lista los precios de las filas emparejadas, con la fecha, el proveedor y la moneda
// de toda la importación, y dice cuántos puso. Lanza ErrorPrecios, sin tocar la lista, si
// problemasImportacion no está vacío.
int aplicarImportacion(const Importacion &importacion, const std::vector<ProductoCatalogo> &productos, ListaPrecios &lista,
                       const QDate &fecha, const QString &proveedor, const QString &moneda);

} // namespace tabicor
