#pragma once

#include "obra/cortes_obra.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <functional>
#include <vector>

namespace tabicor {

// «Lista de cortes»: cada perfil de la obra con sus barras, cada barra con sus piezas (la partida y
// el largo) y lo que sobra de ella. Se exporta como CSV; se imprime con el informe de la obra.
class ListaCortes : public QDialog
{
    Q_OBJECT

public:
    explicit ListaCortes(QWidget *parent = nullptr);

    void mostrar(const std::vector<CortesPerfil> &cortes, const QStringList &nombres);
    // Escribe el CSV en el archivo que elige el usuario, entero o nada; false si cancela o falla.
    bool exportarCsv();

    // El archivo elegido para exportar (vacío si cancela), reemplazable en las pruebas.
    std::function<QString(const QString &sugerido)> elegirArchivo;
    // La carpeta y el nombre que se proponen al exportar.
    QString sugerido;

    QTreeWidget *arbCortes = nullptr;
    QLabel *lblResumen = nullptr;
    QPushButton *cmdExportar = nullptr;
    QPushButton *cmdCerrar = nullptr;

private:
    std::vector<CortesPerfil> m_cortes;
    QStringList m_nombres;
};

} // namespace tabicor
