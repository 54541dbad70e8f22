// Las tres cadenas de preguntas contra catálogos chicos: las sentencias de cada lista, lo que
// ofrece, las alturas de pared con dos configuraciones regionales y las respuestas vacías.
#include "test_seleccion_comun.h"

#include <QLocale>

using namespace prueba::listas;
using tabicor::estaHabilitado;

namespace {

// Filas de relación que no apuntan a nada, un uso general por cada lista que vuelve vacía.
const char *kHuerfanos = R"SQL(
INSERT INTO Uso VALUES (1,'Sin usos específicos',NULL),(2,'Sin alturas',NULL),(3,'Sin espesores',NULL),
  (4,'Sin resistencias',NULL),(5,'Sin aislaciones',NULL);
INSERT INTO SubUso VALUES (10,'Uso',NULL);
INSERT INTO EspesoresFinales VALUES (20,'10 cm');
INSERT INTO ResistenciaAlFuego VALUES (30,'F30');
INSERT INTO AislacionAcustica VALUES (40,'37 dB');
INSERT INTO ParedesImpresion (Id,AlturaMaxima,Estructura,EspesorPlaca,EspesorFinal,Separacion,TipoPlaca,Nro_Grafico,Nro_Hoja)
  VALUES (100,2.6,70,12.5,100,40,'ST',1,1);
INSERT INTO RelacionParedes VALUES (100,1,99,0,20,30,40),(999,2,10,0,20,30,40),(100,3,10,0,98,30,40),
  (100,4,10,0,20,97,40),(100,5,10,0,20,30,96);
INSERT INTO UsoRev VALUES (1,'a',NULL),(2,'b',NULL),(3,'c',NULL);
INSERT INTO SubUsoRev VALUES (5,'s',NULL);
INSERT INTO AlturasRev VALUES (1,'h',NULL);
INSERT INTO EspesoresRev VALUES (1,'e');
INSERT INTO RelacionRev VALUES (1,1,99,0,1,1),(1,2,5,0,99,1),(1,3,5,0,1,99);
INSERT INTO UsoCiel VALUES (1,'u',NULL);
INSERT INTO Estructuras VALUES (1,'e',NULL,1);
)SQL";

// Wraps an id as a qlonglong QVariant, so each expected bound value has the same type id that
// sentencias() checks before comparing values. A plain int literal would give a QVariant of type
// Int and fail that check, even though the two values would compare equal.
QVariant n(qlonglong v)
{
    return QVariant(v);
}

} // namespace

// Each test has a _data twin whose rows Qt Test feeds through QFETCH. Every row builds its own
// catalogue and window, so no choice made in one row reaches another.
class PruebaCadenas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }
    // Runs after each test. It puts back the es_AR default that the other rows rely on, such as
    // the "C2,6" height keys, after alturas() switches the locale.
    void cleanup() { QLocale::setDefault(QLocale(QStringLiteral("es_AR"))); }

    // The paired functions run the same steps over every family: paredes (opcion 0), cielorrasos
    // (1) and revestimientos (2).
    void sentencias_data();
    void sentencias();
    void ofertas_data();
    void ofertas();
    void alturas_data();
    void alturas();
    void respuestaVacia_data();
    void respuestaVacia();
};

void PruebaCadenas::sentencias_data()
{
    // opcion picks the start-page button that familiaDeOpcion maps to a family. camino holds the
    // keys chosen, one per list, down the chain. textos holds the expected SQL in the order it
    // runs, and valores holds the values bound to each statement.
    QTest::addColumn<int>("opcion");
    QTest::addColumn<QStringList>("camino");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QList<QVariantList>>("valores");

    // Seven statements for six choices. The Uso list runs when the page opens, and choosing C1
    // runs both the SubUso query, with uso 1 bound twice for the two halves of the UNION, and the
    // unbound help query. The height is bound as the double 2.6, not as key text, and choosing C41
    // runs nothing.
    QTest::newRow("paredes")
        << 0 << QStringList{"C1", "C10", "C2,6", "C21", "C31", "C41"}
        << QStringList{
               "SELECT Uso.ID, Uso.Descripcion, Uso.Ayuda FROM Uso INNER JOIN RelacionParedes ON Uso.ID = "
               "RelacionParedes.Id_Uso GROUP BY Uso.ID, Uso.Descripcion, Uso.Ayuda",
               "SELECT SubUso.Id, SubUso.Descripcion FROM SubUso INNER JOIN RelacionParedes ON SubUso.Id = "
               "RelacionParedes.Id_SubUso Where RelacionParedes.Id_Uso = ? Union SELECT SubUso.Id, SubUso.Descripcion "
               "FROM SubUso INNER JOIN RelacionParedes ON SubUso.Id = RelacionParedes.Id_SubUso2 Where "
               "RelacionParedes.Id_Uso = ? and Id_SUbUso2 <> 0",
               "SELECT SubUso.Id, SubUso.Ayuda FROM SubUso ",
               "SELECT ParedesImpresion.AlturaMaxima FROM ParedesImpresion INNER JOIN RelacionParedes ON "
               "ParedesImpresion.Id = RelacionParedes.Id_Pared WHERE RelacionParedes.Id_Uso=? AND "
               "(RelacionParedes.Id_SubUso=? OR (RelacionParedes.Id_SubUso2=? AND RelacionParedes.Id_SubUso2<>0)) "
               "GROUP BY ParedesImpresion.AlturaMaxima",
               "SELECT EspesoresFinales.Id, EspesoresFinales.Descripcion FROM EspesoresFinales INNER JOIN "
               "(ParedesImpresion INNER JOIN RelacionParedes ON ParedesImpresion.Id = RelacionParedes.Id_Pared) ON "
               "EspesoresFinales.Id = RelacionParedes.Id_Espesor WHERE RelacionParedes.Id_Uso=? AND "
               "ParedesImpresion.AlturaMaxima>=? Group By EspesoresFinales.Id, EspesoresFinales.Descripcion ",
               "SELECT ResistenciaAlFuego.Id, ResistenciaAlFuego.Descripcion FROM ResistenciaAlFuego INNER JOIN "
               "RelacionParedes ON ResistenciaAlFuego.Id = RelacionParedes.Id_ResistFuego WHERE "
               "RelacionParedes.Id_Uso=? And (RelacionParedes.Id_SubUso=? OR (RelacionParedes.Id_SubUso2=? AND "
               "RelacionParedes.Id_SubUso2<>0))  And RelacionParedes.Id_Espesor=? GROUP BY ResistenciaAlFuego.Id, "
               "ResistenciaAlFuego.Descripcion",
               "SELECT AislacionAcustica.Id, AislacionAcustica.Descripcion FROM AislacionAcustica INNER JOIN "
               "RelacionParedes ON AislacionAcustica.Id = RelacionParedes.Id_Aislacion WHERE "
               "RelacionParedes.Id_Uso=? And (RelacionParedes.Id_SubUso=? OR (RelacionParedes.Id_SubUso2=? AND "
               "RelacionParedes.Id_SubUso2<>0))  And RelacionParedes.Id_Espesor=? And "
               "RelacionParedes.Id_ResistFuego=? GROUP BY AislacionAcustica.Id, AislacionAcustica.Descripcion"}
        << QList<QVariantList>{{},
                               {n(1), n(1)},
                               {},
                               {n(1), n(10), n(10)},
                               {n(1), QVariant(2.6)},
                               {n(1), n(10), n(10), n(21)},
                               {n(1), n(10), n(10), n(21), n(31)}};

    // The height goes into the espesor query as the id 2 taken from key "C2", an integer, unlike
    // paredes, where the height value itself is bound. The last "C2" is the espesor and runs
    // nothing.
    QTest::newRow("revestimientos")
        << 2 << QStringList{"C1", "C5", "C2", "C2"}
        << QStringList{
               "SELECT UsoRev.ID, UsoRev.Descripcion, UsoRev.Ayuda FROM UsoRev INNER JOIN RelacionRev ON UsoRev.ID = "
               "RelacionRev.Id_Uso GROUP BY UsoRev.ID, UsoRev.Descripcion, UsoRev.Ayuda ",
               "SELECT SubUsoRev.Id, SubUsoRev.Descripcion FROM SubUsoRev INNER JOIN RelacionRev ON SubUsoRev.Id = "
               "RelacionRev.Id_SubUsoRev Where RelacionRev.Id_Uso = ? Union SELECT SubUsoRev.Id, SubUsoRev.Descripcion "
               "FROM SubUsoRev INNER JOIN RelacionRev ON SubUsoRev.Id = RelacionRev.Id_SubUso2Rev Where "
               "RelacionRev.Id_Uso = ? and Id_SubUso2Rev <> 0",
               "SELECT SubUsoRev.Id, SubUsoRev.Ayuda FROM SubUsoRev ",
               "SELECT AlturasRev.ID, AlturasRev.Descripcion, AlturasRev.Ayuda FROM RelacionRev INNER JOIN AlturasRev "
               "ON RelacionRev.ID_AltMaxRev = AlturasRev.ID WHERE RelacionRev.Id_Uso=? And (RelacionRev.Id_SubUsoRev=? "
               "Or (RelacionRev.Id_SubUso2Rev=? and RelacionRev.Id_SubUso2Rev<> 0)) GROUP BY AlturasRev.ID, "
               "AlturasRev.Descripcion, AlturasRev.Ayuda",
               "SELECT EspesoresRev.ID, EspesoresRev.Descripcion FROM RelacionRev INNER JOIN EspesoresRev ON "
               "RelacionRev.Id_EspesorRev = EspesoresRev.ID WHERE RelacionRev.Id_Uso=? And (RelacionRev.Id_SubUsoRev=? "
               "Or (RelacionRev.Id_SubUso2Rev=? and RelacionRev.Id_SubUso2Rev<> 0)) AND RelacionRev.ID_AltMaxRev=? "
               "GROUP BY EspesoresRev.ID, EspesoresRev.Descripcion;"}
        << QList<QVariantList>{{}, {n(1), n(1)}, {}, {n(1), n(5), n(5)}, {n(1), n(5), n(5), n(2)}};

    // Only two lists: the uso choice binds its id once to fetch that uso's structures, and
    // choosing a structure ends the chain.
    QTest::newRow("cielorrasos")
        << 1 << QStringList{"C1", "C1"}
        << QStringList{"SELECT UsoCiel.ID, UsoCiel.Descripcion, UsoCiel.Ayuda FROM UsoCiel INNER JOIN Estructuras ON "
                       "UsoCiel.ID = Estructuras.Id_Uso GROUP BY UsoCiel.ID, UsoCiel.Descripcion, UsoCiel.Ayuda",
                       "SELECT Estructuras.Id, Estructuras.Descripcion, Estructuras.Ayuda From Estructuras Where "
                       "Estructuras.Id_Uso=? GROUP BY Estructuras.Id, Estructuras.Descripcion, Estructuras.Ayuda "}
        << QList<QVariantList>{{}, {n(1)}};
}

// Un recorrido entero corre cada sentencia una vez, en el orden de la cadena, con las respuestas
// como números enlazados; la última elección no corre ninguna.
void PruebaCadenas::sentencias()
{
    QFETCH(int, opcion);
    QFETCH(QStringList, camino);
    QFETCH(QStringList, textos);
    QFETCH(QList<QVariantList>, valores);

    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes;
    // Built before entering the family so that the first list's query, run as the page opens, is
    // recorded as textos[0].
    prueba::Sentencias sentencias(v->cnBase);
    irAFamilia(*v, opcion);
    elegirCamino(listasDe(*v, opcion), camino);

    QCOMPARE(sentencias.textos(), textos);
    // The counts must match and each value is checked for type and then for content, so an id
    // bound as text or as int instead of qlonglong fails here.
    for (int i = 0; i < textos.size(); ++i) {
        const QVariantList &real = sentencias.valores()[static_cast<size_t>(i)];
        QCOMPARE(real.size(), valores[i].size());
        for (int j = 0; j < real.size(); ++j) {
            QCOMPARE(real[j].typeId(), valores[i][j].typeId());
            QCOMPARE(real[j], valores[i][j]);
        }
    }
    // A full walk through valid data must not raise any message box.
    QVERIFY(mensajes.vistos().empty());
    // Once every list has an answer, the wizard lets the user go on.
    QVERIFY(prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
}

void PruebaCadenas::ofertas_data()
{
    QTest::addColumn<int>("opcion");
    QTest::addColumn<QStringList>("camino");
    // An empty camino checks the first list, whose content comes from the query run on entering
    // the family.
    QTest::addColumn<QStringList>("ofrecidas"); // claves de la lista después de la última elección

    // El uso 3 no tiene pared; la primera lista ofrece solo usos con sistemas.
    QTest::newRow("paredes: tipos con sistemas") << 0 << QStringList{} << QStringList{"C1", "C2"};
    // 10 es el primer uso específico de dos filas y el segundo de otra: una vez. El 0 nunca sale.
    QTest::newRow("paredes: usos específicos") << 0 << QStringList{"C1"} << QStringList{"C10", "C11", "C12"};
    // Uso 2 appears only in the relation row of pared 101, whose specific uso is 13.
    QTest::newRow("paredes: usos de otro tipo") << 0 << QStringList{"C2"} << QStringList{"C13"};
    // La pared 101 sirve al 10 como su segundo uso específico; la pared 102 (4,5 m) sirve a otro.
    QTest::newRow("paredes: alturas por ambos usos") << 0 << QStringList{"C1", "C10"}
                                                     << QStringList{"C2,4", "C2,6", "C3"};
    // Subuso 11 belongs only to pared 101, at 3 m.
    QTest::newRow("paredes: alturas de un uso") << 0 << QStringList{"C1", "C11"} << QStringList{"C3"};
    // Espesor: cada pared del uso al menos así de alta, sea cual sea su uso específico (22: pared 102).
    QTest::newRow("paredes: espesores desde 2,6") << 0 << QStringList{"C1", "C10", "C2,6"}
                                                  << QStringList{"C20", "C21", "C22"};
    // Raising the minimum to 3 drops pared 100 (2,6 m, espesor 20). Paredes 101 (3 m, espesor 21)
    // and 102 (4,5 m, espesor 22) remain.
    QTest::newRow("paredes: espesores desde 3") << 0 << QStringList{"C1", "C10", "C3"}
                                                << QStringList{"C21", "C22"};
    // Fuego y acústica no miran la altura: la pared 103 (2,4 m) sigue contando tras elegir 3 m.
    QTest::newRow("paredes: resistencias") << 0 << QStringList{"C1", "C10", "C3", "C21"}
                                           << QStringList{"C31", "C32"};
    // Only pared 103 has subuso 10, espesor 21 and resistance 32, so its acoustic value 43 is the
    // only one offered.
    QTest::newRow("paredes: aislación de pared baja") << 0 << QStringList{"C1", "C10", "C3", "C21", "C32"}
                                                      << QStringList{"C43"};
    // Resistance 31 with espesor 21 comes from pared 101, which reaches subuso 10 only through its
    // second specific uso, so 41 is offered.
    QTest::newRow("paredes: aislación por segundo uso") << 0 << QStringList{"C1", "C10", "C3", "C21", "C31"}
                                                        << QStringList{"C41"};

    // Subuso 5 appears once as first and once as second specific uso, and the UNION lists it once.
    QTest::newRow("revestimientos: usos específicos") << 2 << QStringList{"C1"} << QStringList{"C5", "C6"};
    QTest::newRow("revestimientos: alturas por ambos usos") << 2 << QStringList{"C1", "C5"}
                                                            << QStringList{"C1", "C2"};
    // Dos alturas con una misma descripción: el espesor sigue solo al Id elegido.
    QTest::newRow("revestimientos: espesor por Id de altura") << 2 << QStringList{"C1", "C5", "C2"}
                                                              << QStringList{"C2"};
    QTest::newRow("revestimientos: espesor por uso y altura") << 2 << QStringList{"C1", "C6", "C3"}
                                                              << QStringList{"C3"};

    // Uso 3 has no structure, so only usos 1 and 2 are offered.
    QTest::newRow("cielorrasos: usos con estructuras") << 1 << QStringList{} << QStringList{"C1", "C2"};
    QTest::newRow("cielorrasos: estructuras del uso") << 1 << QStringList{"C1"} << QStringList{"C1", "C2"};
}

void PruebaCadenas::ofertas()
{
    QFETCH(int, opcion);
    QFETCH(QStringList, camino);
    QFETCH(QStringList, ofrecidas);

    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes;
    irAFamilia(*v, opcion);
    const auto listas = listasDe(*v, opcion);
    elegirCamino(listas, camino);

    // The list right after the last choice, or the first list when camino is empty: the one the
    // rows' ofrecidas describe.
    const ListaPregunta *lista = listas[static_cast<size_t>(camino.size())];
    QCOMPARE(ordenadas(claves(lista)), ofrecidas);
    // The list is filled but nothing is chosen in it, so the user still has to pick.
    QVERIFY(!lista->haySeleccion());
    QVERIFY(mensajes.vistos().empty());
}

void PruebaCadenas::alturas_data()
{
    QTest::addColumn<QString>("localidad");
    QTest::addColumn<QStringList>("claves");
    QTest::addColumn<QStringList>("textos");

    // es_AR writes the decimal comma both in the shown text and in the key.
    QTest::newRow("es_AR") << "es_AR" << QStringList{"C2,4", "C2,6", "C3"}
                           << QStringList{"2,4 m", "2,6 m", "3 m"};
    // en_US writes a point, so the same heights get keys "C2.4" and "C2.6".
    QTest::newRow("en_US") << "en_US" << QStringList{"C2.4", "C2.6", "C3"}
                           << QStringList{"2.4 m", "2.6 m", "3 m"};
    // Una configuración con dígitos propios: se muestra con ellos y la clave va en dígitos ASCII,
    // para que las listas siguientes sigan encontrando sus filas.
    const QLocale ar(QStringLiteral("ar_EG"));
    // Expected texts come from the same QLocale, so they match however that locale writes its
    // digits, while the keys stay as fixed ASCII strings.
    QTest::newRow("ar_EG") << "ar_EG" << QStringList{"C2.4", "C2.6", "C3"}
                           << QStringList{ar.toString(2.4) + " m", ar.toString(2.6) + " m", ar.toString(3) + " m"};
}

// La altura se muestra y se guarda en la clave como la escribe la configuración regional, y entra
// en la sentencia como número.
void PruebaCadenas::alturas()
{
    QFETCH(QString, localidad);
    QFETCH(QStringList, claves);
    QFETCH(QStringList, textos);
    // Set before the window opens, so the window formats heights with this locale. cleanup()
    // resets it afterwards.
    QLocale::setDefault(QLocale(localidad));

    prueba::CatalogoPrueba cat(QString::fromUtf8(kCatalogo));
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes; // un cuadro de mensaje sin contestar trabaría la prueba
    irAFamilia(*v, 0);
    elegirCamino(listasDe(*v, 0), {"C1", "C10"});

    QStringList vistos;
    // The item texts are what the user sees. The keys, read separately through itemData, are
    // checked on the next lines.
    for (int i = 0; i < prueba::control<tabicor::ListaPregunta>(*v, "cmbAltMaxima")->count(); ++i)
        vistos << prueba::control<tabicor::ListaPregunta>(*v, "cmbAltMaxima")->itemText(i);
    QCOMPARE(ordenadas(prueba::listas::claves(prueba::control<tabicor::ListaPregunta>(*v, "cmbAltMaxima"))), claves);
    QCOMPARE(ordenadas(vistos), textos);

    // Created only after the path so that it counts just the query run by choosing a height.
    prueba::Sentencias sentencias(v->cnBase);
    elegir(prueba::control<tabicor::ListaPregunta>(*v, "cmbAltMaxima"), claves[1]);
    QCOMPARE(prueba::control<tabicor::ListaPregunta>(*v, "cmbAltMaxima")->currentText(), textos[1]);
    // Choosing a height runs the espesor query alone, bound with uso 1 and the height.
    QCOMPARE(sentencias.cantidad(), 1);
    const QVariantList valores = sentencias.valores().front();
    QCOMPARE(valores.size(), 2);
    // Whatever the locale wrote in the key, the bound value must be the double 2.6. Text in the
    // form of that locale would not compare as a number in the query.
    QCOMPARE(valores[1].typeId(), QMetaType::Double);
    QCOMPARE(valores[1].toDouble(), 2.6);
    // These are the same three espesores as the es_AR ofertas row, so the number reached the query
    // correctly under every locale.
    QCOMPARE(ordenadas(prueba::listas::claves(prueba::control<tabicor::ListaPregunta>(*v, "cmbEspesor"))), (QStringList{"C20", "C21", "C22"}));
    QVERIFY(mensajes.vistos().empty());
}

void PruebaCadenas::respuestaVacia_data()
{
    QTest::addColumn<QString>("catalogo");
    QTest::addColumn<int>("opcion");
    QTest::addColumn<QStringList>("camino");
    // Needed when the data itself must change after an upper list is filled. For estructuras,
    // deleting them earlier would keep uso 1 out of the first list.
    QTest::addColumn<QString>("antes"); // se corre sobre el catálogo antes de la última elección
    QTest::addColumn<QString>("mensaje");

    // In kHuerfanos each paredes uso has one relation row pointing to a missing id in a single
    // table: subuso 99 for uso 1, pared 999 for uso 2, espesor 98 for uso 3, resistance 97 for uso
    // 4 and acoustic value 96 for uso 5. Only the list that joins that table comes back empty.
    const QString h = QString::fromUtf8(kHuerfanos);
    QTest::newRow("usos específicos") << h << 0 << QStringList{"C1"} << QString()
                                      << "No existen usos específicos disponibles!";
    QTest::newRow("alturas") << h << 0 << QStringList{"C2", "C10"} << QString() << "No existen Alturas disponibles!";
    QTest::newRow("espesores") << h << 0 << QStringList{"C3", "C10", "C2,6"} << QString()
                               << "No existen Espesores disponibles!";
    QTest::newRow("resistencias") << h << 0 << QStringList{"C4", "C10", "C2,6", "C20"} << QString()
                                  << "No existen Valores de Resistenca al Fuego disponibles!";
    // El espesor vino de una pared de otro uso específico.
    QTest::newRow("resistencias de otro uso") << QString::fromUtf8(kCatalogo) << 0
                                              << QStringList{"C1", "C10", "C2,6", "C22"} << QString()
                                              << "No existen Valores de Resistenca al Fuego disponibles!";
    QTest::newRow("aislaciones") << h << 0 << QStringList{"C5", "C10", "C2,6", "C20", "C30"} << QString()
                                 << "No existen Valores de Aislación Acústica disponibles!";
    QTest::newRow("revestimientos: usos específicos") << h << 2 << QStringList{"C1"} << QString()
                                                      << "No existen usos específicos disponibles!";
    QTest::newRow("revestimientos: alturas") << h << 2 << QStringList{"C2", "C5"} << QString()
                                             << "No existen alturas máximas disponibles!";
    QTest::newRow("revestimientos: espesores") << h << 2 << QStringList{"C3", "C5", "C1"} << QString()
                                               << "No existen Espesores disponibles!";
    QTest::newRow("estructuras") << h << 1 << QStringList{"C1"} << QStringLiteral("DELETE FROM Estructuras;")
                                 << "No existen estructuras disponibles!";
}

// El mensaje una vez, la lista por llenar cerrada, las listas de arriba como estaban; el usuario
// todavía puede elegir arriba.
void PruebaCadenas::respuestaVacia()
{
    QFETCH(QString, catalogo);
    QFETCH(int, opcion);
    QFETCH(QStringList, camino);
    QFETCH(QString, antes);
    QFETCH(QString, mensaje);

    prueba::CatalogoPrueba cat(catalogo);
    auto v = prueba::abrirVentana(cat.carpeta());
    prueba::Mensajes mensajes;
    irAFamilia(*v, opcion);
    const auto listas = listasDe(*v, opcion);
    // Every choice but the last goes through with valid data, and the earlier steps must show no
    // message.
    elegirCamino(listas, camino.mid(0, camino.size() - 1));
    if (!antes.isEmpty())
        cat.ejecutar(antes);
    QVERIFY(mensajes.vistos().empty());
    // This choice runs the query whose answer is empty.
    elegir(listas[static_cast<size_t>(camino.size() - 1)], camino.last());

    // Exactly one message: an error box with a single button and the fixed title.
    QCOMPARE(mensajes.vistos().size(), size_t(1));
    const prueba::Mensaje &m = mensajes.vistos().front();
    QCOMPARE(m.texto, mensaje);
    QCOMPARE(m.titulo, QStringLiteral("Error de datos!"));
    QCOMPARE(m.icono, QMessageBox::Critical);
    QCOMPARE(m.botones, 1);

    // Each list up to and including the one just chosen stays enabled and keeps its key, so the
    // user can pick again there.
    for (int i = 0; i < camino.size(); ++i) {
        QVERIFY(estaHabilitado(listas[static_cast<size_t>(i)]));
        QCOMPARE(listas[static_cast<size_t>(i)]->claveSeleccionada(), camino[i]);
    }
    // Each list below the failed one must be closed as cerrada() defines it. The list's name is
    // reported when one is not.
    for (size_t i = static_cast<size_t>(camino.size()); i < listas.size(); ++i)
        QVERIFY2(cerrada(listas[i]), qPrintable(listas[i]->objectName()));
    // With a list closed the wizard cannot go forward, but going back still works.
    QVERIFY(!prueba::control<QPushButton>(*v, "cmdSiguiente")->isEnabled());
    QVERIFY(prueba::control<QPushButton>(*v, "cmdAnterior")->isEnabled());

    // Elegir arriba de nuevo vuelve a preguntarle al catálogo.
    elegir(listas[static_cast<size_t>(camino.size() - 1)], camino.last());
    // A second message proves the empty answer is asked for again rather than reused.
    QCOMPARE(mensajes.vistos().size(), size_t(2));
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PruebaCadenas)
#include "test_seleccion_cadenas.moc"
