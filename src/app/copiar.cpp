// La tabla de materiales al portapapeles, como la toma una planilla de cálculo: Ctrl+C o el menú
// contextual de la tabla la copian en columnas separadas por tabulaciones.
#include "frmTabicor.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace tabicor {

QString frmTabicor::textoTablaMateriales() const
{
    // La grilla del reporte guarda las líneas enteras (la de la pantalla muestra solo su última
    // columna); su fila 0 es la fila fija vacía.
    QStringList lineas;
    for (int f = 1; f < grdReporte.filas; ++f) {
        QStringList campos;
        for (int c = 0; c < grdReporte.columnas; ++c) {
            // Un campo no puede romper las columnas ni las filas de la planilla.
            QString campo = grdReporte.texto(f, c);
            for (QChar separador : {QChar(u'\t'), QChar(u'\r'), QChar(u'\n')})
                campo.replace(separador, QLatin1Char(' '));
            campos << campo.trimmed();
        }
        lineas << campos.join(QLatin1Char('\t'));
    }
    return lineas.isEmpty() ? QString() : lineas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void frmTabicor::copiarTablaMateriales()
{
    // Solo se copia la tabla a la vista: una oculta es de una superficie que ya no está escrita.
    if (!esVisible(grdVisible))
        return;
    const QString texto = textoTablaMateriales();
    if (!texto.isEmpty())
        QGuiApplication::clipboard()->setText(texto);
}

void frmTabicor::prepararCopiaTabla()
{
    auto *copiar = new QAction(QStringLiteral("&Copiar tabla"), grdVisible);
    copiar->setObjectName(QStringLiteral("accCopiarTabla"));
    copiar->setShortcut(QKeySequence::Copy);
    copiar->setShortcutContext(Qt::WidgetShortcut);
    connect(copiar, &QAction::triggered, this, [this] { copiarTablaMateriales(); });
    grdVisible->addAction(copiar);
    grdVisible->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace tabicor
