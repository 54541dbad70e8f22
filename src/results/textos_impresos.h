#pragma once

#include "catalog/error_catalogo.h"
#include "catalog/valor.h"

#include <QString>

namespace tabicor {

class Conexion;

// Los textos de la tabla Templates que imprimen la carátula y la especificación de un sistema,
// leídos por el número de hoja del sistema (Nro_Hoja).
struct TextosCaratula
{
    QString titulo;
    QString composicion;
};

// Lanzan ErrorCatalogo (sin código del motor) cuando el catálogo no tiene la fila `hoja` o el
// texto que forma el documento está vacío: una página que no dice nada parecería un sistema sin
// nada que contar.
TextosCaratula leerTextosCaratula(const Conexion &cn, const Valor &hoja);
QString leerEspecificacion(const Conexion &cn, const Valor &hoja);

// El título de la hoja `hoja` en una línea, para mostrarlo junto al número del sistema; vacío si
// el catálogo no lo tiene. Lanza ErrorCatalogo solo si el motor falla.
QString leerTituloHoja(const Conexion &cn, const Valor &hoja);

// La falla de un documento al que le falta la fila `id` de `tabla`.
ErrorCatalogo faltaFila(const Valor &id, const QString &tabla);

} // namespace tabicor
