// Lo que un lector de pantalla dice de la ventana: los textos dibujados en sus imágenes, los
// botones de familia y un nombre pronunciable para cada lista, casilla y botón cuyo rótulo no
// dice nada.
#include "frmTabicor.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tabicor {

namespace {

// Las imágenes del programa son imágenes para el lector, no paneles vacíos.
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

    // Los textos de la primera página son parte de su imagen.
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

    // Las cabeceras de las páginas, también imágenes con texto.
    nombrar(Image4, QStringLiteral("Selección de paredes"), QStringLiteral("Tabiques y divisorias sobre estructura metálica"));
    nombrar(Image3, QStringLiteral("Selección de revestimientos"), QStringLiteral("Placas sobre muros existentes"));
    nombrar(Image2, QStringLiteral("Selección de cielorrasos"), QStringLiteral("Junta tomada y desmontables"));
    nombrar(Image5, QStringLiteral("Cálculo de materiales"), QStringLiteral("Cantidades redondeadas a unidades de venta"));
    nombrar(imgPared, QStringLiteral("Dibujo del sistema"));

    // Rótulos que no dicen nada en voz alta y controles sin rótulo propio.
    nombrar(txtAyuda, QStringLiteral("Ayuda de la pregunta"));
    nombrar(cmdCalcular, QStringLiteral("Calcular materiales"),
            QStringLiteral("Calcula los materiales para la superficie escrita"));
    nombrar(grdVisible, QStringLiteral("Materiales calculados"),
            QStringLiteral("Control más C copia la tabla de materiales"));
    nombrar(cmdAnteriorReg, QStringLiteral("Sistema anterior"));
    nombrar(cmdSiguienteReg, QStringLiteral("Sistema siguiente"));
    nombrar(cmdComparar, QStringLiteral("Comparar sistemas"),
            QStringLiteral("Los sistemas del mismo uso lado a lado, con lo que cuesta cada uno"));
    nombrar(cmdVistaPrevia, QStringLiteral("Vista previa"), cmdVistaPrevia->toolTip());
    nombrar(cmdImprimirEn, QStringLiteral("Imprimir en"), cmdImprimirEn->toolTip());
}

} // namespace tabicor
