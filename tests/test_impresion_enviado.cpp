// Cada sistema del catálogo que se entrega, impreso a través de la ventana real a archivos PDF (sin
// impresora) y leído de nuevo con pdftotext -bbox: ninguna palabra pasa los márgenes de la página,
// y cada celda de la tabla del informe está entera, en su columna, en orden.
#include "apoyo/apoyo.h"

#include "catalog/conexion.h"
#include "print/impresora_qt.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace tabicor;

namespace {

struct Palabra
{
    int pagina = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    QString texto;
};

struct Pdf
{
    double ancho = 0, alto = 0; // de la hoja, en puntos
    std::vector<Palabra> palabras; // en el orden en que se dibujaron
};

Pdf leerPdf(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-raw"), ruta, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    Pdf pdf;
    static const QRegularExpression re(QStringLiteral(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
        "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    int pagina = -1;
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            ++pagina;
            pdf.ancho = m.captured(1).toDouble();
            pdf.alto = m.captured(2).toDouble();
            continue;
        }
        QString t = m.captured(7);
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        pdf.palabras.push_back({pagina, m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                                m.captured(6).toDouble(), t});
    }
    return pdf;
}

constexpr double kPuntosPorMm = 72.0 / 25.4;

// Palabras fuera del lugar que la disposición da al texto: la hoja menos el cuarto de pulgada al
// que la impresora no llega, 1 cm a la izquierda y 0,8 cm a la derecha.
QStringList fueraDeMargen(const Pdf &pdf)
{
    const double borde = 6.35 * kPuntosPorMm, tolerancia = 0.5;
    const double izquierda = borde + 10 * kPuntosPorMm - tolerancia;
    const double derecha = pdf.ancho - borde - 8 * kPuntosPorMm + tolerancia;
    QStringList fuera;
    for (const Palabra &p : pdf.palabras)
        if (p.x0 < izquierda || p.x1 > derecha || p.y0 < borde - tolerancia || p.y1 > pdf.alto - borde + tolerancia)
            fuera << QStringLiteral("«%1» en la página %2 (x %3 a %4, y %5 a %6)")
                         .arg(p.texto).arg(p.pagina + 1).arg(p.x0).arg(p.x1).arg(p.y0).arg(p.y1);
    return fuera;
}

// Las celdas de la tabla del informe, columna por columna: después de la fila de títulos, las
// palabras cuyo lado izquierdo cae en el tramo de una columna, en el orden en que se dibujaron,
// empiezan con las palabras de las celdas de esa columna, fila por fila (el texto de cierre que
// sigue a la tabla puede agregar más).
QStringList celdasFaltantes(const Pdf &pdf, const GrillaReporte &g)
{
    if (g.filas < 2 || g.columnas < 1)
        return {QStringLiteral("la tabla está vacía")};
    QStringList primeras;
    for (int c = 0; c < g.columnas; ++c) {
        const QStringList palabras = g.texto(1, c).split(u' ', Qt::SkipEmptyParts);
        if (palabras.isEmpty())
            return {QStringLiteral("el encabezado de la columna %1 está vacío").arg(c + 1)};
        primeras << palabras.first();
    }
    // La fila de títulos: sus primeras palabras en una línea, de izquierda a derecha.
    std::vector<double> inicios;
    size_t desde = 0;
    for (size_t i = 0; i < pdf.palabras.size() && inicios.empty(); ++i) {
        if (pdf.palabras[i].texto != primeras[0])
            continue;
        std::vector<double> xs{pdf.palabras[i].x0};
        for (size_t j = i + 1; j < pdf.palabras.size() && xs.size() < size_t(g.columnas); ++j) {
            const Palabra &p = pdf.palabras[j];
            if (p.pagina == pdf.palabras[i].pagina && std::abs(p.y0 - pdf.palabras[i].y0) < 0.5
                && p.texto == primeras[static_cast<int>(xs.size())] && p.x0 > xs.back())
                xs.push_back(p.x0);
        }
        if (xs.size() == size_t(g.columnas)) {
            inicios = xs;
            desde = i;
        }
    }
    if (inicios.empty())
        return {QStringLiteral("no se encuentra el encabezado «%1»").arg(primeras.join(u' '))};
    QStringList faltas;
    for (int c = 0; c < g.columnas; ++c) {
        QStringList esperadas, impresas;
        for (int r = 1; r < g.filas; ++r)
            esperadas << g.texto(r, c).split(u' ', Qt::SkipEmptyParts);
        for (size_t i = desde; i < pdf.palabras.size(); ++i) {
            const double x = pdf.palabras[i].x0 + 0.5;
            int col = g.columnas - 1;
            while (col > 0 && x < inicios[static_cast<size_t>(col)])
                --col;
            if (col == c)
                impresas << pdf.palabras[i].texto;
        }
        if (impresas.mid(0, esperadas.size()) != esperadas)
            faltas << QStringLiteral("columna %1: se esperaba «%2», se leyó «%3»")
                          .arg(c + 1)
                          .arg(esperadas.join(u' '), impresas.mid(0, esperadas.size()).join(u' '));
    }
    return faltas;
}

struct TablaImpresa
{
    QString impresion;
    QString etiqueta;      // la familia de la página de resultados
    QString cielorraso;    // el tipo de cielorraso, en los cielorrasos
};

} // namespace

class PruebaImpresionEnviado : public QObject
{
    Q_OBJECT

    QTemporaryDir m_documentos;

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo(); };
        ImpresoraQt::carpetaDocumentos = [this] { return m_documentos.filePath(QStringLiteral("Documentos")); };
        QVERIFY(QFileInfo::exists(Conexion::rutaCatalogo(QStringLiteral(TABICOR_DIR_COMPILACION))));
    }

    void cadaSistemaImpreso_data()
    {
        QTest::addColumn<QString>("superficie");
        QTest::newRow("24") << QStringLiteral("24");
        QTest::newRow("999,99") << QStringLiteral("999,99");
    }

    void cadaSistemaImpreso()
    {
        QFETCH(QString, superficie);
        const std::vector<TablaImpresa> familias = {
            {QStringLiteral("ParedesImpresion"), QStringLiteral("P"), QString()},
            {QStringLiteral("RevestimientosImpresion"), QStringLiteral("R"), QString()},
            {QStringLiteral("CielorrasoJTImpresion"), QStringLiteral("C"), QStringLiteral("JT")},
            {QStringLiteral("CielorrasoDesImpresion"), QStringLiteral("C"), QStringLiteral("DES")},
        };
        const QString guardar = qEnvironmentVariable("TABICOR_GUARDAR_PDF"); // para mirar las páginas
        auto w = prueba::abrirVentana(QStringLiteral(TABICOR_DIR_COMPILACION));
        QStringList fallas;
        int sistemas = 0;
        for (const TablaImpresa &f : familias) {
            std::vector<Valor> ids;
            for (Recordset rs = w->cnBase.consultar(QStringLiteral("SELECT Id FROM %1 ORDER BY Id").arg(f.impresion));
                 !rs.eof(); rs.moveNext())
                ids.push_back(rs.campo(0));
            QVERIFY2(!ids.empty(), qPrintable(f.impresion));
            for (const Valor &id : ids) {
                const QString sistema = QStringLiteral("%1 %2").arg(f.impresion, textoValor(id));
                // La página de resultados parada en este sistema, como la deja la búsqueda.
                w->rsResultado = std::make_unique<Recordset>();
                w->rsResultado->abrir(w->cnBase, QStringLiteral("SELECT * FROM %1 WHERE Id=?").arg(f.impresion), {id});
                w->fijarFamilia(familiaDeCodigo(f.etiqueta).value());
                w->fijarTipoCielorraso(tipoCielorrasoDeCodigo(f.cielorraso).value());
                w->mostrarPagina(frmTabicor::Pagina::Resultado);
                prueba::control<QPushButton>(*w, "cmdSiguiente")->setEnabled(true);
                QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdSiguiente"), Qt::LeftButton);
                QVERIFY2(esVisible(prueba::control<QWidget>(*w, "frmCalculo")), qPrintable(sistema));
                prueba::control<QLineEdit>(*w, "txtM2")->selectAll();
                QTest::keyClicks(prueba::control<QLineEdit>(*w, "txtM2"), superficie);
                QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdCalcular"), Qt::LeftButton);
                QVERIFY2(prueba::control<QCheckBox>(*w, "chkCalculo")->isChecked(), qPrintable(sistema + QStringLiteral(": no se calculó")));
                prueba::control<QCheckBox>(*w, "chkCaratula")->setChecked(true);
                prueba::control<QCheckBox>(*w, "chkTipologia")->setChecked(true);
                {
                    prueba::Mensajes mensajes;
                    QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdSiguiente"), Qt::LeftButton);
                    QCOMPARE(mensajes.vistos().size(), size_t(1));
                    QVERIFY2(mensajes.vistos()[0].icono == QMessageBox::Information, qPrintable(mensajes.vistos()[0].texto));
                }
                const QDir carpeta(m_documentos.filePath(QStringLiteral("Documentos")));
                const QStringList archivos = carpeta.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
                QCOMPARE(archivos.size(), 3);
                ++sistemas;
                for (const QString &archivo : archivos) {
                    const Pdf pdf = leerPdf(carpeta.filePath(archivo));
                    if (pdf.palabras.empty())
                        fallas << QStringLiteral("%1, %2: sin texto").arg(sistema, archivo);
                    for (const QString &fuera : fueraDeMargen(pdf))
                        fallas << QStringLiteral("%1, %2: %3").arg(sistema, archivo, fuera);
                    if (archivo.startsWith(QStringLiteral("Cálculo")))
                        for (const QString &falta : celdasFaltantes(pdf, w->grdReporte))
                            fallas << QStringLiteral("%1, %2: %3").arg(sistema, archivo, falta);
                    if (!guardar.isEmpty()) {
                        QDir().mkpath(guardar);
                        const QString destino = QStringLiteral("%1/%2 %3 %4").arg(guardar, f.impresion, textoValor(id), archivo);
                        QFile::remove(destino);
                        QFile::copy(carpeta.filePath(archivo), destino);
                    }
                    QFile::remove(carpeta.filePath(archivo));
                }
                QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdAnterior"), Qt::LeftButton);
                QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmResultado")));
            }
        }
        QVERIFY(sistemas > 0);
        for (const QString &falla : fallas) // la lista entera: el mensaje de la falla sale cortado
            qInfo("%s", qPrintable(falla));
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(u'\n')));
    }
};

QTEST_MAIN(PruebaImpresionEnviado)
#include "test_impresion_enviado.moc"
