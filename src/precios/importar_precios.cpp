#include "importar_precios.h"

#include "obra/consolidacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

namespace tabicor {

namespace {

QString tamanoVisible(qint64 bytes)
{
    return bytes >= 1024 * 1024 ? QStringLiteral("%1 MB").arg(bytes / (1024 * 1024)) : QStringLiteral("%1 KB").arg(bytes / 1024);
}

// Un archivo de texto no lleva NUL ni caracteres de control fuera de tabulación y saltos de línea.
bool pareceBinario(const QByteArray &bytes)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f')
            return true;
    }
    return false;
}

QChar elegirSeparador(const QString &texto)
{
    const QString primera = texto.left(texto.indexOf(u'\n'));
    bool comillas = false;
    int cuenta[3] = {0, 0, 0};
    const QChar candidatos[3] = {u';', u',', u'\t'};
    for (const QChar c : primera) {
        if (c == u'"')
            comillas = !comillas;
        for (int i = 0; i < 3; ++i)
            if (!comillas && c == candidatos[i])
                ++cuenta[i];
    }
    for (int i = 0; i < 3; ++i)
        if (cuenta[i] > 0)
            return candidatos[i];
    return {};
}

QString sinAcentos(const QString &t)
{
    QString r;
    for (const QChar c : t.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.toCaseFolded();
}

} // namespace

TablaProveedor leerArchivoProveedor(const QString &ruta)
{
    const QFileInfo info(ruta);
    const QString nombre = info.fileName();
    if (!info.isFile())
        throw ErrorPrecios(QStringLiteral("«%1» no es un archivo que se pueda leer.").arg(nombre));
    if (info.size() > kTamanoMaximoProveedor)
        throw ErrorPrecios(QStringLiteral("«%1» pesa %2; una lista de precios de proveedor no pasa de %3. No se importó nada.")
                               .arg(nombre, tamanoVisible(info.size()), tamanoVisible(kTamanoMaximoProveedor)));
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorPrecios(QStringLiteral("No se pudo leer «%1»: %2.").arg(nombre, archivo.errorString()));
    const QByteArray bytes = archivo.read(kTamanoMaximoProveedor + 1);
    if (bytes.size() > kTamanoMaximoProveedor)
        throw ErrorPrecios(QStringLiteral("«%1» es demasiado grande para una lista de precios. No se importó nada.").arg(nombre));
    return leerTextoProveedor(bytes, nombre);
}

TablaProveedor leerTextoProveedor(const QByteArray &original, const QString &nombre)
{
    if (original.size() > kTamanoMaximoProveedor)
        throw ErrorPrecios(QStringLiteral("«%1» es demasiado grande para una lista de precios. No se importó nada.").arg(nombre));
    if (pareceBinario(original))
        throw ErrorPrecios(QStringLiteral("«%1» no es un archivo de texto separado por comas o punto y coma (CSV). "
                                          "Exporte la planilla como CSV y vuelva a intentarlo. No se importó nada.")
                               .arg(nombre));
    TablaProveedor tabla;
    QByteArray bytes = original;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(bytes);
    tabla.codificacion = QStringLiteral("UTF-8");
    if (utf8.hasError()) {
        texto = QString::fromLatin1(bytes);
        tabla.codificacion = QStringLiteral("Latin-1");
    }
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    tabla.separador = elegirSeparador(texto);
    if (tabla.separador.isNull())
        throw ErrorPrecios(QStringLiteral("La primera línea de «%1» no tiene columnas separadas por «;» ni por «,»: "
                                          "se esperan los títulos de las columnas. No se importó nada.")
                               .arg(nombre));

    // Campos entre comillas con comillas dobladas adentro, y saltos de línea dentro de un campo.
    QStringList fila;
    QString campo;
    bool comillas = false;
    bool filaVacia = true;
    int linea = 1;
    int inicioFila = 1;
    // Los campos de más no se guardan, y de un campo, solo su principio.
    auto cerrarCampo = [&]() {
        if (fila.size() < kColumnasMaximasProveedor)
            fila << campo.left(kLargoCeldaProveedor);
        campo.clear();
    };
    auto agregar = [&](QChar c) {
        if (campo.size() <= kLargoCeldaProveedor)
            campo += c;
    };
    auto cerrarFila = [&]() {
        cerrarCampo();
        if (!filaVacia) {
            if (tabla.titulos.isEmpty()) {
                tabla.titulos = fila;
            } else {
                if (static_cast<int>(tabla.filas.size()) >= kFilasMaximasProveedor)
                    throw ErrorPrecios(QStringLiteral("«%1» tiene más de %2 filas; una lista de precios de proveedor tiene "
                                                      "a lo sumo unos pocos miles. No se importó nada.")
                                           .arg(nombre, QLocale().toString(kFilasMaximasProveedor)));
                tabla.filas.push_back(fila);
                tabla.lineas.push_back(inicioFila);
            }
        }
        fila.clear();
        filaVacia = true;
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (comillas) {
            if (c == u'"' && i + 1 < texto.size() && texto[i + 1] == u'"') {
                agregar(u'"');
                ++i;
            } else if (c == u'"') {
                comillas = false;
            } else {
                if (c == u'\n')
                    ++linea;
                agregar(c);
            }
        } else if (c == u'"') {
            comillas = true;
            filaVacia = false;
        } else if (c == tabla.separador) {
            cerrarCampo();
            filaVacia = false;
        } else if (c == u'\n') {
            cerrarFila();
            ++linea;
            inicioFila = linea;
        } else {
            agregar(c);
            if (!c.isSpace())
                filaVacia = false;
        }
    }
    cerrarFila();
    if (tabla.filas.empty())
        throw ErrorPrecios(QStringLiteral("«%1» no tiene filas de precios debajo de los títulos. No se importó nada.").arg(nombre));
    for (QString &t : tabla.titulos)
        t = t.simplified();
    return tabla;
}

ColumnasProveedor adivinarColumnas(const QStringList &titulos)
{
    ColumnasProveedor c;
    auto buscar = [&titulos](std::initializer_list<const char *> palabras) {
        for (int i = 0; i < titulos.size(); ++i)
            for (const char *p : palabras)
                if (sinAcentos(titulos[i]).contains(QString::fromLatin1(p)))
                    return i;
        return -1;
    };
    c.material = buscar({"material", "producto", "descripcion", "articulo", "detalle"});
    c.medida = buscar({"medida", "presentacion", "dimension", "formato", "tamano"});
    c.precio = buscar({"precio", "importe", "valor", "costo"});
    return c;
}

std::vector<size_t> Importacion::sinPareja() const
{
    std::vector<size_t> r;
    for (size_t i = 0; i < filas.size(); ++i)
        if (filas[i].producto < 0)
            r.push_back(i);
    return r;
}

Importacion emparejarFilas(const TablaProveedor &tabla, const ColumnasProveedor &columnas,
                           const std::vector<ProductoCatalogo> &productos, const QLocale &locale)
{
    QHash<QString, int> indice;
    for (size_t i = 0; i < productos.size(); ++i)
        indice.insert(claveProducto(productos[i].material, productos[i].medida), static_cast<int>(i));
    Importacion imp;
    for (size_t i = 0; i < tabla.filas.size(); ++i) {
        const QStringList &f = tabla.filas[i];
        FilaImportada fila;
        fila.linea = tabla.lineas[i];
        fila.material = f.value(columnas.material).simplified().left(kLargoTextoPrecio);
        fila.medida = f.value(columnas.medida).simplified().left(kLargoTextoPrecio);
        fila.textoPrecio = f.value(columnas.precio).trimmed();
        if (columnas.precio < 0) {
            fila.error = QStringLiteral("No se eligió la columna del precio.");
        } else {
            const LecturaImporte l = leerImporte(fila.textoPrecio, locale);
            fila.centavos = l.valor;
            fila.error = l.error;
        }
        fila.producto = indice.value(claveProducto(fila.material, fila.medida), -1);
        imp.filas.push_back(fila);
    }
    marcarRepetidas(imp);
    return imp;
}

void marcarRepetidas(Importacion &importacion)
{
    QHash<int, int> primera;
    for (FilaImportada &f : importacion.filas) {
        if (f.repetidaDe > 0) {
            f.saltar = false;
            f.repetidaDe = 0;
        }
    }
    for (FilaImportada &f : importacion.filas) {
        if (f.producto < 0 || f.saltar)
            continue;
        if (primera.contains(f.producto)) {
            f.repetidaDe = primera.value(f.producto);
            f.saltar = true;
        } else {
            primera.insert(f.producto, f.linea);
        }
    }
}

QStringList problemasImportacion(const Importacion &importacion)
{
    QStringList problemas;
    int utiles = 0;
    for (const FilaImportada &f : importacion.filas) {
        if (f.saltar)
            continue;
        if (!f.error.isEmpty())
            problemas << QStringLiteral("Línea %1: %2").arg(f.linea).arg(f.error);
        else if (f.producto < 0)
            problemas << QStringLiteral("Línea %1: «%2 %3» no es un producto del catálogo; asígnelo a uno o sáltelo.")
                             .arg(f.linea)
                             .arg(f.material, f.medida)
                             .trimmed();
        else
            ++utiles;
    }
    if (problemas.isEmpty() && utiles == 0)
        problemas << QStringLiteral("Ninguna fila da un precio a un producto del catálogo.");
    return problemas;
}

int aplicarImportacion(const Importacion &importacion, const std::vector<ProductoCatalogo> &productos, ListaPrecios &lista,
                       const QDate &fecha, const QString &proveedor, const QString &moneda)
{
    const QStringList problemas = problemasImportacion(importacion);
    if (!problemas.isEmpty())
        throw ErrorPrecios(QStringLiteral("No se importó nada:\n%1").arg(problemas.join(u'\n')));
    if (!fecha.isValid())
        throw ErrorPrecios(QStringLiteral("No se importó nada: falta la fecha de los precios."));
    ListaPrecios nueva = lista;
    int puestos = 0;
    for (const FilaImportada &f : importacion.filas) {
        if (f.saltar || f.producto < 0 || static_cast<size_t>(f.producto) >= productos.size() || !f.centavos)
            continue;
        const ProductoCatalogo &p = productos[static_cast<size_t>(f.producto)];
        nueva.fijar({p.material, p.medida, *f.centavos, moneda, fecha, proveedor.simplified().left(kLargoTextoPrecio)});
        ++puestos;
    }
    lista = std::move(nueva);
    return puestos;
}

} // namespace tabicor
