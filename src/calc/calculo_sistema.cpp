#include "calculo_sistema.h"

#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"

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

PlantillaCalculo leerPlantillaCalculo(const Conexion &cn, const Recordset &filaCalculo)
{
    if (!filaCalculo.abierto() || filaCalculo.eof() || filaCalculo.bof())
        throw ErrorCatalogo(QStringLiteral("el sistema elegido no tiene datos de cálculo"));
    const Valor idPlantilla = filaCalculo.campo(1);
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
