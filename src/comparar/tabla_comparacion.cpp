/*
 * Turns comparison rows into spreadsheet cells, one column per ColumnaComparacion value, and
 * assembles them into a sheet headed by the column titles. Missing figures and empty texts become
 * empty cells rather than zeros or blank strings, so the same cells can be shown on screen or
 * exported.
 */
#include "tabla_comparacion.h"

#include "calc/aptitud.h"

namespace tabicor {

namespace {

// A missing number becomes an empty cell, not zero, so it shows as "—" rather than as a false
// value.
CeldaPlanilla numeroOpcional(const std::optional<double> &n, int decimales)
{
    return n ? CeldaPlanilla::deNumero(*n, decimales) : CeldaPlanilla::vacia();
}

CeldaPlanilla textoOpcional(const QString &t)
{
    return t.isEmpty() ? CeldaPlanilla::vacia() : CeldaPlanilla::deTexto(t);
}

} // namespace

QString tituloColumna(ColumnaComparacion columna)
{
    switch (columna) {
    case ColumnaComparacion::Hoja: return QStringLiteral("N.º");
    case ColumnaComparacion::Sistema: return QStringLiteral("Sistema");
    case ColumnaComparacion::Espesor: return QStringLiteral("Espesor (cm)");
    case ColumnaComparacion::Peso: return QStringLiteral("Peso (kg/m²)");
    case ColumnaComparacion::Fuego: return QStringLiteral("Fuego");
    case ColumnaComparacion::Acustica: return QStringLiteral("Acústica");
    case ColumnaComparacion::AlturaMaxima: return QStringLiteral("Altura máx. (m)");
    case ColumnaComparacion::Apta: return QStringLiteral("Apta");
    case ColumnaComparacion::PlacasM2: return QStringLiteral("Placas por m²");
    case ColumnaComparacion::Materiales: return QStringLiteral("Materiales");
    case ColumnaComparacion::ManoDeObra: return QStringLiteral("Mano de obra");
    case ColumnaComparacion::Total: return QStringLiteral("Total");
    case ColumnaComparacion::PorM2: return QStringLiteral("Total por m²");
    case ColumnaComparacion::SinPrecio: return QStringLiteral("Sin precio");
    }
    // Reached only for a value outside the enumeration, and gives an empty title.
    return {};
}

CeldaPlanilla celdaComparacion(const FilaComparacion &f, ColumnaComparacion columna)
{
    // When the row has no computed cost, the money columns and the unpriced count stay empty;
    // PorM2 depends only on whether porM2 holds a value.
    const bool conCosto = f.calculada();
    switch (columna) {
    case ColumnaComparacion::Hoja: return textoOpcional(f.hoja);
    case ColumnaComparacion::Sistema: return textoOpcional(f.titulo);
    case ColumnaComparacion::Espesor: return numeroOpcional(f.datos.espesorCm, 1);
    case ColumnaComparacion::Peso: return numeroOpcional(f.datos.pesoKgM2, 1);
    case ColumnaComparacion::Fuego: return textoOpcional(f.datos.fuego);
    case ColumnaComparacion::Acustica: return textoOpcional(f.datos.acustica);
    case ColumnaComparacion::AlturaMaxima: return numeroOpcional(f.datos.alturaMaxima, 2);
    case ColumnaComparacion::Apta:
        // A failure takes precedence over an unsuitability reason; with neither, the cell says
        // "Sí".
        if (!f.falla.isEmpty())
            return CeldaPlanilla::deTexto(textoNoApto(f.falla));
        return CeldaPlanilla::deTexto(f.noApta.isEmpty() ? QStringLiteral("Sí") : textoNoApto(f.noApta));
    case ColumnaComparacion::PlacasM2: return numeroOpcional(f.placasM2, 2);
    case ColumnaComparacion::Materiales: return conCosto ? CeldaPlanilla::deDinero(f.materiales) : CeldaPlanilla::vacia();
    case ColumnaComparacion::ManoDeObra: return conCosto ? CeldaPlanilla::deDinero(f.manoDeObra) : CeldaPlanilla::vacia();
    case ColumnaComparacion::Total: return conCosto ? CeldaPlanilla::deDinero(f.total) : CeldaPlanilla::vacia();
    case ColumnaComparacion::PorM2: return f.porM2 ? CeldaPlanilla::deDinero(*f.porM2) : CeldaPlanilla::vacia();
    case ColumnaComparacion::SinPrecio: return conCosto ? CeldaPlanilla::deNumero(f.sinPrecio, 0) : CeldaPlanilla::vacia();
    }
    return {};
}

HojaPlanilla hojaComparacion(const Comparacion &c)
{
    HojaPlanilla hoja{QStringLiteral("Comparación"), {}};
    std::vector<CeldaPlanilla> titulos;
    // Columns come from casting 0 through kColumnasComparacion - 1 to the enumeration, so the
    // constant must equal the enumerator count, and a new column needs a case in both switches.
    for (int col = 0; col < kColumnasComparacion; ++col)
        titulos.push_back(CeldaPlanilla::deTexto(tituloColumna(static_cast<ColumnaComparacion>(col))));
    hoja.filas.push_back(std::move(titulos));
    // Every data row gets the same 14 cells as the title row, in the order of c.filas.
    for (const FilaComparacion &f : c.filas) {
        std::vector<CeldaPlanilla> fila;
        for (int col = 0; col < kColumnasComparacion; ++col)
            fila.push_back(celdaComparacion(f, static_cast<ColumnaComparacion>(col)));
        hoja.filas.push_back(std::move(fila));
    }
    return hoja;
}

} // namespace tabicor
