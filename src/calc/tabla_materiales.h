#pragma once

#include "grilla_reporte.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tabicor {

// Un texto medido con la fuente de la ventana, en twips.
struct MedidorTexto
{
    std::function<double(const QString &)> ancho;
    std::function<double(const QString &)> alto; // todas las líneas de un texto con saltos
};

// La tabla de materiales en pantalla como valores simples: una columna, la fila 0 la de títulos fija.
struct GrillaVisible
{
    struct Fila
    {
        QString texto;                                  // líneas unidas por CR LF
        GrillaReporte::Alineacion alineacion = GrillaReporte::Izquierda; // Izquierda o Centro (centradas en vertical)
        int alto = 0;                                   // twips; 0 deja la altura normal de la grilla
    };
    int filasFijas = 1;
    std::vector<Fila> filas; // la columna es tan ancha como la grilla
};

// Una longitud en twips enteros: al más cercano, las mitades al vecino par.
int redondearTwips(double valor);

// Las líneas de un texto de plantilla: cortado en CR LF; un texto vacío no tiene ninguna.
QStringList lineasPlantilla(const QString &texto);

// Corta en los blancos, llenando cada línea, a líneas no más anchas que anchoMaximo twips; una
// palabra más ancha queda entera en una línea propia. Las líneas se unen con CR LF.
QString ajustarTextoGrilla(const QString &strTexto, double anchoMaximo, const std::function<double(const QString &)> &ancho);

// Arma una tabla de materiales llena (líneas en CR LF, campos en TAB, sin blancos a los lados) y
// su texto de cierre: el informe tiene cuatro columnas, la fila 0 vacía, los títulos en la fila 1
// y anchos de 1,5 veces el texto más ancho de cada columna (la línea de títulos los vuelve a fijar);
// la grilla visible muestra el cuarto campo de cada línea, los títulos centrados, y después el
// texto de cierre cortado a anchoTexto twips (el lugar para texto en la columna) con filas 1,3
// veces más altas que sus líneas. Las dos grillas se escriben solo si todo sale bien.
// Lanza ErrorCatalogo por una tabla vacía o una línea de más de cuatro campos (los campos vacíos
// después del cuarto, de un tabulador final, no cuentan).
void armarTablaMateriales(const QString &grilla, const QString &texto2, const MedidorTexto &medidor,
                          double anchoTexto, GrillaReporte &reporte, GrillaVisible &visible);

} // namespace tabicor
