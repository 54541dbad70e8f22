#include "presupuesto_cliente.h"

#include "cotizar.h"

#include <algorithm>

namespace tabicor {

namespace {

// Reparte `total` entre los pesos dados, en proporción, por el mayor resto: cada parte es el piso de
// su cuota y los centavos que faltan van a los de mayor resto. Todo en 128 bits.
std::vector<Centavos> repartir(const std::vector<Centavos> &pesos, Centavos total)
{
    std::vector<Centavos> partes(pesos.size(), 0);
    __int128 suma = 0;
    for (Centavos p : pesos)
        suma += p;
    if (suma <= 0 || total == 0)
        return partes;
    std::vector<std::pair<__int128, size_t>> restos;
    Centavos asignado = 0;
    for (size_t i = 0; i < pesos.size(); ++i) {
        const __int128 cuota = static_cast<__int128>(pesos[i]) * total;
        partes[i] = static_cast<Centavos>(cuota / suma);
        asignado += partes[i];
        restos.emplace_back(cuota % suma, i);
    }
    std::stable_sort(restos.begin(), restos.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (size_t k = 0; asignado < total && k < restos.size(); ++k, ++asignado)
        ++partes[restos[k].second];
    return partes;
}

std::optional<Centavos> porUnidad(const std::optional<Centavos> &importe, double cantidad)
{
    if (!importe || cantidad <= 0)
        return std::nullopt;
    return multiplicarRedondeando(*importe, 1000, static_cast<qint64>(std::llround(cantidad * 1000)));
}

const char *const kUnidades[] = {"", "un", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez",
                                 "once", "doce", "trece", "catorce", "quince", "dieciséis", "diecisiete", "dieciocho",
                                 "diecinueve", "veinte", "veintiún", "veintidós", "veintitrés", "veinticuatro",
                                 "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
const char *const kDecenas[] = {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
const char *const kCentenas[] = {"", "ciento", "doscientos", "trescientos", "cuatrocientos", "quinientos",
                                 "seiscientos", "setecientos", "ochocientos", "novecientos"};

// De 0 a 999, con "un" apocopado (se usa delante de "mil", "millones" y "pesos").
QString hastaMil(int n)
{
    QStringList r;
    if (n == 100)
        return QStringLiteral("cien");
    if (n >= 100)
        r << QString::fromUtf8(kCentenas[n / 100]);
    const int resto = n % 100;
    if (resto >= 30)
        r << QString::fromUtf8(kDecenas[resto / 10]) + (resto % 10 ? QStringLiteral(" y ") + QString::fromUtf8(kUnidades[resto % 10]) : QString());
    else if (resto > 0)
        r << QString::fromUtf8(kUnidades[resto]);
    return r.join(u' ');
}

QString hastaMillon(qint64 n)
{
    const int miles = static_cast<int>(n / 1000), resto = static_cast<int>(n % 1000);
    QStringList r;
    if (miles == 1)
        r << QStringLiteral("mil");
    else if (miles > 1)
        r << hastaMil(miles) + QStringLiteral(" mil");
    if (resto > 0)
        r << hastaMil(resto);
    return r.join(u' ');
}

QString enteroEnLetras(qint64 n)
{
    if (n == 0)
        return QStringLiteral("cero");
    QStringList r;
    const qint64 billones = n / 1'000'000'000'000LL;
    const qint64 millones = n / 1'000'000 % 1'000'000;
    const qint64 resto = n % 1'000'000;
    if (billones > 0)
        r << (billones == 1 ? QStringLiteral("un billón") : hastaMillon(billones) + QStringLiteral(" billones"));
    if (millones > 0)
        r << (millones == 1 ? QStringLiteral("un millón") : hastaMillon(millones) + QStringLiteral(" millones"));
    if (resto > 0)
        r << hastaMillon(resto);
    return r.join(u' ');
}

} // namespace

QString importeEnLetras(Centavos centavos)
{
    const qint64 c = std::max<qint64>(centavos, 0);
    return QStringLiteral("%1 con %2/100").arg(enteroEnLetras(c / 100)).arg(c % 100, 2, 10, QLatin1Char('0'));
}

PresupuestoCliente presupuestoCliente(const Presupuesto &p, const Obra &obra)
{
    PresupuestoCliente r;
    std::vector<Centavos> costos;
    for (const LineaPresupuesto &l : p.materiales)
        if (l.sePide()) {
            r.items.push_back({0, QStringList{l.material, l.medida}.join(u' ').simplified(), l.unidad, l.cantidad, std::nullopt, l.importe});
            costos.push_back(l.importe.value_or(0));
        }
    for (const ManoDeObraPartida &m : p.manoDeObra)
        if (m.sePide()) {
            r.items.push_back({0, nombreManoDeObra(m, obra), QStringLiteral("m²"), m.superficie, std::nullopt, m.importe});
            costos.push_back(m.importe.value_or(0));
        }
    const std::vector<Centavos> margen = repartir(costos, p.margen);
    for (size_t i = 0; i < r.items.size(); ++i) {
        ItemCliente &it = r.items[i];
        it.numero = static_cast<int>(i) + 1;
        if (it.importe) {
            *it.importe += margen[i];
            it.precioUnitario = porUnidad(it.importe, it.cantidad);
        }
    }
    r.subtotal = p.subtotal + p.margen;
    r.iva = p.impuesto;
    r.tasaIva = obra.cotizacion.impuesto;
    r.total = p.total;
    r.incompleto = p.incompleto();
    return r;
}

} // namespace tabicor
