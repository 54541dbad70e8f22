#pragma once

#include "comparar/comparacion.h"
#include "print/documento_comparacion.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <vector>

class QPrinter;

namespace tabicor {

class Conexion;
struct DocumentoUnico;

// Los sistemas de un mismo uso lado a lado para una partida, con su costo: se ordenan por cualquier
// columna, la más barata que puede construirla va marcada y una fila elegida vuelve a quien la
// pidió (el asistente abre su cálculo, la obra la pone en su partida). Las filas marcadas con la
// barra espaciadora van a la página del cliente ("Opción A, B, C..."), que sale por la vista previa
// o la impresora como los demás documentos, y la tabla entera a un CSV.
class VentanaComparacion : public QDialog
{
    Q_OBJECT

public:
    struct Datos
    {
        Partida partida;        // la partida comparada: sus medidas, aberturas y esquinas
        std::vector<SistemaComparable> sistemas;
        Cotizacion cotizacion;  // los precios congelados, el margen y el impuesto de la obra
        ListaPrecios lista;
        QDate hoy;
        QString nombreObra;
        bool medidasEditables = false; // desde el asistente: la superficie y la longitud se escriben acá
        QString textoElegir;           // "&Abrir su cálculo" o "&Usar en la partida"
    };

    VentanaComparacion(const Conexion &cn, Datos datos, QWidget *parent = nullptr);
    ~VentanaComparacion() override;

    // Lo que hace elegir una fila: recibe el sistema y la partida con las medidas de la ventana. La
    // ventana se cierra si devuelve true.
    std::function<bool(const SistemaComparable &sistema, const Partida &partida)> alElegir;
    // El archivo del CSV, reemplazable en las pruebas; vacío si el usuario cancela.
    std::function<QString(const QString &sugerido)> elegirArchivoCsv;

    // Vuelve a comparar con la superficie y la longitud escritas. Dice si se pudo.
    bool comparar();
    void elegir();
    void vistaPrevia();
    void imprimir();
    bool exportarCsv();

    const Comparacion &comparacion() const { return m_comparacion; }
    // Las filas marcadas para el cliente, como índices de comparacion().filas, en el orden de la tabla.
    std::vector<size_t> marcadas() const;
    DatosComparacionCliente datosCliente() const;

    QLabel *lblPartida = nullptr;
    QLineEdit *txtSuperficie = nullptr;
    QLineEdit *txtLongitud = nullptr;
    QPushButton *cmdComparar = nullptr;
    QTableWidget *grdComparacion = nullptr;
    QLabel *lblResumen = nullptr;
    QPushButton *cmdElegir = nullptr;
    QPushButton *cmdVistaPrevia = nullptr;
    QPushButton *cmdImprimir = nullptr;
    QPushButton *cmdExportar = nullptr;
    QPushButton *cmdCerrar = nullptr;

protected:
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void crearControles();
    void mostrarTabla();
    // La fila de comparacion().filas que muestra la fila `fila` de la tabla; -1 si ninguna.
    int filaComparada(int fila) const;
    DocumentoUnico documento();
    void avisar(const QString &texto);

    const Conexion &m_cn;
    Datos m_datos;
    Comparacion m_comparacion;
};

} // namespace tabicor
