// Ninguna palabra en inglés en la pantalla: se recorren todos los textos visibles de cada ventana y
// diálogo del programa, y de los de Qt que usa (elegir archivo, mensajes, imprimir, los menús de
// las cajas de texto y de las tablas, las teclas de los atajos), buscando palabras de una lista.
#include "apoyo/apoyo.h"
#include "apoyo/catalogo_enviado.h"
#include "app/dialogo_aberturas.h"
#include "app/dialogos_archivo.h"
#include "app/frmTabicor.h"
#include "app/lista_cortes.h"
#include "app/ventana_obra.h"
#include "app/ventana_precios.h"

#include <algorithm>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace tabicor;
using prueba::CatalogoEnviado;

namespace {

// Palabras que en castellano no se escriben: las de los diálogos de Qt sin traducir y las que
// se cuelan en los textos propios. No están las que se escriben igual en los dos idiomas (error,
// color, total, no).
const QStringList kIngles = {
    QStringLiteral("Folder"), QStringLiteral("Documents"), QStringLiteral("File"), QStringLiteral("Files"),
    QStringLiteral("Open"), QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Close"),
    QStringLiteral("Yes"), QStringLiteral("Print"), QStringLiteral("Printer"), QStringLiteral("Preview"),
    QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Cut"), QStringLiteral("Undo"), QStringLiteral("Redo"),
    QStringLiteral("Delete"), QStringLiteral("Select"), QStringLiteral("Control"), QStringLiteral("Shift"),
    QStringLiteral("Look"), QStringLiteral("Directory"), QStringLiteral("Name"), QStringLiteral("Type"),
    QStringLiteral("Size"), QStringLiteral("Date"), QStringLiteral("Modified"), QStringLiteral("Back"),
    QStringLiteral("Forward"), QStringLiteral("Parent"), QStringLiteral("Detail"), QStringLiteral("List"),
    QStringLiteral("Desktop"), QStringLiteral("Computer"), QStringLiteral("Options"), QStringLiteral("Properties"),
    QStringLiteral("Page"), QStringLiteral("Pages"), QStringLiteral("Copies"), QStringLiteral("Portrait"),
    QStringLiteral("Landscape"), QStringLiteral("Apply"), QStringLiteral("Help"), QStringLiteral("Warning"),
    QStringLiteral("Abort"), QStringLiteral("Retry"), QStringLiteral("Ignore"), QStringLiteral("Discard"),
    QStringLiteral("Reset"), QStringLiteral("Restore"), QStringLiteral("Defaults"), QStringLiteral("Show"),
    QStringLiteral("Hidden"), QStringLiteral("Create"), QStringLiteral("New"), QStringLiteral("Rename"),
    QStringLiteral("Remove"), QStringLiteral("Settings"), QStringLiteral("Clear"), QStringLiteral("Add"),
    QStringLiteral("Search"), QStringLiteral("Price"), QStringLiteral("Quote"), QStringLiteral("Wall"),
    QStringLiteral("Ceiling"), QStringLiteral("Unknown"), QStringLiteral("Drive"), QStringLiteral("Recent"),
    QStringLiteral("Places"), QStringLiteral("Choose"), QStringLiteral("Ok"), QStringLiteral("Done"),
    QStringLiteral("Dec"), QStringLiteral("Jan"), QStringLiteral("Aug"), QStringLiteral("Monday"),
};

void agregar(QStringList &textos, const QString &donde, const QString &texto)
{
    if (!texto.trimmed().isEmpty())
        textos << donde + QStringLiteral(": ") + QString(texto).remove(u'&');
}

void textosDeAcciones(QStringList &textos, const QString &donde, const QList<QAction *> &acciones)
{
    for (QAction *a : acciones) {
        agregar(textos, donde, a->text());
        agregar(textos, donde, a->toolTip());
        agregar(textos, donde, a->shortcut().toString(QKeySequence::NativeText));
        if (a->menu())
            textosDeAcciones(textos, donde, a->menu()->actions());
    }
}

// Los textos que un usuario ve (o que su lector de pantalla le dice) en `raiz` y sus controles.
QStringList textosVisibles(QWidget *raiz)
{
    QStringList textos;
    QList<QWidget *> todos = raiz->findChildren<QWidget *>();
    todos.prepend(raiz);
    for (QWidget *w : todos) {
        const QString donde = raiz->objectName() + u'/' + w->metaObject()->className() + u'/' + w->objectName();
        if (w->isWindow())
            agregar(textos, donde, w->windowTitle());
        agregar(textos, donde, w->toolTip());
        agregar(textos, donde, w->accessibleName());
        textosDeAcciones(textos, donde, w->actions());
        if (auto *l = qobject_cast<QLabel *>(w))
            agregar(textos, donde, l->text());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            agregar(textos, donde, b->text());
        if (auto *g = qobject_cast<QGroupBox *>(w))
            agregar(textos, donde, g->title());
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            agregar(textos, donde, e->placeholderText());
            agregar(textos, donde, e->text());
        }
        if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                agregar(textos, donde, c->itemText(i));
        if (auto *t = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i)
                agregar(textos, donde, t->tabText(i));
        if (auto *v = qobject_cast<QAbstractItemView *>(w); v && v->model()) {
            const QAbstractItemModel *m = v->model();
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                agregar(textos, donde, m->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < qMin(m->rowCount(v->rootIndex()), 200); ++r)
                for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                    agregar(textos, donde, m->index(r, c, v->rootIndex()).data().toString());
        }
    }
    return textos;
}

// Los textos de `textos` que tienen alguna palabra de la lista, con dónde están.
QStringList enIngles(const QStringList &textos)
{
    static const QRegularExpression palabra(QStringLiteral("\\b(%1)\\b").arg(kIngles.join(u'|')));
    QStringList r;
    for (const QString &t : textos) {
        const int dos = t.indexOf(QStringLiteral(": "));
        if (palabra.match(t.mid(dos + 2)).hasMatch())
            r << t;
    }
    r.removeDuplicates();
    return r;
}

// Corre `revisar` sobre el diálogo modal en cuanto aparece, y lo cierra.
void alAparecer(QObject *dueno, std::function<void(QWidget *)> revisar)
{
    auto *reloj = new QTimer(dueno);
    QObject::connect(reloj, &QTimer::timeout, dueno, [reloj, revisar] {
        QWidget *d = QApplication::activeModalWidget();
        if (!d)
            return;
        reloj->stop();
        reloj->deleteLater();
        revisar(d);
        if (auto *dialogo = qobject_cast<QDialog *>(d))
            dialogo->reject();
    });
    reloj->start(20);
}

} // namespace

class PruebaTextosCastellano : public QObject
{
    Q_OBJECT

private:
    QStringList m_hallados;
    void revisar(QWidget *w) { m_hallados << enIngles(textosVisibles(w)); }

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    // La lista misma encuentra lo que debe: una prueba que no halla nada en ningún lado no sirve.
    void laListaHallaIngles()
    {
        QLabel l(QStringLiteral("Look in: Folder"));
        QCOMPARE(enIngles(textosVisibles(&l)).size(), 1);
        QLabel e(QStringLiteral("Carpeta de documentos; error; total; color; no"));
        QVERIFY(enIngles(textosVisibles(&e)).isEmpty());
    }

    void ventanasDelPrograma()
    {
        CatalogoEnviado cat;
        auto w = prueba::abrirVentana(QFileInfo(cat.archivo()).path());
        QVERIFY(prueba::irACalculoComoUsuario(*w, frmTabicor::Familia::Paredes, QStringLiteral("3")));
        revisar(w.get());
        VentanaObra &obra = w->ventanaObra();
        obra.mostrar();
        obra.agregarPartida(prueba::paredTres());
        revisar(&obra);
        revisar(&obra.listaCortes());
        QTemporaryDir dir;
        VentanaPrecios precios(cat.cn(), dir.filePath(QStringLiteral("precios.db")), w.get());
        revisar(&precios);
        DialogoAberturas aberturas(QStringLiteral("de la pared"), Pano{4, 2.6}, {}, 0, w.get());
        revisar(&aberturas);

        // Los menús que Qt arma solo: el de una caja de texto (deshacer, copiar, pegar...).
        std::unique_ptr<QMenu> menu(obra.txtNombre->createStandardContextMenu());
        revisar(menu.get());

        // Las preguntas: guardar los cambios, el nombre de la partida.
        alAparecer(this, [this](QWidget *d) { revisar(d); });
        QMessageBox::question(&obra, QStringLiteral("Obra"), QStringLiteral("¿Guardar?"),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        alAparecer(this, [this](QWidget *d) { revisar(d); });
        QInputDialog::getText(w.get(), QStringLiteral("Agregar a la obra"), QStringLiteral("Nombre:"));
        obra.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
        QVERIFY2(m_hallados.isEmpty(), qPrintable(m_hallados.join(u'\n')));
    }

    // Los diálogos de Qt: elegir un archivo (con la barra de lugares y la vista de detalle, en una
    // carpeta con una subcarpeta y una obra) e imprimir.
    void dialogosDeQt()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Obras viejas")));
        QFile obra(dir.filePath(QStringLiteral("casa.obra")));
        QVERIFY(obra.open(QIODevice::WriteOnly));
        obra.close();
        for (QFileDialog::ViewMode vista : {QFileDialog::Detail, QFileDialog::List}) {
            alAparecer(this, [this, vista](QWidget *d) {
                if (auto *f = qobject_cast<QFileDialog *>(d))
                    f->setViewMode(vista);
                QTest::qWait(200); // el modelo de archivos se llena en otro hilo
                revisar(d);
            });
            elegirArchivoAbrir(nullptr, QStringLiteral("Abrir obra"), QStringLiteral("Obras del asistente (*.obra)"), dir.path());
        }
        alAparecer(this, [this](QWidget *d) { revisar(d); });
        elegirArchivoGuardar(nullptr, QStringLiteral("Guardar"), QStringLiteral("Obras del asistente (*.obra)"),
                             dir.filePath(QStringLiteral("Obra.obra")));

        QPrinter impresora;
        QPrintDialog imprimir(&impresora);
        imprimir.show();
        revisar(&imprimir);
        // El tipo y el lugar de la impresora los dice el sistema de impresión con los datos que le
        // dio su administrador («Local Raw Printer» en una cola CUPS): no son palabras del programa
        // ni de Qt.
        for (const QString &deLaImpresora : {QStringLiteral("/QLabel/type: "), QStringLiteral("/QLabel/location: ")})
            m_hallados.erase(std::remove_if(m_hallados.begin(), m_hallados.end(),
                                            [&](const QString &h) { return h.contains(deLaImpresora); }),
                             m_hallados.end());
        imprimir.reject();
        QVERIFY2(m_hallados.isEmpty(), qPrintable(m_hallados.join(u'\n')));
    }
};

QTEST_MAIN(PruebaTextosCastellano)
#include "test_textos_castellano.moc"
