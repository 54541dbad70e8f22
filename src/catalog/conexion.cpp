#include "conexion.h"

#include "basedatos/sentencia.h"
#include "error_catalogo.h"
#include "importar_mdb.h"
#include "limites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace tabicor {

namespace motor = basedatos::codigo;
using basedatos::Sentencia;

namespace {

// Un binario se lee como texto: el catálogo solo guarda números y textos.
Valor leerColumna(const Sentencia &st, int i)
{
    switch (st.tipo(i)) {
    case Sentencia::Tipo::Entero:
        return Valor(static_cast<qlonglong>(st.entero(i)));
    case Sentencia::Tipo::Real:
        return Valor(st.real(i));
    case Sentencia::Tipo::Nulo:
        return Valor();
    default:
        return Valor(st.texto(i));
    }
}

void enlazar(Sentencia &st, const QVariantList &valores)
{
    if (st.parametros() != valores.size())
        throw ErrorCatalogo(motor::fueraDeRango, QStringLiteral("la sentencia espera %1 valores y recibió %2")
                                                     .arg(st.parametros())
                                                     .arg(valores.size()));
    // Un valor que el motor no toma se dice con su mensaje, no con el de los límites.
    try {
        for (int i = 0; i < valores.size(); ++i) {
            const QVariant &v = valores[i];
            if (esNulo(v))
                st.enlazarNulo(i + 1);
            else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
                st.enlazarReal(i + 1, v.toDouble());
            else if (v.typeId() == QMetaType::QString)
                st.enlazarTexto(i + 1, v.toString());
            else
                st.enlazarEntero(i + 1, v.toLongLong());
        }
    } catch (const basedatos::ErrorBase &e) {
        throw ErrorCatalogo(e);
    }
}

} // namespace

Conexion::Conexion()
    : m_plazo(std::make_unique<limites::Plazo>())
{
}

Conexion::~Conexion()
{
    cerrar();
}

QString Conexion::rutaCatalogo(const QString &carpetaPrograma)
{
    return QDir(carpetaPrograma).filePath(nombreArchivo());
}

const QStringList &Conexion::tablasCatalogo()
{
    static const QStringList tablas = {
        QStringLiteral("Uso"), QStringLiteral("SubUso"), QStringLiteral("EspesoresFinales"),
        QStringLiteral("ResistenciaAlFuego"), QStringLiteral("AislacionAcustica"), QStringLiteral("RelacionParedes"),
        QStringLiteral("ParedesImpresion"), QStringLiteral("ParedesCalculo"), QStringLiteral("UsoRev"),
        QStringLiteral("SubUsoRev"), QStringLiteral("AlturasRev"), QStringLiteral("EspesoresRev"),
        QStringLiteral("RelacionRev"), QStringLiteral("RevestimientosImpresion"), QStringLiteral("RevestimientosCalculo"),
        QStringLiteral("UsoCiel"), QStringLiteral("Estructuras"), QStringLiteral("CielorrasoJTImpresion"),
        QStringLiteral("CielorrasoDesImpresion"), QStringLiteral("CielorrasoJTCalculo"),
        QStringLiteral("CielorrasoDesCalculo"), QStringLiteral("Templates"), QStringLiteral("TemplatesCalculo")};
    return tablas;
}

const QStringList &Conexion::tablasOpcionales()
{
    static const QStringList tablas = {QStringLiteral("LargosVenta"),      QStringLiteral("DisposicionPerfiles"),
                                       QStringLiteral("TramaCielorraso"),  QStringLiteral("PlacasVenta"),
                                       QStringLiteral("DisposicionPlacas"), QStringLiteral("PuntosPerfil"),
                                       QStringLiteral("ReglasAbertura"),   QStringLiteral("AberturasSistema"), QStringLiteral("PesoSistemas")};
    return tablas;
}

const QStringList &Conexion::tablasLeidas()
{
    static const QStringList tablas = tablasCatalogo() + tablasOpcionales();
    return tablas;
}

void Conexion::abrirCatalogo(const QString &carpetaPrograma)
{
    const QDir carpeta(carpetaPrograma);
    const QString db = carpeta.filePath(nombreArchivo());
    if (!QFileInfo::exists(db) && !QFileInfo(db).isSymLink()) {
        for (const char *nombre : {"Tabicor.mdb", "Tabicor.accdb"}) {
            const QString access = carpeta.filePath(QString::fromLatin1(nombre));
            if (QFileInfo::exists(access)) {
                abrirMdb(access);
                return;
            }
        }
    }
    abrir(db);
}

void Conexion::abrirMdb(const QString &rutaArchivo)
{
    cerrar();
    exigirArchivoComun(rutaArchivo);
    try {
        m_base.abrirEnMemoria();
    } catch (const basedatos::ErrorBase &e) {
        throw ErrorCatalogo(e);
    }
    try {
        importarMdb(rutaArchivo, m_base);
        // De acá en adelante se lee como el catálogo de archivo: nada puede cambiarlo.
        limites::aplicar(m_base, m_plazo.get());
        QStringList faltan;
        for (const QString &t : tablasCatalogo()) {
            if (!tieneTabla(t))
                faltan << t;
        }
        if (!faltan.isEmpty())
            throw ErrorCatalogo(motor::error, QStringLiteral("%1 no es un catálogo de sistemas: le faltan las tablas %2")
                                                  .arg(QFileInfo(rutaArchivo).fileName(), faltan.join(QStringLiteral(", "))));
        comprobar();
    } catch (...) {
        cerrar();
        throw;
    }
}

void Conexion::abrirImagen(const QByteArray &imagen)
{
    cerrar();
    try {
        m_base.abrirEnMemoria();
        m_base.cargarImagen(imagen, true);
    } catch (const basedatos::ErrorBase &e) {
        cerrar();
        throw ErrorCatalogo(e);
    }
    try {
        limites::aplicar(m_base, m_plazo.get());
    } catch (...) {
        cerrar();
        throw;
    }
}

bool Conexion::tieneTabla(const QString &tabla) const
{
    return !consultar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {tabla})
                .eof();
}

void Conexion::cerrar()
{
    m_base.cerrar();
    // Sin conexión no queda nada que interrumpir.
    m_plazo->interruptor = {};
}

void Conexion::fallar(const basedatos::ErrorBase &error) const
{
    const QString limite = limites::explicar(error.codigo(), *m_plazo);
    throw ErrorCatalogo(error.codigo(), limite.isEmpty() ? error.mensaje() : limite);
}

void Conexion::abrir(const QString &rutaArchivo)
{
    cerrar();
    // Un archivo que falta queda para el motor, cuyo mensaje el arranque muestra tal cual.
    const bool wal = QFileInfo::exists(rutaArchivo) && revisarArchivo(rutaArchivo);
    // Solo lectura, y nunca se crea nada al lado del archivo: un catálogo en modo WAL se lee como
    // inmutable (leerlo de otro modo pide un archivo de memoria compartida al lado), uno en modo
    // rollback solo para lectura, que no crea nada y ve igual un cambio que otro programa completa.
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(QFileInfo(rutaArchivo).absoluteFilePath(), "/")
                           + (wal ? "?immutable=1" : "?mode=ro");
    try {
        m_base.abrir(uri, basedatos::Base::Apertura::SoloLecturaUri);
    } catch (const basedatos::ErrorBase &e) {
        throw ErrorCatalogo(e);
    }
    try {
        limites::aplicar(m_base, m_plazo.get());
        comprobar();
    } catch (...) {
        cerrar();
        throw;
    }
}

void Conexion::fijarPresupuesto(std::optional<std::chrono::steady_clock::time_point> fin) const
{
    m_plazo->finTotal = fin;
}

Recordset Conexion::consultar(const QString &sql, const QVariantList &valores) const
{
    if (m_observador)
        m_observador(sql, valores);
    if (!abierta())
        throw ErrorCatalogo(motor::malUso, QStringLiteral("el catálogo no está abierto"));
    const limites::Turno turno(*m_plazo);
    Recordset rs;
    try {
        Sentencia st(m_base, sql, Sentencia::Resto::Ignorar);
        enlazar(st, valores);
        const int n = st.columnas();
        for (int i = 0; i < n; ++i)
            rs.m_nombres << st.nombreColumna(i);
        while (st.avanzar()) {
            if (rs.m_filas.size() >= static_cast<size_t>(limites::kFilas))
                throw ErrorCatalogo(motor::demasiadoGrande, QStringLiteral("la consulta dio más de %1 filas y se detuvo; "
                                                              "el catálogo tiene más datos de los que el programa admite")
                                                   .arg(limites::kFilas));
            std::vector<Valor> fila;
            fila.reserve(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i)
                fila.push_back(leerColumna(st, i));
            rs.m_filas.push_back(std::move(fila));
        }
    } catch (const basedatos::ErrorBase &e) {
        fallar(e);
    }
    rs.m_pos = 0;
    rs.m_abierto = true;
    return rs;
}

Valor Conexion::evaluar(const QString &sql) const
{
    if (m_observador)
        m_observador(sql, {});
    if (!abierta())
        throw ErrorCatalogo(motor::malUso, QStringLiteral("el catálogo no está abierto"));
    const limites::Turno turno(*m_plazo);
    try {
        Sentencia st(m_base, sql);
        if (!st.soloLectura())
            throw ErrorCatalogo(motor::noAutorizado, QStringLiteral("la expresión intenta modificar el catálogo"));
        if (!st.avanzar())
            throw ErrorCatalogo(QStringLiteral("la expresión no dio ningún valor (¿la tabla Uso está vacía?)"));
        return leerColumna(st, 0);
    } catch (const basedatos::ErrorBase &e) {
        fallar(e);
    }
}

void Conexion::recorrer(const QString &sql, const std::function<void(const Sentencia &)> &fila) const
{
    const limites::Turno turno(*m_plazo);
    try {
        Sentencia st(m_base, sql);
        while (st.avanzar())
            fila(st);
    } catch (const basedatos::ErrorBase &e) {
        fallar(e);
    }
}

QVariant valorParametro(const QString &texto)
{
    if (texto.size() > kLargoMaximoNumero)
        return texto;
    bool ok = false;
    const qlonglong entero = texto.toLongLong(&ok);
    if (ok)
        return entero;
    const double real = texto.toDouble(&ok);
    if (ok)
        return real;
    return texto;
}

} // namespace tabicor
