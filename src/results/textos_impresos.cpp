#include "textos_impresos.h"

#include "catalog/conexion.h"
#include "catalog/recordset.h"

namespace tabicor {

namespace {

const QString kTemplates = QStringLiteral("Templates");

Recordset leerFila(const Conexion &cn, const QString &sql, const Valor &hoja)
{
    Recordset rs = cn.consultar(sql, {hoja});
    if (rs.eof())
        throw faltaFila(hoja, kTemplates);
    return rs;
}

QString textoPrincipal(const Recordset &rs, const QString &columna, const Valor &hoja)
{
    const QString texto = textoValor(rs.campo(columna));
    if (texto.trimmed().isEmpty())
        throw ErrorCatalogo(QStringLiteral("el texto %1 de la fila %2 de la tabla %3 está vacío.")
                                .arg(columna, textoValor(hoja), kTemplates));
    return texto;
}

} // namespace

ErrorCatalogo faltaFila(const Valor &id, const QString &tabla)
{
    return ErrorCatalogo(QStringLiteral("el catálogo no tiene la fila %1 de la tabla %2.")
                             .arg(esNulo(id) ? QStringLiteral("(sin número)") : textoValor(id), tabla));
}

TextosCaratula leerTextosCaratula(const Conexion &cn, const Valor &hoja)
{
    const Recordset rs = leerFila(cn, QStringLiteral("Select Titulo,Composicion from Templates where Id = ?"), hoja);
    return {textoPrincipal(rs, QStringLiteral("Titulo"), hoja), textoPrincipal(rs, QStringLiteral("Composicion"), hoja)};
}

QString leerTituloHoja(const Conexion &cn, const Valor &hoja)
{
    const Recordset rs = cn.consultar(QStringLiteral("SELECT Titulo FROM Templates WHERE Id = ?"), {hoja});
    return rs.eof() ? QString() : textoValor(rs.campo(0)).simplified();
}

QString leerEspecificacion(const Conexion &cn, const Valor &hoja)
{
    const Recordset rs = leerFila(cn, QStringLiteral("Select Template from Templates where Id = ?"), hoja);
    return textoPrincipal(rs, QStringLiteral("Template"), hoja);
}

} // namespace tabicor
