#include "aplicacion.h"

#include <QMessageBox>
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

} // namespace tabicor
