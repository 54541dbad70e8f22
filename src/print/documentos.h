#pragma once

#include "calc/grilla_reporte.h"
#include "impresora.h"

namespace tabicor {

// Lo que imprime la carátula, leído del catálogo y llenado de antemano.
struct DatosCaratula
{
    QString titulo;
    QString detalle;     // el número del sistema, impreso después de "Detalle Nº "
    QString composicion; // líneas separadas por CR LF, con los marcadores ya llenados
    QString dibujo;      // el dibujo del sistema, un recurso SVG
};

inline const QString kRecursoLogo = QStringLiteral(":/graficos/22.svg");

// Los tres documentos, cada uno un trabajo de impresión completo que termina con EndDoc. Cada uno
// fija dblMargenIzq (el margen izquierdo de la ventana, en centímetros) según lo pide su
// disposición.
void imprimirCaratula(Impresora &imp, double &dblMargenIzq, const DatosCaratula &datos);
void imprimirEspecificacion(Impresora &imp, double &dblMargenIzq, const QString &texto);
void imprimirCalculo(Impresora &imp, double &dblMargenIzq, const QString &texto1,
                     const GrillaReporte &grilla, const QString &texto2);

// El factor entero con que se ensanchan las columnas de la tabla del informe hasta el ancho útil
// U: U / T redondeado, las mitades al par vecino (una razón de 0,5 da 0; 1,5 y 2,5 dan 2).
long factorGrilla(double U, double T);

// Imprime las filas 1 en adelante de la grilla del informe desde la posición actual de la
// impresora, en "Line Printer". Las columnas se ensanchan por factorGrilla mientras la tabla,
// textos incluidos, entre en el ancho útil; si no, se angostan solo lo necesario, con la columna de
// texto más ancha cortada en más líneas dentro de su celda (la fila crece), y las cifras nunca se
// cortan ni se parten. Una fila que no entra sigue en una página nueva.
void ImprimirGrilla(Impresora &imp, double dblMargenIzq, const GrillaReporte &grilla);

} // namespace tabicor
