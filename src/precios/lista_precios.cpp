/*
 * Keeps the user's price list in memory as a vector of prices plus a hash from product key to
 * vector index, and moves it to and from an SQLite file. Reading loads the whole file into memory,
 * opens it as an image through Conexion, and checks schema, version, settings, labor rows and
 * every price before accepting any of it. Writing builds a fresh in-memory database, serializes it
 * and hands the bytes to escribirArchivoEntero. guardarCambiosListaPrecios holds an exclusive
 * flock on the folder while it rereads the file, merges our changes over it with combinarListas
 * and writes the result, so two instances saving at once do not drop each other's edits.
 */
#include "lista_precios.h"

#include "basedatos/base.h"
#include "basedatos/sentencia.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "obra/archivo_entero.h"
#include "obra/consolidacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tabicor {

// The QString is kept next to the std::string given to runtime_error, so mensaje() returns the
// original text without decoding what().
ErrorPrecios::ErrorPrecios(const QString &mensaje) : std::runtime_error(mensaje.toStdString()), m_mensaje(mensaje) {}

namespace {

// El precio de la familia dentro de la mano de obra: una sola elección para leer y para fijar.
template <class Mano>
auto &deLaFamilia(Mano &mano, Familia familia)
{
    // The template lets one switch serve both sides: a const ManoDeObra yields a const reference
    // for deFamilia, a non-const one a writable reference for fijar. Cielorrasos, and any value no
    // case matches, fall through to cielorrasos, so a reference is always returned.
    switch (familia) {
    case Familia::Paredes:
        return mano.paredes;
    case Familia::Revestimientos:
        return mano.revestimientos;
    case Familia::Cielorrasos:
        break;
    }
    return mano.cielorrasos;
}

} // namespace

std::optional<Centavos> ManoDeObra::deFamilia(Familia familia) const
{
    return deLaFamilia(*this, familia);
}

// Passing std::nullopt clears the family's price.
void ManoDeObra::fijar(Familia familia, std::optional<Centavos> valor)
{
    deLaFamilia(*this, familia) = valor;
}

const PrecioMaterial *ListaPrecios::buscar(const QString &material, const QString &medida) const
{
    const auto it = m_indice.constFind(claveProducto(material, medida));
    // The pointer points into m_precios, so a later fijar that appends or any quitar can leave it
    // dangling.
    return it == m_indice.cend() ? nullptr : &m_precios[it.value()];
}

void ListaPrecios::fijar(const PrecioMaterial &precio)
{
    const QString k = claveProducto(precio.material, precio.medida);
    const auto it = m_indice.constFind(k);
    // A known key is replaced in place and keeps its position; a new one is appended, its index
    // being the size before the push.
    if (it != m_indice.cend()) {
        m_precios[it.value()] = precio;
        return;
    }
    m_indice.insert(k, m_precios.size());
    m_precios.push_back(precio);
}

void ListaPrecios::quitar(const QString &material, const QString &medida)
{
    const QString k = claveProducto(material, medida);
    // Removing a product that is not in the list does nothing.
    if (!m_indice.contains(k))
        return;
    m_precios.erase(m_precios.begin() + static_cast<std::ptrdiff_t>(m_indice.value(k)));
    // Erasing shifts every later price down by one, so the stored indices past it would be off by
    // one; the whole index is rebuilt, which costs a pass over the list per removal.
    m_indice.clear();
    for (size_t i = 0; i < m_precios.size(); ++i)
        m_indice.insert(claveProducto(m_precios[i].material, m_precios[i].medida), i);
}

bool ListaPrecios::esViejo(const QDate &fecha, const QDate &hoy) const
{
    // An invalid date always counts as old. With diasVigencia 30 and a price dated 1 March, on 31
    // March daysTo is 30, not over 30, so it is fresh; on 1 April it is 31 and old. A future date
    // gives a negative count and is never old.
    return !fecha.isValid() || fecha.daysTo(hoy) > diasVigencia;
}

QString rutaListaPrecios()
{
    // The folder may not exist yet; guardarListaPrecios creates it before writing.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("precios.db"));
}

namespace {

// Written into Ajustes on every save; leer refuses a file with a greater number and accepts equal
// or lower ones.
constexpr int kVersionFormato = 1;
// Una lista de cincuenta mil productos ocupa unos pocos MB; más que esto no se lee.
constexpr qint64 kTamanoMaximo = 32LL * 1024 * 1024;

// Exactly three tables and no other objects, which is what leer checks for by name.
const char *const kEsquema =
    "CREATE TABLE Ajustes (Nombre TEXT PRIMARY KEY, Valor INTEGER NOT NULL);"
    "CREATE TABLE ManoDeObra (Familia TEXT PRIMARY KEY, Centavos INTEGER NOT NULL);"
    "CREATE TABLE Precios (Material TEXT NOT NULL, Medida TEXT NOT NULL, Centavos INTEGER NOT NULL,"
    " Moneda TEXT NOT NULL, Fecha TEXT NOT NULL, Proveedor TEXT NOT NULL);";

// Only a value of string type passes, so a number or blob stored in a text column is refused. It
// must be at most kLargoTextoPrecio characters with no control characters, lone surrogates or
// replacement characters; with vacioVale false a blank or whitespace-only text also fails.
bool textoLimpio(const Valor &v, bool vacioVale = true)
{
    if (v.typeId() != QMetaType::QString)
        return false;
    const QString t = v.toString();
    if (t.size() > kLargoTextoPrecio || (!vacioVale && t.trimmed().isEmpty()))
        return false;
    for (const QChar c : t)
        if (c.category() == QChar::Other_Control || c.isSurrogate() || c == QChar::ReplacementCharacter)
            return false;
    return true;
}

std::optional<Centavos> centavosValidos(const Valor &v)
{
    // Only an integer-typed value passes, and only from 0 to kPrecioMaximo inclusive.
    if (v.typeId() != QMetaType::LongLong)
        return std::nullopt;
    const qlonglong c = v.toLongLong();
    if (c < 0 || c > kPrecioMaximo)
        return std::nullopt;
    return c;
}

// Checks run in a fixed order and the first problem throws; whatever was already put into lista is
// discarded by the caller, which propagates the exception.
void leer(const Conexion &cn, ListaPrecios &lista, const QString &nombre)
{
    auto mala = [&nombre](const QString &que) {
        return ErrorPrecios(QStringLiteral("La lista de precios «%1» no se puede usar: %2.").arg(nombre, que));
    };
    // Exactamente las tres tablas, y nada que corra solo al leer (vistas, disparadores).
    QStringList tablas;
    // The TEXT PRIMARY KEY columns make SQLite create sqlite_autoindex entries, which are left out
    // here; ordering by name lets the names be compared against the alphabetical list below. Any
    // index, view or trigger fails the type test.
    const Recordset esquema = cn.consultar(QStringLiteral("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite_autoindex%' ORDER BY name"));
    Recordset rs = esquema;
    for (; !rs.eof(); rs.moveNext()) {
        if (textoValor(rs.campo(0)) != u"table")
            throw mala(QStringLiteral("tiene objetos que no son tablas (%1)").arg(textoValor(rs.campo(1))));
        tablas << textoValor(rs.campo(1));
    }
    // The list must match exactly, so a missing or an extra table both fail.
    if (tablas != QStringList{QStringLiteral("Ajustes"), QStringLiteral("ManoDeObra"), QStringLiteral("Precios")})
        throw mala(QStringLiteral("no tiene las tablas de una lista de precios de este programa"));

    const Recordset version = cn.consultar(QStringLiteral("SELECT Valor FROM Ajustes WHERE Nombre = 'VersionFormato'"));
    if (version.eof() || !esEntero(version.campo(0)))
        throw mala(QStringLiteral("no dice la versión de su formato"));
    if (version.campo(0).toLongLong() > kVersionFormato)
        throw mala(QStringLiteral("la escribió una versión más nueva del programa"));
    // DiasVigencia is optional: without the row the list keeps kDiasVigenciaPredeterminados.
    const Recordset dias = cn.consultar(QStringLiteral("SELECT Valor FROM Ajustes WHERE Nombre = 'DiasVigencia'"));
    if (!dias.eof()) {
        const Valor d = dias.campo(0);
        if (!esEntero(d) || d.toLongLong() < 1 || d.toLongLong() > kDiasVigenciaMaximos)
            throw mala(QStringLiteral("los días que vale un precio no están entre 1 y %1").arg(kDiasVigenciaMaximos));
        lista.diasVigencia = static_cast<int>(d.toLongLong());
    }

    for (Recordset mo = cn.consultar(QStringLiteral("SELECT Familia, Centavos FROM ManoDeObra")); !mo.eof(); mo.moveNext()) {
        const QString codigo = textoValor(mo.campo(0));
        const std::optional<Familia> familia = familiaDeCodigo(codigo);
        const std::optional<Centavos> c = centavosValidos(mo.campo(1));
        // An unknown family code or an invalid amount aborts the whole read; the code is cut to 20
        // characters for the message.
        if (!familia || !c)
            throw mala(QStringLiteral("la mano de obra de la familia «%1» no tiene sentido").arg(codigo.left(20)));
        lista.manoDeObra.fijar(*familia, c);
    }

    // The count is checked before any row is read, so an oversized table is refused without
    // building it in memory.
    const Recordset cuenta = cn.consultar(QStringLiteral("SELECT count(*) FROM Precios"));
    if (cuenta.campo(0).toLongLong() > kMaximoPrecios)
        throw mala(QStringLiteral("tiene más de %1 precios").arg(kMaximoPrecios));
    // Rows are numbered from 1 in rowid order, the order imagen wrote them, so the message names
    // the Nth price.
    int fila = 0;
    for (Recordset p = cn.consultar(QStringLiteral("SELECT Material, Medida, Centavos, Moneda, Fecha, Proveedor FROM Precios ORDER BY rowid"));
         !p.eof(); p.moveNext()) {
        ++fila;
        auto malaFila = [&](const QString &que) { return mala(QStringLiteral("el precio %1 %2").arg(fila).arg(que)); };
        // Material must be non-blank; medida, moneda and proveedor may be empty. The date column
        // is not checked here but must parse as an ISO date below.
        if (!textoLimpio(p.campo(0), false) || !textoLimpio(p.campo(1)) || !textoLimpio(p.campo(3)) || !textoLimpio(p.campo(5)))
            throw malaFila(QStringLiteral("tiene un texto que no es texto"));
        const std::optional<Centavos> c = centavosValidos(p.campo(2));
        if (!c)
            throw malaFila(QStringLiteral("no está entre 0 y %1").arg(textoImporte(kPrecioMaximo)));
        const QDate fecha = QDate::fromString(textoValor(p.campo(4)), Qt::ISODate);
        if (!fecha.isValid())
            throw malaFila(QStringLiteral("no tiene una fecha válida"));
        PrecioMaterial precio{textoValor(p.campo(0)), textoValor(p.campo(1)), *c, textoValor(p.campo(3)), fecha,
                              textoValor(p.campo(5))};
        // fijar would silently replace a repeated key, so a duplicate is caught here first.
        if (lista.buscar(precio.material, precio.medida))
            throw malaFila(QStringLiteral("repite el producto «%1 %2»").arg(precio.material, precio.medida));
        lista.fijar(precio);
    }
}

using basedatos::Sentencia;

// Inserta una fila con valores enlazados: enteros (qlonglong) o texto.
void insertar(Sentencia &st, const QVariantList &valores)
{
    // Resetting first lets one prepared statement be reused for every row. Parameters are 1-based,
    // and anything that is not a qlonglong is bound as text through toString, which is why callers
    // wrap integers in qlonglong.
    st.reiniciar();
    for (int i = 0; i < valores.size(); ++i) {
        if (valores[i].typeId() == QMetaType::LongLong)
            st.enlazarEntero(i + 1, valores[i].toLongLong());
        else
            st.enlazarTexto(i + 1, valores[i].toString());
    }
    st.avanzar();
}

// Lanza ErrorBase con el mensaje del motor.
QByteArray imagen(const ListaPrecios &lista)
{
    // Prices are inserted in vector order, so reading back by rowid restores the same order; only
    // families with a labor price get a row.
    basedatos::Base base;
    base.abrirEnMemoria();
    base.ejecutar(kEsquema);
    // One transaction for all inserts; if an insert throws, COMMIT is never reached and the
    // in-memory database is simply dropped.
    base.ejecutar("BEGIN");
    {
        Sentencia ajuste(base, "INSERT INTO Ajustes (Nombre, Valor) VALUES (?, ?)");
        insertar(ajuste, {QStringLiteral("VersionFormato"), qlonglong(kVersionFormato)});
        insertar(ajuste, {QStringLiteral("DiasVigencia"), qlonglong(lista.diasVigencia)});
        Sentencia mano(base, "INSERT INTO ManoDeObra (Familia, Centavos) VALUES (?, ?)");
        for (const Familia familia : {Familia::Paredes, Familia::Revestimientos, Familia::Cielorrasos})
            if (const std::optional<Centavos> c = lista.manoDeObra.deFamilia(familia))
                insertar(mano, {codigoFamilia(familia), qlonglong(*c)});
        Sentencia precio(base, "INSERT INTO Precios (Material, Medida, Centavos, Moneda, Fecha, Proveedor) VALUES (?, ?, ?, ?, ?, ?)");
        for (const PrecioMaterial &p : lista.precios())
            insertar(precio, {p.material, p.medida, qlonglong(p.centavos), p.moneda,
                              p.fecha.toString(Qt::ISODate), p.proveedor});
    }
    base.ejecutar("COMMIT");
    try {
        return base.serializar();
    } catch (const basedatos::ErrorBase &) {
        throw ErrorPrecios(QStringLiteral("no alcanzó la memoria para armar la lista"));
    }
}

} // namespace

ListaPrecios abrirListaPrecios(const QString &ruta)
{
    ListaPrecios lista;
    const QFileInfo info(ruta);
    const QString nombre = QDir::toNativeSeparators(info.absoluteFilePath());
    // A missing path returns an empty list; a dangling symlink is not taken as missing and is
    // refused by the next check.
    if (!info.exists() && !info.isSymLink())
        return lista;
    if (!info.isFile())
        throw ErrorPrecios(QStringLiteral("La lista de precios «%1» no es un archivo común.").arg(nombre));
    // The size is checked once before opening and again on the bytes read, in case the file grew
    // in between: reading the limit plus one byte and getting that many means it is too large.
    if (info.size() > kTamanoMaximo)
        throw ErrorPrecios(QStringLiteral("La lista de precios «%1» pesa %2 MB; una lista de precios no pasa de %3 MB.")
                               .arg(nombre).arg(info.size() / (1024 * 1024)).arg(kTamanoMaximo / (1024 * 1024)));
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorPrecios(QStringLiteral("No se pudo leer la lista de precios «%1»: %2.").arg(nombre, archivo.errorString()));
    const QByteArray bytes = archivo.read(kTamanoMaximo + 1);
    if (bytes.size() > kTamanoMaximo)
        throw ErrorPrecios(QStringLiteral("La lista de precios «%1» es demasiado grande.").arg(nombre));
    // ErrorPrecios thrown by leer passes through unchanged; only catalog errors from opening or
    // querying the image are translated.
    try {
        Conexion cn;
        cn.abrirImagen(bytes);
        leer(cn, lista, nombre);
    } catch (const ErrorCatalogo &e) {
        // El texto del motor está en inglés: al usuario, la causa en castellano.
        throw ErrorPrecios(QStringLiteral("La lista de precios «%1» no se puede usar: %2.")
                               .arg(nombre, e.codigoDelMotor() ? basedatos::causaMotor(e.codigo()) : e.descripcion()));
    }
    return lista;
}

// The image is built completely before the disk is touched, so a failure there leaves the old file
// as it was.
void guardarListaPrecios(const ListaPrecios &lista, const QString &ruta)
{
    const QFileInfo destino(ruta);
    const QString nombre = QDir::toNativeSeparators(destino.absoluteFilePath());
    auto falla = [&nombre](const QString &porque) {
        return ErrorPrecios(QStringLiteral("No se pudo guardar la lista de precios en «%1»: %2.").arg(nombre, porque));
    };
    QByteArray bytes;
    try {
        bytes = imagen(lista);
    } catch (const ErrorPrecios &e) {
        // The short reason from imagen is wrapped with the file's path.
        throw falla(e.mensaje());
    } catch (const basedatos::ErrorBase &e) {
        throw falla(basedatos::causaMotor(e.codigo()));
    }
    if (!QDir().mkpath(destino.absolutePath()))
        throw falla(QStringLiteral("no se pudo crear la carpeta"));
    try {
        escribirArchivoEntero(ruta, bytes);
    } catch (const ErrorArchivo &e) {
        throw ErrorPrecios(e.mensaje());
    }
}

namespace {

// Mientras vive, ninguna otra instancia del programa lee y guarda la lista de la misma carpeta:
// un candado del sistema sobre la carpeta, que se suelta solo si el programa muere.
class CandadoCarpeta
{
public:
    // The folder itself is opened read-only; if that fails m_fd is -1, the loop never runs and
    // trabado stays false. Fifty non-blocking tries 40 ms apart give up after about two seconds.
    // O_CLOEXEC keeps child processes from inheriting the descriptor and with it the lock.
    explicit CandadoCarpeta(const QString &carpeta)
        : m_fd(::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        // Otra instancia guarda en milisegundos: se espera un rato y no para siempre.
        for (int intento = 0; m_fd >= 0 && intento < 50; ++intento) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                m_trabado = true;
                return;
            }
            QThread::msleep(40);
        }
    }
    ~CandadoCarpeta()
    {
        if (m_fd >= 0)
            ::close(m_fd); // suelta el candado
    }
    bool trabado() const { return m_trabado; }

private:
    // -1 when the folder could not be opened.
    int m_fd;
    bool m_trabado = false;
};

} // namespace

// A three-way merge. If base has A at 100, nuestra 120 and the file 110, the file gets 120; if
// nuestra still has 100, the file's 110 stays. A product in base but missing from nuestra is
// removed from the file even if another instance changed it, and one present only in the file is
// kept. A family's labor, including a cleared one, and the validity days overwrite the file only
// when ours differs from base.
ListaPrecios combinarListas(const ListaPrecios &base, const ListaPrecios &nuestra, ListaPrecios enArchivo)
{
    for (const PrecioMaterial &p : nuestra.precios()) {
        const PrecioMaterial *antes = base.buscar(p.material, p.medida);
        // Equality covers every field, so a change of date or supplier alone counts as a change.
        if (!antes || !(*antes == p))
            enArchivo.fijar(p);
    }
    for (const PrecioMaterial &p : base.precios())
        if (!nuestra.buscar(p.material, p.medida))
            enArchivo.quitar(p.material, p.medida);
    for (const Familia familia : {Familia::Paredes, Familia::Revestimientos, Familia::Cielorrasos})
        if (nuestra.manoDeObra.deFamilia(familia) != base.manoDeObra.deFamilia(familia))
            enArchivo.manoDeObra.fijar(familia, nuestra.manoDeObra.deFamilia(familia));
    if (nuestra.diasVigencia != base.diasVigencia)
        enArchivo.diasVigencia = nuestra.diasVigencia;
    return enArchivo;
}

ListaPrecios guardarCambiosListaPrecios(const ListaPrecios &base, const ListaPrecios &nueva, const QString &ruta)
{
    const QString carpeta = QFileInfo(ruta).absolutePath();
    // The folder must exist before the lock can open it.
    if (!QDir().mkpath(carpeta))
        throw ErrorPrecios(QStringLiteral("No se pudo guardar la lista de precios en «%1»: no se pudo crear la carpeta.")
                               .arg(QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath())));
    const CandadoCarpeta candado(carpeta);
    if (!candado.trabado())
        throw ErrorPrecios(QStringLiteral("Otra ventana del programa está guardando la lista de precios y no terminó. "
                                          "Pruebe de nuevo en un momento."));
    // The reread, merge and write all happen under the lock, which is released when candado is
    // destroyed on return. An unreadable file throws here and blocks the save. The returned list
    // is what is now on disk and can serve as the next base.
    const ListaPrecios combinada = combinarListas(base, nueva, abrirListaPrecios(ruta));
    guardarListaPrecios(combinada, ruta);
    return combinada;
}

} // namespace tabicor
