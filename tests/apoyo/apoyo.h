#pragma once

// Apoyo de las pruebas de la ventana: lo del núcleo (apoyo_nucleo.h) más la ventana abierta y
// sus mensajes.

#include "apoyo_nucleo.h"
#include "app/frmTabicor.h"

#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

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

// Una ventana sobre una carpeta de catálogo, cargada (y, salvo que se pida otra cosa, mostrada).
std::unique_ptr<tabicor::frmTabicor> abrirVentana(const QString &carpeta, bool mostrar = true);

} // namespace prueba
