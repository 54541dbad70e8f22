#pragma once

#include <QString>

class QWidget;

namespace tabicor {

// El diálogo con que el usuario elige dónde guardar un archivo (una obra, un CSV, un PDF). Propone
// la carpeta y el nombre de `sugerido`, que lleva la extensión del tipo de archivo; si el usuario
// escribe un nombre sin extensión, el diálogo mismo se la agrega, así la pregunta por reemplazar
// un archivo que ya existe se hace con el nombre que de verdad se va a escribir. Sin carpeta en
// `sugerido`, propone la carpeta de documentos del usuario. Si el nombre elegido es un enlace
// simbólico, pregunta antes si escribir en el archivo al que lleva. Vacío si el usuario cancela.
QString elegirArchivoGuardar(QWidget *padre, const QString &titulo, const QString &filtro, const QString &sugerido);

// El diálogo con que el usuario elige un archivo para abrir, en `carpeta`. Vacío si cancela.
QString elegirArchivoAbrir(QWidget *padre, const QString &titulo, const QString &filtro, const QString &carpeta);

// La carpeta donde se proponen los archivos nuevos: la de documentos del usuario, o su carpeta
// personal si no tiene una.
QString carpetaDocumentosUsuario();

} // namespace tabicor
