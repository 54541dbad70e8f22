#pragma once

#include "obra/consolidacion.h"
#include "obra/obra.h"
#include "precios/presupuesto.h"
#include "print/documento_obra.h"
#include "print/documento_cliente.h"
#include "print/documento_presupuesto.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QWidget>
#include <functional>

class QPrinter;

namespace tabicor {

class Conexion;

// La cuenta de la obra en dinero, debajo de su tabla de materiales: pone el precio unitario, el
// importe y la fecha de cada precio en las columnas de esa tabla, la mano de obra por partida, el
// margen y el impuesto, los totales, y el cliente y la validez del presupuesto. Mientras la obra
// no tiene precios congelados se cotiza con la lista del usuario del día; al guardarla, los precios
// usados quedan con ella, y reabierta dice lo cotizado hasta que el usuario pide volver a cotizar.
class PanelPresupuesto : public QWidget
{
    Q_OBJECT

public:
    // `obra` es la de la ventana, que vive más que el panel; `materiales` es su tabla, a la que el
    // panel agrega sus columnas.
    PanelPresupuesto(const Conexion &cn, Obra &obra, QTableWidget *materiales, QWidget *parent);

    // Pone precio a la cuenta (la ventana acaba de mostrar los materiales) y muestra la cotización.
    void mostrar(const std::vector<MaterialObra> &materiales);
    // Antes de guardar: si la obra se cotiza con la lista del día y usó algún precio, los congela.
    // Devuelve si congeló (si el archivo no se pudo escribir, volverACotizar() lo deshace).
    bool congelar();
    // Olvida los precios congelados y cotiza con la lista de hoy (la obra cambia).
    void volverACotizar();
    // Abre la ventana de precios y, al cerrarla, vuelve a leer la lista y a poner precio.
    void abrirPrecios();
    // Vuelve a leer la lista del usuario y pone precio otra vez.
    void releerLista();
    // El presupuesto del cliente: antes pide los datos de quien presupuesta si faltan y le da
    // número si no lo tiene.
    void vistaPrevia();
    void imprimir();
    // La hoja interna, con lo que el cliente no ve.
    void vistaPreviaInterna();
    bool exportarCsv();

    const Presupuesto &presupuesto() const { return m_presupuesto; }
    const ListaPrecios &lista() const { return m_lista; }
    DatosPresupuesto datosImpresos() const;
    DatosDocumentoCliente datosCliente(const DatosEmisor &emisor) const;
    // Los controles en el orden en que Tab los recorre.
    QList<QWidget *> ordenTab() const;

    // Dónde vive la lista del usuario y qué día es hoy, reemplazables en las pruebas, como lo que
    // el usuario elige: la ventana de precios, el archivo del CSV, la impresora, y lo que la
    // ventana de la obra sabe de sus partidas para el papel.
    QString rutaLista;
    QDate hoy; // inválida: el día del reloj, mirado cada vez (la ventana puede quedar abierta pasada la medianoche)
    std::function<void()> ventanaPrecios;
    std::function<QString(const QString &sugerido)> elegirCsv;
    std::function<DatosInformeObra()> datosObra;
    std::function<std::unique_ptr<QPrinter>()> papel;
    // Los datos de quien presupuesta (pedidos si faltan; sin valor si no los dio) y el número que
    // sigue para un presupuesto nuevo.
    std::function<std::optional<DatosEmisor>()> emisor;
    std::function<int()> siguienteNumero;

    QLineEdit *txtCliente = nullptr;
    QLineEdit *txtDocumento = nullptr;
    QLineEdit *txtDomicilio = nullptr;
    QSpinBox *spnValidez = nullptr;
    QLineEdit *txtMargen = nullptr;
    QLineEdit *txtImpuesto = nullptr;
    QLabel *lblAvisoNumero = nullptr;
    QTableWidget *grdManoDeObra = nullptr;
    QLabel *lblCotizacion = nullptr;
    QPushButton *cmdVolverACotizar = nullptr;
    QLabel *lblTotales = nullptr;
    QPushButton *cmdPrecios = nullptr;
    QPushButton *cmdPresupuesto = nullptr;
    QPushButton *cmdImprimirPresupuesto = nullptr;
    QPushButton *cmdCsvPrecios = nullptr;
    QPushButton *cmdHojaInterna = nullptr;

signals:
    // El usuario cambió algo de la cotización que se guarda con la obra.
    void modificada();

private:
    void crearControles();
    void calcular();
    void mostrarCuenta();
    void mostrarCajas();
    void cambiarPorcentaje(QLineEdit *caja, std::optional<qint64> &valor, const QString &nombre);
    QString dibujar(QPrinter &destino) const;
    QString dibujarCliente(QPrinter &destino, const DatosEmisor &emisor) const;
    struct DocumentoUnico documento();
    struct DocumentoUnico documentoCliente(const DatosEmisor &emisor);
    std::optional<DatosEmisor> prepararCliente();
    void avisar(const QString &texto);
    QDate dia() const { return hoy.isValid() ? hoy : QDate::currentDate(); }

    const Conexion &m_cn;
    Obra &m_obra;
    QTableWidget *m_grdMateriales;
    std::vector<MaterialObra> m_materiales;
    ListaPrecios m_lista;
    QString m_fallaLista; // por qué no se pudo leer la lista del usuario; vacío si se leyó
    Presupuesto m_presupuesto;
    QString m_fallaCuenta;
    bool m_mostrando = false;
};

} // namespace tabicor
