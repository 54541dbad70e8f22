#pragma once

#include "error_base.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace tabicor::basedatos {

class Base;

// Una sentencia preparada, finalizada al destruirse. Los parámetros se numeran desde 1 (el "?1"
// del texto) y las columnas desde 0. Toda falla lanza ErrorBase con el código y el mensaje del
// motor.
class Sentencia
{
public:
    // Qué hacer con el texto que sigue a la primera sentencia (fuera de espacios y ";").
    enum class Resto { Rechazar, Ignorar };

    // Prepara exactamente una sentencia: un texto con un NUL, vacío o (con Resto::Rechazar) con
    // otra sentencia detrás se rechaza con codigo::malUso.
    Sentencia(const Base &base, const QByteArray &sql, Resto resto = Resto::Rechazar);
    Sentencia(const Base &base, const QString &sql, Resto resto = Resto::Rechazar)
        : Sentencia(base, sql.toUtf8(), resto)
    {
    }
    Sentencia(const Base &base, const char *sql, Resto resto = Resto::Rechazar)
        : Sentencia(base, QByteArray(sql), resto)
    {
    }
    ~Sentencia();
    Sentencia(const Sentencia &) = delete;
    Sentencia &operator=(const Sentencia &) = delete;

    int parametros() const;
    void enlazarNulo(int i);
    void enlazarEntero(int i, qint64 valor);
    void enlazarReal(int i, double valor);
    void enlazarTexto(int i, const QString &valor);
    // Bytes que ya son texto UTF-8, tal como están.
    void enlazarTextoUtf8(int i, QByteArrayView valor);
    void enlazarBinario(int i, QByteArrayView valor);

    // Avanza a la fila siguiente: true si hay una, false cuando terminó.
    bool avanzar();
    // Vuelve al principio y quita los valores enlazados.
    void reiniciar();
    // Si la sentencia no cambia la base.
    bool soloLectura() const;

    enum class Tipo { Entero, Real, Texto, Binario, Nulo };
    int columnas() const;
    QString nombreColumna(int i) const;
    Tipo tipo(int i) const;
    qint64 entero(int i) const;
    double real(int i) const;
    QString texto(int i) const;
    // Los bytes de un texto o un binario tal como están guardados, sin convertirlos a UTF-8; valen
    // hasta el próximo paso.
    QByteArrayView bytes(int i) const;
    // Nulo (QVariant inválido), qlonglong, double, QString o QByteArray, según el tipo guardado.
    QVariant valor(int i) const;

private:
    friend class Llamada;
    void exigir(int rc) const;

    const Base &m_base;
    sqlite3_stmt *m_st = nullptr;
};

} // namespace tabicor::basedatos
