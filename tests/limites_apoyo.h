#pragma once
// Lo que comparten las pruebas de los límites del motor y de la ventana: un catálogo de un sistema
// de pared cuya plantilla de cálculo tiene la expresión que pide el caso, una expresión de costo
// medido en esta máquina y una obra escrita por otra herramienta.

#include "apoyo/apoyo_nucleo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTest>
#include <sqlite3.h>

namespace prueba::limites {

// Dos mil filas para cruzar.
inline const QString kRelleno = QStringLiteral("CREATE TABLE Relleno (x INTEGER);"
                                               "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 2000)"
                                               " INSERT INTO Relleno SELECT i FROM r;");

// Un sistema de pared con su hoja y una plantilla de cálculo de `lineas` líneas, cada una con la
// expresión dada como cantidad y el texto dado (más su número) como material.
inline QString catalogoCon(const QString &expresion, int lineas = 1, const QString &material = QStringLiteral("Placa ST"))
{
    const auto sql = [](QString t) { return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\''; };
    QString grilla = QStringLiteral("'Material' || char(9) || 'Medida' || char(9) || 'Cantidad' || char(9) || 'Detalle'");
    // Cada línea con su propia expresión: el cálculo evalúa una sola vez las que se repiten.
    for (int i = 0; i < lineas; ++i)
        grilla += QStringLiteral(" || char(13) || char(10) || %1 || char(9) || 'u' || char(9) || %2 || char(9) || 'd'")
                      .arg(sql(lineas == 1 ? material : material + QString::number(i)),
                           sql(u'@' + (lineas == 1 ? expresion : QStringLiteral("%1 + %2 * 0").arg(expresion).arg(i)) + u'@'));
    return kRelleno
           + QStringLiteral("INSERT INTO Uso VALUES (1, 'Tabiques', NULL);"
                            "INSERT INTO ParedesCalculo VALUES (1, 1, 1.2);"
                            "INSERT INTO ParedesImpresion VALUES (1, 2.6, 70, 12.5, 10, 0.4, 'ST', 'Lana', 5, 1);"
                            "INSERT INTO Templates VALUES (1, 'Tabique simple', 'Composición', 'Texto');"
                            "INSERT INTO TemplatesCalculo VALUES (1, 'x', %1, '');")
                 .arg(grilla);
}

// Una expresión cuyo tiempo crece con k: cuatro millones de tríos de filas de Relleno por k.
inline QString cruce(int k)
{
    return QStringLiteral("(SELECT count(*) FROM Relleno a JOIN Relleno b JOIN Relleno c WHERE c.x <= %1) * 0 + |@SAC@|").arg(k);
}

// El k con que cruce(k) tarda al menos un quinto de segundo en esta máquina (lejos del segundo
// de una sentencia).
inline int calibrarCruce()
{
    sqlite3 *db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, kRelleno.toUtf8().constData(), nullptr, nullptr, nullptr);
    int k = 1;
    for (; k < 2000; k *= 2) {
        QElapsedTimer t;
        t.start();
        const QByteArray sql =
            QStringLiteral("SELECT count(*) FROM Relleno a JOIN Relleno b JOIN Relleno c WHERE c.x <= %1").arg(k).toUtf8();
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        if (t.elapsed() >= 200)
            break;
    }
    sqlite3_close(db);
    return qMin(k, 2000);
}

// Las tablas de una obra como las escribe el programa, con su fila de obra.
inline const QString kObra = QStringLiteral("CREATE TABLE Obra (Nombre TEXT, Fecha TEXT, VersionFormato INTEGER);"
                                            "INSERT INTO Obra VALUES ('Casa', NULL, 1);");
inline const QString kColumnas = QStringLiteral("Orden INTEGER, Familia TEXT, TipoCielorraso TEXT, IdSistema,"
                                                " Superficie REAL, Longitud REAL, Nombre TEXT");

// Una obra de `partidas` paredes del sistema 1, de 11, 12, 13... m².
inline QString obraDe(int partidas)
{
    QString sql = kObra + QStringLiteral("CREATE TABLE Partidas (%1);").arg(kColumnas);
    for (int i = 1; i <= partidas; ++i)
        sql += QStringLiteral("INSERT INTO Partidas VALUES (%1, 'P', NULL, 1, %2, NULL, NULL);").arg(i).arg(10 + i);
    return sql;
}

// Escribe un archivo con SQLite, como otra herramienta.
inline void crearObra(const QString &ruta, const QString &sql)
{
    prueba::ejecutarSql(ruta, sql);
}

} // namespace prueba::limites
