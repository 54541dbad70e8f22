#include "texto_proveedor.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QtEndian>

namespace tabicor {

namespace {

// Lo que Windows-1252 pone en 0x80-0x9F; el resto coincide con Latin-1. Los cinco huecos del
// juego quedan como el carácter de reemplazo.
constexpr char16_t kWindows1252[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                       0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

QString deWindows1252(QByteArrayView bytes)
{
    QString r;
    r.reserve(bytes.size());
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        r += (u >= 0x80 && u < 0xA0) ? QChar(kWindows1252[u - 0x80]) : QChar(u);
    }
    return r;
}

} // namespace

TextoDecodificado decodificarProveedor(const QByteArray &bytes)
{
    // UTF-16: con su marca, o sin ella si la mitad de los bytes son ceros (texto latino).
    const bool marcaLe = bytes.startsWith("\xFF\xFE"), marcaBe = bytes.startsWith("\xFE\xFF");
    if (marcaLe || marcaBe || (bytes.size() >= 4 && bytes.count('\0') * 3 > bytes.size())) {
        const bool be = marcaBe || (!marcaLe && bytes.size() > 1 && bytes[0] == '\0');
        QStringDecoder d(be ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        QString t = d(bytes.mid(marcaLe || marcaBe ? 2 : 0));
        return {t, QStringLiteral("UTF-16")};
    }
    QByteArrayView resto(bytes);
    if (resto.startsWith("\xEF\xBB\xBF"))
        resto = resto.sliced(3);
    QString texto;
    texto.reserve(resto.size());
    bool algunaUtf8 = false, algunaWindows = false;
    while (!resto.isEmpty()) {
        qsizetype fin = resto.indexOf('\n');
        fin = fin < 0 ? resto.size() : fin + 1;
        const QByteArrayView linea = resto.first(fin);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString leida = utf8(linea);
        if (utf8.hasError()) {
            texto += deWindows1252(linea);
            algunaWindows = true;
        } else {
            texto += leida;
            for (const char c : linea)
                algunaUtf8 |= static_cast<unsigned char>(c) >= 0x80;
        }
        resto = resto.sliced(fin);
    }
    const QString codificacion = algunaWindows && algunaUtf8 ? QStringLiteral("UTF-8 y Windows-1252")
                                 : algunaWindows             ? QStringLiteral("Windows-1252")
                                                             : QStringLiteral("UTF-8");
    return {texto, codificacion};
}

QDate fechaEnTexto(const QString &texto)
{
    static const QRegularExpression fecha(QStringLiteral("\\b(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})\\b"));
    const QRegularExpressionMatch m = fecha.match(texto);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

} // namespace tabicor
