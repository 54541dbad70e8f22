#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

namespace tabicor {

// Lo que el programa recuerda de una sesión a la siguiente, en el archivo de ajustes del usuario
// (QSettings, formato INI): dónde quedó cada ventana, la última carpeta usada, las obras recientes
// y las elecciones que se repiten (impresora o PDF, margen, IVA). Nada de esto es necesario: un
// ajuste que falta o que no sirve deja el valor de siempre.
QVariant recordado(const QString &clave, const QVariant &siFalta = {});
void recordar(const QString &clave, const QVariant &valor);

// El tamaño y el lugar de `ventana`, con su nombre de objeto como clave.
void recordarLugar(const QWidget &ventana);
// Devuelve la ventana a donde quedó la última vez; Qt la trae dentro de la pantalla si ese lugar
// ya no está (otro monitor, otra resolución). false si no hay nada recordado.
bool volverAlLugar(QWidget &ventana);

// La carpeta que se propone al abrir o guardar: la última usada si todavía existe, si no la de
// documentos del usuario (o su carpeta personal).
QString carpetaPropuesta();
// Recuerda la carpeta de `archivo` y, si es una obra, la pone primera entre las recientes.
void recordarCarpetaDe(const QString &archivo);
void recordarObraReciente(const QString &ruta);
// Las obras abiertas o guardadas últimamente, la más nueva primero, solo las que todavía existen.
QStringList obrasRecientes();

inline constexpr int kMaximoObrasRecientes = 8;

} // namespace tabicor
