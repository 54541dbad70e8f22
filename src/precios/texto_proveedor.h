#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace tabicor {

// El texto de un archivo de proveedor y cómo estaba escrito.
struct TextoDecodificado
{
    QString texto;
    QString codificacion; // "UTF-8", "UTF-16", "Windows-1252" o "UTF-8 y Windows-1252"
};

// Decodifica lo que exporta una planilla: UTF-16 con su marca ("Texto Unicode"), UTF-8, o
// Windows-1252 (el Latin-1 de Windows, con sus comillas y guiones en 0x80-0x9F). Se decide por
// línea: un byte suelto de Latin-1 en un archivo UTF-8 no cambia las demás líneas.
TextoDecodificado decodificarProveedor(const QByteArray &bytes);

// Una fecha escrita como dd/mm/aaaa (o con guiones o puntos) en el texto, o inválida si no hay.
QDate fechaEnTexto(const QString &texto);

} // namespace tabicor
