// Renders the program's icon (an SVG) as the PNG sizes that desktop menus use.
// iconos ICONO.svg CARPETA_SALIDA TAMAÑO...  ->  CARPETA_SALIDA/NxN/asistente-tabicor.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        qWarning("uso: iconos ICONO.svg CARPETA TAMAÑO...");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        qWarning("no se pudo leer %s", qPrintable(args[1]));
        return 1;
    }
    for (int i = 3; i < args.size(); ++i) {
        const int n = args[i].toInt();
        QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, n, n));
        p.end();
        const QString dir = QStringLiteral("%1/%2x%2").arg(args[2]).arg(n);
        QDir().mkpath(dir);
        if (!img.save(dir + QStringLiteral("/asistente-tabicor.png"))) {
            qWarning("no se pudo escribir %s", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
