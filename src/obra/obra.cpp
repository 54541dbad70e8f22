/*
 * Saves an Obra as an SQLite database and reads one back, checking every table, column and value
 * taken from the file. guardarObra builds the database in memory (escribir, then
 * escribirCotizacion), serializes it and writes the bytes at once. abrirObra opens the file
 * read-only and immutable under the catalogue limits and a three-second budget, and checks each
 * table with exigirColumnas. It reads the format version first, because the Partidas columns
 * depend on it, then the partidas, aberturas, plano and quote. Engine failures become an ErrorObra
 * naming the file.
 */
#include "obra.h"

#include "archivo_aberturas.h"
#include "archivo_plano.h"
#include "calc/medida.h"
#include "archivo_entero.h"
#include "catalog/error_catalogo.h"
#include "catalog/limites.h"
#include "consolidacion.h"
#include "modelo/dinero.h"

#include <QFile>
#include <QSet>

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace tabicor {

namespace motor = basedatos::codigo;
using basedatos::Base;
using basedatos::causaMotor;
using basedatos::ErrorBase;
using basedatos::Sentencia;

QString nombreFamilia(const Partida &p)
{
    // Only Paredes and Revestimientos return from the switch; Cielorrasos drops to the return
    // below, which chooses the text by tipoCielorraso.
    switch (p.familia) {
    case Familia::Paredes:
        return QStringLiteral("Pared");
    case Familia::Revestimientos:
        return QStringLiteral("Revestimiento");
    case Familia::Cielorrasos:
        break;
    }
    return p.tipoCielorraso == TipoCielorraso::JuntaTomada ? QStringLiteral("Cielorraso junta tomada")
                                                           : QStringLiteral("Cielorraso desmontable");
}

// what() carries the message converted to UTF-8 for std::runtime_error, while m_mensaje keeps the
// QString as given.
ErrorObra::ErrorObra(const QString &mensaje) : std::runtime_error(mensaje.toStdString()), m_mensaje(mensaje) {}

namespace {

// Un archivo de obra chico se lee en milisegundos; uno armado para colgar el programa se corta.
constexpr auto kTiempoMaximo = std::chrono::seconds(3);
// The upper bound, in characters, of any text that textoLimpio accepts from a file.
constexpr int kLargoMaximoTexto = 200;

// Messages show only the file name, never its folder.
QString nombreVisible(const QString &ruta) { return QFileInfo(ruta).fileName(); }

// Las columnas de las tablas del archivo, exactamente: una columna de más (generada, escondida o
// ajena) podría calcular cualquier cosa al leer la fila.
const QStringList &columnasObra()
{
    static const QStringList columnas = {QStringLiteral("Nombre"), QStringLiteral("Fecha"), QStringLiteral("VersionFormato")};
    return columnas;
}

// Las de Partidas dependen de la versión del formato: la 2 agregó la altura elegida.
QStringList columnasPartidas(qlonglong version)
{
    // Version 1 has seven columns; version 2 adds Altura and version 3 adds Esquinas. A version-1
    // file that carries Altura is therefore refused by exigirColumnas.
    QStringList columnas = {QStringLiteral("Orden"),      QStringLiteral("Familia"),  QStringLiteral("TipoCielorraso"),
                            QStringLiteral("IdSistema"),  QStringLiteral("Superficie"), QStringLiteral("Longitud"),
                            QStringLiteral("Nombre")};
    if (version >= 2)
        columnas << QStringLiteral("Altura");
    if (version >= 3)
        columnas << QStringLiteral("Esquinas");
    return columnas;
}

// Una falla del motor al escribir, dicha con sus palabras.
ErrorObra fallaMotor(int codigo)
{
    // Used by the writers; guardarObra later prefixes these messages with the file name.
    return ErrorObra(causaMotor(codigo));
}

// El valor de una columna con el tipo que tiene guardado.
QVariant valorColumna(const Sentencia &st, int i)
{
    return st.valor(i);
}

// Refuses texts longer than kLargoMaximoTexto and any control character (tabs and line breaks
// included), lone surrogate half or U+FFFD replacement character. An empty text passes.
bool textoLimpio(const QString &t)
{
    if (t.size() > kLargoMaximoTexto)
        return false;
    for (const QChar c : t)
        if (c.category() == QChar::Other_Control || c.isSurrogate() || c == QChar::ReplacementCharacter)
            return false;
    return true;
}

// Un número de metros como los que se escriben en la caja.
std::optional<double> metros(const QVariant &v)
{
    // Only numbers stored as integers or reals count: a text such as "3" is refused before
    // medidaValida checks the range.
    if (v.typeId() != QMetaType::LongLong && v.typeId() != QMetaType::Double)
        return std::nullopt;
    return medidaValida(v.toDouble());
}

Partida leerPartida(const Sentencia &st, const QString &archivo, bool conAltura)
{
    // Orden is read first so that every message can name the partida.
    const qlonglong orden = st.entero(0);
    auto mala = [&](const QString &que) {
        return ErrorObra(QStringLiteral("La partida %1 del archivo «%2» no se puede usar: %3.").arg(orden).arg(archivo, que));
    };
    Partida p;
    const std::optional<Familia> familia = familiaDeCodigo(valorColumna(st, 1).toString());
    if (!familia)
        throw mala(QStringLiteral("su familia no es P, R ni C"));
    p.familia = *familia;
    const QVariant tipo = valorColumna(st, 2);
    // A NULL type reaches the decoder as an empty code, and the decoded type must also be admitted
    // for the family.
    const std::optional<TipoCielorraso> tipoCielorraso = tipoCielorrasoDeCodigo(tipo.isNull() ? QString() : tipo.toString());
    if (!tipoCielorraso || !tipoAdmitido(p.familia, *tipoCielorraso))
        throw mala(QStringLiteral("el tipo de cielorraso no corresponde a su familia"));
    p.tipoCielorraso = *tipoCielorraso;
    p.idSistema = valorColumna(st, 3);
    // The system id is accepted as a stored integer or as non-blank clean text; a real, a blob or
    // NULL is refused.
    const bool idBueno = p.idSistema.typeId() == QMetaType::LongLong
                         || (p.idSistema.typeId() == QMetaType::QString && !p.idSistema.toString().trimmed().isEmpty()
                             && textoLimpio(p.idSistema.toString()));
    if (!idBueno)
        throw mala(QStringLiteral("no indica el sistema"));
    const std::optional<double> superficie = metros(valorColumna(st, 4));
    if (!superficie)
        throw mala(QStringLiteral("la superficie no está entre %1 m²").arg(textoLimitesMedida()));
    p.superficie = *superficie;
    const QVariant longitud = valorColumna(st, 5);
    // A NULL length leaves the optional empty; any stored value has to be a valid measure.
    if (!longitud.isNull()) {
        p.longitud = metros(longitud);
        if (!p.longitud)
            throw mala(QStringLiteral("la longitud no está entre %1 m").arg(textoLimitesMedida()));
    }
    const QVariant nombre = valorColumna(st, 6);
    // A NULL name is allowed and becomes empty text; a stored name is cut to kLargoNombrePartida.
    if (!nombre.isNull() && (nombre.typeId() != QMetaType::QString || !textoLimpio(nombre.toString())))
        throw mala(QStringLiteral("su nombre no es un texto"));
    p.nombre = nombre.toString().left(kLargoNombrePartida);
    // La altura llegó con la versión 2; en un archivo anterior no se conoce.
    if (conAltura) {
        const QVariant altura = valorColumna(st, 7);
        if (!altura.isNull()) {
            p.altura = metros(altura);
            if (!p.altura)
                throw mala(QStringLiteral("la altura no está entre %1 m").arg(textoLimitesMedida()));
        }
    }
    return p;
}

// Runs one or several statements, turning an engine error into an ErrorObra with the engine's
// cause.
void ejecutar(Base &base, const char *sql)
{
    try {
        base.ejecutar(sql);
    } catch (const ErrorBase &e) {
        throw fallaMotor(e.codigo());
    }
}

// Un texto vacío se guarda como nulo. El texto llega hasta su primer carácter nulo: un nulo
// guardado haría que el archivo no se pudiera volver a abrir.
void vincularTexto(Sentencia &st, int i, const QString &t)
{
    // indexOf gives -1 when there is no NUL, and left(-1) keeps the whole text; a text with a NUL
    // right after "ab" is stored as "ab". An empty text stored as NULL reads back as empty.
    if (t.isEmpty())
        st.enlazarNulo(i);
    else
        st.enlazarTexto(i, t.left(t.indexOf(QChar(u'\0'))));
}

// Prepara una de las sentencias que escriben el archivo.
std::unique_ptr<Sentencia> preparar(const Base &base, const char *sql)
{
    return prepararSentencia(base, sql, fallaMotor);
}

void escribir(Base &db, const Obra &obra)
{
    // Creates both tables and opens a transaction that stays open through the aberturas and plano
    // writes, so the COMMIT at the end covers all of them. IdSistema has no declared type, so it
    // keeps an integer as an integer and text as text.
    ejecutar(db, "PRAGMA journal_mode=DELETE;"
                 "CREATE TABLE Obra (Nombre TEXT, Fecha TEXT, VersionFormato INTEGER NOT NULL);"
                 "CREATE TABLE Partidas (Orden INTEGER PRIMARY KEY, Familia TEXT NOT NULL, TipoCielorraso TEXT,"
                 " IdSistema NOT NULL, Superficie REAL NOT NULL, Longitud REAL, Nombre TEXT, Altura REAL);"
                 "BEGIN;");
    {
        const auto st = preparar(db, "INSERT INTO Obra (Nombre, Fecha, VersionFormato) VALUES (?, ?, ?)");
        vincularTexto(*st, 1, obra.nombre);
        vincularTexto(*st, 2, obra.fecha.isValid() ? obra.fecha.toString(Qt::ISODate) : QString());
        // The version written is always the program's own kVersionFormatoObra.
        st->enlazarEntero(3, kVersionFormatoObra);
        avanzar(*st, fallaMotor);
    }
    const auto st = preparar(db, "INSERT INTO Partidas (Orden, Familia, TipoCielorraso, IdSistema, Superficie, Longitud,"
                                 " Nombre, Altura) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // Orden runs 1, 2, 3… in vector order; reading with ORDER BY Orden restores the same order.
    int orden = 0;
    for (const Partida &p : obra.partidas) {
        st->reiniciar();
        st->enlazarEntero(1, ++orden);
        vincularTexto(*st, 2, codigoFamilia(p.familia));
        vincularTexto(*st, 3, codigoTipoCielorraso(p.tipoCielorraso));
        // An Int variant is written as an integer too; anything else goes as text.
        if (p.idSistema.typeId() == QMetaType::LongLong || p.idSistema.typeId() == QMetaType::Int)
            st->enlazarEntero(4, p.idSistema.toLongLong());
        else
            vincularTexto(*st, 4, p.idSistema.toString());
        st->enlazarReal(5, p.superficie);
        if (p.longitud)
            st->enlazarReal(6, *p.longitud);
        else
            st->enlazarNulo(6);
        vincularTexto(*st, 7, p.nombre);
        if (p.altura)
            st->enlazarReal(8, *p.altura);
        else
            st->enlazarNulo(8);
        avanzar(*st, fallaMotor);
    }
    escribirAberturas(db, obra);
    escribirPlano(db, obra);
    ejecutar(db, "COMMIT;");
}

} // namespace

// Converts the engine's exception into whatever the caller's falla builds, so each reader reports
// failures in its own words.
std::unique_ptr<Sentencia> prepararSentencia(const Base &base, const char *sql, const FallaMotor &falla)
{
    try {
        return std::make_unique<Sentencia>(base, sql);
    } catch (const ErrorBase &e) {
        throw falla(e.codigo());
    }
}

// Returns the step result, which the readers use as "there is a row"; an engine error becomes the
// caller's exception.
bool avanzar(Sentencia &st, const FallaMotor &falla)
{
    try {
        return st.avanzar();
    } catch (const ErrorBase &e) {
        throw falla(e.codigo());
    }
}

// Una tabla del archivo es una tabla común con exactamente sus columnas, ninguna calculada ni
// escondida: una tabla virtual o una columna generada correrían su definición al leerla.
void exigirColumnas(const Base &db, const char *tabla, const QStringList &columnas, const QString &archivo)
{
    // Every problem found here is reported as a file this program cannot open, naming the table.
    const auto mala = [&](const QString &que) {
        return ErrorObra(QStringLiteral("El archivo «%1» no es una obra que este programa pueda abrir: %2.").arg(archivo, que));
    };
    const FallaMotor noSeLee = [&](int codigo) {
        return mala(QStringLiteral("no se pudo leer la tabla %1 (%2)").arg(QLatin1String(tabla), causaMotor(codigo)));
    };
    {
        // A missing table yields no row, which is reported through noSeLee with the code for a
        // finished statement.
        const auto st = prepararSentencia(
            db, "SELECT sql LIKE 'CREATE VIRTUAL%' FROM sqlite_master WHERE type = 'table' AND name = ?1", noSeLee);
        st->enlazarTextoUtf8(1, tabla);
        if (!avanzar(*st, noSeLee))
            throw noSeLee(motor::hecho);
        if (st->entero(0) != 0)
            throw mala(QStringLiteral("su tabla %1 es una tabla virtual").arg(QLatin1String(tabla)));
    }
    const auto st = prepararSentencia(db, "SELECT name, hidden FROM pragma_table_xinfo(?1)", noSeLee);
    st->enlazarTextoUtf8(1, tabla);
    QStringList vistas;
    while (avanzar(*st, noSeLee)) {
        const QString nombre = valorColumna(*st, 0).toString();
        if (st->entero(1) != 0)
            throw mala(QStringLiteral("la columna %1 de la tabla %2 se calcula al leerla").arg(nombre.left(60), QLatin1String(tabla)));
        // Names are compared without regard to case, and each must be expected and not already
        // seen. Example: a version-2 Partidas table with an Esquinas column is refused here.
        if (!columnas.contains(nombre, Qt::CaseInsensitive) || vistas.contains(nombre, Qt::CaseInsensitive))
            throw mala(QStringLiteral("la tabla %1 tiene la columna %2, que una obra no tiene").arg(QLatin1String(tabla), nombre.left(60)));
        vistas << nombre;
    }
    // Every seen name is expected and unique, so an equal count means none is missing.
    if (vistas.size() != columnas.size())
        throw mala(QStringLiteral("a la tabla %1 le faltan columnas").arg(QLatin1String(tabla)));
}

namespace {

// --- La cotización: dos tablas que llegaron con la versión 4 y que un archivo puede no traer. ---

void vincularCentavos(Sentencia &st, int i, const std::optional<qint64> &v)
{
    // Shared by percentages, centavos and days: an empty optional is stored as NULL.
    if (v)
        st.enlazarEntero(i, *v);
    else
        st.enlazarNulo(i);
}

void escribirCotizacion(Base &db, const Cotizacion &c)
{
    // Runs after escribir's COMMIT, in a transaction of its own. The Cotizacion and
    // PreciosCotizados tables are written even when the quote is empty.
    ejecutar(db, "CREATE TABLE Cotizacion (Cliente TEXT, DiasValidez INTEGER, Margen INTEGER, Impuesto INTEGER,"
                 " Fecha TEXT, ManoParedes INTEGER, ManoRevestimientos INTEGER, ManoCielorrasos INTEGER);"
                 "CREATE TABLE PreciosCotizados (Material TEXT NOT NULL, Medida TEXT, Centavos INTEGER NOT NULL,"
                 " Moneda TEXT, FechaPrecio TEXT NOT NULL, Proveedor TEXT);"
                 "BEGIN;");
    {
        const auto st = preparar(db, "INSERT INTO Cotizacion (Cliente, DiasValidez, Margen, Impuesto, Fecha, ManoParedes,"
                                     " ManoRevestimientos, ManoCielorrasos) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        vincularTexto(*st, 1, c.cliente);
        st->enlazarEntero(2, c.diasValidez);
        vincularCentavos(*st, 3, c.margen);
        vincularCentavos(*st, 4, c.impuesto);
        // Fecha stays NULL while the quote is not frozen, which is what congelada reads back.
        vincularTexto(*st, 5, c.fecha.isValid() ? c.fecha.toString(Qt::ISODate) : QString());
        vincularCentavos(*st, 6, c.manoParedes);
        vincularCentavos(*st, 7, c.manoRevestimientos);
        vincularCentavos(*st, 8, c.manoCielorrasos);
        avanzar(*st, fallaMotor);
    }
    {
        // CotizacionCliente is created inside the open transaction and always gets exactly one
        // row.
        ejecutar(db, "CREATE TABLE CotizacionCliente (Documento TEXT, Domicilio TEXT, Numero INTEGER, DiasVigencia INTEGER);");
        const auto st = preparar(db, "INSERT INTO CotizacionCliente (Documento, Domicilio, Numero, DiasVigencia) VALUES (?, ?, ?, ?)");
        vincularTexto(*st, 1, c.documentoCliente);
        vincularTexto(*st, 2, c.domicilioObra);
        st->enlazarEntero(3, c.numero);
        // diasVigencia is widened to qint64 only to reuse vincularCentavos.
        vincularCentavos(*st, 4, c.diasVigencia ? std::optional<qint64>(*c.diasVigencia) : std::nullopt);
        avanzar(*st, fallaMotor);
    }
    const auto st = preparar(db, "INSERT INTO PreciosCotizados (Material, Medida, Centavos, Moneda, FechaPrecio, Proveedor)"
                                 " VALUES (?, ?, ?, ?, ?, ?)");
    for (const PrecioCotizado &p : c.precios) {
        st->reiniciar();
        vincularTexto(*st, 1, p.material);
        vincularTexto(*st, 2, p.medida);
        st->enlazarEntero(3, p.centavos);
        vincularTexto(*st, 4, p.moneda);
        // An invalid price date gives empty text, which is bound as NULL. The NOT NULL FechaPrecio
        // column refuses it, so the save fails.
        vincularTexto(*st, 5, p.fecha.toString(Qt::ISODate));
        vincularTexto(*st, 6, p.proveedor);
        avanzar(*st, fallaMotor);
    }
    ejecutar(db, "COMMIT;");
}

// Si el archivo tiene esa tabla; un archivo que no se deja leer no la tiene.
bool hayTabla(const Base &db, const char *tabla)
{
    // Only a table counts, not a view; any engine error answers false, and the table is then
    // treated as absent.
    try {
        Sentencia st(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1");
        st.enlazarTextoUtf8(1, tabla);
        return st.avanzar() && st.entero(0) == 1;
    } catch (const ErrorBase &) {
        return false;
    }
}

// Un entero guardado como entero (nunca un real ni un texto) entre 0 y `maximo`; NULL es sin valor.
std::optional<qint64> enteroAcotado(const QVariant &v, qint64 maximo, bool *malo)
{
    if (v.isNull())
        return std::nullopt;
    // *malo is only ever set, never cleared, so several fields can be read in a row and checked
    // once. A stored real such as 15.0, or any text, is refused rather than converted.
    if (v.typeId() != QMetaType::LongLong || v.toLongLong() < 0 || v.toLongLong() > maximo) {
        *malo = true;
        return std::nullopt;
    }
    return v.toLongLong();
}

std::optional<QString> textoOpcional(const QVariant &v)
{
    // There are three outcomes: NULL gives an empty text, a clean stored text gives that text, and
    // anything else gives no value, which callers treat as an error.
    if (v.isNull())
        return QString();
    if (v.typeId() != QMetaType::QString || !textoLimpio(v.toString()))
        return std::nullopt;
    return v.toString();
}

QDate fechaIso(const QVariant &v)
{
    // Requires exactly ten characters, so only the date form YYYY-MM-DD is parsed; anything else,
    // including a date with a time, gives an invalid date.
    if (v.typeId() != QMetaType::QString || v.toString().size() != 10)
        return {};
    return QDate::fromString(v.toString(), Qt::ISODate);
}

// Lee los datos del cliente de la cotización, que llegaron con kVersionCotizacionCliente; la tabla
// es opcional como las de la cotización.
void leerCotizacionCliente(const Base &db, qlonglong version, const QString &archivo, limites::Plazo &plazo, Cotizacion &c)
{
    // Files older than kVersionCotizacionCliente, or files without the table, keep the defaults.
    if (version < kVersionCotizacionCliente || !hayTabla(db, "CotizacionCliente"))
        return;
    const auto mala = [&](const QString &que) {
        return ErrorObra(QStringLiteral("La cotización del archivo «%1» no se puede usar: %2.").arg(archivo, que));
    };
    const FallaMotor noSeLee = [&](int codigo) { return mala(causaMotor(codigo)); };
    plazo.revisando = true;
    exigirColumnas(db, "CotizacionCliente",
                   {QStringLiteral("Documento"), QStringLiteral("Domicilio"), QStringLiteral("Numero"), QStringLiteral("DiasVigencia")},
                   archivo);
    plazo.revisando = false;
    // LIMIT 2 fetches at most a second row, enough to detect more than one quote without scanning
    // the table.
    const auto st = prepararSentencia(db, "SELECT Documento, Domicilio, Numero, DiasVigencia FROM CotizacionCliente LIMIT 2", noSeLee);
    // An empty table leaves the defaults.
    if (!avanzar(*st, noSeLee))
        return;
    const std::optional<QString> documento = textoOpcional(valorColumna(*st, 0));
    const std::optional<QString> domicilio = textoOpcional(valorColumna(*st, 1));
    if (!documento || !domicilio)
        throw mala(QStringLiteral("el documento del cliente o el domicilio de la obra no es un texto"));
    c.documentoCliente = documento->left(kLargoDocumento);
    c.domicilioObra = domicilio->left(kLargoDomicilio);
    bool malo = false;
    // A NULL number reads as 0, which means no number has been given.
    c.numero = static_cast<int>(enteroAcotado(valorColumna(*st, 2), kNumeroPresupuestoMaximo, &malo).value_or(0));
    if (malo)
        throw mala(QStringLiteral("el número del presupuesto no es un número entre 0 y %1").arg(kNumeroPresupuestoMaximo));
    const std::optional<qint64> vigencia = enteroAcotado(valorColumna(*st, 3), kDiasVigenciaMaximos, &malo);
    if (malo)
        throw mala(QStringLiteral("los días que vale un precio no están entre 0 y %1").arg(kDiasVigenciaMaximos));
    if (vigencia)
        c.diasVigencia = static_cast<int>(*vigencia);
    if (avanzar(*st, noSeLee))
        throw mala(QStringLiteral("tiene más de una cotización"));
}

// Lee la cotización de un archivo de la versión 4 o posterior; sus tablas son opcionales (una obra
// de una versión anterior, o una que nunca se cotizó, no las tiene).
Cotizacion leerCotizacion(const Base &db, qlonglong version, const QString &archivo, limites::Plazo &plazo)
{
    Cotizacion c;
    // Older files return the defaults: 15 days of validity, no margin, no tax, not frozen.
    if (version < 4)
        return c;
    const auto mala = [&](const QString &que) {
        return ErrorObra(QStringLiteral("La cotización del archivo «%1» no se puede usar: %2.").arg(archivo, que));
    };
    const FallaMotor noSeLee = [&](int codigo) { return mala(causaMotor(codigo)); };
    const bool conCotizacion = hayTabla(db, "Cotizacion");
    const bool conPrecios = hayTabla(db, "PreciosCotizados");
    plazo.revisando = true;
    if (conCotizacion)
        exigirColumnas(db, "Cotizacion",
                       {QStringLiteral("Cliente"), QStringLiteral("DiasValidez"), QStringLiteral("Margen"),
                        QStringLiteral("Impuesto"), QStringLiteral("Fecha"), QStringLiteral("ManoParedes"),
                        QStringLiteral("ManoRevestimientos"), QStringLiteral("ManoCielorrasos")},
                       archivo);
    if (conPrecios)
        exigirColumnas(db, "PreciosCotizados",
                       {QStringLiteral("Material"), QStringLiteral("Medida"), QStringLiteral("Centavos"),
                        QStringLiteral("Moneda"), QStringLiteral("FechaPrecio"), QStringLiteral("Proveedor")},
                       archivo);
    plazo.revisando = false;
    if (conCotizacion) {
        const auto st = prepararSentencia(db, "SELECT Cliente, DiasValidez, Margen, Impuesto, Fecha, ManoParedes,"
                                              " ManoRevestimientos, ManoCielorrasos FROM Cotizacion LIMIT 2",
                                          noSeLee);
        if (avanzar(*st, noSeLee)) {
            const std::optional<QString> cliente = textoOpcional(valorColumna(*st, 0));
            if (!cliente)
                throw mala(QStringLiteral("el nombre del cliente no es un texto"));
            c.cliente = cliente->left(kLargoCliente);
            bool malo = false;
            // value_or keeps the default 15 days when the column is NULL.
            c.diasValidez = static_cast<int>(enteroAcotado(valorColumna(*st, 1), kDiasValidezMaximos, &malo).value_or(c.diasValidez));
            if (malo)
                throw mala(QStringLiteral("los días de validez no están entre 0 y %1").arg(kDiasValidezMaximos));
            // Margin and tax share one check, because enteroAcotado only ever sets malo.
            c.margen = enteroAcotado(valorColumna(*st, 2), kPorcentajeMaximo, &malo);
            c.impuesto = enteroAcotado(valorColumna(*st, 3), kPorcentajeMaximo, &malo);
            if (malo)
                throw mala(QStringLiteral("el margen o el impuesto no es un porcentaje entre 0 y 1000"));
            const QVariant fecha = valorColumna(*st, 4);
            // A NULL date leaves the quote unfrozen; a date that is present must parse.
            if (!fecha.isNull()) {
                c.fecha = fechaIso(fecha);
                if (!c.fecha.isValid())
                    throw mala(QStringLiteral("la fecha de la cotización no es una fecha"));
            }
            c.manoParedes = enteroAcotado(valorColumna(*st, 5), kPrecioMaximo, &malo);
            c.manoRevestimientos = enteroAcotado(valorColumna(*st, 6), kPrecioMaximo, &malo);
            c.manoCielorrasos = enteroAcotado(valorColumna(*st, 7), kPrecioMaximo, &malo);
            if (malo)
                throw mala(QStringLiteral("un precio de mano de obra no es un importe en centavos entre 0 y 999.999.999,99"));
            if (avanzar(*st, noSeLee))
                throw mala(QStringLiteral("tiene más de una cotización"));
        }
    }
    if (!conPrecios)
        return c;
    {
        // The count is checked before any price row is read, so a huge table is refused without
        // loading it.
        const auto st = prepararSentencia(db, "SELECT count(*) FROM PreciosCotizados", noSeLee);
        if (!avanzar(*st, noSeLee))
            throw noSeLee(motor::hecho);
        if (st->entero(0) > kMaximoPreciosCotizados)
            throw mala(QStringLiteral("tiene más de %1 precios").arg(kMaximoPreciosCotizados));
        // This depends on the Cotizacion row read above: prices in a file with no quote date, or
        // with no Cotizacion table, are refused.
        if (st->entero(0) > 0 && !c.congelada())
            throw mala(QStringLiteral("tiene precios cotizados sin la fecha en que se cotizó"));
    }
    const auto st = prepararSentencia(
        db, "SELECT Material, Medida, Centavos, Moneda, FechaPrecio, Proveedor FROM PreciosCotizados ORDER BY rowid", noSeLee);
    // Duplicates are found with claveProducto, the same key consolidar uses, so two spellings of
    // one product are refused.
    QSet<QString> vistos;
    int fila = 0;
    while (avanzar(*st, noSeLee)) {
        // fila counts from 1, in rowid order, for the messages.
        ++fila;
        const auto malaFila = [&](const QString &que) { return mala(QStringLiteral("el precio %1 %2").arg(fila).arg(que)); };
        PrecioCotizado p;
        const std::optional<QString> material = textoOpcional(valorColumna(*st, 0));
        const std::optional<QString> medida = textoOpcional(valorColumna(*st, 1));
        const std::optional<QString> moneda = textoOpcional(valorColumna(*st, 3));
        const std::optional<QString> proveedor = textoOpcional(valorColumna(*st, 5));
        // Medida, moneda and proveedor may be NULL and read as empty; material must be non-blank
        // text.
        if (!material || material->trimmed().isEmpty() || !medida || !moneda || !proveedor)
            throw malaFila(QStringLiteral("no nombra su producto con un texto"));
        bool malo = false;
        const std::optional<qint64> centavos = enteroAcotado(valorColumna(*st, 2), kPrecioMaximo, &malo);
        // centavos is empty both for NULL and for an out-of-range or non-integer value, so both
        // fail here.
        if (!centavos)
            throw malaFila(QStringLiteral("no es un importe en centavos entre 0 y 999.999.999,99"));
        p.fecha = fechaIso(valorColumna(*st, 4));
        if (!p.fecha.isValid())
            throw malaFila(QStringLiteral("no tiene una fecha válida"));
        p.material = *material;
        p.medida = *medida;
        p.centavos = *centavos;
        p.moneda = *moneda;
        p.proveedor = *proveedor;
        const QString clave = claveProducto(p.material, p.medida);
        if (vistos.contains(clave))
            throw malaFila(QStringLiteral("repite un producto"));
        vistos.insert(clave);
        c.precios.push_back(std::move(p));
    }
    return c;
}

} // namespace

void guardarObra(const Obra &obra, const QString &ruta)
{
    // La base se arma en memoria y se escribe como un solo bloque de bytes: el motor no deja
    // diarios ni temporales al lado del archivo, y el archivo se escribe entero o nada.
    QByteArray bytes;
    // A failure before serializing never touches the file. Errors from the database steps are
    // wrapped with the file name, while an ErrorArchivo keeps its own message.
    const auto falla = [&](const QString &porque) {
        return ErrorObra(QStringLiteral("No se pudo guardar la obra en «%1»: %2.").arg(nombreVisible(ruta), porque));
    };
    try {
        Base base;
        base.abrirEnMemoria();
        escribir(base, obra);
        escribirCotizacion(base, obra.cotizacion);
        // The database lives only in memory until serializar returns its bytes.
        bytes = base.serializar();
    } catch (const ErrorObra &e) {
        throw falla(e.mensaje());
    } catch (const ErrorBase &e) {
        throw falla(causaMotor(e.codigo()));
    }
    try {
        escribirArchivoEntero(ruta, bytes);
    } catch (const ErrorArchivo &e) {
        throw ErrorObra(e.mensaje());
    }
}

Obra abrirObra(const QString &ruta)
try {
    // abrirObra is a function try block: an ErrorBase that nothing inside handles becomes the
    // damaged-file message at the end.
    const QString archivo = nombreVisible(ruta);
    const auto noEsObra = [&] {
        return ErrorObra(QStringLiteral("El archivo «%1» no es una obra del Asistente TABICOR.").arg(archivo));
    };
    std::error_code error;
    const auto estado = std::filesystem::status(std::filesystem::path(QFile::encodeName(ruta).toStdString()), error);
    // A path whose status cannot be read is reported as missing; a directory or device is not an
    // obra.
    if (error || !std::filesystem::exists(estado))
        throw ErrorObra(QStringLiteral("No existe el archivo «%1».").arg(archivo));
    if (!std::filesystem::is_regular_file(estado))
        throw noEsObra();

    // Solo lectura e inmutable: no se crea ningún archivo al lado, aunque el archivo traiga un
    // diario o esté en modo WAL.
    Base base;
    // The URI query asks for read-only, immutable access on the absolute path.
    const QByteArray uri = QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath()).toEncoded() + "?mode=ro&immutable=1";
    try {
        base.abrir(uri, Base::Apertura::SoloLecturaUri);
    } catch (const ErrorBase &e) {
        throw ErrorObra(QStringLiteral("No se pudo abrir el archivo «%1»: %2.").arg(archivo, e.mensaje()));
    }
    // Los mismos límites que el catálogo: tiempo, memoria (también la de ordenar, que nunca va a un
    // archivo temporal), funciones acotadas y un autorizador que solo deja leer.
    limites::Plazo plazo;
    try {
        limites::aplicar(base, &plazo);
    } catch (const ErrorCatalogo &e) {
        // The engine's not-a-database code means the file is some other kind of file.
        if (e.codigo() == motor::noEsBase)
            throw noEsObra();
        throw ErrorObra(QStringLiteral("No se pudo abrir el archivo «%1»: %2.").arg(archivo, causaMotor(e.codigo())));
    }
    // 1 << 20 is 1 048 576.
    base.fijarLimite(Base::Limite::Largo, 1 << 20);
    // The three seconds become 3000 ms for the turno.
    const limites::Turno turno(plazo, std::chrono::duration_cast<std::chrono::milliseconds>(kTiempoMaximo));

    const FallaMotor danado = [&](int codigo) {
        if (codigo == motor::noEsBase)
            return noEsObra();
        // Extended result codes keep the primary code in the low byte, so masking with 0xff also
        // catches extended interrupt codes.
        if ((codigo & 0xff) == motor::interrumpido)
            return ErrorObra(QStringLiteral("El archivo «%1» no se terminó de leer en el tiempo permitido (%2 s): pide "
                                            "cálculos desmedidos, no es una obra que este programa pueda abrir.")
                                 .arg(archivo)
                                 .arg(kTiempoMaximo.count()));
        // Any other code is reported as damage, with the engine's cause.
        return ErrorObra(QStringLiteral("El archivo de obra «%1» está dañado y no se puede leer (%2).").arg(archivo, causaMotor(codigo)));
    };
    // Una sentencia que el archivo no deja preparar (le falta una tabla o una columna): no es una obra.
    const FallaMotor ajeno = [&](int) { return noEsObra(); };

    // Las dos tablas tienen que ser tablas: una vista en su lugar podría hacer cualquier cosa.
    {
        // type = 'table' keeps a view named Obra or Partidas from counting, and both names must be
        // present.
        const auto st = prepararSentencia(
            base, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('Obra', 'Partidas')", danado);
        if (!avanzar(*st, danado))
            throw danado(motor::hecho);
        if (st->entero(0) != 2)
            throw noEsObra();
    }
    plazo.revisando = true;
    // Obra's columns are fixed; those of Partidas are checked further down, once the version is
    // known.
    exigirColumnas(base, "Obra", columnasObra(), archivo);
    plazo.revisando = false;
    Obra obra;
    qlonglong versionArchivo = 1;
    {
        const auto st = prepararSentencia(base, "SELECT Nombre, Fecha, VersionFormato FROM Obra", ajeno);
        // Only the first Obra row is used; a table with no row is not an obra.
        if (!avanzar(*st, danado))
            throw noEsObra();
        const QVariant version = valorColumna(*st, 2);
        // The version must be a stored integer of at least 1.
        if (version.typeId() != QMetaType::LongLong || version.toLongLong() < 1)
            throw noEsObra();
        if (version.toLongLong() > kVersionFormatoObra)
            throw ErrorObra(QStringLiteral("La obra «%1» fue guardada por una versión más nueva del programa; "
                                           "actualícelo para abrirla.")
                                .arg(archivo));
        versionArchivo = version.toLongLong();
        plazo.revisando = true;
        exigirColumnas(base, "Partidas", columnasPartidas(versionArchivo), archivo);
        plazo.revisando = false;
        const QVariant nombre = valorColumna(*st, 0);
        if (!nombre.isNull() && (nombre.typeId() != QMetaType::QString || !textoLimpio(nombre.toString())))
            throw ErrorObra(QStringLiteral("El nombre de la obra del archivo «%1» no es un texto.").arg(archivo));
        obra.nombre = nombre.toString().left(kLargoNombreObra);
        // A NULL or unparsable date gives an invalid QDateTime.
        obra.fecha = QDateTime::fromString(valorColumna(*st, 1).toString(), Qt::ISODate);
    }
    {
        const auto st = prepararSentencia(base, "SELECT count(*) FROM Partidas", danado);
        if (!avanzar(*st, danado))
            throw danado(motor::hecho);
        // Counted before reading any row, so a file above kMaximoPartidas fails before any partida
        // is built.
        if (st->entero(0) > kMaximoPartidas)
            throw ErrorObra(QStringLiteral("El archivo «%1» tiene más de %2 partidas: no es una obra que este programa "
                                           "pueda abrir.")
                                .arg(archivo)
                                .arg(kMaximoPartidas));
    }
    const bool conAltura = versionArchivo >= 2;
    // The Altura column is selected only for version 2 or later, matching conAltura in
    // leerPartida.
    const auto st = prepararSentencia(base, conAltura ? "SELECT Orden, Familia, TipoCielorraso, IdSistema, Superficie, Longitud, Nombre, Altura "
                                                        "FROM Partidas ORDER BY Orden"
                                                      : "SELECT Orden, Familia, TipoCielorraso, IdSistema, Superficie, Longitud, Nombre "
                                                        "FROM Partidas ORDER BY Orden",
                                      ajeno);
    while (avanzar(*st, danado))
        obra.partidas.push_back(leerPartida(*st, archivo, conAltura));
    leerAberturas(base, plazo, versionArchivo, archivo, obra);
    leerPlano(base, plazo, versionArchivo, archivo, obra);
    // leerCotizacion must come before leerCotizacionCliente, which fills fields of the Cotizacion
    // returned here; the other order would lose the client data.
    obra.cotizacion = leerCotizacion(base, versionArchivo, archivo, plazo);
    leerCotizacionCliente(base, versionArchivo, archivo, plazo, obra.cotizacion);
    return obra;
} catch (const ErrorBase &e) {
    // Lo que el motor rechaza fuera de las lecturas de arriba (un valor que no se pudo enlazar).
    throw ErrorObra(QStringLiteral("El archivo de obra «%1» está dañado y no se puede leer (%2).")
                        .arg(nombreVisible(ruta), causaMotor(e.codigo())));
}

} // namespace tabicor
