// La forma de los textos del catálogo como se entrega: saltos de línea, marcas, largos que caben
// en la pantalla y en el papel, y una tabla de materiales en la que cada línea nombra una sola
// tasa en sus tres columnas. Los textos se llenan con el motor del programa.
#include "apoyo/apoyo_nucleo.h"
#include "apoyo/catalogo_enviado.h"

#include "calc/plantilla.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <map>

using namespace tabicor;
using namespace prueba;

namespace {

// Las superficies con que se llenan los textos: la mínima, una cualquiera y la máxima.
const double kSuperficies[] = {1.0, 37.5, 999.99};
// La cuarta columna es lo único que se ve en pantalla, en una grilla de 459 px.
constexpr int kLargoDetalle = 60;
// Una línea de Arial 16 en el recuadro de la carátula.
constexpr int kLargoTitulo = 48;

// Un texto del catálogo separa sus líneas con CR LF y nada más.
bool saltosCrLf(const QString &texto)
{
    static const QRegularExpression suelto(QStringLiteral("\\r(?!\\n)|(?<!\\r)\\n"));
    return !suelto.match(texto).hasMatch();
}

// Las columnas de la fila que nombra un texto entre "|", tomadas por pares de izquierda a derecha
// como las toma el llenado; las marcas del programa (fecha, superficie, largo) no son columnas.
QSet<QString> columnasNombradas(const QString &texto, const QStringList &columnas)
{
    static const QRegularExpression marca(QStringLiteral("\\|([^|]*)\\|"));
    static const QStringList propias = {QStringLiteral("FECHA"), QStringLiteral("@SAC@"), QStringLiteral("@SUP@"),
                                        QStringLiteral("@LON@")};
    QSet<QString> usadas;
    for (auto it = marca.globalMatch(texto); it.hasNext();) {
        const QString nombre = it.next().captured(1);
        if (propias.contains(nombre, Qt::CaseInsensitive))
            continue;
        for (const QString &c : columnas)
            if (c.compare(nombre, Qt::CaseInsensitive) == 0)
                usadas.insert(c);
    }
    return usadas;
}

} // namespace

class PruebaCatalogoTextos : public QObject
{
    Q_OBJECT

    Conexion m_cn;

    // Llena un texto con el motor del programa y devuelve también el valor de cada expresión, en
    // el orden en que el motor las evalúa.
    QString llenar(const QString &plantilla, const Recordset &fila, double superficie, bool reparto,
                   std::vector<double> *valores = nullptr)
    {
        FuentePlantilla fuente;
        fuente.campo = [&fila](const QString &columna) { return fila.campo(columna); };
        fuente.evaluar = [this, valores](const QString &sql) {
            const Valor v = m_cn.evaluar(sql);
            if (valores)
                valores->push_back(v.toDouble());
            return v;
        };
        fuente.superficie = superficie;
        fuente.longitud = superficie / 2.6;
        QString texto = plantilla;
        completarPlantilla(texto, fuente, reparto);
        return texto;
    }

    // La tabla de materiales sin llenar: cabecera, rubros conocidos, y cada línea con la forma
    // tasa, necesario y pedido que nombran la misma tasa y la misma unidad.
    static void formaDeLaGrilla(const QString &grilla, const QString &donde, QStringList &fallas)
    {
        static const QSet<QString> rubros = {QStringLiteral("Placas"),     QStringLiteral("Perfiles"),
                                             QStringLiteral("Suspensión"), QStringLiteral("Tornillos"),
                                             QStringLiteral("Fijaciones"), QStringLiteral("Juntas"),
                                             QStringLiteral("Aislación"),  QStringLiteral("Sellado"),
                                             QStringLiteral("Adhesivo")};
        // Una línea por m²: "|Col| unidad por m²", "@|@SAC@|*|Col|@ unidad", "Material: @|@SAC@|*|Col|/n@ u.".
        static const QRegularExpression porM2(QStringLiteral(
            "^\\|(\\w+)\\| (m²|m|kg|u\\.) por m²\\t@\\|@SAC@\\|\\*\\|(\\w+)\\|@ (m²|m|kg|u\\.)\\t(.+): "
            "@\\|@SAC@\\|\\*\\|(\\w+)\\|/([0-9.]+)@ u\\.$"));
        // Una línea que va a lo largo de la pared o del perímetro: su tasa por metro, y el resto por m².
        static const QRegularExpression porMetro(QStringLiteral(
            "^[0-9,]+ (m²|m|kg|u\\.) por m de (?:largo|perímetro)(?:, más los (?:arranques|cuelgues|de los anclajes))?\\t"
            "@\\|@SAC@\\|\\*\\(\\|(\\w+)\\|-[0-9.]+\\)\\+\\|@LON@\\|\\*[0-9.]+@ (m²|m|kg|u\\.)\\t"
            "(.+): @\\(\\|@SAC@\\|\\*\\(\\|(\\w+)\\|-[0-9.]+\\)\\+\\|@LON@\\|\\*[0-9.]+\\)/([0-9.]+)@ u\\.$"));
        const std::vector<QStringList> filas = celdas(grilla);
        for (size_t n = 0; n < filas.size(); ++n) {
            const QStringList &c = filas[n];
            const QString linea = QStringLiteral("%1, línea %2").arg(donde).arg(n + 1);
            if (c.size() != 4) {
                fallas << QStringLiteral("%1: %2 campos").arg(linea).arg(c.size());
                continue;
            }
            if (c.contains(QString()))
                fallas << linea + QStringLiteral(": un campo vacío");
            if (n == 0) {
                if (c != QStringList{QStringLiteral("Rubro"), QStringLiteral("Tasa"), QStringLiteral("Necesario"),
                                     QStringLiteral("Pedido")})
                    fallas << linea + QStringLiteral(": cabecera ") + c.join(u'|');
                continue;
            }
            if (!rubros.contains(c[0]))
                fallas << QStringLiteral("%1: rubro desconocido «%2»").arg(linea, c[0]);
            const QString resto = c.mid(1).join(u'\t');
            if (const QRegularExpressionMatch m = porM2.match(resto); m.hasMatch()) {
                if (m.captured(1) != m.captured(3) || m.captured(1) != m.captured(6) || m.captured(2) != m.captured(4))
                    fallas << linea + QStringLiteral(": las columnas nombran tasas o unidades distintas");
            } else if (const QRegularExpressionMatch m = porMetro.match(resto); m.hasMatch()) {
                if (m.captured(2) != m.captured(5) || m.captured(1) != m.captured(3))
                    fallas << linea + QStringLiteral(": las columnas nombran tasas o unidades distintas");
            } else {
                fallas << QStringLiteral("%1: no tiene la forma tasa, necesario, pedido: %2").arg(linea, resto);
            }
        }
    }

private slots:
    void initTestCase()
    {
        prueba::prepararLocalidad("es_AR");
        try {
            m_cn.abrir(catalogoEnviado());
        } catch (const ErrorCatalogo &e) {
            QFAIL(qPrintable(e.descripcion()));
        }
    }

    // Título, composición y especificación de cada sistema: uno propio por sistema, que cabe en
    // la carátula, con una sola "@", la de la dirección de consultas de la última línea; una pared
    // nombra la resistencia al fuego y la aislación de sus relaciones.
    void textosImpresos()
    {
        QStringList fallas;
        std::map<QString, QString> titulos, especificaciones;
        static const QRegularExpression arroba(QStringLiteral("@"));
        for (const TablaSistemas &t : tablasSistemas()) {
            for (const Valor &id : idsDe(m_cn, t.impresion)) {
                const QString sistema = QStringLiteral("%1 %2").arg(t.impresion, textoValor(id));
                const Recordset fila = filaPorId(m_cn, t.impresion, id);
                const Recordset hoja = m_cn.consultar(
                    QStringLiteral("SELECT Titulo, Composicion, Template FROM Templates WHERE Id = ?"),
                    {fila.campo(QStringLiteral("Nro_Hoja"))});
                if (hoja.eof()) {
                    fallas << sistema + QStringLiteral(": sin textos");
                    continue;
                }
                const QString titulo = textoValor(hoja.campo(0));
                const QString composicion = textoValor(hoja.campo(1));
                const QString especificacion = textoValor(hoja.campo(2));
                for (auto [texto, vistos] : {std::pair{&titulo, &titulos}, std::pair{&especificacion, &especificaciones}}) {
                    const auto [it, nuevo] = vistos->emplace(*texto, sistema);
                    if (!nuevo)
                        fallas << QStringLiteral("%1: título o especificación repetidos de %2").arg(sistema, it->second);
                }
                if (titulo.contains(u'|') || titulo.contains(u'@') || titulo.contains(u'\n'))
                    fallas << sistema + QStringLiteral(": el título lleva marcas o saltos de línea");
                if (titulo.size() > kLargoTitulo)
                    fallas << QStringLiteral("%1: título de %2 caracteres").arg(sistema).arg(titulo.size());
                if (!saltosCrLf(composicion) || !saltosCrLf(especificacion))
                    fallas << sistema + QStringLiteral(": saltos de línea que no son CR LF");
                if (composicion.contains(u'@'))
                    fallas << sistema + QStringLiteral(": la composición lleva «@»");
                const qsizetype a = especificacion.indexOf(u'@');
                if (especificacion.count(arroba) != 1
                    || especificacion.mid(a + 1, 7).compare(QStringLiteral("tabicor"), Qt::CaseInsensitive) != 0
                    || !especificacion.section(QStringLiteral("\r\n"), -1).contains(u'@'))
                    fallas << sistema + QStringLiteral(": la especificación debe tener una sola «@», la de la "
                                                       "dirección de consultas de su última línea");
            }
        }
        // Una pared dice en sus dos textos la resistencia al fuego y la aislación de sus relaciones.
        Recordset paredes = m_cn.consultar(QStringLiteral(
            "SELECT DISTINCT r.Id_Pared, f.Descripcion, a.Descripcion, t.Composicion, t.Template "
            "FROM RelacionParedes r JOIN ResistenciaAlFuego f ON f.Id = r.Id_ResistFuego "
            "JOIN AislacionAcustica a ON a.Id = r.Id_Aislacion JOIN ParedesImpresion p ON p.Id = r.Id_Pared "
            "JOIN Templates t ON t.Id = p.Nro_Hoja"));
        for (; !paredes.eof(); paredes.moveNext()) {
            const QRegularExpression fuego(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(textoValor(paredes.campo(1)))));
            const QString acustica = textoValor(paredes.campo(2));
            for (int col : {3, 4}) {
                const QString texto = textoValor(paredes.campo(col));
                if (!fuego.match(texto).hasMatch() || !texto.contains(acustica))
                    fallas << QStringLiteral("pared %1: %2 no nombra %3 y %4")
                                  .arg(textoValor(paredes.campo(0)), col == 3 ? QStringLiteral("la composición")
                                                                              : QStringLiteral("la especificación"),
                                       textoValor(paredes.campo(1)), acustica);
            }
        }
        QVERIFY(!titulos.empty());
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
    }

    // Los textos del cálculo: la apertura nombra la fecha, la superficie y el sistema; la tabla de
    // materiales tiene su forma, y llena a cualquier superficie su pedido cabe en la pantalla; el
    // cierre reparte en sus dos primeras expresiones una misma cantidad (80 % y 20 %); cada tasa que
    // no es cero está en la tabla y ningún texto usa una tasa cero.
    void textosDelCalculo()
    {
        QStringList fallas;
        int sistemas = 0;
        for (const TablaSistemas &t : tablasSistemas()) {
            for (const Valor &id : idsDe(m_cn, t.impresion)) {
                const QString sistema = QStringLiteral("%1 %2").arg(t.impresion, textoValor(id));
                const Recordset fila = filaPorId(m_cn, t.impresion, id);
                const Recordset calculo = filaPorId(m_cn, t.calculo, id);
                const Recordset titulo = m_cn.consultar(QStringLiteral("SELECT Titulo FROM Templates WHERE Id = ?"),
                                                        {fila.campo(QStringLiteral("Nro_Hoja"))});
                const Recordset hoja = calculo.eof() ? Recordset() : m_cn.consultar(
                    QStringLiteral("SELECT Texto1, Grilla, Texto2 FROM TemplatesCalculo WHERE Id = ?"), {calculo.campo(1)});
                if (titulo.eof() || hoja.eof()) {
                    fallas << sistema + QStringLiteral(": sin textos del cálculo");
                    continue;
                }
                ++sistemas;
                const QString texto1 = textoValor(hoja.campo(0)), grilla = textoValor(hoja.campo(1)),
                              texto2 = textoValor(hoja.campo(2));
                if (!saltosCrLf(texto1) || !saltosCrLf(grilla) || !saltosCrLf(texto2))
                    fallas << sistema + QStringLiteral(": saltos de línea que no son CR LF");
                if (!texto1.contains(QStringLiteral("|FECHA|"))
                    || (!texto1.contains(QStringLiteral("|@SAC@|")) && !texto1.contains(QStringLiteral("|@SUP@|"))))
                    fallas << sistema + QStringLiteral(": la apertura debe nombrar la fecha y la superficie");
                if (!texto1.contains(textoValor(titulo.campo(0))))
                    fallas << sistema + QStringLiteral(": la apertura debe nombrar el sistema");
                formaDeLaGrilla(grilla, sistema, fallas);

                try {
                    for (const double superficie : kSuperficies) {
                        const std::vector<QStringList> llenas = celdas(llenar(grilla, calculo, superficie, false));
                        for (size_t n = 1; n < llenas.size(); ++n)
                            if (llenas[n].value(3).size() > kLargoDetalle)
                                fallas << QStringLiteral("%1 a %2 m²: pedido de %3 caracteres: %4")
                                              .arg(sistema).arg(superficie).arg(llenas[n].value(3).size()).arg(llenas[n].value(3));
                        std::vector<double> valores;
                        llenar(texto2, calculo, superficie, true, &valores);
                        if (!valores.empty() && (valores.size() < 2 || valores[0] != valores[1]))
                            fallas << QStringLiteral("%1 a %2 m²: el cierre no reparte una misma cantidad").arg(sistema).arg(superficie);
                    }
                } catch (const ErrorCatalogo &e) {
                    fallas << sistema + QStringLiteral(": ") + e.descripcion();
                }

                const QStringList columnas = calculo.nombresCampos().mid(2);
                QSet<QString> tasas;
                for (const QString &c : columnas)
                    if (calculo.campo(c).toDouble() != 0)
                        tasas.insert(c);
                const QSet<QString> enGrilla = columnasNombradas(grilla, columnas);
                for (const QString &c : tasas - enGrilla)
                    fallas << QStringLiteral("%1: la tasa %2 no es cero y la tabla no la usa").arg(sistema, c);
                for (const QString &c : (enGrilla | columnasNombradas(texto2, columnas)) - tasas)
                    fallas << QStringLiteral("%1: un texto usa la tasa %2, que es cero").arg(sistema, c);
            }
        }
        QVERIFY(sistemas > 0);
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(PruebaCatalogoTextos)
#include "test_catalogo_textos.moc"
