#include "plantilla.h"

#include "catalog/dialecto.h"
#include "catalog/error_catalogo.h"
#include "entrada_numerica.h"
#include "redondeo.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <cmath>
#include <vector>

namespace tabicor {

std::function<QDateTime()> relojPlantilla = [] { return QDateTime::currentDateTime(); };

namespace {

const QString kVacio = QStringLiteral("--------");
// What all the expressions of one template may take together, in milliseconds.
constexpr qint64 kTiempoPlantilla = 2000;
// The code told with a template stopped for its time (SQLite's "interrupted").
constexpr int kCodigoInterrumpida = 9;

QString fragmento(const QString &texto, qsizetype desde)
{
    QString f = texto.mid(desde, 40).simplified();
    return desde + 40 < texto.size() ? f + QStringLiteral("…") : f;
}

// The markers of one pass: where each pair of delimiters stands, and each marker once, in the
// order it first occurs, letter case ignored (the form written first is the one kept). One
// look-up per marker, so that the time grows with the text's length and nothing else.
struct Marcas
{
    struct Sitio
    {
        qsizetype desde;
        qsizetype largo;
    };
    std::vector<Sitio> sitios;
    std::vector<QString> distintas;
};

Marcas marcas(const QString &texto, QChar delimitador, bool reglaTabicor)
{
    Marcas r;
    QHash<QString, bool> vistas;
    qsizetype p = texto.indexOf(delimitador);
    while (p >= 0) {
        const qsizetype q = texto.indexOf(delimitador, p + 1);
        if (q < 0) {
            if (reglaTabicor && QStringView(texto).mid(p + 1, 7).compare(u"TABICOR", Qt::CaseInsensitive) == 0)
                break;
            throw ErrorCatalogo(0, QStringLiteral("la plantilla tiene un \"%1\" sin cerrar en «%2»")
                                       .arg(delimitador)
                                       .arg(fragmento(texto, p)));
        }
        r.sitios.push_back({p, q - p + 1});
        const QString marca = texto.mid(p, q - p + 1);
        bool &vista = vistas[marca.toCaseFolded()];
        if (!vista) {
            vista = true;
            r.distintas.push_back(marca);
        }
        p = texto.indexOf(delimitador, q + 1);
    }
    return r;
}

// The text with each marker that has a value (its exact written form) replaced by it, in one pass.
// A value put in is never read again as a marker of the same pass.
QString reemplazar(const QString &texto, const Marcas &m, const QHash<QString, QString> &valores)
{
    QString r;
    r.reserve(texto.size());
    qsizetype desde = 0;
    for (const Marcas::Sitio &s : m.sitios) {
        r.append(QStringView(texto).mid(desde, s.desde - desde));
        const QString marca = texto.mid(s.desde, s.largo);
        const auto it = valores.constFind(marca);
        r.append(it != valores.cend() ? *it : marca);
        desde = s.desde + s.largo;
    }
    r.append(QStringView(texto).mid(desde));
    return r;
}

// A field whose value cannot take part in a calculation: Null or empty, or a text that is no
// number. Inside an expression it would not fail clearly ("--------" turns the rest into an SQL
// comment) or could even give a figure (a text that names a column), so it is told by name.
struct DatoDudoso
{
    QString columna;
    QString texto; // what the marker was replaced by
    bool vacio = false;
};

bool esTextoNumerico(QString t)
{
    bool ok = false;
    QLocale::c().toDouble(t.replace(u',', u'.').trimmed(), &ok);
    return ok;
}

// Whether the value stands in the expression as a token of its own, not inside a longer name
// or quoted as text.
bool aparece(const QString &expresion, const QString &valor)
{
    auto esNombre = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    for (qsizetype p = expresion.indexOf(valor); p >= 0; p = expresion.indexOf(valor, p + 1)) {
        const QChar antes = p > 0 ? expresion.at(p - 1) : QChar();
        const qsizetype fin = p + valor.size();
        const QChar despues = fin < expresion.size() ? expresion.at(fin) : QChar();
        const bool pegado = (!antes.isNull() && (esNombre(antes) || antes == u'\'' || antes == u'"'))
                            || (!despues.isNull() && esNombre(despues));
        if (!pegado)
            return true;
    }
    return false;
}

QString valorCampo(const QString &marca, const FuentePlantilla &fuente, std::vector<DatoDudoso> &dudosos)
{
    const QString mayus = marca.toUpper();
    if (mayus == u"|FECHA|")
        return relojPlantilla().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    if (mayus == u"|@SAC@|")
        return QString::number(valorNumerico(fuente.superficie, separadorDecimal()), 'f', 2).replace(u',', u'.');
    if (mayus == u"|@LON@|")
        return QString::number(fuente.longitud, 'f', 2);
    QString columna = marca;
    columna.remove(u'|');
    Valor v;
    try {
        v = fuente.campo(columna);
    } catch (const ErrorCatalogo &e) {
        throw ErrorCatalogo(e.codigo(), QStringLiteral("en la marca %1: %2").arg(marca, e.descripcion()));
    }
    const QString t = textoValor(v);
    if (t.isEmpty()) {
        dudosos.push_back({columna, kVacio, true});
        return kVacio;
    }
    if (v.typeId() == QMetaType::QString && !esTextoNumerico(t))
        dudosos.push_back({columna, t, false});
    return t;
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

qlonglong valorExpresion(const QString &marca, const FuentePlantilla &fuente, const std::vector<DatoDudoso> &dudosos)
{
    for (const DatoDudoso &d : dudosos) {
        if (!aparece(marca, d.texto))
            continue;
        throw ErrorCatalogo(0, d.vacio ? QStringLiteral("en la expresión %1: los datos del sistema están incompletos, "
                                                        "falta el valor de %2.")
                                             .arg(marca, d.columna)
                                       : QStringLiteral("en la expresión %1: el valor de %2 («%3») no es un número.")
                                             .arg(marca, d.columna, d.texto));
    }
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
    return static_cast<qlonglong>(redondearCantidad(d));
}

} // namespace

void completarPlantilla(QString &strPlantilla, const FuentePlantilla &fuente, bool blnReparto)
{
    std::vector<DatoDudoso> dudosos;
    const Marcas campos = marcas(strPlantilla, u'|', false);
    QHash<QString, QString> valores;
    for (const QString &marca : campos.distintas)
        valores.insert(marca, valorCampo(marca, fuente, dudosos));
    const QString texto = campos.sitios.empty() ? strPlantilla : reemplazar(strPlantilla, campos, valores);

    // Each expression is bounded by the engine; so many of them that their sum would keep the
    // window waiting are stopped here.
    QElapsedTimer reloj;
    reloj.start();
    const Marcas expresiones = marcas(texto, u'@', true);
    valores.clear();
    for (size_t i = 0; i < expresiones.distintas.size(); ++i) {
        if (reloj.elapsed() > kTiempoPlantilla)
            throw ErrorCatalogo(kCodigoInterrumpida,
                                QStringLiteral("la plantilla pide %1 cálculos, que no terminaron en el tiempo permitido "
                                               "(%2 s); se detuvo en la expresión %3")
                                    .arg(expresiones.distintas.size())
                                    .arg(kTiempoPlantilla / 1000)
                                    .arg(fragmento(expresiones.distintas[i], 0)));
        const qlonglong redondeado = valorExpresion(expresiones.distintas[i], fuente, dudosos);
        QString resultado;
        // Whole numbers times 8 or 2, divided by 10: the nearest double to the decimal result,
        // so 3 x 0.2 reads 0,6 and not 0,6000000000000001.
        if (blnReparto && i == 0)
            resultado = textoNumero(static_cast<double>(redondeado * 8) / 10.0);
        else if (blnReparto && i == 1)
            resultado = textoNumero(static_cast<double>(redondeado * 2) / 10.0);
        else
            resultado = QString::number(redondeado);
        valores.insert(expresiones.distintas[i], resultado);
    }
    strPlantilla = expresiones.sitios.empty() ? texto : reemplazar(texto, expresiones, valores);
}

} // namespace tabicor
