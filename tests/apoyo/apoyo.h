#pragma once

// Apoyo de las pruebas de la ventana: lo del núcleo (apoyo_nucleo.h) más la ventana abierta y
// sus mensajes.

#include "apoyo_nucleo.h"
#include "app/frmTabicor.h"

#include <QHash>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

// La carpeta de la cola de impresión real que .ci/run pone como impresora predeterminada
// (TABICOR_COLA_DIR). En CI tiene que estar; fuera de CI, sin ella la prueba se omite y lo dice
// bien visible. Deja en `cola` la carpeta donde caen los trabajos.
#define PRUEBA_COLA_DE_IMPRESION(cola)                                                                 \
    const QString cola = qEnvironmentVariable("TABICOR_COLA_DIR");                                     \
    if (cola.isEmpty()) {                                                                              \
        if (qEnvironmentVariableIsSet("CI"))                                                           \
            QFAIL("TABICOR_COLA_DIR no está definida en CI: .ci/run debe iniciar la cola de impresión"); \
        qWarning("*** SIN COLA DE IMPRESIÓN: se omite la impresión real (defina TABICOR_COLA_DIR "     \
                 "con cola-impresion iniciar DIR) ***");                                               \
        QSKIP("sin cola de impresión (TABICOR_COLA_DIR)");                                             \
    }                                                                                                  \
    QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(), "no hay impresora predeterminada")

namespace prueba {

// Fija la localidad (es_AR si no se pide otra) y lo que la ventana espera de la aplicación.
void prepararEntorno(const char *localidad = "es_AR");

// Una caja de mensaje tal como la vio el usuario.
struct Mensaje
{
    QString texto;
    QString titulo;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    int botones = 0;
};

// Contesta con Aceptar cada caja de mensaje que se abre mientras vive, y guarda lo que dijo cada una.
class Mensajes : public QObject
{
public:
    Mensajes();
    ~Mensajes() override;
    const std::vector<Mensaje> &vistos() const { return m_vistos; }
    QStringList textos() const;
    void olvidar() { m_vistos.clear(); }

private:
    void revisar();
    QTimer m_timer;
    std::vector<Mensaje> m_vistos;
};

// Un control de la ventana por su nombre de objeto, como lo halla un lector de pantalla; nulo si no
// hay ninguno de ese tipo con ese nombre.
template <class T = QWidget>
T *control(const tabicor::frmTabicor &w, const char *nombre)
{
    return w.findChild<T *>(QString::fromUtf8(nombre));
}

// El botón de una familia en la página de inicio (frmTabicor::indiceOpcion).
QPushButton *opcion(const tabicor::frmTabicor &w, int indice);

// Una ventana sobre una carpeta de catálogo, cargada (y, salvo que se pida otra cosa, mostrada).
std::unique_ptr<tabicor::frmTabicor> abrirVentana(const QString &carpeta, bool mostrar = true);

// El camino de un usuario desde la página de inicio hasta la del cálculo: el botón de la familia y
// "Siguiente >", el primer ítem de cada lista con la flecha abajo, "Siguiente >" y "Cálculo >".
// Dice si llegó; todo paso está acotado.
bool irACalculoComoUsuario(tabicor::frmTabicor &w,
                           tabicor::frmTabicor::Familia familia = tabicor::frmTabicor::Familia::Paredes);

// Respuestas fijas: el nombre de una lista y la clave del ítem que el usuario elige en ella.
using Respuestas = QHash<QString, QString>;

// El camino de un usuario hasta la página del resultado con el sistema `idSistema` a la vista:
// "< Anterior" hasta la página de inicio, el botón de la familia y "Siguiente >", en cada lista los
// ítems con las flechas (en las de `respuestas`, solo el de su clave), rama por rama, hasta que
// "Siguiente >" halla el sistema, y "Sigui&ente >" del registro hasta llegar a él. Una búsqueda que
// no lo trae vuelve a las preguntas con "< Anterior". Dice si llegó.
bool irAResultadoComoUsuario(tabicor::frmTabicor &w, tabicor::frmTabicor::Familia familia, const QString &idSistema,
                             const Respuestas &respuestas = {});
// Lo mismo y después "Cálculo >": la página del cálculo de ese sistema.
bool irACalculoComoUsuario(tabicor::frmTabicor &w, tabicor::frmTabicor::Familia familia, const QString &idSistema,
                           const Respuestas &respuestas = {});

} // namespace prueba
