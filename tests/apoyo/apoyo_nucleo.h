#pragma once

// Apoyo de las pruebas del núcleo: sin ventana y sin tabicor_ui. Las pruebas de la ventana lo
// reciben a través de apoyo.h.

#include "catalog/conexion.h"

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantList>
#include <vector>

namespace prueba {

// Fija la localidad (es_AR si no se pide otra), lo único del entorno que el núcleo lee.
void prepararLocalidad(const char *localidad = "es_AR");

// El esquema del catálogo tal como se entrega (data/esquema.sql) más las tablas de cálculo
// vacías, para que cada catálogo de prueba escriba solo las filas que muestran su caso.
QString esquemaCatalogo();

// Escribe con SQLite en un archivo (lo crea si falta), como lo haría otra herramienta; la prueba
// falla con el mensaje del motor si el SQL no corre.
void ejecutarSql(const QString &ruta, const QString &sql);

// Corre `sql` sobre el archivo de obra de `ruta` y comprueba que abrirlo falla con un mensaje que
// contiene `mensaje`.
void exigirObraRechazada(const QString &ruta, const QString &sql, const QString &mensaje);

// Una huella de los bytes de un archivo, para mostrar que nadie lo escribió.
QByteArray huella(const QString &ruta);

// Una carpeta de programa con un Tabicor.db hecho de texto SQL, en una carpeta temporal.
class CatalogoPrueba
{
public:
    // sql corre después del esquema, salvo que conEsquema sea false.
    explicit CatalogoPrueba(const QString &sql, bool conEsquema = true);
    const QString &carpeta() const { return m_carpeta; }
    QString archivo() const;
    // Corre más SQL sobre el archivo (para cambiar el catálogo bajo una ventana abierta).
    void ejecutar(const QString &sql) const;

private:
    QTemporaryDir m_dir;
    QString m_carpeta;
};

// Cada sentencia que corre la conexión, en orden.
class Sentencias
{
public:
    explicit Sentencias(tabicor::Conexion &cn);
    ~Sentencias();
    const QStringList &textos() const { return m_textos; }
    const std::vector<QVariantList> &valores() const { return m_valores; }
    int cantidad() const { return m_textos.size(); }
    void olvidar();

private:
    tabicor::Conexion &m_cn;
    QStringList m_textos;
    std::vector<QVariantList> m_valores;
};

// Lo que dejó un programa corrido por la prueba.
struct SalidaPrograma
{
    int codigo = -1; // -1 si no terminó a tiempo (se lo detuvo), -2 si terminó por una caída
    QString salida;
    QStringList errores; // una línea por elemento, sin las vacías
};

// Corre un programa con el entorno dado y lo espera hasta `esperaMs`.
SalidaPrograma correrPrograma(const QString &programa, const QStringList &argumentos,
                              const QProcessEnvironment &entorno = QProcessEnvironment::systemEnvironment(),
                              int esperaMs = 30000);

// El texto de un PDF leído con pdftotext, con los espacios simplificados; vacío si no se pudo leer.
QString textoPdf(const QString &pdf);

// Un disco de 256 KB, montado por la prueba (hace falta ser root, como en CI) y desmontado al final.
class DiscoChico
{
public:
    DiscoChico();
    ~DiscoChico();
    DiscoChico(const DiscoChico &) = delete;
    DiscoChico &operator=(const DiscoChico &) = delete;
    bool montado() const { return m_montado; }
    // Por qué no se montó, para el QSKIP.
    const QString &motivo() const { return m_motivo; }
    QString ruta(const QString &nombre) const;
    // Llena el disco hasta dejar libres unos pocos KB.
    bool llenar() const;

private:
    QTemporaryDir m_base;
    bool m_montado = false;
    QString m_motivo;
};

} // namespace prueba

// El main de una prueba del núcleo que mide letras o lee dibujos: Qt Gui necesita un
// QGuiApplication, no una ventana. QTEST_MAIN no sirve aquí: Qt Print Support trae Qt Widgets y
// con él QTEST_MAIN crea un QApplication.
#define PRUEBA_GUI_MAIN(Clase)                                                                     \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QGuiApplication app(argc, argv);                                                           \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        Clase prueba;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&prueba, argc, argv);                                                  \
    }
