#pragma once

#include "calc/entrada_numerica.h"
#include "calc/medida.h"

#include <optional>

class QKeyEvent;
class QLineEdit;

namespace tabicor {

// Un QLineEdit visto como la caja de texto de las reglas: escribir el texto pone el cursor al
// principio y después emite el cambio de la caja, para que una reparación conectada corra anidada,
// como esperan las reglas (Qt pondría el cursor al final antes de avisar).
class CajaLinea : public CajaTexto
{
public:
    explicit CajaLinea(QLineEdit *caja) : m_caja(caja) {}
    QString texto() const override;
    void setTexto(const QString &t) override;
    int selStart() const override;
    void setSelStart(int c) override;
    int selLength() const override;
    void setSelLength(int n) override;

private:
    int largo() const;
    QLineEdit *m_caja;
};

// Las dos reglas de toda caja donde se escribe una medida (la superficie y la longitud del
// asistente, los editores de la obra): las mismas teclas dan el mismo número en todas.
//
// Una tecla bajo las reglas del teclado: "." y "," (también la tecla decimal del teclado numérico)
// son el separador regional, lo que no cabe se traga. Devuelve true si la tecla ya se atendió; los
// atajos y las teclas que no escriben siguen a la caja. En `aviso` deja lo que hay que decirle al
// usuario junto a la caja cuando la tecla no escribió tal cual ("" cuando entró y el aviso anterior
// sobra; sin valor cuando no cambia nada). `unidad` es "m²" o "m".
bool teclaMedida(QLineEdit *caja, QKeyEvent *tecla, const QString &unidad, std::optional<QString> &aviso,
                 const Medida &medida = kMedidaMetros);
// La reparación después de un cambio: las reglas de escritura, y las mismas cifras como máximo
// para lo que se pegó o se arrastró. Devuelve el aviso de lo que no quedó como se escribió, o ""
// si quedó el mismo número.
QString repararMedida(QLineEdit *caja, const QString &unidad, const Medida &medida = kMedidaMetros);

// Pone las dos reglas en una caja que no necesita nada más: un filtro para sus teclas y la
// reparación en cada cambio, con sus avisos en una nota junto a la caja. Una caja que puede quedar
// vacía ("sin escribir") no se repara vacía.
void ponerReglasMedida(QLineEdit *caja, bool puedeQuedarVacia, const QString &unidad,
                       const Medida &medida = kMedidaMetros);

} // namespace tabicor
