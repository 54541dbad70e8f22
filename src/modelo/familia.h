#pragma once

#include <QString>
#include <optional>

namespace tabicor {

// La familia de un sistema y, en los cielorrasos, su tipo: un solo par de tipos para todo el
// programa. Los códigos de texto ("P", "R", "C"; "JT", "DES") existen solo donde el dato sale del
// programa o entra a él: el archivo de la obra, la lista de precios guardada y el Tag de los
// formularios. Adentro se compara con estos tipos, nunca con los códigos.
enum class Familia { Paredes, Revestimientos, Cielorrasos };

// El tipo de un cielorraso: junta tomada o desmontable; Ninguno en las demás familias.
enum class TipoCielorraso { Ninguno, JuntaTomada, Desmontable };

// Las tablas del catálogo de un sistema de la familia: la de cálculo (materiales por m²) y la de
// impresión (la ficha y el número de hoja). Los cielorrasos tienen un par por tipo: el de junta
// tomada para JuntaTomada, el de desmontables para cualquier otro.
struct TablasFamilia
{
    QString calculo;
    QString impresion;
};
TablasFamilia tablasFamilia(Familia familia, TipoCielorraso tipo);

// Las cuatro clases de sistemas del catálogo, una por par de tablas, en el orden de la página de
// inicio: paredes, revestimientos, cielorrasos de junta tomada y desmontables.
struct ClaseSistema
{
    Familia familia;
    TipoCielorraso tipo;
};
inline constexpr ClaseSistema kClasesSistema[] = {{Familia::Paredes, TipoCielorraso::Ninguno},
                                                  {Familia::Revestimientos, TipoCielorraso::Ninguno},
                                                  {Familia::Cielorrasos, TipoCielorraso::JuntaTomada},
                                                  {Familia::Cielorrasos, TipoCielorraso::Desmontable}};

// "P" paredes, "R" revestimientos, "C" cielorrasos.
QString codigoFamilia(Familia familia);
// La inversa, para lo que viene de un archivo: un código desconocido no da familia.
std::optional<Familia> familiaDeCodigo(const QString &codigo);

// "JT", "DES", o vacío fuera de los cielorrasos.
QString codigoTipoCielorraso(TipoCielorraso tipo);
// La inversa: el vacío da Ninguno; un código desconocido no da tipo.
std::optional<TipoCielorraso> tipoCielorrasoDeCodigo(const QString &codigo);

// Si el tipo es el que la familia admite: JT o DES en los cielorrasos, Ninguno en las demás.
bool tipoAdmitido(Familia familia, TipoCielorraso tipo);

} // namespace tabicor
