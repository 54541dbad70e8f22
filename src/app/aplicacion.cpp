#include "aplicacion.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include "catalog/error_catalogo.h"

#include <exception>
#include <new>

namespace tabicor {

Aplicacion::Aplicacion(int &argc, char **argv) : QApplication(argc, argv) {}

bool Aplicacion::notify(QObject *destino, QEvent *evento)
{
    QString detalle;
    try {
        return QApplication::notify(destino, evento);
    } catch (const std::bad_alloc &) {
        detalle = textoDesmedido();
    } catch (const std::exception &e) {
        detalle = QString::fromLocal8Bit(e.what());
    } catch (...) {
        detalle = QStringLiteral("error desconocido");
    }
    QMessageBox::critical(activeWindow(), QStringLiteral("AsistenteTabicor"),
                          QStringLiteral("No se pudo completar la operación.\r\nDetalle: %1\r\n"
                                         "Puede seguir usando el asistente.").arg(detalle));
    return false;
}

namespace {

// Lo que la traducción de Qt deja en inglés o escribe distinto que un teclado en castellano: las
// teclas de los atajos como están en el teclado ("Ctrl+C", "Mayús"; Qt escribe "Control+C") y la
// opción «Páginas» del diálogo de imprimir. Se instala después de la de Qt, así se consulta
// primero; lo demás lo deja a ella.
class TextosDeQt : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *contexto, const char *texto, const char *, int) const override
    {
        static const struct
        {
            const char *contexto, *texto, *traduccion;
        } kTextos[] = {
            {"QShortcut", "Ctrl", "Ctrl"},
            {"QShortcut", "Shift", "Mayús"},
            {"QPrintSettingsOutput", "Pages", "Páginas"},
        };
        for (const auto &t : kTextos)
            if (qstrcmp(contexto, t.contexto) == 0 && qstrcmp(texto, t.texto) == 0)
                return QString::fromUtf8(t.traduccion);
        return {};
    }
};

} // namespace

bool cargarTraduccionesQt()
{
    static const bool cargadas = [] {
        QLocale idioma;
        if (idioma.language() != QLocale::Spanish)
            idioma = QLocale(QLocale::Spanish);
        auto *traductor = new QTranslator(QCoreApplication::instance());
        // qt_es.qm reúne las traducciones de cada módulo (qtbase_es.qm, ...) y las carga con él.
        if (!traductor->load(idioma, QStringLiteral("qt"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete traductor;
            return false;
        }
        return QCoreApplication::installTranslator(traductor)
               && QCoreApplication::installTranslator(new TextosDeQt(QCoreApplication::instance()));
    }();
    return cargadas;
}

} // namespace tabicor
