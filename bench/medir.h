#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <vector>

namespace banco {

// Milliseconds of a whole run, for the medians.
inline double milisegundos(const QElapsedTimer &t)
{
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// Wall time and the process's CPU time, both in milliseconds. The machine is shared: the wall
// time of a run grows with the others' load, its CPU time much less so.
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

// Answers every modal message box with OK as soon as the event loop runs, and keeps its text: a
// run that meets a message it did not expect is not a run worth timing.
class Respondedor : public QObject
{
public:
    // intervaloMs 0 answers at the first turn of the loop (the print run's closing message is
    // part of what is timed); a longer interval keeps the checks out of the timed steps.
    explicit Respondedor(int intervaloMs);
    const QStringList &vistos() const { return m_vistos; }
    void olvidar() { m_vistos.clear(); }

private:
    void revisar();
    QTimer m_timer;
    QStringList m_vistos;
};

} // namespace banco
