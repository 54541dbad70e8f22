#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <vector>

namespace tabicor {
class Conexion;
}

namespace banco {

// Abre el catálogo que está junto al programa de medición; si no se puede, lo dice y devuelve false.
bool abrirCatalogoEnviado(tabicor::Conexion &cn);

// Milisegundos de una corrida entera, para las medianas.
inline double milisegundos(const QElapsedTimer &t)
{
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// Tiempo de reloj y tiempo de CPU del proceso, ambos en milisegundos. La máquina es compartida: el
// tiempo de reloj de una corrida crece con la carga de los demás, su tiempo de CPU mucho menos.
class Reloj
{
public:
    Reloj() { iniciar(); }
    void iniciar()
    {
        m_cpu = cpu();
        m_pared.start();
    }
    double pared() const { return milisegundos(m_pared); }
    double cpuUsada() const { return cpu() - m_cpu; }

private:
    static double cpu()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    QElapsedTimer m_pared;
    double m_cpu = 0;
};

inline double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Contesta con Aceptar cada cuadro de mensaje modal apenas corre el bucle de eventos, y guarda su
// texto: una corrida que encuentra un mensaje que no esperaba no vale la pena medirla.
class Respondedor : public QObject
{
public:
    // intervaloMs 0 contesta en la primera vuelta del bucle (el mensaje final de la impresión es
    // parte de lo que se mide); un intervalo mayor saca las comprobaciones de los pasos medidos.
    explicit Respondedor(int intervaloMs);
    const QStringList &vistos() const { return m_vistos; }
    void olvidar() { m_vistos.clear(); }

private:
    void revisar();
    QTimer m_timer;
    QStringList m_vistos;
};

} // namespace banco
