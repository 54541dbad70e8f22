#include "datos_sistema.h"

#include "calc/aptitud.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "catalog/recordset.h"

namespace tabicor {

namespace {

std::optional<double> numero(const Valor &v)
{
    if (!esNumero(v))
        return std::nullopt;
    return v.toDouble();
}

// El peso es un dato optativo: una tabla de pesos ajena, sin las columnas que se leen, deja el peso
// sin valor y la comparación sigue con lo demás.
void leerPeso(const Conexion &cn, const QString &impresion, const Valor &id, DatosSistema &d)
{
    if (!cn.tieneTabla(kTablaPesos))
        return;
    Recordset rs;
    try {
        rs.abrir(cn, QStringLiteral("SELECT KgM2, Fuente FROM PesoSistemas WHERE Tabla = ? COLLATE NOCASE AND Id = ?"),
                 {impresion, id});
    } catch (const ErrorCatalogo &) {
        return;
    }
    if (rs.eof())
        return;
    d.pesoKgM2 = numero(rs.campo(0));
    if (d.pesoKgM2 && !(*d.pesoKgM2 > 0 && *d.pesoKgM2 < 10'000))
        d.pesoKgM2.reset(); // un peso sin sentido no se compara
    if (d.pesoKgM2)
        d.fuentePeso = textoValor(rs.campo(1));
}

} // namespace

DatosSistema datosSistema(const Conexion &cn, const SistemaComparable &s)
{
    DatosSistema d;
    const QString impresion = tablasFamilia(s.familia, s.tipoCielorraso).impresion;
    Recordset rs;
    if (s.familia == Familia::Paredes) {
        // Cada relación de una pared lleva su fuego y su aislación, los mismos en todas.
        rs.abrir(cn, QStringLiteral("SELECT p.EspesorFinal, f.Descripcion, a.Descripcion FROM ParedesImpresion p "
                                    "LEFT JOIN RelacionParedes r ON r.Id_Pared = p.Id "
                                    "LEFT JOIN ResistenciaAlFuego f ON f.Id = r.Id_ResistFuego "
                                    "LEFT JOIN AislacionAcustica a ON a.Id = r.Id_Aislacion WHERE p.Id = ? LIMIT 1"),
                 {s.id});
        if (!rs.eof()) {
            d.espesorCm = numero(rs.campo(0));
            d.fuego = textoValor(rs.campo(1));
            d.acustica = textoValor(rs.campo(2));
        }
    } else if (s.tipoCielorraso != TipoCielorraso::Desmontable) {
        // Los desmontables no dicen espesor: cuelgan a la altura que se elija.
        rs.abrir(cn, QStringLiteral("SELECT EspesorFinal FROM %1 WHERE Id = ?").arg(impresion), {s.id});
        if (!rs.eof())
            d.espesorCm = numero(rs.campo(0));
    }
    leerPeso(cn, impresion, s.id, d);
    d.alturaMaxima = alturaMaximaSistema(cn, s.familia, s.id);
    return d;
}

} // namespace tabicor
