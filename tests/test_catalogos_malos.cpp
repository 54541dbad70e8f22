// Bad catalogues through the real window: every table and column the program reads, missing,
// Null or holding text where a number belongs, and a user's whole walk over it (every list, the
// search, the results, the calculation for 10 m², the three documents). Whatever the catalogue
// holds, the walk either gives the good catalogue's figures or tells the user, in a message, and
// leaves the window usable; the file is never written.
#include "apoyo/apoyo.h"

#include "print/impresora_qt.h"

#include <QDir>
#include <QMap>
#include <QTest>
#include <algorithm>
#include <sqlite3.h>

using namespace tabicor;

namespace {

// One system of each kind, with its calculation row and templates. The printed texts name
// columns of the system row as plain text and inside expressions; the calculation templates name
// the calculation row's Tasa.
const char *kCatalogo = R"SQL(
INSERT INTO Uso VALUES (1, 'Interior', 'Ayuda interior');
INSERT INTO SubUso VALUES (10, 'Dormitorio', 'Ayuda dormitorio');
INSERT INTO EspesoresFinales VALUES (20, '10 cm');
INSERT INTO ResistenciaAlFuego VALUES (30, 'F30');
INSERT INTO AislacionAcustica VALUES (40, '37 dB');
INSERT INTO ParedesImpresion VALUES (100, 2.6, 70, 12.5, 10, 0.4, 'ST', 'Lana de vidrio', 5, 1);
INSERT INTO RelacionParedes VALUES (100, 1, 10, 0, 20, 30, 40);
INSERT INTO ParedesCalculo VALUES (100, 1, 2.1);

INSERT INTO UsoRev VALUES (1, 'Interior rev', 'Ayuda uso rev');
INSERT INTO SubUsoRev VALUES (5, 'Húmedo', 'Ayuda húmedo');
INSERT INTO AlturasRev VALUES (1, 'Hasta 2,60 m', 'Ayuda altura');
INSERT INTO EspesoresRev VALUES (1, '2,5 cm');
INSERT INTO RevestimientosImpresion VALUES (200, 35, 0.6, 0.4, 12.5, 2.5, 'RH', 'Sin aislación', 7, 2);
INSERT INTO RelacionRev VALUES (200, 1, 5, 0, 1, 1);
INSERT INTO RevestimientosCalculo VALUES (200, 1, 1.05);

INSERT INTO UsoCiel VALUES (1, 'Vivienda', 'Ayuda vivienda');
INSERT INTO Estructuras VALUES (1, 'Suspendida', 'Ayuda suspendida', 1), (2, 'Modular', 'Ayuda modular', 1);
INSERT INTO CielorrasoJTImpresion VALUES (300, 1, 70, 1.25, 12.5, 15, 3);
INSERT INTO CielorrasoDesImpresion VALUES (400, 2, '60 x 60', 18, 4);
INSERT INTO CielorrasoJTCalculo VALUES (300, 1, 1.1);
INSERT INTO CielorrasoDesCalculo VALUES (400, 1, 2.8);

INSERT INTO Templates VALUES
  (1, 'Pared simple', 'Placa |TipoPlaca| de |EspesorPlaca| mm', 'Montantes de |Estructura| mm cada @|Separacion|*100@ cm'),
  (2, 'Revestimiento', 'Placa |TipoPlaca|', 'Perfiles cada @|SeparacionEst|*100@ cm, estructura |Estructura|'),
  (3, 'Cielorraso junta tomada', 'Placa de |EspesorPlaca| mm', 'Placas de @|EspesorPlaca|*10@ décimas de mm'),
  (4, 'Cielorraso desmontable', 'Placas de |Modulacion|', 'Modulación |Modulacion| cm');
INSERT INTO TemplatesCalculo VALUES (1, 'Superficie |@SAC@| m2, tasa |Tasa|',
  replace('Material	Unidad	Tasa	Cantidad
Placa	m2	|Tasa|	@|@SAC@|*|Tasa|@', char(10), char(13) || char(10)),
  'Reparto: @|@SAC@|*|Tasa|@ y @|@SAC@|@');
)SQL";

enum class Recorrido { Pared, Revestimiento, CielorrasoJT, CielorrasoDes };
enum class Falla { Falta, Nula, Texto };

// How a column is expected to stand a fault: 'F' the user is told, 'T' the walk goes through
// with the good catalogue's figures, '-' not tried (text where text belongs).
struct Columna
{
    const char *nombre;
    char nula;
    char texto;
};

struct Tabla
{
    const char *nombre;
    Recorrido recorrido;
    std::vector<Columna> columnas;
};

// Descriptions, helps, board types and insulations are texts shown as they are (Null shows
// nothing); a second specific use Null or not a number is no second use. Sheet values that no
// template computes with are shown as the catalogue has them.
const std::vector<Tabla> &tablas()
{
    using R = Recorrido;
    static const std::vector<Tabla> t = {
        {"Uso", R::Pared, {{"ID", 'F', 'F'}, {"Descripcion", 'T', '-'}, {"Ayuda", 'T', '-'}}},
        {"SubUso", R::Pared, {{"Id", 'F', 'F'}, {"Descripcion", 'T', '-'}, {"Ayuda", 'T', '-'}}},
        {"EspesoresFinales", R::Pared, {{"Id", 'F', 'F'}, {"Descripcion", 'T', '-'}}},
        {"ResistenciaAlFuego", R::Pared, {{"Id", 'F', 'F'}, {"Descripcion", 'T', '-'}}},
        {"AislacionAcustica", R::Pared, {{"Id", 'F', 'F'}, {"Descripcion", 'T', '-'}}},
        {"RelacionParedes", R::Pared,
         {{"Id_Pared", 'F', 'F'}, {"Id_Uso", 'F', 'F'}, {"Id_SubUso", 'F', 'F'}, {"Id_SubUso2", 'T', 'T'},
          {"Id_Espesor", 'F', 'F'}, {"Id_ResistFuego", 'F', 'F'}, {"Id_Aislacion", 'F', 'F'}}},
        {"ParedesImpresion", R::Pared,
         {{"Id", 'F', 'F'}, {"AlturaMaxima", 'F', 'F'}, {"Estructura", 'T', 'T'}, {"EspesorPlaca", 'T', 'T'},
          {"EspesorFinal", 'T', 'T'}, {"Separacion", 'F', 'F'}, {"TipoPlaca", 'T', '-'}, {"Aislacion", 'T', '-'},
          {"Nro_Grafico", 'F', 'F'}, {"Nro_Hoja", 'F', 'F'}}},
        {"ParedesCalculo", R::Pared, {{"Id", 'F', 'F'}, {"Id_TemplateCalculo", 'F', 'F'}, {"Tasa", 'F', 'F'}}},

        {"UsoRev", R::Revestimiento, {{"ID", 'F', 'F'}, {"Descripcion", 'T', '-'}, {"Ayuda", 'T', '-'}}},
        {"SubUsoRev", R::Revestimiento, {{"Id", 'F', 'F'}, {"Descripcion", 'T', '-'}, {"Ayuda", 'T', '-'}}},
        {"AlturasRev", R::Revestimiento, {{"ID", 'F', 'F'}, {"Descripcion", 'T', '-'}, {"Ayuda", 'T', '-'}}},
        {"EspesoresRev", R::Revestimiento, {{"ID", 'F', 'F'}, {"Descripcion", 'T', '-'}}},
        {"RelacionRev", R::Revestimiento,
         {{"ID_Rev", 'F', 'F'}, {"Id_Uso", 'F', 'F'}, {"Id_SubUsoRev", 'F', 'F'}, {"Id_SubUso2Rev", 'T', 'T'},
          {"ID_AltMaxRev", 'F', 'F'}, {"Id_EspesorRev", 'F', 'F'}}},
        {"RevestimientosImpresion", R::Revestimiento,
         {{"ID", 'F', 'F'}, {"Estructura", 'T', 'T'}, {"Separacion", 'T', 'T'}, {"SeparacionEst", 'F', 'F'},
          {"EspesorPlaca", 'T', 'T'}, {"EspesorFinal", 'T', 'T'}, {"TipoPlaca", 'T', '-'}, {"Aislacion", 'T', '-'},
          {"Nro_Grafico", 'F', 'F'}, {"Nro_Hoja", 'F', 'F'}}},
        {"RevestimientosCalculo", R::Revestimiento,
         {{"Id", 'F', 'F'}, {"Id_TemplateCalculo", 'F', 'F'}, {"Tasa", 'F', 'F'}}},

        {"UsoCiel", R::CielorrasoJT, {{"ID", 'F', 'F'}, {"Descripcion", 'T', '-'}, {"Ayuda", 'T', '-'}}},
        {"Estructuras", R::CielorrasoJT,
         {{"Id", 'F', 'F'}, {"Descripcion", 'T', '-'}, {"Ayuda", 'T', '-'}, {"Id_Uso", 'F', 'F'}}},
        {"CielorrasoJTImpresion", R::CielorrasoJT,
         {{"Id", 'F', 'F'}, {"Id_Estructura", 'F', 'F'}, {"Estructura", 'T', 'T'}, {"EspesorFinal", 'T', 'T'},
          {"EspesorPlaca", 'F', 'F'}, {"Nro_Grafico", 'F', 'F'}, {"Nro_Hoja", 'F', 'F'}}},
        {"CielorrasoDesImpresion", R::CielorrasoDes,
         {{"Id", 'F', 'F'}, {"Id_Estructura", 'F', 'F'}, {"Modulacion", 'T', '-'}, {"Nro_Grafico", 'F', 'F'},
          {"Nro_Hoja", 'F', 'F'}}},
        {"CielorrasoJTCalculo", R::CielorrasoJT,
         {{"Id", 'F', 'F'}, {"Id_TemplateCalculo", 'F', 'F'}, {"Tasa", 'F', 'F'}}},
        {"CielorrasoDesCalculo", R::CielorrasoDes,
         {{"Id", 'F', 'F'}, {"Id_TemplateCalculo", 'F', 'F'}, {"Tasa", 'F', 'F'}}},

        {"Templates", R::Pared, {{"Id", 'F', 'F'}, {"Titulo", 'F', '-'}, {"Composicion", 'F', '-'}, {"Template", 'F', '-'}}},
        {"TemplatesCalculo", R::Pared,
         {{"Id", 'F', 'F'}, {"Texto1", 'T', '-'}, {"Grilla", 'F', '-'}, {"Texto2", 'T', '-'}}},
    };
    return t;
}

// Where the words of the message matter, beyond its being told: the row's name, then a piece of
// one of the messages.
const QMap<QString, QString> &fragmentos()
{
    static const QMap<QString, QString> f = {
        {"Uso falta", "error crítico"},
        {"RelacionParedes.Id_Uso nula", "No existen usos generales disponibles!"},
        {"ParedesImpresion.Nro_Hoja nula", "Templates"},
        {"ParedesCalculo falta", "los datos de cálculo del sistema"},
        {"ParedesCalculo.Id_TemplateCalculo nula", "no indican su plantilla"},
        {"ParedesCalculo.Tasa nula", "los datos del sistema están incompletos, falta el valor de Tasa"},
        {"ParedesCalculo.Tasa texto", "el valor de Tasa («abc») no es un número"},
        {"CielorrasoDesCalculo.Tasa nula", "falta el valor de Tasa"},
        {"ParedesImpresion.Separacion nula", "Especificación Técnica: en la expresión"},
        {"ParedesImpresion.AlturaMaxima nula", "una altura máxima de los sistemas está vacía"},
        {"ParedesImpresion.AlturaMaxima texto", "la altura máxima «abc» de un sistema no es un número"},
        {"Templates.Titulo nula", "Carátula: el texto Titulo de la fila 1 de la tabla Templates está vacío"},
        {"Templates.Template nula", "el texto Template de la fila 1"},
    };
    return f;
}

const char *nombreFalla(Falla f)
{
    return f == Falla::Falta ? "falta" : f == Falla::Nula ? "nula" : "texto";
}

// The columns of every table of a catalogue file, in order.
QMap<QString, QStringList> columnasDe(const QString &archivo)
{
    QMap<QString, QStringList> r;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        qFatal("no se pudo leer el catálogo de prueba");
    for (const Tabla &t : tablas()) {
        sqlite3_stmt *st = nullptr;
        const QByteArray sql = QByteArray("SELECT name FROM pragma_table_info('") + t.nombre + "')";
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            r[QString::fromLatin1(t.nombre)] << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return r;
}

// The SQL that spoils the good catalogue: a table dropped, or rebuilt without the column, with
// the column Null or with text in it (rebuilding also drops the NOT NULL of the shipped schema).
QString mutacion(const QString &tabla, const QStringList &columnas, const QString &columna, Falla falla)
{
    if (columna.isEmpty())
        return QStringLiteral("DROP TABLE %1;").arg(tabla);
    QStringList lista;
    for (const QString &c : columnas) {
        if (c != columna)
            lista << c;
        else if (falla == Falla::Nula)
            lista << QStringLiteral("NULL AS ") + c;
        else if (falla == Falla::Texto)
            lista << QStringLiteral("'abc' AS ") + c;
    }
    return QStringLiteral("CREATE TABLE mutada AS SELECT %1 FROM %2; DROP TABLE %2; ALTER TABLE mutada RENAME TO %2;")
        .arg(lista.join(QStringLiteral(", ")), tabla);
}

QList<QWidget *> paginas(const frmTabicor &w)
{
    return {w.frmSeleccion1, w.frmParedes, w.frmRevestimientos, w.frmCielorraso, w.frmResultado, w.frmCalculo};
}

std::vector<ListaPregunta *> listasDe(const frmTabicor &w, Recorrido r)
{
    switch (r) {
    case Recorrido::Pared:
        return {w.cmbUso, w.cmbSubUso, w.cmbAltMaxima, w.cmbEspesor, w.cmbResistFuego, w.cmbAislacion};
    case Recorrido::Revestimiento:
        return {w.cmbRevUsoGral, w.cmbRevUsoEsp, w.cmbRevAltMax, w.cmbRevEspFin};
    default:
        return {w.cmbCielUsoGral, w.cmbEstruc};
    }
}

// What a walk left behind.
struct Resultado
{
    QStringList reporte;  // the report grid, when a calculation was shown
    QStringList archivos; // the documents saved
};

QStringList textosReporte(const GrillaReporte &g)
{
    QStringList r;
    for (int f = 0; f < g.filas; ++f)
        for (int c = 0; c < g.columnas; ++c)
            r << g.texto(f, c);
    return r;
}

// A user's walk as far as the window lets it go: the family, the first item of every list (the
// second structure for a removable ceiling), the search, every result, the calculation for
// 10 m² and the print run. Every loop is bounded.
Resultado recorrer(frmTabicor &w, Recorrido r, const QString &carpetaDocumentos)
{
    Resultado res;
    const int opcion = r == Recorrido::Pared ? 0 : r == Recorrido::Revestimiento ? 2 : 1;
    if (!w.cmdSiguiente->isEnabled())
        return res;
    QTest::mouseClick(w.optOpción[static_cast<size_t>(opcion)], Qt::LeftButton);
    QTest::mouseClick(w.cmdSiguiente, Qt::LeftButton);
    if (esVisible(w.frmSeleccion1))
        return res;

    const auto listas = listasDe(w, r);
    for (size_t i = 0; i < listas.size(); ++i) {
        ListaPregunta *lista = listas[i];
        if (!lista->isEnabled() || lista->count() == 0)
            return res;
        const int elegido = (r == Recorrido::CielorrasoDes && lista == w.cmbEstruc) ? qMin(1, lista->count() - 1) : 0;
        lista->setFocus();
        for (int n = 0; n <= elegido && lista->currentIndex() < elegido; ++n)
            QTest::keyClick(lista, Qt::Key_Down);
    }
    if (!w.cmdSiguiente->isEnabled())
        return res;
    QTest::mouseClick(w.cmdSiguiente, Qt::LeftButton);
    if (!esVisible(w.frmResultado))
        return res;
    for (int n = 0; n < 10 && w.cmdSiguienteReg->isEnabled(); ++n)
        QTest::mouseClick(w.cmdSiguienteReg, Qt::LeftButton);

    QTest::mouseClick(w.cmdSiguiente, Qt::LeftButton);
    if (!esVisible(w.frmCalculo))
        return res;
    w.txtM2->setFocus();
    QTest::keyClicks(w.txtM2, QStringLiteral("10"));
    if (w.cmdCalcular->isEnabled())
        QTest::mouseClick(w.cmdCalcular, Qt::LeftButton);
    if (esVisible(w.grdVisible))
        res.reporte = textosReporte(w.grdReporte);
    if (w.cmdSiguiente->isEnabled())
        QTest::mouseClick(w.cmdSiguiente, Qt::LeftButton);
    res.archivos = QDir(carpetaDocumentos).entryList(QDir::Files);
    return res;
}

// The report grid of the good catalogue for 10 m²: the system's Tasa, and 10 times it rounded up.
QStringList reporteBueno(Recorrido r)
{
    static const QMap<Recorrido, QStringList> tasas = {{Recorrido::Pared, {"2,1", "21"}},
                                                       {Recorrido::Revestimiento, {"1,05", "11"}},
                                                       {Recorrido::CielorrasoJT, {"1,1", "11"}},
                                                       {Recorrido::CielorrasoDes, {"2,8", "28"}}};
    return QStringList{"", "", "", "", "Material", "Unidad", "Tasa", "Cantidad", "Placa", "m2"} + tasas.value(r);
}

bool esError(const prueba::Mensaje &m)
{
    return m.titulo != u"Impresión";
}

} // namespace

class PruebaCatalogosMalos : public QObject
{
    Q_OBJECT

    QMap<QString, QStringList> m_columnas;

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo(); };
        const prueba::CatalogoPrueba bueno(QString::fromUtf8(kCatalogo));
        m_columnas = columnasDe(bueno.archivo());
    }

    // The good catalogue walks to the end in each kind of system: the yardstick of the figures.
    void catalogoBueno_data()
    {
        QTest::addColumn<int>("recorrido");
        QTest::newRow("pared") << int(Recorrido::Pared);
        QTest::newRow("revestimiento") << int(Recorrido::Revestimiento);
        QTest::newRow("cielorraso junta tomada") << int(Recorrido::CielorrasoJT);
        QTest::newRow("cielorraso desmontable") << int(Recorrido::CielorrasoDes);
    }

    void catalogoBueno()
    {
        QFETCH(int, recorrido);
        const auto r = static_cast<Recorrido>(recorrido);
        const prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
        QTemporaryDir documentos;
        ImpresoraQt::carpetaDocumentos = [&] { return documentos.path(); };
        prueba::Mensajes mensajes;
        auto w = prueba::abrirVentana(cat.carpeta());
        const Resultado res = recorrer(*w, r, documentos.path());
        QVERIFY2(mensajes.vistos().size() == 1 && !esError(mensajes.vistos().front()),
                 qPrintable(mensajes.textos().join(u'\n')));
        QCOMPARE(res.archivos.size(), 3);
        QCOMPARE(res.reporte, reporteBueno(r));
    }

    void catalogoMalo_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<int>("falla");
        QTest::addColumn<int>("recorrido");
        QTest::addColumn<bool>("tolera");
        QTest::addColumn<QString>("fragmento");
        auto fila = [](const Tabla &t, const QString &columna, Falla falla, bool tolera) {
            const QString nombre = QString::fromLatin1(t.nombre) + (columna.isEmpty() ? QString() : QStringLiteral(".") + columna)
                                   + QStringLiteral(" ") + QString::fromLatin1(nombreFalla(falla));
            QTest::newRow(qPrintable(nombre)) << QString::fromLatin1(t.nombre) << columna << int(falla)
                                              << int(t.recorrido) << tolera << fragmentos().value(nombre);
        };
        for (const Tabla &t : tablas()) {
            fila(t, QString(), Falla::Falta, false);
            for (const Columna &c : t.columnas) {
                const QString nombre = QString::fromLatin1(c.nombre);
                fila(t, nombre, Falla::Falta, false);
                fila(t, nombre, Falla::Nula, c.nula == 'T');
                if (c.texto != '-')
                    fila(t, nombre, Falla::Texto, c.texto == 'T');
            }
        }
    }

    void catalogoMalo()
    {
        QFETCH(QString, tabla);
        QFETCH(QString, columna);
        QFETCH(int, falla);
        QFETCH(int, recorrido);
        QFETCH(bool, tolera);
        QFETCH(QString, fragmento);
        const auto r = static_cast<Recorrido>(recorrido);
        QVERIFY(m_columnas.value(tabla).contains(columna) || columna.isEmpty());

        const prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo)
                                         + mutacion(tabla, m_columnas.value(tabla), columna, static_cast<Falla>(falla)));
        const QByteArray huella = prueba::huella(cat.archivo());
        QTemporaryDir documentos;
        ImpresoraQt::carpetaDocumentos = [&] { return documentos.path(); };
        prueba::Mensajes mensajes;
        auto w = prueba::abrirVentana(cat.carpeta());
        const Resultado res = recorrer(*w, r, documentos.path());
        const QString dicho = mensajes.textos().join(QStringLiteral("\n---\n"));

        // Told, or the good figures: a calculation that is shown is the good catalogue's.
        QVERIFY2(!mensajes.vistos().empty(), "ningún mensaje");
        if (!res.reporte.isEmpty())
            QCOMPARE(res.reporte, reporteBueno(r));
        const bool hayError = std::any_of(mensajes.vistos().begin(), mensajes.vistos().end(), esError);
        if (tolera) {
            QVERIFY2(!hayError, qPrintable(dicho));
            QCOMPARE(res.archivos.size(), 3);
            QCOMPARE(res.reporte, reporteBueno(r));
        } else {
            QVERIFY2(hayError, qPrintable(QStringLiteral("sin aviso: ") + dicho));
        }
        if (qEnvironmentVariableIsSet("MALOS_VER"))
            qDebug().noquote() << dicho;
        if (!fragmento.isEmpty())
            QVERIFY2(dicho.contains(fragmento), qPrintable(dicho));
        for (const prueba::Mensaje &m : mensajes.vistos())
            QVERIFY2(!m.texto.trimmed().isEmpty() && !m.titulo.isEmpty(), qPrintable(m.titulo));

        // Usable afterwards: one page, no printing notice, the way back open to the start page.
        int visibles = 0;
        for (QWidget *p : paginas(*w))
            visibles += esVisible(p) ? 1 : 0;
        QCOMPARE(visibles, 1);
        QVERIFY(!esVisible(w->frmImprimiendo));
        QVERIFY(w->cmdCancelar->isEnabled());
        QVERIFY(esVisible(w->frmSeleccion1) || w->cmdAnterior->isEnabled());
        for (int n = 0; n < 5 && w->cmdAnterior->isEnabled() && !esVisible(w->frmSeleccion1); ++n)
            QTest::mouseClick(w->cmdAnterior, Qt::LeftButton);
        QVERIFY(esVisible(w->frmSeleccion1));
        QCOMPARE(w->cmdSiguiente->isEnabled(), w->cnBase.abierta());

        w.reset();
        QCOMPARE(prueba::huella(cat.archivo()), huella);
    }
};

QTEST_MAIN(PruebaCatalogosMalos)
#include "test_catalogos_malos.moc"
