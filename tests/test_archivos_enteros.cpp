// Los archivos que escribe el programa (la obra, el CSV, el PDF directo o el elegido en el diálogo)
// se escriben enteros o nada: con el disco lleno, el mensaje nombra el archivo y la causa, el
// archivo anterior queda byte a byte y no queda ningún temporal. Guardar conserva los permisos,
// escribe a través de un enlace, admite nombres largos y nombres que no son UTF-8; el CSV
// neutraliza lo que una planilla correría como fórmula.
#include "apoyo/apoyo_nucleo.h"
#include "obra/archivo_entero.h"
#include "obra/consolidacion.h"
#include "obra/obra.h"
#include "obra/ruta_argumento.h"
#include "print/documento_obra.h"
#include "print/impresora_qt.h"
#include "print/pdf_entero.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tabicor;

namespace {

enum class Tipo { Obra, Csv, PdfDirecto, PdfElegido };

Obra obraDe(int partidas, const QString &nombre)
{
    Obra o;
    o.nombre = nombre;
    for (int i = 0; i < partidas; ++i)
        o.partidas.push_back({Familia::Paredes, {}, QVariant(qlonglong(i + 1)), 10.5, {},
                              QStringLiteral("Tabique %1 ").arg(i) + QString(150, u'x')});
    return o;
}

std::vector<MaterialObra> materiales(int n)
{
    std::vector<MaterialObra> m;
    for (int i = 0; i < n; ++i)
        m.push_back({QStringLiteral("Material %1 con un nombre bastante largo").arg(i), QStringLiteral("caja x 1000"), 3, 4});
    return m;
}

// Escribe el archivo del tipo dado, chico o grande; devuelve el mensaje de la falla, vacío si no hubo.
QString escribir(Tipo tipo, const QString &ruta, bool grande)
{
    try {
        switch (tipo) {
        case Tipo::Obra:
            guardarObra(obraDe(grande ? 3000 : 1, QStringLiteral("Casa")), ruta);
            break;
        case Tipo::Csv:
            escribirArchivoEntero(ruta, QByteArray("\xEF\xBB\xBF") + csvMateriales(materiales(grande ? 8000 : 2)).toUtf8());
            break;
        case Tipo::PdfDirecto:
        case Tipo::PdfElegido: {
            DatosInformeObra datos;
            datos.nombre = QStringLiteral("Casa");
            datos.materiales = materiales(grande ? 1500 : 2);
            ImpresoraQt imp;
            double margen = 1.0;
            if (tipo == Tipo::PdfDirecto) {
                imp.setDestinoPdf(ruta);
                imp.setNombreDocumento(QStringLiteral("Obra"));
                imprimirObra(imp, margen, datos);
            } else {
                // Lo que hacen la vista previa y «Imprimir en...» con el PDF que eligió el usuario.
                const std::unique_ptr<QPrinter> papel = ImpresoraQt::nuevaImpresora(QPrinterInfo(), ruta);
                PdfEntero pdf(*papel);
                imp.setDestinoDispositivo(papel.get());
                imprimirObra(imp, margen, datos);
                imp.terminarDispositivo();
                pdf.confirmar();
            }
            break;
        }
        }
    } catch (const ErrorObra &e) {
        return e.mensaje();
    } catch (const ErrorArchivo &e) {
        return e.mensaje();
    } catch (const ErrorImpresion &e) {
        return e.texto();
    }
    return {};
}

QStringList contenido(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QFileDevice::Permissions permisos(int modo)
{
    QFileDevice::Permissions p;
    const std::pair<int, QFileDevice::Permission> bits[] = {
        {0400, QFileDevice::ReadOwner}, {0200, QFileDevice::WriteOwner}, {0040, QFileDevice::ReadGroup},
        {0020, QFileDevice::WriteGroup}, {0004, QFileDevice::ReadOther}, {0002, QFileDevice::WriteOther}};
    for (const auto &[bit, permiso] : bits)
        if (modo & bit)
            p |= permiso;
    return p;
}

int modoDe(const QString &ruta)
{
    struct stat st {};
    return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

} // namespace

class PruebaArchivosEnteros : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararLocalidad(); }

    void discoLleno_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("obra") << int(Tipo::Obra) << "Casa.obra";
        QTest::newRow("csv") << int(Tipo::Csv) << "Materiales.csv";
        QTest::newRow("pdf directo") << int(Tipo::PdfDirecto) << "Obra.pdf";
        QTest::newRow("pdf elegido en el diálogo") << int(Tipo::PdfElegido) << "Informe.pdf";
    }

    void discoLleno()
    {
        QFETCH(int, tipo);
        QFETCH(QString, nombre);
        const prueba::DiscoChico disco;
        if (!disco.montado())
            QSKIP(qPrintable(disco.motivo()));
        const QString ruta = disco.ruta(nombre);
        QCOMPARE(escribir(Tipo(tipo), ruta, false), QString());
        const QByteArray antes = prueba::huella(ruta);
        QVERIFY(!antes.isEmpty());
        QVERIFY(disco.llenar());

        const QString mensaje = escribir(Tipo(tipo), ruta, true);
        QVERIFY2(mensaje.contains(QStringLiteral("«%1»").arg(nombre)), qPrintable(mensaje));
        QVERIFY2(mensaje.contains(QStringLiteral("disco está lleno")), qPrintable(mensaje));
        QCOMPARE(prueba::huella(ruta), antes);
        QCOMPARE(contenido(disco.ruta(QString())), (QStringList{nombre, QStringLiteral("relleno")}));
    }

    void permisosEnlacesYNombres_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("modoAnterior"); // -1: el archivo no existía
        QTest::addColumn<bool>("enlace");      // se guarda a través de un enlace simbólico
        QTest::newRow("0644 se conserva") << "compartida.obra" << 0644 << false;
        QTest::newRow("0600 se conserva") << "privada.obra" << 0600 << false;
        QTest::newRow("0664 se conserva") << "grupo.obra" << 0664 << false;
        QTest::newRow("nueva con la umask") << "nueva.obra" << -1 << false;
        QTest::newRow("a través de un enlace") << "enlace.obra" << 0644 << true;
        QTest::newRow("nombre de 245 bytes") << QString(240, u'a') + ".obra" << 0644 << false;
        QTest::newRow("nombre de 255 bytes") << QString(125, u'ñ') + ".obra" << 0644 << false;
    }

    void permisosEnlacesYNombres()
    {
        QFETCH(QString, nombre);
        QFETCH(int, modoAnterior);
        QFETCH(bool, enlace);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
        const QString ruta = dir.filePath(nombre);
        const QString destino = enlace ? dir.filePath(QStringLiteral("real/obra.obra")) : ruta;
        const mode_t umask = ::umask(022);
        if (modoAnterior >= 0) {
            guardarObra(obraDe(1, QStringLiteral("Vieja")), destino);
            QVERIFY(QFile::setPermissions(destino, permisos(modoAnterior)));
            if (enlace)
                QVERIFY(QFile::link(QStringLiteral("real/obra.obra"), ruta));
        }
        const QStringList antes = contenido(dir.path());

        // Dos veces: la segunda reemplaza lo que escribió la primera.
        for (const QString &nombreObra : {QStringLiteral("Nueva"), QStringLiteral("Otra vez")}) {
            try {
                guardarObra(obraDe(2, nombreObra), ruta);
            } catch (const ErrorObra &e) {
                ::umask(umask);
                QFAIL(qPrintable(e.mensaje()));
            }
        }
        ::umask(umask);
        QCOMPARE(abrirObra(destino).nombre, QStringLiteral("Otra vez"));
        QCOMPARE(modoDe(destino), modoAnterior >= 0 ? modoAnterior : 0644);
        QCOMPARE(QFileInfo(ruta).isSymLink(), enlace);
        if (modoAnterior >= 0)
            QCOMPARE(contenido(dir.path()), antes);
        QCOMPARE(contenido(dir.filePath(QStringLiteral("real"))), enlace ? QStringList{QStringLiteral("obra.obra")} : QStringList());
    }

    // Un nombre que no es UTF-8, como llega en la línea de órdenes: se abre, y guardar escribe
    // ese mismo archivo, todas las veces.
    void nombreQueNoEsUtf8()
    {
        QTemporaryDir dir;
        const QByteArray crudo = QFile::encodeName(dir.path()) + "/obra-\xff\xfe.obra";
        const QString comun = dir.filePath(QStringLiteral("comun.obra"));
        guardarObra(obraDe(1, QStringLiteral("Vieja")), comun);
        QCOMPARE(::rename(QFile::encodeName(comun).constData(), crudo.constData()), 0);

        const QString ruta = rutaDeArgumento(crudo);
        QCOMPARE(abrirObra(ruta).nombre, QStringLiteral("Vieja"));
        guardarObra(obraDe(1, QStringLiteral("Nueva")), ruta);
        guardarObra(obraDe(3, QStringLiteral("Otra vez")), ruta);
        QCOMPARE(::rename(crudo.constData(), QFile::encodeName(comun).constData()), 0);
        const Obra leida = abrirObra(comun);
        QCOMPARE(leida.nombre, QStringLiteral("Otra vez"));
        QCOMPARE(leida.partidas.size(), size_t(3));
        QCOMPARE(contenido(dir.path()), QStringList{QStringLiteral("comun.obra")});

        // La carpeta del enlace se borra al salir: se propone la del original, y nada se escribe
        // en ella aunque el usuario la elija.
        QCOMPARE(::rename(QFile::encodeName(comun).constData(), crudo.constData()), 0);
        QCOMPARE(carpetaParaGuardar(ruta), QDir(dir.path()).absolutePath());
        const QString enLaCarpetaDelEnlace = QFileInfo(ruta).dir().filePath(QStringLiteral("Materiales.csv"));
        try {
            escribirArchivoEntero(enLaCarpetaDelEnlace, "Material;Medida;Cantidad\n");
            QFAIL("se escribió en la carpeta que se borra al salir");
        } catch (const ErrorArchivo &e) {
            QVERIFY2(e.mensaje().contains(QStringLiteral("se borra al salir")), qPrintable(e.mensaje()));
        }
        QCOMPARE(contenido(QFileInfo(ruta).path()), QStringList{QFileInfo(ruta).fileName()});
        QCOMPARE(carpetaParaGuardar(dir.filePath(QStringLiteral("otra.obra"))), QDir(dir.path()).absolutePath());
        QCOMPARE(carpetaParaGuardar(QString()), QString());
    }

    // Un enlace en una carpeta donde otros escriben pudo dejarlo cualquiera: no se escribe a
    // través de él, roto o no, y el archivo al que apunta queda como estaba (o sin crearse).
    void enlaceEnCarpetaCompartida_data()
    {
        QTest::addColumn<int>("modoCarpeta");
        QTest::addColumn<bool>("otroGrupo"); // la carpeta es de un grupo que no es el del usuario
        QTest::addColumn<bool>("roto");
        QTest::addColumn<bool>("sigue"); // se escribe a través del enlace
        QTest::newRow("roto, en una carpeta de todos") << 01777 << false << true << false;
        QTest::newRow("a un archivo, en una carpeta de todos") << 01777 << false << false << false;
        QTest::newRow("a un archivo, en una carpeta de otro grupo") << 0770 << true << false << false;
        // Con un grupo por usuario, el permiso del grupo propio no abre la carpeta a nadie.
        QTest::newRow("a un archivo, en una carpeta del grupo propio") << 0770 << false << false << true;
    }

    void enlaceEnCarpetaCompartida()
    {
        QFETCH(int, modoCarpeta);
        QFETCH(bool, otroGrupo);
        QFETCH(bool, roto);
        QFETCH(bool, sigue);
        QTemporaryDir dir;
        const QString compartida = dir.filePath(QStringLiteral("compartida"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("compartida")));
        QCOMPARE(::chmod(QFile::encodeName(compartida).constData(), mode_t(modoCarpeta)), 0);
        if (otroGrupo && ::chown(QFile::encodeName(compartida).constData(), uid_t(-1), ::getegid() + 1) != 0)
            QSKIP("pasar la carpeta a otro grupo pide ser root (en CI las pruebas corren como root)");
        const QString destino = dir.filePath(QStringLiteral("de otro.csv"));
        if (!roto)
            escribirArchivoEntero(destino, "de otro\n");
        const QByteArray antes = roto ? QByteArray() : prueba::huella(destino);
        const QString enlace = QDir(compartida).filePath(QStringLiteral("Materiales.csv"));
        QVERIFY(QFile::link(destino, enlace));

        try {
            escribirArchivoEntero(enlace, "Material;Medida;Cantidad\n");
            QVERIFY2(sigue, "se escribió a través del enlace");
        } catch (const ErrorArchivo &e) {
            QVERIFY2(!sigue, qPrintable(e.mensaje()));
            QVERIFY2(e.mensaje().contains(QStringLiteral("«Materiales.csv»")), qPrintable(e.mensaje()));
            QVERIFY2(e.mensaje().contains(QStringLiteral("enlace simbólico en una carpeta donde otros usuarios pueden escribir")),
                     qPrintable(e.mensaje()));
        }
        QCOMPARE(QFileInfo::exists(destino), !roto);
        if (sigue)
            QVERIFY(prueba::huella(destino) != antes);
        else if (!roto)
            QCOMPARE(prueba::huella(destino), antes);
        QVERIFY(QFileInfo(enlace).isSymLink());
        QCOMPARE(contenido(compartida), QStringList{QStringLiteral("Materiales.csv")});
    }

    // Un guardado que no terminó (el programa muerto a la mitad) deja su temporal: el guardado
    // siguiente del mismo archivo lo borra; el de un guardado en curso y los ajenos quedan.
    void temporalesViejosSeBorran()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("Casa.obra"));
        guardarObra(obraDe(1, QStringLiteral("Vieja")), ruta);
        const QStringList ajenos = {QStringLiteral(".Casa.obra.abc"), QStringLiteral(".Otra.obra.AbC123"), QStringLiteral("Casa.obra.AbC123")};
        for (const QString &nombre : ajenos + QStringList{QStringLiteral(".Casa.obra.Xy9Zq1"), QStringLiteral(".Casa.obra.000000")})
            escribirArchivoEntero(dir.filePath(nombre), "a medias");
        const ArchivoEntero enCurso(ruta); // otra ventana guardando el mismo archivo
        const QString suyo = QFileInfo(enCurso.rutaTemporal()).fileName();

        guardarObra(obraDe(2, QStringLiteral("Nueva")), ruta);
        QCOMPARE(abrirObra(ruta).nombre, QStringLiteral("Nueva"));
        QStringList quedan = ajenos + QStringList{suyo, QStringLiteral("Casa.obra")};
        quedan.sort();
        QStringList hay = contenido(dir.path());
        hay.sort();
        QCOMPARE(hay, quedan);
    }

    void csvSinFormulas_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("medida");
        QTest::addColumn<QString>("linea"); // la línea que se lee de vuelta
        QTest::newRow("igual") << "=1+1" << "u" << "'=1+1;u;3";
        QTest::newRow("más") << "+54 11 5555" << "u" << "'+54 11 5555;u;3";
        QTest::newRow("menos") << "-2+3" << "u" << "'-2+3;u;3";
        QTest::newRow("arroba") << "@SUMA(A1:A9)" << "u" << "'@SUMA(A1:A9);u;3";
        QTest::newRow("tabulador") << "\t=1" << "u" << "'\t=1;u;3";
        QTest::newRow("retorno de carro") << "\r=1" << "u" << "\"'\r=1\";u;3";
        QTest::newRow("fórmula en la medida") << "Placa" << "=HIPERVINCULO(\"x\")" << "Placa;\"'=HIPERVINCULO(\"\"x\"\")\";3";
        QTest::newRow("texto común") << "Placa ST 12,5 mm" << "1,20 x 2,40 m" << "Placa ST 12,5 mm;1,20 x 2,40 m;3";
        QTest::newRow("signo adentro") << "Tornillo T1 = 13 mm" << "u" << "Tornillo T1 = 13 mm;u;3";
    }

    void csvSinFormulas()
    {
        QFETCH(QString, material);
        QFETCH(QString, medida);
        QFETCH(QString, linea);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("m.csv"));
        escribirArchivoEntero(ruta, csvMateriales({{material, medida, 3, 3}}).toUtf8());
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString leido = QString::fromUtf8(f.readAll());
        QCOMPARE(leido, QStringLiteral("Material;Medida;Cantidad\n") + linea + u'\n');
    }
};

PRUEBA_GUI_MAIN(PruebaArchivosEnteros)
#include "test_archivos_enteros.moc"
