#pragma once

#include "comparar/comparacion.h"
#include "impresora.h"

#include <QDate>
#include <QString>
#include <vector>

namespace tabicor {

// Una opción que se le muestra al cliente: lo que el sistema es y lo que cuesta, nada de la cuenta
// interna (ni el margen, ni los precios, ni lo que falta cotizar).
struct OpcionCliente
{
    QString letra;    // "A", "B", ...
    QString sistema;  // el título del sistema
    QString espesor, peso, fuego, acustica, alturaMaxima; // "—" lo que no se sabe
    QString total;    // el total con su moneda, o "a confirmar" si le falta algún precio
    QString porM2;
};

// Lo que imprime la comparación para el cliente, en una página.
struct DatosComparacionCliente
{
    QString nombreObra;
    QString cliente;
    QDate fecha;
    QString partida; // qué se compara: "Pared de 10,4 m² (4 m de largo), 1 abertura"
    std::vector<OpcionCliente> opciones;
};

// Las opciones que caben en la página del cliente.
inline constexpr size_t kMaximoOpcionesCliente = 6;

// Las opciones de las filas `elegidas` (índices de comparacion.filas, en ese orden), con letras
// desde la A; a lo sumo kMaximoOpcionesCliente.
std::vector<OpcionCliente> opcionesCliente(const Comparacion &comparacion, const std::vector<size_t> &elegidas);

// "Pared de 10,4 m² (4 m de largo), 1 abertura": la partida comparada como la lee el cliente.
QString textoPartidaComparada(const Partida &partida);

// La comparación para el cliente como un trabajo de impresión de una página, con el estilo del
// presupuesto: el logo y el título, la obra, el cliente, la fecha, la partida y una tabla de
// opciones. Termina con EndDoc.
void imprimirComparacionCliente(Impresora &imp, double &dblMargenIzq, const DatosComparacionCliente &datos);

} // namespace tabicor
