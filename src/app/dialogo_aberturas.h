#pragma once

#include "calc/aberturas.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace tabicor {

// Las puertas, ventanas y esquinas exteriores de una pared o un revestimiento: una lista de
// aberturas con sus editores debajo (tipo, ancho, alto, antepecho y cantidad, con las mismas
// reglas de número que la superficie) y las esquinas. «Agregar» suma a la lista lo que dicen los
// editores si cabe en la pared, «Quitar» saca la elegida; Aceptar devuelve todo, Esc lo descarta.
class DialogoAberturas : public QDialog
{
    Q_OBJECT

public:
    // `partida` completa el título: «de la pared», «de la partida 2 («Living»)».
    DialogoAberturas(const QString &partida, const Pano &pano, std::vector<Abertura> aberturas, int esquinas,
                     QWidget *parent = nullptr);

    const std::vector<Abertura> &aberturas() const { return m_aberturas; }
    int esquinas() const;

    QTableWidget *grdAberturas = nullptr;
    QComboBox *cmbTipo = nullptr;
    QLineEdit *txtAncho = nullptr;
    QLineEdit *txtAlto = nullptr;
    QLineEdit *txtAntepecho = nullptr;
    QSpinBox *spnCantidad = nullptr;
    QSpinBox *spnEsquinas = nullptr;
    QPushButton *cmdAgregar = nullptr;
    QPushButton *cmdQuitar = nullptr;
    // Un doble clic en una abertura de la lista la pone en los editores; «Cambiar» la reemplaza,
    // en su lugar, por lo que dicen.
    QPushButton *cmdCambiar = nullptr;
    QLabel *lblAviso = nullptr;

private:
    void agregar();
    void quitar();
    void cambiar();
    void cargarEditores(int fila);
    // Agrega (fila -1) o reemplaza la abertura de los editores si cabe; si no, lo dice.
    void ponerAbertura(int fila);
    void mostrar();
    void avisar(const QString &texto);
    // La abertura que dicen los editores; sin valor (y el aviso puesto) si falta un número.
    std::optional<Abertura> leerEditores();

    Pano m_pano;
    std::vector<Abertura> m_aberturas;
};

} // namespace tabicor
