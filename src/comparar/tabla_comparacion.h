#pragma once

#include "comparacion.h"

#include <QLocale>
#include <QStringList>
#include <vector>

namespace tabicor {

// Una celda de una tabla que se exporta: un texto, un número o dinero en centavos, o nada ("—").
// Las planillas (CSV, .xlsx) se forman de estas celdas, nunca de un texto ya formado.
struct Celda
{
    enum class Tipo { Vacia, Texto, Numero, Dinero };
    Tipo tipo = Tipo::Vacia;
    QString texto;
    double numero = 0;
    int decimales = 0;   // con cuántos decimales se muestra un número
    Centavos centavos = 0;

    static Celda vacia() { return {}; }
    static Celda deTexto(const QString &t) { return {Tipo::Texto, t, 0, 0, 0}; }
    static Celda deNumero(double n, int decimales) { return {Tipo::Numero, {}, n, decimales, 0}; }
    static Celda deDinero(Centavos c) { return {Tipo::Dinero, {}, 0, 0, c}; }
};

struct TablaTipada
{
    QStringList encabezado;
    std::vector<std::vector<Celda>> filas;
};

// Las columnas de la comparación, en el orden de la tabla.
enum class ColumnaComparacion {
    Hoja, Sistema, Espesor, Peso, Fuego, Acustica, AlturaMaxima, Apta, PlacasM2, Materiales, ManoDeObra, Total,
    PorM2, SinPrecio
};
inline constexpr int kColumnasComparacion = 14;

// El título de una columna ("Espesor (cm)").
QString tituloColumna(ColumnaComparacion columna);

// La celda de una fila en una columna. "Apta" dice "Sí" o "NO APTO: " y la razón (o la falla).
Celda celdaComparacion(const FilaComparacion &fila, ColumnaComparacion columna);

// La comparación entera como tabla: una fila por sistema, en el orden de la comparación.
TablaTipada tablaComparacion(const Comparacion &comparacion);

// Una celda como se lee en pantalla y en el CSV: "—" la vacía; los números con el separador
// decimal de `locale`; el dinero en pantalla con su moneda (textoDinero), en CSV sin ella.
QString textoCelda(const Celda &celda, const QLocale &locale = QLocale());
QString textoCeldaCsv(const Celda &celda, const QLocale &locale = QLocale());

// La tabla como CSV con ";", con las celdas de texto neutralizadas como en la tabla de materiales.
QString csvTabla(const TablaTipada &tabla, const QLocale &locale = QLocale());

} // namespace tabicor
