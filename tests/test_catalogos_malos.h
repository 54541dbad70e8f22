#pragma once
// El material del barrido de catálogos malos: el catálogo bueno de prueba, las tablas y columnas
// que lee el programa con lo que debe causar cada falla, el SQL que estropea una de ellas y el
// recorrido de un usuario por la ventana.

#include "apoyo/apoyo.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>
#include <condition_variable>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace prueba::malos {

using tabicor::frmTabicor;
using tabicor::GrillaReporte;
using tabicor::ListaPregunta;
using tabicor::esVisible;

// Termina la prueba con un mensaje cuando el caso que vigila no terminó a tiempo: una acción que
// bloquea el bucle de eventos escapa a todo plazo de QTRY, así que otro hilo atrapa el cuelgue.
class Vigia
{
public:
    explicit Vigia(std::chrono::seconds plazo)
        : m_hilo([this, plazo] {
              std::unique_lock<std::mutex> l(m_m);
              if (!m_cv.wait_for(l, plazo, [this] { return m_listo; }))
                  qFatal("el caso no terminó en %lld s: la ventana quedó congelada", static_cast<long long>(plazo.count()));
          })
    {
    }
    ~Vigia()
    {
        {
            std::lock_guard<std::mutex> l(m_m);
            m_listo = true;
        }
        m_cv.notify_one();
        m_hilo.join();
    }

private:
    std::mutex m_m;
    std::condition_variable m_cv;
    bool m_listo = false;
    std::thread m_hilo;
};

// Un sistema de cada tipo, con su fila de cálculo y sus plantillas. Los textos impresos nombran
// columnas de la fila del sistema como texto y dentro de expresiones; las plantillas de cálculo
// nombran la Tasa de la fila de cálculo.
inline const char *kCatalogo = R"SQL(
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

// Lo que ocupa el lugar de la columna: nada (quitada), Null, o un texto donde va un número.
inline QString valorFalla(Falla f)
{
    return f == Falla::Falta ? QString() : f == Falla::Nula ? QStringLiteral("NULL") : QStringLiteral("'abc'");
}

// Cómo debe soportar una columna una falla: 'F' se avisa al usuario, 'T' el recorrido llega al final
// con las cifras del catálogo bueno, '-' no se prueba (texto donde va texto).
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

// Descripciones, ayudas, tipos de placa y aislaciones son textos que se muestran como están (Null
// no muestra nada); un segundo uso específico Null o que no es número no es segundo uso. Los
// valores de la ficha con los que ninguna plantilla calcula se muestran como los tiene el catálogo.
inline const std::vector<Tabla> &tablas()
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

// Donde importan las palabras del mensaje, además de que se avise: el nombre de la fila y después
// un trozo de uno de los mensajes.
inline const QMap<QString, QString> &fragmentos()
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

// El archivo del catálogo: el esquema que se entrega, el de prueba y `extra`, escritos de una vez
// sin esperar al disco (el barrido hace unos trescientos).
inline std::unique_ptr<CatalogoPrueba> catalogo(const QString &extra = QString())
{
    return std::make_unique<CatalogoPrueba>(QStringLiteral("PRAGMA synchronous = OFF; BEGIN;\n") + esquemaCatalogo()
                                                + QString::fromUtf8(kCatalogo) + extra + QStringLiteral("\nCOMMIT;"),
                                            false);
}

inline const char *nombreFalla(Falla f)
{
    return f == Falla::Falta ? "falta" : f == Falla::Nula ? "nula" : "texto";
}

// Las columnas de cada tabla de un archivo de catálogo, en orden.
inline QMap<QString, QStringList> columnasDe(const QString &archivo)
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

// El SQL que estropea el catálogo bueno: una tabla quitada, o rehecha sin la columna o con `valor`
// en su lugar (al rehacerla también se pierde el NOT NULL del esquema que se entrega).
inline QString mutacion(const QString &tabla, const QStringList &columnas, const QString &columna, const QString &valor)
{
    if (columna.isEmpty())
        return QStringLiteral("DROP TABLE %1;").arg(tabla);
    QStringList lista;
    for (const QString &c : columnas) {
        if (c != columna)
            lista << c;
        else if (!valor.isEmpty())
            lista << valor + QStringLiteral(" AS ") + c;
    }
    return QStringLiteral("CREATE TABLE mutada AS SELECT %1 FROM %2; DROP TABLE %2; ALTER TABLE mutada RENAME TO %2;")
        .arg(lista.join(QStringLiteral(", ")), tabla);
}

inline QList<QWidget *> paginas(const frmTabicor &w)
{
    return {prueba::control<QWidget>(w, "frmSeleccion1"), prueba::control<QWidget>(w, "frmParedes"), prueba::control<QWidget>(w, "frmRevestimientos"), prueba::control<QWidget>(w, "frmCielorraso"), prueba::control<QWidget>(w, "frmResultado"), prueba::control<QWidget>(w, "frmCalculo")};
}

inline std::vector<ListaPregunta *> listasDe(const frmTabicor &w, Recorrido r)
{
    switch (r) {
    case Recorrido::Pared:
        return {prueba::control<tabicor::ListaPregunta>(w, "cmbUso"), prueba::control<tabicor::ListaPregunta>(w, "cmbSubUso"), prueba::control<tabicor::ListaPregunta>(w, "cmbAltMaxima"), prueba::control<tabicor::ListaPregunta>(w, "cmbEspesor"), prueba::control<tabicor::ListaPregunta>(w, "cmbResistFuego"), prueba::control<tabicor::ListaPregunta>(w, "cmbAislacion")};
    case Recorrido::Revestimiento:
        return {prueba::control<tabicor::ListaPregunta>(w, "cmbRevUsoGral"), prueba::control<tabicor::ListaPregunta>(w, "cmbRevUsoEsp"), prueba::control<tabicor::ListaPregunta>(w, "cmbRevAltMax"), prueba::control<tabicor::ListaPregunta>(w, "cmbRevEspFin")};
    default:
        return {prueba::control<tabicor::ListaPregunta>(w, "cmbCielUsoGral"), prueba::control<tabicor::ListaPregunta>(w, "cmbEstruc")};
    }
}

// Lo que dejó un recorrido.
struct Resultado
{
    QStringList reporte;  // la grilla del informe, si se mostró un cálculo
    QStringList archivos; // los documentos guardados
};

inline QStringList textosReporte(const GrillaReporte &g)
{
    QStringList r;
    for (int f = 0; f < g.filas; ++f)
        for (int c = 0; c < g.columnas; ++c)
            r << g.texto(f, c);
    return r;
}

// El recorrido de un usuario hasta la página de cálculo: la familia, el primer ítem de cada lista
// (la segunda estructura para un cielorraso desmontable), la búsqueda y cada resultado. Dice si se
// llegó a la página de cálculo. Todo bucle está acotado.
inline bool irACalculo(frmTabicor &w, Recorrido r)
{
    const int opcion = frmTabicor::indiceOpcion(r == Recorrido::Pared           ? frmTabicor::Familia::Paredes
                                                : r == Recorrido::Revestimiento ? frmTabicor::Familia::Revestimientos
                                                                                : frmTabicor::Familia::Cielorrasos);
    if (!prueba::control<QPushButton>(w, "cmdSiguiente")->isEnabled())
        return false;
    QTest::mouseClick(prueba::opcion(w, opcion), Qt::LeftButton);
    QTest::mouseClick(prueba::control<QPushButton>(w, "cmdSiguiente"), Qt::LeftButton);
    if (esVisible(prueba::control<QWidget>(w, "frmSeleccion1")))
        return false;

    const auto listas = listasDe(w, r);
    for (size_t i = 0; i < listas.size(); ++i) {
        ListaPregunta *lista = listas[i];
        if (!lista->isEnabled() || lista->count() == 0)
            return false;
        const int elegido = (r == Recorrido::CielorrasoDes && lista == prueba::control<tabicor::ListaPregunta>(w, "cmbEstruc")) ? qMin(1, lista->count() - 1) : 0;
        lista->setFocus();
        for (int n = 0; n <= elegido && lista->currentIndex() < elegido; ++n)
            QTest::keyClick(lista, Qt::Key_Down);
    }
    if (!prueba::control<QPushButton>(w, "cmdSiguiente")->isEnabled())
        return false;
    QTest::mouseClick(prueba::control<QPushButton>(w, "cmdSiguiente"), Qt::LeftButton);
    if (!esVisible(prueba::control<QWidget>(w, "frmResultado")))
        return false;
    for (int n = 0; n < 10 && prueba::control<QPushButton>(w, "cmdSiguienteReg")->isEnabled(); ++n)
        QTest::mouseClick(prueba::control<QPushButton>(w, "cmdSiguienteReg"), Qt::LeftButton);

    QTest::mouseClick(prueba::control<QPushButton>(w, "cmdSiguiente"), Qt::LeftButton);
    return esVisible(prueba::control<QWidget>(w, "frmCalculo"));
}

// El recorrido entero: hasta la página de cálculo, después el cálculo para 10 m² y la impresión.
inline Resultado recorrer(frmTabicor &w, Recorrido r, const QString &carpetaDocumentos)
{
    Resultado res;
    if (!irACalculo(w, r))
        return res;
    prueba::control<QLineEdit>(w, "txtM2")->setFocus();
    QTest::keyClicks(prueba::control<QLineEdit>(w, "txtM2"), QStringLiteral("10"));
    if (prueba::control<QPushButton>(w, "cmdCalcular")->isEnabled())
        QTest::mouseClick(prueba::control<QPushButton>(w, "cmdCalcular"), Qt::LeftButton);
    if (esVisible(prueba::control<QTableWidget>(w, "grdVisible")))
        res.reporte = textosReporte(w.grdReporte);
    if (prueba::control<QPushButton>(w, "cmdSiguiente")->isEnabled())
        QTest::mouseClick(prueba::control<QPushButton>(w, "cmdSiguiente"), Qt::LeftButton);
    res.archivos = QDir(carpetaDocumentos).entryList(QDir::Files);
    return res;
}

// La grilla del informe del catálogo bueno para 10 m²: la Tasa del sistema, y 10 veces ella redondeada hacia arriba.
inline QStringList reporteBueno(Recorrido r)
{
    static const QMap<Recorrido, QStringList> tasas = {{Recorrido::Pared, {"2,1", "21"}},
                                                       {Recorrido::Revestimiento, {"1,05", "11"}},
                                                       {Recorrido::CielorrasoJT, {"1,1", "11"}},
                                                       {Recorrido::CielorrasoDes, {"2,8", "28"}}};
    return QStringList{"", "", "", "", "Material", "Unidad", "Tasa", "Cantidad", "Placa", "m2"} + tasas.value(r);
}

inline bool esError(const prueba::Mensaje &m)
{
    return m.titulo != u"Impresión";
}

} // namespace prueba::malos
