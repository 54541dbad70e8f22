#pragma once

#include "modelo/dinero.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <vector>

namespace tabicor {

// Una celda de una planilla exportada: un texto, un número, un importe en centavos o nada (un dato
// que falta, "—" en pantalla y en CSV, en blanco en el .xlsx). Nunca una fórmula: un texto que
// empieza con "=" se escribe como texto. Pantalla, CSV y .xlsx salen de estas celdas, nunca de un
// texto ya formado.
struct CeldaPlanilla
{
    enum class Tipo { Texto, Numero, Dinero, Vacia };
    Tipo tipo = Tipo::Texto;
    QString texto;
    double numero = 0;
    Centavos centavos = 0;
    int decimales = -1; // con cuántos decimales se muestra un número; -1: los que tenga (textoNumero)

    static CeldaPlanilla deTexto(const QString &t) { return {Tipo::Texto, t, 0, 0}; }
    static CeldaPlanilla deNumero(double n, int decimales = -1) { return {Tipo::Numero, {}, n, 0, decimales}; }
    static CeldaPlanilla deDinero(Centavos c) { return {Tipo::Dinero, {}, 0, c}; }
    static CeldaPlanilla vacia() { return {Tipo::Vacia, {}, 0, 0}; }
};

// Una hoja: su nombre y sus filas; la primera fila son los títulos de las columnas.
struct HojaPlanilla
{
    QString nombre;
    std::vector<std::vector<CeldaPlanilla>> filas;
};

// El libro .xlsx con las hojas dadas: los títulos en negrita, los importes como números con dos
// decimales y separador de miles, los textos en línea (nunca fórmulas). Un importe más allá de lo
// que un número de planilla guarda con sus centavos exactos (unos 90 billones de pesos) va como
// texto. El ZIP lo arma QuaZip, la misma biblioteca con que se leen las listas .xlsx: libxlsxwriter
// usa libminizip, cuyas funciones llevan los mismos nombres que las de QuaZip, y las dos en un
// mismo proceso se pisan (la escritura cae en las de QuaZip). Lanza ErrorArchivo.
QByteArray libroXlsx(const std::vector<HojaPlanilla> &hojas);

// El libro escrito entero o nada en `ruta` (escribirArchivoEntero). Lanza ErrorArchivo.
void guardarLibroXlsx(const QString &ruta, const std::vector<HojaPlanilla> &hojas);

// Una celda como se lee en pantalla: "—" la vacía; los números con el separador decimal de
// `locale`, sin miles; el dinero con su moneda (textoDinero).
QString textoCeldaPlanilla(const CeldaPlanilla &celda, const QLocale &locale = QLocale());

// La hoja guardada entera o nada en `ruta`: un libro .xlsx si el nombre termina en .xlsx; si no,
// CSV (csvDeHoja) con la marca de UTF-8 al principio, así las planillas leen bien los acentos.
// Lanza ErrorArchivo.
void guardarPlanilla(const QString &ruta, const HojaPlanilla &hoja);

// Los tipos que ofrece el diálogo de guardar una planilla: CSV primero, .xlsx después.
QString filtroPlanilla();

// La misma hoja como CSV con ";" para una planilla: los textos neutralizados (textoCsv) y
// entrecomillados si hace falta, los números en la forma de la configuración regional y los
// importes con su separador decimal, sin miles ni signo de moneda; una celda vacía, "—".
QString csvDeHoja(const HojaPlanilla &hoja, const QLocale &locale = QLocale());

} // namespace tabicor
