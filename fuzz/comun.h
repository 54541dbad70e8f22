#pragma once
// Lo que comparten los objetivos de fuzz: un invariante roto detiene la corrida y guarda la entrada.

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

// Las fuentes se miden con la base de fuentes de Qt, que pide una aplicación gráfica.
inline void iniciarQt()
{
    static int argc = 1;
    static char nombre[] = "fuzz";
    static char *argv[] = {nombre, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    // Los avisos de la base de fuentes por escrituras que faltan taparían la salida del fuzzer.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
}

// Texto sacado de los bytes del fuzz: sobre todo cadenas UTF-8 cortas, con los caracteres que
// importan al objetivo más probables de lo que haría el azar.
inline QString texto(FuzzedDataProvider &d, size_t maximo)
{
    return QString::fromUtf8(d.ConsumeRandomLengthString(maximo));
}

} // namespace fuzz
