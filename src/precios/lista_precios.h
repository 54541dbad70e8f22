#pragma once

#include "dinero.h"
#include "modelo/familia.h"
#include "obra/cotizacion.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tabicor {

// El precio de un producto en la lista del usuario: el producto se nombra como en la tabla de
// materiales de la obra (material y medida) y se busca por la misma clave con que la obra suma.
struct PrecioMaterial
{
    QString material;
    QString medida;
    Centavos centavos = 0;
    QString moneda;   // código ISO de la moneda, "ARS"
    QDate fecha;      // el día en que el precio era ese
    QString proveedor;
    bool operator==(const PrecioMaterial &) const = default;
};

// La mano de obra por m² de cada familia de sistemas; sin valor si el usuario no la fijó.
struct ManoDeObra
{
    std::optional<Centavos> paredes;
    std::optional<Centavos> revestimientos;
    std::optional<Centavos> cielorrasos;
    std::optional<Centavos> deFamilia(Familia familia) const;
    void fijar(Familia familia, std::optional<Centavos> valor);
    bool operator==(const ManoDeObra &) const = default;
};

inline constexpr int kDiasVigenciaPredeterminados = 30;
// Una lista de precios con más productos que esto no es de una persona.
inline constexpr int kMaximoPrecios = 50'000;
inline constexpr int kLargoTextoPrecio = 200;

// Una lista de precios que no se pudo leer o escribir, con un texto en castellano para el usuario.
class ErrorPrecios : public std::runtime_error
{
public:
    explicit ErrorPrecios(const QString &mensaje);
    const QString &mensaje() const { return m_mensaje; }

private:
    QString m_mensaje;
};

// La lista de precios del usuario. Vive fuera del catálogo, que nunca se escribe.
class ListaPrecios
{
public:
    const std::vector<PrecioMaterial> &precios() const { return m_precios; }
    // El precio del producto, o nullptr si no tiene.
    const PrecioMaterial *buscar(const QString &material, const QString &medida) const;
    // Pone o reemplaza el precio del producto (por su clave).
    void fijar(const PrecioMaterial &precio);
    void quitar(const QString &material, const QString &medida);

    ManoDeObra manoDeObra;
    // Cuántos días vale un precio antes de marcarse como viejo.
    int diasVigencia = kDiasVigenciaPredeterminados;

    // Si un precio con esa fecha ya es viejo el día `hoy`.
    bool esViejo(const QDate &fecha, const QDate &hoy) const;

    // Los mismos precios en el mismo orden, la misma mano de obra y la misma vigencia.
    bool operator==(const ListaPrecios &otra) const
    {
        return m_precios == otra.m_precios && manoDeObra == otra.manoDeObra && diasVigencia == otra.diasVigencia;
    }

private:
    std::vector<PrecioMaterial> m_precios;
    QHash<QString, size_t> m_indice;
};

// Dónde vive la lista de precios del usuario: precios.db en su carpeta de datos del programa
// (QStandardPaths::AppDataLocation).
QString rutaListaPrecios();

// Lee la lista. Un archivo que no existe es una lista vacía. El archivo puede venir de cualquiera:
// se lee entero a memoria (hasta un tamaño acotado) y se mira solo para lectura; se rechaza con un
// ErrorPrecios claro lo que no es una lista de precios de este programa (otras tablas, vistas o
// disparadores, una versión más nueva), un precio fuera de 0 a 999.999.999,99, una fecha que no es
// fecha, un texto con caracteres de control, un producto repetido.
ListaPrecios abrirListaPrecios(const QString &ruta);

// Escribe la lista entera o nada: la base se arma en memoria y su imagen va al archivo con
// escribirArchivoEntero, que solo reemplaza el archivo anterior al terminar bien. Crea la carpeta
// si falta. Lanza ErrorPrecios.
void guardarListaPrecios(const ListaPrecios &lista, const QString &ruta);

// Lo que cambió en `nuestra` desde `base` (la lista tal como se leyó), puesto sobre `enArchivo`
// (la lista como está ahora en el archivo): un precio fijado, cambiado o quitado aquí gana; lo
// que otra instancia del programa cambió en lo demás queda.
ListaPrecios combinarListas(const ListaPrecios &base, const ListaPrecios &nuestra, ListaPrecios enArchivo);

// Guarda los cambios de `nueva` respecto de `base` sin perder los que otra instancia del programa
// guardó mientras tanto: con la carpeta trabada, vuelve a leer el archivo, combina
// (combinarListas) y escribe. Devuelve la lista que quedó guardada. Lanza ErrorPrecios.
ListaPrecios guardarCambiosListaPrecios(const ListaPrecios &base, const ListaPrecios &nueva, const QString &ruta);

} // namespace tabicor
