// La comparación de sistemas con el catálogo que se entrega: para una pared de 4 x 2,60 m con una
// puerta, todos los sistemas de su uso, cada total igual al de su propio presupuesto (el de
// --presupuesto sobre una obra con esa sola partida), el orden por total, la pared que no llega a
// la altura marcada y no quitada, un sistema que el catálogo no deja calcular al final con su
// falla, cada partida del catálogo comparada con los de su uso, y el CSV de --comparar.
#include "apoyo/apoyo_nucleo.h"
#include "apoyo/catalogo_enviado.h"

#include "comparar/comparacion.h"
#include "comparar/orden_comparar.h"
#include "comparar/tabla_comparacion.h"
#include "obra/calculo_obra.h"
#include "precios/cotizar.h"
#include "results/busqueda.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace tabicor;

namespace {

const QDate kHoy(2026, 12, 14);

// Dormitorios, placares y plenos de una vivienda: desde la pared de 35 mm que llega a 2,40 m.
const UsoBuscado kPlacares{QVariant(QStringLiteral("1")), QVariant(QStringLiteral("3"))};

Partida paredConPuerta()
{
    Partida p;
    p.familia = Familia::Paredes;
    p.superficie = 10.4;
    p.longitud = 4;
    p.altura = 2.6;
    p.nombre = QStringLiteral("Dormitorio");
    p.aberturas.push_back({TipoAbertura::Puerta, 0.9, 2.05, std::nullopt, 1});
    return p;
}

// Un precio distinto para cada producto que piden los sistemas comparados, salvo `sinPrecio`, y
// la mano de obra de paredes.
ListaPrecios listaDe(const Conexion &cn, const Partida &base, const std::vector<SistemaComparable> &sistemas,
                     const QString &sinPrecio = QString())
{
    ListaPrecios l;
    Centavos precio = 1'000;
    for (const SistemaComparable &s : sistemas) {
        Obra o;
        o.partidas.push_back(partidaConSistema(base, s));
        for (const MaterialObra &m : materialesObra(cn, o))
            if (m.material != sinPrecio && !l.buscar(m.material, m.medida))
                l.fijar({m.material, m.medida, precio += 737, QStringLiteral("ARS"), kHoy, QString()});
    }
    l.manoDeObra.paredes = 450'000;
    return l;
}

// El total que dice --presupuesto para una obra guardada con esa sola partida.
Centavos totalDePresupuesto(const QString &carpetaPrograma, const QString &rutaLista, const Partida &partida,
                            const QString &rutaObra)
{
    Obra o;
    o.nombre = QStringLiteral("Una partida");
    o.partidas.push_back(partida);
    guardarObra(o, rutaObra);
    QString csv, err;
    QTextStream salida(&csv), errores(&err);
    ordenPresupuesto(rutaObra, carpetaPrograma, rutaLista, kHoy, salida, errores);
    salida.flush();
    for (const QString &linea : csv.split(u'\n'))
        if (linea.startsWith(QStringLiteral("Total;")) || linea.startsWith(QStringLiteral("Total (incompleto);"))) {
            const QStringList campos = linea.split(u';');
            const QString importe = campos.value(4).remove(u',');
            return importe.toLongLong();
        }
    return -1;
}

} // namespace

class TestComparacion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararLocalidad(); }

    void paredConPuertaEntreSusIguales();
    void unSistemaQueNoSeCalculaQuedaAlFinal();
    void cadaPartidaSeComparaConLosDeSuUso();
    void pesos_data();
    void pesos();
    void unCatalogoConMilesDeSistemas();
    void lineaDeOrdenes_data();
    void lineaDeOrdenes();
};

void TestComparacion::paredConPuertaEntreSusIguales()
{
    prueba::CatalogoEnviado catalogo;
    const Conexion &cn = catalogo.cn();
    const std::vector<SistemaComparable> sistemas = sistemasComparables(cn, {Familia::Paredes, {kPlacares}});

    // Los mismos que halla la búsqueda del asistente con ese uso, cualquiera sea la respuesta a las
    // demás preguntas y sin mirar la altura.
    QSet<qlonglong> esperados;
    for (int espesor = 1; espesor <= 12; ++espesor)
        for (int aislacion = 1; aislacion <= 12; ++aislacion)
            for (int fuego = 1; fuego <= 4; ++fuego) {
                const Consulta c = consultaParedes(QStringLiteral("1"), QStringLiteral("3"), QString::number(espesor),
                                                   QString::number(aislacion), QString::number(fuego), QStringLiteral("0"));
                Recordset rs;
                for (rs.abrir(cn, c.sql, c.valores); !rs.eof(); rs.moveNext())
                    esperados.insert(rs.campo(QStringLiteral("Id")).toLongLong());
            }
    QSet<qlonglong> hallados;
    for (const SistemaComparable &s : sistemas)
        hallados.insert(s.id.toLongLong());
    QCOMPARE(hallados, esperados);
    QVERIFY(esperados.size() >= 8);

    QTemporaryDir dir;
    const QString rutaLista = dir.filePath(QStringLiteral("precios.db"));
    const ListaPrecios lista = listaDe(cn, paredConPuerta(), sistemas);
    guardarListaPrecios(lista, rutaLista);
    const Comparacion c = compararSistemas(cn, paredConPuerta(), sistemas, Cotizacion(), lista, kHoy);
    QCOMPARE(c.filas.size(), sistemas.size());

    bool vistaNoApta = false;
    for (size_t i = 0; i < c.filas.size(); ++i) {
        const FilaComparacion &f = c.filas[i];
        QVERIFY2(f.calculada(), qPrintable(f.falla));
        QCOMPARE(f.sinPrecio, 0);
        QCOMPARE(f.materiales + f.manoDeObra, f.total);
        QCOMPARE(f.total, totalDePresupuesto(catalogo.carpeta(), rutaLista, partidaConSistema(paredConPuerta(), f.sistema),
                                             dir.filePath(QStringLiteral("p%1.obra").arg(i))));
        QCOMPARE(f.manoDeObra, Centavos(10.4 * 450'000 + 0.5));
        if (i > 0)
            QVERIFY(c.filas[i - 1].total <= f.total);
        QVERIFY(f.placasM2 && *f.placasM2 > 0.3 && *f.placasM2 < 2.5);
        QVERIFY(f.datos.espesorCm && f.datos.alturaMaxima);
        QVERIFY(!f.datos.fuego.isEmpty() && !f.datos.acustica.isEmpty());
        // La pared de 35 mm que llega a 2,40 m no puede con 2,60 m: está, y lo dice.
        const bool baja = *f.datos.alturaMaxima < 2.6;
        QCOMPARE(f.apta(), !baja);
        if (baja) {
            vistaNoApta = true;
            QVERIFY(textoCeldaPlanilla(celdaComparacion(f, ColumnaComparacion::Apta)).startsWith(QStringLiteral("NO APTO")));
        }
    }
    QVERIFY(vistaNoApta);
    // La más barata que se puede construir, aunque una no apta cueste menos.
    const std::optional<size_t> barata = c.masBarata();
    QVERIFY(barata);
    for (size_t i = 0; i < c.filas.size(); ++i)
        if (c.filas[i].apta())
            QVERIFY(c.filas[*barata].total <= c.filas[i].total);

    // Un producto que piden algunos sistemas y no todos, sin precio: se cuenta en la fila de cada uno
    // que lo pide, y solo en esas.
    QHash<QString, int> usos;
    QHash<qlonglong, QSet<QString>> deSistema;
    for (const SistemaComparable &s : sistemas) {
        Obra o;
        o.partidas.push_back(partidaConSistema(paredConPuerta(), s));
        for (const MaterialObra &m : materialesObra(cn, o))
            if (!deSistema[s.id.toLongLong()].contains(m.material)) {
                deSistema[s.id.toLongLong()].insert(m.material);
                ++usos[m.material];
            }
    }
    QString parcial;
    for (auto it = usos.cbegin(); it != usos.cend() && parcial.isEmpty(); ++it)
        if (it.value() < int(sistemas.size()))
            parcial = it.key();
    QVERIFY(!parcial.isEmpty());
    const ListaPrecios conFalta = listaDe(cn, paredConPuerta(), sistemas, parcial);
    for (const FilaComparacion &f : compararSistemas(cn, paredConPuerta(), sistemas, Cotizacion(), conFalta, kHoy).filas)
        QCOMPARE(f.sinPrecio > 0, deSistema[f.sistema.id.toLongLong()].contains(parcial));
}

void TestComparacion::unSistemaQueNoSeCalculaQuedaAlFinal()
{
    // La pared 3 sin su fila de cálculo: no se puede calcular, pero se compara con lo que se sabe.
    prueba::CatalogoEnviado catalogo(QStringLiteral("DELETE FROM ParedesCalculo WHERE Id = 3;"));
    const Conexion &cn = catalogo.cn();
    const std::vector<SistemaComparable> sistemas = sistemasComparables(cn, {Familia::Paredes, {kPlacares}});
    const Comparacion c = compararSistemas(cn, paredConPuerta(), sistemas, Cotizacion(), ListaPrecios(), kHoy);
    QCOMPARE(c.filas.size(), sistemas.size());
    const FilaComparacion &ultima = c.filas.back();
    QCOMPARE(ultima.sistema.id.toLongLong(), 3);
    QVERIFY(!ultima.falla.isEmpty());
    QVERIFY(!ultima.apta());
    QVERIFY(ultima.datos.espesorCm);
    QCOMPARE(textoCeldaPlanilla(celdaComparacion(ultima, ColumnaComparacion::Total)), QStringLiteral("—"));
    // Sin ningún precio no hay una más barata que marcar.
    QVERIFY(!c.masBarata());
}

void TestComparacion::cadaPartidaSeComparaConLosDeSuUso()
{
    prueba::CatalogoEnviado catalogo;
    const Conexion &cn = catalogo.cn();
    for (const ClaseSistema clase : kClasesSistema)
        for (const Valor &id : prueba::idsDe(cn, tablasFamilia(clase.familia, clase.tipo).impresion)) {
            Partida p;
            p.familia = clase.familia;
            p.tipoCielorraso = clase.tipo;
            p.idSistema = id;
            p.superficie = 10.4;
            const std::vector<SistemaComparable> s = sistemasComparables(cn, criterioDePartida(cn, p));
            const bool incluido = std::any_of(s.begin(), s.end(), [&](const SistemaComparable &x) {
                return x.tipoCielorraso == clase.tipo && x.id == id;
            });
            QVERIFY2(incluido, qPrintable(QStringLiteral("el sistema %1 no está entre los de su uso").arg(id.toString())));
            for (const SistemaComparable &x : s)
                QCOMPARE(x.familia, clase.familia);
        }
}

void TestComparacion::pesos_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("conPeso");
    QTest::newRow("el catálogo enviado") << QString() << true;
    QTest::newRow("sin tabla de pesos") << QStringLiteral("DROP TABLE PesoSistemas;") << false;
    QTest::newRow("una tabla de pesos ajena")
        << QStringLiteral("DROP TABLE PesoSistemas; CREATE TABLE PesoSistemas (Sistema TEXT, Kilos REAL);") << false;
    QTest::newRow("pesos sin sentido")
        << QStringLiteral("UPDATE PesoSistemas SET KgM2 = CASE Id % 3 WHEN 0 THEN -4 WHEN 1 THEN 'mucho' ELSE 1e300 END;")
        << false;
}

void TestComparacion::pesos()
{
    QFETCH(QString, sql);
    QFETCH(bool, conPeso);
    prueba::CatalogoEnviado catalogo(sql);
    const Conexion &cn = catalogo.cn();
    ListaPrecios lista;
    lista.manoDeObra.paredes = 100'000;
    const std::vector<SistemaComparable> sistemas = sistemasComparables(cn, {Familia::Paredes, {kPlacares}});
    const Comparacion c = compararSistemas(cn, paredConPuerta(), sistemas, Cotizacion(), lista, kHoy);
    QCOMPARE(c.filas.size(), sistemas.size());
    for (const FilaComparacion &f : c.filas) {
        QCOMPARE(bool(f.datos.pesoKgM2), conPeso);
        QCOMPARE(f.datos.fuentePeso.isEmpty(), !conPeso);
        const QString peso = textoCeldaPlanilla(celdaComparacion(f, ColumnaComparacion::Peso));
        QVERIFY(conPeso ? peso != QStringLiteral("—") : peso == QStringLiteral("—"));
        // Lo demás se compara igual.
        QVERIFY(f.calculada());
        QCOMPARE(f.manoDeObra, Centavos(1'040'000));
        QVERIFY(f.datos.espesorCm);
    }
    // Una pared con dos placas por cara pesa más que la misma con una.
    if (conPeso) {
        const auto peso = [&](qlonglong id) {
            for (const FilaComparacion &f : c.filas)
                if (f.sistema.id.toLongLong() == id)
                    return *f.datos.pesoKgM2;
            return 0.0;
        };
        QVERIFY(peso(7) > peso(3) + 15);
    }
}

void TestComparacion::unCatalogoConMilesDeSistemas()
{
    // Tres mil paredes para el mismo uso: se comparan las primeras, no todas.
    prueba::CatalogoEnviado catalogo(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1 FROM n WHERE i < 3999) "
        "INSERT INTO ParedesImpresion SELECT i, 3.5, 70, 12.5, 9.5, 0.4, 'Estándar', NULL, 3, i FROM n;"
        "INSERT INTO RelacionParedes SELECT Id, 1, 3, 0, 3, 1, 2 FROM ParedesImpresion WHERE Id >= 1000;"));
    const std::vector<SistemaComparable> s = sistemasComparables(catalogo.cn(), {Familia::Paredes, {kPlacares}});
    QCOMPARE(s.size(), kMaximoSistemasComparados);
}

void TestComparacion::lineaDeOrdenes_data()
{
    QTest::addColumn<QString>("partida");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("error");
    QTest::newRow("la primera") << QStringLiteral("1") << 1 << QString(); // una pared no llega: aviso
    QTest::newRow("cero") << QStringLiteral("0") << 2 << QStringLiteral("no hay partida 0");
    QTest::newRow("de más") << QStringLiteral("2") << 2 << QStringLiteral("no hay partida 2");
    QTest::newRow("no es número") << QStringLiteral("uno") << 2 << QStringLiteral("no es un número de partida");
}

void TestComparacion::lineaDeOrdenes()
{
    QFETCH(QString, partida);
    QFETCH(int, codigo);
    QFETCH(QString, error);
    prueba::CatalogoEnviado catalogo;
    QTemporaryDir dir;
    Obra o;
    o.nombre = QStringLiteral("Casa");
    Partida p = paredConPuerta();
    p.idSistema = QVariant(qlonglong(3));
    o.partidas.push_back(p);
    const QString rutaObra = dir.filePath(QStringLiteral("casa.obra"));
    guardarObra(o, rutaObra);
    ListaPrecios lista;
    lista.manoDeObra.paredes = 100'000;
    const QString rutaLista = dir.filePath(QStringLiteral("precios.db"));
    guardarListaPrecios(lista, rutaLista);

    QString csv, err;
    QTextStream salida(&csv), errores(&err);
    QCOMPARE(ordenComparar(rutaObra, partida, catalogo.carpeta(), rutaLista, kHoy, salida, errores), codigo);
    salida.flush();
    errores.flush();
    if (codigo == 2) {
        QVERIFY2(err.contains(error), qPrintable(err));
        QVERIFY(csv.isEmpty());
        return;
    }
    const QStringList lineas = csv.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(lineas.front().startsWith(QStringLiteral("N.º;Sistema;Espesor (cm);Peso (kg/m²)")));
    // La pared 3 sirve a dormitorios, oficinas y placares de una vivienda: se compara con las de los tres.
    const UsoBuscado dormitorios{QVariant(QStringLiteral("1")), QVariant(QStringLiteral("1"))};
    const UsoBuscado oficinas{QVariant(QStringLiteral("1")), QVariant(QStringLiteral("2"))};
    QCOMPARE(lineas.size() - 1,
             int(sistemasComparables(catalogo.cn(), {Familia::Paredes, {dormitorios, oficinas, kPlacares}}).size()));
    QVERIFY(csv.contains(QStringLiteral("NO APTO")));
    // Sin precios de materiales: cada fila los cuenta, y la salida de errores lo dice.
    QVERIFY(err.contains(QStringLiteral("sin precio")));
    QVERIFY(err.contains(QStringLiteral("no es apt")));
}

QTEST_APPLESS_MAIN(TestComparacion)
#include "test_comparacion.moc"
