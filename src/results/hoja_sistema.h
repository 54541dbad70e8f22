#pragma once

#include "catalog/valor.h"
#include "modelo/familia.h"

#include <QString>
#include <functional>
#include <optional>

namespace tabicor {

// Lo que la ficha de la página del resultado muestra de un sistema: el título del campo A, los
// valores bajo los títulos A a D y "Tipo de placa: ", la línea de aislación, el número del sistema
// y el dibujo. Se escriben todas las etiquetas: una ficha nunca guarda un valor de la anterior.
struct HojaSistema
{
    QString tituloA;        // Label18
    QString a, b, c, d;     // lblA .. lblD
    QString tipoPlaca;      // lblTP
    QString aislacion;      // lblAis
    bool conAislacion = true; // Label21 y lblAis visibles
    QString hoja;           // lblHoja, el número del sistema
    int grafico = 0;        // dibujo 1..cantidadGraficos, 0 = sin dibujo
};

// Los dibujos que trae el programa, numerados desde 1 (el último es el logotipo).
constexpr int cantidadGraficos = 37;

// Lee un campo de la fila actual por su nombre; lanza si la fila no tiene ese campo.
using LectorCampo = std::function<Valor(const QString &nombre)>;

// La ficha de la fila actual para la familia y, en los cielorrasos, su tipo (Desmontable, o
// cualquier otro junta tomada). Lee solo los campos que la familia muestra. Lanza lo que lance el
// lector.
HojaSistema hojaSistema(Familia familia, TipoCielorraso tipoCielorraso,
                                       const LectorCampo &campo);

// El número de dibujo que nombra el Nro_Grafico de una fila, la única regla de la ficha en
// pantalla y de la carátula impresa: un número tal cual, un texto por el número con que empieza;
// 0 si no hay, si no es entero (22,9) o si cae fuera de los dibujos que trae (0, 23, 1e300).
int numeroGrafico(const Valor &nroGrafico);

// El recurso de un dibujo, vacío para 0 o cualquier número fuera de los dibujos.
QString recursoGrafico(int numero);

} // namespace tabicor
