// Cada fórmula del catálogo que se entrega, con algunas superficies, contra la misma fórmula
// resuelta en aritmética decimal exacta: la cantidad que da el programa es el menor entero no menor
// que el resultado exacto, nunca una unidad más por las fracciones binarias del motor.
#include "apoyo/apoyo_nucleo.h"
#include "apoyo/catalogo_enviado.h"

#include "calc/plantilla.h"
#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTest>
#include <optional>
#include <stdexcept>

using namespace tabicor;

namespace {

using Entero = __int128;

Entero mcd(Entero a, Entero b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const Entero r = a % b;
        a = b;
        b = r;
    }
    return a;
}

Entero multiplicar(Entero a, Entero b)
{
    Entero r;
    if (__builtin_mul_overflow(a, b, &r))
        throw std::overflow_error("desborde");
    return r;
}

Entero sumar(Entero a, Entero b)
{
    Entero r;
    if (__builtin_add_overflow(a, b, &r))
        throw std::overflow_error("desborde");
    return r;
}

// Una fracción exacta, siempre reducida, con denominador positivo.
struct Fraccion
{
    Entero num = 0;
    Entero den = 1;

    static Fraccion de(Entero n, Entero d)
    {
        if (d == 0)
            throw std::domain_error("división por cero");
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const Entero g = mcd(n, d);
        return g > 1 ? Fraccion{n / g, d / g} : Fraccion{n, d};
    }
    Fraccion operator+(const Fraccion &o) const
    {
        return de(sumar(multiplicar(num, o.den), multiplicar(o.num, den)), multiplicar(den, o.den));
    }
    Fraccion operator-() const { return {-num, den}; }
    Fraccion operator*(const Fraccion &o) const { return de(multiplicar(num, o.num), multiplicar(den, o.den)); }
    Fraccion operator/(const Fraccion &o) const { return de(multiplicar(num, o.den), multiplicar(den, o.num)); }

    // El menor entero no menor que la fracción.
    long long techo() const
    {
        Entero q = num / den;
        if (num % den != 0 && num > 0)
            ++q;
        return static_cast<long long>(q);
    }
};

// Un lector de descenso recursivo de la aritmética que usan las fórmulas del catálogo: números
// decimales, + - * /, signos y paréntesis. Todo lo demás se rechaza, para que una fórmula que esta
// comprobación no puede resolver exactamente se diga y no pase en silencio.
class Lector
{
public:
    explicit Lector(const QString &texto) : m_t(texto) {}

    Fraccion leer()
    {
        const Fraccion f = suma();
        saltarBlancos();
        if (m_p < m_t.size())
            throw std::invalid_argument("resto sin leer");
        return f;
    }

private:
    void saltarBlancos()
    {
        while (m_p < m_t.size() && m_t[m_p].isSpace())
            ++m_p;
    }
    bool tomar(QChar c)
    {
        saltarBlancos();
        if (m_p < m_t.size() && m_t[m_p] == c) {
            ++m_p;
            return true;
        }
        return false;
    }
    Fraccion suma()
    {
        Fraccion f = producto();
        for (;;) {
            if (tomar(u'+'))
                f = f + producto();
            else if (tomar(u'-'))
                f = f + -producto();
            else
                return f;
        }
    }
    Fraccion producto()
    {
        Fraccion f = factor();
        for (;;) {
            if (tomar(u'*'))
                f = f * factor();
            else if (tomar(u'/'))
                f = f / factor();
            else
                return f;
        }
    }
    Fraccion factor()
    {
        if (tomar(u'-'))
            return -factor();
        if (tomar(u'+'))
            return factor();
        if (tomar(u'(')) {
            const Fraccion f = suma();
            if (!tomar(u')'))
                throw std::invalid_argument("falta ')'");
            return f;
        }
        saltarBlancos();
        Entero n = 0, d = 1;
        bool cifras = false, punto = false;
        for (; m_p < m_t.size(); ++m_p) {
            const QChar c = m_t[m_p];
            if (c.isDigit()) {
                n = sumar(multiplicar(n, 10), c.digitValue());
                if (punto)
                    d = multiplicar(d, 10);
                cifras = true;
            } else if (c == u'.' && !punto) {
                punto = true;
            } else {
                break;
            }
        }
        if (!cifras)
            throw std::invalid_argument("se esperaba un número");
        return Fraccion::de(n, d);
    }

    QString m_t;
    qsizetype m_p = 0;
};

const QStringList kTablasCalculo = {QStringLiteral("ParedesCalculo"), QStringLiteral("RevestimientosCalculo"),
                                    QStringLiteral("CielorrasoJTCalculo"), QStringLiteral("CielorrasoDesCalculo")};

} // namespace

class PruebaCalculoExacto : public QObject
{
    Q_OBJECT

    Conexion m_cn;

private slots:
    void initTestCase()
    {
        prueba::prepararLocalidad("es_AR");
        const QString ruta = prueba::catalogoEnviado();
        QVERIFY2(QFileInfo::exists(ruta), qPrintable(QStringLiteral("no está el catálogo compilado: ") + ruta));
        m_cn.abrir(ruta);
    }

    void cantidadesExactas_data()
    {
        QTest::addColumn<double>("superficie");
        QTest::newRow("1") << 1.0;
        QTest::newRow("24") << 24.0;
        QTest::newRow("999,99") << 999.99;
    }

    // Cada expresión de cada texto de cálculo de cada sistema: primero se juntan las expresiones
    // como el llenado se las pasa al motor, después cada una se llena por separado con el motor
    // real y se compara con su valor exacto redondeado hacia arriba.
    void cantidadesExactas()
    {
        QFETCH(double, superficie);
        QStringList fallas;
        int formulas = 0;
        for (const QString &tabla : kTablasCalculo) {
            Recordset calculo = m_cn.consultar(QStringLiteral("SELECT * FROM %1 ORDER BY Id").arg(tabla));
            QVERIFY2(!calculo.eof(), qPrintable(tabla + QStringLiteral(" no tiene filas")));
            for (; !calculo.eof(); calculo.moveNext()) {
                const QString sistema = QStringLiteral("%1 %2").arg(tabla, textoValor(calculo.campo(0)));
                const Recordset textos = m_cn.consultar(
                    QStringLiteral("SELECT Texto1, Grilla, Texto2 FROM TemplatesCalculo WHERE Id = ?"), {calculo.campo(1)});
                if (textos.eof()) {
                    fallas << sistema + QStringLiteral(": sin plantilla de cálculo");
                    continue;
                }
                QStringList expresiones;
                FuentePlantilla recolectora;
                recolectora.campo = [&calculo](const QString &columna) { return calculo.campo(columna); };
                recolectora.evaluar = [&expresiones](const QString &sql) {
                    const QString inicio = QStringLiteral("Select "), fin = QStringLiteral(" as Valor From Uso ");
                    if (sql.startsWith(inicio) && sql.endsWith(fin))
                        expresiones << sql.mid(inicio.size(), sql.size() - inicio.size() - fin.size());
                    return Valor(0.0);
                };
                recolectora.superficie = superficie;
                for (const char *columna : {"Texto1", "Grilla", "Texto2"}) {
                    QString texto = textoValor(textos.campo(QString::fromLatin1(columna)));
                    try {
                        completarPlantilla(texto, recolectora, false);
                    } catch (const ErrorCatalogo &e) {
                        fallas << QStringLiteral("%1, %2: %3").arg(sistema, QString::fromLatin1(columna), e.descripcion());
                    }
                }

                FuentePlantilla motor;
                motor.evaluar = [this](const QString &sql) { return m_cn.evaluar(sql); };
                motor.superficie = superficie;
                for (const QString &expresion : expresiones) {
                    ++formulas;
                    std::optional<long long> exacto;
                    try {
                        exacto = Lector(expresion).leer().techo();
                    } catch (const std::exception &e) {
                        fallas << QStringLiteral("%1: «%2» no se pudo calcular exacto (%3)")
                                      .arg(sistema, expresion, QString::fromLatin1(e.what()));
                        continue;
                    }
                    QString programa = u'@' + expresion + u'@';
                    try {
                        completarPlantilla(programa, motor, false);
                    } catch (const ErrorCatalogo &e) {
                        fallas << QStringLiteral("%1: «%2»: %3").arg(sistema, expresion, e.descripcion());
                        continue;
                    }
                    if (programa != QString::number(*exacto))
                        fallas << QStringLiteral("%1: «%2» da %3, exacto %4").arg(sistema, expresion, programa).arg(*exacto);
                }
            }
        }
        QVERIFY(formulas > 0);
        qInfo("%d fórmulas comparadas, %lld difieren", formulas, static_cast<long long>(fallas.size()));
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(PruebaCalculoExacto)
#include "test_calculo_exacto.moc"
