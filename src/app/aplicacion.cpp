#include "aplicacion.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include "catalog/error_catalogo.h"

#include <exception>
#include <new>

namespace tabicor {

Aplicacion::Aplicacion(int &argc, char **argv) : QApplication(argc, argv) {}

bool Aplicacion::notify(QObject *destino, QEvent *evento)
{
    QString detalle;
    try {
        return QApplication::notify(destino, evento);
    } catch (const std::bad_alloc &) {
        detalle = textoDesmedido();
    } catch (const std::exception &e) {
        detalle = QString::fromLocal8Bit(e.what());
    } catch (...) {
        detalle = QStringLiteral("error desconocido");
    }
    QMessageBox::critical(activeWindow(), QStringLiteral("AsistenteTabicor"),
                          QStringLiteral("No se pudo completar la operación.\r\nDetalle: %1\r\n"
                                         "Puede seguir usando el asistente.").arg(detalle));
    return false;
}

bool cargarTraduccionesQt()
{
    static const bool cargadas = [] {
        QLocale idioma;
        if (idioma.language() != QLocale::Spanish)
            idioma = QLocale(QLocale::Spanish);
        auto *traductor = new QTranslator(QCoreApplication::instance());
        // qt_es.qm reúne las traducciones de cada módulo (qtbase_es.qm, ...) y las carga con él.
        if (!traductor->load(idioma, QStringLiteral("qt"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete traductor;
            return false;
        }
        return QCoreApplication::installTranslator(traductor);
    }();
    return cargadas;
}

} // namespace tabicor
