#include "texto_visible.h"

namespace tabicor {

QString textoVisible(const QString &texto, qsizetype maximo)
{
    constexpr qsizetype kPalabraLarga = 60;
    const bool cortado = texto.size() > maximo;
    const QStringView vista = QStringView(texto).left(maximo);
    QString r;
    r.reserve(vista.size() + vista.size() / kPalabraLarga + 1);
    qsizetype seguidos = 0;
    for (const QChar c : vista) {
        seguidos = c.isSpace() ? 0 : seguidos + 1;
        if (seguidos > kPalabraLarga) {
            r += QChar(0x200B);
            seguidos = 1;
        }
        r += c;
    }
    if (cortado)
        r += QChar(0x2026);
    return r;
}

} // namespace tabicor
