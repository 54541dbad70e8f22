// La caja de superficie manejada como lo haría un usuario: teclas, Supr, movimientos del cursor,
// selecciones, foco y pegados sacados de los bytes del fuzz, con la reparación del cambio
// conectada como la conecta la ventana. Después de cada paso la caja tiene "0" o un número, su
// cursor y su selección quedan dentro del texto, el número tiene a lo sumo tres cifras enteras y
// dos decimales como sea que haya entrado, y el anidamiento de la reparación queda bajo.
#include "comun.h"

#include "calc/entrada_numerica.h"

using namespace tabicor;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::iniciarQt();
    return 0;
}

namespace {

constexpr int kEnteros = 3;
constexpr int kDecimales = 2;
constexpr int kAnidamientoMaximo = 8;

int anidamiento = 0;

// Una edición del usuario: el texto nuevo con el cursor donde lo dejó la edición, y después el
// evento de cambio, como hace una caja de texto (a diferencia de setTexto, que primero lleva el
// cursor al inicio).
void editar(TextoPlano &caja, const QString &nuevo, int caret)
{
    auto alCambiar = std::move(caja.alCambiar);
    caja.alCambiar = nullptr;
    const bool cambio = nuevo != caja.texto();
    caja.setTexto(nuevo);
    caja.setSelStart(caret);
    caja.alCambiar = std::move(alCambiar);
    if (cambio)
        caja.alCambiar();
}

void reemplazarSeleccion(TextoPlano &caja, const QString &por)
{
    const int inicio = caja.selStart();
    editar(caja, caja.texto().replace(inicio, caja.selLength(), por), inicio + static_cast<int>(por.size()));
}

int enteros(const QString &t, QChar s)
{
    const qsizetype p = t.indexOf(s);
    return static_cast<int>(p < 0 ? t.size() : p);
}

int decimales(const QString &t, QChar s)
{
    const qsizetype p = t.indexOf(s);
    return static_cast<int>(p < 0 ? 0 : t.size() - p - 1);
}

void comprobar(const TextoPlano &caja, QChar s, const char *paso)
{
    const QString t = caja.texto();
    const QString detalle = QStringLiteral("%1: «%2» caret %3 sel %4").arg(QString::fromLatin1(paso), t)
                                .arg(caja.selStart()).arg(caja.selLength());
    fuzz::exigir(t == u"0" || esNumeroValido(t, s), "texto que no es un número", detalle);
    fuzz::exigir(caja.selStart() >= 0 && caja.selLength() >= 0
                     && caja.selStart() + caja.selLength() <= t.size(),
                 "caret o selección fuera del texto", detalle);
    fuzz::exigir(enteros(t, s) <= kEnteros, "más de tres enteros", detalle);
    fuzz::exigir(decimales(t, s) <= kDecimales, "más de dos decimales", detalle);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    FuzzedDataProvider d(datos, tamano);
    QLocale::setDefault(QLocale(d.ConsumeBool() ? QStringLiteral("es_AR") : QStringLiteral("en_US")));
    const QChar s = separadorDecimal();

    TextoPlano caja(QStringLiteral("0"));
    anidamiento = 0;
    caja.alCambiar = [&caja] {
        ++anidamiento;
        fuzz::exigir(anidamiento <= kAnidamientoMaximo, "la reparación se anida sin fin", caja.texto());
        ValidarTexto(caja, kEnteros);
        limitarTexto(caja, kEnteros, kDecimales);
        --anidamiento;
    };

    static const char16_t teclas[] = u"0123456789.,\b\r -+eE\t";
    for (int paso = 0; paso < 64 && d.remaining_bytes() > 0; ++paso) {
        const char *nombre = "";
        switch (d.ConsumeIntegralInRange(0, 5)) {
        case 0: {
            nombre = "tecla";
            qint16 codigo = d.ConsumeBool()
                                ? static_cast<qint16>(teclas[d.ConsumeIntegralInRange<size_t>(0, std::size(teclas) - 2)])
                                : d.ConsumeIntegral<qint16>();
            const qint16 r = ANumerico(caja, codigo, kEnteros, kDecimales);
            fuzz::exigir(r == 0 || r == 8 || r == 13 || (r >= '0' && r <= '9') || r == s.unicode(),
                         "tecla devuelta que la caja no admite", QString::number(r));
            comprobar(caja, s, "ANumerico");
            if (r == 8) {
                const int c = caja.selStart();
                if (caja.selLength() > 0)
                    reemplazarSeleccion(caja, QString());
                else if (c > 0)
                    editar(caja, caja.texto().remove(c - 1, 1), c - 1);
            } else if (r != 0 && r != 13) {
                reemplazarSeleccion(caja, QString(QChar(static_cast<char16_t>(r))));
            }
            break;
        }
        case 1:
            nombre = "suprimir";
            if (caja.selLength() > 0)
                reemplazarSeleccion(caja, QString());
            else if (caja.selStart() < caja.texto().size())
                editar(caja, caja.texto().remove(caja.selStart(), 1), caja.selStart());
            break;
        case 2:
            nombre = "caret";
            caja.setSelStart(d.ConsumeIntegralInRange(-1, 12));
            break;
        case 3:
            nombre = "selección";
            caja.setSelStart(d.ConsumeIntegralInRange(-1, 12));
            caja.setSelLength(d.ConsumeIntegralInRange(-1, 12));
            break;
        case 4:
            nombre = "foco";
            caja.setSelStart(0);
            caja.setSelLength(static_cast<int>(caja.texto().size()));
            break;
        default:
            nombre = "pegar";
            reemplazarSeleccion(caja, fuzz::texto(d, 24));
            break;
        }
        comprobar(caja, s, nombre);
    }
    return 0;
}
