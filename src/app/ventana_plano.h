#pragma once

#include "plano/documento_plano.h"
#include "plano/escala.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace tabicor {

class VentanaObra;
class VistaPlano;
struct Partida;

// La medición sobre el plano: se abre el PDF o la imagen del arquitecto, se fija la escala, y cada
// pared, revestimiento o cielorraso trazado es una partida de la obra con sus medidas; mover un punto
// cambia la partida y con ella los materiales, los cortes y el presupuesto. Los trazos viven en las
// partidas (en metros): esta ventana solo los muestra y los cambia a través de la obra.
class VentanaPlano : public QWidget
{
    Q_OBJECT

public:
    explicit VentanaPlano(VentanaObra &obra, QWidget *parent = nullptr);
    ~VentanaPlano() override;

    // Muestra la ventana; si la obra tiene plano y aquí no hay uno abierto, lo abre (del archivo o
    // de la copia guardada en la obra).
    void mostrar();
    // Abre el plano de `ruta`; si no se puede, lo dice en la ventana y deja la obra como estaba.
    bool abrirPlano(const QString &ruta);

    const plano::Escala &escala() const { return m_escala; }
    VistaPlano &vista() const { return *m_vista; }
    // Lo último que la ventana le dijo al usuario.
    QString mensaje() const { return lblMensaje->text(); }

    // Lo que el usuario contesta, reemplazable en las pruebas: el plano elegido (vacío si cancela) y
    // si quitar un trazo quita también su partida (Sí), la deja sin trazo (No) o nada (Cancelar).
    std::function<QString()> elegirPlano;
    std::function<QMessageBox::StandardButton(const QString &texto)> preguntarQuitar;

    QPushButton *cmdAbrir = nullptr;
    QSpinBox *spnPagina = nullptr;
    QPushButton *cmdVerTodo = nullptr;
    QLineEdit *txtDistancia = nullptr;
    QPushButton *cmdCalibrar = nullptr;
    QPushButton *cmdMedir = nullptr;
    QComboBox *cboEscala = nullptr;
    QComboBox *cboSistema = nullptr;
    QLineEdit *txtAltura = nullptr;
    QPushButton *cmdPared = nullptr;
    QPushButton *cmdCielorraso = nullptr;
    QComboBox *cboTipoAbertura = nullptr;
    QLineEdit *txtAncho = nullptr;
    QLineEdit *txtAlto = nullptr;
    QLineEdit *txtAntepecho = nullptr;
    QPushButton *cmdAbertura = nullptr;
    QPushButton *cmdNavegar = nullptr;
    QPushButton *cmdQuitar = nullptr;
    QCheckBox *chkGuardarPlano = nullptr;
    QLabel *lblMensaje = nullptr;
    QPushButton *cmdCerrar = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    enum class Accion { Ninguna, Calibrar, Medir };

    void crearControles();
    void decir(const QString &texto, bool error = false);
    // Los trazos de la obra en la vista y los sistemas de la obra en su lista.
    void refrescar();
    void llenarSistemas();
    void cambiarPagina(int pagina);
    void fijarEscala(const plano::Escala &escala);
    void guardarPlanoEnObra();
    void empezar(int modo, Accion accion = Accion::Ninguna);
    void dosPuntos(QPointF a, QPointF b);
    void trazoTerminado(const std::vector<QPointF> &unidades);
    // El trazo espera el sistema que el usuario elija en el asistente.
    void esperarAsistente(const Partida &trazada);
    void colocarAbertura(QPointF unidades);
    void moverPunto(size_t partida, size_t indice, QPointF unidades);
    void quitarTrazo();
    // Pone la partida `indice` cambiada (ya medida) en la obra; false si no se pudo.
    bool cambiar(size_t indice, Partida partida);
    // La medida de una caja; sin valor si está vacía o fuera de la regla.
    std::optional<double> medidaDe(const QLineEdit *caja) const;

    VentanaObra &m_obra;
    VistaPlano *m_vista = nullptr;
    std::unique_ptr<plano::DocumentoPlano> m_documento;
    plano::Escala m_escala;
    int m_pagina = 0;
    Accion m_accion = Accion::Ninguna;
    std::unique_ptr<QTemporaryDir> m_copia; // donde se deja el plano que venía dentro de la obra
};

} // namespace tabicor
