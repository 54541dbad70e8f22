// Lo que la obra hace con archivos y papel: abrir, guardar, exportar, copiar, ver e imprimir su
// informe. Cada escritura es entera o nada; cada falla se dice y deja la ventana como estaba.
#include "ventana_obra.h"
#include "plano/pagina_plano.h"

#include "dialogos_archivo.h"
#include "dialogos_impresion.h"
#include "panel_presupuesto.h"
#include "recuerdos.h"

#include <QUndoStack>
#include "obra/archivo_entero.h"
#include "obra/calculo_obra.h"
#include "obra/ruta_argumento.h"
#include "print/documento_obra.h"
#include "print/impresora_qt.h"
#include "print/pdf_entero.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QPrinter>

namespace tabicor {

namespace {

const QString kFiltroObra = QStringLiteral("Obras del asistente (*.obra)");

} // namespace

bool VentanaObra::confirmarDescarte()
{
    if (!m_modificada)
        return true;
    switch (preguntarGuardar(QStringLiteral("La obra tiene cambios sin guardar. ¿Desea guardarlos?"))) {
    case QMessageBox::Save:
        return guardar();
    case QMessageBox::Discard:
        // Descartar es volver de verdad a lo guardado: la próxima vez que se abra la ventana, o se
        // agregue una partida, la obra es la del archivo.
        reemplazarObra(m_guardada, m_ruta);
        return true;
    default:
        return false;
    }
}

QString VentanaObra::carpetaDeArchivos() const
{
    // Una obra abierta por un nombre que no es UTF-8 está en una carpeta que se borra al salir:
    // se propone la carpeta del archivo original. Sin archivo, la última carpeta elegida, con la
    // misma guarda: pudo ser esa carpeta, si la obra anterior se abrió así.
    const QString ruta = m_ruta.isEmpty() ? QDir(carpetaPropuesta()).filePath(QStringLiteral("obra")) : m_ruta;
    const QString carpeta = carpetaParaGuardar(ruta);
    return carpeta.isEmpty() ? carpetaDocumentosUsuario() : carpeta;
}

bool VentanaObra::nueva()
{
    if (!confirmarDescarte())
        return false;
    reemplazarObra(Obra(), QString());
    return true;
}

bool VentanaObra::abrirElegido()
{
    const QString r = elegirArchivo(false, kFiltroObra, carpetaDeArchivos());
    return !r.isEmpty() && abrirArchivo(r);
}

QWidget *VentanaObra::crearRecientes()
{
    cmdRecientes = new QToolButton(this);
    cmdRecientes->setObjectName(QStringLiteral("cmdRecientes"));
    cmdRecientes->setText(QStringLiteral("Recientes"));
    cmdRecientes->setToolTip(QStringLiteral("Las obras abiertas o guardadas últimamente (Ctrl+R)"));
    cmdRecientes->setAccessibleName(QStringLiteral("Obras recientes"));
    cmdRecientes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    cmdRecientes->setPopupMode(QToolButton::InstantPopup);
    cmdRecientes->setFocusPolicy(Qt::StrongFocus);
    auto *menu = new QMenu(cmdRecientes);
    // Se arma cada vez que se abre: una obra borrada o movida desde entonces no se ofrece.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        const QStringList obras = obrasRecientes();
        for (const QString &ruta : obras) {
            QAction *a = menu->addAction(QStringLiteral("%1  (%2)").arg(QFileInfo(ruta).fileName(), QDir::toNativeSeparators(QFileInfo(ruta).path())));
            connect(a, &QAction::triggered, this, [this, ruta] { abrirArchivo(ruta); });
        }
        if (obras.isEmpty())
            menu->addAction(QStringLiteral("Todavía no hay obras recientes"))->setEnabled(false);
    });
    cmdRecientes->setMenu(menu);
    return cmdRecientes;
}

bool VentanaObra::abrirArchivo(const QString &ruta)
{
    // Primero se lee: un archivo que no sirve no debe hacer preguntar por la obra abierta.
    Obra leida;
    try {
        leida = abrirObra(ruta);
    } catch (const ErrorObra &e) {
        avisar(e.mensaje());
        return false;
    }
    if (!confirmarDescarte())
        return false;
    if (!reemplazarObra(std::move(leida), ruta))
        return false;
    recordarObraReciente(ruta);
    mostrar();
    return true;
}

bool VentanaObra::escribirEn(const QString &ruta)
{
    const bool congelo = m_presupuesto->congelar();
    try {
        guardarObra(m_obra, ruta);
    } catch (const ErrorObra &e) {
        if (congelo)
            m_presupuesto->volverACotizar(); // lo que no se guardó sigue con la lista del día
        avisar(e.mensaje());
        return false;
    }
    m_ruta = QFileInfo(ruta).absoluteFilePath();
    m_guardada = m_obra;
    // Lo guardado es el punto limpio de la pila: deshacer después de guardar vuelve a dejar cambios.
    m_ultima = m_obra;
    m_deshacer->setClean();
    marcarModificada(false);
    recordarObraReciente(ruta);
    return true;
}

bool VentanaObra::guardar()
{
    return m_ruta.isEmpty() ? guardarComo() : escribirEn(m_ruta);
}

bool VentanaObra::guardarComo()
{
    const QString carpeta = carpetaDeArchivos();
    const QString nombre = m_obra.nombre.isEmpty() ? QStringLiteral("Obra") : m_obra.nombre;
    // El diálogo agrega ".obra" a un nombre escrito sin ella antes de preguntar por reemplazar.
    const QString ruta = elegirArchivo(true, kFiltroObra, QDir(carpeta).filePath(nombre + QStringLiteral(".obra")));
    if (ruta.isEmpty())
        return false;
    return escribirEn(ruta);
}

bool VentanaObra::exportarCsv()
{
    const QString base = QDir(carpetaDeArchivos()).filePath(m_ruta.isEmpty() ? QStringLiteral("Materiales.csv")
                                                                             : QFileInfo(m_ruta).completeBaseName() + QStringLiteral(".csv"));
    const QString ruta = elegirArchivo(true, filtroPlanilla(), base);
    if (ruta.isEmpty())
        return false;
    try {
        guardarPlanilla(ruta, hojaMateriales(m_materiales, noAptas()));
    } catch (const ErrorArchivo &e) {
        avisar(e.mensaje());
        return false;
    }
    return true;
}

void VentanaObra::copiarMateriales()
{
    // Con tabuladores se pega en columnas en cualquier planilla; el CSV va al lado para quien lo pida.
    QString tsv = QStringLiteral("Material\tMedida\tCantidad\n");
    for (const MaterialObra &m : m_materiales)
        tsv += QString(m.material).replace(u'\t', u' ') + u'\t' + QString(m.medida).replace(u'\t', u' ') + u'\t'
               + textoNumero(m.cantidad) + u'\n';
    auto *datos = new QMimeData;
    datos->setText(tsv);
    datos->setData(QStringLiteral("text/csv"), csvMateriales(m_materiales, noAptas()).toUtf8());
    QApplication::clipboard()->setMimeData(datos);
}

std::unique_ptr<QPrinter> VentanaObra::papel() const
{
    // El nombre lo escribe el usuario: el PDF que se propone no puede salir de su carpeta.
    const QString nombre = QStringLiteral("Obra - %1").arg(m_obra.nombre.isEmpty() ? QStringLiteral("sin nombre") : m_obra.nombre);
    return ImpresoraQt::papelPredeterminado(nombreArchivoSeguro(nombre));
}

QString VentanaObra::dibujarInforme(QPrinter &destino) const
{
    return dibujarEntero(destino, [this](ImpresoraQt &imp) {
        double margen = 1.0;
        imprimirObra(imp, margen, datosInforme());
        plano::imprimirPlanoObra(imp, margen, m_obra, m_cn);
    });
}

DocumentoUnico VentanaObra::informe()
{
    DocumentoUnico d;
    d.nombre = QStringLiteral("informe de la obra");
    d.titulo = QStringLiteral("Obra");
    d.papel = [this] { return papel(); };
    d.dibujar = [this](QPrinter &destino) { return dibujarInforme(destino); };
    d.avisar = [this](const QString &texto) { avisar(texto); };
    return d;
}

void VentanaObra::vistaPrevia()
{
    vistaPreviaDe(informe(), this);
}

void VentanaObra::imprimir()
{
    imprimirDe(informe(), this);
}

} // namespace tabicor
