// What a screen reader says of the window: the texts drawn inside its pictures, the family
// buttons, and a spoken name for every list, box and button whose caption says nothing.
#include "frmTabicor.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tabicor {

namespace {

// The program's pictures are pictures to a screen reader, not empty panes.
QAccessibleInterface *fabricaImagenes(const QString &clase, QObject *objeto)
{
    if (clase == QLatin1String("tabicor::Imagen") && objeto && objeto->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(objeto), QAccessible::Graphic);
    return nullptr;
}

void nombrar(QWidget *w, const QString &nombre, const QString &descripcion = QString())
{
    w->setAccessibleName(nombre);
    if (!descripcion.isEmpty())
        w->setAccessibleDescription(descripcion);
}

} // namespace

void frmTabicor::nombrarParaLectores()
{
    static const bool instalada = [] {
        QAccessible::installFactory(fabricaImagenes);
        return true;
    }();
    Q_UNUSED(instalada);

    // The start page's texts are part of its picture.
    nombrar(Image1, QStringLiteral("Asistente de selección TABICOR"),
            QStringLiteral("Paredes, cielorrasos y revestimientos de placas de yeso. Elija el tipo de obra y "
                           "responda las preguntas: verá los sistemas que la resuelven, su especificación "
                           "técnica y el cómputo de materiales."));
    nombrar(optOpción[0], QStringLiteral("Paredes"),
            QStringLiteral("Tabiques y divisorias de placas de yeso sobre estructura metálica."));
    nombrar(optOpción[1], QStringLiteral("Cielorrasos"),
            QStringLiteral("Cielorrasos de placas de yeso, de junta tomada y desmontables."));
    nombrar(optOpción[2], QStringLiteral("Revestimientos"),
            QStringLiteral("Placas de yeso sobre muros existentes."));

    // The page headers, also pictures with text.
    nombrar(Image4, QStringLiteral("Selección de paredes"), QStringLiteral("Tabiques y divisorias sobre estructura metálica"));
    nombrar(Image3, QStringLiteral("Selección de revestimientos"), QStringLiteral("Placas sobre muros existentes"));
    nombrar(Image2, QStringLiteral("Selección de cielorrasos"), QStringLiteral("Junta tomada y desmontables"));
    nombrar(Image5, QStringLiteral("Cálculo de materiales"), QStringLiteral("Cantidades redondeadas a unidades de venta"));
    nombrar(imgPared, QStringLiteral("Dibujo del sistema"));

    // Captions that say nothing when read aloud, and controls without a caption of their own.
    nombrar(txtAyuda, QStringLiteral("Ayuda de la pregunta"));
    nombrar(cmdCalcular, QStringLiteral("Calcular materiales"),
            QStringLiteral("Calcula los materiales para la superficie escrita"));
    nombrar(grdVisible, QStringLiteral("Materiales calculados"),
            QStringLiteral("Control más C copia la tabla de materiales"));
    nombrar(cmdAnteriorReg, QStringLiteral("Sistema anterior"));
    nombrar(cmdSiguienteReg, QStringLiteral("Sistema siguiente"));
    nombrar(cmdVistaPrevia, QStringLiteral("Vista previa"), cmdVistaPrevia->toolTip());
    nombrar(cmdImprimirEn, QStringLiteral("Imprimir en"), cmdImprimirEn->toolTip());
}

} // namespace tabicor
