#pragma once

// Lo que comparten las pruebas que leen el catálogo tal como se entrega: dónde está, qué tablas
// de sistemas tiene y cómo se leen sus filas.

#include "catalog/conexion.h"
#include "obra/obra.h"

#include <QString>
#include <QTemporaryDir>
#include <QStringList>
#include <vector>

namespace prueba {

// Una clase de sistema: la tabla de sus filas y la tabla de sus filas de cálculo.
struct TablaSistemas
{
    QString impresion;
    QString calculo;
};

const std::vector<TablaSistemas> &tablasSistemas();
const TablaSistemas &tablaSistemas(const QString &impresion);

// El Tabicor.db compilado: el que está junto a la prueba o el de la carpeta de compilación.
QString catalogoEnviado();

// La fila entera de un sistema, o de su fila de cálculo, como la tiene el programa.
tabicor::Recordset filaPorId(const tabicor::Conexion &cn, const QString &tabla, const tabicor::Valor &id);
std::vector<tabicor::Valor> idsDe(const tabicor::Conexion &cn, const QString &tabla);

// La pared 3 del catálogo que se entrega (pared simple de 70 mm, una placa por cara), con la
// superficie, la longitud y el nombre dados: la partida de las pruebas de la obra.
tabicor::Partida paredTres(double superficie = 10.4, std::optional<double> longitud = 4, const QString &nombre = QString());

// Una copia del catálogo que se entrega en una carpeta de programa temporal, con el SQL del caso
// corrido sobre ella y abierta como la abre el programa.
class CatalogoEnviado
{
public:
    explicit CatalogoEnviado(const QString &sql = QString());
    const tabicor::Conexion &cn() const { return m_cn; }
    QString carpeta() const { return m_dir.path(); }
    QString archivo() const;

private:
    QTemporaryDir m_dir;
    tabicor::Conexion m_cn;
};

// Las celdas de una tabla de materiales, línea por línea, cada campo recortado.
std::vector<QStringList> celdas(const QString &grilla);

} // namespace prueba
