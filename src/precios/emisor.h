#pragma once

#include <QSettings>
#include <QString>
#include <optional>

namespace tabicor {

// Quien presupuesta y lo que pone en cada presupuesto: se pide una vez y se recuerda (QSettings),
// no se guarda con cada obra.
struct DatosEmisor
{
    QString nombre;
    QString cuit;
    QString condicionIva; // una de condicionesIva()
    QString domicilio;
    QString telefono;
    QString logo;         // la ruta de un dibujo SVG; vacía sin logo
    QString condicionesPago;
    QString ajustePrecios; // la cláusula de ajuste, por ejemplo por un índice
    QString alcance;       // qué incluye el trabajo y qué no
    // Lo que un presupuesto nuevo toma si la obra no dice otra cosa.
    std::optional<qint64> margen;   // centésimos de punto
    std::optional<qint64> iva;      // centésimos de punto
    int diasValidez = 15;

    // Sin el nombre no hay a quién aceptar el presupuesto: se piden los datos antes de imprimirlo.
    bool completo() const { return !nombre.trimmed().isEmpty(); }
    // Solo un responsable inscripto discrimina el IVA en el presupuesto del cliente.
    bool discriminaIva() const;
};

// Las condiciones frente al IVA que se ofrecen; la primera discrimina el IVA.
QStringList condicionesIva();

inline constexpr int kLargoDatoEmisor = 120;
inline constexpr int kLargoTextoCondiciones = 1000;

DatosEmisor leerEmisor(const QSettings &ajustes);
void guardarEmisor(QSettings &ajustes, const DatosEmisor &emisor);

} // namespace tabicor
