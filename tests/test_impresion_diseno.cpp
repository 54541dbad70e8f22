// Page layout and the documents' positions, on the recording printer (twips).
#include "apoyo/apoyo.h"

#include "print/diseno.h"
#include "print/documentos.h"
#include "print/impresora_grabadora.h"

#include <QTest>

using namespace tabicor;
using Op = ImpresoraGrabadora::Operacion;

namespace {

std::vector<Op> de(const ImpresoraGrabadora &imp, ImpresoraGrabadora::Tipo tipo)
{
    std::vector<Op> r;
    for (const auto &op : imp.operaciones())
        if (op.tipo == tipo)
            r.push_back(op);
    return r;
}

void arial8(Impresora &imp)
{
    imp.setFontName(QStringLiteral("Arial"));
    imp.setFontSize(8);
    imp.setFontBold(false);
}

GrillaReporte grilla(const std::vector<int> &anchos, const std::vector<int> &alineaciones,
                     const std::vector<std::vector<QString>> &filas)
{
    GrillaReporte g;
    g.dimensionar(static_cast<int>(filas.size()) + 1, static_cast<int>(anchos.size()));
    g.anchoColumna = anchos;
    g.alineacionColumna = alineaciones;
    for (size_t r = 0; r < filas.size(); ++r)
        g.textos[r + 1] = filas[r];
    return g;
}

} // namespace

class PruebaDiseno : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void saltoDePagina_data()
    {
        QTest::addColumn<double>("antesDelLimite");
        QTest::addColumn<bool>("paginaNueva");
        QTest::newRow("un twip sobre el limite") << 1.0 << false;
        QTest::newRow("justo en el limite") << 0.0 << true;
        QTest::newRow("debajo del limite") << -10.0 << true;
    }
    void saltoDePagina()
    {
        QFETCH(double, antesDelLimite);
        QFETCH(bool, paginaNueva);
        ImpresoraGrabadora imp;
        arial8(imp);
        const double alto = imp.TextHeight(QStringLiteral("Línea"));
        const double limite = imp.ScaleHeight() - alto - 2 / 2.54 * 1440;
        imp.setCurrentY(limite - antesDelLimite);
        ImprimirLinea(imp, 1.0, QStringLiteral("Línea"));

        QCOMPARE(de(imp, ImpresoraGrabadora::NuevaPagina).size(), size_t(paginaNueva ? 1 : 0));
        const auto t = imp.textos();
        QCOMPARE(t.size(), size_t(1));
        QCOMPARE(t[0].texto, QStringLiteral("Línea"));
        QCOMPARE(t[0].y, paginaNueva ? 0.8 / 2.54 * 1440 : limite - antesDelLimite);
        QCOMPARE(t[0].x, double(static_cast<float>(1440 / 2.54)));
        QCOMPARE(imp.CurrentY(), t[0].y + alto);
        QCOMPARE(imp.CurrentX(), 0.0);
    }

    void parrafoEnvuelto()
    {
        ImpresoraGrabadora imp;
        arial8(imp);
        imp.setCurrentY(1000);
        // Exactly the width of the first two words with their leading blank: they fit, the
        // third does not.
        const long ancho = static_cast<long>(std::ceil(imp.TextWidth(QStringLiteral(" placa yeso"))));
        ImprimirParrafo(imp, 1.0, QStringLiteral("placa yeso tornillos"), ancho);
        const auto t = imp.textos();
        QCOMPARE(t.size(), size_t(2));
        QCOMPARE(t[0].texto, QStringLiteral("placa yeso"));
        QCOMPARE(t[1].texto, QStringLiteral("tornillos"));
        QCOMPARE(t[1].y, 1000 + imp.TextHeight(QStringLiteral("A")));

        // A word wider than the limit stands whole on a line of its own.
        imp.olvidar();
        ImprimirParrafo(imp, 1.0, QStringLiteral("a montantesyguias b"), 300);
        QStringList lineas;
        for (const auto &op : imp.textos())
            lineas << op.texto;
        QCOMPARE(lineas, (QStringList{"a", "montantesyguias", "b"}));
    }

    void bloqueDeTexto()
    {
        ImpresoraGrabadora imp;
        arial8(imp);
        imp.setCurrentY(453.54);
        const QString largo = QStringLiteral("palabra ").repeated(60).trimmed();
        ImprimirBloque(imp, 1.0, QStringLiteral("Primera\r\n\r\n") + largo + QStringLiteral("\r\nÚltima"));
        const auto t = imp.textos();
        const double alto = imp.TextHeight(QStringLiteral("A"));
        const long limite = AnchoImprimible(imp, 1.0);
        QVERIFY(t.size() >= 5);
        QCOMPARE(t[0].texto, QStringLiteral("Primera"));
        QCOMPARE(t[1].texto, QString()); // the blank line is printed, one line high
        QCOMPARE(t[2].y - t[1].y, alto);
        QCOMPARE(t.back().texto, QStringLiteral("Última"));
        QString rearmado;
        for (size_t i = 2; i + 1 < t.size(); ++i) {
            QVERIFY(imp.TextWidth(t[i].texto) <= limite);
            rearmado += (i > 2 ? QStringLiteral(" ") : QString()) + t[i].texto;
        }
        QCOMPARE(rearmado, largo);
        for (size_t i = 1; i < t.size(); ++i)
            QCOMPARE(t[i].y, t[i - 1].y + alto);
    }

    void margenDeLaComposicion()
    {
        ImpresoraGrabadora imp(11186, 16118);
        arial8(imp);
        QCOMPARE(AnchoImprimible(imp, 1.0), 11186L - 454 - 567);
        QCOMPARE(AnchoImprimible(imp, 1.0) - AnchoImprimible(imp, 1.5), 283L);
        ImprimirLinea(imp, 1.5, QStringLiteral("x"));
        QVERIFY(qAbs(imp.textos()[0].x - 850.39) < 0.01);
    }

    void caratula_data()
    {
        QTest::addColumn<QString>("detalle");
        QTest::newRow("numero corto") << QStringLiteral("7");
        QTest::newRow("numero largo") << QStringLiteral("123456");
    }
    void caratula()
    {
        QFETCH(QString, detalle);
        ImpresoraGrabadora imp(11186, 16118);
        imp.setFontBold(true); // left over by an earlier job: the text column resets it
        double margen = 3.0;
        DatosCaratula d{QStringLiteral("Pared simple"), detalle,
                        QStringLiteral("Placa de yeso 12,5 mm\r\n\r\nMontantes de 70 mm ") + QStringLiteral("y soleras ").repeated(20),
                        QStringLiteral(":/graficos/5.svg")};
        imprimirCaratula(imp, margen, d);
        QCOMPARE(margen, 1.5);

        const auto imagenes = de(imp, ImpresoraGrabadora::Imagen);
        QCOMPARE(imagenes.size(), size_t(2));
        QCOMPARE(imagenes[0].texto, QStringLiteral(":/graficos/22.svg"));
        QCOMPARE(imagenes[0].x, 1440 / 2.54);
        QCOMPARE(imagenes[0].y, 454.0);
        QCOMPARE(imagenes[0].x2, 246 * 15.0);
        QCOMPARE(imagenes[0].y2, 49 * 15.0);

        // Frame: 0.5 cm under the logo, from the left margin to 0.8 cm from the right edge.
        const auto cajas = de(imp, ImpresoraGrabadora::Rectangulo);
        QCOMPARE(cajas.size(), size_t(1));
        const double Y = 1472; // 454 + 735 = 1189, + 283.46 -> 1472
        QCOMPARE(cajas[0].x, 567.0);
        QCOMPARE(cajas[0].y, Y);
        QCOMPARE(cajas[0].x2, 10732.0);
        QCOMPARE(cajas[0].y2, Y + 1440 / 2.54);

        const auto t = imp.textos();
        QCOMPARE(t[0].texto, QStringLiteral("Pared simple"));
        QCOMPARE(t[0].x, 567 + 1440 / 2.54);
        QCOMPARE(t[0].y, Y + 0.2 / 2.54 * 1440);
        QCOMPARE(t[0].puntos, 16.0);
        QCOMPARE(t[1].texto, QStringLiteral("Detalle Nº ") + detalle);
        QCOMPARE(t[1].y, t[0].y);
        imp.setFontName(QStringLiteral("Arial"));
        imp.setFontSize(16);
        imp.setFontBold(t[1].negrita);
        QVERIFY(qAbs(t[1].x + imp.TextWidth(t[1].texto) - (10732 - 0.4 / 2.54 * 1440)) < 1e-6);

        // Heading 2.1 cm below the frame's top, bold, underlined across the page.
        QCOMPARE(t[2].texto, QStringLiteral("1.  Composición:"));
        QCOMPARE(t[2].x, 567 + 0.4 / 2.54 * 1440);
        QCOMPARE(t[2].y, 2663.0);
        QVERIFY(t[2].negrita);
        QCOMPARE(t[2].puntos, 11.0);
        imp.setFontSize(11);
        imp.setFontBold(true);
        const double yLinea = std::nearbyint(2663 + imp.TextHeight(t[2].texto));
        const auto lineas = de(imp, ImpresoraGrabadora::Linea);
        QCOMPARE(lineas.size(), size_t(1));
        QCOMPARE(lineas[0].x, 567.0);
        QCOMPARE(lineas[0].x2, 10732.0);
        QCOMPARE(lineas[0].y, yLinea);
        QCOMPARE(lineas[0].y2, yLinea);

        // Drawing at the right edge, 0.6 cm under the line; the text column at its left.
        const double yDibujo = std::nearbyint(yLinea + 0.6 / 2.54 * 1440);
        const QSizeF dibujo = tamanoImagen(QStringLiteral(":/graficos/5.svg"));
        QCOMPARE(imagenes[1].texto, QStringLiteral(":/graficos/5.svg"));
        QCOMPARE(imagenes[1].x, std::nearbyint(10732 - dibujo.width()));
        QCOMPARE(imagenes[1].y, yDibujo);
        QCOMPARE(imagenes[1].x2, dibujo.width());
        const double columna = std::nearbyint(imagenes[1].x - 1440 / 2.54) - 567;

        QCOMPARE(t[3].texto, QStringLiteral("Placa de yeso 12,5 mm"));
        QCOMPARE(t[3].y, yDibujo);
        QCOMPARE(t[4].texto, QString());
        QVERIFY(t.size() > 6); // the long line wrapped
        imp.setFontSize(8);
        imp.setFontBold(false);
        for (size_t i = 3; i < t.size(); ++i) {
            QVERIFY(qAbs(t[i].x - 850.39) < 0.01);
            QCOMPARE(t[i].puntos, 8.0);
            QVERIFY(!t[i].negrita);
            QVERIFY2(imp.TextWidth(t[i].texto) <= columna, qPrintable(t[i].texto));
            QVERIFY(t[i].x + imp.TextWidth(t[i].texto) < imagenes[1].x); // clear of the drawing
        }
        QCOMPARE(imp.operaciones().back().tipo, ImpresoraGrabadora::FinDocumento);
        QCOMPARE(de(imp, ImpresoraGrabadora::NuevaPagina).size(), size_t(0));
    }

    void factorDeLaTabla_data()
    {
        QTest::addColumn<double>("razon");
        QTest::addColumn<long>("factor");
        QTest::newRow("0,49") << 0.49 << 0L;
        QTest::newRow("0,5 va al par") << 0.5 << 0L;
        QTest::newRow("0,51") << 0.51 << 1L;
        QTest::newRow("1,49") << 1.49 << 1L;
        QTest::newRow("1,5 va al par") << 1.5 << 2L;
        QTest::newRow("2,5 va al par") << 2.5 << 2L;
        QTest::newRow("2,51") << 2.51 << 3L;
    }
    void factorDeLaTabla()
    {
        QFETCH(double, razon);
        QFETCH(long, factor);
        QCOMPARE(factorGrilla(razon * 4000, 4000), factor);

        // The table itself: T = 4 * (850 + 150) = 4000, U = razon * 4000.
        const double U = razon * 4000;
        ImpresoraGrabadora imp(U + 454 + 567, 16118);
        arial8(imp);
        const auto g = grilla({850, 850, 850, 850}, {1, 1, 1, 1}, {{"Material", "Uni", "Cant", "Total"}});
        imp.setCurrentY(1000);
        ImprimirGrilla(imp, 1.0, g);
        const auto t = imp.textos();
        QCOMPARE(t.size(), size_t(4));
        QCOMPARE(t[0].fuente, QStringLiteral("Line Printer"));
        QCOMPARE(t[0].y, 1050.0);
        if (factor > 0) {
            for (int c = 0; c < 4; ++c)
                QCOMPARE(t[c].x, 567.0 + c * factor * 1000);
            QCOMPARE(t[0].puntos, 8.0);
        } else {
            // Drawn smaller to the usable width: in order, apart, and inside the margins.
            QVERIFY(t[0].puntos < 8);
            QCOMPARE(imp.FontSize(), 8.0); // the closing text keeps the report's size
            for (int c = 0; c < 4; ++c) {
                imp.setFontSize(t[c].puntos);
                QCOMPARE(t[c].x, 567.0 + c * U / 4);
                QVERIFY(t[c].x + imp.TextWidth(t[c].texto) <= 567.0 + (c + 1) * U / 4);
            }
        }
    }

    void alineacionDeCeldas()
    {
        ImpresoraGrabadora imp(2 * 4000 + 454 + 567, 16118); // factor 2
        imp.setFontSize(8);
        //            right  left   general general centre
        const auto g = grilla({600, 600, 600, 600, 600}, {7, 1, 9, 9, 4},
                              {{"12", "1/2", "1/2", "ab", "cd"}});
        imp.setCurrentY(0);
        ImprimirGrilla(imp, 1.0, g);
        const auto t = imp.textos();
        const auto ancho = [&](const QString &s) { return imp.TextWidth(s); };
        const double W = 1200, paso = 1500;
        QCOMPARE(t[0].x + ancho("12"), 567 + W);              // ends at its right side
        QCOMPARE(t[1].x, 567 + paso);                          // left, even with "/"
        QCOMPARE(t[2].x, 567 + 2 * paso + (W - ancho("1/2")) / 2); // "/" centres
        QCOMPARE(t[3].x, 567 + 3 * paso);                      // general: left
        QCOMPARE(t[4].x, 567 + 4 * paso + (W - ancho("cd")) / 2);
    }

    void informeDeCalculo()
    {
        ImpresoraGrabadora imp;
        double margen = 1.5;
        std::vector<std::vector<QString>> filas;
        for (int i = 0; i < 5; ++i)
            filas.push_back({QStringLiteral("Fila %1").arg(i), "u", "1", "2"});
        const auto g = grilla({1500, 600, 600, 600}, {9, 9, 9, 9}, filas);
        imprimirCalculo(imp, margen, QStringLiteral("Uno\r\nDos\r\nTres"), g, QStringLiteral("Fin"));
        QCOMPARE(margen, 1.0);
        const auto t = imp.textos();
        QCOMPARE(t.size(), size_t(3 + 1 + 5 * 4 + 1));
        imp.setFontName("Arial");
        const double alto8 = imp.TextHeight("A");
        QCOMPARE(t[0].y, 0.8 / 2.54 * 1440);
        QCOMPARE(t[3].texto, QString());
        QCOMPARE(t[3].y, t[2].y + alto8);
        imp.setFontName("Line Printer");
        const double altoLp = imp.TextHeight("A");
        double y = std::nearbyint(t[3].y + alto8 + 50);
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(t[4 + r * 4].texto, QStringLiteral("Fila %1").arg(r));
            QCOMPARE(t[4 + r * 4].y, y);
            y = std::nearbyint(y + altoLp + 50);
        }
        QCOMPARE(t.back().texto, QStringLiteral("Fin"));
        QCOMPARE(t.back().fuente, QStringLiteral("Line Printer"));
        QCOMPARE(t.back().y, t[t.size() - 2].y + altoLp);
        QCOMPARE(imp.operaciones().back().tipo, ImpresoraGrabadora::FinDocumento);
    }

    void tablaQueSigueEnOtraPagina()
    {
        ImpresoraGrabadora imp(11186, 6000);
        imp.setFontSize(8);
        std::vector<std::vector<QString>> filas(20, {"a", "b"});
        const auto g = grilla({1000, 1000}, {1, 1}, filas);
        imp.setCurrentY(3000);
        ImprimirGrilla(imp, 1.0, g);
        QCOMPARE(de(imp, ImpresoraGrabadora::NuevaPagina).size(), size_t(1));
        const double alto = imp.TextHeight("A");
        double anterior = 0;
        bool enPaginaNueva = false;
        for (const auto &op : imp.operaciones()) {
            if (op.tipo == ImpresoraGrabadora::NuevaPagina) {
                enPaginaNueva = true;
                anterior = -1;
                continue;
            }
            if (op.texto != u"a")
                continue;
            QVERIFY(op.y + alto < 6000 - 2 / 2.54 * 1440); // clear of the bottom reserve
            if (anterior < 0)
                QCOMPARE(op.y, 454.0);
            anterior = op.y;
        }
        QVERIFY(enPaginaNueva);
    }
};

QTEST_MAIN(PruebaDiseno)
#include "test_impresion_diseno.moc"
