#pragma once

#include "calc/aberturas.h"
#include "cotizacion.h"
#include "modelo/familia.h"

#include <QDateTime>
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
};

// Una partida no tiene más esquinas exteriores que esto.
inline constexpr int kMaximoEsquinas = 99;

struct Obra
{
    QString nombre;
    QDateTime fecha;
    std::vector<Partida> partidas;
    Cotizacion cotizacion;
};

// Los largos de los nombres que escribe el usuario: la ventana corta ahí lo que se escribe y el
// lector corta ahí lo que trae un archivo, así la obra nunca tiene un nombre más largo que otro.
inline constexpr int kLargoNombrePartida = 60;
inline constexpr int kLargoNombreObra = 120;

// La versión del formato que escribe este programa; abre también las anteriores.
inline constexpr int kVersionFormatoObra = 5; // 2: la altura de cada partida; 3: aberturas y esquinas; 4: la cotización
// La versión que trae los datos del cliente, el número del presupuesto y la regla de los precios
// viejos guardada con la cotización (la tabla CotizacionCliente).
inline constexpr int kVersionCotizacionCliente = 5;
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
