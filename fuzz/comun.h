#pragma once
// What the fuzz targets share: a broken invariant stops the run with the input saved.

#include <QGuiApplication>
#include <QLocale>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

namespace fuzz {

[[noreturn]] inline void falla(const char *que, const QString &detalle = QString())
{
    std::fprintf(stderr, "INVARIANTE ROTA: %s\n%s\n", que, qUtf8Printable(detalle));
    std::abort();
}

inline void exigir(bool condicion, const char *que, const QString &detalle = QString())
{
    if (!condicion)
        falla(que, detalle);
}

// Fonts are measured through Qt's font database, which wants a GUI application.
inline void iniciarQt()
{
    static int argc = 1;
    static char nombre[] = "fuzz";
    static char *argv[] = {nombre, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    // The font database's warnings about missing scripts would bury the fuzzer's own output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
}

// Text from the fuzz bytes: mostly short UTF-8 strings, with the characters that matter to the
// target more likely than chance would make them.
inline QString texto(FuzzedDataProvider &d, size_t maximo)
{
    return QString::fromUtf8(d.ConsumeRandomLengthString(maximo));
}

} // namespace fuzz
