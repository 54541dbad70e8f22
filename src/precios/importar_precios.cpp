/*
 * Reads a supplier price list, either a CSV in one of several encodings or the first sheet of an
 * .xlsx workbook, into a TablaProveedor. It then guesses from the titles which columns hold
 * material, measure and price, and matches each row to a catalog product by exact key before
 * writing the prices into a ListaPrecios. Both readers end in terminarTabla, which splits off the
 * letterhead above the titles and takes the price date from it. The calls go in order:
 * leerArchivoProveedor or leerTextoProveedor, then adivinarColumnas, then emparejarFilas. After
 * the user assigns or skips rows, marcarRepetidas runs again and problemasImportacion checks the
 * rows before aplicarImportacion. Every rejection is thrown as ErrorPrecios, and the list is only
 * replaced at the end of aplicarImportacion.
 */
#include "importar_precios.h"

#include "obra/consolidacion.h"
#include "leer_xlsx.h"
#include "texto_proveedor.h"

#include <QRegularExpression>
#include <QSet>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

namespace tabicor {

namespace {

// Integer division truncates, so 1.5 MB shows as "1 MB" and 1023 bytes as "0 KB".
QString tamanoVisible(qint64 bytes)
{
    return bytes >= 1024 * 1024 ? QStringLiteral("%1 MB").arg(bytes / (1024 * 1024)) : QStringLiteral("%1 KB").arg(bytes / 1024);
}

// Un archivo de texto no lleva NUL ni caracteres de control fuera de tabulación y saltos de línea.
bool pareceBinario(const QString &texto)
{
    // Runs on the decoded text, not the raw bytes; form feed is accepted along with tab, CR and
    // LF.
    for (const QChar c : texto)
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f')
            return true;
    return false;
}

// El separador que parte las primeras líneas en el mismo número de columnas: el membrete de arriba
// puede no tener ninguno, o una coma suelta en su texto. A igual constancia, ";" antes que "," y
// que la tabulación.
QChar elegirSeparador(const QString &texto)
{
    // Only the first 64 KiB and the first kLineasMembrete lines vote, so a huge first line cannot
    // make this slow.
    const QStringList lineas = texto.left(64 * 1024).split(u'\n').mid(0, kLineasMembrete);
    const QChar candidatos[3] = {u';', u',', u'\t'};
    QChar mejor;
    int mejorVeces = 0;
    for (const QChar sep : candidatos) {
        // Key is a count of separators on a line, value is how many lines have exactly that count.
        QHash<int, int> veces; // cuántas líneas tienen tantos separadores
        for (const QString &l : lineas) {
            bool comillas = false;
            int n = 0;
            for (const QChar c : l) {
                // Separators inside quotes do not count; an escaped "" toggles twice and so
                // changes nothing.
                if (c == u'"')
                    comillas = !comillas;
                else if (!comillas && c == sep)
                    ++n;
            }
            // Lines without the candidate do not vote, so a letterhead line with no separators
            // cannot win.
            if (n > 0)
                ++veces[n];
        }
        // The score is the size of the largest group of lines sharing one separator count.
        int masVeces = 0;
        for (auto it = veces.cbegin(); it != veces.cend(); ++it)
            masVeces = std::max(masVeces, it.value());
        // Strict comparison keeps the earlier candidate on a tie: if 12 lines have 4 ";" and 12
        // have 4 ",", ";" wins.
        if (masVeces > mejorVeces) {
            mejor = sep;
            mejorVeces = masVeces;
        }
    }
    // A null QChar means no candidate appeared on any line; leerTextoProveedor rejects that.
    return mejor;
}

// NFD splits "ó" into "o" plus a non-spacing accent, which is dropped, and "ñ" becomes "n"; case
// folding then gives "descripcion" from "Descripción".
QString sinAcentos(const QString &t)
{
    QString r;
    for (const QChar c : t.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.toCaseFolded();
}

// Los títulos: la primera fila de arriba que nombra un material y un precio; si ninguna, la
// primera con más columnas. Lo de arriba es el membrete, y su fecha la de los precios.
void separarMembrete(TablaProveedor &tabla)
{
    // mirar is 0 for an empty table, so the loop below does not run.
    const int mirar = std::min<int>(kLineasMembrete, static_cast<int>(tabla.filas.size()));
    int titulos = -1, masColumnas = 0;
    // Stops at the first row that names a material and some price; masColumnas keeps the earliest
    // of the widest rows scanned so far.
    for (int i = 0; i < mirar && titulos < 0; ++i) {
        const ColumnasProveedor c = adivinarColumnas(tabla.filas[static_cast<size_t>(i)]);
        if (c.material >= 0 && (c.precio >= 0 || c.precioConIva >= 0))
            titulos = i;
        if (tabla.filas[static_cast<size_t>(i)].size() > tabla.filas[static_cast<size_t>(masColumnas)].size())
            masColumnas = i;
    }
    // With no rows, titulos becomes 0, but the early return below keeps it from being used as an
    // index.
    if (titulos < 0)
        titulos = mirar > 0 ? masColumnas : 0;
    // Only lines above the titles are searched, and the first one holding a valid date wins;
    // titles on the first row leave fecha invalid.
    for (int i = 0; i < titulos && !tabla.fecha.isValid(); ++i)
        tabla.fecha = fechaEnTexto(tabla.filas[static_cast<size_t>(i)].join(u' '));
    if (tabla.filas.empty())
        return;
    tabla.titulos = tabla.filas[static_cast<size_t>(titulos)];
    tabla.lineaTitulos = tabla.lineas[static_cast<size_t>(titulos)];
    // The letterhead and the title row are removed from filas and lineas together, so both stay
    // parallel and hold only data rows.
    tabla.filas.erase(tabla.filas.begin(), tabla.filas.begin() + titulos + 1);
    tabla.lineas.erase(tabla.lineas.begin(), tabla.lineas.begin() + titulos + 1);
    // Titles are simplified here; data cells keep their spacing until emparejarFilas.
    for (QString &t : tabla.titulos)
        t = t.simplified();
}

// Lo común a un CSV y a un libro: separar el membrete y rechazar una tabla vacía o desmedida.
void terminarTabla(TablaProveedor &tabla, const QString &nombre)
{
    // Runs after the letterhead is removed, so a file holding only titles fails the empty check.
    separarMembrete(tabla);
    if (tabla.filas.empty())
        throw ErrorPrecios(QStringLiteral("«%1» no tiene filas de precios debajo de los títulos. No se importó nada.").arg(nombre));
    // The limit counts data rows only; the readers allow kLineasMembrete extra rows so the
    // letterhead does not count against it.
    if (static_cast<int>(tabla.filas.size()) > kFilasMaximasProveedor)
        throw ErrorPrecios(QStringLiteral("«%1» tiene más de %2 filas; una lista de precios de proveedor tiene "
                                          "a lo sumo unos miles. No se importó nada.")
                               .arg(nombre, QLocale().toString(kFilasMaximasProveedor)));
}

} // namespace

// The size from QFileInfo rejects a big file without reading it; reading one byte over the limit
// still catches a file larger than reported.
TablaProveedor leerArchivoProveedor(const QString &ruta)
{
    const QFileInfo info(ruta);
    const QString nombre = info.fileName();
    if (!info.isFile())
        throw ErrorPrecios(QStringLiteral("«%1» no es un archivo que se pueda leer.").arg(nombre));
    if (info.size() > kTamanoMaximoProveedor)
        throw ErrorPrecios(QStringLiteral("«%1» pesa %2; una lista de precios de proveedor no pasa de %3. No se importó nada.")
                               .arg(nombre, tamanoVisible(info.size()), tamanoVisible(kTamanoMaximoProveedor)));
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorPrecios(QStringLiteral("No se pudo leer «%1»: %2.").arg(nombre, archivo.errorString()));
    const QByteArray bytes = archivo.read(kTamanoMaximoProveedor + 1);
    if (bytes.size() > kTamanoMaximoProveedor)
        throw ErrorPrecios(QStringLiteral("«%1» es demasiado grande para una lista de precios. No se importó nada.").arg(nombre));
    return leerTextoProveedor(bytes, nombre);
}

// Checked again here because bytes can reach this function without going through
// leerArchivoProveedor.
TablaProveedor leerTextoProveedor(const QByteArray &original, const QString &nombre)
{
    if (original.size() > kTamanoMaximoProveedor)
        throw ErrorPrecios(QStringLiteral("«%1» es demasiado grande para una lista de precios. No se importó nada.").arg(nombre));
    TablaProveedor tabla;
    // A ZIP signature sends the bytes to the xlsx reader, which skips decoding and separator
    // detection.
    if (pareceZip(original)) {
        HojaLeida hoja = leerHojaXlsx(original, nombre);
        tabla.filas = std::move(hoja.filas);
        tabla.lineas = std::move(hoja.lineas);
        tabla.codificacion = QStringLiteral("un libro .xlsx");
        terminarTabla(tabla, nombre);
        return tabla;
    }
    TextoDecodificado decodificado = decodificarProveedor(original);
    QString &texto = decodificado.texto;
    tabla.codificacion = decodificado.codificacion;
    if (pareceBinario(texto))
        throw ErrorPrecios(QStringLiteral("«%1» no es un archivo de texto separado por comas o punto y coma (CSV). "
                                          "Exporte la planilla como CSV y vuelva a intentarlo. No se importó nada.")
                               .arg(nombre));
    // CRLF and lone CR both become LF before elegirSeparador splits on '\n' and before the parser
    // counts lines.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    tabla.separador = elegirSeparador(texto);
    if (tabla.separador.isNull())
        throw ErrorPrecios(QStringLiteral("Las primeras líneas de «%1» no tienen columnas separadas por «;» ni por «,»: "
                                          "se esperan los títulos de las columnas. No se importó nada.")
                               .arg(nombre));

    // Campos entre comillas con comillas dobladas adentro, y saltos de línea dentro de un campo.
    QStringList fila;
    // The parser state: campo is the field being built, comillas is true inside quotes, and
    // filaVacia stays true until the row has content. linea counts physical lines, including
    // newlines inside quotes, and inicioFila records the line where the current row began, for
    // messages.
    QString campo;
    bool comillas = false;
    bool filaVacia = true;
    int linea = 1;
    int inicioFila = 1;
    // Los campos de más no se guardan, y de un campo, solo su principio.
    auto cerrarCampo = [&]() {
        // Fields past kColumnasMaximasProveedor are dropped, and each kept field is cut to
        // kLargoCeldaProveedor characters.
        if (fila.size() < kColumnasMaximasProveedor)
            fila << campo.left(kLargoCeldaProveedor);
        campo.clear();
    };
    auto agregar = [&](QChar c) {
        // campo stops growing one character past the cell limit, so a gigantic quoted field cannot
        // use unbounded memory.
        if (campo.size() <= kLargoCeldaProveedor)
            campo += c;
    };
    auto cerrarFila = [&]() {
        cerrarCampo();
        // Lines holding only whitespace are dropped, but ";;;" or "" counts as a row because
        // separators and quotes clear filaVacia.
        if (!filaVacia) {
            {
                // The letterhead is still part of filas here, hence the kLineasMembrete allowance.
                if (static_cast<int>(tabla.filas.size()) >= kFilasMaximasProveedor + kLineasMembrete)
                    throw ErrorPrecios(QStringLiteral("«%1» tiene más de %2 filas; una lista de precios de proveedor tiene "
                                                      "a lo sumo unos pocos miles. No se importó nada.")
                                           .arg(nombre, QLocale().toString(kFilasMaximasProveedor)));
                tabla.filas.push_back(fila);
                tabla.lineas.push_back(inicioFila);
            }
        }
        fila.clear();
        filaVacia = true;
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (comillas) {
            // Inside quotes, "" is one literal quote; the bound check comes before reading texto[i
            // + 1].
            if (c == u'"' && i + 1 < texto.size() && texto[i + 1] == u'"') {
                agregar(u'"');
                ++i;
            } else if (c == u'"') {
                // After the closing quote, any text up to the next separator is appended to the
                // same field: "ab"c reads as abc.
                comillas = false;
            } else {
                // A newline inside quotes stays in the field and advances linea, but it does not
                // end the row.
                if (c == u'\n')
                    ++linea;
                agregar(c);
            }
        } else if (c == u'"') {
            // A quote opens quoting even in the middle of a field, and it marks the row as not
            // empty.
            comillas = true;
            filaVacia = false;
        } else if (c == tabla.separador) {
            cerrarCampo();
            filaVacia = false;
        } else if (c == u'\n') {
            cerrarFila();
            ++linea;
            inicioFila = linea;
        } else {
            agregar(c);
            if (!c.isSpace())
                filaVacia = false;
        }
    }
    // Closes a last line that has no trailing newline. An unclosed quote leaves all the remaining
    // text in this last field.
    cerrarFila();
    terminarTabla(tabla, nombre);
    return tabla;
}

ColumnasProveedor adivinarColumnas(const QStringList &titulos)
{
    ColumnasProveedor c;
    QStringList simples;
    // Titles are compared in simplified, accent-free, case-folded form, so the word lists below
    // are lower case without accents.
    for (const QString &t : titulos)
        simples << sinAcentos(t.simplified());
    // Las palabras en orden de preferencia: la primera que aparezca en algún título gana.
    auto buscar = [&simples](std::initializer_list<const char *> palabras, int salvo = -1) {
        for (const char *p : palabras)
            for (int i = 0; i < simples.size(); ++i)
                if (i != salvo && simples[i].contains(QString::fromLatin1(p)) && !simples[i].contains(QStringLiteral("codigo")))
                    return i;
        return -1;
    };
    c.material = buscar({"descripcion", "producto", "material", "detalle", "articulo"});
    c.medida = buscar({"medida", "presentacion", "dimension", "formato", "tamano"});
    // Both patterns match against case-folded text; "final" alone also counts, as in "precio
    // final".
    static const QRegularExpression conIva(QStringLiteral("(c/|con |final|\\+ ?)iva|final"));
    static const QRegularExpression sinIva(QStringLiteral("(s/|sin |neto|\\bmas |\\+)iva|neto|sin imp"));
    for (int i = 0; i < simples.size(); ++i) {
        const bool esPrecio = simples[i].contains(QStringLiteral("precio")) || simples[i].contains(QStringLiteral("importe"))
                              || simples[i].contains(QStringLiteral("valor")) || simples[i].contains(QStringLiteral("costo"));
        if (!esPrecio || i == c.material)
            continue;
        // conIva is tested first, so a title matching both patterns becomes precioConIva. Only the
        // first column of each kind is taken, and a plain price matches neither pattern.
        if (c.precioConIva < 0 && simples[i].contains(conIva))
            c.precioConIva = i;
        else if (c.precioSinIva < 0 && simples[i].contains(sinIva))
            c.precioSinIva = i;
        else if (c.precio < 0 && !simples[i].contains(conIva) && !simples[i].contains(sinIva))
            c.precio = i;
    }
    // Con una sola columna de IVA dicho, esa es el precio; con las dos, pregunta quien importa.
    if (c.precioConIva >= 0 && c.precioSinIva >= 0)
        c.precio = -1;
    else if (c.precio < 0)
        c.precio = std::max(c.precioConIva, c.precioSinIva);
    // For the titles "Código", "Descripción", "Precio s/IVA" and "Precio c/IVA", the result is
    // material 1, precioSinIva 2, precioConIva 3 and precio -1. With only "Precio c/IVA" at 3,
    // precio becomes max(3, -1) = 3.
    return c;
}

std::vector<size_t> Importacion::sinPareja() const
{
    std::vector<size_t> r;
    for (size_t i = 0; i < filas.size(); ++i)
        if (filas[i].producto < 0)
            r.push_back(i);
    return r;
}

Importacion emparejarFilas(const TablaProveedor &tabla, const ColumnasProveedor &columnas,
                           const std::vector<ProductoCatalogo> &productos, const QLocale &locale)
{
    // QHash::insert replaces, so if two catalog products share a key, the later one is the match.
    QHash<QString, int> indice;
    for (size_t i = 0; i < productos.size(); ++i)
        indice.insert(claveProducto(productos[i].material, productos[i].medida), static_cast<int>(i));
    Importacion imp;
    // The format is decided once for the whole column; "es" or "en" fixes the locale, and
    // otherwise the caller's locale is used.
    const QString formato = columnas.precio < 0 ? QString() : formatoColumna(tabla.filas, columnas.precio);
    const QLocale numeros = formato == QStringLiteral("es")   ? QLocale(QLocale::Spanish, QLocale::Argentina)
                            : formato == QStringLiteral("en") ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                              : locale;
    // Matches one to three digits, one separator and exactly three digits, as in "1.234" or "$
    // 12,500", where the separator could be thousands or decimal.
    static const QRegularExpression dudoso(QStringLiteral("^\\$?\\s*\\d{1,3}[.,]\\d{3}$"));
    for (size_t i = 0; i < tabla.filas.size(); ++i) {
        const QStringList &f = tabla.filas[i];
        FilaImportada fila;
        fila.linea = tabla.lineas[i];
        fila.material = f.value(columnas.material).simplified().left(kLargoTextoPrecio);
        fila.medida = f.value(columnas.medida).simplified().left(kLargoTextoPrecio);
        fila.textoPrecio = f.value(columnas.precio).trimmed();
        // Non-empty cells beyond the title count: with 3 titles, "Cemento,kg,45,50" leaves "50" in
        // a fourth cell and the row is an error.
        bool sobran = false;
        for (qsizetype c = tabla.titulos.size(); c < f.size(); ++c)
            sobran |= !f[c].trimmed().isEmpty();
        // The first condition that holds sets the error, so a missing price column hides every
        // other problem.
        if (columnas.precio < 0) {
            fila.error = QStringLiteral("No se eligió la columna del precio.");
        } else if (sobran) {
            fila.error = QStringLiteral("La fila tiene %1 campos y los títulos %2: un precio con coma decimal sin comillas "
                                        "en un archivo separado por comas se parte en dos. Exporte con «;» o con comillas.")
                             .arg(f.size())
                             .arg(tabla.titulos.size());
        } else if (formato == QStringLiteral("ambiguo")) {
            fila.error = QStringLiteral("La columna del precio mezcla coma decimal y punto decimal: no se puede saber cuánto vale «%1».")
                             .arg(fila.textoPrecio.left(40));
        } else if (formato.isEmpty() && fila.textoPrecio.contains(dudoso)) {
            fila.error = QStringLiteral("«%1» puede ser miles o decimales, y ninguna otra celda de la columna lo aclara.")
                             .arg(fila.textoPrecio);
        } else {
            const LecturaImporte l = leerImporte(fila.textoPrecio, numeros);
            fila.centavos = l.valor;
            fila.error = l.error;
        }
        // Matching happens even for rows with an error, so problemasImportacion reports the price
        // error rather than the missing pair.
        fila.producto = indice.value(claveProducto(fila.material, fila.medida), -1);
        imp.filas.push_back(fila);
    }
    marcarRepetidas(imp);
    return imp;
}

namespace {

QSet<QString> trigramas(const QString &texto)
{
    // Two leading spaces and one trailing space make the start of a word count: "Cal" gives "  c",
    // " ca", "cal" and "al ".
    const QString t = QStringLiteral("  ") + sinAcentos(texto.simplified()) + u' ';
    QSet<QString> r;
    for (qsizetype i = 0; i + 3 <= t.size(); ++i)
        r.insert(t.mid(i, 3));
    return r;
}

} // namespace

std::vector<int> sugerencias(const FilaImportada &fila, const std::vector<ProductoCatalogo> &productos, int cuantos)
{
    const QSet<QString> buscada = trigramas(fila.material + u' ' + fila.medida);
    std::vector<std::pair<double, int>> parecidos;
    for (size_t i = 0; i < productos.size(); ++i) {
        const QSet<QString> otra = trigramas(productos[i].material + u' ' + productos[i].medida);
        // The copy is needed because intersect changes the set it is called on.
        const qsizetype comunes = QSet<QString>(buscada).intersect(otra).size();
        // For example, sets of 8 and 12 trigrams sharing 5 score 2 × 5 / 20 = 0.5.
        if (comunes > 0) // coeficiente de Dice: 1 si son iguales, 0 si no comparten nada
            parecidos.emplace_back(2.0 * comunes / (buscada.size() + otra.size()), static_cast<int>(i));
    }
    // The stable sort keeps catalog order among equal scores; a cuantos of 0 or less returns
    // nothing.
    std::stable_sort(parecidos.begin(), parecidos.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<int> r;
    for (size_t i = 0; i < parecidos.size() && static_cast<int>(r.size()) < cuantos; ++i)
        r.push_back(parecidos[i].second);
    return r;
}

QString formatoColumna(const std::vector<QStringList> &filas, int columna)
{
    // Decide una celda con un solo tipo de separador seguido de una o dos cifras al final
    // ("45,5", "1.234,56"), o con los dos separadores ("45.000,50"). "1.234" no decide nada.
    static const QRegularExpression comaDecimal(QStringLiteral("(^|[^,])\\d,\\d{1,2}$|\\.\\d{3},\\d+$"));
    // "45,5" and "1.234,56" match comaDecimal, "45.5" and "1,234.56" match puntoDecimal, and
    // "1.234" or "1,234" match neither because three digits follow the separator.
    static const QRegularExpression puntoDecimal(QStringLiteral("(^|[^.])\\d\\.\\d{1,2}$|,\\d{3}\\.\\d+$"));
    bool es = false, en = false;
    for (const QStringList &f : filas) {
        const QString t = f.value(columna).trimmed();
        es |= t.contains(comaDecimal);
        en |= t.contains(puntoDecimal);
        // Returns as soon as both formats are seen, without scanning further rows.
        if (es && en)
            return QStringLiteral("ambiguo");
    }
    return es ? QStringLiteral("es") : en ? QStringLiteral("en") : QString();
}

void marcarRepetidas(Importacion &importacion)
{
    QHash<int, int> primera;
    for (FilaImportada &f : importacion.filas) {
        // Clears only earlier repeat marks, saltar included, so those rows are judged again; a
        // skip the user set on a row never marked as a repeat stays.
        if (f.repetidaDe > 0) {
            f.saltar = false;
            f.repetidaDe = 0;
        }
    }
    for (FilaImportada &f : importacion.filas) {
        // Skipped and unpaired rows never become the first, so skipping the first row lets the
        // next row for that product take its place.
        if (f.producto < 0 || f.saltar)
            continue;
        if (primera.contains(f.producto)) {
            // repetidaDe stores a file line, not an index; lines start at 1, so 0 means none.
            f.repetidaDe = primera.value(f.producto);
            f.saltar = true;
        } else {
            primera.insert(f.producto, f.linea);
        }
    }
}

QStringList problemasImportacion(const Importacion &importacion)
{
    QStringList problemas;
    int utiles = 0;
    for (const FilaImportada &f : importacion.filas) {
        if (f.saltar)
            continue;
        // An error outranks a missing pair; skipped rows raise no problem at all.
        if (!f.error.isEmpty())
            problemas << QStringLiteral("Línea %1: %2").arg(f.linea).arg(f.error);
        else if (f.producto < 0)
            problemas << QStringLiteral("Línea %1: «%2 %3» no es un producto del catálogo; asígnelo a uno o sáltelo.")
                             .arg(f.linea)
                             .arg(f.material, f.medida)
                             .trimmed();
        else
            ++utiles;
    }
    // The empty-import message is added only when nothing else is wrong.
    if (problemas.isEmpty() && utiles == 0)
        problemas << QStringLiteral("Ninguna fila da un precio a un producto del catálogo.");
    return problemas;
}

int aplicarImportacion(const Importacion &importacion, const std::vector<ProductoCatalogo> &productos, ListaPrecios &lista,
                       const QDate &fecha, const QString &proveedor, const QString &moneda, std::optional<qint64> ivaIncluido,
                       const QDate &hoy)
{
    const QStringList problemas = problemasImportacion(importacion);
    if (!problemas.isEmpty())
        throw ErrorPrecios(QStringLiteral("No se importó nada:\n%1").arg(problemas.join(u'\n')));
    if (!fecha.isValid())
        throw ErrorPrecios(QStringLiteral("No se importó nada: falta la fecha de los precios."));
    if (fecha > hoy)
        throw ErrorPrecios(QStringLiteral("No se importó nada: la fecha de los precios, %1, es posterior a hoy.")
                               .arg(fecha.toString(QStringLiteral("dd/MM/yyyy"))));
    // Works on a copy and assigns it at the end, so lista changes only after every row has been
    // set.
    ListaPrecios nueva = lista;
    int puestos = 0;
    for (const FilaImportada &f : importacion.filas) {
        // Skipped, unpaired and out-of-range rows and rows without a price are passed over without
        // raising an error.
        if (f.saltar || f.producto < 0 || static_cast<size_t>(f.producto) >= productos.size() || !f.centavos)
            continue;
        const ProductoCatalogo &p = productos[static_cast<size_t>(f.producto)];
        // Removes VAT as price × 10000 / (10000 + rate): 12100 centavos at 2100 (21.00 points)
        // gives 10000. Without a value from multiplicarRedondeando, the price becomes 0.
        const Centavos sinIva = ivaIncluido ? multiplicarRedondeando(*f.centavos, 10'000, 10'000 + *ivaIncluido).value_or(0) : *f.centavos;
        nueva.fijar({p.material, p.medida, sinIva, moneda, fecha, proveedor.simplified().left(kLargoTextoPrecio)});
        ++puestos;
    }
    lista = std::move(nueva);
    return puestos;
}

} // namespace tabicor
