#include "funciones_acotadas.h"

#include "basedatos/base.h"
#include "basedatos/sentencia.h"
#include "limites.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace tabicor::limites {

namespace {

// Una función reemplazada: la sentencia que llama a la original en la conexión de apoyo, en
// memoria, que comparten las funciones reemplazadas de una conexión y se cierra con la última. La
// sentencia se declara después de la conexión, para terminar antes que ella.
struct Funcion
{
    std::shared_ptr<basedatos::Base> apoyo;
    std::unique_ptr<basedatos::Sentencia> st;
    Plazo *plazo = nullptr;
    bool patron = false; // el primer argumento es un patrón de LIKE o GLOB
};

void acotada(Funcion &f, basedatos::Llamada &llamada)
{
    if (f.plazo && Plazo::Reloj::now() >= f.plazo->fin) {
        f.plazo->marcarVencido();
        llamada.fallar(basedatos::codigo::interrumpido);
        return;
    }
    // El costo lo dan los dos primeros argumentos: el patrón y el texto, el texto y lo que se
    // busca en él, o el texto y los caracteres que se quitan.
    const long long a = llamada.bytes(0);
    const long long b = llamada.argumentos() > 1 ? llamada.bytes(1) : 1;
    if (f.patron && a > kLargoPatron)
        return llamada.fallar(QStringLiteral("el catálogo pide comparar con un patrón de %1 caracteres; el máximo es %2")
                                  .arg(a)
                                  .arg(kLargoPatron));
    if (a * b > kCostoFuncion)
        return llamada.fallar(QStringLiteral("el catálogo pide una comparación de textos desmedida (%1 por %2 bytes) "
                                             "y se detuvo")
                                  .arg(a)
                                  .arg(b));
    basedatos::Sentencia &st = *f.st;
    try {
        llamada.enlazarEn(st);
        if (st.avanzar())
            llamada.devolverColumna(st, 0);
        else
            llamada.fallar(f.apoyo->mensaje());
    } catch (const basedatos::ErrorBase &e) {
        llamada.fallar(e.mensaje());
    }
    st.reiniciar();
}

} // namespace

void acotarFunciones(basedatos::Base &base, Plazo *plazo)
{
    using Limite = basedatos::Base::Limite;
    auto apoyo = std::make_shared<basedatos::Base>();
    try {
        apoyo->abrirEnMemoria();
    } catch (const basedatos::ErrorBase &) {
        return;
    }
    apoyo->fijarLimite(Limite::Largo, base.fijarLimite(Limite::Largo, -1));
    apoyo->fijarLimite(Limite::PatronLike, kLargoPatron);
    struct Definicion
    {
        const char *nombre;
        int argumentos;
        bool patron;
    };
    static const Definicion definiciones[] = {
        {"glob", 2, true},  {"like", 2, true},  {"like", 3, true},  {"instr", 2, false},
        {"replace", 3, false}, {"trim", 2, false}, {"ltrim", 2, false}, {"rtrim", 2, false},
    };
    for (const Definicion &d : definiciones) {
        auto f = std::make_shared<Funcion>();
        f->apoyo = apoyo;
        f->plazo = plazo;
        f->patron = d.patron;
        QByteArray sql = QByteArray("SELECT ") + d.nombre + "(?1";
        for (int i = 2; i <= d.argumentos; ++i)
            sql += ", ?" + QByteArray::number(i);
        sql += ")";
        try {
            f->st = std::make_unique<basedatos::Sentencia>(*apoyo, sql);
            base.crearFuncion(d.nombre, d.argumentos, [f](basedatos::Llamada &llamada) { acotada(*f, llamada); });
        } catch (const basedatos::ErrorBase &) {
            // Sin la versión acotada queda la del motor, bajo el plazo de la sentencia.
        }
    }
}

} // namespace tabicor::limites
