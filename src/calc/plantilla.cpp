#include "plantilla.h"

#include "catalog/dialecto.h"
#include "catalog/error_catalogo.h"
#include "entrada_numerica.h"

#include <QLocale>
#include <cmath>
#include <vector>

namespace tabicor {

std::function<QDateTime()> relojPlantilla = [] { return QDateTime::currentDateTime(); };

namespace {

const QString kVacio = QStringLiteral("--------");

QString fragmento(const QString &texto, qsizetype desde)
{
    QString f = texto.mid(desde, 40).simplified();
    return desde + 40 < texto.size() ? f + QStringLiteral("…") : f;
}

// The markers of one pass, each once, in the order they first occur; letter case ignored.
std::vector<QString> marcas(const QString &texto, QChar delimitador, bool reglaTabicor)
{
    std::vector<QString> lista;
    qsizetype p = texto.indexOf(delimitador);
    while (p >= 0) {
        const qsizetype q = texto.indexOf(delimitador, p + 1);
        if (q < 0) {
            if (reglaTabicor && texto.mid(p + 1, 7).compare(QStringLiteral("TABICOR"), Qt::CaseInsensitive) == 0)
                break;
            throw ErrorCatalogo(0, QStringLiteral("la plantilla tiene un \"%1\" sin cerrar en «%2»")
                                       .arg(delimitador)
                                       .arg(fragmento(texto, p)));
        }
        const QString marca = texto.mid(p, q - p + 1);
        bool repetida = false;
        for (const QString &m : lista)
            repetida = repetida || m.compare(marca, Qt::CaseInsensitive) == 0;
        if (!repetida)
            lista.push_back(marca);
        p = texto.indexOf(delimitador, q + 1);
    }
    return lista;
}

QString valorCampo(const QString &marca, const FuentePlantilla &fuente)
{
    const QString mayus = marca.toUpper();
    if (mayus == u"|FECHA|")
        return relojPlantilla().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    if (mayus == u"|@SAC@|")
        return QString::number(valorNumerico(fuente.superficie, separadorDecimal()), 'f', 2).replace(u',', u'.');
    QString columna = marca;
    columna.remove(u'|');
    Valor v;
    try {
        v = fuente.campo(columna);
    } catch (const ErrorCatalogo &e) {
        throw ErrorCatalogo(e.codigo(), QStringLiteral("en la marca %1: %2").arg(marca, e.descripcion()));
    }
    const QString t = textoValor(v);
    return t.isEmpty() ? kVacio : t;
}

double numeroDe(const Valor &v, bool *ok)
{
    *ok = false;
    if (esNulo(v))
        return 0.0;
    const double d = v.typeId() == QMetaType::QString ? QLocale::c().toDouble(v.toString().trimmed(), ok)
                                                     : v.toDouble(ok);
    *ok = *ok && std::isfinite(d);
    return d;
}

qlonglong valorExpresion(const QString &marca, const FuentePlantilla &fuente)
{
    QString expresion = marca;
    expresion.remove(u'@');
    expresion.replace(u',', u'.');
    const QString sql = QStringLiteral("Select ") + aritmeticaReal(expresion) + QStringLiteral(" as Valor From Uso ");
    Valor v;
    try {
        v = fuente.evaluar(sql);
    } catch (const ErrorCatalogo &e) {
        throw ErrorCatalogo(e.codigo(), QStringLiteral("en la expresión %1: %2").arg(marca, e.descripcion()));
    }
    bool ok = false;
    const double d = numeroDe(v, &ok);
    if (!ok || std::fabs(d) >= 9e15)
        throw ErrorCatalogo(0, QStringLiteral("la expresión %1 no dio un número").arg(marca));
    return static_cast<qlonglong>(std::ceil(d));
}

} // namespace

void completarPlantilla(QString &strPlantilla, const FuentePlantilla &fuente, bool blnReparto)
{
    QString texto = strPlantilla;

    for (const QString &marca : marcas(texto, u'|', false)) {
        const QString valor = valorCampo(marca, fuente);
        texto.replace(marca, valor, Qt::CaseSensitive);
    }

    const std::vector<QString> expresiones = marcas(texto, u'@', true);
    for (size_t i = 0; i < expresiones.size(); ++i) {
        const qlonglong redondeado = valorExpresion(expresiones[i], fuente);
        QString resultado;
        // Whole numbers times 8 or 2, divided by 10: the nearest double to the decimal result,
        // so 3 x 0.2 reads 0,6 and not 0,6000000000000001.
        if (blnReparto && i == 0)
            resultado = textoNumero(static_cast<double>(redondeado * 8) / 10.0);
        else if (blnReparto && i == 1)
            resultado = textoNumero(static_cast<double>(redondeado * 2) / 10.0);
        else
            resultado = QString::number(redondeado);
        texto.replace(expresiones[i], resultado, Qt::CaseSensitive);
    }
    strPlantilla = texto;
}

} // namespace tabicor
