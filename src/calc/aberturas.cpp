/*
 * Checks a wall's openings, reads the opening rules of a system from the catalog and applies the
 * openings to the per-piece profile lists of a panel. aplicarAberturas takes the first vertical
 * profile as the stud and the first run profile as the track. For each opening it removes the
 * whole studs that fall in the gap, adds the jambs, the short studs, the header and sill track and
 * the optional header stud, and then recounts the bars. It collects the corner bead pieces and the
 * quantities of tape and compound in an EfectoAberturas, along with one sentence per opening. It
 * expects openings that validarAberturas has already accepted.
 */
#include "aberturas.h"

#include "cortes.h"
#include "medida.h"
#include "catalog/conexion.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace tabicor {

namespace {

// Las medidas que se comparan llegan de una división (el alto del paño): un resto de redondeo no
// hace más alta una ventana que justo llega al techo.
constexpr double kTolerancia = 1e-6;

// Two decimals in the user's locale, so 2.6 prints as "2,60" with a comma locale.
QString metros(double m)
{
    return QLocale().toString(m, 'f', 2);
}

// Metres to whole millimetres, rounded to the nearest: 2.6 gives 2600.
int mm(double m)
{
    return static_cast<int>(std::lround(m * 1000));
}

// "1 montante", "3 montantes".
QString cuenta(long long n, const char *singular, const char *plural)
{
    // Only exactly 1 takes the singular, so 0 reads as "0 montantes".
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? singular : plural));
}

bool conAntepecho(const Abertura &a)
{
    return a.antepecho.has_value();
}

// Una regla numérica de ReglasAbertura dentro de lo razonable; sin valor si no.
std::optional<double> numeroEntre(const QHash<QString, Valor> &reglas, const char *nombre, double minimo, double maximo)
{
    // reglasAberturas stores keys trimmed and case-folded, so "AreaMinima" finds a row written
    // "areaminima". A missing rule, a non-numeric one, NaN, an infinity or anything outside
    // [minimo, maximo] gives no value.
    const Valor v = reglas.value(QString::fromLatin1(nombre).toCaseFolded());
    if (!esNumero(v))
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || d < minimo || d > maximo)
        return std::nullopt;
    return d;
}

QString textoRegla(const QHash<QString, Valor> &reglas, const char *nombre)
{
    const Valor v = reglas.value(QString::fromLatin1(nombre).toCaseFolded());
    // Only a string value counts. Its whitespace is collapsed and it is cut to 120 characters.
    // Anything else gives an empty string, which reglasAberturas treats as a missing rule.
    return v.typeId() == QMetaType::QString ? v.toString().simplified().left(120) : QString();
}

std::optional<int> enteroEntre(const Valor &v, int minimo, int maximo)
{
    // The range is checked on the 64-bit value before toInt, so a huge integer is rejected rather
    // than wrapped into range.
    if (!esEntero(v) || v.toLongLong() < minimo || v.toLongLong() > maximo)
        return std::nullopt;
    return v.toInt();
}

// Agrega `veces` tramos de `largoMm` cortados de las barras del perfil. En un perfil que no se empalma
// cada tramo es una pieza entera, aunque no salga de la barra elegida (ver barraParaTodas).
void agregarTramos(PiezasPerfil &p, int largoMm, long long veces)
{
    // Each repetition is cut on its own. A spliced profile adds the splice count that trozarTramo
    // returns for every tramo.
    for (long long k = 0; k < veces; ++k) {
        if (p.regla().empalma)
            p.empalmes += trozarTramo(largoMm, p.largoBarraMm, p.regla().solapeMm, p.piezasMm);
        else
            p.piezasMm.push_back(largoMm);
    }
}

// Un perfil que no se empalma y ya tiene una pieza más larga que su barra (el montante dentro del
// dintel de un vano ancho) pasa al largo de venta que da todas sus piezas enteras con menos acero, o
// se pide a medida de la más larga, al centímetro, si ninguno alcanza. Nunca dos piezas a tope.
void barraParaTodas(PiezasPerfil &p)
{
    if (p.regla().empalma || p.piezasMm.empty())
        return;
    // Example: pieces up to 3105 mm on a 2600 mm bar. The candidates are the sale lengths of at
    // least 3105. If there are none, the candidate is 3105 rounded up to the next 10 mm, which is
    // 3110.
    const int larga = *std::max_element(p.piezasMm.begin(), p.piezasMm.end());
    if (larga <= p.largoBarraMm)
        return;
    std::vector<int> candidatos;
    for (const int largo : p.regla().largosVentaMm)
        if (largo >= larga)
            candidatos.push_back(largo);
    if (candidatos.empty())
        candidatos.push_back((larga + 9) / 10 * 10);
    int mejor = 0;
    int barrasMejor = 0;
    // The first candidate is always taken because mejor starts at 0. After that compraMenor
    // decides between each candidate's bar count and length and the best so far.
    for (const int largo : candidatos) {
        const int barras = contarBarras(p.piezasMm, largo);
        if (mejor == 0 || compraMenor(barras, largo, barrasMejor, mejor)) {
            mejor = largo;
            barrasMejor = barras;
        }
    }
    p.largoBarraMm = mejor;
}

// Quita `veces` montantes enteros del alto del paño (con sus empalmes), en una sola pasada; devuelve
// cuántos quitó (no más de los que hay).
int quitarTramos(PiezasPerfil &p, int largoMm, int veces)
{
    // One full-height stud is cut as trozarTramo would cut it. Only whole studs are removed: a
    // length needed twice per stud must be present twice for each stud removed.
    std::vector<int> tramo;
    const int empalmes = trozarTramo(largoMm, p.largoBarraMm, p.regla().solapeMm, tramo);
    QHash<int, long long> porTramo, hay;
    for (const int pieza : tramo)
        ++porTramo[pieza];
    for (const int pieza : p.piezasMm)
        if (porTramo.contains(pieza))
            ++hay[pieza];
    // quitados starts at the number asked for. Each length then lowers it to (pieces present) /
    // (pieces per stud). With pieces A+B per stud, five A and three B in the list allow at most
    // three.
    long long quitados = veces;
    for (auto it = porTramo.cbegin(); it != porTramo.cend(); ++it)
        quitados = std::min(quitados, hay.value(it.key()) / it.value());
    // Nothing is removed when veces is zero or any piece length of a stud is absent.
    if (quitados <= 0)
        return 0;
    QHash<int, long long> falta;
    for (auto it = porTramo.cbegin(); it != porTramo.cend(); ++it)
        falta[it.key()] = it.value() * quitados;
    // For each length, the first falta[length] matching pieces are dropped. Surplus pieces and the
    // order of the rest stay as they were.
    p.piezasMm.erase(std::remove_if(p.piezasMm.begin(), p.piezasMm.end(),
                                    [&falta](int pieza) {
                                        auto it = falta.find(pieza);
                                        if (it == falta.end() || *it == 0)
                                            return false;
                                        --*it;
                                        return true;
                                    }),
                     p.piezasMm.end());
    // Each removed stud takes away the splices its cut produced.
    p.empalmes -= empalmes * static_cast<int>(quitados);
    return static_cast<int>(quitados);
}

// The first profile with that disposition, or null when there is none. aplicarAberturas then skips
// the studs or the track.
PiezasPerfil *primero(std::vector<PiezasPerfil> &perfiles, ReglaPerfil::Disposicion disposicion)
{
    for (PiezasPerfil &p : perfiles)
        if (p.regla().disposicion == disposicion)
            return &p;
    return nullptr;
}

} // namespace

QString textoTipoAbertura(TipoAbertura tipo)
{
    switch (tipo) {
    case TipoAbertura::Puerta:
        return QStringLiteral("puerta");
    case TipoAbertura::Ventana:
        return QStringLiteral("ventana");
    case TipoAbertura::Otro:
        // Otro falls through to the return after the switch, so every enum value yields a text.
        break;
    }
    return QStringLiteral("otro");
}

std::optional<TipoAbertura> tipoAberturaDeTexto(const QString &texto)
{
    // Exact, case-sensitive match against the three texts. Any other text gives no value.
    for (const TipoAbertura t : {TipoAbertura::Puerta, TipoAbertura::Ventana, TipoAbertura::Otro})
        if (texto == textoTipoAbertura(t))
            return t;
    return std::nullopt;
}

QString descripcionAbertura(const Abertura &a)
{
    // An Otro opening is named "vano". A quantity above 1 is prefixed, as in "2 x ventana de ...".
    QString t = QStringLiteral("%1 de %2 x %3 m")
                    .arg(a.tipo == TipoAbertura::Otro ? QStringLiteral("vano") : textoTipoAbertura(a.tipo), metros(a.ancho),
                         metros(a.alto));
    if (a.antepecho)
        t += QStringLiteral(" a %1 m").arg(metros(*a.antepecho));
    if (a.cantidad > 1)
        t = QStringLiteral("%1 x %2").arg(a.cantidad).arg(t);
    return t;
}

QString validarAberturas(const std::vector<Abertura> &aberturas, const Pano &pano)
{
    // The checks run in order and the first failure is returned, so the message always names a
    // single opening.
    if (aberturas.size() > static_cast<size_t>(kMaximoAberturas))
        return QStringLiteral("Una partida admite hasta %1 aberturas.").arg(kMaximoAberturas);
    double suma = 0;
    for (size_t i = 0; i < aberturas.size(); ++i) {
        const Abertura &a = aberturas[i];
        const QString nombre = QStringLiteral("La abertura %1 (%2)").arg(i + 1).arg(descripcionAbertura(a));
        const QString limites = textoLimitesMedida();
        if (!medidaValida(a.ancho))
            return QStringLiteral("%1: el ancho no está entre %2 m.").arg(nombre, limites);
        if (!medidaValida(a.alto))
            return QStringLiteral("%1: el alto no está entre %2 m.").arg(nombre, limites);
        if (a.tipo == TipoAbertura::Puerta && a.antepecho)
            return QStringLiteral("%1: una puerta llega al piso, no tiene antepecho.").arg(nombre);
        if (a.tipo == TipoAbertura::Ventana && !a.antepecho)
            return QStringLiteral("%1: falta la altura del antepecho de la ventana.").arg(nombre);
        if (a.antepecho && !medidaValida(*a.antepecho))
            return QStringLiteral("%1: el antepecho no está entre %2 m.").arg(nombre, limites);
        if (a.cantidad < 1 || a.cantidad > kMaximoCantidadAbertura)
            return QStringLiteral("%1: la cantidad no está entre 1 y %2.").arg(nombre).arg(kMaximoCantidadAbertura);
        // kTolerancia lets an opening exactly as wide as the wall pass despite rounding in the
        // division.
        if (a.ancho > pano.largo + kTolerancia)
            return QStringLiteral("%1 es más ancha que la pared (%2 m de largo).").arg(nombre, metros(pano.largo));
        // The top edge is the height plus the sill. A 1.10 m window at 0.90 m reaches 2.00 m,
        // which fits a 2.60 m wall.
        const double tope = a.alto + a.antepecho.value_or(0);
        if (tope > pano.alto + kTolerancia)
            return a.antepecho ? QStringLiteral("%1 llega con su antepecho a %2 m: es más alta que la pared (%3 m).")
                                     .arg(nombre, metros(tope), metros(pano.alto))
                               : QStringLiteral("%1 es más alta que la pared (%2 m).").arg(nombre, metros(pano.alto));
        // Widths accumulate times quantity. Two 1.50 m windows and a 0.90 m door make 3.90 m, so a
        // 3.50 m wall fails at the door.
        suma += a.ancho * a.cantidad;
        if (suma > pano.largo + kTolerancia)
            return QStringLiteral("%1 no cabe junto a las anteriores: las aberturas suman %2 m de ancho en una pared de %3 m.")
                .arg(nombre, metros(suma), metros(pano.largo));
    }
    return {};
}

std::optional<ReglasAberturas> reglasAberturas(const Conexion &cn, const Valor &idPlantilla)
{
    if (!cn.tieneTabla(QStringLiteral("ReglasAbertura")) || !cn.tieneTabla(QStringLiteral("AberturasSistema")))
        return std::nullopt;
    QHash<QString, Valor> valores;
    // Only up to 100 rule rows are read. With duplicate normalized names, the later row replaces
    // the earlier one.
    Recordset rs = cn.consultar(QStringLiteral("SELECT Regla, Valor FROM ReglasAbertura LIMIT 100"));
    for (; !rs.eof(); rs.moveNext())
        valores.insert(textoValor(rs.campo(0)).simplified().toCaseFolded(), rs.campo(1));

    ReglasAberturas r;
    const auto area = numeroEntre(valores, "AreaMinima", 0, 100);
    const auto retorno = numeroEntre(valores, "Retorno", 0, 1);
    const auto largo = numeroEntre(valores, "LargoCantonera", 0.5, 20);
    const auto ventaCinta = numeroEntre(valores, "VentaCinta", 0.01, 100000);
    const auto cintaPorMetro = numeroEntre(valores, "CintaPorMetro", 0, 100);
    const auto ventaMasilla = numeroEntre(valores, "VentaMasilla", 0.01, 100000);
    const auto masillaPorMetro = numeroEntre(valores, "MasillaPorMetro", 0, 100);
    r.rubroPlacas = textoRegla(valores, "RubroPlacas");
    r.cantonera = textoRegla(valores, "Cantonera");
    r.cinta = textoRegla(valores, "Cinta");
    r.masilla = textoRegla(valores, "Masilla");
    // Any of the seven numbers or the four texts missing makes the whole system reject openings.
    if (!area || !retorno || !largo || !ventaCinta || !cintaPorMetro || !ventaMasilla || !masillaPorMetro
        || r.rubroPlacas.isEmpty() || r.cantonera.isEmpty() || r.cinta.isEmpty() || r.masilla.isEmpty())
        return std::nullopt;
    r.areaMinima = *area;
    // Return and bead length are stored in metres in the catalog and in millimetres here.
    r.retornoMm = mm(*retorno);
    r.largoCantoneraMm = mm(*largo);
    r.ventaCinta = *ventaCinta;
    r.cintaPorMetro = *cintaPorMetro;
    r.ventaMasilla = *ventaMasilla;
    r.masillaPorMetro = *masillaPorMetro;

    Recordset sistema = cn.consultar(QStringLiteral("SELECT Caras, JambasPuerta, JambasVentana, DintelReforzadoDesde "
                                                    "FROM AberturasSistema WHERE Id_TemplateCalculo = ?"),
                                     {idPlantilla});
    // Only the first AberturasSistema row for the template is used.
    if (sistema.eof())
        return std::nullopt;
    const auto caras = enteroEntre(sistema.campo(0), 1, 2);
    const auto jambasPuerta = enteroEntre(sistema.campo(1), 1, 4);
    const auto jambasVentana = enteroEntre(sistema.campo(2), 1, 4);
    const Valor desde = sistema.campo(3);
    // A null DintelReforzadoDesde means no header stud. A present value must be a number from 0 to
    // 1000.
    if (!caras || !jambasPuerta || !jambasVentana || (!esNulo(desde) && (!esNumero(desde) || desde.toDouble() < 0
                                                                             || desde.toDouble() > 1000)))
        return std::nullopt;
    r.caras = *caras;
    r.jambasPuerta = *jambasPuerta;
    r.jambasVentana = *jambasVentana;
    if (!esNulo(desde))
        r.dintelReforzadoDesde = desde.toDouble();
    return r;
}

EfectoAberturas aplicarAberturas(const ReglasAberturas &reglas, const std::vector<Abertura> &aberturas, int esquinas,
                                 const Pano &pano, std::vector<PiezasPerfil> &perfiles)
{
    EfectoAberturas e;
    // Kept at least 1 mm so that lengths derived from the height are never zero.
    const int altoMm = std::max(1, mm(pano.alto));
    PiezasPerfil *montante = primero(perfiles, ReglaPerfil::Disposicion::Vertical);
    PiezasPerfil *solera = primero(perfiles, ReglaPerfil::Disposicion::Corrida);
    // Without a stud profile there is taken to be one structure. This count scales the jambs, the
    // headers and the sills.
    const int estructuras = montante ? montante->regla().cantidad : 1;
    std::vector<int> cantonera;
    auto agregarCantonera = [&](int largoMm, long long veces) {
        for (long long k = 0; k < veces; ++k)
            trozarTramo(largoMm, reglas.largoCantoneraMm, 0, cantonera);
    };

    for (size_t i = 0; i < aberturas.size(); ++i) {
        const Abertura &a = aberturas[i];
        const int n = a.cantidad;
        const int anchoMm = mm(a.ancho);
        const int altoVanoMm = mm(a.alto);
        const int antepechoMm = a.antepecho ? mm(*a.antepecho) : 0;
        // Example: a 2600 mm wall, a 900 mm sill and a 1100 mm window leave 600 mm.
        const int arribaMm = altoMm - antepechoMm - altoVanoMm; // del dintel al techo
        QStringList partes;

        const double area = a.ancho * a.alto;
        // The whole area counts times quantity, rounded to four decimals in the text. A smaller
        // opening only records that it was not discounted.
        if (area >= reglas.areaMinima - kTolerancia) {
            e.areaDescontada += area * n;
            partes << QStringLiteral("se descuentan %1 m² de placa por cara y capa").arg(textoNumero(std::round(area * n * 1e4) / 1e4));
        } else {
            partes << QStringLiteral("no se descuenta placa (menos de %1 m²)").arg(metros(reglas.areaMinima));
        }

        if (montante) {
            const int separacion = montante->regla().separacionMm;
            // ⌈ancho / separación⌉ − 1 per structure. A 1500 mm gap at 400 mm gives 4 − 1 = 3, or
            // 6 with two structures. A 400 mm gap gives 0.
            const int dentro = std::max(0, (anchoMm + separacion - 1) / separacion - 1) * estructuras;
            const bool comoVentana = a.tipo == TipoAbertura::Ventana || (a.tipo == TipoAbertura::Otro && conAntepecho(a));
            // Both sides, each with the per-side jamb count of its kind. An Otro opening with a
            // sill counts as a window.
            const int jambas = 2 * (comoVentana ? reglas.jambasVentana : reglas.jambasPuerta) * estructuras;
            // Un catálogo ajeno con cien estructuras y un vano de cien metros no cuelga el cálculo:
            // más piezas que las de un paño razonable no se arman y el perfil queda como estaba.
            const long long porTramo = altoMm / std::max(1, montante->largoBarraMm - montante->regla().solapeMm) + 2;
            // A rough upper bound on what this opening could add. When it is too many, the opening
            // keeps its area discount, but no stud, track, bead, tape or compound is added for it.
            const long long estimadas = (jambas + 3LL * dentro + estructuras) * n * porTramo;
            if (estimadas + static_cast<long long>(montante->piezasMm.size()) > kMaximoPiezasPerfil) {
                e.detalle << QStringLiteral("Abertura %1 (%2): demasiadas piezas para contarlas; sus perfiles no se agregan.")
                                 .arg(i + 1)
                                 .arg(descripcionAbertura(a));
                continue;
            }
            // Removal runs before the jambs are added. The full-height jambs have the same length,
            // so removing afterwards could take them instead of studs and report more removed than
            // the panel had.
            const int quitados = quitarTramos(*montante, altoMm, dentro * n);
            agregarTramos(*montante, altoMm, static_cast<long long>(jambas) * n);
            if (quitados > 0)
                partes << QStringLiteral("no se piden %1 que caen en el vano").arg(cuenta(quitados, "montante", "montantes"));
            partes << QStringLiteral("%1 de jamba").arg(cuenta(jambas * n, "montante", "montantes"));
            // Short studs are added only for a gap of at least 10 mm above the header or below the
            // sill.
            if (arribaMm >= 10 && dentro > 0) {
                agregarTramos(*montante, arribaMm, static_cast<long long>(dentro) * n);
                partes << QStringLiteral("%1 de %2 m sobre el dintel").arg(cuenta(dentro * n, "montante corto", "montantes cortos"), metros(arribaMm / 1000.0));
            }
            if (antepechoMm >= 10 && dentro > 0) {
                agregarTramos(*montante, antepechoMm, static_cast<long long>(dentro) * n);
                partes << QStringLiteral("%1 de %2 m bajo el antepecho")
                              .arg(cuenta(dentro * n, "montante corto", "montantes cortos"), metros(antepechoMm / 1000.0));
            }
            // A threshold of 0 puts the header stud in every opening. Otherwise it goes only in
            // wider ones: one stud per structure, as wide as the opening.
            if (arribaMm >= 10 && reglas.dintelReforzadoDesde
                && (*reglas.dintelReforzadoDesde == 0 || a.ancho > *reglas.dintelReforzadoDesde + kTolerancia)) {
                agregarTramos(*montante, anchoMm, static_cast<long long>(estructuras) * n);
                partes << QStringLiteral("%1 de %2 m dentro del dintel").arg(cuenta(estructuras * n, "montante", "montantes"), metros(a.ancho));
            }
            // The header stud can be longer than the bar, so the bar length is chosen again before
            // the count.
            barraParaTodas(*montante);
            montante->barras = contarBarras(montante->piezasMm, montante->largoBarraMm);
        }
        if (solera) {
            // The opening width plus a return on each side: 1500 + 2 × 150 = 1800 mm.
            const int piezaMm = anchoMm + 2 * reglas.retornoMm;
            int piezas = 0;
            if (arribaMm >= 10)
                piezas += estructuras; // dintel
            if (antepechoMm >= 10)
                piezas += estructuras; // antepecho
            if (piezas > 0) {
                agregarTramos(*solera, piezaMm, static_cast<long long>(piezas) * n);
                barraParaTodas(*solera);
                partes << QStringLiteral("%1 de solera de %2 m (dintel%3, con sus retornos)")
                              .arg(cuenta(piezas * n, "pieza", "piezas"), metros(piezaMm / 1000.0),
                                   antepechoMm >= 10 ? QStringLiteral(" y antepecho") : QString());
                // Bars are recounted only when track pieces were added.
                solera->barras = contarBarras(solera->piezasMm, solera->largoBarraMm);
            }
        }

        // Los bordes que quedan a la vista en cada cara: las dos jambas, el dintel y, con antepecho, el
        // alféizar. Cada uno lleva su cantonera y la junta con el derrame, su cinta y su masilla.
        const double borde = 2 * a.alto + a.ancho * (a.antepecho ? 2 : 1);
        // Example: a 1.50 × 1.10 m window with a sill has 2.20 + 3.00 = 5.20 m of edge per face.
        e.metrosBorde += borde * reglas.caras * n;
        // Bead pieces are cut from the sale bar with no overlap and gathered for all openings and
        // corners together.
        agregarCantonera(altoVanoMm, 2LL * reglas.caras * n);
        agregarCantonera(anchoMm, (a.antepecho ? 2LL : 1LL) * reglas.caras * n);
        partes << QStringLiteral("%1 m de cantonera, de cinta y de junta con masilla").arg(metros(borde * reglas.caras * n));

        e.detalle << QStringLiteral("Abertura %1 (%2): %3.").arg(i + 1).arg(descripcionAbertura(a), partes.join(QStringLiteral("; ")));
    }

    if (esquinas > 0) {
        agregarCantonera(altoMm, esquinas);
        // Each corner takes one bead of the full wall height: 2 corners × 2600 mm give 5.20 m.
        e.metrosEsquinas = esquinas * altoMm / 1000.0;
        e.detalle << QStringLiteral("%1 %2: %3 m de cantonera con masilla.")
                         .arg(esquinas)
                         .arg(esquinas == 1 ? QStringLiteral("esquina exterior") : QStringLiteral("esquinas exteriores"))
                         .arg(metros(e.metrosEsquinas));
    }
    e.piezasCantonera = std::move(cantonera);
    e.barrasCantonera = contarBarras(e.piezasCantonera, reglas.largoCantoneraMm);
    // Tape covers only opening edges, while compound also covers corners. Both are fractional sale
    // units and are not rounded here.
    e.cintaVenta = e.metrosBorde * reglas.cintaPorMetro / reglas.ventaCinta;
    e.masillaVenta = (e.metrosBorde + e.metrosEsquinas) * reglas.masillaPorMetro / reglas.ventaMasilla;
    return e;
}

} // namespace tabicor
