#pragma once

#include "precios/lista_precios.h"
#include "precios/productos_catalogo.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <functional>

namespace tabicor {

class Conexion;

// La lista de precios del usuario: cada producto que el catálogo puede pedir con su precio, su
// fecha y su proveedor, la mano de obra por m² de cada familia y los días que vale un precio. Cada
// cambio se guarda enseguida, entero o nada; si no se puede guardar, el cambio se deshace y se dice.
class VentanaPrecios : public QDialog
{
    Q_OBJECT

public:
    // Lee la lista de `rutaLista`; si no se puede usar, lo dice y la ventana queda sin lista
    // (lista() vacía y cargada() falso): así nunca escribe encima de un archivo que no entendió.
    VentanaPrecios(const Conexion &cn, const QString &rutaLista, QWidget *parent = nullptr);
    ~VentanaPrecios() override;

    bool cargada() const { return m_cargada; }
    const ListaPrecios &lista() const { return m_lista; }
    const std::vector<ProductoCatalogo> &productos() const { return m_productos; }
    // Importa la lista de un proveedor: lee el archivo, muestra la vista previa y, si el usuario
    // acepta, pone los precios y guarda. Un archivo que no sirve se dice y no cambia nada.
    void importar();
    // Escribe la lista de productos del catálogo como CSV (la de --productos), para pedir precios
    // a un proveedor. Devuelve si la escribió.
    bool exportarProductos();

    // Reemplazables en las pruebas: el archivo del proveedor elegido (vacío si cancela) y el día
    // de hoy (la fecha de un precio escrito a mano y contra qué se mira si es viejo).
    std::function<QString()> elegirArchivoProveedor;
    std::function<QString()> elegirArchivoProductos; // dónde escribir los productos; vacío si cancela
    QDate hoy = QDate::currentDate();

    QTableWidget *grdPrecios = nullptr;
    QCheckBox *chkSinPrecio = nullptr;
    QLineEdit *txtBuscar = nullptr;
    QLineEdit *txtManoParedes = nullptr;
    QLineEdit *txtManoRevestimientos = nullptr;
    QLineEdit *txtManoCielorrasos = nullptr;
    QSpinBox *spnDias = nullptr;
    QLabel *lblResumen = nullptr;
    QPushButton *cmdImportar = nullptr;
    QPushButton *cmdExportar = nullptr;
    QPushButton *cmdQuitar = nullptr;
    QPushButton *cmdEmisor = nullptr;
    QPushButton *cmdCerrar = nullptr;

private:
    void crearControles();
    void mostrar();
    // Si el material o la medida del producto tienen el texto buscado (vacío: todos).
    static bool coincide(const ProductoCatalogo &p, const QString &buscado);
    void mostrarFila(int fila);
    void cambiarPrecio(int fila, const QString &texto);
    void cambiarProveedor(int fila, const QString &texto);
    void cambiarManoDeObra(QLineEdit *caja, Familia familia);
    void quitarPrecio();
    // Guarda la lista nueva; si no se puede, lo dice y deja la de antes. Devuelve si guardó.
    bool guardar(const ListaPrecios &nueva);
    void avisar(const QString &texto);

    QString m_ruta;
    ListaPrecios m_lista;
    std::vector<ProductoCatalogo> m_productos; // los del catálogo y, después, los que solo tiene la lista
    std::vector<ProductoCatalogo> m_catalogo;  // solo los del catálogo, como los escribe --productos
    size_t m_delCatalogo = 0;
    bool m_cargada = false;
    bool m_mostrando = false;
};

// Abre la ventana de precios sobre el catálogo abierto, modal sobre `padre`. La lista vive en
// `rutaLista` (la carpeta de datos del usuario si no se dice otra).
void abrirVentanaPrecios(const Conexion &cn, QWidget *padre = nullptr, const QString &rutaLista = rutaListaPrecios());

} // namespace tabicor
