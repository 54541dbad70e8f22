#pragma once

#include "calc/aberturas.h"
#include "cotizacion.h"
#include "modelo/familia.h"

#include <QByteArray>
#include <QDateTime>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tabicor {

// Una partida de la obra: lo que el usuario eligió y escribió, nunca las cantidades, que se
// vuelven a calcular con el catálogo al abrir el archivo.
struct Partida
{
    Familia familia = Familia::Paredes;
    TipoCielorraso tipoCielorraso = TipoCielorraso::Ninguno; // el que la familia admite (tipoAdmitido)
    QVariant idSistema;     // el Id del sistema tal como lo guarda el catálogo
    double superficie = 0;  // m²
    std::optional<double> longitud; // m de pared o perímetro del local; sin valor si no se escribió
    QString nombre;         // nombre corto que le da el usuario, puede quedar vacío
    std::optional<double> altura;   // m de una pared o un revestimiento, la elegida; sin valor si no se conoce
    std::vector<Abertura> aberturas; // puertas y ventanas de una pared o un revestimiento
    int esquinas = 0;               // esquinas exteriores que llevan cantonera
    // Su trazo sobre el plano de la obra, en metros: una polilínea (pared, revestimiento) o un polígono
    // (cielorraso); vacío si se escribió a mano. Con trazo, sus medidas salen de él.
    std::vector<QPointF> trazo;
};

// Cómo se nombra la clase de una partida en la tabla de la obra y en el papel: "Pared",
// "Revestimiento", "Cielorraso junta tomada" o "Cielorraso desmontable".
QString nombreFamilia(const Partida &p);

// Una partida no tiene más esquinas exteriores que esto.
inline constexpr int kMaximoEsquinas = 99;

// El plano sobre el que se midió la obra: el archivo se nombra y se reconoce por su huella; se guarda
// dentro de la obra solo si el usuario lo pide.
struct PlanoObra
{
    QString archivo;      // la ruta con que se abrió
    QByteArray huella;    // SHA-256 del archivo, en hexadecimal
    QByteArray contenido; // el archivo mismo si va dentro de la obra; vacío si no
    int pagina = 0;       // desde 0
    double metrosPorUnidad = 0;
    int denominador = 0;  // el N de la escala 1:N declarada; 0 si se calibró con dos puntos

    bool operator==(const PlanoObra &) const = default;
};

struct Obra
{
    QString nombre;
    QDateTime fecha;
    std::vector<Partida> partidas;
    Cotizacion cotizacion;
    std::optional<PlanoObra> plano;
};

// Los largos de los nombres que escribe el usuario: la ventana corta ahí lo que se escribe y el
// lector corta ahí lo que trae un archivo, así la obra nunca tiene un nombre más largo que otro.
inline constexpr int kLargoNombrePartida = 60;
inline constexpr int kLargoNombreObra = 120;

// La versión del formato que escribe este programa; abre también las anteriores.
inline constexpr int kVersionFormatoObra = 6; // 2: la altura de cada partida; 3: aberturas y esquinas; 4: la cotización; 5: el plano; 6: los datos del cliente
// La versión que trae el plano, los trazos de las partidas y la posición de cada abertura en su pared.
inline constexpr int kVersionPlano = 5;
// Más puntos que esto no los marca una persona en un trazo.
inline constexpr int kMaximoPuntosTrazo = 500;
// Un plano guardado dentro de la obra no pesa más que esto.
inline constexpr qint64 kBytesMaximosPlanoGuardado = 64LL * 1024 * 1024;
// La versión que trae los datos del cliente, el número del presupuesto y la regla de los precios
// viejos guardada con la cotización (la tabla CotizacionCliente).
inline constexpr int kVersionCotizacionCliente = 6;
// Una obra con más partidas que esto no es de una persona: se rechaza antes de leerla entera.
inline constexpr int kMaximoPartidas = 5000;

// Un archivo de obra que no se pudo leer o escribir, con un texto en castellano para el usuario.
class ErrorObra : public std::runtime_error
{
public:
    explicit ErrorObra(const QString &mensaje);
    const QString &mensaje() const { return m_mensaje; }

private:
    QString m_mensaje;
};

// Escribe la obra en un archivo .obra (SQLite con las tablas Obra y Partidas). Escribe primero un
// archivo temporal en la misma carpeta y lo pone en su lugar al terminar: una falla a mitad de
// camino nunca deja a medias el archivo que había. Lanza ErrorObra.
void guardarObra(const Obra &obra, const QString &ruta);

// Lee un archivo .obra. El archivo puede venir de cualquiera: se abre solo para lectura, sin
// crear nada a su lado, con el tiempo de cada sentencia acotado, y se rechaza (ErrorObra con un
// mensaje claro) lo que no es una obra: otro archivo, una base sin sus tablas, vistas o
// disparadores en su lugar, una versión más nueva del formato, o una partida con datos que no
// tienen sentido (familia desconocida, superficie fuera de 0,01 a 999,99, texto con caracteres de
// control).
Obra abrirObra(const QString &ruta);

} // namespace tabicor
