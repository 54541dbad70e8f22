// El plano de la obra sin ventana: abrir un PDF o una imagen y rechazar lo que no se puede medir, la
// escala (dos puntos y una distancia, o 1:N declarada), las medidas de los trazos, el ajuste de los
// puntos y la ubicación de las aberturas sobre una pared.
#include "apoyo/apoyo_nucleo.h"
#include "apoyo/plano_prueba.h"
#include "plano/ajuste.h"
#include "plano/documento_plano.h"
#include "plano/error_plano.h"
#include "plano/escala.h"
#include "plano/partida_trazo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace tabicor;
using namespace tabicor::plano;

// Registers Puntos with Qt's metatype system so the data-driven tests can carry whole point lists
// through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(tabicor::plano::Puntos)

namespace {

// An open outline of four corners. Its sides measure 6 + 4 + 6 = 16 without the closing side, 20
// with it, and it encloses an area of 24.
const Puntos kRectangulo = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};

// El CRC de un trozo de PNG, como lo pide su formato.
quint32 crcPng(const QByteArray &datos)
{
    // This is the bitwise CRC-32 that PNG chunks use: start from all ones, use the reflected
    // polynomial, and invert at the end. It is computed over the chunk type and data, never over
    // the length field.
    quint32 c = 0xffffffffu;
    for (const char ch : datos) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

// Un PNG chico cuya cabecera dice medir `ancho` x `alto`: basta para ver que se rechaza sin decodificarlo.
QByteArray pngQueDiceMedir(quint32 ancho, quint32 alto)
{
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a");
    // The chunk type goes first in the same buffer, because the CRC must cover both the type and
    // the data that follows it.
    QByteArray ihdr("IHDR");
    char medidas[8];
    // Width and height are written big-endian, as PNG stores them. This is all a reader needs to
    // learn the size without decoding any pixels.
    qToBigEndian(ancho, medidas);
    qToBigEndian(alto, medidas + 4);
    ihdr.append(medidas, 8);
    ihdr.append(QByteArray::fromHex("0800000000")); // 8 bits, gris, sin entrelazar
    char largo[4], crc[4];
    // The IHDR data length is 13: 4 bytes of width, 4 of height and the 5 bytes appended above.
    qToBigEndian(quint32(13), largo);
    qToBigEndian(crcPng(ihdr), crc);
    // Each chunk is laid out as length, then type plus data, then CRC.
    png.append(largo, 4).append(ihdr).append(crc, 4);
    // Un IDAT sin datos: lo que el lector necesita ver para dar el tamaño.
    qToBigEndian(quint32(0), largo);
    // An empty chunk's CRC covers only its four type letters.
    qToBigEndian(crcPng("IDAT"), crc);
    png.append(largo, 4).append("IDAT").append(crc, 4);
    // IEND reuses `largo`, which still holds the zero written for IDAT.
    qToBigEndian(crcPng("IEND"), crc);
    png.append(largo, 4).append("IEND").append(crc, 4);
    // No pixel data follows. A header small enough to pass the size checks, like 100 x 100, can
    // then only fail as damaged.
    return png;
}

// Un PDF con el manejador de seguridad común cuya contraseña de usuario no es la vacía.
QByteArray pdfCifrado()
{
    // The standard handler at /R 2 keeps 32-byte /O and /U values. These are filler bytes,
    // hex-encoded so they fit the <...> string syntax.
    const QByteArray claveU = QByteArray(32, '\x5a').toHex();
    const QByteArray claveO = QByteArray(32, '\x33').toHex();
    // This is one catalog, a page tree and one A4 page, with the trailer pointing at the
    // encryption dictionary and carrying the /ID pair the handler reads.
    return "%PDF-1.4\n"
           "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
           "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
           "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >> endobj\n"
           "4 0 obj << /Filter /Standard /V 1 /R 2 /O <"
           + claveO + "> /U <" + claveU
           + "> /P -4 >> endobj\n"
             "trailer << /Root 1 0 R /Encrypt 4 0 R /ID [<0123456789abcdef0123456789abcdef> "
             "<0123456789abcdef0123456789abcdef>] /Size 5 >>\n%%EOF\n";
}

bool escribirArchivo(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    // The function fails on an open error or on a short write, so the caller's QVERIFY stops the
    // test instead of opening a partial file.
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

} // namespace

class PruebaPlano : public QObject
{
    Q_OBJECT

private slots:
    // Setting the locale to Spanish (Argentina) gives comma decimals, which the expected texts
    // such as "100,0 píxeles" and "entre 0,05 y 1000 m" depend on.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina)); }

    void abreElPdfDibujado()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("planta.pdf"));
        QVERIFY(planoPrueba::escribir(ruta));
        const auto doc = DocumentoPlano::abrir(ruta);
        QCOMPARE(doc->paginas(), 1);
        QVERIFY(doc->vectorial());
        const QSizeF a4 = doc->tamanoPagina(0);
        QVERIFY(qAbs(a4.width() - 595.3) < 1 && qAbs(a4.height() - 841.9) < 1);
        // A page index past the only page gives an empty size rather than throwing.
        QVERIFY(doc->tamanoPagina(1).isEmpty());
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The fingerprint of the open document must equal the fingerprint of the raw file bytes,
        // and it is 64 characters long.
        QCOMPARE(doc->huella(), DocumentoPlano::huella(f.readAll()));
        QCOMPARE(doc->huella().size(), 64);

        // Dibujada a 2 píxeles por punto, la pared de la izquierda es oscura y el centro del local blanco.
        const QImage hoja = doc->dibujar(0, 2);
        // At 2 pixels per point, 841.9 gives 1683.8, which rounds to 1684 rows. The width 595.3
        // gives 1190.6, so it is allowed to be off by one.
        QCOMPARE(hoja.height(), 1684);
        QVERIFY(qAbs(hoja.width() - 1191) <= 1);
        // The plan point is scaled by the same factor 2 passed to dibujar, so it indexes the
        // rendered image.
        const QPointF pared = planoPrueba::punto(0, 2) * 2;
        const QPointF centro = planoPrueba::punto(3, 2) * 2;
        QVERIFY(qGray(hoja.pixel(pared.toPoint())) < 80);
        QVERIFY(qGray(hoja.pixel(centro.toPoint())) > 240);
        // Un aumento que daría una imagen enorme se acota.
        QVERIFY(doc->dibujar(0, 1000).width() <= kLadoMaximoDibujo);
    }

    void abreUnaImagen()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("escaneo.png"));
        QImage img(300, 200, QImage::Format_RGB32);
        img.fill(Qt::white);
        QVERIFY(img.save(ruta));
        const auto doc = DocumentoPlano::abrir(ruta);
        QCOMPARE(doc->paginas(), 1);
        QVERIFY(!doc->vectorial());
        QCOMPARE(doc->tamanoPagina(0), QSizeF(300, 200));
        // For an image, the page size is its pixel size, so a factor of 0.5 turns 300 x 200 into
        // 150 x 100.
        QCOMPARE(doc->dibujar(0, 0.5).size(), QSize(150, 100));
    }

    void rechazaLoQueNoSePuedeMedir_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("mensaje");
        // Every row writes its bytes under the given name. The error must name the file and also
        // contain the reason.
        QTest::newRow("vacío") << "vacio.pdf" << QByteArray() << "está vacío";
        QTest::newRow("texto") << "notas.pdf" << QByteArray("no soy un plano\n") << "no es un PDF, una imagen PNG ni una JPEG";
        QTest::newRow("PDF dañado") << "roto.pdf" << QByteArray("%PDF-1.4\n1 0 obj << /Type /Cat\x01\x02 garbage")
                                    << "dañado";
        QTest::newRow("PDF con contraseña") << "cifrado.pdf" << pdfCifrado() << "contraseña";
        QTest::newRow("imagen de 20000 x 20000") << "enorme.png" << pngQueDiceMedir(20000, 20000)
                                                 << "mide 20000 x 20000 píxeles";
        // The header claims 15000 × 15000 = 225 million pixels, which exceeds the 120 million the
        // message cites. The 20000 row expects the dimensions instead.
        QTest::newRow("imagen de 15000 x 15000") << "mucha.png" << pngQueDiceMedir(15000, 15000) << "120 millones";
        QTest::newRow("PNG truncado") << "trunco.png" << pngQueDiceMedir(100, 100) << "dañada";
    }
    void rechazaLoQueNoSePuedeMedir()
    {
        QFETCH(QString, nombre);
        QFETCH(QByteArray, contenido);
        QFETCH(QString, mensaje);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(nombre);
        QVERIFY(escribirArchivo(ruta, contenido));
        try {
            // The result is discarded because only the exception matters. Reaching QFAIL means the
            // file opened.
            DocumentoPlano::abrir(ruta);
            QFAIL("se abrió");
        } catch (const ErrorPlano &e) {
            // On failure, the actual message is printed so the mismatch can be seen.
            QVERIFY2(e.mensaje().contains(nombre) && e.mensaje().contains(mensaje), qPrintable(e.mensaje()));
        }
    }

    void rechazaUnPlanoDe300Paginas()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("juego.pdf"));
        // The test plan is written with 300 pages. The same test also checks that a missing path
        // is reported as "no existe".
        QVERIFY(planoPrueba::escribir(ruta, 300));
        try {
            DocumentoPlano::abrir(ruta);
            QFAIL("se abrió");
        } catch (const ErrorPlano &e) {
            QVERIFY2(e.mensaje().contains(QStringLiteral("tiene 300 páginas")), qPrintable(e.mensaje()));
        }
        try {
            DocumentoPlano::abrir(dir.filePath(QStringLiteral("no-esta.pdf")));
            QFAIL("se abrió");
        } catch (const ErrorPlano &e) {
            QVERIFY(e.mensaje().contains(QStringLiteral("no existe")));
        }
    }

    void escalaPorDosPuntos()
    {
        // La pared de 6 m del plano a 1:50 da la escala 1:50.
        const QSizeF a4(595.3, 841.9);
        const Escala e = plano::escalaPorDosPuntos(planoPrueba::punto(0, 0), planoPrueba::punto(6, 0), 6, a4);
        // At 1:50, one page point stands for 50 × kMetrosPorPunto metres. A two-point scale stores
        // denominator 0, while a declared 1:100 stores 100.
        QVERIFY(qAbs(e.metrosPorUnidad - 50 * kMetrosPorPunto) < 1e-9);
        QCOMPARE(textoEscala(e, true), QStringLiteral("1:50"));
        QCOMPARE(e.denominador, 0);
        // La pared de 4 m medida con esa escala: 0 %; si se dice que mide 4,10 m, mide 2,4 % de menos.
        QVERIFY(qAbs(diferenciaPorcentual(e, planoPrueba::punto(6, 0), planoPrueba::punto(6, 4), 4)) < 1e-6);
        // The 4 m wall measured against a declared 4.10 m gives (4 − 4.1) / 4.1 = −2.439 %, so
        // adding 2.439 should come out near zero.
        QVERIFY(qAbs(diferenciaPorcentual(e, planoPrueba::punto(6, 0), planoPrueba::punto(6, 4), 4.1) + 2.439) < 0.01);
        // For a raster scale, 0.01 m per unit is 1 / 0.01 = 100 pixels per metre, printed with a
        // comma decimal.
        QCOMPARE(textoEscala(Escala{0.01, 0}, false), QStringLiteral("1 m = 100,0 píxeles"));
        QCOMPARE(plano::escalaDeclarada(100, true), (Escala{100 * kMetrosPorPunto, 100}));
        QCOMPARE(textoEscala(plano::escalaDeclarada(100, true), true), QStringLiteral("1:100"));
    }

    void escalaRechazada_data()
    {
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<double>("metros");
        QTest::addColumn<QString>("mensaje");
        // Point b is 340 points from the origin on a 595 x 842 page. Zero, negative and NaN
        // distances all fall outside 0.05 to 1000 m.
        QTest::newRow("distancia cero") << QPointF(340, 0) << 0.0 << "entre 0,05 y 1000 m";
        QTest::newRow("distancia negativa") << QPointF(340, 0) << -6.0 << "entre 0,05 y 1000 m";
        QTest::newRow("no es un número") << QPointF(340, 0) << qQNaN() << "entre 0,05 y 1000 m";
        QTest::newRow("puntos juntos") << QPointF(1, 0) << 6.0 << "demasiado cerca";
        // Here 600 m over 340 points makes the 842-point page about 842 / 340 × 600 ≈ 1486 m tall.
        QTest::newRow("página de casi 1,5 km") << QPointF(340, 0) << 600.0 << "la página mediría";
        // Here 0.08 m over 340 points makes the page about 0.198 m tall.
        QTest::newRow("página de 20 cm") << QPointF(340, 0) << 0.08 << "la página mediría";
    }
    void escalaRechazada()
    {
        QFETCH(QPointF, b);
        QFETCH(double, metros);
        QFETCH(QString, mensaje);
        try {
            plano::escalaPorDosPuntos(QPointF(0, 0), b, metros, QSizeF(595, 842));
            QFAIL("se aceptó");
        } catch (const ErrorPlano &e) {
            QVERIFY2(e.mensaje().contains(mensaje), qPrintable(e.mensaje()));
        }
    }

    void escalaDeclaradaRechazada()
    {
        // Three cases must throw: denominator 0, one past kDenominadorMaximo, and a declared scale
        // on a document that is not vector.
        QVERIFY_THROWS_EXCEPTION(ErrorPlano, plano::escalaDeclarada(0, true));
        QVERIFY_THROWS_EXCEPTION(ErrorPlano, plano::escalaDeclarada(kDenominadorMaximo + 1, true));
        QVERIFY_THROWS_EXCEPTION(ErrorPlano, plano::escalaDeclarada(50, false));
    }

    void medidasDeLosTrazos_data()
    {
        QTest::addColumn<Puntos>("puntos");
        QTest::addColumn<double>("largo");
        QTest::addColumn<double>("perimetro");
        QTest::addColumn<double>("area");
        // The test expects the same area for the reversed outline, so area is unsigned. For the L,
        // the sides are 6 + 2 + 2 + 2 + 4 = 16, closing adds 4 to give 20, and the area is 24 − 4
        // = 20.
        QTest::newRow("rectángulo 6 x 4") << kRectangulo << 16.0 << 20.0 << 24.0;
        QTest::newRow("rectángulo al revés") << Puntos(kRectangulo.rbegin(), kRectangulo.rend()) << 16.0 << 20.0 << 24.0;
        // Una L: 6 x 4 sin un rincón de 2 x 2.
        QTest::newRow("L") << Puntos{{0, 0}, {6, 0}, {6, 2}, {4, 2}, {4, 4}, {0, 4}} << 16.0 << 20.0 << 20.0;
        // From (1,1) to (4,5) is the 3-4-5 triangle, so the length is 5. With only two points the
        // area is 0.
        QTest::newRow("un tramo") << Puntos{{1, 1}, {4, 5}} << 5.0 << 10.0 << 0.0;
    }
    void medidasDeLosTrazos()
    {
        QFETCH(Puntos, puntos);
        QFETCH(double, largo);
        QFETCH(double, perimetro);
        QFETCH(double, area);
        QCOMPARE(plano::largo(puntos), largo);
        // With two points, the perimeter is expected to equal the length, so this row's 10.0 is
        // never compared.
        QCOMPARE(plano::perimetro(puntos), puntos.size() > 2 ? perimetro : largo);
        QCOMPARE(plano::area(puntos), area);
    }

    void ladosYProyeccion()
    {
        // `lados` includes the closing side from the last corner back to the first.
        QCOMPARE(lados(kRectangulo), (std::vector<double>{6, 4, 6, 4}));
        const Puntos ele = {{0, 0}, {6, 0}, {6, 4}};
        // The point (7,3) projects onto the second segment at (6,3): 6 along the first segment
        // plus 3 gives 9, at a distance of 1.
        const Proyeccion p = proyectar(ele, QPointF(7, 3));
        QCOMPARE(p.aLoLargo, 9.0);
        QCOMPARE(p.distancia, 1.0);
        QCOMPARE(p.punto, QPointF(6, 3));
        // At 8, the point is 2 m into the second segment. At 50, past the total of 10, it stays at
        // the last point.
        QCOMPARE(puntoSobre(ele, 8), QPointF(6, 2));
        QCOMPARE(puntoSobre(ele, 50), QPointF(6, 4));
    }

    void ajusteDeLosPuntos_data()
    {
        QTest::addColumn<QPointF>("marcado");
        QTest::addColumn<bool>("conAnterior");
        QTest::addColumn<QPointF>("esperado");
        QTest::addColumn<int>("ajuste");
        // Los trazos ya hechos: la pared de arriba, de (0,0) a (6,0).
        QTest::newRow("al extremo") << QPointF(6.05, 0.08) << true << QPointF(6, 0) << int(Ajuste::Extremo);
        QTest::newRow("horizontal") << QPointF(3, 4.07) << true << QPointF(3, 4) << int(Ajuste::Ortogonal);
        QTest::newRow("vertical") << QPointF(0.06, 2) << true << QPointF(0, 2) << int(Ajuste::Ortogonal);
        // Without a previous point, a mark 0.09 off the segment lands on it. A mark 2 m away is
        // left as marked.
        QTest::newRow("sobre el trazo") << QPointF(3, 0.09) << false << QPointF(3, 0) << int(Ajuste::SobreTrazo);
        QTest::newRow("lejos") << QPointF(3, 2) << false << QPointF(3, 2) << int(Ajuste::Ninguno);
    }
    void ajusteDeLosPuntos()
    {
        QFETCH(QPointF, marcado);
        QFETCH(bool, conAnterior);
        QFETCH(QPointF, esperado);
        QFETCH(int, ajuste);
        const Puntos arriba = {{0, 0}, {6, 0}};
        const std::optional<QPointF> anterior = conAnterior ? std::optional<QPointF>(QPointF(0, 4)) : std::nullopt;
        // The call takes pointers to the traces already drawn, the optional previous point and the
        // tolerance.
        const PuntoAjustado r = ajustar(marcado, {&arriba}, anterior, 0.1);
        QCOMPARE(r.punto, esperado);
        QCOMPARE(int(r.ajuste), ajuste);
    }

    void partidaDesdeSuTrazo()
    {
        Partida pared;
        pared.altura = 2.6;
        pared.trazo = {{0, 0}, {6.004, 0}};
        medirPartida(pared);
        // A 6.004 m trace gives a length of 6.0, and the area comes from that rounded length: 6 ×
        // 2.6 = 15.6.
        QCOMPARE(*pared.longitud, 6.0);
        QCOMPARE(pared.superficie, 15.6);

        // La puerta centrada donde se marcó; la ventana pegada al extremo si no cabe más allá.
        Abertura puerta{TipoAbertura::Puerta, 0.9, 2.0, std::nullopt, 1, std::nullopt};
        // The 0.9 door marked at 1.45 starts at 1.45 − 0.45 = 1.0. The 0.3 sideways offset is
        // dropped by projecting the mark onto the wall.
        QCOMPARE(*colocarAbertura(pared, QPointF(1.45, 0.3), puerta).posicion, 1.0);
        Abertura ventana{TipoAbertura::Ventana, 1.2, 1.1, 0.9, 1, std::nullopt};
        // Centred at 5.9, the 1.2 window would end at 6.5, so it is pushed back to 6 − 1.2 = 4.8.
        // A 7 m opening does not fit a 6 m wall.
        QCOMPARE(*colocarAbertura(pared, QPointF(5.9, 0), ventana).posicion, 4.8);
        Abertura porton{TipoAbertura::Otro, 7, 2, std::nullopt, 1, std::nullopt};
        QVERIFY_THROWS_EXCEPTION(ErrorPlano, colocarAbertura(pared, QPointF(1, 0), porton));

        // Si la pared se acorta, la ventana se corre para caber.
        pared.aberturas = {colocarAbertura(pared, QPointF(5.9, 0), ventana)};
        // Once the wall is cut to 5 m, measuring again moves the window to 5 − 1.2 = 3.8 so it
        // ends exactly at the wall end.
        pared.trazo[1] = QPointF(5, 0);
        medirPartida(pared);
        QCOMPARE(*pared.aberturas[0].posicion, 3.8);
        const auto extremos = extremosAberturas(pared);
        QCOMPARE(extremos.size(), size_t(1));
        QCOMPARE(extremos[0].first, QPointF(3.8, 0));

        Partida cielo;
        cielo.familia = Familia::Cielorrasos;
        cielo.tipoCielorraso = TipoCielorraso::JuntaTomada;
        cielo.trazo = kRectangulo;
        // A ceiling takes its surface from the area (24) and its length from the closed perimeter
        // (20). Openings on it throw.
        medirPartida(cielo);
        QCOMPARE(cielo.superficie, 24.0);
        QCOMPARE(*cielo.longitud, 20.0);
        QVERIFY_THROWS_EXCEPTION(ErrorPlano, colocarAbertura(cielo, QPointF(1, 0), puerta));
    }

    void trazoRechazado_data()
    {
        QTest::addColumn<Puntos>("puntos");
        QTest::addColumn<bool>("cielorraso");
        QTest::addColumn<QString>("mensaje");
        Puntos muchos;
        // These 10000 zigzag points exceed the 500-point limit named in the message.
        for (int i = 0; i < 10000; ++i)
            muchos.emplace_back(i * 0.01, (i % 2) * 0.01);
        QTest::newRow("10000 puntos") << muchos << false << "hasta 500 puntos y este tiene 10000";
        QTest::newRow("un punto") << Puntos{{1, 1}} << false << "al menos dos";
        QTest::newRow("cielorraso de dos") << Puntos{{1, 1}, {2, 2}} << true << "al menos tres";
        // An infinite coordinate is "fuera del plano". Two equal points measure 0. Three collinear
        // ceiling points enclose no area.
        QTest::newRow("infinito") << Puntos{{1, 1}, {qInf(), 2}} << false << "fuera del plano";
        QTest::newRow("largo cero") << Puntos{{1, 1}, {1, 1}} << false << "El largo del trazo mide 0,00";
        QTest::newRow("pared de 2 km") << Puntos{{0, 0}, {2000, 0}} << false << "El largo del trazo mide 2000,00";
        QTest::newRow("cielorraso sin área") << Puntos{{0, 0}, {1, 0}, {2, 0}} << true << "El área";
    }
    void trazoRechazado()
    {
        QFETCH(Puntos, puntos);
        QFETCH(bool, cielorraso);
        QFETCH(QString, mensaje);
        Partida p;
        if (cielorraso) {
            p.familia = Familia::Cielorrasos;
            p.tipoCielorraso = TipoCielorraso::JuntaTomada;
        }
        p.altura = 2.6;
        p.trazo = puntos;
        // The copy shows that a rejected trace leaves the surface as it was before the call.
        const Partida antes = p;
        try {
            medirPartida(p);
            QFAIL("se aceptó");
        } catch (const ErrorPlano &e) {
            QVERIFY2(e.mensaje().contains(mensaje), qPrintable(e.mensaje()));
        }
        QCOMPARE(p.superficie, antes.superficie);
    }
};

PRUEBA_GUI_MAIN(PruebaPlano)
#include "test_plano.moc"
