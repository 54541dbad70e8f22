// El llenado de plantillas con una fila y un motor inventados: cualquier texto de plantilla,
// cualquier nombre de columna y expresión, valores de toda clase, y un motor que falla o contesta
// disparates para algunas. Solo puede salir un error de catálogo, y entonces la plantilla queda
// como estaba.
#include "comun.h"

#include "calc/plantilla.h"
#include "catalog/error_catalogo.h"

#include <QHash>
#include <limits>

using namespace tabicor;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::iniciarQt();
    relojPlantilla = [] { return QDateTime(QDate(2024, 2, 29), QTime(23, 59)); };
    return 0;
}

namespace {

// El valor de una columna, de una clase según su nombre; algunos nombres no están en la fila.
Valor campoFalso(const QString &columna)
{
    const size_t h = qHash(columna, 7);
    if (columna.isEmpty() || h % 7 == 0)
        throw ErrorCatalogo(0, QStringLiteral("no hay columna ") + columna);
    switch (h % 5) {
    case 0: return Valor();
    case 1: return Valor(static_cast<qlonglong>(h % 100000) - 500);
    case 2: return Valor(static_cast<double>(h % 100000) / 7.0);
    case 3: return Valor(QString());
    default: {
        QString t = columna;
        std::reverse(t.begin(), t.end());
        return Valor(t.remove(u'|'));
    }
    }
}

// El motor: un número según el largo de la sentencia, o una falla, un texto, un NaN, uno enorme.
Valor evaluarFalso(const QString &sql)
{
    fuzz::exigir(sql.startsWith(QStringLiteral("Select ")) && sql.endsWith(QStringLiteral(" as Valor From Uso ")),
                 "sentencia mal formada", sql);
    const qsizetype n = sql.size();
    if (sql.contains(u'!') || n % 17 == 0)
        throw ErrorCatalogo(1, QStringLiteral("near \"!\": syntax error"));
    if (n % 5 == 0)
        return Valor(QStringLiteral("abc"));
    if (n % 11 == 0)
        return Valor(std::numeric_limits<double>::quiet_NaN());
    if (n % 13 == 0)
        return Valor(1e300 * (n % 2 ? -1 : 1));
    if (n % 19 == 0)
        return Valor(QStringLiteral(" 12.5 "));
    if (n % 23 == 0)
        return Valor();
    return Valor(static_cast<double>(n) / 3.0 - 20.0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    FuzzedDataProvider d(datos, tamano);
    const bool reparto = d.ConsumeBool();
    QLocale::setDefault(QLocale(d.ConsumeBool() ? QStringLiteral("es_AR") : QStringLiteral("en_US")));
    FuentePlantilla fuente;
    fuente.superficie = d.ConsumeFloatingPoint<double>();
    fuente.campo = campoFalso;
    fuente.evaluar = evaluarFalso;
    const QString original = QString::fromUtf8(d.ConsumeRemainingBytesAsString());

    QString plantilla = original;
    try {
        completarPlantilla(plantilla, fuente, reparto);
    } catch (const ErrorCatalogo &) {
        fuzz::exigir(plantilla == original, "un error cambió la plantilla", original);
        return 0;
    } catch (const std::exception &e) {
        fuzz::falla("excepción que no es de catálogo", QString::fromUtf8(e.what()));
    }
    if (!original.contains(u'|') && !original.contains(u'@'))
        fuzz::exigir(plantilla == original, "texto sin marcas cambiado", original);
    return 0;
}
