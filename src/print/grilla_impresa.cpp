// La tabla del informe en papel: con el factor entero mientras la tabla entre en el ancho útil; si
// no, las columnas se angostan solo lo necesario, con la columna de texto más ancha cortada en más
// líneas dentro de su celda. Los números nunca se cortan ni se parten, y ningún texto pasa los
// márgenes.
#include "diseno.h"
#include "documentos.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

namespace tabicor {

namespace {

constexpr double kSeparacion = 150; // twips entre dos columnas con factor 1

// Una palabra que se lee como cifra: dígitos con sus separadores y signo ("123456", "6,4", "-2").
bool esNumero(const QString &palabra)
{
    bool cifra = false;
    for (const QChar c : palabra) {
        if (c.isDigit())
            cifra = true;
        else if (c != u',' && c != u'.' && c != u'-' && c != u'+')
            return false;
    }
    return cifra;
}

// Una unidad que sigue a una cifra ("u.", "kg", "m²"): corta, sin cifras.
bool esUnidad(const QString &palabra)
{
    if (palabra.isEmpty() || palabra.size() > 4)
        return false;
    for (const QChar c : palabra)
        if (!c.isLetter() && c != u'.' && c != u'²' && c != u'³')
            return false;
    return true;
}

// Las palabras de una celda, con cada cifra unida a la unidad que la sigue: "16 u." no se separa
// en dos líneas, porque "u." sola al principio de una línea no dice de qué.
QStringList palabras(const QString &texto)
{
    QStringList r;
    for (const QString &p : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!r.isEmpty() && esNumero(r.last()) && esUnidad(p))
            r.last() += QLatin1Char(' ') + p;
        else
            r << p;
    }
    return r;
}

// Una cifra, sola o con su unidad: nunca se parte.
bool esCantidad(const QString &palabra)
{
    return esNumero(palabra.section(QLatin1Char(' '), 0, 0));
}

// Los anchos que piden los textos de una columna, en la fuente de la impresora.
struct Medidas
{
    double natural = 0; // la celda más ancha en una línea
    double palabra = 0; // la palabra más ancha: más angosta, la columna tendría que partir palabras
    double numero = 0;  // la cifra más ancha: la columna nunca queda más angosta que esto
};

Medidas medir(Impresora &imp, const GrillaReporte &grilla, int c)
{
    Medidas m;
    for (int r = 1; r < grilla.filas; ++r) {
        const QString texto = grilla.texto(r, c);
        m.natural = std::max(m.natural, imp.TextWidth(texto));
        for (const QString &p : palabras(texto)) {
            const double w = imp.TextWidth(p);
            m.palabra = std::max(m.palabra, w);
            if (esCantidad(p))
                m.numero = std::max(m.numero, w);
        }
    }
    return m;
}

// Corte voraz de una celda en los blancos al ancho de la columna. Una cifra queda entera; cualquier
// otra palabra más ancha que la columna se parte entre letras, para que no se pierda ninguna.
QStringList envolver(Impresora &imp, const QString &texto, double ancho)
{
    if (imp.TextWidth(texto) <= ancho)
        return {texto};
    QStringList lineas;
    QString actual;
    const auto agregar = [&](const QString &palabra) {
        const QString candidata = actual.isEmpty() ? palabra : actual + QLatin1Char(' ') + palabra;
        if (actual.isEmpty() || imp.TextWidth(candidata) <= ancho) {
            actual = candidata;
        } else {
            lineas << actual;
            actual = palabra;
        }
    };
    for (const QString &palabra : palabras(texto)) {
        if (imp.TextWidth(palabra) <= ancho || esCantidad(palabra)) {
            agregar(palabra);
            continue;
        }
        QString trozo;
        for (const QChar c : palabra) {
            if (!trozo.isEmpty() && imp.TextWidth(trozo + c) > ancho) {
                agregar(trozo);
                trozo.clear();
            }
            trozo += c;
        }
        agregar(trozo);
    }
    if (!actual.isEmpty() || lineas.isEmpty())
        lineas << actual;
    return lineas;
}

// Angosta la más ancha de las columnas que todavía pueden ceder lugar, cada una no más allá de su
// piso, hasta que no sobre nada o ninguna columna pueda ceder más.
void estrechar(std::vector<double> &anchos, const std::vector<double> &pisos, double exceso)
{
    while (exceso > 0.5) {
        size_t elegida = anchos.size();
        for (size_t c = 0; c < anchos.size(); ++c)
            if (anchos[c] > pisos[c] + 0.5 && (elegida == anchos.size() || anchos[c] > anchos[elegida]))
                elegida = c;
        if (elegida == anchos.size())
            return;
        // A lo sumo hasta la siguiente más angosta, así las columnas anchas se reparten el recorte.
        double hasta = pisos[elegida];
        for (size_t c = 0; c < anchos.size(); ++c)
            if (anchos[c] < anchos[elegida] - 0.5)
                hasta = std::max(hasta, anchos[c]);
        const double quitar = std::min(exceso, anchos[elegida] - hasta);
        anchos[elegida] -= quitar;
        exceso -= quitar;
    }
}

} // namespace

long factorGrilla(double U, double T)
{
    return T > 0 ? redondear(U / T) : 1;
}

void ImprimirGrilla(Impresora &imp, double dblMargenIzq, const GrillaReporte &grilla)
{
    const size_t n = static_cast<size_t>(std::max(grilla.columnas, 0));
    double T = 0;
    for (size_t c = 0; c < n; ++c)
        T += grilla.anchoColumna[c] + kSeparacion;
    const long L = redondear(twipsDeCm(dblMargenIzq));
    const long U = redondear(imp.ScaleWidth()) - redondear(twipsDeCm(0.8)) - L;
    const long F = factorGrilla(U, T);
    imp.setFontName(QStringLiteral("Line Printer"));
    imp.setFontBold(false);
    imp.setFontItalic(false);
    imp.setFontUnderline(false);
    imp.setFontStrikethru(false);

    std::vector<Medidas> medidas;
    for (size_t c = 0; c < n; ++c)
        medidas.push_back(medir(imp, grilla, static_cast<int>(c)));

    // La disposición habitual: cada columna F veces su ancho, a F x 150 twips entre sí. Donde el
    // redondeo de U / T subió y la tabla no entra, el siguiente factor menor que entra conserva las
    // proporciones de la disposición.
    std::vector<double> anchos(n);
    double separacion = 0;
    bool cabe = false;
    for (long f = F; f >= 1 && !cabe; --f) {
        separacion = f * kSeparacion;
        cabe = true;
        double total = -separacion;
        for (size_t c = 0; c < n; ++c) {
            anchos[c] = grilla.anchoColumna[c] * static_cast<double>(f);
            total += anchos[c] + separacion;
            cabe = cabe && medidas[c].natural <= anchos[c];
        }
        cabe = cabe && total <= U;
    }

    if (!cabe && n > 0) {
        // Cada columna tan ancha como su propio ancho o su texto más ancho, lo que sea mayor, a 150
        // twips entre sí; después se quita primero el lugar que sobra sobre el texto, luego se
        // cortan las columnas de texto, y solo como último recurso se parten las palabras largas.
        // Las cifras conservan todo su ancho.
        separacion = kSeparacion;
        std::vector<double> pisos(n);
        for (size_t c = 0; c < n; ++c) {
            anchos[c] = std::max(medidas[c].natural, grilla.anchoColumna[c] * static_cast<double>(std::min<long>(F, 1)));
            pisos[c] = medidas[c].natural;
        }
        const auto exceso = [&] {
            return std::accumulate(anchos.begin(), anchos.end(), 0.0) + separacion * static_cast<double>(n - 1) - U;
        };
        estrechar(anchos, pisos, exceso());
        for (size_t c = 0; c < n; ++c)
            pisos[c] = medidas[c].palabra;
        estrechar(anchos, pisos, exceso());
        for (size_t c = 0; c < n; ++c)
            pisos[c] = std::max(medidas[c].numero, imp.TextWidth(QStringLiteral("MMM")));
        estrechar(anchos, pisos, exceso());
    }

    const double altoLinea = imp.TextHeight(QStringLiteral("A"));
    double Y = redondear(imp.CurrentY() + 50);
    const double arriba = redondear(twipsDeCm(0.8));
    for (int r = 1; r < grilla.filas; ++r) {
        std::vector<QStringList> celdas(n);
        qsizetype lineas = 1;
        for (size_t c = 0; c < n; ++c) {
            celdas[c] = envolver(imp, grilla.texto(r, static_cast<int>(c)), anchos[c]);
            lineas = std::max(lineas, celdas[c].size());
        }
        // Una fila pasa entera a la página siguiente cuando no entra en esta; solo una fila más
        // alta que una página sigue línea por línea.
        if (Y > arriba && !caben(imp, lineas * altoLinea, Y)) {
            imp.NewPage();
            Y = arriba;
        }
        for (qsizetype k = 0; k < lineas; ++k) {
            if (Y > arriba && !caben(imp, altoLinea, Y)) {
                imp.NewPage();
                Y = arriba;
            }
            double X = 0;
            for (size_t c = 0; c < n; ++c) {
                const double W = anchos[c];
                if (k < celdas[c].size()) {
                    // La grilla del informe no guarda atributos por celda: texto negro común.
                    imp.setFontBold(false);
                    imp.setFontItalic(false);
                    imp.setFontStrikethru(false);
                    imp.setForeColor(Qt::black);
                    const QString &texto = celdas[c][k];
                    const double w = imp.TextWidth(texto);
                    const int alineacion = grilla.alineacionColumna[c];
                    double x = L + X;
                    if (alineacion == GrillaReporte::Derecha)
                        x = L + X + (W - w);
                    else if (alineacion == GrillaReporte::Izquierda)
                        x = L + X;
                    else if (texto.contains(QLatin1Char('/')) || alineacion == GrillaReporte::Centro)
                        x = L + X + (W - w) / 2;
                    imp.setCurrentY(Y);
                    imp.setCurrentX(x);
                    imp.Print(texto);
                }
                X += W + separacion;
            }
            Y = k + 1 < lineas ? Y + altoLinea : Y;
        }
        Y = redondear(Y + altoLinea + 50);
    }
}

} // namespace tabicor
