#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <memory>

class QPdfDocument;

namespace tabicor::plano {

// Los topes de un plano: un juego de planos de una obra cabe holgado; lo que pasa de esto no es un
// plano que una persona mida, y leerlo entero colgaría la ventana o agotaría la memoria.
inline constexpr int kMaximoPaginas = 200;
inline constexpr int kLadoMaximoImagen = 16000;          // píxeles por lado
inline constexpr qint64 kPixelesMaximosImagen = 120'000'000;
inline constexpr qint64 kBytesMaximosArchivo = 256LL * 1024 * 1024;
// Lo más grande que se dibuja de una página: más allá se ve por partes con el desplazamiento.
inline constexpr int kLadoMaximoDibujo = 8000;

// El plano del arquitecto: un PDF (vectorial, con páginas en puntos de 1/72") o una imagen PNG o JPEG
// (una página, en píxeles). Las coordenadas de una página son sus "unidades del plano": puntos en un
// PDF, píxeles en una imagen; la escala las pasa a metros.
class DocumentoPlano
{
public:
    ~DocumentoPlano();

    // Abre el archivo; lanza ErrorPlano con un mensaje claro si no existe, es muy grande, está
    // dañado, pide contraseña, tiene demasiadas páginas o píxeles, o no es un PDF, PNG ni JPEG.
    static std::unique_ptr<DocumentoPlano> abrir(const QString &ruta);

    const QString &ruta() const { return m_ruta; }
    int paginas() const { return m_paginas; }
    // Un PDF admite una escala declarada (1:50): sus unidades son medidas del papel.
    bool vectorial() const { return m_pdf != nullptr; }
    // El tamaño de la página en unidades del plano; página fuera de rango: vacío.
    QSizeF tamanoPagina(int pagina) const;
    // La página dibujada a `factor` píxeles por unidad del plano (acotado a kLadoMaximoDibujo).
    QImage dibujar(int pagina, double factor) const;

    // La huella SHA-256 del archivo abierto, en hexadecimal.
    static QByteArray huella(const QByteArray &contenido);
    QByteArray huella() const { return m_huella; }

private:
    DocumentoPlano() = default;

    QString m_ruta;
    int m_paginas = 0;
    QByteArray m_huella;
    std::unique_ptr<QPdfDocument> m_pdf;
    QImage m_imagen;
};

} // namespace tabicor::plano
