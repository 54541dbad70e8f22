#include "apoyo_nucleo.h"

#include "obra/obra.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace prueba {

void prepararLocalidad(const char *localidad)
{
    QLocale::setDefault(QLocale(QString::fromLatin1(localidad)));
}

QString esquemaCatalogo()
{
    QFile f(QStringLiteral(TABICOR_DIR_FUENTES "/data/esquema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no se encuentra data/esquema.sql");
    return QString::fromUtf8(f.readAll())
           + QStringLiteral("\nCREATE TABLE IF NOT EXISTS ParedesCalculo (Id INTEGER PRIMARY KEY, Id_TemplateCalculo INTEGER, Tasa REAL);"
                            "\nCREATE TABLE IF NOT EXISTS RevestimientosCalculo (Id INTEGER PRIMARY KEY, Id_TemplateCalculo INTEGER, Tasa REAL);"
                            "\nCREATE TABLE IF NOT EXISTS CielorrasoJTCalculo (Id INTEGER PRIMARY KEY, Id_TemplateCalculo INTEGER, Tasa REAL);"
                            "\nCREATE TABLE IF NOT EXISTS CielorrasoDesCalculo (Id INTEGER PRIMARY KEY, Id_TemplateCalculo INTEGER, Tasa REAL);\n");
}

QByteArray huella(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

CatalogoPrueba::CatalogoPrueba(const QString &sql, bool conEsquema)
{
    m_carpeta = m_dir.path();
    ejecutar((conEsquema ? esquemaCatalogo() : QString()) + sql);
}

QString CatalogoPrueba::archivo() const
{
    return tabicor::Conexion::rutaCatalogo(m_carpeta);
}

void ejecutarSql(const QString &ruta, const QString &sql)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(ruta).constData(), &db), SQLITE_OK);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString mensaje = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(mensaje));
}

void exigirObraRechazada(const QString &ruta, const QString &sql, const QString &mensaje)
{
    ejecutarSql(ruta, sql);
    try {
        tabicor::abrirObra(ruta);
        QFAIL("abrió un archivo malo");
    } catch (const tabicor::ErrorObra &e) {
        QVERIFY2(e.mensaje().contains(mensaje), qPrintable(e.mensaje()));
    }
}

void CatalogoPrueba::ejecutar(const QString &sql) const
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(archivo()).constData(), &db) != SQLITE_OK)
        qFatal("no se pudo crear el catálogo de prueba");
    char *error = nullptr;
    // Los catálogos de prueba se tiran: no hace falta esperar al disco tras cada sentencia.
    sqlite3_exec(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY", nullptr, nullptr, nullptr);
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QByteArray msg = QByteArray("SQL de prueba: ") + (error ? error : "?");
        sqlite3_free(error);
        sqlite3_close(db);
        qFatal("%s", msg.constData());
    }
    sqlite3_close(db);
}

Sentencias::Sentencias(tabicor::Conexion &cn) : m_cn(cn)
{
    m_cn.setObservador([this](const QString &sql, const QVariantList &valores) {
        m_textos << sql;
        m_valores.push_back(valores);
    });
}

Sentencias::~Sentencias()
{
    m_cn.setObservador({});
}

void Sentencias::olvidar()
{
    m_textos.clear();
    m_valores.clear();
}

SalidaPrograma correrPrograma(const QString &programa, const QStringList &argumentos, const QProcessEnvironment &entorno,
                              int esperaMs)
{
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.start(programa, argumentos);
    SalidaPrograma s;
    if (!p.waitForFinished(esperaMs)) {
        p.kill();
        p.waitForFinished();
        return s;
    }
    s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    s.salida = QString::fromUtf8(p.readAllStandardOutput());
    s.errores = QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return s;
}

QString textoPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

DiscoChico::DiscoChico()
{
    if (::geteuid() != 0) {
        m_motivo = QStringLiteral("montar un tmpfs pequeño pide ser root (en CI las pruebas corren como root)");
        return;
    }
    const int rc = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                               QStringLiteral("size=256k"), QStringLiteral("tmpfs"), m_base.path()});
    if (rc != 0)
        m_motivo = QStringLiteral("no se pudo montar un tmpfs (mount devolvió %1): el sistema no lo permite").arg(rc);
    else
        m_montado = true;
}

DiscoChico::~DiscoChico()
{
    if (m_montado)
        QProcess::execute(QStringLiteral("umount"), {m_base.path()});
}

QString DiscoChico::ruta(const QString &nombre) const
{
    return QDir(m_base.path()).filePath(nombre);
}

bool DiscoChico::llenar() const
{
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(m_base.path()).constData(), &st) != 0)
        return false;
    const qint64 libre = qint64(st.f_bavail) * qint64(st.f_bsize);
    QFile relleno(ruta(QStringLiteral("relleno")));
    return relleno.open(QIODevice::WriteOnly) && relleno.write(QByteArray(libre - 16 * 1024, 'r')) == libre - 16 * 1024
           && relleno.flush();
}

} // namespace prueba
