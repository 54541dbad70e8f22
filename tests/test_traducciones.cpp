// Los diálogos y botones propios de Qt hablan castellano, como el resto del programa: la pregunta
// Guardar / Descartar / Cancelar, el diálogo de archivo, Aceptar / Cancelar del nombre de la
// partida y el diálogo de impresión, leído por la interfaz de accesibilidad como lo leería un
// lector de pantalla.
#include "apoyo/apoyo.h"

#include "app/aplicacion.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// Los nombres de los botones que un lector de pantalla encuentra debajo de `raiz`.
QStringList botonesAccesibles(QWidget *raiz)
{
    QStringList nombres;
    std::vector<QAccessibleInterface *> pendientes{QAccessible::queryAccessibleInterface(raiz)};
    for (size_t i = 0; i < pendientes.size() && i < 5000; ++i) {
        QAccessibleInterface *a = pendientes[i];
        if (!a)
            continue;
        if (a->role() == QAccessible::Button && !a->state().invisible)
            nombres << a->text(QAccessible::Name);
        for (int c = 0; c < a->childCount(); ++c)
            pendientes.push_back(a->child(c));
    }
    return nombres;
}

QStringList textos(const QList<QAbstractButton *> &botones)
{
    QStringList r;
    for (QAbstractButton *b : botones)
        r << b->text().remove(u'&');
    r.sort();
    return r;
}

} // namespace

class PruebaTraducciones : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void botonesEstandar_data()
    {
        QTest::addColumn<QByteArray>("localidad");
        QTest::newRow("es_AR") << QByteArray("es_AR");
        // Con el sistema en otro idioma el programa sigue en castellano, también en sus diálogos.
        QTest::newRow("en_US") << QByteArray("en_US");
    }
    void botonesEstandar()
    {
        QFETCH(QByteArray, localidad);
        prueba::prepararLocalidad(localidad.constData());
        QVERIFY(tabicor::cargarTraduccionesQt());

        QMessageBox pregunta(QMessageBox::Question, QStringLiteral("Obra"), QStringLiteral("¿Desea guardarlos?"),
                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(textos(pregunta.buttons()), (QStringList{"Cancelar", "Descartar", "Guardar"}));

        // El diálogo de elegir archivo de Qt (el que se usa sin un escritorio que ponga el suyo).
        QFileDialog archivo;
        archivo.setOption(QFileDialog::DontUseNativeDialog);
        archivo.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(textos(archivo.findChild<QDialogButtonBox *>()->buttons()), (QStringList{"Cancelar", "Guardar"}));

        QInputDialog nombre;
        nombre.setLabelText(QStringLiteral("Nombre corto de la partida:"));
        nombre.show();
        QCOMPARE(textos(nombre.findChild<QDialogButtonBox *>()->buttons()), (QStringList{"Aceptar", "Cancelar"}));
        nombre.hide();
    }

    // El diálogo de impresión, abierto de verdad, leído por la interfaz de accesibilidad.
    void dialogoDeImpresion()
    {
        QPrinter impresora;
        QPrintDialog dialogo(&impresora);
        dialogo.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        const QStringList botones = botonesAccesibles(&dialogo);
        QVERIFY2(botones.contains(QStringLiteral("Imprimir")), qPrintable(botones.join(u'|')));
        QVERIFY2(botones.contains(QStringLiteral("Cancelar")), qPrintable(botones.join(u'|')));
        for (const char *ingles : {"Print", "Cancel", "OK", "Properties"})
            QVERIFY2(!botones.contains(QString::fromLatin1(ingles)), qPrintable(botones.join(u'|')));
        dialogo.reject();
    }
};

QTEST_MAIN(PruebaTraducciones)
#include "test_traducciones.moc"
