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
// Lo que pueden tardar juntas todas las expresiones de una plantilla, en milisegundos.
constexpr qint64 kTiempoPlantilla = 2000;

QString fragmento(const QString &texto, qsizetype desde)
{
    QString f = texto.mid(desde, 40).simplified();
    return desde + 40 < texto.size() ? f + QStringLiteral("…") : f;
}

// Las marcas de una pasada: dónde está cada par de delimitadores, y cada marca una vez, en el
// orden en que aparece primero, sin mirar mayúsculas (queda la forma escrita primero). Una búsqueda
// por marca, para que el tiempo crezca con el largo del texto y nada más.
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
            throw ErrorCatalogo(QStringLiteral("la plantilla tiene un \"%1\" sin cerrar en «%2»")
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

// El texto con cada marca que tiene valor (en su forma exacta) reemplazada por él, en una pasada.
// Un valor puesto nunca se vuelve a leer como marca de la misma pasada.
QString reemplazar(const QString &texto, const Marcas &m, const QHash<QString, QString> &valores)
{
    // Una marca repetida mil veces con un valor de megabytes pediría gigabytes: el largo final se
    // cuenta antes de armar nada.
    qint64 largo = texto.size();
    for (const Marcas::Sitio &s : m.sitios) {
        const auto it = valores.constFind(texto.mid(s.desde, s.largo));
        if (it != valores.cend())
            largo += it->size() - s.largo;
        if (largo > kLargoTextoLleno)
            throw ErrorCatalogo(QStringLiteral("el catálogo pide un texto desmedido: la plantilla llena pasaría de %1 "
                                               "caracteres")
                                    .arg(kLargoTextoLleno));
    }
    QString r;
    r.reserve(static_cast<qsizetype>(largo));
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

// Un campo cuyo valor no puede entrar en un cálculo: Null o vacío, o un texto que no es número.
// Dentro de una expresión no fallaría claro ("--------" vuelve comentario SQL el resto) o hasta
// daría una cifra (un texto que nombra una columna): se avisa por su nombre.
struct DatoDudoso
{
    QString columna;
    QString texto; // lo que reemplazó a la marca
    bool vacio = false;
};

bool esTextoNumerico(QString t)
{
    if (t.size() > kLargoMaximoNumero)
        return false;
    bool ok = false;
    QLocale::c().toDouble(t.replace(u',', u'.').trimmed(), &ok);
    return ok;
}

// Si el valor está en la expresión como pieza propia, no dentro de un nombre más largo ni entre
// comillas como texto.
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
    // La superficie entra en las expresiones con punto; la que se lee en un texto, con el
    // separador de la configuración regional (con punto, en es_AR 10.92 se leería 1092).
    if (mayus == u"|@SAC@|")
        return QString::number(fuente.superficie, 'f', 2);
    if (mayus == u"|@SUP@|")
        return QString::number(fuente.superficie, 'f', 2).replace(u'.', separadorDecimal());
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
    if (esNulo(v) || (v.typeId() == QMetaType::QString && v.toString().size() > kLargoMaximoNumero))
        return 0.0;
    const double d = v.typeId() == QMetaType::QString ? QLocale::c().toDouble(v.toString().trimmed(), ok)
                                                     : v.toDouble(ok);
    *ok = *ok && std::isfinite(d);
    return d;
}

double valorExpresion(const QString &marca, const FuentePlantilla &fuente, const std::vector<DatoDudoso> &dudosos)
{
    for (const DatoDudoso &d : dudosos) {
        if (!aparece(marca, d.texto))
            continue;
        throw ErrorCatalogo(d.vacio ? QStringLiteral("en la expresión %1: los datos del sistema están incompletos, "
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
        throw ErrorCatalogo(QStringLiteral("la expresión %1 no dio un número").arg(marca));
    return d;
}

} // namespace

void completarPlantilla(QString &strPlantilla, const FuentePlantilla &fuente, bool blnReparto)
{
    strPlantilla = llenarPlantilla(strPlantilla, fuente, blnReparto).texto;
}

PlantillaLlena llenarPlantilla(const QString &plantilla, const FuentePlantilla &fuente, bool blnReparto)
{
    std::vector<DatoDudoso> dudosos;
    const Marcas campos = marcas(plantilla, u'|', false);
    QHash<QString, QString> valores;
    for (const QString &marca : campos.distintas)
        valores.insert(marca, valorCampo(marca, fuente, dudosos));
    const QString texto = campos.sitios.empty() ? plantilla : reemplazar(plantilla, campos, valores);
    PlantillaLlena llena;

    // Cada expresión la acota el motor; tantas que su suma haría esperar a la ventana se detienen aquí.
    QElapsedTimer reloj;
    reloj.start();
    const Marcas expresiones = marcas(texto, u'@', true);
    valores.clear();
    for (size_t i = 0; i < expresiones.distintas.size(); ++i) {
        if (reloj.elapsed() > kTiempoPlantilla)
            // La detiene el programa, no el motor: sin código del motor.
            throw ErrorCatalogo(QStringLiteral("la plantilla pide %1 cálculos, que no terminaron en el tiempo permitido "
                                               "(%2 s); se detuvo en la expresión %3")
                                    .arg(expresiones.distintas.size())
                                    .arg(kTiempoPlantilla / 1000)
                                    .arg(fragmento(expresiones.distintas[i], 0)));
        llena.valores.push_back(valorExpresion(expresiones.distintas[i], fuente, dudosos));
        const auto redondeado = static_cast<qlonglong>(redondearCantidad(llena.valores.back()));
        QString resultado;
        // Enteros por 8 o por 2, divididos por 10: el double más cercano al resultado decimal,
        // así 3 x 0,2 da 0,6 y no 0,6000000000000001.
        if (blnReparto && i == 0)
            resultado = textoNumero(static_cast<double>(redondeado * 8) / 10.0);
        else if (blnReparto && i == 1)
            resultado = textoNumero(static_cast<double>(redondeado * 2) / 10.0);
        else
            resultado = QString::number(redondeado);
        valores.insert(expresiones.distintas[i], resultado);
    }
    llena.texto = expresiones.sitios.empty() ? texto : reemplazar(texto, expresiones, valores);
    return llena;
}

} // namespace tabicor
