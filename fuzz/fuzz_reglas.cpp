// Las tablas opcionales de reglas del catálogo (largos de venta, disposición de perfiles y de
// placas, fijaciones, trama, aberturas) con filas cambiadas, agregadas, borradas o multiplicadas
// por miles: abrir el catálogo y calcular una pared, un revestimiento y un cielorraso nunca cae ni
// cuelga (libFuzzer corta a los 10 s); da cantidades finitas y no negativas, o un ErrorCatalogo con
// su mensaje.
#include "comun.h"

#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "obra/calculo_obra.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <sqlite3.h>

using namespace tabicor;

namespace {

QTemporaryDir *carpeta = nullptr;
QByteArray *catalogo = nullptr; // el catálogo que se entrega, armado de data/*.sql

bool ejecutar(sqlite3 *db, const QByteArray &sql)
{
    return sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString literal(QString t)
{
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Un valor para una celda: un número común o extremo, un texto, o nulo.
QString valor(FuzzedDataProvider &d)
{
    switch (d.ConsumeIntegralInRange(0, 4)) {
    case 0: return QString::number(d.ConsumeIntegralInRange(-5, 5000));
    case 1: return QString::number(d.ConsumeFloatingPointInRange(-1.0, 120.0), 'g', 17);
    case 2: return literal(fuzz::texto(d, 40));
    case 3: return QStringLiteral("NULL");
    default: return QStringLiteral("1e308");
    }
}

const QStringList &tablas()
{
    return Conexion::tablasOpcionales();
}

QStringList columnas(sqlite3 *db, const QString &tabla)
{
    QStringList r;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?)", -1, &st, nullptr) != SQLITE_OK)
        return r;
    const QByteArray t = tabla.toUtf8();
    sqlite3_bind_text(st, 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW)
        r << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return r;
}

void cambiar(sqlite3 *db, FuzzedDataProvider &d)
{
    const QString tabla = tablas()[d.ConsumeIntegralInRange<int>(0, static_cast<int>(tablas().size()) - 1)];
    const QStringList cols = columnas(db, tabla);
    if (cols.isEmpty())
        return;
    const QString col = cols[d.ConsumeIntegralInRange<int>(0, static_cast<int>(cols.size()) - 1)];
    QString sql;
    switch (d.ConsumeIntegralInRange(0, 4)) {
    case 0: {
        QStringList valores;
        for (int i = 0; i < cols.size(); ++i)
            valores << valor(d);
        sql = QStringLiteral("INSERT INTO %1 VALUES (%2);").arg(tabla, valores.join(u','));
        break;
    }
    case 1:
        sql = QStringLiteral("UPDATE %1 SET %2 = %3 WHERE rowid %% %4 = 0;")
                  .arg(tabla, col, valor(d))
                  .arg(d.ConsumeIntegralInRange(1, 5))
                  .replace(QStringLiteral("%%"), QStringLiteral("%"));
        break;
    case 2:
        sql = QStringLiteral("DELETE FROM %1 WHERE rowid %% %2 = 0;").arg(tabla).arg(d.ConsumeIntegralInRange(1, 4)).replace(
            QStringLiteral("%%"), QStringLiteral("%"));
        break;
    case 3:
        // Las primeras filas, copiadas miles de veces con la columna elegida cambiando (a lo sumo
        // 50 000 filas nuevas por cambio: el arnés no debe tardar más que lo que prueba).
        sql = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                             "INSERT INTO %2 SELECT %3 FROM (SELECT * FROM %2 LIMIT 10), n;")
                  .arg(d.ConsumeIntegralInRange(1, 5000))
                  .arg(tabla, [&] {
                      QStringList s;
                      for (const QString &c : cols)
                          s << (c == col ? QStringLiteral("%1 + i / 1000.0").arg(c) : c);
                      return s.join(u',');
                  }());
        break;
    default:
        sql = QStringLiteral("DROP TABLE %1; CREATE VIEW %1 AS SELECT 1 AS %2;").arg(tabla, col);
        break;
    }
    ejecutar(db, sql.toUtf8());
}

Partida partida(Familia familia, qlonglong id, double superficie, double longitud, TipoCielorraso tipo = TipoCielorraso::Ninguno)
{
    Partida p;
    p.familia = familia;
    p.tipoCielorraso = tipo;
    p.idSistema = QVariant(id);
    p.superficie = superficie;
    p.longitud = longitud;
    return p;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::iniciarQt();
    carpeta = new QTemporaryDir;
    const QString ruta = carpeta->filePath(QStringLiteral("base.db"));
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(ruta).constData(), &db) != SQLITE_OK)
        fuzz::falla("no se pudo crear el catálogo del fuzz");
    const QDir datos(QStringLiteral(TABICOR_RAIZ "/data"));
    QStringList archivos = datos.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    archivos.removeAll(QStringLiteral("esquema.sql"));
    archivos.prepend(QStringLiteral("esquema.sql"));
    for (const QString &a : archivos) {
        QFile f(datos.filePath(a));
        if (!f.open(QIODevice::ReadOnly) || !ejecutar(db, f.readAll()))
            fuzz::falla("no se pudo armar el catálogo del fuzz", a);
    }
    sqlite3_close(db);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        fuzz::falla("no se pudo leer el catálogo del fuzz");
    catalogo = new QByteArray(f.readAll());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    FuzzedDataProvider d(datos, tamano);
    const QString ruta = carpeta->filePath(QStringLiteral("Tabicor.db"));
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(*catalogo) != catalogo->size())
            fuzz::falla("no se pudo copiar el catálogo");
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(ruta).constData(), &db) != SQLITE_OK)
        fuzz::falla("no se pudo abrir la copia del catálogo");
    ejecutar(db, "PRAGMA ignore_check_constraints = ON; PRAGMA synchronous = OFF; PRAGMA journal_mode = OFF;");
    for (int cambios = d.ConsumeIntegralInRange(1, 6); cambios > 0 && d.remaining_bytes() > 0; --cambios)
        cambiar(db, d);
    sqlite3_close(db);

    Conexion cn;
    try {
        cn.abrir(ruta);
    } catch (const ErrorCatalogo &e) {
        fuzz::exigir(!e.descripcion().isEmpty(), "catálogo rechazado sin mensaje");
        return 0;
    }
    for (const Partida &p : {partida(Familia::Paredes, 8, 16, 4), partida(Familia::Paredes, 3, 10.4, 4),
                             partida(Familia::Revestimientos, 101, 25, 5),
                             partida(Familia::Cielorrasos, 203, 30, 22, TipoCielorraso::JuntaTomada)}) {
        try {
            const std::optional<std::vector<CantidadMaterial>> m = materialesPartida(cn, p);
            if (!m)
                continue;
            for (const CantidadMaterial &c : *m)
                fuzz::exigir(std::isfinite(c.cantidad) && c.cantidad >= 0, "una cantidad que no es un número no negativo", c.material);
        } catch (const ErrorCatalogo &e) {
            fuzz::exigir(!e.descripcion().isEmpty(), "una partida rechazada sin mensaje");
        }
    }
    return 0;
}
