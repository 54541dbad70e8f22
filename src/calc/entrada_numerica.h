#pragma once

#include <QString>
#include <functional>

namespace tabicor {

// Una caja de texto como la ven las reglas numéricas: su texto, su cursor y su selección.
// Escribir el texto se comporta como la caja: el cursor va al principio, la selección se pierde y,
// si el texto cambió de verdad, el evento de cambio corre enseguida (un manejador de cambio que
// repara el texto corre anidado dentro de quien escribe).
class CajaTexto
{
public:
    virtual ~CajaTexto() = default;
    virtual QString texto() const = 0;
    virtual void setTexto(const QString &t) = 0;
    virtual int selStart() const = 0;     // caracteres antes del cursor (o de la selección)
    virtual void setSelStart(int c) = 0;  // mueve el cursor, dentro del texto, sin selección
    virtual int selLength() const = 0;
    virtual void setSelLength(int n) = 0; // selecciona n caracteres desde selStart, dentro del texto
};

// Una caja de texto en valores simples, para las reglas sin ventana. alCambiar es su evento de cambio.
class TextoPlano : public CajaTexto
{
public:
    explicit TextoPlano(QString t = QString(), int inicio = 0, int largo = 0);
    QString texto() const override { return m_texto; }
    void setTexto(const QString &t) override;
    int selStart() const override { return m_inicio; }
    void setSelStart(int c) override;
    int selLength() const override { return m_largo; }
    void setSelLength(int n) override;

    std::function<void()> alCambiar;

private:
    QString m_texto;
    int m_inicio = 0;
    int m_largo = 0;
};

// El separador decimal de la configuración regional: el segundo carácter del texto de 1.2.
QChar separadorDecimal();

// Si el texto es un número como lo acepta la caja de la superficie: cifras ASCII con a lo sumo un
// separador, al menos una cifra. No se aceptan signos, blancos, exponentes ni separadores de miles.
bool esNumeroValido(const QString &texto, QChar separador);

// El valor de un texto escrito con el separador dado; 0 si no es un número válido.
double valorNumerico(const QString &texto, QChar separador);

// Filtra un carácter tecleado en una caja numérica de a lo sumo lngCantEnteros cifras enteras y
// lngCantDec decimales. Devuelve el código del carácter que pasa, 0 para tragar la tecla. "." y ","
// pasan a ser el separador regional (se reescribe KeyCode). Puede cambiar el texto y el cursor: el
// separador en una caja vacía o toda seleccionada da "0" y el separador; delante de las cifras,
// escribe él mismo "0", el separador y las cifras, y devuelve 0.
qint16 ANumerico(CajaTexto &Objeto, qint16 &KeyCode, qint32 lngCantEnteros, qint32 lngCantDec);

// Los códigos de las dos teclas que no escriben un carácter y que ANumerico deja pasar.
constexpr qint16 kTeclaRetroceso = 8;
constexpr qint16 kTeclaEnter = 13;

// Repara el texto de la caja después de un cambio: un texto inválido pasa a ser un "0"
// seleccionado; con el cursor en la parte entera se quitan los ceros a la izquierda y los ceros
// decimales finales, y una parte entera de más de intEnteros cifras se corta (un límite menor que
// 1 cuenta como 1). El texto no se toca mientras el cursor está después del separador.
void ValidarTexto(CajaTexto &Objeto, qint16 intEnteros);

// Lleva un texto que no vino del teclado (pegado, arrastrado) a los límites del teclado: a lo
// sumo `enteros` cifras enteras y `decimales` decimales, esté donde esté el cursor; las cifras de
// más se cortan, para que la caja muestre exactamente el número que se usa. El cursor va al final
// de un texto cortado. Un texto que el teclado puede producir no se toca.
void limitarTexto(CajaTexto &Objeto, int enteros, int decimales);

// Lo que se le dice al usuario, junto a la caja, cuando la caja no quedó con lo que escribió o pegó.
// `unidad` es "m²" o "m": el consejo para una medida más grande depende de ella.

// Por una tecla: `devuelto` es lo que ANumerico dejó pasar (0 si la tragó), `antes` y `cursor` el
// texto y la posición al pulsarla, `despues` el texto al final. Vacío si la tecla entró tal cual o
// si el texto cambió sin cambiar lo escrito (el "0" delante de una coma inicial).
QString avisoTecla(QChar tecla, qint16 devuelto, const QString &antes, int cursor, const QString &despues,
                   int enteros, int decimales, const QString &unidad);

// Por una reparación del texto (un pegado, un arrastre, un borrado): vacío si el número que quedó
// es el mismo que el escrito (solo se quitaron ceros que no cambian el valor).
QString avisoReparacion(const QString &antes, const QString &despues, int enteros, int decimales, const QString &unidad);

} // namespace tabicor
