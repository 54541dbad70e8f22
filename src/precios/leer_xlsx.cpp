/*
 * Reads the first sheet of an .xlsx workbook held in memory into rows of text, each with its sheet
 * row number. leerHojaXlsx opens the ZIP with QuaZip, loads the shared strings, finds the first
 * sheet through workbook.xml and its relationships, then streams the sheet XML cell by cell. Every
 * part is decompressed through parte, which caps its size, and entries, columns, cell length,
 * string count and rows are capped as well. Numbers are rewritten as text with a decimal point for
 * the price reader.
 */
#include "leer_xlsx.h"

#include "importar_precios.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <cmath>
#include <quazip.h>
#include <quazipfile.h>

namespace tabicor {

namespace {

// Lo más que se descomprime de una parte del libro: las hojas de una lista de 50.000 filas no
// llegan a esto; lo que pasa es una bomba de compresión o no es una lista.
constexpr qint64 kParteMaxima = 96LL * 1024 * 1024;
// Caps on ZIP entries, on the columns kept, on characters per cell and on shared strings.
constexpr int kEntradasMaximas = 2000;
constexpr int kColumnasMaximas = 256;
constexpr int kLargoCelda = 1000;
constexpr int kTextosMaximos = 1'000'000;

// Builds the error without throwing it; each caller throws.
ErrorPrecios malo(const QString &nombre, const QString &porque)
{
    return ErrorPrecios(QStringLiteral("«%1» no es un libro .xlsx que se pueda leer: %2. No se importó nada.").arg(nombre, porque));
}

// Una parte del libro, descomprimida hasta kParteMaxima; vacía si no está.
QByteArray parte(QuaZip &zip, const QString &ruta, const QString &nombre)
{
    // A missing part gives an empty array instead of an error, and each caller decides what that
    // means.
    if (!zip.setCurrentFile(ruta))
        return {};
    QuaZipFile archivo(&zip);
    if (!archivo.open(QIODevice::ReadOnly))
        throw malo(nombre, QStringLiteral("la parte %1 está dañada").arg(ruta));
    QByteArray r;
    char bloque[64 * 1024];
    qint64 leidos = 0;
    // Reads 64 KiB at a time and checks before appending, so r never holds more than kParteMaxima.
    while ((leidos = archivo.read(bloque, sizeof bloque)) > 0) {
        if (r.size() + leidos > kParteMaxima)
            throw malo(nombre, QStringLiteral("se descomprime en más de %1 MB").arg(kParteMaxima / (1024 * 1024)));
        r.append(bloque, leidos);
    }
    // A negative read or a ZIP error after the loop, such as a failed checksum, means the part is
    // damaged.
    if (leidos < 0 || archivo.getZipError() != UNZ_OK)
        throw malo(nombre, QStringLiteral("la parte %1 está dañada").arg(ruta));
    return r;
}

void revisarXml(const QXmlStreamReader &xml, const QString &nombre)
{
    // A premature end is tolerated, and it is also what an empty array produces, so a missing part
    // parses as nothing.
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        throw malo(nombre, QStringLiteral("su XML está dañado (%1)").arg(xml.errorString()));
}

// Each <si> is one string, and its position in the vector is the index that cells with t="s" use.
// The <t> runs inside one <si> are joined, which covers rich text.
std::vector<QString> textosCompartidos(const QByteArray &xmlBytes, const QString &nombre)
{
    std::vector<QString> textos;
    QXmlStreamReader xml(xmlBytes);
    QString actual;
    bool enSi = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si") {
            enSi = true;
            actual.clear();
        } else if (xml.isStartElement() && xml.name() == u"t" && enSi) {
            actual += xml.readElementText(QXmlStreamReader::IncludeChildElements).left(kLargoCelda);
        } else if (xml.isStartElement() && xml.name() == u"rPh") {
            // Skipping <rPh> keeps the <t> inside it out of the string.
            xml.skipCurrentElement(); // la guía fonética no es parte del texto
        } else if (xml.isEndElement() && xml.name() == u"si") {
            if (static_cast<int>(textos.size()) >= kTextosMaximos)
                throw malo(nombre, QStringLiteral("tiene más de %1 textos").arg(kTextosMaximos));
            textos.push_back(actual.left(kLargoCelda));
            enSi = false;
        }
    }
    revisarXml(xml, nombre);
    return textos;
}

// La hoja que el libro nombra primero (workbook.xml y sus relaciones); si no se encuentra, la de
// siempre.
QString primeraHoja(QuaZip &zip, const QString &nombre)
{
    QString id;
    {
        // Takes the id attribute of the first <sheet> element; name() is the local name, so a
        // prefixed r:id matches "id".
        QXmlStreamReader xml(parte(zip, QStringLiteral("xl/workbook.xml"), nombre));
        while (!xml.atEnd() && id.isEmpty())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet")
                for (const QXmlStreamAttribute &a : xml.attributes())
                    if (a.name() == u"id")
                        id = a.value().toString();
    }
    QXmlStreamReader xml(parte(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), nombre));
    while (!id.isEmpty() && !xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship"
            && xml.attributes().value(QStringLiteral("Id")) == id) {
            QString destino = xml.attributes().value(QStringLiteral("Target")).toString();
            // A leading '/' is relative to the package root and anything else to xl/:
            // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
            destino = destino.startsWith(u'/') ? destino.mid(1) : QStringLiteral("xl/") + destino;
            // Una ruta del libro no sale del libro.
            if (!destino.contains(QStringLiteral("..")))
                return destino;
        }
    // Used when no id or matching relationship is found, or when the target holds "..".
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

// "B12" -> columna 1 (desde 0); -1 si no es una referencia.
int columnaDe(QStringView ref)
{
    int c = 0, letras = 0;
    for (const QChar ch : ref) {
        if (ch < u'A' || ch > u'Z')
            break;
        // Letters are read as base 26 with A = 1: "B12" gives 2 and so column 1, and "AA1" gives
        // 27 and so column 26. The scan stops at the first digit, and a lower-case letter gives
        // -1.
        c = c * 26 + (ch.unicode() - u'A' + 1);
        if (++letras > 3)
            return -1;
    }
    return letras == 0 ? -1 : c - 1;
}

// Un número de la planilla como texto con punto decimal: entero sin decimales, con dos si los
// tiene exactos, y si no todos los que tenga.
QString textoDeNumero(const QString &v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return v.left(kLargoCelda);
    // Keeps values that are whole cents: "45" becomes "45" and "12.5" becomes "12.50", while
    // "0.333" is returned as written. The tolerance grows with the magnitude so that float noise
    // still counts as exact.
    const double centesimos = std::round(d * 100);
    if (std::fabs(d * 100 - centesimos) > 1e-6 * std::max(1.0, std::fabs(d)))
        return v.left(kLargoCelda);
    return std::fmod(centesimos, 100) == 0 ? QString::number(centesimos / 100, 'f', 0) : QString::number(centesimos / 100, 'f', 2);
}

} // namespace

bool pareceZip(const QByteArray &bytes)
{
    // The four-byte signature that opens a ZIP local file header.
    return bytes.startsWith("PK\x03\x04");
}

HojaLeida leerHojaXlsx(const QByteArray &bytes, const QString &nombre)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        throw malo(nombre, QStringLiteral("no es un archivo ZIP sano"));
    if (zip.getEntriesCount() > kEntradasMaximas)
        throw malo(nombre, QStringLiteral("tiene más de %1 partes").arg(kEntradasMaximas));
    // Without sharedStrings.xml the list is empty, and every t="s" cell reads as empty.
    const std::vector<QString> textos = textosCompartidos(parte(zip, QStringLiteral("xl/sharedStrings.xml"), nombre), nombre);
    const QByteArray hojaBytes = parte(zip, primeraHoja(zip, nombre), nombre);
    if (hojaBytes.isEmpty())
        throw malo(nombre, QStringLiteral("no tiene ninguna hoja"));

    HojaLeida hoja;
    QXmlStreamReader xml(hojaBytes);
    QStringList fila;
    int numeroFila = 0;
    // Allows kLineasMembrete extra rows for the letterhead, as the CSV reader does.
    const int maximoFilas = kFilasMaximasProveedor + kLineasMembrete;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"row") {
            fila.clear();
            const int r = xml.attributes().value(QStringLiteral("r")).toInt();
            // A missing or invalid r attribute means previous row plus one, so rows the sheet
            // omits still keep their true numbers in lineas.
            numeroFila = r > 0 ? r : numeroFila + 1;
        } else if (xml.isStartElement() && xml.name() == u"c") {
            const QString tipo = xml.attributes().value(QStringLiteral("t")).toString();
            // A missing r attribute places the cell after the last one; gaps are padded with empty
            // strings further down.
            int col = columnaDe(xml.attributes().value(QStringLiteral("r")));
            if (col < 0)
                col = static_cast<int>(fila.size());
            QString valor;
            // Consumes the children of <c> up to its end: <v> is the value, <is> an inline string,
            // and anything else, such as <f>, is skipped.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"v")
                    valor = xml.readElementText().left(kLargoCelda);
                else if (xml.name() == u"is")
                    valor = xml.readElementText(QXmlStreamReader::IncludeChildElements).left(kLargoCelda);
                else
                    xml.skipCurrentElement();
            }
            // Cells past the cap are still read, so the XML stays in step, but they are not
            // stored.
            if (col >= kColumnasMaximas)
                continue;
            // t="s" indexes the shared strings, giving empty when out of range; empty or "n" types
            // are formatted as numbers, and other types keep their text.
            if (tipo == u"s") {
                const qsizetype i = valor.toLongLong();
                valor = i >= 0 && static_cast<size_t>(i) < textos.size() ? textos[static_cast<size_t>(i)] : QString();
            } else if (tipo.isEmpty() || tipo == u"n") {
                valor = textoDeNumero(valor);
            }
            while (fila.size() <= col)
                fila << QString();
            fila[col] = valor;
        } else if (xml.isEndElement() && xml.name() == u"row") {
            bool vacia = true;
            for (const QString &c : fila)
                vacia &= c.trimmed().isEmpty();
            // Blank rows are not stored and do not count toward the limit.
            if (vacia)
                continue;
            if (static_cast<int>(hoja.filas.size()) >= maximoFilas)
                throw ErrorPrecios(QStringLiteral("«%1» tiene más de %2 filas; una lista de precios de proveedor tiene "
                                                  "a lo sumo unos miles. No se importó nada.")
                                       .arg(nombre, QLocale().toString(kFilasMaximasProveedor)));
            hoja.filas.push_back(fila);
            hoja.lineas.push_back(numeroFila);
        }
    }
    // Checked after the loop, so an XML error ends the read with an error even if rows were
    // collected.
    revisarXml(xml, nombre);
    return hoja;
}

} // namespace tabicor
