// El motor de verdad con las sentencias que puede escribir un catálogo hostil: patrones y textos
// largos en GLOB, LIKE, instr, replace y trim sobre valores de megabytes, expresiones libres, y
// columnas generadas en una tabla del catálogo. Cada sentencia da un valor o un ErrorCatalogo en
// menos de 4 s (el límite de una sentencia es 1 s), y un catálogo con una columna generada nunca se
// abre.
#include "comun.h"

#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace tabicor;

namespace {

QTemporaryDir *carpeta = nullptr;
Conexion *conexion = nullptr;

bool ejecutar(const QString &ruta, const QString &sql)
{
    QFile::remove(ruta);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(ruta).constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const bool ok = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QString literal(QString t)
{
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Un patrón o texto largo hecho de un carácter repetido, con comodines delante o detrás.
QString largo(FuzzedDataProvider &d)
{
    const int n = d.ConsumeIntegralInRange(0, 3000);
    const char c = static_cast<char>(d.ConsumeIntegralInRange(32, 126));
    QString t(n, QLatin1Char(c));
    if (d.ConsumeBool())
        t.prepend(d.ConsumeBool() ? u'*' : u'%');
    if (d.ConsumeBool())
        t.append(d.ConsumeBool() ? u'b' : u'%');
    return t;
}

void evaluarAcotado(const QString &expresion)
{
    QElapsedTimer reloj;
    reloj.start();
    try {
        conexion->evaluar(QStringLiteral("SELECT ") + expresion + QStringLiteral(" FROM Uso"));
    } catch (const ErrorCatalogo &) {
    }
    fuzz::exigir(reloj.elapsed() < 4000, "una sentencia pasó los 4 s", expresion.left(300));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::iniciarQt();
    carpeta = new QTemporaryDir;
    const QString ruta = carpeta->filePath(QStringLiteral("Tabicor.db"));
    if (!ejecutar(ruta, QStringLiteral("CREATE TABLE Uso (ID INTEGER PRIMARY KEY, Descripcion TEXT, Ayuda TEXT);"
                                       "INSERT INTO Uso VALUES (1, 'Tabiques', NULL);"
                                       "CREATE TABLE Grande (t TEXT); INSERT INTO Grande VALUES (printf('%.*c', 1000000, 'a'));"
                                       "CREATE TABLE Mediano (t TEXT); INSERT INTO Mediano VALUES (printf('%.*c', 100000, 'a'));")))
        fuzz::falla("no se pudo armar el catálogo del fuzz");
    conexion = new Conexion;
    conexion->abrir(ruta);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    FuzzedDataProvider d(datos, tamano);
    switch (d.ConsumeIntegralInRange(0, 2)) {
    case 0: {
        static const char *const valores[] = {"(SELECT t FROM Grande)", "(SELECT t FROM Mediano)", "'abc'"};
        const QString valor = QString::fromLatin1(valores[d.ConsumeIntegralInRange(0, 2)]);
        const QString patron = literal(largo(d));
        QString expresion;
        switch (d.ConsumeIntegralInRange(0, 6)) {
        case 0: expresion = QStringLiteral("glob(%1, %2)").arg(patron, valor); break;
        case 1: expresion = QStringLiteral("%2 LIKE %1").arg(patron, valor); break;
        case 2: expresion = QStringLiteral("like(%1, %2, '!')").arg(patron, valor); break;
        case 3: expresion = QStringLiteral("instr(%2, %1)").arg(patron, valor); break;
        case 4: expresion = QStringLiteral("length(replace(%2, %1, 'xy'))").arg(patron, valor); break;
        case 5: expresion = QStringLiteral("length(trim(%2, %1))").arg(patron, valor); break;
        default: expresion = QStringLiteral("%2 GLOB %1").arg(patron, valor); break;
        }
        // Repetida, como una plantilla que suma cientos de llamadas en una expresión.
        const int veces = d.ConsumeIntegralInRange(1, 300);
        QStringList sumandos;
        for (int i = 0; i < veces; ++i)
            sumandos << QStringLiteral("(%1)").arg(expresion);
        evaluarAcotado(sumandos.join(QStringLiteral(" + ")));
        break;
    }
    case 1:
        evaluarAcotado(QString::fromUtf8(d.ConsumeRemainingBytesAsString()));
        break;
    default: {
        const QString definicion = QString::fromUtf8(d.ConsumeRemainingBytesAsString());
        const QString ruta = carpeta->filePath(QStringLiteral("generada/Tabicor.db"));
        QDir().mkpath(carpeta->filePath(QStringLiteral("generada")));
        if (!ejecutar(ruta, QStringLiteral("CREATE TABLE Uso (ID INTEGER PRIMARY KEY, Descripcion TEXT, Ayuda TEXT,"
                                           " G AS (%1));"
                                           "INSERT INTO Uso (ID, Descripcion) VALUES (1, 'Tabiques');")
                                .arg(definicion)))
            break; // una definición que SQLite no acepta no llega a ser catálogo
        QElapsedTimer reloj;
        reloj.start();
        Conexion cn;
        try {
            cn.abrir(ruta);
            fuzz::falla("se abrió un catálogo con una columna generada", definicion);
        } catch (const ErrorCatalogo &e) {
            fuzz::exigir(e.descripcion().contains(QStringLiteral("se calcula al leerla")),
                         "un catálogo con una columna generada se rechazó por otra razón", e.descripcion());
        }
        fuzz::exigir(reloj.elapsed() < 4000, "abrir un catálogo pasó los 4 s", definicion.left(300));
        break;
    }
    }
    return 0;
}
