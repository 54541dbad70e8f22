// La revisión al arrancar de un catálogo que puede venir de cualquiera: qué es el archivo antes
// de abrirlo, después su esquema, sus páginas y sus textos.
#include "conexion.h"

#include "basedatos/sentencia.h"
#include "error_catalogo.h"
#include "limites.h"
#include "valor.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace tabicor {

namespace motor = basedatos::codigo;
using basedatos::Sentencia;

void Conexion::exigirArchivoComun(const QString &ruta)
{
    // Abrir un caño con nombre esperaría para siempre a alguien que escriba, un dispositivo podría
    // no terminar nunca: la clase de archivo la dice el sistema de archivos, antes de abrirlo.
    struct stat st {};
    if (::stat(QFile::encodeName(ruta).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        throw ErrorCatalogo(motor::noAbre, QStringLiteral("%1 no es un archivo común (es una carpeta, una tubería "
                                                            "o un dispositivo) y no se puede leer como catálogo")
                                                 .arg(QFileInfo(ruta).fileName()));
}

bool Conexion::revisarArchivo(const QString &ruta)
{
    exigirArchivoComun(ruta);
    // Un diario o un registro WAL que quedó al lado del archivo guarda cambios que otro programa no
    // terminó: leer el archivo sin ellos mostraría un catálogo escrito a medias, y leerlos
    // obligaría a escribir al lado.
    for (const char *sufijo : {"-journal", "-wal"}) {
        const QFileInfo resto(ruta + QString::fromLatin1(sufijo));
        if (resto.exists() && resto.size() > 0)
            throw ErrorCatalogo(motor::noAbre,
                                QStringLiteral("junto a %1 está el archivo %2, con cambios que otro programa no terminó "
                                               "de guardar; abra el catálogo con ese programa para completarlos, o "
                                               "reemplácelo por una copia sana")
                                    .arg(QFileInfo(ruta).fileName(), resto.fileName()));
    }
    // Los bytes 18 y 19 del encabezado valen 2 en modo WAL.
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray cabecera = f.read(20);
    return cabecera.size() == 20 && cabecera.startsWith("SQLite format 3") && cabecera[18] == 2 && cabecera[19] == 2;
}

// SQLite abre de forma diferida: nada se lee hasta que corre una sentencia, así que un archivo de
// texto, uno vacío o una base truncada pasarían la apertura. Leer el esquema, revisar las páginas y
// leer la tabla que todo catálogo debe tener trae la falla al arranque.
void Conexion::comprobar() const
{
    recorrer(QStringLiteral("SELECT count(*) FROM sqlite_master"), [](const Sentencia &) {});
    revisarEsquema();
    recorrer(QStringLiteral("PRAGMA quick_check"), [](const Sentencia &st) {
        if (st.tipo(0) == Sentencia::Tipo::Nulo || st.texto(0) != u"ok")
            throw ErrorCatalogo(motor::danado, basedatos::textoCodigo(motor::danado));
    });
    recorrer(QStringLiteral("SELECT count(*) FROM Uso"), [](const Sentencia &) {});
    revisarTextos();
}

// Una tabla del catálogo que sea una vista o una tabla virtual correría lo que diga su definición
// cada vez que el programa la lee; un disparador no tiene lugar en un archivo que solo se lee.
void Conexion::revisarEsquema() const
{
    recorrer(QStringLiteral("SELECT type, name, tbl_name, sql LIKE 'CREATE VIRTUAL%' FROM sqlite_master "
                            "WHERE type IN ('view', 'trigger') OR (type = 'table' AND sql LIKE 'CREATE VIRTUAL%')"),
             [](const Sentencia &st) {
                 const QString tipo = st.texto(0);
                 const QString nombre = st.texto(1);
                 if (tipo == u"trigger")
                     throw ErrorCatalogo(motor::error, QStringLiteral("el catálogo no es válido: lleva el disparador "
                                                                      "(trigger) %1, y un catálogo no los tiene")
                                                           .arg(nombre));
                 if (!tablasLeidas().contains(nombre, Qt::CaseInsensitive))
                     return;
                 throw ErrorCatalogo(motor::error, QStringLiteral("el catálogo no es válido: %1 es una %2, no una tabla")
                                                       .arg(nombre, tipo == u"view" ? QStringLiteral("vista")
                                                                                    : QStringLiteral("tabla virtual")));
             });
    // Una columna generada se calcula cada vez que se lee la fila, con lo que diga su definición.
    struct Revisando
    {
        limites::Plazo &plazo;
        explicit Revisando(limites::Plazo &p) : plazo(p) { plazo.revisando = true; }
        ~Revisando() { plazo.revisando = false; }
    } revisando(*m_plazo);
    for (Recordset tablas = consultar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                     "AND sql NOT LIKE 'CREATE VIRTUAL%'"));
         !tablas.eof(); tablas.moveNext()) {
        const QString tabla = textoValor(tablas.campo(0));
        const Recordset calculadas =
            consultar(QStringLiteral("SELECT name FROM pragma_table_xinfo(?) WHERE hidden <> 0"), {tabla});
        if (!calculadas.eof())
            throw ErrorCatalogo(motor::error, QStringLiteral("el catálogo no es válido: la columna %1 de la tabla %2 se "
                                                             "calcula al leerla (es una columna generada), y un catálogo "
                                                             "solo guarda datos")
                                                  .arg(textoValor(calculadas.campo(0)), tabla));
    }
}

// Una página pisada con ceros, o un texto escrito por otro programa, pasa la revisión de páginas;
// los textos mismos lo muestran: un NUL o bytes que no son UTF-8 nunca son texto del catálogo.
void Conexion::revisarTextos() const
{
    for (const QString &tabla : tablasLeidas()) {
        bool existe = false;
        recorrer(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '%1' COLLATE NOCASE").arg(tabla),
                 [&](const Sentencia &) { existe = true; });
        if (!existe)
            continue;
        int fila = 0;
        recorrer(QStringLiteral("SELECT * FROM \"%1\"").arg(tabla), [&](const Sentencia &st) {
            ++fila;
            for (int c = 0; c < st.columnas(); ++c) {
                if (st.tipo(c) != Sentencia::Tipo::Texto)
                    continue;
                const QByteArrayView texto = st.bytes(c);
                const bool nulo = texto.contains('\0');
                if (!nulo && texto.isValidUtf8())
                    continue;
                throw ErrorCatalogo(motor::danado,
                                    QStringLiteral("el catálogo está dañado: la fila %1 de la tabla %2 tiene en la "
                                                   "columna %3 un texto ilegible (%4)")
                                        .arg(fila)
                                        .arg(tabla, st.nombreColumna(c),
                                             nulo ? QStringLiteral("con caracteres nulos")
                                                  : QStringLiteral("con bytes que no son UTF-8")));
            }
        });
    }
}

} // namespace tabicor
