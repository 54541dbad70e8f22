// La disposición de página y las posiciones de los documentos, en la impresora grabadora (twips).
#include "apoyo/apoyo_nucleo.h"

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
    void initTestCase() { prueba::prepararLocalidad(); }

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
        // Exactamente el ancho de las dos primeras palabras con su blanco delante: entran, la
        // tercera no.
        const long ancho = static_cast<long>(std::ceil(imp.TextWidth(QStringLiteral(" placa yeso"))));
        ImprimirParrafo(imp, 1.0, QStringLiteral("placa yeso tornillos"), ancho);
        const auto t = imp.textos();
        QCOMPARE(t.size(), size_t(2));
        QCOMPARE(t[0].texto, QStringLiteral("placa yeso"));
        QCOMPARE(t[1].texto, QStringLiteral("tornillos"));
        QCOMPARE(t[1].y, 1000 + imp.TextHeight(QStringLiteral("A")));

        // Una palabra más ancha que el límite va entera en una línea propia.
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
        imprimirBloque(imp, 1.0, QStringLiteral("Primera\r\n\r\n") + largo + QStringLiteral("\r\nÚltima"));
        const auto t = imp.textos();
        const double alto = imp.TextHeight(QStringLiteral("A"));
        const long limite = AnchoImprimible(imp, 1.0);
        QVERIFY(t.size() >= 5);
        QCOMPARE(t[0].texto, QStringLiteral("Primera"));
        QCOMPARE(t[1].texto, QString()); // la línea en blanco se imprime, de una línea de alto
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
        imp.setFontBold(true); // resto de un trabajo anterior: la columna de texto lo repone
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

        // Marco: 0,5 cm debajo del logo, desde el margen izquierdo hasta 0,8 cm del borde derecho.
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

        // Título 2,1 cm debajo del borde de arriba del marco, en negrita, subrayado de lado a lado.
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

        // Dibujo en el borde derecho, 0,6 cm debajo de la línea; la columna de texto a su izquierda.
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
        QVERIFY(t.size() > 6); // la línea larga se cortó
        imp.setFontSize(8);
        imp.setFontBold(false);
        for (size_t i = 3; i < t.size(); ++i) {
            QVERIFY(qAbs(t[i].x - 850.39) < 0.01);
            QCOMPARE(t[i].puntos, 8.0);
            QVERIFY(!t[i].negrita);
            QVERIFY2(imp.TextWidth(t[i].texto) <= columna, qPrintable(t[i].texto));
            QVERIFY(t[i].x + imp.TextWidth(t[i].texto) < imagenes[1].x); // sin tocar el dibujo
        }
        QCOMPARE(imp.operaciones().back().tipo, ImpresoraGrabadora::FinDocumento);
        QCOMPARE(de(imp, ImpresoraGrabadora::NuevaPagina).size(), size_t(0));
    }

    void factorDeLaTabla_data()
    {
        QTest::addColumn<double>("razon");
        QTest::addColumn<long>("factor");
        QTest::addColumn<long>("impreso"); // factor con que se imprime la tabla; 0: angostada
        // T = 4 * (850 + 150) = 4000; con factor f la tabla ocupa f * 3850 twips.
        QTest::newRow("0,49") << 0.49 << 0L << 0L;
        QTest::newRow("0,5 va al par") << 0.5 << 0L << 0L;
        QTest::newRow("0,51: a factor 1 no cabe") << 0.51 << 1L << 0L;
        QTest::newRow("0,97: a factor 1 cabe justo") << 0.97 << 1L << 1L;
        QTest::newRow("1,49") << 1.49 << 1L << 1L;
        QTest::newRow("1,5 va al par, cabe a 1") << 1.5 << 2L << 1L;
        QTest::newRow("1,93 cabe a 2") << 1.93 << 2L << 2L;
        QTest::newRow("2,51 cabe a 2") << 2.51 << 3L << 2L;
        QTest::newRow("2,9 cabe a 3") << 2.9 << 3L << 3L;
    }
    void factorDeLaTabla()
    {
        QFETCH(double, razon);
        QFETCH(long, factor);
        QFETCH(long, impreso);
        QCOMPARE(factorGrilla(razon * 4000, 4000), factor);

        const double U = razon * 4000;
        ImpresoraGrabadora imp(U + 454 + 567, 16118);
        arial8(imp);
        const QStringList celdas = {"Material", "Uni", "Cant", "Total"};
        const auto g = grilla({850, 850, 850, 850}, {1, 1, 1, 1}, {{celdas[0], celdas[1], celdas[2], celdas[3]}});
        imp.setCurrentY(1000);
        ImprimirGrilla(imp, 1.0, g);
        const auto t = imp.textos();
        QCOMPARE(t[0].fuente, QStringLiteral("Line Printer"));
        QCOMPARE(t[0].puntos, 8.0);
        QCOMPARE(t[0].y, 1050.0);
        if (impreso > 0) {
            QCOMPARE(t.size(), size_t(4));
            for (int c = 0; c < 4; ++c)
                QCOMPARE(t[c].x, 567.0 + c * impreso * 1000);
            return;
        }
        // Angostada al ancho útil: cada pedazo dentro de los márgenes, las columnas en orden y
        // separadas, y las letras de cada celda todas presentes, en orden.
        std::vector<double> inicios;
        for (const auto &op : t) {
            QVERIFY(op.x >= 567);
            QVERIFY2(op.x + imp.TextWidth(op.texto) <= 567 + U + 0.5, qPrintable(op.texto));
            QVERIFY(op.y >= 1050.0);
            if (op.y == 1050.0) {
                QVERIFY(inicios.empty() || op.x > inicios.back());
                inicios.push_back(op.x);
            }
        }
        QCOMPARE(inicios.size(), size_t(4));
        QStringList juntas(4);
        for (const auto &op : t) {
            int c = 3;
            while (c > 0 && op.x < inicios[static_cast<size_t>(c)])
                --c;
            QVERIFY(c == 3 || op.x + imp.TextWidth(op.texto) < inicios[static_cast<size_t>(c) + 1]);
            juntas[c] += op.texto;
        }
        QCOMPARE(juntas, celdas);
    }

    // Una tabla mucho más ancha que la página (factor 0) con un detalle largo y una cantidad de
    // seis cifras: el detalle se corta dentro de su celda, la fila crece, la cantidad queda entera
    // y nada pasa los márgenes ni se pierde.
    void tablaAnchaSeEnvuelve()
    {
        ImpresoraGrabadora imp; // A4: U = 10165
        arial8(imp);
        const QString detalle = QStringLiteral("Placa estándar 12,5 mm (1,20 x 2,40 m): 123456 u. para las dos caras "
                                               "de la pared, con el desperdicio incluido y las juntas desplazadas");
        const std::vector<std::vector<QString>> filas = {
            {"Material", "Medida", "Cantidad", "Detalle"},
            {"Placa estándar 12,5 mm", "1,20 x 2,40 m", "123456", detalle},
            {"Cinta", "rollo 75 m", "9", "9 u."},
        };
        const auto g = grilla({3000, 2000, 1300, 14000}, {9, 9, 9, 9}, filas);
        QCOMPARE(factorGrilla(10165, 20900), 0L);
        imp.setCurrentY(1000);
        ImprimirGrilla(imp, 1.0, g);
        const auto t = imp.textos();
        const double alto = imp.TextHeight("A");
        for (const auto &op : t) {
            QVERIFY(op.x >= 567);
            QVERIFY2(op.x + imp.TextWidth(op.texto) <= 567 + 10165, qPrintable(op.texto));
        }
        // La cantidad se imprime entera, una vez, en la primera línea de la fila.
        std::vector<Op> cantidad;
        for (const auto &op : t)
            if (op.texto.contains(u'1') && op.texto.contains(u'6') && !op.texto.contains(u' '))
                cantidad.push_back(op);
        QCOMPARE(cantidad.size(), size_t(1));
        QCOMPARE(cantidad[0].texto, QStringLiteral("123456"));
        // La columna del detalle: sus pedazos, unidos con blancos, dan el texto entero; van una
        // línea debajo de la otra en el lado izquierdo de la columna.
        const double xDetalle = [&] {
            for (const auto &op : t)
                if (op.texto == u"Detalle")
                    return op.x;
            return -1.0;
        }();
        QVERIFY(xDetalle > cantidad[0].x);
        QStringList piezas;
        double y = cantidad[0].y;
        for (const auto &op : t) {
            if (op.x != xDetalle || op.y < cantidad[0].y || op.texto == u"9 u.")
                continue;
            QCOMPARE(op.y, y);
            y += alto;
            piezas << op.texto;
        }
        QVERIFY(piezas.size() > 1);
        QCOMPARE(piezas.join(u' '), detalle);
        // La fila siguiente empieza debajo de la que creció.
        for (const auto &op : t)
            if (op.texto == u"Cinta")
                QCOMPARE(op.y, std::nearbyint(cantidad[0].y + piezas.size() * alto + 50));
    }

    // Una cantidad y su unidad van juntas: con el corte en cualquier lugar de la línea, "16" nunca
    // termina una línea con "u." al principio de la siguiente.
    void cantidadConSuUnidad()
    {
        for (int letras = 1; letras < 60; ++letras) {
            ImpresoraGrabadora imp;
            arial8(imp);
            // El largo de la última palabra corre el corte de a una letra.
            const QString detalle = QStringList(30, QStringLiteral("placa")).join(u' ') + u' ' + QString(letras, u'x')
                                    + QStringLiteral(": 16 u.");
            const auto g = grilla({3000, 2000, 1300, 14000}, {9, 9, 9, 9},
                                  {{"Material", "Medida", "Cantidad", "Pedido"}, {"Placa", "unidad", "16", detalle}});
            imp.setCurrentY(1000);
            ImprimirGrilla(imp, 1.0, g);
            QStringList piezas;
            for (const auto &op : imp.textos())
                piezas << op.texto;
            const QString todo = QString::number(letras) + u' ' + piezas.join(u'|');
            QVERIFY2(piezas.filter(QStringLiteral("placa")).size() > 1, qPrintable(todo)); // la celda se corta en líneas
            QVERIFY2(piezas.filter(QStringLiteral("16 u.")).size() == 1, qPrintable(todo));
            for (const QString &p : piezas)
                QVERIFY2(!p.startsWith(QStringLiteral("u.")), qPrintable(todo));
        }
    }

    void alineacionDeCeldas()
    {
        ImpresoraGrabadora imp(2 * 4000 + 454 + 567, 16118); // factor 2
        imp.setFontSize(8);
        //            der.   izq.   general general centro
        const auto g = grilla({600, 600, 600, 600, 600}, {7, 1, 9, 9, 4},
                              {{"12", "1/2", "1/2", "ab", "cd"}});
        imp.setCurrentY(0);
        ImprimirGrilla(imp, 1.0, g);
        const auto t = imp.textos();
        const auto ancho = [&](const QString &s) { return imp.TextWidth(s); };
        const double W = 1200, paso = 1500;
        QCOMPARE(t[0].x + ancho("12"), 567 + W);              // termina en su lado derecho
        QCOMPARE(t[1].x, 567 + paso);                          // izquierda, aun con "/"
        QCOMPARE(t[2].x, 567 + 2 * paso + (W - ancho("1/2")) / 2); // "/" centra
        QCOMPARE(t[3].x, 567 + 3 * paso);                      // general: izquierda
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
            QVERIFY(op.y + alto < 6000 - 2 / 2.54 * 1440); // fuera de la reserva de abajo
            if (anterior < 0)
                QCOMPARE(op.y, 454.0);
            anterior = op.y;
        }
        QVERIFY(enPaginaNueva);
    }
};

PRUEBA_GUI_MAIN(PruebaDiseno)
#include "test_impresion_diseno.moc"
