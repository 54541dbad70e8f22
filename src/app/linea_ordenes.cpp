// La línea de órdenes: qué pide el usuario antes de que exista ninguna ventana.
#include "linea_ordenes.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <vector>

namespace tabicor {

namespace {

// Describes one option a single time: leerLineaOrdenes builds its QCommandLineOption from it, and
// textoAyuda builds its help line.
struct Opcion
{
    QStringList nombres;
    QString valor; // el nombre del valor que lleva; vacío si no lleva
    QString descripcion;
};

// Las opciones, una sola vez: de aquí salen lo que entiende el lector y lo que dice la ayuda.
const std::vector<Opcion> &opciones()
{
    // The order matters. leerLineaOrdenes picks help, version, materiales, presupuesto, productos
    // and comparar by positions 0 to 5, so inserting or moving an entry changes which option each
    // check reads.
    static const std::vector<Opcion> lista = {
        {{QStringLiteral("h"), QStringLiteral("help")}, QString(), QStringLiteral("Muestra esta ayuda y sale.")},
        {{QStringLiteral("v"), QStringLiteral("version")}, QString(), QStringLiteral("Muestra la versión del programa y sale.")},
        {{QStringLiteral("materiales")},
         QStringLiteral("archivo.obra"),
         QStringLiteral("Escribe la tabla de materiales de la obra como CSV (Material;Medida;Cantidad) en la "
                        "salida estándar, sin abrir ninguna ventana.")},
        {{QStringLiteral("presupuesto")},
         QStringLiteral("archivo.obra"),
         QStringLiteral("Escribe la cuenta con precios de la obra como CSV en la salida estándar, con los precios "
                        "cotizados que guarda la obra o, si no tiene, los de la lista del usuario. Sale con 1 si "
                        "falta un precio o hay uno viejo (una línea por producto en la salida de errores).")},
        {{QStringLiteral("productos")},
         QString(),
         QStringLiteral("Escribe como CSV (Material;Medida;Unidad) todos los productos que el catálogo puede "
                        "pedir, la lista para pedir precios a un proveedor.")},
        {{QStringLiteral("comparar")},
         QStringLiteral("archivo.obra N"),
         QStringLiteral("Escribe como CSV la comparación de la partida N (desde 1) con los sistemas de su mismo uso: "
                        "espesor, peso, fuego, acústica, altura máxima, si es apta y su costo con los precios de la "
                        "obra. Sale con 1 si algún sistema no es apto o le faltan precios.")},
    };
    return lista;
}

QString pruebeAyuda(const QString &programa)
{
    // Appended to every error message, with the name the program was started with.
    return QStringLiteral("Pruebe «%1 --help».").arg(programa);
}

// --comparar lleva la obra como valor y el número de partida como el único argumento suelto.
// Devuelve el error, vacío si la orden está bien escrita.
QString leerComparar(const QString &archivo, const QStringList &sueltos, LineaOrdenes &r)
{
    // The checks run in this order. With "--comparar a.obra" and no number, the message is about
    // the missing number. With "--comparar a.obra 3 4", the second loose argument is named as
    // extra. The partida is kept as text and is not checked here as a number.
    if (archivo.isEmpty())
        return QStringLiteral("falta el nombre del archivo de la obra después de --comparar.");
    if (sueltos.isEmpty())
        return QStringLiteral("falta el número de partida después de «--comparar %1».").arg(archivo);
    if (sueltos.size() > 1)
        return QStringLiteral("--comparar compara una sola partida; sobra «%1».").arg(sueltos[1]);
    // r is filled only after every check passes, so an error leaves it untouched.
    r.archivo = archivo;
    r.partida = sueltos.front();
    r.accion = LineaOrdenes::Accion::Comparar;
    return {};
}

} // namespace

LineaOrdenes leerLineaOrdenes(const QStringList &argumentos)
{
    // Messages name the program by the file name of the first argument, without its folder; an
    // empty list falls back to the fixed name.
    const QString programa = argumentos.isEmpty() ? QStringLiteral("AsistenteTabicor") : QFileInfo(argumentos[0]).fileName();
    QCommandLineParser lector;
    // "-abc" es una opción que no existe, no tres opciones de una letra.
    lector.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The options are kept in this vector so that the references taken below stay valid. They are
    // taken only after the loop, because emplace_back may move the elements while the vector
    // grows.
    std::vector<QCommandLineOption> definidas;
    for (const Opcion &o : opciones()) {
        definidas.emplace_back(o.nombres, o.descripcion, o.valor);
        lector.addOption(definidas.back());
    }
    const QCommandLineOption &ayuda = definidas[0];
    const QCommandLineOption &version = definidas[1];
    const QCommandLineOption &materiales = definidas[2];
    const QCommandLineOption &presupuesto = definidas[3];
    const QCommandLineOption &productos = definidas[4];
    const QCommandLineOption &comparar = definidas[5];

    LineaOrdenes r;
    // Every error turns r into an Error result holding the program name, the reason and the help
    // hint; returning that copy ends the parsing.
    auto error = [&](const QString &texto) {
        r.accion = LineaOrdenes::Accion::Error;
        r.error = QStringLiteral("%1: %2 %3").arg(programa, texto, pruebeAyuda(programa));
        return r;
    };
    // QCommandLineParser::parse treats the first entry as the program. An empty list therefore
    // gets the program name, so that no real argument is skipped.
    QStringList todos = argumentos;
    if (todos.isEmpty())
        todos << programa;
    if (!lector.parse(todos)) {
        const QStringList desconocidas = lector.unknownOptionNames();
        if (!desconocidas.isEmpty()) {
            // Se nombra como la escribió el usuario ("-hv", "--ayuda"), sin lo que siga a un "=".
            const QString nombre = desconocidas.front();
            // First a guess from the name's length, then a search for the argument as written.
            // "-hv" is reported as "-hv", not "--hv", and "--ayuda=1" is reported as "--ayuda".
            QString escrita = (nombre.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nombre;
            for (const QString &a : todos.mid(1)) {
                const QString sinValor = a.section(u'=', 0, 0);
                if (sinValor == u'-' + nombre || sinValor == QStringLiteral("--") + nombre) {
                    escrita = sinValor;
                    break;
                }
            }
            return error(QStringLiteral("la opción «%1» no existe.").arg(escrita));
        }
        // La única otra falla posible es una opción sin el valor que lleva: la última que se escribió.
        QString ultima;
        qsizetype donde = -1;
        for (const char *o : {"--materiales", "--presupuesto", "--comparar"})
            if (const qsizetype i = todos.mid(1).lastIndexOf(QString::fromLatin1(o)); i > donde) {
                donde = i;
                ultima = QString::fromLatin1(o);
            }
        return error(QStringLiteral("falta el nombre del archivo de la obra después de %1.").arg(ultima));
    }
    // Help and version are answered before any other check, so "--help --productos x.obra" shows
    // the help, although that pair would otherwise be rejected.
    if (lector.isSet(ayuda)) {
        r.accion = LineaOrdenes::Accion::Ayuda;
        return r;
    }
    if (lector.isSet(version)) {
        r.accion = LineaOrdenes::Accion::Version;
        return r;
    }
    const QStringList sueltos = lector.positionalArguments();
    // --productos is examined before the other actions, and its conflicts are reported with its
    // own messages.
    if (lector.isSet(productos)) {
        // No lee ninguna obra: no va con las órdenes que leen una ni con un archivo suelto.
        if (lector.isSet(materiales) || lector.isSet(presupuesto))
            return error(QStringLiteral("--productos no va con --materiales ni con --presupuesto; pida una por vez."));
        if (!sueltos.isEmpty())
            return error(QStringLiteral("--productos no lee ninguna obra; sobra «%1».").arg(sueltos.front()));
        r.accion = LineaOrdenes::Accion::Productos;
        return r;
    }
    // This pair is rejected before --comparar is looked at, so naming all three options gives this
    // message.
    if (lector.isSet(materiales) && lector.isSet(presupuesto))
        return error(QStringLiteral("--materiales y --presupuesto no van juntas; pida una por vez."));
    if (lector.isSet(comparar)) {
        if (lector.isSet(materiales) || lector.isSet(presupuesto))
            return error(QStringLiteral("--comparar no va con --materiales ni con --presupuesto; pida una por vez."));
        const QString falla = leerComparar(lector.value(comparar), sueltos, r);
        return falla.isEmpty() ? r : error(falla);
    }
    // --presupuesto and --materiales take the obra as the option's value; a loose argument besides
    // it is extra, as in "--materiales a.obra b.obra".
    if (lector.isSet(presupuesto)) {
        r.archivo = lector.value(presupuesto);
        // An empty value, as given by "--presupuesto=", counts as missing.
        if (r.archivo.isEmpty())
            return error(QStringLiteral("falta el nombre del archivo de la obra después de --presupuesto."));
        if (!sueltos.isEmpty())
            return error(QStringLiteral("--presupuesto lee una sola obra; sobra «%1».").arg(sueltos.front()));
        r.accion = LineaOrdenes::Accion::Presupuesto;
        return r;
    }
    if (lector.isSet(materiales)) {
        r.archivo = lector.value(materiales);
        if (r.archivo.isEmpty())
            return error(QStringLiteral("falta el nombre del archivo de la obra después de --materiales."));
        if (!sueltos.isEmpty())
            return error(QStringLiteral("--materiales lee una sola obra; sobra «%1».").arg(sueltos.front()));
        r.accion = LineaOrdenes::Accion::Materiales;
        return r;
    }
    // Without an action option, the loose argument, if any, is the obra to open; with none, r is
    // returned with no file.
    if (sueltos.size() > 1)
        return error(QStringLiteral("se abre una sola obra por vez; sobra «%1».").arg(sueltos[1]));
    if (!sueltos.isEmpty()) {
        r.archivo = sueltos.front();
        // An argument that is explicitly empty, such as "" from a shell, is an error rather than
        // an absent file.
        if (r.archivo.isEmpty())
            return error(QStringLiteral("el nombre del archivo de la obra está vacío."));
    }
    return r;
}

QString textoAyuda(const QString &programa)
{
    QString t = QStringLiteral("Uso: %1 [archivo.obra]\n"
                               "     %1 --materiales archivo.obra\n"
                               "     %1 --presupuesto archivo.obra\n"
                               "     %1 --productos\n"
                               "     %1 --comparar archivo.obra N\n"
                               "\n"
                               "Asistente de selección TABICOR: elige sistemas de placas de yeso (paredes, "
                               "revestimientos y cielorrasos), calcula sus materiales e imprime su informe. "
                               "Con un archivo .obra, lo abre junto al asistente.\n"
                               "\n"
                               "Opciones:\n")
                    .arg(programa);
    for (const Opcion &o : opciones()) {
        QStringList nombres;
        for (const QString &n : o.nombres)
            nombres << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
        QString izquierda = nombres.join(QStringLiteral(", "));
        if (!o.valor.isEmpty())
            izquierda += QStringLiteral(" ") + o.valor;
        // The negative field width pads the left column on the right to 28 characters so the
        // descriptions line up; "-h, --help" has 10 characters and gets 18 spaces. A longer column
        // is not cut; it pushes its description to the right.
        t += QStringLiteral("  %1  %2\n").arg(izquierda, -28).arg(o.descripcion);
    }
    t += QStringLiteral("\nUna línea de órdenes mal escrita no abre nada y sale con 2.\n");
    return t;
}

} // namespace tabicor
