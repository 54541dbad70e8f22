// The print options and the three printed documents.
#include "frmTabicor.h"

#include "catalog/valor.h"
#include "print/documentos.h"
#include "print/impresora_qt.h"
#include "results/hoja_sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tabicor {

namespace {

// A document that cannot be printed because the catalogue lacks what it needs; the other
// documents of the run still come out.
ErrorCatalogo faltaDato(const QString &texto)
{
    return ErrorCatalogo(0, texto);
}

Recordset leerPlantilla(const Conexion &cn, const QString &sql, const Valor &id, const QString &tabla)
{
    Recordset rs;
    rs.abrir(cn, sql, {id});
    if (rs.eof())
        throw faltaDato(QStringLiteral("el catálogo no tiene la fila %1 de la tabla %2.")
                            .arg(esNulo(id) ? QStringLiteral("(sin número)") : textoValor(id), tabla));
    return rs;
}

// The text of a template that a document consists of: a Null or blank one would print a page
// that says nothing, as if the system had nothing to tell.
QString textoPrincipal(const Recordset &rs, const QString &columna, const Valor &id, const QString &tabla)
{
    const QString texto = textoValor(rs.campo(columna));
    if (texto.trimmed().isEmpty())
        throw faltaDato(QStringLiteral("el texto %1 de la fila %2 de la tabla %3 está vacío.")
                            .arg(columna, textoValor(id), tabla));
    return texto;
}

// A file name made only of letters, digits, blanks, "-" and "_": whatever the catalogue holds
// (control characters, "/", "..", a drive letter), the file stays in the documents folder and any
// file system takes its name.
QString nombreSeguro(const QString &nombre)
{
    QString r;
    for (const QChar c : nombre)
        r += (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') ? c : QChar(u'_');
    return r.simplified().left(100);
}

// The path of a new file in the folder: a run never replaces the files of an earlier one, so a
// name already taken gets " (2)", " (3)"... before the extension.
QString rutaNueva(const QDir &carpeta, const QString &nombre)
{
    QString ruta = carpeta.filePath(nombre + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(ruta); ++n)
        ruta = carpeta.filePath(QStringLiteral("%1 (%2).pdf").arg(nombre).arg(n));
    return ruta;
}

} // namespace

void frmTabicor::conectarImpresion()
{
    connect(chkCaratula, &QCheckBox::toggled, this, [this] { chkCaratula_Click(); });
    connect(chkTipologia, &QCheckBox::toggled, this, [this] { chkTipologia_Click(); });
    connect(chkCalculo, &QCheckBox::toggled, this, [this] { chkCalculo_Click(); });
}

void frmTabicor::chkCaratula_Click() { HabilitarImpresion(); }
void frmTabicor::chkTipologia_Click() { HabilitarImpresion(); }
void frmTabicor::chkCalculo_Click() { HabilitarImpresion(); }

void frmTabicor::HabilitarImpresion()
{
    cmdSiguiente->setEnabled(chkTipologia->isChecked() || chkCalculo->isChecked()
                             || chkCaratula->isChecked());
}

ImpresoraQt &frmTabicor::impresora()
{
    if (!m_impresora)
        m_impresora = std::make_shared<ImpresoraQt>();
    return *m_impresora;
}

void frmTabicor::ComenzarImpresion()
{
    m_impresionPdf = ImpresoraQt::impresoraPredeterminada().isNull();
    m_impresionDetenida = false;
    m_archivosImpresos.clear();
    m_fallasImpresion.clear();
}

QString frmTabicor::sistemaImpreso() const
{
    if (rsResultado && rsResultado->abierto() && !rsResultado->eof() && !rsResultado->bof())
        return textoValor(rsResultado->campo(QStringLiteral("Id")));
    return QString();
}

void frmTabicor::PrepararTrabajo(const QString &documento)
{
    const QString sistema = sistemaImpreso();
    // The name also titles the job in the print queue: built from safe characters alike.
    const QString nombre = nombreSeguro(sistema.isEmpty() ? documento
                                                          : QStringLiteral("%1 - Sistema %2").arg(documento, sistema));
    ImpresoraQt &imp = impresora();
    if (m_impresionPdf) {
        const QString carpeta = ImpresoraQt::carpetaDocumentos();
        QDir().mkpath(carpeta);
        const QString ruta = rutaNueva(QDir(carpeta), nombre);
        imp.setDestinoPdf(ruta);
        m_archivosImpresos << ruta;
    } else {
        imp.setDestinoImpresora(ImpresoraQt::impresoraPredeterminada());
    }
    imp.setNombreDocumento(nombre);
}

void frmTabicor::ImprimirDocumento(const QString &documento, void (frmTabicor::*procedimiento)())
{
    if (m_impresionDetenida)
        return;
    const int archivosAntes = m_archivosImpresos.size();
    QString detalle;
    try {
        (this->*procedimiento)();
        return;
    } catch (const ErrorImpresion &e) {
        // The printer itself failed: the documents after this one would fail alike.
        detalle = e.texto();
        m_impresionDetenida = true;
    } catch (const ErrorCatalogo &e) {
        detalle = e.codigo() > 0 ? QStringLiteral("el catálogo respondió: %1 (error %2).")
                                       .arg(e.descripcion()).arg(e.codigo())
                                 : e.descripcion();
    } catch (const std::exception &e) {
        detalle = QString::fromLocal8Bit(e.what());
    } catch (...) {
        detalle = QStringLiteral("falla desconocida.");
    }
    impresora().abortar();
    while (m_archivosImpresos.size() > archivosAntes)
        QFile::remove(m_archivosImpresos.takeLast());
    m_fallasImpresion << QStringLiteral("%1: %2").arg(documento, detalle);
}

void frmTabicor::TerminarImpresion()
{
    QString carpeta;
    if (!m_archivosImpresos.isEmpty())
        carpeta = QDir::toNativeSeparators(QFileInfo(m_archivosImpresos.first()).absolutePath());
    QStringList archivos;
    for (const QString &ruta : m_archivosImpresos)
        archivos << QStringLiteral("    ") + QFileInfo(ruta).fileName();

    if (!m_fallasImpresion.isEmpty()) {
        QString texto = QStringLiteral("No se pudo imprimir:\r\n") + m_fallasImpresion.join(QStringLiteral("\r\n"));
        if (m_impresionDetenida)
            texto += QStringLiteral("\r\n\r\nLos documentos siguientes no se imprimieron. "
                                    "Revise la impresora y vuelva a intentarlo.");
        if (!archivos.isEmpty())
            texto += QStringLiteral("\r\n\r\nNo hay una impresora instalada; los demás documentos se "
                                    "guardaron como archivos PDF en la carpeta %1:\r\n%2")
                         .arg(carpeta, archivos.join(QStringLiteral("\r\n")));
        MsgBox(texto, 16, QStringLiteral("Error de impresión"));
    } else if (!archivos.isEmpty()) {
        MsgBox(QStringLiteral("No hay una impresora instalada. Los documentos se guardaron como "
                              "archivos PDF en la carpeta %1:\r\n%2")
                   .arg(carpeta, archivos.join(QStringLiteral("\r\n"))),
               64, QStringLiteral("Impresión"));
    }
}

void frmTabicor::ImprimirCaratula()
{
    if (!rsResultado || rsResultado->eof() || rsResultado->bof())
        throw faltaDato(QStringLiteral("no hay un sistema elegido."));
    const Valor hoja = rsResultado->campo(QStringLiteral("Nro_Hoja"));
    Recordset rs = leerPlantilla(cnBase, QStringLiteral("Select Titulo,Composicion from Templates where Id = ?"),
                                 hoja, QStringLiteral("Templates"));
    DatosCaratula datos;
    datos.titulo = textoPrincipal(rs, QStringLiteral("Titulo"), hoja, QStringLiteral("Templates"));
    datos.composicion = textoPrincipal(rs, QStringLiteral("Composicion"), hoja, QStringLiteral("Templates"));
    datos.detalle = textoValor(rsResultado->campo(QStringLiteral("Id")));
    const Valor grafico = rsResultado->campo(QStringLiteral("Nro_Grafico"));
    datos.dibujo = recursoGrafico(numeroGrafico(grafico));
    if (datos.dibujo.isEmpty() || tamanoImagen(datos.dibujo).isEmpty())
        throw faltaDato(QStringLiteral("el sistema pide el dibujo %1, que no está entre los dibujos del programa.")
                            .arg(textoValor(grafico)));
    CompletarPlantilla(datos.composicion, 1, false);
    PrepararTrabajo(QStringLiteral("Carátula"));
    imprimirCaratula(impresora(), dblMargenIzq, datos);
}

void frmTabicor::ImprimirEspecificacion()
{
    if (!rsResultado || rsResultado->eof() || rsResultado->bof())
        throw faltaDato(QStringLiteral("no hay un sistema elegido."));
    const Valor hoja = rsResultado->campo(QStringLiteral("Nro_Hoja"));
    Recordset rs = leerPlantilla(cnBase, QStringLiteral("Select Template from Templates where Id = ?"), hoja,
                                 QStringLiteral("Templates"));
    QString texto = textoPrincipal(rs, QStringLiteral("Template"), hoja, QStringLiteral("Templates"));
    CompletarPlantilla(texto, 1, false);
    PrepararTrabajo(QStringLiteral("Especificación Técnica"));
    imprimirEspecificacion(impresora(), dblMargenIzq, texto);
}

void frmTabicor::ImprimirCalculo()
{
    if (!rsCalculo || !rsCalculo->abierto() || rsCalculo->eof() || rsCalculo->bof())
        throw faltaDato(QStringLiteral("no hay datos de cálculo del sistema."));
    Recordset rs = leerPlantilla(cnBase, QStringLiteral("Select Texto1,Grilla,Texto2 from TemplatesCalculo where Id = ?"),
                                 rsCalculo->campo(1), QStringLiteral("TemplatesCalculo"));
    QString texto1 = textoValor(rs.campo(QStringLiteral("Texto1")));
    QString texto2 = textoValor(rs.campo(QStringLiteral("Texto2")));
    const bool conLongitud = usaLongitud({textoValor(rs.campo(QStringLiteral("Grilla"))), texto1, texto2});
    CompletarPlantilla(texto1, 2, false);
    CompletarPlantilla(texto2, 2, true);
    // La longitud usada, escrita o estimada, va junto a la superficie.
    if (conLongitud) {
        texto1 += QStringLiteral("\r\n") + lineaLongitud(longitudUsada());
        agregarAvisoLongitud(texto2);
    }
    PrepararTrabajo(QStringLiteral("Cálculo de Materiales"));
    imprimirCalculo(impresora(), dblMargenIzq, texto1, grdReporte, texto2);
}

void frmTabicor::ImprimirGrilla()
{
    tabicor::ImprimirGrilla(impresora(), dblMargenIzq, grdReporte);
}

} // namespace tabicor
