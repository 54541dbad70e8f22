#include "apoyo/catalogo_enviado.h"

#include "apoyo/apoyo_nucleo.h"
#include "calc/tabla_materiales.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace tabicor;

namespace prueba {

const std::vector<TablaSistemas> &tablasSistemas()
{
    static const std::vector<TablaSistemas> tablas = {
        {QStringLiteral("ParedesImpresion"), QStringLiteral("ParedesCalculo")},
        {QStringLiteral("RevestimientosImpresion"), QStringLiteral("RevestimientosCalculo")},
        {QStringLiteral("CielorrasoJTImpresion"), QStringLiteral("CielorrasoJTCalculo")},
        {QStringLiteral("CielorrasoDesImpresion"), QStringLiteral("CielorrasoDesCalculo")},
    };
    return tablas;
}

const TablaSistemas &tablaSistemas(const QString &impresion)
{
    for (const TablaSistemas &t : tablasSistemas())
        if (t.impresion == impresion)
            return t;
    qFatal("tabla de sistemas desconocida");
}

QString catalogoEnviado()
{
    const QString junto = Conexion::rutaCatalogo(QCoreApplication::applicationDirPath());
    return QFileInfo::exists(junto) ? junto : Conexion::rutaCatalogo(QStringLiteral(TABICOR_DIR_COMPILACION));
}

Recordset filaPorId(const Conexion &cn, const QString &tabla, const Valor &id)
{
    return cn.consultar(QStringLiteral("SELECT * FROM %1 WHERE Id = ?").arg(tabla), {id});
}

std::vector<Valor> idsDe(const Conexion &cn, const QString &tabla)
{
    std::vector<Valor> ids;
    Recordset rs = cn.consultar(QStringLiteral("SELECT Id FROM %1 ORDER BY Id").arg(tabla));
    for (; !rs.eof(); rs.moveNext())
        ids.push_back(rs.campo(0));
    return ids;
}

CatalogoEnviado::CatalogoEnviado(const QString &sql)
{
    const QString destino = archivo();
    if (!QFile::copy(Conexion::rutaCatalogo(QStringLiteral(TABICOR_DIR_COMPILACION)), destino))
        qFatal("no se pudo copiar el catálogo");
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    if (!sql.isEmpty())
        ejecutarSql(destino, sql);
    m_cn.abrir(destino);
}

QString CatalogoEnviado::archivo() const
{
    return Conexion::rutaCatalogo(m_dir.path());
}

std::vector<QStringList> celdas(const QString &grilla)
{
    std::vector<QStringList> filas;
    for (const QString &linea : lineasPlantilla(grilla)) {
        QStringList campos = linea.split(u'\t');
        for (QString &c : campos)
            c = c.trimmed();
        filas.push_back(campos);
    }
    return filas;
}

tabicor::Partida paredTres(double superficie, std::optional<double> longitud, const QString &nombre)
{
    tabicor::Partida p;
    p.familia = tabicor::Familia::Paredes;
    p.idSistema = 3LL;
    p.superficie = superficie;
    p.longitud = longitud;
    p.nombre = nombre;
    return p;
}

} // namespace prueba
