/*
 * Prints the work's plan on the report: a titled caption, an image of the plan cropped to the
 * strokes with the strokes drawn over it, and a colour legend by system. It opens the plan file,
 * or else writes the copy stored in the work into a temporary folder and opens that. trazosDeObra
 * turns metres into plan units. The crop is fitted to the printable space in twips and rendered
 * through DocumentoPlano::dibujar and dibujarTrazos. Without a readable plan, the strokes are
 * still printed on white.
 */
#include "pagina_plano.h"

#include "dibujo_trazos.h"
#include "documento_plano.h"
#include "error_plano.h"
#include "escala.h"
#include "obra/calculo_obra.h"
#include "print/diseno.h"
#include "print/documento_obra.h"
#include "print/impresora.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

namespace tabicor::plano {

namespace {

constexpr double kPuntosPorPulgada = 200; // lo que basta para leer un plano en papel

// El plano de la obra abierto desde su archivo o, si no está, desde la copia que guarda la obra.
std::unique_ptr<DocumentoPlano> abrirPlanoObra(const PlanoObra &pl, QTemporaryDir &temporal)
{
    // Any ErrorPlano becomes nullptr, so a broken plan prints the strokes alone instead of
    // stopping the report.
    try {
        if (QFileInfo::exists(pl.archivo))
            return DocumentoPlano::abrir(pl.archivo);
        if (pl.contenido.isEmpty())
            return nullptr;
        // The copy keeps the original file name inside `temporal`, which the caller owns until
        // imprimirPlanoObra returns.
        QFile copia(temporal.filePath(QFileInfo(pl.archivo).fileName()));
        if (!copia.open(QIODevice::WriteOnly) || copia.write(pl.contenido) != pl.contenido.size())
            return nullptr;
        copia.close();
        return DocumentoPlano::abrir(copia.fileName());
    } catch (const ErrorPlano &) {
        return nullptr;
    }
}

} // namespace

void imprimirPlanoObra(Impresora &imp, double margen, const Obra &obra, const Conexion &cn)
{
    // Nothing is printed without a plan or a valid scale, nor when no partida has a stroke.
    if (!obra.plano || !(obra.plano->metrosPorUnidad > 0))
        return;
    const TrazosObra t = trazosDeObra(obra, obra.plano->metrosPorUnidad);
    if (t.trazos.empty())
        return;
    QTemporaryDir temporal;
    const std::unique_ptr<DocumentoPlano> doc = abrirPlanoObra(*obra.plano, temporal);
    // The stored page is clamped into the document's range; with no document it is 0.
    const int pagina = doc ? std::clamp(obra.plano->pagina, 0, doc->paginas() - 1) : 0;

    // Si lo anterior terminó pasando a una hoja en blanco, el plano va en esa hoja.
    if (imp.CurrentY() > twipsDeCm(1.5))
        imp.NewPage();
    // A new page is started only when more than 1.5 cm of the page is used, so a page that is
    // still blank is reused; either way the section starts 0.8 cm down.
    imp.setCurrentY(twipsDeCm(0.8));
    tituloSeccionObra(imp, margen, QStringLiteral("Plano de la obra"));
    const Escala escala{obra.plano->metrosPorUnidad, obra.plano->denominador};
    // With no document, the scale is shown as for a PDF.
    ImprimirLinea(imp, margen,
                  QStringLiteral("%1, página %2. Escala %3. Cada trazo lleva el número de su partida.")
                      .arg(QFileInfo(obra.plano->archivo).fileName())
                      .arg(pagina + 1)
                      .arg(textoEscala(escala, !doc || doc->vectorial())));
    if (!doc)
        ImprimirLinea(imp, margen, QStringLiteral("El archivo del plano no está: se imprimen los trazos solos."));
    imp.Print();

    // Lo trazado con un margen alrededor, dentro de la página del plano.
    QRectF caja;
    for (const TrazoVisible &tr : t.trazos)
        for (const QPointF &q : tr.puntos)
            caja = caja.isNull() ? QRectF(q, QSizeF(1e-6, 1e-6)) : caja.united(QRectF(q, QSizeF(1e-6, 1e-6)));
    // The margin is 8% of the larger side plus one metre in plan units. E.g. a 1000 x 500 unit box
    // at 0.01 m per unit gets 80 + 100 = 180 units.
    const double borde = std::max(caja.width(), caja.height()) * 0.08 + 1 / obra.plano->metrosPorUnidad;
    caja.adjust(-borde, -borde, borde, borde);
    if (doc)
        caja = caja.intersected(QRectF(QPointF(0, 0), doc->tamanoPagina(pagina)));

    const double alturaLinea = imp.TextHeight(QStringLiteral("X"));
    const double ancho = AnchoImprimible(imp, margen);
    // The image gets the height left after a 2.2 cm reserve and one line for each system plus two
    // for the legend.
    const double alto = imp.ScaleHeight() - imp.CurrentY() - twipsDeCm(2.2) - alturaLinea * (t.sistemas.size() + 2);
    // Below 4 cm of height, or with an empty crop, the image and the legend are skipped.
    if (alto < twipsDeCm(4) || caja.isEmpty())
        return;
    // Fits the crop into the space while keeping its proportions.
    const double escalaPapel = std::min(ancho / caja.width(), alto / caja.height()); // twips por unidad
    const QSizeF papel(caja.width() * escalaPapel, caja.height() * escalaPapel);

    // La página dibujada a la resolución del papel y recortada a lo trazado.
    const double factor = escalaPapel * kPuntosPorPulgada / 1440; // píxeles por unidad
    QImage imagen;
    double factorReal = factor;
    if (doc) {
        const QImage hoja = doc->dibujar(pagina, factor);
        // dibujar may have lowered the factor to respect kLadoMaximoDibujo, so the factor actually
        // used is recovered from the rendered width before cropping.
        factorReal = hoja.width() / doc->tamanoPagina(pagina).width();
        imagen = hoja.copy(QRectF(caja.topLeft() * factorReal, caja.size() * factorReal).toRect());
    } else {
        imagen = QImage((caja.size() * factor).toSize(), QImage::Format_ARGB32_Premultiplied);
        imagen.fill(Qt::white);
    }
    {
        QPainter pintor(&imagen);
        // Moves the crop's top-left corner to the origin, then scales to image pixels; with
        // QTransform the left factor is applied first.
        const QTransform aImagen = QTransform::fromTranslate(-caja.left(), -caja.top()) * QTransform::fromScale(factorReal, factorReal);
        // The line width is about 1/300 of the image width, and at least 2 px.
        dibujarTrazos(pintor, aImagen, t.trazos, std::max(2.0, imagen.width() / 300.0));
    }
    const double x = twipsDeCm(margen), y = imp.CurrentY();
    imp.PaintImage(imagen, x, y, papel.width(), papel.height());
    imp.Box(x, y, x + papel.width(), y + papel.height());
    imp.setCurrentY(y + papel.height() + alturaLinea / 2);

    // La leyenda: cada sistema en su color, con sus partidas.
    const QColor antes = imp.ForeColor();
    // Each system in t.sistemas came from some stroke, so `modelo` is always set, and it ends on
    // the last partida of that system.
    for (size_t s = 0; s < t.sistemas.size(); ++s) {
        QStringList numeros;
        const Partida *modelo = nullptr;
        for (const TrazoVisible &tr : t.trazos)
            if (size_t(tr.sistema) == s) {
                numeros << QString::number(tr.partida + 1);
                modelo = &obra.partidas[tr.partida];
            }
        std::optional<QString> titulo;
        // If the system's title cannot be found, the title is left empty and printing goes on.
        try {
            titulo = tituloSistema(cn, *modelo);
        } catch (const std::exception &) {
        }
        imp.setForeColor(colorSistema(int(s)));
        // simplified() collapses the spaces that empty pieces leave behind.
        ImprimirLinea(imp, margen,
                      QStringLiteral("\u25a0 %1 %2 %3: partidas %4")
                          .arg(nombreFamilia(*modelo), modelo->idSistema.toString(), titulo.value_or(QString()), numeros.join(QStringLiteral(", ")))
                          .simplified());
    }
    // Restores the print colour so that later text does not come out in the last system's colour.
    imp.setForeColor(antes);
}

} // namespace tabicor::plano
