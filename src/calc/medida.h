#pragma once

#include <QString>
#include <optional>

namespace tabicor {

// Una medida que el usuario escribe en metros o en m²: cuántas cifras enteras y decimales deja el
// teclado y entre qué valores tiene sentido. Toda caja, todo editor y todo archivo que guarda una
// medida usa estas mismas cifras, para que las mismas teclas den siempre el mismo número.
struct Medida
{
    int enteros = 3;
    int decimales = 2;
    double minimo = 0.01;
    double maximo = 999.99;
};

// La superficie en m², la longitud de la pared y el perímetro del local en m.
inline constexpr Medida kMedidaMetros{};

// El valor llevado a los decimales de la medida (a la centésima más cercana).
double redondearMedida(double valor, const Medida &medida = kMedidaMetros);

// El valor redondeado si es un número finito entre el mínimo y el máximo con a lo sumo los
// decimales de la medida; sin valor si no. Lo usan las cajas al aceptar un número y el lector de
// archivos de obra al rechazar uno que nadie pudo escribir.
std::optional<double> medidaValida(double valor, const Medida &medida = kMedidaMetros);

// El texto de los límites para los mensajes: "0,01 y 999,99", con el separador regional.
QString textoLimitesMedida(const Medida &medida = kMedidaMetros);

} // namespace tabicor
