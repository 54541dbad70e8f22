// The report table on paper: at the whole-number factor while the table fits the usable width;
// otherwise the columns shrink only as far as needed, the widest text column wrapping onto more
// lines inside its cell. Numbers are never cut nor wrapped, and no text passes the margins.
#include "diseno.h"
#include "documentos.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

namespace tabicor {

namespace {

constexpr double kSeparacion = 150; // twips between two columns at factor 1

// A word that reads as a figure: digits with their separators and sign ("123456", "6,4", "-2").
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

// The widths that one column's texts ask for, in the printer's font.
struct Medidas
{
    double natural = 0; // the widest cell on one line
    double palabra = 0; // the widest word: below it the column would have to break words
    double numero = 0;  // the widest figure: the column never gets narrower than this
};

Medidas medir(Impresora &imp, const GrillaReporte &grilla, int c)
{
    Medidas m;
    for (int r = 1; r < grilla.filas; ++r) {
        const QString texto = grilla.texto(r, c);
        m.natural = std::max(m.natural, imp.TextWidth(texto));
        for (const QString &p : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const double w = imp.TextWidth(p);
            m.palabra = std::max(m.palabra, w);
            if (esNumero(p))
                m.numero = std::max(m.numero, w);
        }
    }
    return m;
}

// Greedy wrapping of one cell at blanks to the column's width. A figure stays whole; any other
// word wider than the column is broken between letters, so that no letter is lost.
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
    for (const QString &palabra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (imp.TextWidth(palabra) <= ancho || esNumero(palabra)) {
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

// Narrows the widest of the columns that can still give room, each no further than its floor,
// until the excess is gone or no column can give more.
void estrechar(std::vector<double> &anchos, const std::vector<double> &pisos, double exceso)
{
    while (exceso > 0.5) {
        size_t elegida = anchos.size();
        for (size_t c = 0; c < anchos.size(); ++c)
            if (anchos[c] > pisos[c] + 0.5 && (elegida == anchos.size() || anchos[c] > anchos[elegida]))
                elegida = c;
        if (elegida == anchos.size())
            return;
        // Down to the next narrower column at most, so that wide columns share the narrowing.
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

    // The usual layout: every column F times its width, F x 150 twips apart. Where the
    // rounding of U / T went up and the table does not fit, the next smaller factor that fits
    // keeps the layout's proportions.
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
        // Each column as wide as its own width or its widest text, whichever is more, 150
        // twips apart; then the room over the text goes first, then the text columns wrap, and
        // only as a last resort long words break. Figures keep their whole width throughout.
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
        // A row goes whole to the next page when it does not fit on this one; only a row taller
        // than a page continues line by line.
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
                    // The report grid keeps no attributes of its own per cell: plain black text.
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
