/*
 * Writes HojaPlanilla sheets out as a .xlsx workbook or as semicolon-separated CSV, and renders
 * single cells as on-screen text. For .xlsx, hojaXml turns each sheet into worksheet XML, and
 * libroXlsx adds the fixed package parts (content types, relationships, styles, workbook) and zips
 * everything in memory with QuaZip. guardarPlanilla chooses the format by file extension and hands
 * the bytes to escribirArchivoEntero. Amounts stay integer cents until numeroCsv turns them into
 * decimal text.
 */
#include "planilla_xlsx.h"

#include "catalog/valor.h"
#include "obra/archivo_entero.h"
#include "obra/consolidacion.h"
#include "precios/dinero.h"

#include <QBuffer>
#include <QXmlStreamWriter>
#include <quazip.h>
#include <quazipfile.h>

namespace tabicor {

namespace {

// Hasta 2^53 centavos un double guarda cada centavo.
constexpr Centavos kDineroExactoEnPlanilla = 9'007'199'254'740'992LL;
// Los límites de una hoja de planilla.
constexpr size_t kFilasMaximasLibro = 1'048'576;
// Rows and cells past these limits are left out of the worksheet XML rather than failing the
// export.
constexpr size_t kColumnasMaximasLibro = 16'384;

// Los nombres de hoja: a lo sumo 31 caracteres, sin []:*?/\ y sin repetirse.
QString nombreHoja(const QString &nombre, int indice)
{
    // Whitespace is collapsed first, then each forbidden character becomes "-", so "Obra [A]"
    // becomes "Obra -A-".
    QString n = nombre.simplified();
    for (const QChar c : QStringLiteral("[]:*?/\\"))
        n.replace(c, u'-');
    // Truncating to 28 leaves room for the " 2", " 3" suffix that libroXlsx adds to a repeated
    // name while staying within 31 characters.
    n = n.left(28);
    // An empty or all-blank name falls back to its 1-based position: "Hoja 1" for index 0.
    return n.isEmpty() ? QStringLiteral("Hoja %1").arg(indice + 1) : n;
}

QString numeroCsv(Centavos c, const QLocale &locale)
{
    // The magnitude is taken in unsigned arithmetic so that even the most negative qint64 has one.
    // Cents are then split into units and two zero-padded digits: -12345 gives "-123.45", and 5
    // gives "0.05" with the C locale.
    const quint64 a = c < 0 ? 0 - static_cast<quint64>(c) : static_cast<quint64>(c);
    return QStringLiteral("%1%2%3%4")
        .arg(c < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(locale.decimalPoint())
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

namespace {

// "A", "B", ... "Z", "AA": la letra de una columna desde 0.
QString letraColumna(size_t c)
{
    QString r;
    // Bijective base 26: c = 25 gives n = 26 and "Z"; c = 26 gives n = 27, first "A", then n = 1
    // and another "A", so "AA".
    for (size_t n = c + 1; n > 0; n = (n - 1) / 26)
        r.prepend(QChar(u'A' + static_cast<char16_t>((n - 1) % 26)));
    return r;
}

QByteArray hojaXml(const HojaPlanilla &hoja)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("worksheet"));
    w.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main"));
    w.writeStartElement(QStringLiteral("sheetData"));
    for (size_t r = 0; r < hoja.filas.size() && r < kFilasMaximasLibro; ++r) {
        w.writeStartElement(QStringLiteral("row"));
        w.writeAttribute(QStringLiteral("r"), QString::number(r + 1));
        for (size_t c = 0; c < hoja.filas[r].size() && c < kColumnasMaximasLibro; ++c) {
            const CeldaPlanilla &celda = hoja.filas[r][c];
            // An amount beyond the exact range is written as text, so its cents are kept as digits
            // instead of a rounded number.
            const bool texto = celda.tipo == CeldaPlanilla::Tipo::Texto
                               || (celda.tipo == CeldaPlanilla::Tipo::Dinero
                                   && (celda.centavos > kDineroExactoEnPlanilla || celda.centavos < -kDineroExactoEnPlanilla));
            // Empty texts and empty cells get no element at all, which leaves them blank in the
            // spreadsheet; the row element is still written.
            if ((celda.tipo == CeldaPlanilla::Tipo::Texto && celda.texto.isEmpty()) || celda.tipo == CeldaPlanilla::Tipo::Vacia)
                continue;
            w.writeStartElement(QStringLiteral("c"));
            w.writeAttribute(QStringLiteral("r"), letraColumna(c) + QString::number(r + 1));
            // Estilos: 1 los títulos en negrita, 2 los importes con dos decimales y miles.
            if (r == 0)
                w.writeAttribute(QStringLiteral("s"), QStringLiteral("1"));
            else if (celda.tipo == CeldaPlanilla::Tipo::Dinero && !texto)
                w.writeAttribute(QStringLiteral("s"), QStringLiteral("2"));
            if (texto) {
                // Un texto en línea: la planilla nunca lo toma por fórmula.
                w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                w.writeStartElement(QStringLiteral("is"));
                w.writeStartElement(QStringLiteral("t"));
                w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                // A text cell writes its own text; an oversized amount writes its decimal digits
                // with a dot.
                w.writeCharacters(celda.tipo == CeldaPlanilla::Tipo::Texto ? celda.texto : numeroCsv(celda.centavos, QLocale::c()));
                w.writeEndElement();
                w.writeEndElement();
            } else {
                // Seventeen significant digits let a double be read back unchanged; amounts use
                // the C locale so the decimal separator is always a dot.
                const QString v = celda.tipo == CeldaPlanilla::Tipo::Numero ? QString::number(celda.numero, 'g', 17)
                                                                            : numeroCsv(celda.centavos, QLocale::c());
                w.writeTextElement(QStringLiteral("v"), v);
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

const char kTipos[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>%1</Types>)";
const char kRelaciones[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
const char kEstilos[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts count="1"><numFmt numFmtId="164" formatCode="#,##0.00"/></numFmts><fonts count="2"><font><sz val="11"/><name val="Calibri"/></font><font><b/><sz val="11"/><name val="Calibri"/></font></fonts><fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills><borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders><cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs><cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/><xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/><xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs></styleSheet>)";

} // namespace

QByteArray libroXlsx(const std::vector<HojaPlanilla> &hojas)
{
    std::vector<std::pair<QString, QByteArray>> partes;
    QString tipos, hojasLibro, relaciones;
    QStringList usados;
    // An empty list still yields a workbook with one unnamed sheet, which nombreHoja names "Hoja
    // 1".
    const std::vector<HojaPlanilla> alMenosUna = hojas.empty() ? std::vector<HojaPlanilla>{HojaPlanilla{}} : hojas;
    for (size_t h = 0; h < alMenosUna.size(); ++h) {
        QString nombre = nombreHoja(alMenosUna[h].nombre, static_cast<int>(h));
        // Names are compared case-insensitively: a second "Comparación" becomes "Comparación 2",
        // and a third becomes "Comparación 3".
        for (int n = 2; usados.contains(nombre, Qt::CaseInsensitive); ++n)
            nombre = nombreHoja(alMenosUna[h].nombre, static_cast<int>(h)) + QStringLiteral(" %1").arg(n);
        usados << nombre;
        // Sheet h is part sheet{h+1}.xml, with sheetId and relationship id rId{h+1}, so the three
        // strings built here must stay in step.
        const QString n = QString::number(h + 1);
        partes.emplace_back(QStringLiteral("xl/worksheets/sheet%1.xml").arg(n), hojaXml(alMenosUna[h]));
        tipos += QStringLiteral("<Override PartName=\"/xl/worksheets/sheet%1.xml\" ContentType=\"application/"
                                "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>").arg(n);
        // The name is HTML-escaped because it goes inside an XML attribute.
        hojasLibro += QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" r:id=\"rId%2\"/>").arg(nombre.toHtmlEscaped(), n);
        relaciones += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                     "relationships/worksheet\" Target=\"worksheets/sheet%1.xml\"/>").arg(n);
    }
    // The styles relationship takes the first id after the sheets; with two sheets that is rId3.
    const QString estilos = QStringLiteral("rId%1").arg(alMenosUna.size() + 1);
    relaciones += QStringLiteral("<Relationship Id=\"%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                 "relationships/styles\" Target=\"styles.xml\"/>").arg(estilos);
    // The sheet overrides are spliced into the content types template at its %1.
    partes.emplace_back(QStringLiteral("[Content_Types].xml"), QString::fromUtf8(kTipos).arg(tipos).toUtf8());
    partes.emplace_back(QStringLiteral("_rels/.rels"), QByteArray(kRelaciones));
    partes.emplace_back(QStringLiteral("xl/styles.xml"), QByteArray(kEstilos));
    partes.emplace_back(QStringLiteral("xl/workbook.xml"),
                        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<workbook xmlns=\"http://schemas.openxmlformats.org/"
                                       "spreadsheetml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                       "relationships\"><sheets>%1</sheets></workbook>").arg(hojasLibro).toUtf8());
    partes.emplace_back(QStringLiteral("xl/_rels/workbook.xml.rels"),
                        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"http://schemas.openxmlformats.org/"
                                       "package/2006/relationships\">%1</Relationships>").arg(relaciones).toUtf8());

    // The zip is built in a memory buffer, so a failure part-way leaves no file behind; any open,
    // write or close error throws the same ErrorArchivo.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        throw ErrorArchivo(QStringLiteral("No se pudo armar la planilla."));
    for (const auto &[ruta, datos] : partes) {
        QuaZipFile parte(&zip);
        // A short write counts as a failure, just like a failed open.
        if (!parte.open(QIODevice::WriteOnly, QuaZipNewInfo(ruta)) || parte.write(datos) != datos.size())
            throw ErrorArchivo(QStringLiteral("No se pudo armar la planilla."));
        parte.close();
    }
    zip.close();
    // Errors from finishing the archive only show up in getZipError after close.
    if (zip.getZipError() != ZIP_OK)
        throw ErrorArchivo(QStringLiteral("No se pudo armar la planilla."));
    return buffer.data();
}

void guardarLibroXlsx(const QString &ruta, const std::vector<HojaPlanilla> &hojas)
{
    escribirArchivoEntero(ruta, libroXlsx(hojas));
}

void guardarPlanilla(const QString &ruta, const HojaPlanilla &hoja)
{
    if (ruta.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        guardarLibroXlsx(ruta, {hoja});
    else
        escribirArchivoEntero(ruta, QByteArray("\xEF\xBB\xBF") + csvDeHoja(hoja).toUtf8());
}

QString filtroPlanilla()
{
    return QStringLiteral("Texto separado por punto y coma (*.csv);;Planilla de Excel (*.xlsx)");
}

QString textoCeldaPlanilla(const CeldaPlanilla &c, const QLocale &locale)
{
    switch (c.tipo) {
    case CeldaPlanilla::Tipo::Vacia: return QStringLiteral("—");
    case CeldaPlanilla::Tipo::Texto: return c.texto;
    case CeldaPlanilla::Tipo::Numero:
        // Fixed decimals are formatted in the locale and its group separator is removed: 1234.5
        // with two decimals, in a locale that groups with dots, goes from "1.234,50" to "1234,50".
        return c.decimales < 0 ? textoNumero(c.numero) : locale.toString(c.numero, 'f', c.decimales).remove(locale.groupSeparator());
    case CeldaPlanilla::Tipo::Dinero: return textoDinero(c.centavos, locale);
    }
    return {};
}

QString csvDeHoja(const HojaPlanilla &hoja, const QLocale &locale)
{
    QString csv;
    for (const auto &fila : hoja.filas) {
        QStringList celdas;
        // Amounts skip campoCsv because numeroCsv yields only digits, a sign and the decimal
        // separator. Numbers and empty cells reuse their on-screen text from textoCeldaPlanilla.
        for (const CeldaPlanilla &c : fila)
            celdas << (c.tipo == CeldaPlanilla::Tipo::Texto    ? campoCsv(textoCsv(c.texto))
                       : c.tipo == CeldaPlanilla::Tipo::Dinero ? numeroCsv(c.centavos, locale)
                                                               : campoCsv(textoCeldaPlanilla(c, locale)));
        csv += celdas.join(u';') + u'\n';
    }
    return csv;
}

} // namespace tabicor
