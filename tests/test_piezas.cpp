// Los perfiles de paredes y revestimientos se cuentan por piezas sobre el paño, se cortan de los
// largos que se venden y, en la obra, se cortan juntos: la página del cálculo, la ventana de la obra
// y la orden --materiales piden las mismas barras, y las piezas caben en las barras que se piden.
#include "apoyo/apoyo.h"
#include "apoyo/catalogo_enviado.h"
#include "app/frmTabicor.h"
#include "app/lista_cortes.h"
#include "app/ventana_obra.h"
#include "calc/piezas.h"
#include "obra/calculo_obra.h"
#include "obra/cortes_obra.h"
#include "obra/obra.h"
#include "obra/orden_materiales.h"
#include "precios/leer_xlsx.h"
#include "print/documento_obra.h"
#include "print/impresora_grabadora.h"
#include "print/impresora_qt.h"

#include <QPrinter>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>

using namespace tabicor;
using prueba::CatalogoEnviado;

namespace {

// Un catálogo que vende los perfiles solo en barras de 2,60 m, como antes.
const QString kSolo260 = QStringLiteral("DELETE FROM LargosVenta WHERE Largo > 2.6;");

Partida partida(const QString &familia, qlonglong id, double superficie, double longitud, const QString &nombre = QString())
{
    Partida p;
    p.familia = familiaDeCodigo(familia).value();
    p.idSistema = id;
    p.superficie = superficie;
    p.longitud = longitud;
    p.nombre = nombre;
    return p;
}

// "P3:10.4/4" es la pared 3 de 10,4 m² y 4 m de largo ("R" un revestimiento, "J" y "D" un cielorraso
// de junta tomada o desmontable con su perímetro, 0 si no se escribió); las partidas van separadas por ";".
std::vector<Partida> partidas(const QString &texto)
{
    std::vector<Partida> lista;
    for (const QString &p : texto.split(u';')) {
        const QStringList partes = p.mid(1).split(QRegularExpression(QStringLiteral("[:/]")));
        const bool cielorraso = p.startsWith(u'J') || p.startsWith(u'D');
        lista.push_back(partida(cielorraso ? QStringLiteral("C") : p.left(1), partes[0].toLongLong(), partes[1].toDouble(),
                                partes[2].toDouble(), QStringLiteral("Partida %1").arg(lista.size() + 1)));
        if (cielorraso)
            lista.back().tipoCielorraso = p.startsWith(u'J') ? TipoCielorraso::JuntaTomada : TipoCielorraso::Desmontable;
        if (partes[2].toDouble() == 0)
            lista.back().longitud.reset();
    }
    return lista;
}

// La cantidad de un material con su medida en el CSV de la obra; -1 si no está.
double cantidadCsv(const QString &csv, const QString &material, const QString &medida)
{
    for (const QString &linea : csv.split(u'\n')) {
        const QStringList c = linea.split(u';');
        if (c.size() == 3 && c[0] == material && c[1] == medida)
            return QLocale().toDouble(c[2]);
    }
    return -1;
}

// La cantidad que muestra la página del cálculo para un material, con la superficie y la longitud
// escritas como las escribe un usuario; -1 si la tabla no la tiene.
double cantidadEnPagina(const QString &carpeta, const Partida &p, const QString &material, const QString &medida)
{
    auto w = prueba::abrirVentana(carpeta);
    const bool pared = p.familia == Familia::Paredes;
    if (!prueba::irACalculoComoUsuario(*w, pared ? frmTabicor::Familia::Paredes : frmTabicor::Familia::Revestimientos,
                                       textoValor(p.idSistema)))
        return -1;
    prueba::control<QLineEdit>(*w, "txtM2")->setFocus();
    prueba::control<QLineEdit>(*w, "txtM2")->selectAll();
    QTest::keyClicks(prueba::control<QLineEdit>(*w, "txtM2"), textoNumero(p.superficie));
    QTest::mouseClick(prueba::control<QLineEdit>(*w, "txtLongitud"), Qt::LeftButton);
    QTest::keyClicks(prueba::control<QLineEdit>(*w, "txtLongitud"), textoNumero(*p.longitud));
    QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
    if (qEnvironmentVariableIsSet("TABICOR_CAPTURAS"))
        w->grab().save(qEnvironmentVariable("TABICOR_CAPTURAS") + QStringLiteral("/pagina_%1%2.png").arg(codigoFamilia(p.familia), textoValor(p.idSistema)));
    const QString inicio = medida == u"u." ? material + QStringLiteral(": ") : material + QStringLiteral(" (") + medida + QStringLiteral("): ");
    for (int r = 1; r < prueba::control<QTableWidget>(*w, "grdVisible")->rowCount(); ++r) {
        const QString t = prueba::control<QTableWidget>(*w, "grdVisible")->item(r, 0)->text();
        if (t.startsWith(inicio))
            return numeroInicial(t.mid(inicio.size()));
    }
    qWarning("la tabla no tiene «%s»: %d filas", qPrintable(inicio), prueba::control<QTableWidget>(*w, "grdVisible")->rowCount());
    for (int r = 0; r < prueba::control<QTableWidget>(*w, "grdVisible")->rowCount(); ++r)
        qWarning("  %s", qPrintable(prueba::control<QTableWidget>(*w, "grdVisible")->item(r, 0)->text()));
    return -1;
}

// Lo que pide un material en la obra por la orden --materiales (en el proceso, con la carpeta del caso).
QString csvOrden(const QString &carpeta, const Obra &obra)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("caso.obra"));
    guardarObra(obra, ruta);
    QString salida;
    QString errores;
    QTextStream s(&salida);
    QTextStream e(&errores);
    const int codigo = ordenMateriales(ruta, carpeta, s, e);
    if (codigo != 0)
        qWarning("%s", qPrintable(errores));
    return salida;
}

// La suma de los largos de una lista de piezas.
long long suma(const std::vector<int> &v)
{
    long long s = 0;
    for (const int x : v)
        s += x;
    return s;
}

// Tramos iguales de un perfil como los pide el sistema: cuántos, de qué largo, con qué solape en cada
// empalme y si van enteros (sin empalmes).
struct Tendido
{
    long long cuantos;
    int largoMm;
    int solapeMm;
    bool enteros;
};

// Comprueba, aparte del código que cuenta, cada línea por piezas de una partida: que sus piezas sean
// las de los tramos esperados cortados de su barra y que quepan en las barras que pide (cada pieza en
// una barra, ninguna barra pasada de su largo, las mismas piezas, tantas barras como la línea). Devuelve
// cuántas líneas por piezas tiene la partida.
int comprobarPiezas(const QString &caso, const std::vector<CantidadMaterial> &materiales,
                    const std::map<QString, std::vector<Tendido>> &esperado, QStringList &fallas)
{
    const auto cortes = cortesObra({materiales});
    std::optional<double> uniones;
    long long empalmesCd = 0;
    int lineas = 0;
    for (const CantidadMaterial &m : materiales) {
        if (m.material.startsWith(QStringLiteral("Uniones")))
            uniones = m.cantidad;
        if (m.piezasMm.empty() && m.largoBarraMm == 0)
            continue;
        ++lineas;
        const int barra = m.largoBarraMm;
        if (barra <= 0 || m.medida != QStringLiteral("barra de %1,%2 m").arg(barra / 1000).arg(barra % 1000 / 10, 2, 10, QChar(u'0'))) {
            fallas << QStringLiteral("%1, %2: medida «%3»").arg(caso, m.material, m.medida);
            continue;
        }
        const auto e = esperado.find(m.material);
        if (e == esperado.end()) {
            fallas << QStringLiteral("%1, %2: no se esperaba por piezas").arg(caso, m.material);
            continue;
        }
        long long piezas = 0;
        long long metros = 0;
        for (const Tendido &t : e->second) {
            const long long avance = barra - t.solapeMm;
            const long long porTramo = t.enteros || t.largoMm <= barra ? 1 : 1 + (t.largoMm - barra + avance - 1) / avance;
            piezas += t.cuantos * porTramo;
            metros += t.cuantos * (t.largoMm + (porTramo - 1) * t.solapeMm);
            if (m.material.startsWith(QStringLiteral("Perfil CD")))
                empalmesCd += t.cuantos * (porTramo - 1);
        }
        if (static_cast<long long>(m.piezasMm.size()) != piezas)
            fallas << QStringLiteral("%1, %2: %3 piezas, se esperaban %4").arg(caso, m.material).arg(m.piezasMm.size()).arg(piezas);
        if (suma(m.piezasMm) != metros)
            fallas << QStringLiteral("%1, %2: las piezas no cubren los tramos").arg(caso, m.material);
        const auto c = std::find_if(cortes.begin(), cortes.end(), [&](const CortesPerfil &x) { return x.material == m.material; });
        if (c == cortes.end()) {
            if (!m.piezasMm.empty())
                fallas << QStringLiteral("%1, %2: no está en la lista de cortes").arg(caso, m.material);
            continue;
        }
        std::vector<int> cortadas;
        for (const Barra &b : c->barras) {
            long long usado = 0;
            for (const Pieza &pz : b.piezas) {
                usado += pz.largoMm;
                cortadas.push_back(pz.largoMm);
            }
            if (usado > barra || usado + b.sobranteMm != barra)
                fallas << QStringLiteral("%1, %2: una barra de %3 mm con %4 mm de piezas").arg(caso, m.material).arg(barra).arg(usado);
        }
        std::vector<int> pedidas = m.piezasMm;
        std::sort(pedidas.begin(), pedidas.end());
        std::sort(cortadas.begin(), cortadas.end());
        if (pedidas != cortadas)
            fallas << QStringLiteral("%1, %2: la lista de cortes no tiene las mismas piezas").arg(caso, m.material);
        if (static_cast<double>(c->barras.size()) != m.cantidad)
            fallas << QStringLiteral("%1, %2: %3 barras cortadas y %4 pedidas").arg(caso, m.material).arg(c->barras.size()).arg(m.cantidad);
        if (m.cantidad * barra < suma(m.piezasMm))
            fallas << QStringLiteral("%1, %2: menos barras que metros").arg(caso, m.material);
    }
    if (uniones && *uniones != empalmesCd)
        fallas << QStringLiteral("%1: %2 uniones para %3 empalmes").arg(caso).arg(*uniones).arg(empalmesCd);
    return lineas;
}


// Las placas de una línea de placa, contadas aparte del código: para cada largo de venta, las columnas
// (de 1,20 m, de la altura del paño, en cada capa; cada columna de ⌊alto / largo⌋ placas enteras y un
// resto, todos los restos iguales, de a ⌊largo / resto⌋ por placa; la columna angosta del final de cada
// capa, cortada igual en tiras de su ancho, de a ⌊1,20 / ancho⌋ tiras por placa). La tasa de los
// sistemas enviados es sus capas con el 5 % (se comprueba aparte), que las columnas ya cuentan.
// Devuelve las placas del largo que compra menos m² (menos placas si empatan) y ese largo.
std::pair<long long, int> placasEsperadas(int largoMm, int altoMm, int capas, const std::vector<int> &largos)
{
    std::pair<long long, int> mejor{-1, 0};
    for (const int l : largos) {
        const auto columnas = [&](long long cuantas) {
            const long long enteras = cuantas * (altoMm / l);
            const int resto = altoMm % l;
            return std::pair<long long, long long>{enteras, resto == 0 ? 0 : (cuantas + l / resto - 1) / (l / resto)};
        };
        const auto [enteras, restos] = columnas(static_cast<long long>(largoMm / 1200) * capas);
        long long placas = enteras + restos;
        if (const int angosta = largoMm % 1200; angosta > 0) {
            const auto [tiras, tirasResto] = columnas(capas);
            const long long porPlaca = 1200 / angosta;
            placas += (tiras + tirasResto + porPlaca - 1) / porPlaca;
        }
        const long long area = placas * l;
        const long long areaMejor = mejor.first * mejor.second;
        if (mejor.first < 0 || area < areaMejor || (area == areaMejor && placas < mejor.first))
            mejor = {placas, l};
    }
    return mejor;
}


// Comprueba cada línea de placa de una partida contra placasEsperadas: las placas con tablas de largos, y
// las demás de 1,20 x 2,40 m. Devuelve cuántas líneas de placa con largos elegidos tiene la partida.
int comprobarPlacas(const QString &caso, const std::vector<CantidadMaterial> &materiales,
                    const std::map<QString, std::pair<int, double>> &capas, int largoMm, int altoMm, QStringList &fallas)
{
    int lineas = 0;
    for (const CantidadMaterial &m : materiales) {
        if (!m.material.startsWith(QStringLiteral("Placa ")) || m.material.contains(QStringLiteral("desmontable")))
            continue;
        const auto c = capas.find(m.material);
        if (c == capas.end()) {
            if (m.medida != u"1,20 x 2,40 m")
                fallas << QStringLiteral("%1, %2: «%3» sin largos de venta").arg(caso, m.material, m.medida);
            continue;
        }
        ++lineas;
        const auto [placas, largo] = placasEsperadas(largoMm, altoMm, c->second.first, {2400, 2600, 3000});
        const QString medida = QStringLiteral("1,20 x %1,%2 m").arg(largo / 1000).arg(largo % 1000 / 10, 2, 10, QChar(u'0'));
        if (m.medida != medida || m.cantidad != static_cast<double>(placas))
            fallas << QStringLiteral("%1, %2: %3 de %4, se esperaban %5 de %6").arg(caso, m.material).arg(m.cantidad).arg(m.medida).arg(placas).arg(medida);
    }
    return lineas;
}

} // namespace

class PruebaPiezas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void casos_data()
    {
        QTest::addColumn<QString>("catalogo"); // "" el enviado, "260" solo barras de 2,60 m, "sinplacas" sin las tablas de placas
        QTest::addColumn<QString>("obra");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("medida");
        QTest::addColumn<double>("cantidad");

        // Pared 8 (montantes 70 c/0,40 m, solape de 0,30 m), 4 m x 4,0 m: ⌈4 / 0,40⌉ + 1 = 11 montantes
        // de 4,0 m. De barras de 2,60 m cada uno es una barra y 4,0 - 2,60 + 0,30 = 1,70 m; dos de 1,70 no
        // entran en una barra: 11 + 11 = 22. De 3,00 m: 3,00 + 1,30, dos de 1,30 por barra: 11 + 6 = 17.
        // De 4,00 m: 11. Se elige la que pide menos metros: 44 m, contra 51 y 57,2.
        QTest::newRow("pared 8, 4 x 4,0 m: montantes") << "" << "P8:16/4" << "Montante 70 mm" << "barra de 4,00 m" << 11.0;
        QTest::newRow("pared 8, 4 x 4,0 m: montantes de 2,60 m") << "260" << "P8:16/4" << "Montante 70 mm" << "barra de 2,60 m" << 22.0;
        // Dos soleras de 4 m: dos barras de 4,00 m; de 2,60 m, 2,60 + 1,40 cada una y dos de 1,40 no
        // entran en una: 4.
        QTest::newRow("pared 8, 4 x 4,0 m: soleras") << "" << "P8:16/4" << "Solera 70 mm" << "barra de 4,00 m" << 2.0;
        QTest::newRow("pared 8, 4 x 4,0 m: soleras de 2,60 m") << "260" << "P8:16/4" << "Solera 70 mm" << "barra de 2,60 m" << 4.0;
        // Pared 3 (c/0,40 m), 4 x 2,6 m: 11 montantes de 2,60 m, una barra cada uno (de 3,00 o 4,00 m
        // también 11, con más sobrante). Soleras como arriba.
        QTest::newRow("pared 3, 4 x 2,6 m: montantes") << "" << "P3:10.4/4" << "Montante 70 mm" << "barra de 2,60 m" << 11.0;
        QTest::newRow("pared 3, 4 x 2,6 m: soleras") << "" << "P3:10.4/4" << "Solera 70 mm" << "barra de 4,00 m" << 2.0;
        QTest::newRow("pared 3, 4 x 2,6 m: soleras de 2,60 m") << "260" << "P3:10.4/4" << "Solera 70 mm" << "barra de 2,60 m" << 4.0;
        // Pared 10 (montantes 100 c/0,40 m), 4 x 5,0 m: 11 montantes de 5,0 m. De 4,00 m: 4,00 + 1,30,
        // tres de 1,30 por barra: 11 + 4 = 15 (de 3,00 m: 3,00 + 2,30, 22; de 2,60 m: 2,60 + 2,60 + 0,40,
        // 22 + 2 = 24).
        QTest::newRow("pared 10, 4 x 5,0 m: montantes") << "" << "P10:20/4" << "Montante 100 mm" << "barra de 4,00 m" << 15.0;
        QTest::newRow("pared 10, 4 x 5,0 m: montantes de 2,60 m") << "260" << "P10:20/4" << "Montante 100 mm" << "barra de 2,60 m" << 24.0;
        // Revestimiento 101 (CD c/0,50 m, empalmados con una unión, sin solape), 5 x 4,0 m: ⌈5 / 0,50⌉ + 1
        // = 11 CD de 4,0 m. De 2,60 m: 2,60 + 1,40, dos de 1,40 no entran: 22 barras y 11 uniones. De
        // 4,00 m: 11 barras y ninguna unión.
        QTest::newRow("revestimiento 101, 5 x 4,0 m: CD de 2,60 m") << "260" << "R101:20/5" << "Perfil CD 60 x 27 mm" << "barra de 2,60 m" << 22.0;
        QTest::newRow("revestimiento 101, 5 x 4,0 m: uniones con barras de 2,60 m") << "260" << "R101:20/5" << "Uniones para empalmar perfiles CD" << "u." << 11.0;
        QTest::newRow("revestimiento 101, 5 x 4,0 m: CD") << "" << "R101:20/5" << "Perfil CD 60 x 27 mm" << "barra de 4,00 m" << 11.0;
        QTest::newRow("revestimiento 101, 5 x 4,0 m: uniones") << "" << "R101:20/5" << "Uniones para empalmar perfiles CD" << "u." << 0.0;
        // Dos UD de 5 m: de 4,00 m, 4,00 + 1,00 cada uno y los dos de 1,00 en una barra: 3 (12 m); de
        // 3,00 m, 3,00 + 2,00 cada uno: 4 (12 m); de 2,60 m, 2,60 + 2,40 cada uno: 4 (10,4 m), el menos acero.
        QTest::newRow("revestimiento 101, 5 x 4,0 m: UD") << "" << "R101:20/5" << "Perfil UD 28 x 27 mm" << "barra de 2,60 m" << 4.0;
        // 5 x 5,0 m: 11 CD de 5,0 m, ninguna barra los da enteros. De 4,00 m: 4,00 + 1,00, cuatro de
        // 1,00 por barra: 11 + 3 = 14 barras y 11 uniones (de 3,00 m: 3,00 + 2,00, 22; de 2,60 m, 22).
        QTest::newRow("revestimiento 101, 5 x 5,0 m: CD") << "" << "R101:25/5" << "Perfil CD 60 x 27 mm" << "barra de 4,00 m" << 14.0;
        QTest::newRow("revestimiento 101, 5 x 5,0 m: uniones") << "" << "R101:25/5" << "Uniones para empalmar perfiles CD" << "u." << 11.0;
        // Revestimiento 104 (montantes c/0,40 m), 5 x 3,0 m: 14 montantes de 3,0 m. De 3,00 m: 14. De
        // 2,60 m: 2,60 + 0,70 y tres de 0,70 por barra: 14 + 5 = 19.
        QTest::newRow("revestimiento 104, 5 x 3,0 m: montantes") << "" << "R104:15/5" << "Montante 70 mm" << "barra de 3,00 m" << 14.0;
        QTest::newRow("revestimiento 104, 5 x 3,0 m: montantes de 2,60 m") << "260" << "R104:15/5" << "Montante 70 mm" << "barra de 2,60 m" << 19.0;
        // Revestimiento 105 (montantes c/0,60 m), 5 x 4,0 m: ⌈5 / 0,60⌉ + 1 = 10 montantes de 4,0 m:
        // 10 de 4,00 m; de 2,60 m, 2,60 + 1,70 cada uno: 20.
        QTest::newRow("revestimiento 105, 5 x 4,0 m: montantes") << "" << "R105:20/5" << "Montante 70 mm" << "barra de 4,00 m" << 10.0;
        QTest::newRow("revestimiento 105, 5 x 4,0 m: montantes de 2,60 m") << "260" << "R105:20/5" << "Montante 70 mm" << "barra de 2,60 m" << 20.0;

        // Fijaciones a lo largo de cada perfil, entre sus extremos: 101 de 5 x 4,0 m, 11 CD de 4 m con
        // anclajes directos cada 1,50 m, ⌈4 / 1,50⌉ - 1 = 2 por CD, 22; 105 de 5 x 4,0 m, 10 montantes
        // arriostrados cada 1,50 m de altura, 20 escuadras (a 3,0 m, ⌈2⌉ - 1 = 1 por montante, 10).
        QTest::newRow("revestimiento 101, 5 x 4,0 m: anclajes directos") << "" << "R101:20/5" << "Anclajes directos para perfil CD" << "u." << 22.0;
        QTest::newRow("revestimiento 105, 5 x 4,0 m: escuadras") << "" << "R105:20/5" << "Escuadras de arriostramiento al muro" << "u." << 20.0;
        QTest::newRow("revestimiento 105, 5 x 3,0 m: escuadras") << "" << "R105:15/5" << "Escuadras de arriostramiento al muro" << "u." << 10.0;

        // Cielorraso 203: placas atornilladas c/0,17 m sobre perfiles c/0,40 m, como los de un nivel:
        // 23 tornillos por m²; 100 m² x 23 = 2 300 tornillos, 3 cajas de 1 000.
        QTest::newRow("cielorraso 203, 100 m²: tornillos T2") << "" << "J203:100/40" << "Tornillos T2 25 mm para placa" << "caja x 1000" << 3.0;

        // Cielorrasos sobre la trama del local; 12 m² con 14 m de perímetro es un local de 4 x 3 m.
        // Desmontables: principales cada 1,22 m a lo ancho (3 m = 2 fajas enteras + 0,56 m, centradas:
        // 0,89 + 1,22 + 0,89, 3 fajas y 2 principales) y travesaños cada 0,61 m a lo largo (4 m = 6 + 0,34:
        // 7 filas, 6 líneas). Placas de 0,61 x 1,22 m: una por celda, 3 x 7 = 21. Travesaños de 1,22 m:
        // uno por faja en cada línea, 3 x 6 = 18. Cuelgues cada 1,20 m a lo largo de cada principal:
        // ⌈4 / 1,20⌉ - 1 = 3 tramos interiores, 2 x 3 = 6.
        QTest::newRow("cielorraso 302, 4 x 3 m: placas") << "" << "D302:12/14" << "Placa desmontable 0,61 x 1,22 m" << "u." << 21.0;
        QTest::newRow("cielorraso 302, 4 x 3 m: travesaños") << "" << "D302:12/14" << "Travesaño T 24 mm de 1,22 m" << "u." << 18.0;
        QTest::newRow("cielorraso 302, 4 x 3 m: cuelgues") << "" << "D302:12/14" << "Cuelgues de alambre galvanizado con regulador" << "u." << 6.0;
        // El ángulo perimetral fijado cada 0,40 m y en cada extremo: lados de 4 m, ⌈4 / 0,40⌉ + 1 = 11;
        // de 3 m, ⌈7,5⌉ + 1 = 9; 2 x 11 + 2 x 9 = 40 tarugos, una bolsa. Un local de 10 x 10 m (40 m de
        // perímetro, 2,5 tarugos por m = 100 justos) lleva 4 x (25 + 1) = 104: dos bolsas.
        QTest::newRow("cielorraso 302, 4 x 3 m: tarugos") << "" << "D302:12/14" << "Tarugos 8 mm con tornillo" << "bolsa x 100" << 1.0;
        QTest::newRow("cielorraso 302, 10 x 10 m: tarugos") << "" << "D302:100/40" << "Tarugos 8 mm con tornillo" << "bolsa x 100" << 2.0;
        // 0,61 x 0,61 m: las tres fajas pasan de 0,61 m, así cada celda lleva un travesaño de 0,61 m (3 x 7 =
        // 21) y dos placas (42).
        QTest::newRow("cielorraso 301, 4 x 3 m: travesaños de 0,61 m") << "" << "D301:12/14" << "Travesaño T 24 mm de 0,61 m" << "u." << 21.0;
        QTest::newRow("cielorraso 301, 4 x 3 m: placas") << "" << "D301:12/14" << "Placa desmontable 0,61 x 0,61 m" << "u." << 42.0;
        // Junta tomada de un nivel: portantes cada 1,20 m a lo ancho (3 m = 2 + 0,60: 3 fajas, 2 portantes),
        // secundarios cada 0,40 m a lo largo (4 m = 10 fajas, 9 secundarios). Cuelgues: 2 x 3 = 6;
        // conectores en cada cruce: 2 x 9 = 18.
        QTest::newRow("cielorraso 201, 4 x 3 m: cuelgues") << "" << "J201:12/14" << "Cuelgues regulables con varilla de 6 mm" << "u." << 6.0;
        QTest::newRow("cielorraso 201, 4 x 3 m: conectores") << "" << "J201:12/14" << "Conectores de un nivel para perfil CD" << "u." << 18.0;
        // Sin perímetro, el local cuadrado: 16 m² son 4 x 4 m, 4 fajas de portantes (3 portantes) y 9
        // secundarios: 3 x 3 = 9 cuelgues y 3 x 9 = 27 conectores.
        QTest::newRow("cielorraso 201, 16 m² sin perímetro: cuelgues") << "" << "J201:16/0" << "Cuelgues regulables con varilla de 6 mm" << "u." << 9.0;
        QTest::newRow("cielorraso 201, 16 m² sin perímetro: conectores") << "" << "J201:16/0" << "Conectores de un nivel para perfil CD" << "u." << 27.0;

        // Perfiles de junta tomada sobre la trama del local. Cielorraso 203 de 6 x 5 m (30 m², 22 m de
        // perímetro): primarios cada 1,00 m a lo ancho (5 fajas justas, 4 primarios de 6 m) y secundarios
        // cada 0,40 m a lo largo (15 fajas, 14 de 5 m). De barras de 4,00 m: 6 = 4 + 2 y 5 = 4 + 1, 18
        // barras enteras, los cuatro trozos de 2 m de a dos (2 barras) y los catorce de 1 m de a cuatro
        // (4): 24 barras y 18 uniones (de 3,00 m: 22 de 3 m y 14 de 2 m, 36; de 2,60 m, 38). Cuelgues
        // cada 0,80 m a lo largo de cada primario: ⌈6 / 0,80⌉ - 1 = 7, 4 x 7 = 28; un conector en cada
        // cruce, 4 x 14 = 56. El UD en los lados de 6 y 5 m: 4 + 2 y 4 + 1 dos veces, 4 barras enteras,
        // los 2 m juntos y los 1 m juntos: 6.
        QTest::newRow("cielorraso 203, 6 x 5 m: CD") << "" << "J203:30/22" << "Perfil CD 60 x 27 mm" << "barra de 4,00 m" << 24.0;
        QTest::newRow("cielorraso 203, 6 x 5 m: uniones") << "" << "J203:30/22" << "Uniones para empalmar perfiles CD" << "u." << 18.0;
        QTest::newRow("cielorraso 203, 6 x 5 m: cuelgues") << "" << "J203:30/22" << "Cuelgues regulables con varilla de 6 mm" << "u." << 28.0;
        QTest::newRow("cielorraso 203, 6 x 5 m: conectores") << "" << "J203:30/22" << "Conectores de dos niveles para perfil CD" << "u." << 56.0;
        // (24 m; de 3,00 m, 3 + 3 dos veces y 3 + 2 dos veces: 8 barras, también 24 m; de 2,60 m,
        // 2,60 + 2,60 + 0,80 y 2,60 + 2,40: 6 enteras, las dos de 2,40 solas y las de 0,80 juntas: 9
        // barras, 23,4 m, el menos acero.)
        QTest::newRow("cielorraso 203, 6 x 5 m: UD") << "" << "J203:30/22" << "Perfil UD 28 x 27 mm" << "barra de 2,60 m" << 9.0;
        // Un nivel, 4 x 3 m: 2 portantes de 4 m y 9 secundarios de 3 m. De 4,00 m, 11 barras (44 m); de
        // 3,00 m, 9 secundarios enteros, los portantes 3,00 + 1,00 y los dos de 1,00 en una barra: 12
        // barras (36 m); de 2,60 m, 11 barras enteras y los restos de 1,40 y 0,40 m: 14 (36,4 m).
        QTest::newRow("cielorraso 201, 4 x 3 m: CD") << "" << "J201:12/14" << "Perfil CD 60 x 27 mm" << "barra de 3,00 m" << 12.0;
        QTest::newRow("cielorraso 201, 4 x 3 m: CD de 2,60 m") << "260" << "J201:12/14" << "Perfil CD 60 x 27 mm" << "barra de 2,60 m" << 14.0;
        QTest::newRow("cielorraso 201, 4 x 3 m: uniones de 2,60 m") << "260" << "J201:12/14" << "Uniones para empalmar perfiles CD" << "u." << 11.0;
        // Aplicado 204, 4 x 3 m: CD cada 0,50 m a lo ancho (6 fajas, 5 CD de 4 m, 5 barras) y anclajes
        // directos cada 1,00 m a lo largo de cada uno: ⌈4 / 1⌉ - 1 = 3, 15.
        QTest::newRow("cielorraso 204, 4 x 3 m: CD") << "" << "J204:12/14" << "Perfil CD 60 x 27 mm" << "barra de 4,00 m" << 5.0;
        QTest::newRow("cielorraso 204, 4 x 3 m: anclajes directos") << "" << "J204:12/14" << "Anclajes directos para perfil CD" << "u." << 15.0;
        // Montantes de 35 mm (208), 4 x 3 m: 2 maestras de 4 m y 9 montantes de 3 m. De 4,00 m, 11 barras
        // (44 m); de 3,00 m, las maestras 3,00 + 1,30 con 0,30 de solape y los dos de 1,30 en una barra: 12
        // (36 m); de 2,60 m, 11 enteras y restos de 1,70 y 0,70: 16 (41,6 m).
        QTest::newRow("cielorraso 208, 4 x 3 m: montantes") << "" << "J208:12/14" << "Montante 35 mm" << "barra de 3,00 m" << 12.0;
        // Omega (209), 4 x 3 m: uno cada 0,40 m con uno junto a cada muro, ⌈3 / 0,40⌉ + 1 = 9 de 4 m.
        QTest::newRow("cielorraso 209, 4 x 3 m: Omega") << "" << "J209:12/14" << "Perfil Omega 70 x 13 mm" << "barra de 4,00 m" << 9.0;
        // Pared 23 de 4 x 6,0 m: los montantes no se empalman, 11 de 6,00 m pedidos a medida; pared 25 de
        // 3 x 3,5 m: ⌈3 / 0,40⌉ + 1 = 9 montantes enteros de 4,00 m.
        QTest::newRow("pared 23, 4 x 6,0 m: montantes a medida") << "" << "P23:24/4" << "Montante 150 mm" << "barra de 6,00 m" << 11.0;
        QTest::newRow("pared 25, 3 x 3,5 m: montantes") << "" << "P25:10.5/3" << "Montante 100 mm" << "barra de 4,00 m" << 9.0;
        // Pared 24 de 4 x 3,0 m: dos estructuras de 11 montantes de 3 m, 22 barras de 3,00 m.
        QTest::newRow("pared 24, 4 x 3,0 m: montantes") << "" << "P24:12/4" << "Montante 70 mm" << "barra de 3,00 m" << 22.0;

        // Placas estándar de la pared 3 (una por cara, 2 capas) en 4 m de largo: tres columnas de 1,20 m
        // y una de 0,40 m por capa. Cada largo pide las placas de las columnas (la tasa, 2 capas con su
        // 5 %, no pide nada más) y se elige el que compra menos m² y, a igualdad, menos placas.
        // 4 x 2,6 m: de 2,60 m, 6 columnas enteras y las dos angostas de a tres a lo ancho de una placa:
        // 7 (21,84 m²); de 3,00 m, también 7 (25,2 m²); de 2,40 m, 6 + los seis restos de 0,20 m en una
        // + 1 (las dos angostas, 2,40 + 0,20 cada una, 3 tiras) = 8 (23,04 m²). 7 de 2,60 m.
        QTest::newRow("pared 3, 4 x 2,6 m: placas") << "" << "P3:10.4/4" << "Placa estándar 12,5 mm" << "1,20 x 2,60 m" << 7.0;
        // 3,60 x 2,6 m: tres columnas por capa, ninguna angosta: 6 de 2,60 m (18,72 m²), no 6 de 3,00 m.
        QTest::newRow("pared 3, 3,6 x 2,6 m: placas") << "" << "P3:9.36/3.6" << "Placa estándar 12,5 mm" << "1,20 x 2,60 m" << 6.0;
        // 4 x 3,0 m: de 3,00 m, 6 + 1 = 7 (25,2 m²); de 2,60 m, seis columnas de 2,60 + 0,40 (los seis
        // restos en una placa) = 7 y las angostas 2,60 + 0,40 dos veces, 3 tiras, 1 placa: 8 (24,96 m²);
        // de 2,40 m, 2,40 + 0,60: 6 + 2 + 1 = 9 (25,92 m²). 8 de 2,60 m: menos placa comprada.
        QTest::newRow("pared 3, 4 x 3,0 m: placas") << "" << "P3:12/4" << "Placa estándar 12,5 mm" << "1,20 x 2,60 m" << 8.0;
        // 4 x 2,4 m: de 2,40 m, 6 + 1 = 7 (20,16 m²); de 2,60 m también 7, pero 21,84 m².
        QTest::newRow("pared 3, 4 x 2,4 m: placas") << "" << "P3:9.6/4" << "Placa estándar 12,5 mm" << "1,20 x 2,40 m" << 7.0;
        // 4 x 4,0 m: de 2,40 m, seis columnas de 2,40 + 1,60 (un resto por placa) = 12, y las dos angostas
        // 2 + 2 tiras, de a tres: 2; 14. De 2,60 m, 6 + 6 + 2 = 14. De 3,00 m, 6 + ⌈6 / 3⌉ = 8, angostas
        // 2 + ⌈2 / 3⌉ = 3 tiras, 1 placa: 9 (32,4 m², para 32 m² de paño en dos capas).
        QTest::newRow("pared 3, 4 x 4,0 m: placas") << "" << "P3:16/4" << "Placa estándar 12,5 mm" << "1,20 x 3,00 m" << 9.0;
        // Pared 8 (doble placa, 4 capas), 4 x 4,0 m: de 3,00 m, doce columnas de 3,00 + 1,00 (tres restos
        // por placa): 12 + 4 = 16, y las cuatro angostas 4 + ⌈4 / 3⌉ = 6 tiras, 2 placas: 18. De 2,60 m,
        // 12 + 12 + ⌈8 / 3⌉ = 27; de 2,40 m, 27. Se piden 18 de 3,00 m.
        QTest::newRow("pared 8, 4 x 4,0 m: placas") << "" << "P8:16/4" << "Placa estándar 12,5 mm" << "1,20 x 3,00 m" << 18.0;
        // Revestimiento 101 (una capa), 5 x 4,0 m: de 3,00 m, cuatro columnas de 3,00 + 1,00: 4 + ⌈4 / 3⌉
        // = 6 y la angosta de 0,20 m, 3,00 + 1,00: 2 tiras, 1 placa: 7 (25,2 m²). De 2,60 m, 4 + 4 + 1 = 9
        // (28,08 m²); de 2,40 m, 9 (25,92 m²).
        QTest::newRow("revestimiento 101, 5 x 4,0 m: placas") << "" << "R101:20/5" << "Placa estándar 12,5 mm" << "1,20 x 3,00 m" << 7.0;
        // Un catálogo sin las tablas de placas las pide por m² de 1,20 x 2,40 m como siempre: ⌈21,84 / 2,88⌉ = 8.
        QTest::newRow("pared 3, 4 x 2,6 m: placas sin tablas") << "sinplacas" << "P3:10.4/4" << "Placa estándar 12,5 mm" << "1,20 x 2,40 m" << 8.0;
        // Las placas RH no tienen otros largos: pared 13 (RH, 2,1 m² por m²), 4 x 2,6 m, 8 de 2,40 m.
        QTest::newRow("pared 13, 4 x 2,6 m: placas RH") << "" << "P13:10.4/4" << "Placa RH 12,5 mm" << "1,20 x 2,40 m" << 8.0;

        // Obras de varias partidas.
        const QString cinco = QStringLiteral("P3:10.4/4;P3:10.4/4;P3:10.4/4;P3:10.4/4;P3:10.4/4");
        // Cinco paredes 3 de 4 x 2,6 m: 5 x 11 = 55 montantes de 2,60 m; 10 soleras de 4 m, una barra de
        // 4,00 m cada una. Con barras de 2,60 m: 10 de 2,60 m y 10 de 1,40 m, que no se juntan: 20.
        QTest::newRow("cinco paredes 3: montantes") << "" << cinco << "Montante 70 mm" << "barra de 2,60 m" << 55.0;
        QTest::newRow("cinco paredes 3: soleras") << "" << cinco << "Solera 70 mm" << "barra de 4,00 m" << 10.0;
        QTest::newRow("cinco paredes 3: soleras de 2,60 m") << "260" << cinco << "Solera 70 mm" << "barra de 2,60 m" << 20.0;
        // Lo que sobra de una partida sirve a otra: soleras de 1,5 m (pared de 1,5 x 2,6 m) y de 1,0 m
        // (pared de 1 x 2,6 m). Solas piden 2 barras de 2,60 m (1,5 + 1,5 no entra) y 1 (1,0 + 1,0);
        // juntas, 1,5 + 1,0 dos veces: 2 barras.
        // Las placas de cada pared se cortan en ella: cinco paredes 3 de 4 x 2,6 m, 5 x 7 de 2,60 m.
        QTest::newRow("cinco paredes 3: placas") << "" << cinco << "Placa estándar 12,5 mm" << "1,20 x 2,60 m" << 35.0;
        QTest::newRow("dos paredes 3: soleras juntas") << "260" << "P3:3.9/1.5;P3:2.6/1" << "Solera 70 mm" << "barra de 2,60 m" << 2.0;
    }

    // La obra por la orden --materiales y por su ventana, y la página del cálculo para una sola partida.
    void casos()
    {
        QFETCH(QString, catalogo);
        QFETCH(QString, obra);
        QFETCH(QString, material);
        QFETCH(QString, medida);
        QFETCH(double, cantidad);
        CatalogoEnviado cat(catalogo == u"260"         ? kSolo260
                            : catalogo == u"sinplacas" ? QStringLiteral("DROP TABLE PlacasVenta; DROP TABLE DisposicionPlacas;")
                                                       : QString());
        Obra o;
        o.nombre = QStringLiteral("Caso");
        o.partidas = partidas(obra);

        QCOMPARE(cantidadCsv(csvOrden(cat.carpeta(), o), material, medida), cantidad);

        Conexion cn;
        cn.abrir(cat.archivo());
        VentanaObra ventana(cn);
        for (const Partida &p : o.partidas)
            ventana.agregarPartida(p);
        QCOMPARE(cantidadCsv(csvMateriales(ventana.materiales()), material, medida), cantidad);
        // La lista de cortes pide las mismas barras que la tabla.
        for (const CortesPerfil &c : ventana.cortes())
            if (c.material == material)
                QCOMPARE(double(c.totalBarras()), cantidad);

        if (o.partidas.size() == 1 && o.partidas[0].familia != Familia::Cielorrasos) {
            prueba::Mensajes mensajes;
            QCOMPARE(cantidadEnPagina(cat.carpeta(), o.partidas[0], material, medida), cantidad);
        }
    }

    // Un catálogo sin las tablas de piezas (con el formato de siempre) calcula como siempre: los
    // montantes por m² en barras de 2,60 m. Pared 8 de 4 x 4,0 m: 16 m² x 2,7 m / 2,6 m = 16,6 -> 17.
    void catalogoSinPiezas()
    {
        CatalogoEnviado cat(QStringLiteral("DROP TABLE LargosVenta; DROP TABLE DisposicionPerfiles;"));
        Obra o;
        o.partidas = {partida(QStringLiteral("P"), 8, 16, 4)};
        const QString csv = csvOrden(cat.carpeta(), o);
        QCOMPARE(cantidadCsv(csv, QStringLiteral("Montante 70 mm"), QStringLiteral("barra de 2,60 m")), 17.0);
        Conexion cn;
        cn.abrir(cat.archivo());
        VentanaObra ventana(cn);
        ventana.agregarPartida(o.partidas[0]);
        QVERIFY(ventana.cortes().empty());
        prueba::Mensajes mensajes;
        QCOMPARE(cantidadEnPagina(cat.carpeta(), o.partidas[0], QStringLiteral("Montante 70 mm"), QStringLiteral("barra de 2,60 m")), 17.0);
    }

    // Un catálogo puede venir de cualquiera: reglas sin sentido no cuelgan ni cortan el programa, el
    // sistema se calcula por m² como si no las tuviera (pared 8, 16 m²: 17 montantes de 2,60 m).
    void reglasSinSentido_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<double>("superficie");
        QTest::addColumn<double>("largo");
        QTest::newRow("separación nula") << "UPDATE DisposicionPerfiles SET Separacion = 0;" << 16.0 << 4.0;
        QTest::newRow("solape más largo que la barra") << "UPDATE DisposicionPerfiles SET Solape = 5;" << 16.0 << 4.0;
        QTest::newRow("largo de venta que no es número") << "UPDATE LargosVenta SET Largo = 'dos';" << 16.0 << 4.0;
        QTest::newRow("un millón de estructuras") << "UPDATE DisposicionPerfiles SET Cantidad = 1000000;" << 16.0 << 4.0;
        QTest::newRow("disposición desconocida") << "UPDATE DisposicionPerfiles SET Disposicion = 'diagonal';" << 16.0 << 4.0;
        // Una disposición de cielorraso no tiene sentido en una pared: sus montantes quedan por m².
        QTest::newRow("disposición de cielorraso en una pared")
            << "UPDATE DisposicionPerfiles SET Disposicion = 'cruzada' WHERE Id_TemplateCalculo = 8 AND Producto = 'Montante 70 mm';" << 16.0 << 4.0;
        // Una pared de 999,99 m² y 1 cm de largo tendría 100 km de alto: demasiadas piezas para contarlas.
        QTest::newRow("paño imposible") << "" << 999.99 << 0.01;
    }

    void reglasSinSentido()
    {
        QFETCH(QString, sql);
        QFETCH(double, superficie);
        QFETCH(double, largo);
        // Sin CHECK que la detenga: un catálogo ajeno no tiene por qué traerlo.
        CatalogoEnviado cat(sql.isEmpty() ? QString()
                                          : QStringLiteral("PRAGMA ignore_check_constraints = ON; ") + sql);
        Conexion cn;
        cn.abrir(cat.archivo());
        const std::vector<CantidadMaterial> m = *materialesPartida(cn, partida(QStringLiteral("P"), 8, superficie, largo));
        const auto montante = std::find_if(m.begin(), m.end(), [](const CantidadMaterial &c) { return c.material == u"Montante 70 mm"; });
        QVERIFY(montante != m.end());
        QVERIFY(montante->piezasMm.empty());
        QCOMPARE(montante->medida, QStringLiteral("barra de 2,60 m"));
        // Por m²: la superficie por 2,7 m y por 2,60 m de barra.
        QCOMPARE(std::ceil(montante->cantidad - 1e-9), std::ceil(superficie * 2.7 / 2.6 - 1e-9));
    }

    // Las tablas de placas de un catálogo ajeno pueden traer cualquier cosa: la placa de la pared 3 de
    // 4 x 2,6 m vuelve a pedirse por m², ⌈2,1 x 10,4 / 2,88⌉ = 8 de 1,20 x 2,40 m, sin cortar nada.
    void placasSinSentido_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("capas nulas") << "UPDATE DisposicionPlacas SET Capas = 0;";
        QTest::newRow("capas que no son un entero") << "UPDATE DisposicionPlacas SET Capas = 'dos';";
        QTest::newRow("tasa en una columna que la fila no tiene") << "UPDATE DisposicionPlacas SET Tasa = 'NoEsta';";
        QTest::newRow("tasa que no es número") << "UPDATE DisposicionPlacas SET Tasa = 'Placa2M2'; "
                                                  "UPDATE ParedesCalculo SET Placa2M2 = 'mucho' WHERE Id = 3;";
        QTest::newRow("ancho nulo") << "UPDATE PlacasVenta SET Ancho = 0;";
        QTest::newRow("dos anchos de una placa") << "UPDATE PlacasVenta SET Ancho = 0.6 WHERE Largo = 3.0;";
        QTest::newRow("largo que no es número") << "UPDATE PlacasVenta SET Largo = 'dos';";
        QTest::newRow("sin largos de venta") << "DELETE FROM PlacasVenta;";
    }

    void placasSinSentido()
    {
        QFETCH(QString, sql);
        CatalogoEnviado cat(QStringLiteral("PRAGMA ignore_check_constraints = ON; ") + sql);
        Conexion cn;
        cn.abrir(cat.archivo());
        const std::vector<CantidadMaterial> m = *materialesPartida(cn, partida(QStringLiteral("P"), 3, 10.4, 4));
        const auto placa = std::find_if(m.begin(), m.end(), [](const CantidadMaterial &c) { return c.material == u"Placa estándar 12,5 mm"; });
        QVERIFY(placa != m.end());
        QCOMPARE(placa->medida, QStringLiteral("1,20 x 2,40 m"));
        QCOMPARE(std::ceil(placa->cantidad - 1e-9), 8.0);
        prueba::Mensajes mensajes;
        QCOMPARE(cantidadEnPagina(cat.carpeta(), partida(QStringLiteral("P"), 3, 10.4, 4), QStringLiteral("Placa estándar 12,5 mm"),
                                  QStringLiteral("1,20 x 2,40 m")),
                 8.0);
    }

    // Todos los sistemas enviados con perfiles por piezas, a varias alturas hasta la máxima de cada
    // uno y varios largos (y los cielorrasos de junta tomada en locales de varias medidas): las piezas
    // salen de la disposición de cada sistema (escrita aquí aparte, de sus textos) y caben en las
    // barras que pide su línea.
    void piezasCabenEnLasBarras()
    {
        Conexion cn;
        cn.abrir(QStringLiteral(TABICOR_DIR_COMPILACION "/Tabicor.db"));
        struct Sistema
        {
            QString familia;
            qlonglong id;
            double separacion;
            double maxima;
        };
        std::vector<Sistema> sistemas;
        for (Recordset rs = cn.consultar(QStringLiteral("SELECT Id, Separacion, AlturaMaxima FROM ParedesImpresion")); !rs.eof(); rs.moveNext())
            sistemas.push_back({QStringLiteral("P"), rs.campo(0).toLongLong(), rs.campo(1).toDouble(), rs.campo(2).toDouble()});
        // Los revestimientos no tienen altura máxima en su fila: se prueban hasta 5 m.
        for (Recordset rs = cn.consultar(QStringLiteral("SELECT ID, SeparacionEst FROM RevestimientosImpresion")); !rs.eof(); rs.moveNext())
            sistemas.push_back({QStringLiteral("R"), rs.campo(0).toLongLong(), rs.campo(1).toDouble(), 5.0});
        QVERIFY(sistemas.size() >= 35);

        // Las capas de placa de cada sistema y su tasa, del catálogo; la tasa es las capas por 1,05.
        std::map<QString, std::map<QString, std::pair<int, double>>> capas;
        QStringList fallas;
        for (const Sistema &s : sistemas) {
            const QString tabla = s.familia == u"P" ? QStringLiteral("ParedesCalculo") : QStringLiteral("RevestimientosCalculo");
            Recordset d = cn.consultar(QStringLiteral("SELECT Producto, Tasa, Capas FROM DisposicionPlacas WHERE Id_TemplateCalculo = "
                                                      "(SELECT Id_TemplateCalculo FROM %1 WHERE Id = ?)").arg(tabla),
                                       {s.id});
            for (; !d.eof(); d.moveNext()) {
                const QString columna = textoValor(d.campo(1));
                QVERIFY(columna == u"PlacaM2" || columna == u"Placa2M2");
                const double tasa = cn.evaluar(QStringLiteral("SELECT %1 FROM %2 WHERE Id = %3").arg(columna, tabla).arg(s.id)).toDouble();
                const int n = d.campo(2).toInt();
                if (std::abs(tasa - n * 1.05) > 1e-9)
                    fallas << QStringLiteral("%1%2: %3 capas y una tasa de %4").arg(s.familia).arg(s.id).arg(n).arg(tasa);
                capas[s.familia + QString::number(s.id)][textoValor(d.campo(0))] = {n, tasa};
            }
        }
        int lineas = 0;
        int placas = 0;
        for (const Sistema &s : sistemas) {
            std::vector<double> alturas{2.4, 2.6, 2.75, 3.0, 3.5, 4.0, 4.6, 6.3, s.maxima};
            alturas.erase(std::remove_if(alturas.begin(), alturas.end(), [&](double h) { return h > s.maxima; }), alturas.end());
            for (const double h : alturas) {
                for (const double largo : {0.35, 1.2, 2.45, 4.0, 7.3}) {
                    const double superficie = std::round(h * largo * 100) / 100;
                    const std::vector<CantidadMaterial> materiales = *materialesPartida(cn, partida(s.familia, s.id, superficie, largo));
                    const QString caso = QStringLiteral("%1%2 %3 x %4").arg(s.familia).arg(s.id).arg(largo).arg(superficie / largo);
                    const int altoMm = static_cast<int>(std::lround(superficie / largo * 1000));
                    const int largoMm = static_cast<int>(std::lround(largo * 1000));
                    // De los textos: las paredes 18 y 24 son dos estructuras; los montantes de 23 y 25 van
                    // enteros; los montantes se empalman con 0,30 m de solape, el CD con uniones, el Omega a tope.
                    const int estructuras = s.familia == u"P" && (s.id == 18 || s.id == 24) ? 2 : 1;
                    const bool enteros = s.familia == u"P" && (s.id == 23 || s.id == 25);
                    const int sepMm = static_cast<int>(std::lround(s.separacion * 1000));
                    const long long verticales = ((largoMm + sepMm - 1) / sepMm + 1) * estructuras;
                    std::map<QString, std::vector<Tendido>> esperado;
                    for (const CantidadMaterial &m : materiales) {
                        if (m.material.startsWith(QStringLiteral("Montante")))
                            esperado[m.material] = {{verticales, altoMm, 300, enteros}};
                        else if (m.material.startsWith(QStringLiteral("Perfil CD")) || m.material.startsWith(QStringLiteral("Perfil Omega")))
                            esperado[m.material] = {{verticales, altoMm, 0, false}};
                        else if (m.material.startsWith(QStringLiteral("Solera")) || m.material.startsWith(QStringLiteral("Perfil UD")))
                            esperado[m.material] = {{2LL * estructuras, largoMm, 0, false}};
                    }
                    lineas += comprobarPiezas(caso, materiales, esperado, fallas);
                    placas += comprobarPlacas(caso, materiales, capas[s.familia + QString::number(s.id)], largoMm, altoMm, fallas);
                }
            }
        }

        // Cielorrasos de junta tomada en locales de largo x ancho (la superficie y el perímetro que los
        // dan). Las líneas centradas de una trama: ⌊lado / s⌋ fajas enteras y, si sobra, dos bordes; las
        // líneas son las fajas menos una.
        const auto centradas = [](int ladoMm, int sepMm) -> long long { return ladoMm % sepMm == 0 ? ladoMm / sepMm - 1 : ladoMm / sepMm; };
        struct Trama
        {
            qlonglong id;
            int principal; // mm; 0 si no hay
            int cruzada;
            int omega;     // Omega con uno junto a cada muro
            QString perfil;
            QString perimetro;
            int solape;
        };
        const std::vector<Trama> tramas{
            {201, 1200, 400, 0, QStringLiteral("Perfil CD 60 x 27 mm"), QStringLiteral("Perfil UD 28 x 27 mm"), 0},
            {202, 1200, 400, 0, QStringLiteral("Perfil CD 60 x 27 mm"), QStringLiteral("Perfil UD 28 x 27 mm"), 0},
            {203, 1000, 400, 0, QStringLiteral("Perfil CD 60 x 27 mm"), QStringLiteral("Perfil UD 28 x 27 mm"), 0},
            {204, 500, 0, 0, QStringLiteral("Perfil CD 60 x 27 mm"), QStringLiteral("Perfil UD 28 x 27 mm"), 0},
            {205, 1200, 400, 0, QStringLiteral("Perfil CD 60 x 27 mm"), QStringLiteral("Perfil UD 28 x 27 mm"), 0},
            {206, 1000, 400, 0, QStringLiteral("Perfil CD 60 x 27 mm"), QStringLiteral("Perfil UD 28 x 27 mm"), 0},
            {207, 1200, 400, 0, QStringLiteral("Perfil CD 60 x 27 mm"), QStringLiteral("Perfil UD 28 x 27 mm"), 0},
            {208, 1200, 400, 0, QStringLiteral("Montante 35 mm"), QStringLiteral("Solera 35 mm"), 300},
            {209, 0, 0, 400, QStringLiteral("Perfil Omega 70 x 13 mm"), QString(), 0},
        };
        for (const Trama &t : tramas) {
            for (const auto &[largoMm, anchoMm] : std::vector<std::pair<int, int>>{{1100, 900}, {4000, 3000}, {6000, 5000}, {10300, 7100}, {16000, 12500}}) {
                Partida p = partida(QStringLiteral("C"), t.id, largoMm / 1000.0 * anchoMm / 1000.0, 2 * (largoMm + anchoMm) / 1000.0);
                p.tipoCielorraso = TipoCielorraso::JuntaTomada;
                const std::vector<CantidadMaterial> materiales = *materialesPartida(cn, p);
                const QString caso = QStringLiteral("J%1 %2 x %3 mm").arg(t.id).arg(largoMm).arg(anchoMm);
                std::map<QString, std::vector<Tendido>> esperado;
                std::vector<Tendido> &perfil = esperado[t.perfil];
                if (t.principal)
                    perfil.push_back({centradas(anchoMm, t.principal), largoMm, t.solape, false});
                if (t.cruzada)
                    perfil.push_back({centradas(largoMm, t.cruzada), anchoMm, t.solape, false});
                if (t.omega)
                    perfil.push_back({(anchoMm + t.omega - 1) / t.omega + 1, largoMm, 0, false});
                if (!t.perimetro.isEmpty())
                    esperado[t.perimetro] = {{2, largoMm, 0, false}, {2, anchoMm, 0, false}};
                const int contadas = comprobarPiezas(caso, materiales, esperado, fallas);
                if (contadas != static_cast<int>(esperado.size()))
                    fallas << QStringLiteral("%1: %2 líneas por piezas, se esperaban %3").arg(caso).arg(contadas).arg(esperado.size());
                lineas += contadas;
            }
        }
        QVERIFY(lineas > 600);
        QVERIFY(placas > 300);
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.mid(0, 20).join(u'\n')));
    }

    // La lista de cortes de una obra de tres partidas (una pared, un revestimiento y un cielorraso): en la ventana, en el papel y en el CSV, cada
    // pieza de cada partida una vez, y tantas barras como pide la tabla.
    // Una pared con un cielorraso 208: sus velas de suspensión son del mismo montante pero la tabla
    // las pide por m². La lista de cortes pide las mismas barras que la tabla y dice cuáles no corta.
    void listaCortesConVelas()
    {
        CatalogoEnviado cat;
        Conexion cn;
        cn.abrir(cat.archivo());
        VentanaObra ventana(cn);
        ventana.show();
        ventana.agregarPartida(partida(QStringLiteral("P"), 1, 10.4, 4, QStringLiteral("Tabique")));
        Partida cielorraso = partida(QStringLiteral("C"), 208, 12, 14, QStringLiteral("Cielorraso"));
        cielorraso.tipoCielorraso = TipoCielorraso::JuntaTomada;
        ventana.agregarPartida(cielorraso);
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        ventana.activateWindow();
        QTest::keyClick(&ventana, Qt::Key_L, Qt::AltModifier);
        ListaCortes &lista = ventana.listaCortes();
        QTRY_VERIFY(lista.isVisible());

        int sinCortar = 0;
        int pedidas = 0;
        for (int t = 0; t < lista.arbCortes->topLevelItemCount(); ++t) {
            const QTreeWidgetItem *perfil = lista.arbCortes->topLevelItem(t);
            const QString titulo = perfil->text(0);
            const QString nombre = titulo.left(titulo.lastIndexOf(QStringLiteral(": ")));
            const double enLista = titulo.section(QStringLiteral(": "), -1).toDouble();
            pedidas += static_cast<int>(enLista);
            const auto m = std::find_if(ventana.materiales().begin(), ventana.materiales().end(), [&](const MaterialObra &m) {
                return m.material + QStringLiteral(" (") + m.medida + u')' == nombre;
            });
            QVERIFY2(m != ventana.materiales().end(), qPrintable(titulo));
            QCOMPARE(enLista, m->cantidad);
            // Las barras que se ven más las que dice sin cortar son las del título.
            int barras = 0;
            for (int b = 0; b < perfil->childCount(); ++b) {
                if (perfil->child(b)->text(0) == QStringLiteral("Sin cortar")) {
                    const int n = perfil->child(b)->text(1).section(u' ', 1, 1).toInt();
                    QVERIFY2(n > 0 && perfil->child(b)->text(1).contains(QStringLiteral("por m² y no por piezas")),
                             qPrintable(perfil->child(b)->text(1)));
                    sinCortar += n;
                    barras += n;
                } else {
                    ++barras;
                }
            }
            QCOMPARE(double(barras), enLista);
        }
        QVERIFY(sinCortar > 0);
        QVERIFY2(lista.lblResumen->text().contains(QStringLiteral("%1 barras en total").arg(pedidas)), qPrintable(lista.lblResumen->text()));

        // El papel y el CSV dicen lo mismo.
        ImpresoraGrabadora imp;
        double margen = 1.0;
        imprimirObra(imp, margen, ventana.datosInforme());
        QStringList impresos;
        for (const auto &op : imp.textos())
            impresos << op.texto;
        QVERIFY2(impresos.filter(QStringLiteral("por m² y no por piezas")).size() == 1, qPrintable(impresos.join(u'\n')));
        QCOMPARE(csvCortes(ventana.cortes(), {}).count(QStringLiteral("sin cortar;")), qsizetype(1));

        // Exportada como .xlsx desde la lista: una fila por pieza, con su partida y su largo como
        // número, y una por las barras sin cortar.
        QTemporaryDir dir;
        const QString libro = dir.filePath(QStringLiteral("cortes.xlsx"));
        lista.elegirArchivo = [&](const QString &) { return libro; };
        QTest::mouseClick(lista.cmdExportar, Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(libro));
        QFile fl(libro);
        QVERIFY(fl.open(QIODevice::ReadOnly));
        const HojaLeida leida = leerHojaXlsx(fl.readAll(), QStringLiteral("cortes.xlsx"));
        QCOMPARE(leida.filas.front(), (QStringList{"Perfil", "Barra", "Largo de barra", "Partida", "Pieza", "Sobrante"}));
        long long mmEsperados = 0, mmLeidos = 0;
        size_t piezas = 0, filasSinCortar = 0;
        for (const CortesPerfil &c : ventana.cortes())
            for (const Barra &b : c.barras)
                for (const Pieza &p : b.piezas) {
                    mmEsperados += p.largoMm;
                    ++piezas;
                }
        for (size_t i = 1; i < leida.filas.size(); ++i) {
            const QStringList &f = leida.filas[i];
            if (f.value(1).endsWith(QStringLiteral(" sin cortar"))) {
                ++filasSinCortar;
                continue;
            }
            QVERIFY2(f.value(3) == QStringLiteral("Tabique") || f.value(3) == QStringLiteral("Cielorraso"), qPrintable(f.join(u'|')));
            mmLeidos += std::lround(f.value(4).toDouble() * 1000);
        }
        QCOMPARE(filasSinCortar, size_t(1));
        QCOMPARE(leida.filas.size(), piezas + 2);
        QCOMPARE(mmLeidos, mmEsperados);
        ventana.preguntarGuardar = [](const QString &) { return QMessageBox::Discard; };
    }

    void listaCortesDeUnaObra()
    {
        CatalogoEnviado cat;
        Conexion cn;
        cn.abrir(cat.archivo());
        VentanaObra ventana(cn);
        ventana.show();
        ventana.agregarPartida(partida(QStringLiteral("P"), 8, 16, 4, QStringLiteral("Tabique alto")));
        // Un cielorraso de 6 x 5 m: su CD se corta junto con el del revestimiento.
        Partida cielorraso = partida(QStringLiteral("C"), 203, 30, 22, QStringLiteral("Cielorraso living"));
        cielorraso.tipoCielorraso = TipoCielorraso::JuntaTomada;
        ventana.agregarPartida(cielorraso);
        ventana.agregarPartida(partida(QStringLiteral("R"), 101, 25, 5, QStringLiteral("Revestimiento hall")));
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));

        // Con Alt+L desde la ventana de la obra.
        QTest::keyClick(&ventana, Qt::Key_L, Qt::AltModifier);
        ListaCortes &lista = ventana.listaCortes();
        QTRY_VERIFY(lista.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&lista));

        // Cada pieza de cada partida, una vez, en el árbol que se ve.
        std::map<QString, std::vector<int>> esperadas; // perfil -> piezas de todas las partidas
        for (const Partida &p : ventana.obra().partidas) {
            const std::vector<CantidadMaterial> materiales = *materialesPartida(cn, p);
            for (const CantidadMaterial &m : materiales)
                for (const int mm : m.piezasMm)
                    esperadas[m.material + QStringLiteral(" (") + m.medida + u')'].push_back(mm);
        }
        QCOMPARE(lista.arbCortes->topLevelItemCount(), static_cast<int>(esperadas.size()));
        QCOMPARE(esperadas.size(), ventana.cortes().size());
        for (int t = 0; t < lista.arbCortes->topLevelItemCount(); ++t) {
            const QTreeWidgetItem *perfil = lista.arbCortes->topLevelItem(t);
            const QString titulo = perfil->text(0);
            const QString nombre = titulo.left(titulo.lastIndexOf(QStringLiteral(": ")));
            QVERIFY2(esperadas.count(nombre), qPrintable(titulo));
            std::vector<int> vistas;
            for (int b = 0; b < perfil->childCount(); ++b)
                for (const QString &pieza : perfil->child(b)->text(1).split(QStringLiteral("; "))) {
                    QVERIFY2(pieza.startsWith(QStringLiteral("Tabique alto: ")) || pieza.startsWith(QStringLiteral("Cielorraso living: "))
                                 || pieza.startsWith(QStringLiteral("Revestimiento hall: ")),
                             qPrintable(pieza));
                    vistas.push_back(static_cast<int>(std::lround(QLocale().toDouble(pieza.section(QStringLiteral(": "), 1).chopped(2)) * 1000)));
                }
            std::vector<int> e = esperadas[nombre];
            std::sort(e.begin(), e.end());
            std::sort(vistas.begin(), vistas.end());
            QCOMPARE(vistas, e);
            // Sus barras son las de la tabla de materiales.
            const double pedidas = titulo.section(QStringLiteral(": "), -1).toDouble();
            QCOMPARE(double(perfil->childCount()), pedidas);
            bool enTabla = false;
            for (const MaterialObra &m : ventana.materiales())
                if (m.material + QStringLiteral(" (") + m.medida + u')' == nombre) {
                    QCOMPARE(m.cantidad, pedidas);
                    enTabla = true;
                }
            QVERIFY(enTabla);
        }
        const QImage captura = lista.grab().toImage();
        QVERIFY(!captura.isNull());
        if (qEnvironmentVariableIsSet("TABICOR_CAPTURAS"))
            captura.save(qEnvironmentVariable("TABICOR_CAPTURAS") + QStringLiteral("/lista_cortes.png"));

        // El papel: el informe de la obra imprime su lista de cortes, una línea por barra, después de las partidas.
        const DatosInformeObra datos = ventana.datosInforme();
        ImpresoraGrabadora imp;
        double margen = 1.0;
        imprimirObra(imp, margen, datos);
        QStringList impresos;
        for (const auto &op : imp.textos())
            impresos << op.texto;
        const qsizetype seccion = impresos.indexOf(QStringLiteral("3.  Lista de cortes"));
        QVERIFY2(seccion > 0, qPrintable(impresos.join(u'\n')));
        int barrasPapel = 0;
        std::map<QString, int> piezasPapel; // partida -> piezas impresas
        for (qsizetype i = seccion; i < impresos.size(); ++i)
            if (impresos[i].startsWith(QStringLiteral("Barra "))) {
                ++barrasPapel;
                for (const QString &pieza : impresos[i].section(QStringLiteral(": "), 1).section(QStringLiteral("; sobran"), 0, 0).split(QStringLiteral(" + ")))
                    ++piezasPapel[pieza.left(pieza.lastIndexOf(u' ', pieza.size() - 3))];
            }
        int barras = 0;
        for (const CortesPerfil &c : ventana.cortes())
            barras += c.totalBarras();
        QCOMPARE(barrasPapel, barras);
        std::map<QString, int> piezasPartida;
        for (const Partida &p : ventana.obra().partidas) {
            const std::vector<CantidadMaterial> materiales = *materialesPartida(cn, p);
            for (const CantidadMaterial &m : materiales)
                piezasPartida[p.nombre] += static_cast<int>(m.piezasMm.size());
        }
        QCOMPARE(piezasPapel, piezasPartida);
        if (qEnvironmentVariableIsSet("TABICOR_CAPTURAS")) {
            QPrinter pdf(QPrinter::HighResolution);
            pdf.setOutputFormat(QPrinter::PdfFormat);
            pdf.setOutputFileName(qEnvironmentVariable("TABICOR_CAPTURAS") + QStringLiteral("/informe_obra.pdf"));
            ImpresoraQt papel;
            papel.setDestinoDispositivo(&pdf);
            imprimirObra(papel, margen, datos);
            papel.terminarDispositivo();
        }

        // El CSV: escrito entero, una línea por pieza.
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("cortes.csv"));
        lista.elegirArchivo = [&](const QString &) { return ruta; };
        QTest::mouseClick(lista.cmdExportar, Qt::LeftButton);
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString csv = QString::fromUtf8(f.readAll());
        size_t piezas = 0;
        for (const auto &[_, v] : esperadas)
            piezas += v.size();
        QCOMPARE(static_cast<size_t>(csv.count(u'\n')), piezas + 1);
        QVERIFY(csv.contains(QStringLiteral("Perfil;Barra;Largo de barra;Partida;Pieza;Sobrante\n")));
        QVERIFY(csv.contains(QStringLiteral(";Tabique alto;4,00;")));
    }

    // Cortar juntas nunca pide más que cada partida por su lado, y nunca menos barras que metros.
    void cortarJuntasNoPideDeMas_data()
    {
        QTest::addColumn<QList<int>>("primera");
        QTest::addColumn<QList<int>>("segunda");
        QTest::addColumn<int>("barras");
        // Barra de 2600 mm. 1500 + 1500 no entra: 2 barras; 1000 + 1000: 1; juntas 1500 + 1000 dos veces: 2.
        QTest::newRow("el sobrante de una sirve a la otra") << QList<int>{1500, 1500} << QList<int>{1000, 1000} << 2;
        // Piezas que llenan la barra justo: 1300 + 1300 = 2600, sin un milímetro de más.
        QTest::newRow("justas") << QList<int>{1300} << QList<int>{1300} << 1;
        // Ninguna se junta: 2000 y 2000.
        QTest::newRow("ninguna se junta") << QList<int>{2000} << QList<int>{2000} << 2;
    }

    void cortarJuntasNoPideDeMas()
    {
        QFETCH(QList<int>, primera);
        QFETCH(QList<int>, segunda);
        QFETCH(int, barras);
        const auto item = [](const QList<int> &piezas) {
            CantidadMaterial m;
            m.material = QStringLiteral("Solera 70 mm");
            m.medida = QStringLiteral("barra de 2,60 m");
            m.piezasMm.assign(piezas.begin(), piezas.end());
            m.largoBarraMm = 2600;
            m.cantidad = contarBarras(m.piezasMm, 2600);
            return m;
        };
        const std::vector<std::vector<CantidadMaterial>> obra{{item(primera)}, {item(segunda)}};
        const auto cortes = cortesObra(obra);
        QCOMPARE(cortes.size(), size_t(1));
        QCOMPARE(cortes[0].totalBarras(), barras);
        QVERIFY(cortes[0].totalBarras() <= cortes[0].porSeparado);
        const auto tabla = consolidar(obra);
        QCOMPARE(tabla[0].cantidad, double(barras));
        QCOMPARE(tabla[0].porSeparado, double(cortes[0].porSeparado));
    }
};

QTEST_MAIN(PruebaPiezas)
#include "test_piezas.moc"
