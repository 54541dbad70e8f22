#include "calculo_sistema.h"

#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "calc/aptitud.h"
#include "results/textos_impresos.h"

namespace tabicor {

QString sentenciaFilaCalculo(Familia familia, TipoCielorraso tipoCielorraso)
{
    switch (familia) {
    case Familia::Cielorrasos:
        return tipoCielorraso == TipoCielorraso::JuntaTomada
                   ? QStringLiteral("SELECT * FROM CielorrasoJTCalculo WHERE CielorrasoJTCalculo.Id=?")
                   : QStringLiteral("SELECT * FROM CielorrasoDesCalculo WHERE CielorrasoDesCalculo.Id =?");
    case Familia::Revestimientos:
        return QStringLiteral("SELECT RevestimientosCalculo.* FROM RevestimientosCalculo WHERE RevestimientosCalculo.Id=?");
    case Familia::Paredes:
        return QStringLiteral("SELECT ParedesCalculo.* FROM ParedesCalculo Where ParedesCalculo.Id=?");
    }
    return {};
}

std::optional<PlantillaCalculo> buscarPlantillaCalculo(const Conexion &cn, const Valor &id)
{
    const Recordset rs = cn.consultar(QStringLiteral("Select Texto1,Grilla,Texto2 from TemplatesCalculo where Id = ?"), {id});
    if (rs.eof())
        return std::nullopt;
    const Valor grilla = rs.campo(QStringLiteral("Grilla"));
    return PlantillaCalculo{textoValor(rs.campo(QStringLiteral("Texto1"))), textoValor(grilla),
                            textoValor(rs.campo(QStringLiteral("Texto2"))), !esNulo(grilla)};
}

namespace {

// Lo que la fila de impresión dice del sistema, leído por nombre (cada familia tiene sus columnas).
void leerImpresion(const Conexion &cn, Sistema &s)
{
    const Recordset fila = cn.consultar(
        QStringLiteral("SELECT * FROM %1 WHERE Id = ?").arg(tablasFamilia(s.familia, s.tipoCielorraso).impresion), {s.id});
    if (fila.eof())
        return;
    const auto columna = [&fila](const char *nombre) {
        const bool existe = fila.nombresCampos().contains(QString::fromLatin1(nombre), Qt::CaseInsensitive);
        return existe ? fila.campo(QString::fromLatin1(nombre)) : Valor();
    };
    s.hoja = columna("Nro_Hoja");
    s.grafico = columna("Nro_Grafico");
    if (const Valor espesor = columna("EspesorFinal"); esNumero(espesor) && espesor.toDouble() > 0)
        s.espesorCm = espesor.toDouble();
    s.titulo = esNulo(s.hoja) ? QString() : leerTituloHoja(cn, s.hoja);
}

// La resistencia al fuego y la aislación acústica con que se elige una pared, si el catálogo las
// relaciona (una tabla ajena puede no tenerlas).
void leerDesempeno(const Conexion &cn, Sistema &s)
{
    if (s.familia != Familia::Paredes)
        return;
    for (const char *tabla : {"RelacionParedes", "ResistenciaAlFuego", "AislacionAcustica"})
        if (!cn.tieneTabla(QString::fromLatin1(tabla)))
            return;
    const Recordset rs = cn.consultar(QStringLiteral("SELECT f.Descripcion, a.Descripcion FROM RelacionParedes r "
                                                     "JOIN ResistenciaAlFuego f ON f.Id = r.Id_ResistFuego "
                                                     "JOIN AislacionAcustica a ON a.Id = r.Id_Aislacion "
                                                     "WHERE r.Id_Pared = ? ORDER BY r.rowid LIMIT 1"),
                                      {s.id});
    if (rs.eof())
        return;
    s.fuego = textoValor(rs.campo(0)).simplified();
    s.acustica = textoValor(rs.campo(1)).simplified();
}

Sistema sistemaCompleto(const Conexion &cn, Sistema s)
{
    leerImpresion(cn, s);
    s.alturaMaxima = alturaMaximaSistema(cn, s.familia, s.id);
    leerDesempeno(cn, s);
    return s;
}

// La plantilla y las tasas de la fila de cálculo actual.
void leerCalculo(const Recordset &fila, Sistema &s)
{
    const QStringList &nombres = fila.nombresCampos();
    s.tieneCalculo = true;
    s.plantilla = nombres.size() > 1 ? fila.campo(1) : Valor();
    for (int i = 0; i < nombres.size(); ++i)
        s.fijarTasa(nombres[i], fila.campo(i));
}

} // namespace

std::optional<Sistema> sistemaDeFila(const Conexion &cn, Familia familia, TipoCielorraso tipo, const Recordset &filaCalculo)
{
    if (!filaCalculo.abierto() || filaCalculo.eof() || filaCalculo.bof())
        return std::nullopt;
    Sistema s;
    s.familia = familia;
    s.tipoCielorraso = tipo;
    s.id = filaCalculo.campo(0);
    leerCalculo(filaCalculo, s);
    return sistemaCompleto(cn, std::move(s));
}

std::optional<Sistema> leerSistema(const Conexion &cn, Familia familia, TipoCielorraso tipo, const Valor &id)
{
    Sistema s;
    s.familia = familia;
    s.tipoCielorraso = tipo;
    s.id = id;
    if (const QString sql = sentenciaFilaCalculo(familia, tipo); !sql.isEmpty()) {
        const Recordset fila = cn.consultar(sql, {id});
        if (!fila.eof())
            leerCalculo(fila, s);
    }
    s = sistemaCompleto(cn, std::move(s));
    if (!s.tieneCalculo && !s.titulo)
        return std::nullopt;
    return s;
}

PlantillaCalculo leerPlantillaCalculo(const Conexion &cn, const Sistema &sistema)
{
    if (!sistema.tieneCalculo)
        throw ErrorCatalogo(QStringLiteral("el sistema elegido no tiene datos de cálculo"));
    const Valor &idPlantilla = sistema.plantilla;
    if (esNulo(idPlantilla))
        throw ErrorCatalogo(QStringLiteral("los datos de cálculo del sistema no indican su plantilla"));
    const std::optional<PlantillaCalculo> plantilla = buscarPlantillaCalculo(cn, idPlantilla);
    if (!plantilla)
        throw ErrorCatalogo(QStringLiteral("no existe la plantilla de cálculo %1").arg(textoValor(idPlantilla)));
    if (!plantilla->conGrilla)
        throw ErrorCatalogo(QStringLiteral("la plantilla de cálculo %1 no tiene tabla de materiales")
                                .arg(textoValor(idPlantilla)));
    return *plantilla;
}

} // namespace tabicor
