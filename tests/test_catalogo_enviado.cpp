// El catálogo como se entrega (Tabicor.db junto al programa): lo que el programa da por cierto de
// sus filas, cada camino que pueden ofrecer las cadenas de preguntas, cada plantilla llenada y
// evaluada, cada cantidad contra la tasa de referencia que declara (data/referencias.tsv), cada
// material que nombra una especificación, presente en su tabla, y las cantidades de tres sistemas
// resueltas a mano con los consumos publicados.
#include "apoyo/apoyo_nucleo.h"
#include "apoyo/catalogo_enviado.h"

#include "calc/entrada_numerica.h"
#include "calc/plantilla.h"
#include "calc/tabla_materiales.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "print/documentos.h"
#include "results/busqueda.h"
#include "results/hoja_sistema.h"
#include "selection/cadenas.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>

using namespace tabicor;
using tabicor::Familia;
using namespace prueba;

Q_DECLARE_METATYPE(tabicor::Familia)

namespace {

// Un texto llenado no guarda ningún marcador: ningún "|", y ningún "@" salvo el de la dirección de
// correo del cierre, que tiene que ser la última "@" y estar seguida de "tabicor".
bool quedanMarcas(const QString &texto)
{
    if (texto.contains(u'|'))
        return true;
    const qsizetype arroba = texto.indexOf(u'@');
    if (arroba < 0)
        return false;
    return arroba != texto.lastIndexOf(u'@')
           || texto.mid(arroba + 1, 7).compare(QStringLiteral("tabicor"), Qt::CaseInsensitive) != 0;
}

// La cantidad a pedir al final de una celda de pedido llenada ("...: 12 u."), o -1.
int cantidadPedido(const QString &pedido)
{
    static const QRegularExpression re(QStringLiteral(": (\\d+) u\\.$"));
    const QRegularExpressionMatch m = re.match(pedido);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Tasa de referencia de cada columna de cálculo de cada sistema: tabla, sistema, columna -> tasa.
struct Referencia
{
    double tasa = 0;
    QString fuente;
};
using Referencias = std::map<QString, Referencia>;

QString claveReferencia(const QString &tabla, const QString &id, const QString &columna)
{
    return tabla + u'/' + id + u'/' + columna;
}

Referencias leerReferencias(QString *error)
{
    Referencias refs;
    QFile f(QStringLiteral(TABICOR_DIR_FUENTES "/data/referencias.tsv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = f.errorString();
        return refs;
    }
    int n = 0;
    while (!f.atEnd()) {
        ++n;
        const QString linea = QString::fromUtf8(f.readLine()).trimmed();
        if (linea.isEmpty() || linea.startsWith(u'#'))
            continue;
        const QStringList c = linea.split(u'\t');
        bool ok = false;
        const double tasa = c.value(3).toDouble(&ok);
        if (c.size() != 5 || !ok || tasa <= 0) {
            *error = QStringLiteral("línea %1 mal formada: %2").arg(n).arg(linea);
            return refs;
        }
        refs[claveReferencia(c[0], c[1], c[2])] = {tasa, c[4]};
    }
    return refs;
}

// Cada camino de una cadena, eligiendo por turno cada elemento de cada lista, como lo harían las
// listas de la ventana.
class Recorrido
{
public:
    Recorrido(const Conexion &cn, Familia familia) : m_cn(cn), m_cadena(seleccion::cadena(familia)) {}

    void recorrer() { elegir(0, QStringList(), QStringList()); }

    QStringList fallas;
    std::map<QString, QSet<qlonglong>> alcanzados; // sistemas encontrados, por tabla
    // Cada pregunta en el orden de la cadena: cuántas veces se llena a lo largo de todos los caminos
    // y en cuántas de ellas ofrece una sola respuesta (una pregunta que no elige).
    std::vector<std::pair<QString, std::pair<int, int>>> llenados;
    int caminos = 0;

private:
    void elegir(int posicion, QStringList ids, const QStringList &camino)
    {
        const seleccion::Pregunta &p = m_cadena.preguntas[static_cast<size_t>(posicion)];
        const std::vector<seleccion::Item> items =
            seleccion::leerItems(m_cn, p, seleccion::valoresSentencia(m_cadena, posicion, ids));
        if (llenados.size() <= static_cast<size_t>(posicion))
            llenados.emplace_back(p.lista, std::pair{0, 0});
        ++llenados[static_cast<size_t>(posicion)].second.first;
        if (items.size() == 1)
            ++llenados[static_cast<size_t>(posicion)].second.second;
        if (items.empty()) {
            fallas << QStringLiteral("%1 vacía tras «%2»").arg(p.lista, camino.join(QStringLiteral(" > ")));
            return;
        }
        ids << QString();
        for (const seleccion::Item &item : items) {
            ids.last() = item.clave.mid(1);
            const QStringList hasta = QStringList(camino) << item.texto;
            if (posicion + 1 < static_cast<int>(m_cadena.preguntas.size()))
                elegir(posicion + 1, ids, hasta);
            else
                buscar(ids, hasta);
        }
    }

    void buscar(const QStringList &ids, const QStringList &camino)
    {
        QString tabla;
        Recordset rs;
        switch (m_cadena.familia) {
        case Familia::Paredes: {
            const Consulta c = consultaParedes(ids[0], ids[1], ids[3], ids[5], ids[4], ids[2]);
            tabla = QStringLiteral("ParedesImpresion");
            rs = m_cn.consultar(c.sql, c.valores);
            break;
        }
        case Familia::Revestimientos: {
            const Consulta c = consultaRevestimientos(ids[0], ids[1], ids[2], ids[3]);
            tabla = QStringLiteral("RevestimientosImpresion");
            rs = m_cn.consultar(c.sql, c.valores);
            break;
        }
        case Familia::Cielorrasos: {
            const Consulta jt = consultaCielorrasosJT(ids[1]);
            tabla = QStringLiteral("CielorrasoJTImpresion");
            rs = m_cn.consultar(jt.sql, jt.valores);
            if (rs.eof()) {
                const Consulta des = consultaCielorrasosDes(ids[1]);
                tabla = QStringLiteral("CielorrasoDesImpresion");
                rs = m_cn.consultar(des.sql, des.valores);
            }
            break;
        }
        }
        const QString donde = camino.join(QStringLiteral(" > "));
        ++caminos;
        if (rs.eof())
            fallas << QStringLiteral("búsqueda vacía tras «%1»").arg(donde);
        QSet<qlonglong> vistos;
        for (; !rs.eof(); rs.moveNext()) {
            const qlonglong id = rs.campo(QStringLiteral("Id")).toLongLong();
            // El usuario recorre los sistemas uno por uno: el mismo dos veces es una falla.
            if (vistos.contains(id))
                fallas << QStringLiteral("el sistema %1 aparece dos veces tras «%2»").arg(id).arg(donde);
            vistos.insert(id);
            alcanzados[tabla].insert(id);
        }
    }

    const Conexion &m_cn;
    const seleccion::Cadena &m_cadena;
};

} // namespace

class PruebaCatalogoEnviado : public QObject
{
    Q_OBJECT

    Conexion m_cn;

    // Llena una plantilla como lo hace la ventana: valores de campos de la fila dada, expresiones
    // evaluadas por el motor propio del catálogo.
    QString completar(const QString &plantilla, const Recordset &fila, const QString &superficie, bool reparto)
    {
        FuentePlantilla fuente;
        fuente.campo = [&fila](const QString &columna) { return fila.campo(columna); };
        fuente.evaluar = [this](const QString &sql) { return m_cn.evaluar(sql); };
        fuente.superficie = valorNumerico(superficie, separadorDecimal());
        // El largo con que se escribieron las tasas de referencia: superficie / 2,60 m en paredes y
        // revestimientos, 0,4 m de perímetro por m² en cielorrasos (sistemas desde el 200).
        const double m2 = QString(superficie).replace(u',', u'.').toDouble();
        fuente.longitud = fila.campo(0).toLongLong() >= 200 ? m2 * 0.4 : m2 / 2.6;
        QString texto = plantilla;
        completarPlantilla(texto, fuente, reparto);
        return texto;
    }

    // La tabla de materiales llenada de un sistema para una superficie.
    QString grillaCompleta(const QString &impresion, qlonglong id, const QString &superficie)
    {
        const Recordset calculo = filaPorId(m_cn, tablaSistemas(impresion).calculo, id);
        if (calculo.eof())
            return QString();
        const Recordset textos = m_cn.consultar(QStringLiteral("SELECT Grilla FROM TemplatesCalculo WHERE Id = ?"),
                                                {calculo.campo(1)});
        if (textos.eof())
            return QString();
        return completar(textoValor(textos.campo(QStringLiteral("Grilla"))), calculo, superficie, false);
    }

private slots:
    void initTestCase()
    {
        prueba::prepararLocalidad("es_AR");
        const QString ruta = catalogoEnviado();
        QVERIFY2(QFileInfo::exists(ruta), qPrintable(QStringLiteral("no está el catálogo compilado: ") + ruta));
        try {
            m_cn.abrir(ruta);
            for (const TablaSistemas &t : tablasSistemas())
                QVERIFY2(!idsDe(m_cn, t.impresion).empty(), qPrintable(t.impresion + QStringLiteral(" no tiene sistemas")));
        } catch (const ErrorCatalogo &e) {
            QFAIL(qPrintable(e.descripcion()));
        }
    }

    void cleanup() { QLocale::setDefault(QLocale(QStringLiteral("es_AR"))); }

    // Los marcadores de expresión leen de Uso: sin una fila no se puede evaluar ninguna fórmula.
    void usoTieneFilas()
    {
        const Recordset rs = m_cn.consultar(QStringLiteral("SELECT * FROM Uso"));
        QVERIFY(rs.recordCount() > 0);
    }

    void filasDeCadaSistema_data()
    {
        QTest::addColumn<QString>("impresion");
        for (const TablaSistemas &t : tablasSistemas())
            QTest::newRow(qPrintable(t.impresion)) << t.impresion;
    }

    // Cada sistema tiene exactamente una fila de cálculo, su hoja nombra una fila de Templates y su
    // fila de cálculo (por la segunda columna, leída por posición) una fila de TemplatesCalculo.
    void filasDeCadaSistema()
    {
        QFETCH(QString, impresion);
        const TablaSistemas &t = tablaSistemas(impresion);
        QStringList fallas;
        for (const Valor &id : idsDe(m_cn, t.impresion)) {
            const QString sistema = QStringLiteral("%1 %2").arg(t.impresion, textoValor(id));
            const Recordset fila = filaPorId(m_cn, t.impresion, id);
            const Recordset hoja = m_cn.consultar(QStringLiteral("SELECT Id FROM Templates WHERE Id = ?"),
                                                  {fila.campo(QStringLiteral("Nro_Hoja"))});
            if (hoja.eof())
                fallas << sistema + QStringLiteral(": Nro_Hoja sin fila en Templates");

            const Recordset calculo = filaPorId(m_cn, t.calculo, id);
            if (calculo.recordCount() != 1) {
                fallas << QStringLiteral("%1: %2 filas en %3").arg(sistema).arg(calculo.recordCount()).arg(t.calculo);
                continue;
            }
            const Recordset plantilla = m_cn.consultar(QStringLiteral("SELECT Id FROM TemplatesCalculo WHERE Id = ?"),
                                                       {calculo.campo(1)});
            if (plantilla.eof())
                fallas << QStringLiteral("%1: la segunda columna de %2 (%3) no es una fila de TemplatesCalculo")
                              .arg(sistema, t.calculo, textoValor(calculo.campo(1)));
        }
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
    }

    // Cada número de dibujo está entre los dibujos que se llevan (aparte del logo), cada uno se
    // carga, y cada uno muestra algún sistema.
    void dibujos()
    {
        constexpr int kDibujos = cantidadGraficos;
        const auto esLogo = [](int n) { return recursoGrafico(n) == kRecursoLogo; };
        QSet<int> usados;
        QStringList fallas;
        for (const TablaSistemas &t : tablasSistemas()) {
            Recordset rs = m_cn.consultar(QStringLiteral("SELECT Id, Nro_Grafico FROM %1").arg(t.impresion));
            for (; !rs.eof(); rs.moveNext()) {
                const Valor nro = rs.campo(QStringLiteral("Nro_Grafico"));
                bool entero = false;
                const int n = nro.toInt(&entero);
                if (!entero || nro.toDouble() != n || n < 1 || n > kDibujos || esLogo(n)) {
                    fallas << QStringLiteral("%1 %2: Nro_Grafico %3 fuera de 1..%4")
                                  .arg(t.impresion, textoValor(rs.campo(0)), textoValor(nro))
                                  .arg(kDibujos);
                    continue;
                }
                usados.insert(n);
            }
        }
        for (int n = 1; n <= kDibujos; ++n) {
            if (esLogo(n))
                continue;
            if (!usados.contains(n))
                fallas << QStringLiteral("ningún sistema usa el dibujo %1").arg(n);
            QSvgRenderer dibujo(recursoGrafico(n));
            if (!dibujo.isValid() || dibujo.defaultSize().isEmpty())
                fallas << QStringLiteral("el dibujo %1 no se carga").arg(recursoGrafico(n));
        }
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
    }

    void recorridoDeLasCadenas_data()
    {
        QTest::addColumn<Familia>("familia");
        QTest::addColumn<QStringList>("tablas");
        QTest::newRow("paredes") << Familia::Paredes << QStringList{QStringLiteral("ParedesImpresion")};
        QTest::newRow("revestimientos") << Familia::Revestimientos
                                        << QStringList{QStringLiteral("RevestimientosImpresion")};
        QTest::newRow("cielorrasos") << Familia::Cielorrasos
                                     << QStringList{QStringLiteral("CielorrasoJTImpresion"),
                                                    QStringLiteral("CielorrasoDesImpresion")};
    }

    // Cada respuesta que ofrece una lista lleva a algo: ninguna lista y ninguna búsqueda vuelve
    // vacía en ningún camino (el espesor de la pared no mira el uso específico y las listas
    // siguientes de paredes no miran la altura, así que esto no sale solo de las sentencias), y
    // cada sistema de la familia se encuentra por algún camino.
    void recorridoDeLasCadenas()
    {
        QFETCH(Familia, familia);
        QFETCH(QStringList, tablas);
        Recorrido r(m_cn, familia);
        try {
            r.recorrer();
        } catch (const ErrorCatalogo &e) {
            QFAIL(qPrintable(e.descripcion()));
        }
        for (const QString &tabla : tablas)
            for (const Valor &id : idsDe(m_cn, tabla))
                if (!r.alcanzados[tabla].contains(id.toLongLong()))
                    r.fallas << QStringLiteral("%1 %2 no se alcanza por ningún camino").arg(tabla, textoValor(id));
        // La tabla de preguntas, en Markdown, para quien revisa el catálogo (data/tasas.py lo dice).
        if (qEnvironmentVariableIsSet("TABICOR_TABLA_PREGUNTAS")) {
            QString tabla = QStringLiteral("\n| Pregunta | Veces que se llena | Con una sola respuesta |\n|---|---|---|\n");
            for (const auto &[lista, cuenta] : r.llenados)
                tabla += QStringLiteral("| %1 | %2 | %3 |\n").arg(lista).arg(cuenta.first).arg(cuenta.second);
            tabla += QStringLiteral("\nCaminos completos: %1; fallas del recorrido: %2").arg(r.caminos).arg(r.fallas.size());
            qInfo().noquote() << tabla;
        }
        QVERIFY2(r.fallas.isEmpty(), qPrintable(r.fallas.join(u'\n')));
    }

    void plantillas_data()
    {
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<QString>("superficie");
        QTest::newRow("es_AR") << QStringLiteral("es_AR") << QStringLiteral("12,5");
        QTest::newRow("en_US") << QStringLiteral("en_US") << QStringLiteral("12.5");
    }

    // Cada texto de cada sistema se llena y se evalúa sin dejar marcadores; cada línea de la tabla
    // de materiales tiene sus cuatro campos y un pedido de al menos una unidad.
    void plantillas()
    {
        QFETCH(QString, localidad);
        QFETCH(QString, superficie);
        QLocale::setDefault(QLocale(localidad));
        QStringList fallas;
        int textos = 0;
        for (const TablaSistemas &t : tablasSistemas()) {
            for (const Valor &id : idsDe(m_cn, t.impresion)) {
                const QString sistema = QStringLiteral("%1 %2").arg(t.impresion, textoValor(id));
                const Recordset fila = filaPorId(m_cn, t.impresion, id);
                const Recordset calculo = filaPorId(m_cn, t.calculo, id);
                const Recordset hoja = m_cn.consultar(QStringLiteral("SELECT Composicion, Template FROM Templates WHERE Id = ?"),
                                                      {fila.campo(QStringLiteral("Nro_Hoja"))});
                if (calculo.eof() || hoja.eof()) {
                    fallas << sistema + QStringLiteral(": sin fila de cálculo o de textos");
                    continue;
                }
                const Recordset hojaCalculo = m_cn.consultar(
                    QStringLiteral("SELECT Texto1, Grilla, Texto2 FROM TemplatesCalculo WHERE Id = ?"), {calculo.campo(1)});
                if (hojaCalculo.eof()) {
                    fallas << sistema + QStringLiteral(": sin plantilla de cálculo");
                    continue;
                }
                struct Texto
                {
                    const Recordset &origen;
                    QString columna;
                    const Recordset &fila;
                    bool reparto;
                };
                const Texto aLlenar[] = {
                    {hoja, QStringLiteral("Composicion"), fila, false},
                    {hoja, QStringLiteral("Template"), fila, false},
                    {hojaCalculo, QStringLiteral("Texto1"), calculo, false},
                    {hojaCalculo, QStringLiteral("Grilla"), calculo, false},
                    {hojaCalculo, QStringLiteral("Texto2"), calculo, true},
                };
                for (const Texto &x : aLlenar) {
                    const QString donde = sistema + QStringLiteral(", ") + x.columna;
                    QString lleno;
                    try {
                        lleno = completar(textoValor(x.origen.campo(x.columna)), x.fila, superficie, x.reparto);
                    } catch (const ErrorCatalogo &e) {
                        fallas << donde + QStringLiteral(": ") + e.descripcion();
                        continue;
                    }
                    ++textos;
                    if (lleno.trimmed().isEmpty())
                        fallas << donde + QStringLiteral(": vacío");
                    if (quedanMarcas(lleno))
                        fallas << donde + QStringLiteral(": quedan marcas sin llenar");
                    // Una columna que el sistema deja vacía se imprime como una fila de guiones: el
                    // texto nombra algo que este sistema no tiene.
                    if (lleno.contains(QStringLiteral("--------")))
                        fallas << donde + QStringLiteral(": nombra un campo vacío del sistema");
                    if (x.columna != u"Grilla")
                        continue;
                    const std::vector<QStringList> filas = celdas(lleno);
                    if (filas.size() < 2)
                        fallas << donde + QStringLiteral(": sin materiales");
                    for (size_t k = 0; k < filas.size(); ++k) {
                        if (filas[k].size() != 4) {
                            fallas << QStringLiteral("%1, línea %2: %3 campos").arg(donde).arg(k + 1).arg(filas[k].size());
                            continue;
                        }
                        if (k > 0 && cantidadPedido(filas[k][3]) < 1)
                            fallas << QStringLiteral("%1, %2: pedido «%3»").arg(donde, filas[k][0], filas[k][3]);
                    }
                }
            }
        }
        QVERIFY(textos > 0);
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
    }

    void cantidadesParaDiezMetros_data()
    {
        QTest::addColumn<QString>("impresion");
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("cantidad");

        // Pared 3: montantes de 70 mm cada 0,40 m, una placa estándar por cara.
        const QString pared = QStringLiteral("ParedesImpresion");
        // 10 m² x 2 caras x 1,05 m² (5 % de desperdicio) / 2,88 m² la placa = 7,29 -> 8
        QTest::newRow("simple: placas") << pared << 3LL << QStringLiteral("Placa estándar 12,5 mm") << 8;
        // soleras: dos por metro de largo; con la altura de referencia de 2,60 m, 10 m² son 3,85 m
        // de pared: 2 x 3,85 / 2,60 m la barra = 2,96 -> 3
        QTest::newRow("simple: soleras") << pared << 3LL << QStringLiteral("Solera 70 mm") << 3;
        // montantes cada 0,40 m, 2,7 m/m²: 10 x 2,7 / 2,60 = 10,38 -> 11
        QTest::newRow("simple: montantes") << pared << 3LL << QStringLiteral("Montante 70 mm") << 11;
        // 24 a 30 tornillos por m² (las dos caras): 10 x 30 / 1000 la caja = 0,3 -> 1
        QTest::newRow("simple: tornillos de placa") << pared << 3LL << QStringLiteral("Tornillos T2 25 mm") << 1;

        // Pared 7: montantes de 70 mm cada 0,40 m, dos placas estándar por cara.
        // 4,0 m² de placa por m² de pared, con el mismo 5 %: 10 x 4,0 x 1,05 / 2,88 = 14,58 -> 15
        QTest::newRow("doble: placas") << pared << 7LL << QStringLiteral("Placa estándar 12,5 mm") << 15;
        // montantes y soleras como en la pared de una placa: 11 y 3 barras
        QTest::newRow("doble: soleras") << pared << 7LL << QStringLiteral("Solera 70 mm") << 3;
        QTest::newRow("doble: montantes") << pared << 7LL << QStringLiteral("Montante 70 mm") << 11;
        // segunda capa, 17 tornillos largos por m² de cara: 10 x 2 x 17 / 1000 = 0,34 -> 1
        QTest::newRow("doble: tornillos 2a capa") << pared << 7LL << QStringLiteral("Tornillos T2 41 mm") << 1;

        // Cielorraso 201: estructura suspendida de un nivel, una placa estándar.
        const QString cielo = QStringLiteral("CielorrasoJTImpresion");
        // 1 m² de placa por m² con 5 % de desperdicio: 10 x 1,05 / 2,88 = 3,65 -> 4
        QTest::newRow("cielorraso: placas") << cielo << 201LL << QStringLiteral("Placa estándar 12,5 mm") << 4;
        // Perfil CD según sus propias separaciones, vigas maestras cada 1,20 m y largueros cada
        // 0,40 m: 1/1,2 + 1/0,4 = 3,33 m/m², 3,3 en el catálogo: 10 x 3,3 / 2,60 = 12,69 -> 13
        QTest::newRow("cielorraso: perfil CD") << cielo << 201LL << QStringLiteral("Perfil CD") << 13;
        // solera perimetral UD 0,4 m/m²: 10 x 0,4 / 2,60 = 1,54 -> 2
        QTest::newRow("cielorraso: perfil UD") << cielo << 201LL << QStringLiteral("Perfil UD") << 2;
        // cuelgues 0,7 por m²: 10 x 0,7 = 7
        QTest::newRow("cielorraso: cuelgues") << cielo << 201LL << QStringLiteral("Cuelgues regulables") << 7;
        // una unión en cada cruce de la retícula de 1,20 x 0,40 m: 2,08 por m², 2,1 en catálogo: 21
        QTest::newRow("cielorraso: conectores") << cielo << 201LL << QStringLiteral("Conectores") << 21;

        // Revestimiento 109: perfiles Omega cada 0,40 m; en un paño de 4 x 2,60 m van 11 (2,75 m/m²):
        // 10 x 2,75 / 2,60 = 10,58 -> 11 barras; 6 tarugos por perfil (c/0,60 m y extremos), 6,3/m²:
        // 63 / 100 la bolsa -> 1
        const QString rev = QStringLiteral("RevestimientosImpresion");
        QTest::newRow("omega: perfiles") << rev << 109LL << QStringLiteral("Perfil Omega") << 11;
        QTest::newRow("omega: tarugos") << rev << 109LL << QStringLiteral("Tarugos") << 1;
        // Revestimiento 110: basecoat 0,7 kg en juntas + 7 kg de capa de refuerzo: 77 kg / 25 = 3,08 -> 4
        // bolsas; malla con solapes, 1,1 m²/m²: 11 / 50 el rollo -> 1
        QTest::newRow("cementicio: basecoat") << rev << 110LL << QStringLiteral("Basecoat") << 4;
        QTest::newRow("cementicio: malla") << rev << 110LL << QStringLiteral("Malla de fibra") << 1;
        // Cielorraso 209: Omega cada 0,40 m, 2,6 m/m² en un local de 10 x 10 m: 26 / 2,60 = 10 barras
        QTest::newRow("omega bajo losa: perfiles") << cielo << 209LL << QStringLiteral("Perfil Omega") << 10;
        // Pared 23: montantes de 150 mm cada 0,40 m, 2,7 m/m²: 10 x 2,7 / 2,60 = 10,38 -> 11
        QTest::newRow("150 mm: montantes") << pared << 23LL << QStringLiteral("Montante 150 mm") << 11;
        // Pared 24: dos estructuras de 70 mm, 5,4 m/m² de montantes: 54 / 2,60 = 20,77 -> 21; una capa de lana
        // de 50 mm en cada una, 2,1 m²/m²: 21 / 14,4 el rollo = 1,46 -> 2
        QTest::newRow("doble estructura 70: montantes") << pared << 24LL << QStringLiteral("Montante 70 mm") << 21;
        QTest::newRow("doble estructura 70: lana") << pared << 24LL << QStringLiteral("Lana mineral 50 mm") << 2;
        // Pared 25: placa cementicia en una cara, 1,05 m²/m²: 10,5 / 2,88 = 3,65 -> 4; la placa de yeso, igual;
        // barrera con solapes de 10 cm, 1,1 m²/m²: 11 / 45 el rollo -> 1
        QTest::newRow("exterior: placa cementicia") << pared << 25LL << QStringLiteral("Placa cementicia") << 4;
        QTest::newRow("exterior: placa de yeso") << pared << 25LL << QStringLiteral("Placa estándar 12,5 mm") << 4;
        QTest::newRow("exterior: barrera") << pared << 25LL << QStringLiteral("Barrera de agua") << 1;
    }

    // El pedido de una línea de material de la tabla llenada, contra la tasa publicada resuelta
    // a mano.
    void cantidadesParaDiezMetros()
    {
        QFETCH(QString, impresion);
        QFETCH(qlonglong, id);
        QFETCH(QString, material);
        QFETCH(int, cantidad);
        QString grilla;
        try {
            grilla = grillaCompleta(impresion, id, QStringLiteral("10"));
        } catch (const ErrorCatalogo &e) {
            QFAIL(qPrintable(e.descripcion()));
        }
        QVERIFY(!grilla.isEmpty());
        QStringList encontradas;
        for (const QStringList &fila : celdas(grilla))
            if (fila.size() == 4 && fila[3].startsWith(material))
                encontradas << QString::number(cantidadPedido(fila[3]));
        QCOMPARE(encontradas.size(), 1);
        QCOMPARE(encontradas.first(), QString::number(cantidad));
    }

    void tasasContraReferencias_data()
    {
        QTest::addColumn<QString>("superficie");
        QTest::newRow("10 m²") << QStringLiteral("10");
        QTest::newRow("100 m²") << QStringLiteral("100");
    }

    // Lo que cada línea de cada tabla dice que se necesita (su tercera celda, en unidades de uso
    // enteras) queda a menos de un 15 % de la superficie por la tasa de referencia declarada para
    // esa columna de ese sistema; cada línea tiene una referencia y cada referencia una línea, así
    // una tasa no puede desviarse sin que se vea.
    void tasasContraReferencias()
    {
        QFETCH(QString, superficie);
        QString error;
        const Referencias refs = leerReferencias(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!refs.empty());
        const double s = superficie.toDouble();
        // La tasa de una línea es la columna que nombra su cantidad necesaria (|@SAC@| y |@LON@| no lo son).
        static const QRegularExpression tasaDeLinea(QStringLiteral("\\|(?!@)(\\w+)\\|"));
        static const QRegularExpression necesario(QStringLiteral("^(\\d+) "));
        QStringList fallas;
        QSet<QString> usadas;
        for (const TablaSistemas &t : tablasSistemas()) {
            for (const Valor &id : idsDe(m_cn, t.impresion)) {
                const QString sistema = QStringLiteral("%1 %2").arg(t.calculo, textoValor(id));
                const Recordset calculo = filaPorId(m_cn, t.calculo, id);
                const Recordset hoja = m_cn.consultar(QStringLiteral("SELECT Grilla FROM TemplatesCalculo WHERE Id = ?"),
                                                      {calculo.campo(1)});
                if (hoja.eof()) {
                    fallas << sistema + QStringLiteral(": sin plantilla de cálculo");
                    continue;
                }
                const std::vector<QStringList> crudas = celdas(textoValor(hoja.campo(QStringLiteral("Grilla"))));
                const std::vector<QStringList> llenas =
                    celdas(completar(textoValor(hoja.campo(QStringLiteral("Grilla"))), calculo, superficie, false));
                for (size_t k = 1; k < crudas.size() && k < llenas.size(); ++k) {
                    const QString columna = tasaDeLinea.match(crudas[k].value(2)).captured(1);
                    const QString clave = claveReferencia(t.calculo, textoValor(id), columna);
                    const auto ref = refs.find(clave);
                    if (columna.isEmpty() || ref == refs.end()) {
                        fallas << QStringLiteral("%1, línea %2: tasa «%3» sin referencia").arg(sistema).arg(k + 1).arg(columna);
                        continue;
                    }
                    usadas.insert(clave);
                    const QRegularExpressionMatch m = necesario.match(llenas[k].value(2));
                    const double esperado = s * ref->second.tasa;
                    // La celda se redondea hacia arriba a una unidad de uso entera: la tasa está en
                    // algún lugar de la unidad de abajo.
                    const double cantidad = m.captured(1).toDouble();
                    if (!m.hasMatch() || cantidad < 0.85 * esperado || cantidad - 1 > 1.15 * esperado)
                        fallas << QStringLiteral("%1, %2: «%3» contra %4 de referencia (%5)")
                                      .arg(sistema, columna, llenas[k].value(2))
                                      .arg(esperado)
                                      .arg(ref->second.fuente);
                }
            }
        }
        for (const auto &[clave, ref] : refs)
            if (!usadas.contains(clave))
                fallas << QStringLiteral("referencia sin línea en ninguna grilla: %1").arg(clave);
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
    }

    // Lo que el texto impreso de un sistema afirma de sí mismo coincide con sus filas: la aislación
    // acústica y la resistencia al fuego que nombra son las de la pared; la separación a la que dice
    // fijar las soleras o los perfiles UD es la que computa su tabla por metro de largo; el espesor
    // final alcanza para las capas que describe (perfil, cámara que dice dejar y placa).
    void textosDeAcuerdoConSuSistema()
    {
        static const QRegularExpression acustica(QStringLiteral("aislación acústica(?: de|:) (\\d+) dB"),
                                                 QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression fuego(QStringLiteral("(?:resistencia al fuego:|clasificación) (F\\d+)"),
                                              QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression fijacion(
            QStringLiteral("(?:soleras|perfiles UD)[^.]*? con (tarugos|anclajes metálicos) cada (\\d+,\\d+) m"));
        static const QRegularExpression camara(QStringLiteral("separan (\\d+) cm del muro"));
        static const QRegularExpression porMetro(QStringLiteral("^(\\d+(?:,\\d+)?) u\\. por m de largo"));
        const QLocale es(QStringLiteral("es_AR"));
        QStringList fallas;
        for (const TablaSistemas &t : {tablaSistemas(QStringLiteral("ParedesImpresion")),
                                       tablaSistemas(QStringLiteral("RevestimientosImpresion"))}) {
            const bool pared = t.impresion == u"ParedesImpresion";
            for (const Valor &id : idsDe(m_cn, t.impresion)) {
                const QString sistema = QStringLiteral("%1 %2").arg(t.impresion, textoValor(id));
                const Recordset fila = filaPorId(m_cn, t.impresion, id);
                const Recordset calculo = filaPorId(m_cn, t.calculo, id);
                const Recordset hoja = m_cn.consultar(QStringLiteral("SELECT Composicion || Template FROM Templates WHERE Id = ?"),
                                                      {fila.campo(QStringLiteral("Nro_Hoja"))});
                const Recordset grilla = m_cn.consultar(QStringLiteral("SELECT Grilla FROM TemplatesCalculo WHERE Id = ?"),
                                                        {calculo.campo(1)});
                if (hoja.eof() || grilla.eof()) {
                    fallas << sistema + QStringLiteral(": sin textos");
                    continue;
                }
                const QString texto = textoValor(hoja.campo(0));
                if (pared) {
                    const Recordset propias = m_cn.consultar(
                        QStringLiteral("SELECT a.Descripcion, f.Descripcion FROM RelacionParedes r "
                                       "JOIN AislacionAcustica a ON a.Id = r.Id_Aislacion "
                                       "JOIN ResistenciaAlFuego f ON f.Id = r.Id_ResistFuego WHERE r.Id_Pared = ?"),
                        {id});
                    const QString dB = textoValor(propias.campo(0)), clase = textoValor(propias.campo(1));
                    for (auto it = acustica.globalMatch(texto); it.hasNext();) {
                        const QString dicho = it.next().captured(1) + QStringLiteral(" dB");
                        if (dicho != dB)
                            fallas << QStringLiteral("%1: el texto dice %2 y la pared tiene %3").arg(sistema, dicho, dB);
                    }
                    for (auto it = fuego.globalMatch(texto); it.hasNext();) {
                        const QString dicho = it.next().captured(1);
                        if (dicho != clase)
                            fallas << QStringLiteral("%1: el texto dice %2 y la pared es %3").arg(sistema, dicho, clase);
                    }
                }
                // Fijaciones: una solera o un UD fijado cada s metros, arriba y abajo, pide 2 / s por m de largo
                // (más, en la pared de doble estructura).
                const QRegularExpressionMatch f = fijacion.match(texto);
                if (f.hasMatch()) {
                    const double separacion = es.toDouble(f.captured(2));
                    const QString pedido = f.captured(1) == u"tarugos" ? QStringLiteral("Tarugos") : QStringLiteral("Anclajes metálicos");
                    bool hallada = false;
                    for (const QStringList &c : celdas(textoValor(grilla.campo(0)))) {
                        if (!c.value(3).startsWith(pedido))
                            continue;
                        const QRegularExpressionMatch m = porMetro.match(c.value(1));
                        hallada = m.hasMatch();
                        if (hallada && es.toDouble(m.captured(1)) < 2 / separacion - 0.01)
                            fallas << QStringLiteral("%1: el texto fija cada %2 m y la tabla computa %3 por m de largo")
                                          .arg(sistema, f.captured(2), m.captured(1));
                    }
                    if (!hallada)
                        fallas << QStringLiteral("%1: el texto fija con %2 y la tabla no los computa por metro de largo")
                                      .arg(sistema, f.captured(1));
                }
                if (!pared) {
                    // Capas en mm; el espesor final se escribe en cm redondeado al medio centímetro.
                    double capas = fila.campo(QStringLiteral("Estructura")).toDouble()
                                   + fila.campo(QStringLiteral("EspesorPlaca")).toDouble();
                    const QRegularExpressionMatch c = camara.match(texto);
                    if (c.hasMatch())
                        capas += 10 * c.captured(1).toDouble();
                    const double espesor = 10 * fila.campo(QStringLiteral("EspesorFinal")).toDouble();
                    if (espesor < capas - 2.5)
                        fallas << QStringLiteral("%1: espesor final de %2 mm para %3 mm de capas").arg(sistema).arg(espesor).arg(capas);
                }
            }
        }
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
    }

    // Cada material que pide un texto de especificación está en la tabla de materiales del sistema,
    // o su texto de cierre dice por qué no se calcula (elementos que siguen esquinas y aberturas).
    void materialesNombrados()
    {
        // Palabras de un texto de especificación -> las de la celda de pedido que lo compran.
        struct Palabra
        {
            const char *enTexto;
            const char *enPedido;
        };
        static const Palabra mapa[] = {
            {"placas de yeso", "Placa"},
            {"soleras y montantes", "Solera"},
            {"soleras y montantes", "Montante"},
            {"perfiles CD", "Perfil CD"},
            {"perfiles UD", "Perfil UD"},
            {"perfiles principales T", "Perfil principal T"},
            {"travesaños T", "Travesaño"},
            {"ángulo perimetral", "Ángulo perimetral"},
            {"tornillos T1", "Tornillos T1"},
            {"punta mecha", "punta mecha"},
            {"tornillos T2 de 25 mm", "Tornillos T2 25 mm"},
            {"tornillos T2 de 35 mm", "Tornillos T2 35 mm"},
            {"41 mm", "Tornillos T2 41 mm"},
            {"55 mm", "Tornillos T2 55 mm"},
            {"tarugos", "Tarugos"},
            {"anclajes metálicos", "Anclajes metálicos"},
            {"anclajes directos", "Anclajes directos"},
            {"escuadras", "Escuadras"},
            {"cuelgues regulables", "Cuelgues regulables"},
            {"cuelgues de alambre", "Cuelgues de alambre"},
            {"conectores de un nivel", "Conectores de un nivel"},
            {"conectores de dos niveles", "Conectores de dos niveles"},
            {"uniones para empalmar", "Uniones"},
            {"|Aislacion|", "Lana mineral"},
            {"banda acústica", "Banda acústica"},
            {"banda selladora", "Banda selladora"},
            {"sellador elástico", "Sellador elástico"},
            {"sellador intumescente", "Sellador intumescente"},
            {"membrana", "Membrana"},
            {"adhesivo para placas", "Adhesivo"},
            {"cinta de papel", "Cinta de papel"},
            {"masilla", "Masilla"},
            {"cantoneras", "Cantoneras"},
            {"perfiles Omega", "Perfil Omega"},
            {"placa cementicia", "Placa cementicia"},
            {"placas cementicias", "Placa cementicia"},
            {"tornillos para placa cementicia", "Tornillos para placa cementicia"},
            {"cinta de malla", "Cinta de malla"},
            {"malla de fibra de vidrio", "Malla de fibra de vidrio"},
            {"basecoat", "Basecoat"},
            {"barrera de agua y viento", "Barrera de agua y viento"},
            {"con foil", "con foil"},
        };
        QStringList fallas;
        for (const TablaSistemas &t : tablasSistemas()) {
            for (const Valor &id : idsDe(m_cn, t.impresion)) {
                const QString sistema = QStringLiteral("%1 %2").arg(t.impresion, textoValor(id));
                const Recordset fila = filaPorId(m_cn, t.impresion, id);
                const Recordset calculo = filaPorId(m_cn, t.calculo, id);
                const Recordset hoja = m_cn.consultar(QStringLiteral("SELECT Template FROM Templates WHERE Id = ?"),
                                                      {fila.campo(QStringLiteral("Nro_Hoja"))});
                const Recordset hojaCalculo = m_cn.consultar(
                    QStringLiteral("SELECT Grilla, Texto2 FROM TemplatesCalculo WHERE Id = ?"), {calculo.campo(1)});
                if (hoja.eof() || hojaCalculo.eof()) {
                    fallas << sistema + QStringLiteral(": sin textos");
                    continue;
                }
                const QString texto = textoValor(hoja.campo(QStringLiteral("Template")));
                const QString cierre = textoValor(hojaCalculo.campo(QStringLiteral("Texto2")));
                QString pedidos;
                for (const QStringList &c : celdas(textoValor(hojaCalculo.campo(QStringLiteral("Grilla")))))
                    pedidos += c.value(3) + u'\n';
                for (const Palabra &p : mapa) {
                    const QString enTexto = QString::fromUtf8(p.enTexto);
                    const QString enPedido = QString::fromUtf8(p.enPedido);
                    if (!texto.contains(enTexto, Qt::CaseInsensitive))
                        continue;
                    if (!pedidos.contains(enPedido, Qt::CaseInsensitive) && !cierre.contains(enPedido, Qt::CaseInsensitive))
                        fallas << QStringLiteral("%1: el texto nombra «%2» y la tabla no tiene «%3»").arg(sistema, enTexto, enPedido);
                }
            }
        }
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
    }
};

PRUEBA_GUI_MAIN(PruebaCatalogoEnviado)
#include "test_catalogo_enviado.moc"
