// Lo que un lector de pantalla lee de la ventana, preguntado a la interfaz de accesibilidad de Qt:
// los textos dibujados en las imágenes, los botones de familia y un nombre pronunciable para cada
// lista, casilla y botón.
#include "apoyo/apoyo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace tabicor;

namespace {

QString leer(QWidget *w, QAccessible::Text que)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(que) : QString();
}

// Las líneas de texto que dibuja una imagen.
QStringList textosDeImagen(const QString &recurso)
{
    QFile f(recurso);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lineas;
    QXmlStreamReader svg(&f);
    while (!svg.atEnd()) {
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"text") {
            const QString linea = svg.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            if (!linea.isEmpty())
                lineas << linea;
        }
    }
    return lineas;
}

} // namespace

class PruebaAccesibilidad : public QObject
{
    Q_OBJECT

    std::unique_ptr<prueba::CatalogoPrueba> m_cat;
    std::unique_ptr<frmTabicor> m_w;

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        m_cat = std::make_unique<prueba::CatalogoPrueba>(QString());
        m_w = prueba::abrirVentana(m_cat->carpeta());
    }
    void cleanupTestCase()
    {
        m_w.reset();
        m_cat.reset();
    }

    // Cada texto que muestra una imagen llega al lector por su nombre o su descripción.
    void textosDeLasImagenes_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("recurso");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("inicio") << "Image1" << ":/imagenes/inicio.svg" << "Asistente de selección TABICOR";
        QTest::newRow("paredes") << "Image4" << ":/imagenes/cabecera_paredes.svg" << "Selección de paredes";
        QTest::newRow("revestimientos") << "Image3" << ":/imagenes/cabecera_revestimientos.svg" << "Selección de revestimientos";
        QTest::newRow("cielorrasos") << "Image2" << ":/imagenes/cabecera_cielorrasos.svg" << "Selección de cielorrasos";
        QTest::newRow("cálculo") << "Image5" << ":/imagenes/cabecera_calculo.svg" << "Cálculo de materiales";
    }
    void textosDeLasImagenes()
    {
        QFETCH(QString, control);
        QFETCH(QString, recurso);
        QFETCH(QString, nombre);
        auto *imagen = m_w->findChild<QWidget *>(control);
        QVERIFY(imagen);
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(imagen);
        QVERIFY(i);
        QCOMPARE(i->role(), QAccessible::Graphic);
        QCOMPARE(i->text(QAccessible::Name), nombre);
        const QString leido = (i->text(QAccessible::Name) + u' ' + i->text(QAccessible::Description)).simplified();
        const QStringList lineas = textosDeImagen(recurso);
        QVERIFY(lineas.size() >= 2);
        for (const QString &linea : lineas)
            QVERIFY2(leido.contains(linea), qPrintable(linea + QStringLiteral(" no está en: ") + leido));
    }

    void botonesDeFamilia_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("palabra"); // algo que su descripción debe decir
        QTest::newRow("paredes") << 0 << "Paredes" << "estructura metálica";
        QTest::newRow("cielorrasos") << 1 << "Cielorrasos" << "desmontables";
        QTest::newRow("revestimientos") << 2 << "Revestimientos" << "muros existentes";
    }
    void botonesDeFamilia()
    {
        QFETCH(int, indice);
        QFETCH(QString, nombre);
        QFETCH(QString, palabra);
        QPushButton *b = prueba::opcion(*m_w, indice);
        QCOMPARE(leer(b, QAccessible::Name), nombre);
        QVERIFY2(leer(b, QAccessible::Description).contains(palabra), qPrintable(leer(b, QAccessible::Description)));
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(b);
        QVERIFY(i->state().checkable);
        QCOMPARE(bool(i->state().checked), indice == 0);
    }

    // Cada lista, casilla y botón dice algo con palabras: un rótulo como ">" o ninguno es silencio
    // para un lector de pantalla.
    void todoControlTieneNombre()
    {
        QList<QWidget *> controles;
        for (QWidget *w : m_w->findChildren<QWidget *>()) {
            if (qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractButton *>(w)
                || qobject_cast<QAbstractItemView *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QGroupBox *>(w))
                controles << w;
        }
        // Las piezas que Qt arma dentro de otros controles (la lista desplegable, la esquina de una
        // tabla) se leen a través de su dueño.
        controles.removeIf([](QWidget *w) { return w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"); });
        QVERIFY(controles.size() >= 25); // las listas, casillas y botones de todas las páginas
        const QRegularExpression palabra(QStringLiteral("\\w\\w"));
        for (QWidget *w : controles) {
            const QString nombre = leer(w, QAccessible::Name);
            QVERIFY2(palabra.match(nombre).hasMatch(), qPrintable(w->objectName() + QStringLiteral(": «") + nombre + u'»'));
        }
    }

    // Los nombres como se leen: una lista por su pregunta, los botones por lo que hacen, las
    // teclas de acceso sin su "&".
    void nombresLeidos_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("lista") << "cmbUso" << "1 - Tipo de pared";
        QTest::newRow("superficie") << "txtM2" << "Superficie a construir:";
        QTest::newRow("calcular") << "cmdCalcular" << "Calcular materiales";
        QTest::newRow("tabla") << "grdVisible" << "Materiales calculados";
        QTest::newRow("ayuda") << "txtAyuda" << "Ayuda de la pregunta";
        QTest::newRow("sistema siguiente") << "cmdSiguienteReg" << "Sistema siguiente";
        QTest::newRow("siguiente") << "cmdSiguiente" << "Siguiente >";
        QTest::newRow("vista previa") << "cmdVistaPrevia" << "Vista previa";
        QTest::newRow("opción") << "chkCaratula" << "Imprimir Carátula";
    }
    void nombresLeidos()
    {
        QFETCH(QString, control);
        QFETCH(QString, nombre);
        auto *w = m_w->findChild<QWidget *>(control);
        QVERIFY(w);
        QCOMPARE(leer(w, QAccessible::Name), nombre);
    }
};

QTEST_MAIN(PruebaAccesibilidad)
#include "test_accesibilidad.moc"
