#include "obra.h"

#include "medir.h"

#include "app/ventana_obra.h"
#include "catalog/conexion.h"
#include "obra/obra.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace banco {

namespace {

constexpr int kPartidas = 200;

// Las partidas recorren todos los sistemas del catálogo, con superficies y longitudes distintas,
// así ninguna es copia de otra.
tabicor::Obra obraGrande(const tabicor::Conexion &cn)
{
    std::vector<tabicor::Partida> sistemas;
    for (const auto &[familia, tipo] : tabicor::kClasesSistema) {
        const QString tabla = tabicor::tablasFamilia(familia, tipo).calculo;
        const tabicor::Recordset rs = cn.consultar(QStringLiteral("SELECT Id FROM %1 ORDER BY Id").arg(tabla));
        for (tabicor::Recordset r = rs; !r.eof(); r.moveNext())
            sistemas.push_back({familia, tipo, r.campo(0), 0, {}, {}});
    }
    tabicor::Obra obra;
    obra.nombre = QStringLiteral("Edificio de 200 partidas");
    obra.fecha = QDateTime::currentDateTime();
    for (int i = 0; i < kPartidas && !sistemas.empty(); ++i) {
        tabicor::Partida p = sistemas[static_cast<size_t>(i) % sistemas.size()];
        p.superficie = 5 + (i * 37 % 9000) / 100.0;
        if (i % 3 == 0)
            p.longitud = 2 + (i * 13 % 2000) / 100.0;
        p.nombre = QStringLiteral("Partida %1").arg(i + 1);
        obra.partidas.push_back(p);
    }
    return obra;
}

} // namespace

int medirObra(int corridas)
{
    tabicor::Conexion cn;
    cn.abrir(tabicor::Conexion::rutaCatalogo(QCoreApplication::applicationDirPath()));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("edificio.obra"));
    tabicor::guardarObra(obraGrande(cn), ruta);

    Respondedor respondedor(0);
    std::vector<double> abrir, abrirCpu, editar, editarCpu;
    for (int c = 0; c <= corridas; ++c) { // la primera corrida calienta
        tabicor::VentanaObra ventana(cn);
        Reloj reloj;
        const bool abierta = ventana.abrirArchivo(ruta);
        const double pared = reloj.pared();
        const double cpu = reloj.cpuUsada();
        if (!abierta || ventana.obra().partidas.size() != kPartidas || !respondedor.vistos().isEmpty()) {
            std::fprintf(stderr, "la obra no se abrió como se esperaba: %s\n", qPrintable(respondedor.vistos().join(u'\n')));
            return 2;
        }
        // Cada edición, en otra partida y con otro valor, desde la celda de la superficie.
        const int fila = (c * 53) % kPartidas;
        QTableWidgetItem *celda = ventana.grdPartidas->item(fila, 3);
        const double antes = ventana.obra().partidas[static_cast<size_t>(fila)].superficie;
        reloj.iniciar();
        celda->setData(Qt::UserRole, antes + 1.25);
        const double paredEdicion = reloj.pared();
        const double cpuEdicion = reloj.cpuUsada();
        if (ventana.obra().partidas[static_cast<size_t>(fila)].superficie != antes + 1.25) {
            std::fprintf(stderr, "la edición no cambió la partida\n");
            return 2;
        }
        if (c == 0)
            continue;
        abrir.push_back(pared);
        abrirCpu.push_back(cpu);
        editar.push_back(paredEdicion);
        editarCpu.push_back(cpuEdicion);
    }
    const double a = mediana(abrir);
    const double e = mediana(editar);
    std::printf("obra de %d partidas, abrir en la ventana: mediana %.2f ms, CPU %.2f ms (%d corridas)\n", kPartidas, a,
                mediana(abrirCpu), corridas);
    std::printf("obra de %d partidas, cambiar una superficie: mediana %.2f ms, CPU %.2f ms (%d corridas)\n", kPartidas, e,
                mediana(editarCpu), corridas);
    std::printf("  abrir < 300 ms: %s; editar una partida < 50 ms: %s\n", a < 300 ? "cumplido" : "NO cumplido",
                e < 50 ? "cumplido" : "NO cumplido");
    return 0;
}

} // namespace banco
