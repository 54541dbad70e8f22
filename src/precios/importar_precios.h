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
inline constexpr qint64 kTamanoMaximoProveedor = 12LL * 1024 * 1024;
inline constexpr int kFilasMaximasProveedor = 50'000;
// Cuántas líneas de arriba se miran para encontrar los títulos debajo del membrete.
inline constexpr int kLineasMembrete = 30;
// Una fila con más campos o un campo más largo no es de una lista de precios: lo que pasa de esto
// no se guarda (una línea armada con un millón de separadores no llena la ventana).
inline constexpr int kColumnasMaximasProveedor = 100;
inline constexpr int kLargoCeldaProveedor = 300;

// El archivo de un proveedor leído como tabla: los títulos y las filas debajo de ellos.
struct TablaProveedor
{
    QStringList titulos;
    std::vector<QStringList> filas;
    std::vector<int> lineas;  // la línea del archivo donde empieza cada fila
    QChar separador;
    QString codificacion;     // como la dice decodificarProveedor
    int lineaTitulos = 1;     // la línea de los títulos: las de arriba son el membrete
    QDate fecha;              // la fecha de los precios escrita en el membrete; inválida si no hay
};

// Lee un libro .xlsx (su primera hoja, con leerHojaXlsx) o un CSV exportado de una planilla: separado por ";", "," o tabulación (el que parta las
// primeras líneas en el mismo número de columnas), en UTF-8, UTF-16 o Windows-1252, con campos
// entre comillas. Los títulos son la primera fila, entre las primeras kLineasMembrete, que nombra
// un material y un precio; lo de arriba es el membrete, donde se busca la fecha de los precios.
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
    // Un archivo con precio sin IVA y con IVA: no se elige solo, se le pregunta al usuario.
    int precioSinIva = -1;
    int precioConIva = -1;
};
// Las columnas según sus títulos ("Descripción", "Producto", "Material", "Artículo" solo si no
// hay otra; "Medida", "Presentación"; "Precio", "Importe"), sin mirar mayúsculas ni acentos. Una
// columna de códigos no es el material. Con "Precio s/IVA" y "Precio c/IVA" a la vez, el precio
// queda sin elegir (-1) y las dos columnas dichas.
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
// repite el producto de una anterior se marca repetida y se salta. Los separadores decimal y de
// miles de la columna del precio se deciden mirando la columna entera (formatoColumna); sin
// decidirlos, la configuración regional dada. Una fila con más campos que títulos es un error
// (una coma decimal sin comillas en un archivo separado por comas parte el precio).
Importacion emparejarFilas(const TablaProveedor &tabla, const ColumnasProveedor &columnas,
                           const std::vector<ProductoCatalogo> &productos, const QLocale &locale = QLocale());

// El formato de los números de una columna: "es" con coma decimal (45.000,50), "en" con punto
// decimal (45,000.50), o vacío si ninguna celda lo decide ("1.234" puede ser cualquiera de los
// dos). Con celdas de los dos formatos, "ambiguo".
QString formatoColumna(const std::vector<QStringList> &filas, int columna);

// Los productos del catálogo más parecidos a una fila sin pareja, del más parecido al menos, a lo
// sumo `cuantos`, sin los que no se le parecen en nada. El parecido es el de los grupos de tres
// letras de material y medida (sin mirar mayúsculas, acentos ni blancos de más).
std::vector<int> sugerencias(const FilaImportada &fila, const std::vector<ProductoCatalogo> &productos, int cuantos = 5);

// Vuelve a mirar las repeticiones después de que el usuario asignó o saltó filas.
void marcarRepetidas(Importacion &importacion);

// Lo que impide aceptar la importación, una línea por problema: una fila con un precio que no se
// puede usar, una sin pareja que no se asignó ni se saltó, o ninguna fila que dé un precio.
QStringList problemasImportacion(const Importacion &importacion);

// Pone en la lista los precios de las filas emparejadas, con la fecha, el proveedor y la moneda
// de toda la importación, y dice cuántos puso. La lista guarda precios sin IVA: si los del archivo
// lo incluyen (`ivaIncluido`, su tasa en centésimos de punto), se le quita, redondeado al centavo,
// y el presupuesto no lo cobra dos veces. Lanza ErrorPrecios, sin tocar la lista, si
// problemasImportacion no está vacío o la fecha es posterior a `hoy`.
int aplicarImportacion(const Importacion &importacion, const std::vector<ProductoCatalogo> &productos, ListaPrecios &lista,
                       const QDate &fecha, const QString &proveedor, const QString &moneda,
                       std::optional<qint64> ivaIncluido = std::nullopt, const QDate &hoy = QDate::currentDate());

} // namespace tabicor
