#pragma once

#include "precios/emisor.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace tabicor {

// Los datos de quien presupuesta y lo que dice cada presupuesto: se piden una vez, la primera vez
// que se imprime un presupuesto para el cliente, y se cambian desde el panel del presupuesto.
class DialogoEmisor : public QDialog
{
    Q_OBJECT

public:
    DialogoEmisor(const DatosEmisor &emisor, QWidget *parent);
    // Lo escrito; el margen y el IVA que no se leen quedan como estaban.
    DatosEmisor datos() const;

    QLineEdit *txtNombre = nullptr;
    QLineEdit *txtCuit = nullptr;
    QComboBox *cboCondicion = nullptr;
    QLineEdit *txtDomicilio = nullptr;
    QLineEdit *txtTelefono = nullptr;
    QLineEdit *txtLogo = nullptr;
    QLineEdit *txtMargen = nullptr;
    QLineEdit *txtIva = nullptr;
    QSpinBox *spnValidez = nullptr;
    QPlainTextEdit *txtPago = nullptr;
    QPlainTextEdit *txtAjuste = nullptr;
    QPlainTextEdit *txtAlcance = nullptr;

private:
    DatosEmisor m_antes;
};

// Los datos guardados; si falta el nombre, abre el diálogo y guarda lo que se acepte. Sin valor si
// el usuario lo cerró sin datos.
std::optional<DatosEmisor> emisorGuardadoOPedido(QWidget *parent);
// Abre el diálogo con los datos guardados y guarda lo que se acepte.
void cambiarEmisor(QWidget *parent);

} // namespace tabicor
