#include "documento_comparacion.h"

#include "catalog/valor.h"
#include "comparar/tabla_comparacion.h"
#include "diseno.h"
#include "documento_obra.h"
#include "documentos.h"
#include "grilla_tabla.h"

#include <algorithm>


namespace tabicor {

std::vector<OpcionCliente> opcionesCliente(const Comparacion &c, const std::vector<size_t> &elegidas)
{
    std::vector<OpcionCliente> r;
    for (const size_t i : elegidas) {
        if (i >= c.filas.size() || r.size() >= kMaximoOpcionesCliente)
            continue;
        const FilaComparacion &f = c.filas[i];
        const auto celda = [&f](ColumnaComparacion col) { return textoCeldaPlanilla(celdaComparacion(f, col)); };
        OpcionCliente o;
        o.letra = QString(QChar(u'A' + static_cast<char16_t>(r.size())));
        o.sistema = f.titulo.isEmpty() ? QStringLiteral("Sistema %1").arg(f.hoja) : f.titulo;
        o.espesor = celda(ColumnaComparacion::Espesor);
        o.peso = celda(ColumnaComparacion::Peso);
        o.fuego = celda(ColumnaComparacion::Fuego);
        o.acustica = celda(ColumnaComparacion::Acustica);
        o.alturaMaxima = celda(ColumnaComparacion::AlturaMaxima);
        // Un total al que le falta un precio no se le da al cliente como si fuera el precio.
        const bool cotizada = f.calculada() && f.sinPrecio == 0;
        o.total = cotizada ? celda(ColumnaComparacion::Total) : QStringLiteral("a confirmar");
        o.porM2 = cotizada ? celda(ColumnaComparacion::PorM2) : QStringLiteral("a confirmar");
        r.push_back(o);
    }
    return r;
}

QString textoPartidaComparada(const Partida &p)
{
    const QString familia = p.familia == Familia::Paredes         ? QStringLiteral("Pared")
                            : p.familia == Familia::Revestimientos ? QStringLiteral("Revestimiento")
                                                                   : QStringLiteral("Cielorraso");
    QString t = QStringLiteral("%1 de %2 m²").arg(familia, textoNumero(p.superficie));
    if (p.longitud)
        t += p.familia == Familia::Cielorrasos ? QStringLiteral(" (%1 m de perímetro)").arg(textoNumero(*p.longitud))
                                               : QStringLiteral(" (%1 m de largo)").arg(textoNumero(*p.longitud));
    int aberturas = 0;
    for (const Abertura &a : p.aberturas)
        aberturas += a.cantidad;
    if (aberturas > 0)
        t += aberturas == 1 ? QStringLiteral(", 1 abertura") : QStringLiteral(", %1 aberturas").arg(aberturas);
    if (!p.nombre.isEmpty())
        t = QStringLiteral("%1: %2").arg(p.nombre, t);
    return t;
}

void imprimirComparacionCliente(Impresora &imp, double &dblMargenIzq, const DatosComparacionCliente &datos)
{
    imprimirCaratulaObra(imp, dblMargenIzq, QStringLiteral("Opciones: "),
                         datos.nombreObra.isEmpty() ? QStringLiteral("Obra sin nombre") : datos.nombreObra);
    ImprimirLinea(imp, 1.4, QStringLiteral("Cliente: %1").arg(datos.cliente.isEmpty() ? QStringLiteral("--------") : datos.cliente));
    ImprimirLinea(imp, 1.4, QStringLiteral("Fecha: %1").arg(datos.fecha.toString(QStringLiteral("dd/MM/yyyy"))));
    ImprimirLinea(imp, 1.4, QStringLiteral("Para: %1").arg(datos.partida));

    imp.Print();
    tituloSeccionObra(imp, dblMargenIzq, QStringLiteral("Opciones para la misma partida"));
    std::vector<std::vector<QString>> filas;
    for (const OpcionCliente &o : datos.opciones)
        filas.push_back({o.letra, o.sistema, o.fuego, o.acustica, o.espesor, o.peso, o.alturaMaxima, o.total, o.porM2});
    imp.setFontName(QStringLiteral("Arial"));
    const GrillaReporte g = grillaTabla(imp,
                                        {QStringLiteral("Opción"), QStringLiteral("Sistema"), QStringLiteral("Fuego"),
                                         QStringLiteral("Acústica"), QStringLiteral("Espesor (cm)"), QStringLiteral("Peso (kg/m²)"),
                                         QStringLiteral("Altura máx. (m)"), QStringLiteral("Total"), QStringLiteral("Por m²")},
                                        filas, 4);
    ImprimirGrilla(imp, dblMargenIzq, g);
    imp.setFontName(QStringLiteral("Arial"));
    imp.setFontSize(8);
    imp.Print();
    const bool aConfirmar = std::any_of(datos.opciones.begin(), datos.opciones.end(),
                                        [](const OpcionCliente &o) { return o.total == QStringLiteral("a confirmar"); });
    imprimirBloque(imp, dblMargenIzq, QStringLiteral("Cada opción es un sistema distinto para la misma partida, con sus "
                                                     "materiales y su mano de obra.%1")
                                          .arg(aConfirmar ? QStringLiteral(" «a confirmar»: ese precio se confirma aparte.")
                                                          : QString()));
    imp.EndDoc();
}

} // namespace tabicor
