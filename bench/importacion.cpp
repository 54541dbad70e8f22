#include "importacion.h"

#include "medir.h"

#include "app/ventana_importar_precios.h"

#include <QApplication>
#include <cstdio>

namespace banco {

namespace {

constexpr int kFilas = 3000;

tabicor::TablaProveedor tablaDePrueba(std::vector<tabicor::ProductoCatalogo> &productos)
{
    QByteArray csv = "Descripción;Medida;Precio\n";
    for (int i = 0; i < kFilas; ++i) {
        // Las filas pares tienen su producto; las impares, no.
        if (i % 2 == 0)
            productos.push_back({QStringLiteral("Producto %1").arg(i), QStringLiteral("u.")});
        csv += QStringLiteral("Producto %1;u.;\"%2,50\"\n").arg(i).arg(1000 + i).toUtf8();
    }
    return tabicor::leerTextoProveedor(csv, QStringLiteral("banco.csv"));
}

void informar(const char *nombre, const std::vector<double> &pared, const std::vector<double> &cpu)
{
    std::printf("%-42s mediana %8.2f ms de reloj, %8.2f ms de CPU (máximo %8.2f ms de reloj)\n", nombre, mediana(pared), mediana(cpu),
                *std::max_element(pared.begin(), pared.end()));
}

} // namespace

int medirImportacion(int corridas)
{
    std::vector<tabicor::ProductoCatalogo> productos;
    const tabicor::TablaProveedor tabla = tablaDePrueba(productos);
    std::vector<double> abrir, abrirCpu, saltar, saltarCpu, elegir, elegirCpu, asignar, asignarCpu, todas, todasCpu;
    for (int c = 0; c <= corridas; ++c) {
        Reloj r;
        tabicor::VentanaImportarPrecios v(tabla, productos, QDate(2026, 12, 14), QStringLiteral("Banco"));
        v.show();
        QApplication::processEvents();
        const double a = r.pared(), ac = r.cpuUsada();
        // Cada acción como la hace el usuario: la fila elegida y el control.
        v.grdFilas->setCurrentCell(1 + 2 * c, 0);
        r.iniciar();
        v.chkSaltar->click();
        QApplication::processEvents();
        const double s = r.pared(), sc = r.cpuUsada();
        r.iniciar();
        v.grdFilas->setCurrentCell(3 + 2 * c, 0);
        QApplication::processEvents();
        const double e = r.pared(), ec = r.cpuUsada();
        r.iniciar();
        emit v.cboAsignar->activated(v.cboAsignar->count() - 1);
        QApplication::processEvents();
        const double as = r.pared(), asc = r.cpuUsada();
        r.iniciar();
        v.cmdSaltarSinPareja->click();
        QApplication::processEvents();
        const double t = r.pared(), tc = r.cpuUsada();
        if (!v.cmdAceptar->isEnabled()) {
            std::fprintf(stderr, "la importación no quedó lista para aceptar\n");
            return 1;
        }
        if (c == 0)
            continue; // la primera corrida calienta
        abrir.push_back(a);
        abrirCpu.push_back(ac);
        saltar.push_back(s);
        saltarCpu.push_back(sc);
        elegir.push_back(e);
        elegirCpu.push_back(ec);
        asignar.push_back(as);
        asignarCpu.push_back(asc);
        todas.push_back(t);
        todasCpu.push_back(tc);
    }
    std::printf("Importación de %d filas (%zu productos en el catálogo), %d corridas:\n", kFilas, productos.size(), corridas);
    informar("abrir la vista previa", abrir, abrirCpu);
    informar("saltar una fila", saltar, saltarCpu);
    informar("elegir una fila sin pareja (sugerencias)", elegir, elegirCpu);
    informar("asignar una fila a un producto", asignar, asignarCpu);
    informar("saltar todas las filas sin pareja", todas, todasCpu);
    return 0;
}

} // namespace banco
