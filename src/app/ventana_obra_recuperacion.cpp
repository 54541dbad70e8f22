// La copia de la obra abierta que se escribe sola mientras tiene cambios sin guardar, y que se
// ofrece al volver a abrir el programa si se cerró sin terminar (un corte de luz, un cuelgue).
#include "ventana_obra.h"

#include "obra/archivo_entero.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>

namespace tabicor {

namespace {

QString carpetaRecuperacion()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString rutaRecuperacion()
{
    return QDir(carpetaRecuperacion()).filePath(QStringLiteral("recuperacion.obra"));
}

// Junto a la copia, el archivo de donde vino la obra (vacío si nunca se guardó).
QString rutaOrigen()
{
    return QDir(carpetaRecuperacion()).filePath(QStringLiteral("recuperacion.origen"));
}

// Una sola copia, de un solo programa abierto a la vez: el que tiene el cerrojo la escribe, y lo
// tiene mientras su obra tiene cambios sin guardar. El cerrojo de un programa que murió queda
// viejo y el siguiente lo toma.
std::unique_ptr<QLockFile> cerrojo;

bool tomarCerrojo()
{
    if (!cerrojo) {
        if (!QDir().mkpath(carpetaRecuperacion()))
            return false;
        cerrojo = std::make_unique<QLockFile>(QDir(carpetaRecuperacion()).filePath(QStringLiteral("recuperacion.cerrojo")));
        cerrojo->setStaleLockTime(0); // solo es viejo si su programa ya no corre
    }
    return cerrojo->isLocked() || cerrojo->tryLock(0);
}

// Borra la copia y deja el lugar a otro programa abierto.
void borrarRecuperacion()
{
    QFile::remove(rutaRecuperacion());
    QFile::remove(rutaOrigen());
    if (cerrojo && cerrojo->isLocked())
        cerrojo->unlock();
}

} // namespace

bool hayObraPorRecuperar()
{
    return QFileInfo::exists(rutaRecuperacion()) && tomarCerrojo();
}

void VentanaObra::crearAutoguardado()
{
    m_autoguardado = new QTimer(this);
    m_autoguardado->setSingleShot(true);
    m_autoguardado->setInterval(intervaloAutoguardado);
    connect(m_autoguardado, &QTimer::timeout, this, &VentanaObra::autoguardar);
}

void VentanaObra::programarAutoguardado()
{
    if (m_modificada) {
        m_autoguardado->setInterval(intervaloAutoguardado);
        if (!m_autoguardado->isActive())
            m_autoguardado->start();
    } else {
        m_autoguardado->stop();
        if (cerrojo && cerrojo->isLocked())
            borrarRecuperacion();
    }
}

void VentanaObra::autoguardar()
{
    if (!m_modificada || !tomarCerrojo())
        return;
    try {
        guardarObra(m_obra, rutaRecuperacion());
        escribirArchivoEntero(rutaOrigen(), m_ruta.toUtf8());
    } catch (const ErrorObra &) {
        // Una copia que no se pudo escribir no interrumpe al usuario: se intenta con el próximo cambio.
    } catch (const ErrorArchivo &) {
    }
}

bool VentanaObra::ofrecerRecuperacion()
{
    if (!hayObraPorRecuperar())
        return false;
    Obra leida;
    try {
        leida = abrirObra(rutaRecuperacion());
    } catch (const ErrorObra &e) {
        avisar(QStringLiteral("Había una copia de una obra sin guardar, pero no se puede usar: %1").arg(e.mensaje()));
        borrarRecuperacion();
        return false;
    }
    QFile origen(rutaOrigen());
    QString ruta;
    if (origen.size() < 4096 && origen.open(QIODevice::ReadOnly))
        ruta = QString::fromUtf8(origen.readAll());
    const QString nombre = !leida.nombre.isEmpty() ? QStringLiteral("«%1»").arg(leida.nombre)
                           : ruta.isEmpty()        ? QStringLiteral("sin nombre")
                                                   : QStringLiteral("«%1»").arg(QFileInfo(ruta).fileName());
    const QString partidas = leida.partidas.size() == 1 ? QStringLiteral("1 partida")
                                                        : QStringLiteral("%1 partidas").arg(leida.partidas.size());
    // La fecha en números: el nombre del mes saldría en el idioma del sistema, no en castellano.
    const QString cuando = QFileInfo(rutaRecuperacion()).lastModified().toString(QStringLiteral("dd/MM/yyyy 'a las' HH:mm"));
    const QString texto = QStringLiteral("El programa se cerró sin guardar los cambios de la obra %1 (%2, copia del %3).\n\n"
                                         "¿Desea recuperarlos? Si no, la copia se borra.")
                              .arg(nombre, partidas, cuando);
    if (!preguntarRecuperar(texto)) {
        borrarRecuperacion();
        return false;
    }
    // La obra vuelve con los cambios y con su archivo, pero sin guardar: el asterisco lo dice.
    const QString conArchivo = QFileInfo::exists(ruta) ? ruta : QString();
    if (!reemplazarObra(std::move(leida), conArchivo))
        return false;
    if (!conArchivo.isEmpty()) {
        try {
            m_guardada = abrirObra(conArchivo);
        } catch (const ErrorObra &) {
            m_guardada = Obra();
        }
    } else {
        m_guardada = Obra();
    }
    m_deshacer->resetClean();
    mostrar();
    return true;
}

} // namespace tabicor
