#pragma once

#include "catalog/valor.h"
#include "familia.h"

#include <QHash>
#include <QString>
#include <optional>

namespace tabicor {

// Un sistema del catálogo, leído una sola vez de sus filas (la de cálculo y la de impresión): lo
// que el resto del programa sabe de él sin volver a mirar columnas. Solo quien lo arma conoce la
// forma de esas filas (leerSistema, en calc/calculo_sistema.h).
struct Sistema
{
    Valor id;
    Familia familia = Familia::Paredes;
    TipoCielorraso tipoCielorraso = TipoCielorraso::Ninguno;
    bool tieneCalculo = false; // si tiene fila de cálculo
    Valor plantilla; // la plantilla de cálculo que indica esa fila; nulo si no indica ninguna
    Valor hoja;      // la ficha impresa; nulo cuando no tiene fila de impresión
    Valor grafico;   // el dibujo de la ficha; nulo si no lo dice
    std::optional<QString> titulo; // el de su ficha; sin valor cuando no tiene fila de impresión
    std::optional<double> espesorCm;    // el espesor terminado en cm, si el catálogo lo dice
    std::optional<double> alturaMaxima; // en metros; sin valor si no se puede juzgar
    QString fuego;    // la resistencia al fuego de su ficha ("F60"), vacío si no la dice
    QString acustica; // la aislación acústica ("44 dB"), vacío si no la dice

    // Una tasa de su fila de cálculo por el nombre de su columna, sin mirar mayúsculas (las marcas
    // de la plantilla la nombran así). Lanza ErrorCatalogo si la columna no existe, como la fila.
    Valor tasa(const QString &columna) const;
    void fijarTasa(const QString &columna, const Valor &v) { m_tasas.insert(columna.toCaseFolded(), v); }

private:
    QHash<QString, Valor> m_tasas;
};

} // namespace tabicor
