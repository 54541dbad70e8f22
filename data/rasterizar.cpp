// Pasa una imagen SVG a PNG, para las imágenes que la ventana muestra a tamaño fijo: dibujadas una
// vez al compilar, al programa no le cuesta nada dibujarlas al arrancar.
//   rasterizar FIGURA.svg SALIDA.png ANCHO ALTO
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        qWarning("uso: rasterizar FIGURA.svg SALIDA.png ANCHO ALTO");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        qWarning("no se pudo leer %s", qPrintable(args[1]));
        return 1;
    }
    const int ancho = args[3].toInt();
    const int alto = args[4].toInt();
    QImage img(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    svg.render(&p, QRectF(0, 0, ancho, alto));
    p.end();
    QDir().mkpath(QFileInfo(args[2]).absolutePath());
    if (!img.save(args[2])) {
        qWarning("no se pudo escribir %s", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
