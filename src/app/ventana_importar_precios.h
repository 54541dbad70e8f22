#pragma once

#include "precios/importar_precios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

namespace tabicor {

// La vista previa de una importación: qué columna del archivo es el material, la medida y el
// precio, cada fila con el producto del catálogo que recibe su precio, las filas que no emparejaron
// para asignarlas o saltarlas, y la fecha y el proveedor de toda la importación. No escribe nada:
// quien la abre aplica la importación si el usuario acepta.
class VentanaImportarPrecios : public QDialog
{
    Q_OBJECT

public:
    VentanaImportarPrecios(const TablaProveedor &tabla, const std::vector<ProductoCatalogo> &productos, const QDate &hoy,
                           const QString &proveedor, QWidget *parent = nullptr);

    const Importacion &importacion() const { return m_importacion; }
    QDate fecha() const { return dteFecha->date(); }
    QString proveedor() const { return txtProveedor->text().simplified(); }
    // La tasa del IVA que traen los precios del archivo, o sin valor si no lo traen.
    std::optional<qint64> ivaIncluido() const
    {
        return chkIvaIncluido->isChecked() ? std::optional<qint64>(cboTasaIva->currentData().toLongLong()) : std::nullopt;
    }

    QComboBox *cboMaterial = nullptr;
    QComboBox *cboMedida = nullptr;
    QComboBox *cboPrecio = nullptr;
    QTableWidget *grdFilas = nullptr;
    QComboBox *cboAsignar = nullptr;
    QCheckBox *chkSaltar = nullptr;
    QPushButton *cmdSaltarSinPareja = nullptr;
    QCheckBox *chkIvaIncluido = nullptr;
    QComboBox *cboTasaIva = nullptr;
    QCheckBox *chkSoloProblemas = nullptr;
    QLabel *lblProblemas = nullptr;
    QDateEdit *dteFecha = nullptr;
    QLineEdit *txtProveedor = nullptr;
    QPushButton *cmdAceptar = nullptr;

private:
    void emparejar();
    void mostrar();
    void mostrarFila(int fila);
    void mostrarAsignacion();
    void asignar(int indiceCombo);
    void saltar(bool saltar);
    void saltarSinPareja();
    void mostrarProblemas();
    void cambiarFilas(const std::function<void()> &cambio);

    const TablaProveedor &m_tabla;
    const std::vector<ProductoCatalogo> &m_productos;
    Importacion m_importacion;
    bool m_mostrando = false;
};

} // namespace tabicor
