#include "tabla_comparacion.h"

#include "calc/aptitud.h"
#include "obra/consolidacion.h"
#include "precios/cotizar.h"

namespace tabicor {

namespace {

Celda numeroOpcional(const std::optional<double> &n, int decimales)
{
    return n ? Celda::deNumero(*n, decimales) : Celda::vacia();
}

Celda textoOpcional(const QString &t)
{
    return t.isEmpty() ? Celda::vacia() : Celda::deTexto(t);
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
    return {};
}

Celda celdaComparacion(const FilaComparacion &f, ColumnaComparacion columna)
{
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
        if (!f.falla.isEmpty())
            return Celda::deTexto(textoNoApto(f.falla));
        return Celda::deTexto(f.noApta.isEmpty() ? QStringLiteral("Sí") : textoNoApto(f.noApta));
    case ColumnaComparacion::PlacasM2: return numeroOpcional(f.placasM2, 2);
    case ColumnaComparacion::Materiales: return conCosto ? Celda::deDinero(f.materiales) : Celda::vacia();
    case ColumnaComparacion::ManoDeObra: return conCosto ? Celda::deDinero(f.manoDeObra) : Celda::vacia();
    case ColumnaComparacion::Total: return conCosto ? Celda::deDinero(f.total) : Celda::vacia();
    case ColumnaComparacion::PorM2: return f.porM2 ? Celda::deDinero(*f.porM2) : Celda::vacia();
    case ColumnaComparacion::SinPrecio: return conCosto ? Celda::deNumero(f.sinPrecio, 0) : Celda::vacia();
    }
    return {};
}

TablaTipada tablaComparacion(const Comparacion &c)
{
    TablaTipada t;
    for (int col = 0; col < kColumnasComparacion; ++col)
        t.encabezado << tituloColumna(static_cast<ColumnaComparacion>(col));
    for (const FilaComparacion &f : c.filas) {
        std::vector<Celda> fila;
        for (int col = 0; col < kColumnasComparacion; ++col)
            fila.push_back(celdaComparacion(f, static_cast<ColumnaComparacion>(col)));
        t.filas.push_back(std::move(fila));
    }
    return t;
}

QString textoCelda(const Celda &c, const QLocale &locale)
{
    switch (c.tipo) {
    case Celda::Tipo::Vacia: return QStringLiteral("—");
    case Celda::Tipo::Texto: return c.texto;
    case Celda::Tipo::Numero: return locale.toString(c.numero, 'f', c.decimales).remove(locale.groupSeparator());
    case Celda::Tipo::Dinero: return textoDinero(c.centavos, locale);
    }
    return {};
}

QString textoCeldaCsv(const Celda &c, const QLocale &locale)
{
    switch (c.tipo) {
    case Celda::Tipo::Texto: return textoCsv(c.texto);
    case Celda::Tipo::Dinero: return numeroCsv(c.centavos, locale);
    case Celda::Tipo::Vacia:
    case Celda::Tipo::Numero: break;
    }
    return textoCelda(c, locale);
}

QString csvTabla(const TablaTipada &tabla, const QLocale &locale)
{
    const auto linea = [](const QStringList &campos) {
        QStringList r;
        for (const QString &c : campos)
            r << campoCsv(c);
        return r.join(u';') + u'\n';
    };
    QStringList encabezado;
    for (const QString &t : tabla.encabezado)
        encabezado << textoCsv(t);
    QString csv = linea(encabezado);
    for (const std::vector<Celda> &fila : tabla.filas) {
        QStringList campos;
        for (const Celda &c : fila)
            campos << textoCeldaCsv(c, locale);
        csv += linea(campos);
    }
    return csv;
}

} // namespace tabicor
