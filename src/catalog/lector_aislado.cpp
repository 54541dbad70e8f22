// La lectura de un archivo de Access en otro proceso: la biblioteca que lo analiza puede ciclar
// para siempre, tomar toda la memoria o caerse con un archivo dañado, y nada de eso puede llegar al
// programa. El lector (tabicor-lector-mdb, junto al programa) devuelve la base entera por su
// salida; aquí se espera un tiempo acotado, se guarda una cantidad acotada de lo que dice y se lo
// mata al pasar un límite.
#include "importar_mdb.h"

#include "basedatos/base.h"
#include "error_catalogo.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cstring>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace tabicor {

namespace {

namespace motor = basedatos::codigo;

// Tiempo de reloj de la lectura; el lector se pone él mismo sus topes de memoria y de procesador.
constexpr int kMilisegundos = 3000;
// La copia más grande que se acepta, y lo que se guarda de los avisos del lector.
constexpr qsizetype kCopiaMaxima = 256LL * 1024 * 1024;
constexpr qsizetype kAvisosMaximos = 512;

[[noreturn]] void danado(const QString &ruta, const QString &motivo)
{
    throw ErrorCatalogo(motor::danado, QStringLiteral("el archivo de Access %1 está dañado: %2")
                                            .arg(QFileInfo(ruta).fileName(), motivo));
}

QString rutaLector()
{
#ifdef Q_OS_WIN
    const QString nombre = QStringLiteral("tabicor-lector-mdb.exe");
#else
    const QString nombre = QStringLiteral("tabicor-lector-mdb");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(nombre);
}

} // namespace

void importarMdb(const QString &rutaMdb, basedatos::Base &destino)
{
    if (!QFileInfo::exists(rutaMdb))
        throw ErrorCatalogo(motor::noAbre, QStringLiteral("no existe el archivo %1").arg(rutaMdb));
    if (!lectorMdbDisponible())
        importarMdbEnProceso(rutaMdb, destino); // dice que esta compilación no puede leerlo
    const QString lector = rutaLector();
    if (!QFileInfo(lector).isExecutable())
        throw ErrorCatalogo(motor::noAbre, QStringLiteral("falta el lector de archivos de Access (%1) junto al programa")
                                                 .arg(QFileInfo(lector).fileName()));

    QProcess proceso;
    proceso.setStandardInputFile(QProcess::nullDevice());
    proceso.start(lector, {QFileInfo(rutaMdb).absoluteFilePath()}, QIODevice::ReadOnly);
    if (!proceso.waitForStarted(kMilisegundos))
        throw ErrorCatalogo(motor::noAbre, QStringLiteral("no se pudo preparar la lectura del archivo de Access"));

    // Las dos salidas se vacían juntas (un lector trabado escribiendo avisos nunca terminaría); lo
    // que pasa los límites se descarta.
    const QDeadlineTimer plazo(kMilisegundos);
    QByteArray copia;
    QByteArray dicho;
    bool vencido = false;
    bool excedido = false;
    for (;;) {
        const bool termino = proceso.waitForFinished(qMin<qint64>(50, qMax<qint64>(1, plazo.remainingTime())));
        const QByteArray trozo = proceso.readAllStandardOutput();
        if (copia.size() + trozo.size() > kCopiaMaxima) {
            excedido = true;
            break;
        }
        copia.append(trozo);
        const QByteArray aviso = proceso.readAllStandardError();
        if (dicho.size() < kAvisosMaximos)
            dicho.append(aviso.left(kAvisosMaximos - dicho.size()));
        if (termino || proceso.state() == QProcess::NotRunning)
            break;
        if (plazo.hasExpired()) {
            vencido = true;
            break;
        }
    }
    // Termine como termine antes la espera, el lector no la sobrevive.
    if (proceso.state() != QProcess::NotRunning) {
        proceso.kill();
        proceso.waitForFinished(kMilisegundos);
    }
    const bool cayo = proceso.exitStatus() == QProcess::CrashExit;
    const int codigo = proceso.exitCode();

    if (!dicho.isEmpty() && (vencido || excedido || cayo || codigo != 0))
        qInfo().noquote() << QStringLiteral("El lector de archivos de Access dijo (primeros %1 bytes):\n").arg(dicho.size())
                                 + QString::fromLocal8Bit(dicho);
    if (vencido)
        danado(rutaMdb, QStringLiteral("su lectura no terminó en %1 segundos y se detuvo").arg(kMilisegundos / 1000));
    if (excedido)
        danado(rutaMdb, QStringLiteral("su lectura dio más de %1 MB de datos y se detuvo").arg(kCopiaMaxima / (1024 * 1024)));
#ifdef Q_OS_UNIX
    // En Unix el código de un proceso que cayó es la señal que lo terminó.
    if (cayo && codigo == SIGXCPU)
        danado(rutaMdb, QStringLiteral("su lectura superó el tiempo permitido y se detuvo"));
#endif
    if (cayo)
        danado(rutaMdb, QStringLiteral("el lector falló al leerlo o necesitó más memoria de la permitida"));
    if (codigo != 0 || copia.isEmpty())
        danado(rutaMdb, QStringLiteral("el lector no pudo terminar de leerlo (código %1)").arg(codigo));

    if (copia.front() == 'E') {
        int codigoSqlite = motor::danado;
        if (copia.size() >= 1 + qsizetype(sizeof codigoSqlite))
            std::memcpy(&codigoSqlite, copia.constData() + 1, sizeof codigoSqlite);
        throw ErrorCatalogo(codigoSqlite, QString::fromUtf8(copia.mid(1 + sizeof codigoSqlite)));
    }
    copia.remove(0, 1);
    try {
        destino.cargarImagen(copia, false);
    } catch (const basedatos::ErrorBase &e) {
        if (e.codigo() == motor::sinMemoria)
            danado(rutaMdb, QStringLiteral("su copia no cabe en la memoria permitida"));
        throw ErrorCatalogo(e);
    }
}

} // namespace tabicor
