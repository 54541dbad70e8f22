#pragma once

#include "modelo/dinero.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace tabicor {

// Un precio tal como se usó al cotizar la obra: queda guardado con ella para que el presupuesto
// reabierto diga lo que se cotizó aunque la lista del usuario haya cambiado.
struct PrecioCotizado
{
    QString material;
    QString medida;
    Centavos centavos = 0;
    QString moneda;
    QDate fecha; // la fecha del precio, no la de la cotización
    QString proveedor;
};

// Lo que la obra guarda para su presupuesto. El cliente, la validez, el margen y el impuesto se
// escriben siempre; los precios solo se congelan al guardar una obra que usó alguno, y entonces
// `fecha` dice el día en que se cotizó.
struct Cotizacion
{
    QString cliente;
    int diasValidez = 15;
    std::optional<Porcentaje> margen; // 1500 = 15 %
    std::optional<Porcentaje> impuesto;
    QDate fecha;                    // inválida mientras la obra se cotiza con la lista del día
    std::vector<PrecioCotizado> precios;
    std::optional<Centavos> manoParedes;
    std::optional<Centavos> manoRevestimientos;
    std::optional<Centavos> manoCielorrasos;
    // Lo que el presupuesto del cliente dice además de su nombre.
    QString documentoCliente; // CUIT o DNI, como lo escribió el usuario
    QString domicilioObra;
    int numero = 0;           // el número del presupuesto; 0 mientras no se le dio uno
    // Los días que valía un precio cuando se cotizó: un precio congelado se juzga viejo con la
    // regla del día en que se cotizó, no con la de hoy. Sin valor en obras que no la guardaron.
    std::optional<int> diasVigencia;

    bool congelada() const { return fecha.isValid(); }
    // El último día en que vale el presupuesto, o una fecha inválida si no está congelado.
    QDate venceEl() const { return congelada() ? fecha.addDays(diasValidez) : QDate(); }
    // Si el presupuesto ya no vale el día `hoy`.
    bool vencida(const QDate &hoy) const { return congelada() && hoy > venceEl(); }
    // Vuelve a la lista del día: se olvidan los precios congelados, no el cliente ni los porcentajes.
    void descongelar()
    {
        fecha = QDate();
        precios.clear();
        manoParedes.reset();
        manoRevestimientos.reset();
        manoCielorrasos.reset();
        diasVigencia.reset();
    }
};

inline constexpr int kLargoCliente = 120;
// Los precios que una obra guarda congelados: los de una lista de precios entera, a lo sumo.
inline constexpr int kMaximoPreciosCotizados = 50'000;
inline constexpr int kLargoDomicilio = 200;
inline constexpr int kLargoDocumento = 20;
inline constexpr int kNumeroPresupuestoMaximo = 99'999'999;
inline constexpr int kDiasValidezMaximos = 365;
// Los días que un precio puede valer: la regla de la lista, y la guardada con una cotización.
inline constexpr int kDiasVigenciaMaximos = 3650;

} // namespace tabicor
