#include "vigilante.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace tabicor::limites {

namespace {

struct Guardia
{
    basedatos::Interruptor interruptor;
    Vigilante::Reloj::time_point fin;
    std::atomic<bool> *interrumpido;
};

// Un solo hilo para todo el proceso, creado con el primer turno y detenido al salir.
class Hilo
{
public:
    static Hilo &instancia()
    {
        static Hilo hilo;
        return hilo;
    }

    void armar(const void *clave, const Guardia &g)
    {
        bool despertar = false;
        {
            std::lock_guard<std::mutex> l(m_m);
            m_guardias[clave] = g;
            if (!m_hilo.joinable())
                m_hilo = std::thread([this] { vigilar(); });
            // Las sentencias del catálogo duran milisegundos y vienen de a miles: el hilo se
            // despierta solo si tiene que mirar antes de lo que ya iba a mirar.
            despertar = g.fin < m_objetivo;
            if (despertar)
                m_objetivo = g.fin;
        }
        if (despertar)
            m_cv.notify_one();
    }

    void desarmar(const void *clave)
    {
        // Con el candado tomado: si el hilo está por interrumpir esta conexión, termina antes.
        std::lock_guard<std::mutex> l(m_m);
        m_guardias.erase(clave);
    }

private:
    ~Hilo()
    {
        {
            std::lock_guard<std::mutex> l(m_m);
            m_fin = true;
        }
        m_cv.notify_one();
        if (m_hilo.joinable())
            m_hilo.join();
    }

    void vigilar()
    {
        std::unique_lock<std::mutex> l(m_m);
        while (!m_fin) {
            auto proximo = Vigilante::Reloj::time_point::max();
            const auto ahora = Vigilante::Reloj::now();
            for (auto it = m_guardias.begin(); it != m_guardias.end();) {
                if (it->second.fin <= ahora) {
                    it->second.interrumpido->store(true);
                    it->second.interruptor.interrumpir();
                    it = m_guardias.erase(it);
                } else {
                    proximo = std::min(proximo, it->second.fin);
                    ++it;
                }
            }
            m_objetivo = proximo;
            if (proximo == Vigilante::Reloj::time_point::max())
                m_cv.wait(l);
            else
                m_cv.wait_until(l, proximo);
        }
    }

    std::mutex m_m;
    std::condition_variable m_cv;
    std::map<const void *, Guardia> m_guardias;
    std::thread m_hilo;
    // Cuándo mira el hilo la próxima vez.
    Vigilante::Reloj::time_point m_objetivo = Vigilante::Reloj::time_point::max();
    bool m_fin = false;
};

} // namespace

void Vigilante::armar(const void *clave, basedatos::Interruptor interruptor, Reloj::time_point fin,
                      std::atomic<bool> *interrumpido)
{
    Hilo::instancia().armar(clave, {interruptor, fin, interrumpido});
}

void Vigilante::desarmar(const void *clave)
{
    Hilo::instancia().desarmar(clave);
}

} // namespace tabicor::limites
