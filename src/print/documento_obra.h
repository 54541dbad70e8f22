#pragma once

#include "calc/grilla_reporte.h"
#include "impresora.h"
#include "obra/consolidacion.h"
#include "obra/cortes_obra.h"

#include <QDateTime>
#include <QStringList>

namespace tabicor {

// Lo que imprime el informe de una obra, ya leído del catálogo.
struct DatosInformeObra
{
    QString nombre;
    QDateTime fecha;
    std::vector<MaterialObra> materiales;
    QStringList partidas; // una línea por partida: familia, sistema y título, medidas, nombre
    QStringList avisos;   // partidas que no entran en la tabla y por qué
    std::vector<CortesPerfil> cortes; // la lista de cortes de los perfiles contados por piezas
    QStringList nombresCortes;        // el nombre de la partida de cada pieza, por su número
};

// La lista de cortes en líneas de texto: por perfil, un título con sus barras, y una línea por barra
// con sus piezas (partida y largo) y su sobrante. La comparten la pantalla y el papel.
QStringList lineasCortes(const std::vector<CortesPerfil> &cortes, const QStringList &nombres);

// La tabla de materiales de la obra para imprimir, con sus columnas medidas por la impresora en
// la letra de las tablas del informe de cálculo.
GrillaReporte grillaMaterialesObra(Impresora &imp, const std::vector<MaterialObra> &materiales);

// El título numerado de una sección de los documentos de una obra ("1.  Partidas"), subrayado a
// todo el ancho; deja la letra de 8 puntos para lo que sigue.
void tituloSeccionObra(Impresora &imp, double margen, const QString &texto);

// La carátula de los documentos de una obra: el logo y, en su recuadro, el título ("Obra: ",
// "Presupuesto: ") con el nombre que escribió el usuario, acortado si no cabe. Deja la letra de 11
// puntos, el margen izquierdo en 1 cm y la posición debajo del recuadro, que devuelve. Lanza
// ErrorImpresion si falta el logo.
double imprimirCaratulaObra(Impresora &imp, double &dblMargenIzq, const QString &titulo, QString nombre);

// El informe consolidado como un trabajo de impresión: una carátula con el nombre y la fecha de la
// obra, la tabla de materiales de toda la obra y la lista de sus partidas. Termina con EndDoc.
void imprimirObra(Impresora &imp, double &dblMargenIzq, const DatosInformeObra &datos);

} // namespace tabicor
