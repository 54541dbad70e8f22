#pragma once

#include "impresora.h"

#include <optional>

namespace tabicor {

// La disposición de página que comparten los documentos impresos. dblMargenIzq es el margen
// izquierdo en centímetros en que empieza cada línea; el derecho es de 0,8 cm, y una línea se
// imprime en la página actual solo mientras su borde inferior quede a más de 2 cm del borde de
// abajo; si no, va a una página nueva, a 0,8 cm del borde de arriba.

// El ancho útil de una línea, en twips enteros.
long AnchoImprimible(Impresora &imp, double dblMargenIzq);

// Imprime una línea en el margen izquierdo, después de un salto de página si no entrara. Una
// línea vacía se imprime como una línea vacía de la altura de la fuente actual.
void ImprimirLinea(Impresora &imp, double dblMargenIzq, const QString &strLinea);

// Corta el texto en los blancos simples a lngAncho twips e imprime cada línea. Una palabra más
// ancha que el límite va entera en una línea propia; las líneas vacías nunca se imprimen.
void ImprimirParrafo(Impresora &imp, double dblMargenIzq, const QString &strTexto, long lngAncho);

// Imprime un texto con las líneas separadas por CR LF: una línea más ancha que el límite se corta
// a ese ancho, cualquier otra se imprime tal cual (también las vacías). Sin límite, el ancho útil
// se toma de nuevo para cada línea.
void imprimirBloque(Impresora &imp, double dblMargenIzq, const QString &texto,
                    std::optional<long> limite = std::nullopt);

// Si una línea de la altura dada que empieza en y queda fuera de la reserva de abajo.
bool caben(Impresora &imp, double alto, double y);

} // namespace tabicor
