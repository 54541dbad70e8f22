/*
 * Loads a plan from a PDF, PNG or JPEG file and renders its pages as images. abrir reads the whole
 * file once to check the size limit and take the SHA-256 fingerprint. It then loads the file with
 * QPdfDocument or decodes it with QImageReader, and rejects anything outside the limits with an
 * ErrorPlano. Afterwards tamanoPagina and dibujar serve from whichever of m_pdf or m_imagen was
 * set. m_paginas stays 0 until a load succeeds, and every page query checks against it.
 */
#include "documento_plano.h"

#include "error_plano.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfDocument>
#include <algorithm>
#include <cmath>

namespace tabicor::plano {

DocumentoPlano::~DocumentoPlano() = default;

namespace {

QString nombre(const QString &ruta) { return QFileInfo(ruta).fileName(); }

ErrorPlano noSeAbre(const QString &ruta, const QString &causa)
{
    return ErrorPlano(QStringLiteral("El plano «%1» no se puede abrir: %2.").arg(nombre(ruta), causa));
}

// Maps QPdfDocument load errors to reasons shown to the user; any error not listed gets the
// damaged-or-not-a-PDF text.
QString causaPdf(QPdfDocument::Error error)
{
    switch (error) {
    case QPdfDocument::Error::IncorrectPassword:
        return QStringLiteral("está protegido con contraseña; guárdelo sin protección desde el programa que lo creó");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("está cifrado de una forma que este programa no lee");
    case QPdfDocument::Error::FileNotFound:
        return QStringLiteral("el archivo no existe o no se puede leer");
    default:
        return QStringLiteral("el PDF está dañado o no es un PDF");
    }
}

} // namespace

QByteArray DocumentoPlano::huella(const QByteArray &contenido)
{
    return QCryptographicHash::hash(contenido, QCryptographicHash::Sha256).toHex();
}

std::unique_ptr<DocumentoPlano> DocumentoPlano::abrir(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw noSeAbre(ruta, QStringLiteral("el archivo no existe o no se puede leer"));
    // The size is checked before readAll, so a file over 256 MB is never read into memory.
    if (archivo.size() > kBytesMaximosArchivo)
        throw noSeAbre(ruta, QStringLiteral("pesa más de %1 MB").arg(kBytesMaximosArchivo / (1024 * 1024)));
    const QByteArray contenido = archivo.readAll();
    if (contenido.isEmpty())
        throw noSeAbre(ruta, QStringLiteral("el archivo está vacío"));

    std::unique_ptr<DocumentoPlano> d(new DocumentoPlano);
    d->m_ruta = ruta;
    d->m_huella = huella(contenido);

    // Besides a leading signature, the marker is accepted anywhere in the first 1024 bytes, so a
    // file with bytes before the header is still tried as a PDF.
    if (contenido.startsWith("%PDF") || contenido.left(1024).contains("%PDF-")) {
        d->m_pdf = std::make_unique<QPdfDocument>();
        // QPdfDocument loads from the path again; the bytes read above only serve for detection
        // and the fingerprint.
        const QPdfDocument::Error error = d->m_pdf->load(ruta);
        if (error != QPdfDocument::Error::None)
            throw noSeAbre(ruta, causaPdf(error));
        d->m_paginas = d->m_pdf->pageCount();
        if (d->m_paginas < 1)
            throw noSeAbre(ruta, QStringLiteral("el PDF no tiene páginas"));
        if (d->m_paginas > kMaximoPaginas)
            throw noSeAbre(ruta, QStringLiteral("tiene %1 páginas y un plano se abre con hasta %2; guarde aparte las "
                                                "páginas que va a medir")
                                     .arg(d->m_paginas)
                                     .arg(kMaximoPaginas));
        for (int i = 0; i < d->m_paginas; ++i) {
            const QSizeF t = d->m_pdf->pagePointSize(i);
            // Each side must be between 1 and 14400 points, that is 200 inches; the negated test
            // also rejects NaN sizes.
            if (!(t.width() >= 1 && t.height() >= 1 && t.width() <= 14400 && t.height() <= 14400))
                throw noSeAbre(ruta, QStringLiteral("la página %1 no tiene un tamaño de papel").arg(i + 1));
        }
        return d;
    }

    // Una imagen: el tamaño se lee de su cabecera antes de decodificarla, así una imagen enorme se
    // rechaza sin reservar su memoria.
    QBuffer buffer;
    buffer.setData(contenido);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer);
    // The format is detected from the buffer's content and lower-cased before it is compared.
    const QByteArray formato = lector.format().toLower();
    if (formato != "png" && formato != "jpeg" && formato != "jpg")
        throw noSeAbre(ruta, QStringLiteral("no es un PDF, una imagen PNG ni una JPEG"));
    const QSize tamano = lector.size();
    if (!tamano.isValid() || tamano.isEmpty())
        throw noSeAbre(ruta, QStringLiteral("la imagen está dañada"));
    // The product is computed in qint64 because two sides of up to 16000 overflow int. E.g. 16000
    // x 16000 passes each side but gives 256 million pixels and is rejected.
    if (tamano.width() > kLadoMaximoImagen || tamano.height() > kLadoMaximoImagen
        || qint64(tamano.width()) * tamano.height() > kPixelesMaximosImagen)
        throw noSeAbre(ruta, QStringLiteral("la imagen mide %1 x %2 píxeles y se abren hasta %3 por lado y %4 millones en "
                                            "total; redúzcala o escanéela con menos resolución")
                                 .arg(tamano.width())
                                 .arg(tamano.height())
                                 .arg(kLadoMaximoImagen)
                                 .arg(kPixelesMaximosImagen / 1'000'000));
    // The limit is in MB. 120 million pixels at 4 bytes is about 457.8 MB, which truncates to 457,
    // plus 1 gives 458.
    lector.setAllocationLimit(int(kPixelesMaximosImagen * 4 / (1024 * 1024)) + 1);
    // Applies the orientation stored in the image's metadata while decoding.
    lector.setAutoTransform(true);
    d->m_imagen = lector.read();
    if (d->m_imagen.isNull())
        throw noSeAbre(ruta, QStringLiteral("la imagen está dañada"));
    d->m_paginas = 1;
    return d;
}

QSizeF DocumentoPlano::tamanoPagina(int pagina) const
{
    // Out-of-range pages, and any page before a successful load, give an empty size.
    if (pagina < 0 || pagina >= m_paginas)
        return {};
    if (m_pdf)
        return m_pdf->pagePointSize(pagina);
    return QSizeF(m_imagen.size());
}

QImage DocumentoPlano::dibujar(int pagina, double factor) const
{
    const QSizeF t = tamanoPagina(pagina);
    if (t.isEmpty() || !(factor > 0))
        return {};
    // The longest side is capped at kLadoMaximoDibujo by scaling the factor down in proportion.
    // E.g. a 2000-point page at factor 8 would be 16000 px, so the factor becomes 4.
    const double lado = std::max(t.width(), t.height()) * factor;
    if (lado > kLadoMaximoDibujo)
        factor *= kLadoMaximoDibujo / lado;
    // Each side is rounded and kept at no less than 1 pixel.
    const QSize px(std::max(1, int(std::lround(t.width() * factor))), std::max(1, int(std::lround(t.height() * factor))));
    if (m_pdf) {
        QImage hoja(px, QImage::Format_ARGB32_Premultiplied);
        // The page is drawn over a white sheet so that transparent areas come out white.
        hoja.fill(Qt::white);
        QPainter pintor(&hoja);
        pintor.drawImage(0, 0, m_pdf->render(pagina, px));
        return hoja;
    }
    // Ignoring the aspect ratio is harmless here because `px` already keeps the page's
    // proportions, up to rounding.
    return m_imagen.scaled(px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace tabicor::plano
