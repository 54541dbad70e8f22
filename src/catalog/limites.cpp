#include "limites.h"

#include "error_catalogo.h"
#include "funciones_acotadas.h"
#include "vigilante.h"

#include <QByteArray>
#include <cstring>

namespace tabicor::limites {

namespace {

using Accion = basedatos::Base::Accion;

// Las sentencias pueden leer y llamar funciones. Lo único más que se permite es la revisión de
// páginas del arranque; la recursión, la escritura, adjuntar otro archivo, los ajustes y las
// transacciones se rechazan. El motor pregunta esto también por lo que una sentencia alcanza a
// través de una vista.
bool autorizar(Plazo &plazo, Accion accion, const char *a1, const char *a2)
{
    switch (accion) {
    case Accion::Seleccionar:
    case Accion::Leer:
        return true;
    case Accion::Funcion:
        // fts3_tokenizer('simple') devuelve una dirección de memoria de la biblioteca: un dato
        // que no sirve para calcular y sí para atacar al programa.
        if (a2 && qstricmp(a2, "fts3_tokenizer") == 0)
            break;
        return true;
    case Accion::Pragma:
        if (a1 && std::strcmp(a1, "quick_check") == 0)
            return true;
        // La lista de columnas de una tabla, para rechazar las calculadas.
        if (a1 && qstricmp(a1, "table_xinfo") == 0 && plazo.revisando)
            return true;
        break;
    case Accion::Actualizar:
        // pragma_table_xinfo se declara la primera vez que se usa como una tabla del esquema; la
        // conexión es de solo lectura y nada se escribe.
        if (a1 && qstricmp(a1, "sqlite_master") == 0 && plazo.revisando)
            return true;
        break;
    case Accion::Otra:
        break;
    }
    plazo.denegado = true;
    return false;
}

// Se llama cada pocos cientos de pasos del motor: detiene la sentencia cuando vence su plazo.
bool vencio(Plazo &plazo)
{
    if (Plazo::Reloj::now() < plazo.fin && !plazo.interrumpido)
        return false;
    plazo.marcarVencido();
    return true;
}

} // namespace

void aplicar(basedatos::Base &base, Plazo *plazo)
{
    using Limite = basedatos::Base::Limite;
    using Opcion = basedatos::Base::Opcion;
    // Compartido por todas las conexiones del proceso; se fija una vez.
    static const bool memoria = (basedatos::limitarMemoriaProceso(kMemoria), true);
    (void)memoria;

    try {
        base.fijarLimite(Limite::Largo, kLargoValor);
        base.fijarLimite(Limite::LargoSentencia, kLargoSentencia);
        base.fijarLimite(Limite::SelectCompuesto, 50);
        base.fijarLimite(Limite::PatronLike, kLargoPatron);
        base.fijarLimite(Limite::Variables, 100);
        base.fijarLimite(Limite::ProfundidadDisparadores, 1);
        base.fijarLimite(Limite::Adjuntos, 0);
        base.fijarLimite(Limite::HilosAuxiliares, 0);
        base.configurar(Opcion::CargarExtensiones, false);
        base.configurar(Opcion::Defensiva, true);
        base.configurar(Opcion::EsquemaConfiable, false);
        // Ordenar y agrupar desbordan a un almacenamiento temporal: en memoria queda bajo el límite
        // de memoria y nunca se escribe un archivo. La caché de páginas también está acotada.
        base.ejecutar("PRAGMA temp_store = MEMORY; PRAGMA cache_size = -16384; PRAGMA query_only = 1");
        // Cada pocos cientos de pasos: una expresión hecha de muchas llamadas caras se mira seguido.
        base.fijarProgreso(200, [plazo] { return vencio(*plazo); });
        base.fijarAutorizador([plazo](Accion accion, const char *a1, const char *a2) {
            return autorizar(*plazo, accion, a1, a2);
        });
    } catch (const basedatos::ErrorBase &e) {
        throw ErrorCatalogo(e);
    }
    acotarFunciones(base, plazo);
    plazo->interruptor = base.interruptor();
}

Turno::Turno(Plazo &plazo, std::chrono::milliseconds duracion) : m_plazo(plazo)
{
    m_plazo.iniciar(duracion);
    if (m_plazo.interruptor.valido())
        Vigilante::armar(&m_plazo, m_plazo.interruptor, m_plazo.fin, &m_plazo.interrumpido);
}

Turno::~Turno()
{
    if (m_plazo.interruptor.valido())
        Vigilante::desarmar(&m_plazo);
    if (m_plazo.interrumpido && !m_plazo.vencido)
        m_plazo.marcarVencido();
}

QString explicar(int codigo, const Plazo &plazo)
{
    namespace motor = basedatos::codigo;
    if (plazo.denegado && codigo != motor::ok)
        codigo = motor::noAutorizado; // el "not authorized" de SQLite, traiga el código que traiga
    switch (codigo & 0xff) {
    case motor::interrumpido:
        if ((plazo.vencido || plazo.interrumpido)
            && (plazo.vencidoTotal || (plazo.finTotal && Plazo::Reloj::now() >= *plazo.finTotal)))
            return QStringLiteral("la obra entera no terminó de calcularse en el tiempo permitido y se detuvo; el "
                                  "catálogo pide cálculos desmedidos");
        if (plazo.vencido || plazo.interrumpido)
            return QStringLiteral("el cálculo pedido por el catálogo no terminó en el tiempo permitido (%1 s) y se "
                                  "detuvo; el catálogo pide un cálculo desmedido")
                .arg(kTiempoSentencia.count() / 1000.0);
        return {};
    case motor::sinMemoria:
        return QStringLiteral("el cálculo pedido por el catálogo necesitó más memoria de la permitida (%1 MB) y se detuvo")
            .arg(kMemoria / (1024 * 1024));
    case motor::demasiadoGrande:
        return QStringLiteral("el cálculo pedido por el catálogo produjo un texto o dato de más de %1 MB y se detuvo")
            .arg(kLargoValor / (1024 * 1024));
    case motor::noAutorizado:
        return QStringLiteral("el catálogo pide algo que el programa no permite: solo se lee el catálogo y se calcula, "
                              "sin recursión, escritura, ajustes ni otros archivos");
    case motor::lleno:
        return QStringLiteral("el cálculo pedido por el catálogo necesitó más espacio temporal del permitido y se detuvo");
    default:
        return {};
    }
}

} // namespace tabicor::limites
