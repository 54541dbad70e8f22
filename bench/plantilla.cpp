#include "plantilla.h"

#include "medir.h"

#include "calc/plantilla.h"

#include <cstdio>

namespace banco {

namespace {

// n marcadores de campo distintos, cada uno dentro de una expresión propia: "|C0| @|C0|*2@ ..."
QString plantillaCon(int n)
{
    QString t;
    t.reserve(n * 24);
    for (int i = 0; i < n; ++i)
        t += QStringLiteral("|C%1| @|C%1|*2@ ").arg(i);
    return t;
}

} // namespace

int medirPlantilla(int corridas)
{
    tabicor::FuentePlantilla fuente;
    fuente.campo = [](const QString &) { return tabicor::Valor(qlonglong(3)); };
    fuente.evaluar = [](const QString &) { return tabicor::Valor(6.0); };
    fuente.superficie = 10;
    std::printf("marcas de campo + expresiones   caracteres   mediana ms   ms por 1000 marcas\n");
    for (int n : {5000, 10000, 20000, 50000}) {
        const QString plantilla = plantillaCon(n);
        std::vector<double> tiempos;
        for (int c = 0; c < corridas; ++c) {
            QString texto = plantilla;
            Reloj reloj;
            tabicor::completarPlantilla(texto, fuente, false);
            tiempos.push_back(reloj.pared());
            if (!texto.startsWith(QStringLiteral("3 6 3 6")))
                std::fprintf(stderr, "llenado inesperado: %s\n", qPrintable(texto.left(40)));
        }
        const double m = mediana(tiempos);
        std::printf("%8d + %-8d               %10lld   %10.1f   %8.2f\n", n, n, static_cast<long long>(plantilla.size()),
                    m, m / (2.0 * n / 1000.0));
    }
    return 0;
}

} // namespace banco
