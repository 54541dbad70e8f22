#include "dialecto.h"

namespace tabicor {

namespace {
bool esLetra(QChar c)
{
    return c.isLetter() || c == u'_' || c == u'$';
}
} // namespace

QString aritmeticaReal(const QString &e)
{
    QString r;
    r.reserve(e.size() + 16);
    int i = 0;
    const int n = e.size();
    while (i < n) {
        const QChar c = e[i];
        if (c == u'\'' || c == u'"' || c == u'[' || c == u'`') {
            const QChar cierre = (c == u'[') ? QChar(u']') : c;
            int j = i + 1;
            while (j < n && e[j] != cierre)
                ++j;
            j = qMin(j + 1, n);
            r += e.mid(i, j - i);
            i = j;
        } else if (esLetra(c)) {
            int j = i + 1;
            while (j < n && (esLetra(e[j]) || e[j].isDigit()))
                ++j;
            r += e.mid(i, j - i);
            i = j;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && e[i + 1].isDigit())) {
            int j = i;
            bool real = false;
            if (c == u'0' && j + 1 < n && (e[j + 1] == u'x' || e[j + 1] == u'X')) {
                j += 2; // los literales hexadecimales quedan como están
                while (j < n && (e[j].isDigit() || QStringLiteral("abcdefABCDEF").contains(e[j])))
                    ++j;
                r += e.mid(i, j - i);
                i = j;
                continue;
            }
            while (j < n && e[j].isDigit())
                ++j;
            if (j < n && e[j] == u'.') {
                real = true;
                ++j;
                while (j < n && e[j].isDigit())
                    ++j;
            }
            if (j < n && (e[j] == u'e' || e[j] == u'E')) {
                int k = j + 1;
                if (k < n && (e[k] == u'+' || e[k] == u'-'))
                    ++k;
                if (k < n && e[k].isDigit()) {
                    real = true;
                    j = k;
                    while (j < n && e[j].isDigit())
                        ++j;
                }
            }
            r += e.mid(i, j - i);
            if (!real)
                r += QStringLiteral(".0");
            i = j;
        } else {
            r += c;
            ++i;
        }
    }
    return r;
}

} // namespace tabicor
