#pragma once

#include "app/frmTabicor.h"

#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <vector>

namespace prueba {

// Pins the locale (es_AR unless told) and the application settings the window expects.
void prepararEntorno(const char *localidad = "es_AR");

// The catalogue's schema as shipped (data/esquema.sql) plus empty calculation tables, so that a
// fixture only writes the rows that show its case.
QString esquemaCatalogo();

// A fingerprint of a file's bytes, to show that nothing wrote it.
QByteArray huella(const QString &ruta);

// A program folder holding a Tabicor.db made from SQL text, in a temporary folder.
class CatalogoPrueba
{
public:
    // sql runs after the schema unless conEsquema is false.
    explicit CatalogoPrueba(const QString &sql, bool conEsquema = true);
    const QString &carpeta() const { return m_carpeta; }
    QString archivo() const;
    // Runs more SQL on the file (to change the catalogue under a running window).
    void ejecutar(const QString &sql) const;

private:
    QTemporaryDir m_dir;
    QString m_carpeta;
};

// A message box as the user saw it.
struct Mensaje
{
    QString texto;
    QString titulo;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    int botones = 0;
};

// Answers every message box that opens while it lives, pressing OK, and keeps what each one said.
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

// A window on a catalogue folder, loaded (and, unless told, shown).
std::unique_ptr<tabicor::frmTabicor> abrirVentana(const QString &carpeta, bool mostrar = true);

// Every statement the connection runs, in order.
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

} // namespace prueba
