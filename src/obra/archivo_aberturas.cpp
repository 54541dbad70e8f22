#include "archivo_aberturas.h"

#include "calc/medida.h"
#include "catalog/limites.h"

#include <QHash>
#include <memory>

namespace tabicor {

namespace motor = basedatos::codigo;
using basedatos::Base;
using basedatos::Sentencia;

namespace {

// Más filas de aberturas que esto no las escribió una persona: se rechaza antes de leerlas.
constexpr qlonglong kMaximoFilasAberturas = 20000;

// Un número de metros como los que se escriben en las cajas; sin valor si no.
std::optional<double> metros(const Sentencia &st, int i)
{
    const Sentencia::Tipo tipo = st.tipo(i);
    if (tipo != Sentencia::Tipo::Entero && tipo != Sentencia::Tipo::Real)
        return std::nullopt;
    return medidaValida(st.real(i));
}

ErrorObra noSeLee(const QString &archivo, int codigo)
{
    return parteIlegible(archivo, codigo, QStringLiteral("sus aberturas"));
}

} // namespace

ErrorObra fallaEscrituraParte(int codigo)
{
    return ErrorObra(QStringLiteral("el motor de datos respondió con el error %1").arg(codigo));
}

ErrorObra parteIlegible(const QString &archivo, int codigo, const QString &que)
{
    if ((codigo & 0xff) == motor::interrumpido)
        return ErrorObra(QStringLiteral("El archivo «%1» no se terminó de leer en el tiempo permitido: no es una obra que "
                                        "este programa pueda abrir.")
                             .arg(archivo));
    return ErrorObra(QStringLiteral("El archivo de obra «%1» está dañado: %2 no se pueden leer.").arg(archivo, que));
}

void escribirAberturas(Base &db, const Obra &obra)
{
    // El ErrorBase de la capa se vuelve ErrorObra aquí: quien escribe el archivo solo conoce este.
    try {
        db.ejecutar("ALTER TABLE Partidas ADD COLUMN Esquinas INTEGER NOT NULL DEFAULT 0;"
                    "CREATE TABLE Aberturas (Partida INTEGER NOT NULL, Tipo TEXT NOT NULL, Ancho REAL NOT NULL,"
                    " Alto REAL NOT NULL, Antepecho REAL, Cantidad INTEGER NOT NULL, Posicion REAL);");
        Sentencia esquinas(db, "UPDATE Partidas SET Esquinas = ? WHERE Orden = ?");
        Sentencia fila(db, "INSERT INTO Aberturas (Partida, Tipo, Ancho, Alto, Antepecho, Cantidad, Posicion) VALUES (?, ?, ?, ?, ?, ?, ?)");
        // El Orden de cada partida es su posición desde 1, como lo escribe la tabla Partidas.
        int orden = 0;
        for (const Partida &p : obra.partidas) {
            ++orden;
            if (p.esquinas != 0) {
                esquinas.reiniciar();
                esquinas.enlazarEntero(1, p.esquinas);
                esquinas.enlazarEntero(2, orden);
                esquinas.avanzar();
            }
            for (const Abertura &a : p.aberturas) {
                fila.reiniciar();
                fila.enlazarEntero(1, orden);
                fila.enlazarTexto(2, textoTipoAbertura(a.tipo));
                fila.enlazarReal(3, a.ancho);
                fila.enlazarReal(4, a.alto);
                if (a.antepecho)
                    fila.enlazarReal(5, *a.antepecho);
                else
                    fila.enlazarNulo(5);
                fila.enlazarEntero(6, a.cantidad);
                if (a.posicion)
                    fila.enlazarReal(7, *a.posicion);
                else
                    fila.enlazarNulo(7);
                fila.avanzar();
            }
        }
    } catch (const basedatos::ErrorBase &e) {
        throw fallaEscrituraParte(e.codigo());
    }
}

void leerAberturas(const Base &db, limites::Plazo &plazo, qlonglong version, const QString &archivo, Obra &obra)
{
    if (version < 3)
        return;
    const auto mala = [&](qlonglong orden, const QString &que) {
        return ErrorObra(QStringLiteral("La partida %1 del archivo «%2» no se puede usar: %3.").arg(orden).arg(archivo, que));
    };
    const FallaMotor falla = [&](int codigo) { return noSeLee(archivo, codigo); };
    // El Orden de cada partida leída, en el orden en que se leyeron.
    QHash<qlonglong, size_t> indice;
    {
        const auto st = prepararSentencia(db, "SELECT Orden, Esquinas FROM Partidas ORDER BY Orden", falla);
        size_t i = 0;
        while (i < obra.partidas.size() && avanzar(*st, falla)) {
            const qlonglong orden = st->entero(0);
            indice.insert(orden, i);
            const Sentencia::Tipo tipo = st->tipo(1);
            const qlonglong esquinas = st->entero(1);
            if (tipo != Sentencia::Tipo::Entero || esquinas < 0 || esquinas > kMaximoEsquinas)
                throw mala(orden, QStringLiteral("sus esquinas exteriores no son un número entre 0 y %1").arg(kMaximoEsquinas));
            if (esquinas > 0 && obra.partidas[i].familia == Familia::Cielorrasos)
                throw mala(orden, QStringLiteral("un cielorraso no tiene esquinas exteriores"));
            obra.partidas[i].esquinas = static_cast<int>(esquinas);
            ++i;
        }
        if (i != obra.partidas.size())
            throw noSeLee(archivo, motor::hecho);
    }

    // La tabla puede faltar en un archivo escrito por otro: sus partidas no tienen aberturas.
    {
        const auto st = prepararSentencia(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'Aberturas'",
                                          falla);
        if (!avanzar(*st, falla))
            throw noSeLee(archivo, motor::hecho);
        if (st->entero(0) == 0)
            return;
    }
    plazo.revisando = true;
    // La posición en la pared llegó con el plano.
    const bool conPosicion = version >= kVersionPlano;
    QStringList columnas = {QStringLiteral("Partida"), QStringLiteral("Tipo"),      QStringLiteral("Ancho"),
                            QStringLiteral("Alto"),    QStringLiteral("Antepecho"), QStringLiteral("Cantidad")};
    if (conPosicion)
        columnas << QStringLiteral("Posicion");
    exigirColumnas(db, "Aberturas", columnas, archivo);
    plazo.revisando = false;
    {
        const auto st = prepararSentencia(db, "SELECT count(*) FROM Aberturas", falla);
        if (!avanzar(*st, falla))
            throw noSeLee(archivo, motor::hecho);
        if (st->entero(0) > kMaximoFilasAberturas)
            throw ErrorObra(QStringLiteral("El archivo «%1» tiene más de %2 aberturas: no es una obra que este programa "
                                           "pueda abrir.")
                                .arg(archivo)
                                .arg(kMaximoFilasAberturas));
    }
    const auto st = prepararSentencia(
        db,
        conPosicion ? "SELECT Partida, Tipo, Ancho, Alto, Antepecho, Cantidad, Posicion FROM Aberturas ORDER BY Partida, rowid"
                    : "SELECT Partida, Tipo, Ancho, Alto, Antepecho, Cantidad FROM Aberturas ORDER BY Partida, rowid",
        falla);
    while (avanzar(*st, falla)) {
        const Sentencia &f = *st;
        const qlonglong orden = f.entero(0);
        const auto donde = indice.constFind(orden);
        if (f.tipo(0) != Sentencia::Tipo::Entero || donde == indice.cend())
            throw ErrorObra(QStringLiteral("El archivo «%1» tiene una abertura de una partida que no existe.").arg(archivo));
        Partida &p = obra.partidas[*donde];
        const int numero = static_cast<int>(p.aberturas.size()) + 1;
        const auto abertura = [&](const QString &que) {
            return mala(orden, QStringLiteral("su abertura %1 %2").arg(numero).arg(que));
        };
        if (p.familia == Familia::Cielorrasos)
            throw mala(orden, QStringLiteral("un cielorraso no tiene puertas ni ventanas"));
        if (numero > kMaximoAberturas)
            throw mala(orden, QStringLiteral("tiene más de %1 aberturas").arg(kMaximoAberturas));
        Abertura a;
        const QString tipo = f.tipo(1) == Sentencia::Tipo::Texto ? f.texto(1) : QString();
        const std::optional<TipoAbertura> t = tipoAberturaDeTexto(tipo);
        if (!t)
            throw abertura(QStringLiteral("no es puerta, ventana ni otro"));
        a.tipo = *t;
        const std::optional<double> ancho = metros(f, 2);
        const std::optional<double> alto = metros(f, 3);
        if (!ancho || !alto)
            throw abertura(QStringLiteral("tiene un ancho o un alto fuera de %1 m").arg(textoLimitesMedida()));
        a.ancho = *ancho;
        a.alto = *alto;
        if (f.tipo(4) != Sentencia::Tipo::Nulo) {
            a.antepecho = metros(f, 4);
            if (!a.antepecho)
                throw abertura(QStringLiteral("tiene un antepecho fuera de %1 m").arg(textoLimitesMedida()));
        }
        if (a.tipo == TipoAbertura::Puerta && a.antepecho)
            throw abertura(QStringLiteral("es una puerta con antepecho"));
        if (a.tipo == TipoAbertura::Ventana && !a.antepecho)
            throw abertura(QStringLiteral("es una ventana sin antepecho"));
        const qlonglong cantidad = f.entero(5);
        if (f.tipo(5) != Sentencia::Tipo::Entero || cantidad < 1 || cantidad > kMaximoCantidadAbertura)
            throw abertura(QStringLiteral("tiene una cantidad fuera de 1 a %1").arg(kMaximoCantidadAbertura));
        a.cantidad = static_cast<int>(cantidad);
        if (conPosicion && f.tipo(6) != Sentencia::Tipo::Nulo) {
            // Desde el comienzo de la pared: cero o más, y dentro de la regla de las medidas.
            const bool numero = f.tipo(6) == Sentencia::Tipo::Entero || f.tipo(6) == Sentencia::Tipo::Real;
            a.posicion = numero && f.real(6) == 0 ? std::optional<double>(0) : metros(f, 6);
            if (!numero || !a.posicion)
                throw abertura(QStringLiteral("tiene una posición en la pared fuera de 0 a %1 m").arg(kMedidaMetros.maximo));
        }
        p.aberturas.push_back(a);
    }
}

} // namespace tabicor
