#include "plano.h"

#include "medir.h"

#include "../tests/apoyo/plano_prueba.h"
#include "app/ventana_obra.h"
#include "app/ventana_plano.h"
#include "app/vista_plano.h"
#include "catalog/conexion.h"
#include "obra/obra.h"
#include "plano/documento_plano.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace banco {

namespace {

constexpr int kPaginas = 50;
constexpr int kPartidas = 200;

// 200 paredes del mismo local, cada una con su trazo de dos puntos sobre el plano, a 1:50.
tabicor::Obra obraTrazada(const QString &plano)
{
    QFile f(plano);
    f.open(QIODevice::ReadOnly);
    tabicor::Obra obra;
    obra.nombre = QStringLiteral("Obra trazada de 200 partidas");
    tabicor::PlanoObra pl;
    pl.archivo = plano;
    pl.huella = tabicor::plano::DocumentoPlano::huella(f.readAll());
    pl.metrosPorUnidad = 50 * 0.0254 / 72;
    pl.denominador = 50;
    obra.plano = pl;
    for (int i = 0; i < kPartidas; ++i) {
        tabicor::Partida p;
        p.idSistema = 3LL;
        p.altura = 2.6;
        const double y = 1.5 + (i % 40) * 0.1, largo = 2 + (i % 7) * 0.5;
        p.trazo = {QPointF(1.5, y), QPointF(1.5 + largo, y)};
        p.longitud = largo;
        p.superficie = largo * 2.6;
        obra.partidas.push_back(p);
    }
    return obra;
}

} // namespace

int medirPlano(int corridas)
{
    tabicor::Conexion cn;
    cn.abrir(tabicor::Conexion::rutaCatalogo(QCoreApplication::applicationDirPath()));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("juego.pdf"));
    const QString ruta = dir.filePath(QStringLiteral("trazada.obra"));
    if (!planoPrueba::escribir(pdf, kPaginas)) {
        std::fprintf(stderr, "no se pudo escribir el plano de %d páginas\n", kPaginas);
        return 2;
    }
    tabicor::guardarObra(obraTrazada(pdf), ruta);

    Respondedor respondedor(0);
    std::vector<double> abrir, abrirCpu, mover, moverCpu;
    for (int c = 0; c <= corridas; ++c) { // la primera corrida calienta
        tabicor::VentanaObra obra(cn);
        if (!obra.abrirArchivo(ruta) || obra.obra().partidas.size() != kPartidas) {
            std::fprintf(stderr, "la obra trazada no se abrió\n");
            return 2;
        }
        tabicor::VentanaPlano &ventana = obra.ventanaPlano();
        ventana.resize(1100, 660);
        ventana.show();
        QCoreApplication::processEvents();
        Reloj reloj;
        const bool abierto = ventana.abrirPlano(pdf);
        ventana.vista().repaint(); // la página dibujada en la pantalla
        const double pared = reloj.pared(), cpu = reloj.cpuUsada();
        if (!abierto || !ventana.escala().valida()) {
            std::fprintf(stderr, "el plano no se abrió: %s\n", qPrintable(ventana.mensaje()));
            return 2;
        }
        // Mover el fin de otra pared cada vez, como lo suelta el mouse.
        const size_t partida = size_t(c * 53 % kPartidas);
        const double antes = obra.obra().partidas[partida].superficie;
        const QPointF fin = obra.obra().partidas[partida].trazo[1] / ventana.escala().metrosPorUnidad + QPointF(20, 0);
        reloj.iniciar();
        emit ventana.vista().puntoMovido(partida, 1, fin);
        const double paredMover = reloj.pared(), cpuMover = reloj.cpuUsada();
        if (obra.obra().partidas[partida].superficie == antes) {
            std::fprintf(stderr, "mover el punto no cambió la partida: %s\n", qPrintable(ventana.mensaje()));
            return 2;
        }
        if (c == 0)
            continue;
        abrir.push_back(pared);
        abrirCpu.push_back(cpu);
        mover.push_back(paredMover);
        moverCpu.push_back(cpuMover);
    }
    const double a = mediana(abrir), m = mediana(mover);
    std::printf("plano PDF de %d páginas, la primera dibujada en la ventana: mediana %.2f ms, CPU %.2f ms (%d corridas)\n",
                kPaginas, a, mediana(abrirCpu), corridas);
    std::printf("obra de %d partidas trazadas, mover un punto hasta los materiales: mediana %.2f ms, CPU %.2f ms (%d corridas)\n",
                kPartidas, m, mediana(moverCpu), corridas);
    std::printf("  primera página < 1 s: %s; mover un punto < 100 ms: %s\n", a < 1000 ? "cumplido" : "NO cumplido",
                m < 100 ? "cumplido" : "NO cumplido");
    return 0;
}

} // namespace banco
