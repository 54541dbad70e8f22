// The table of materials to the clipboard, as a spreadsheet takes it: Ctrl+C or the grid's
// context menu copy it as tab-separated columns.
#include "frmTabicor.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace tabicor {

QString frmTabicor::TextoTablaMateriales() const
{
    // The report grid holds the table lines whole (the grid on screen shows only their last
    // column); its row 0 is the empty fixed row.
    QStringList lineas;
    for (int f = 1; f < grdReporte.filas; ++f) {
        QStringList campos;
        for (int c = 0; c < grdReporte.columnas; ++c) {
            // A field may not break the columns or rows of a spreadsheet.
            QString campo = grdReporte.texto(f, c);
            for (QChar separador : {QChar(u'\t'), QChar(u'\r'), QChar(u'\n')})
                campo.replace(separador, QLatin1Char(' '));
            campos << campo.trimmed();
        }
        lineas << campos.join(QLatin1Char('\t'));
    }
    return lineas.isEmpty() ? QString() : lineas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void frmTabicor::CopiarTablaMateriales()
{
    // Only a table on screen is copied: a hidden one belongs to a surface no longer typed.
    if (!esVisible(grdVisible))
        return;
    const QString texto = TextoTablaMateriales();
    if (!texto.isEmpty())
        QGuiApplication::clipboard()->setText(texto);
}

void frmTabicor::prepararCopiaTabla()
{
    auto *copiar = new QAction(QStringLiteral("&Copiar tabla"), grdVisible);
    copiar->setObjectName(QStringLiteral("accCopiarTabla"));
    copiar->setShortcut(QKeySequence::Copy);
    copiar->setShortcutContext(Qt::WidgetShortcut);
    connect(copiar, &QAction::triggered, this, [this] { CopiarTablaMateriales(); });
    grdVisible->addAction(copiar);
    grdVisible->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace tabicor
