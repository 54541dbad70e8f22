// Catálogos malos a través de la ventana real: cada tabla y columna que lee el programa, faltante,
// Null o con texto donde va un número, y el recorrido entero de un usuario sobre ellos (cada lista,
// la búsqueda, los resultados, el cálculo para 10 m², los tres documentos). Tenga lo que tenga el
// catálogo, el recorrido da las cifras del catálogo bueno o se lo dice al usuario en un mensaje, y
// deja la ventana usable; el archivo nunca se escribe.
#include "test_catalogos_malos.h"

#include "calc/plantilla.h"
#include "print/impresora_qt.h"

#include <QTest>
#include <algorithm>

using namespace tabicor;
using namespace prueba::malos;

class PruebaCatalogosMalos : public QObject
{
    Q_OBJECT

    QMap<QString, QStringList> m_columnas;

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        ImpresoraQt::impresoraPredeterminada = [] { return QPrinterInfo(); };
        m_columnas = columnasDe(catalogo()->archivo());
    }

    // El catálogo bueno llega hasta el final en cada clase de sistema: la vara de las cifras.
    void catalogoBueno_data()
    {
        QTest::addColumn<int>("recorrido");
        QTest::newRow("pared") << int(Recorrido::Pared);
        QTest::newRow("revestimiento") << int(Recorrido::Revestimiento);
        QTest::newRow("cielorraso junta tomada") << int(Recorrido::CielorrasoJT);
        QTest::newRow("cielorraso desmontable") << int(Recorrido::CielorrasoDes);
    }

    void catalogoBueno()
    {
        QFETCH(int, recorrido);
        const auto r = static_cast<Recorrido>(recorrido);
        const auto cat = catalogo();
        QTemporaryDir documentos;
        ImpresoraQt::carpetaDocumentos = [&] { return documentos.path(); };
        prueba::Mensajes mensajes;
        auto w = prueba::abrirVentana(cat->carpeta());
        const Resultado res = recorrer(*w, r, documentos.path());
        QVERIFY2(mensajes.vistos().size() == 1 && !esError(mensajes.vistos().front()),
                 qPrintable(mensajes.textos().join(u'\n')));
        QCOMPARE(res.archivos.size(), 3);
        QCOMPARE(res.reporte, reporteBueno(r));
    }

    // Qué valores de campo paran una expresión antes de que corra: uno vacío o un texto que no es
    // número, puesto en ella como valor; el mismo texto en otro lugar de la plantilla, dentro de un
    // nombre más largo o entre comillas, no importa. El motor es un sustituto que da 6 a todo.
    void datoEnExpresion_data()
    {
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("esperado"); // el texto llenado, o el pedazo del error
        QTest::newRow("numero") << "@|Dato|*2@" << QVariant(2.5) << "6";
        QTest::newRow("texto con numero") << "@|Dato|*2@" << QVariant("2,5") << "6";
        QTest::newRow("nulo") << "@|Dato|*2@" << QVariant() << "falta el valor de Dato";
        QTest::newRow("vacio") << "@2*|Dato|@" << QVariant("") << "falta el valor de Dato";
        QTest::newRow("nombre de columna") << "@|Dato|*2@" << QVariant("ID") << "el valor de Dato («ID») no es un número";
        QTest::newRow("texto fuera de la expresion") << "|Dato| @2*3@" << QVariant("ST") << "ST 6";
        QTest::newRow("dentro de un nombre") << "|Dato| @CAST(2)@" << QVariant("ST") << "ST 6";
        QTest::newRow("entre comillas") << "@'|Dato|'='ST'@" << QVariant("ST") << "6";
    }

    void datoEnExpresion()
    {
        QFETCH(QString, plantilla);
        QFETCH(QVariant, valor);
        QFETCH(QString, esperado);
        FuentePlantilla fuente;
        fuente.campo = [&](const QString &) { return valor; };
        fuente.evaluar = [](const QString &) { return Valor(6.0); };
        fuente.superficie = 10;
        QString texto = plantilla;
        try {
            completarPlantilla(texto, fuente, false);
            QCOMPARE(texto, esperado);
        } catch (const ErrorCatalogo &e) {
            QVERIFY2(e.descripcion().contains(esperado), qPrintable(e.descripcion()));
        }
    }

    void catalogoMalo_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("recorrido");
        QTest::addColumn<bool>("tolera");
        QTest::addColumn<QString>("fragmento");
        auto fila = [](const Tabla &t, const QString &columna, Falla falla, bool tolera) {
            const QString nombre = QString::fromLatin1(t.nombre) + (columna.isEmpty() ? QString() : QStringLiteral(".") + columna)
                                   + QStringLiteral(" ") + QString::fromLatin1(nombreFalla(falla));
            QTest::newRow(qPrintable(nombre)) << QString::fromLatin1(t.nombre) << columna << valorFalla(falla)
                                              << int(t.recorrido) << tolera << fragmentos().value(nombre);
        };
        for (const Tabla &t : tablas()) {
            fila(t, QString(), Falla::Falta, false);
            for (const Columna &c : t.columnas) {
                const QString nombre = QString::fromLatin1(c.nombre);
                fila(t, nombre, Falla::Falta, false);
                fila(t, nombre, Falla::Nula, c.nula == 'T');
                if (c.texto != '-')
                    fila(t, nombre, Falla::Texto, c.texto == 'T');
            }
        }
        // Texto que no puede ser del catálogo, en cada columna con texto: rechazado al arrancar,
        // dicho por tabla y columna (un NUL cortaría antes un texto impreso o una expresión).
        for (const Tabla &t : tablas())
            for (const Columna &c : t.columnas)
                if (c.texto == '-')
                    QTest::newRow(qPrintable(QStringLiteral("%1.%2 con nulo").arg(t.nombre, c.nombre)))
                        << QString::fromLatin1(t.nombre) << QString::fromLatin1(c.nombre) << "'a' || char(0) || 'b'"
                        << int(t.recorrido) << false
                        << QStringLiteral("de la tabla %1 tiene en la columna %2 un texto ilegible").arg(t.nombre, c.nombre);
        // Un número de dibujo que no es una posición entera de la lista: ningún dibujo en pantalla,
        // y la carátula lo dice, por la misma regla.
        QTest::newRow("ParedesImpresion.Nro_Grafico no entero") << "ParedesImpresion" << "Nro_Grafico" << "22.9"
                                                                << int(Recorrido::Pared) << false
                                                                << "el sistema pide el dibujo 22,9";
        QTest::newRow("ParedesImpresion.Nro_Grafico enorme") << "ParedesImpresion" << "Nro_Grafico" << "1e300"
                                                             << int(Recorrido::Pared) << false
                                                             << "el sistema pide el dibujo 1E+300";
        // Un texto que por casualidad nombra una columna de la tabla de la que leen las
        // expresiones: evaluado, daría una cifra propia.
        QTest::newRow("ParedesCalculo.Tasa nombre de columna")
            << "ParedesCalculo" << "Tasa" << "'ID'" << int(Recorrido::Pared) << false
            << "el valor de Tasa («ID») no es un número";
    }

    void catalogoMalo()
    {
        QFETCH(QString, tabla);
        QFETCH(QString, columna);
        QFETCH(QString, valor);
        QFETCH(int, recorrido);
        QFETCH(bool, tolera);
        QFETCH(QString, fragmento);
        const auto r = static_cast<Recorrido>(recorrido);
        QVERIFY(m_columnas.value(tabla).contains(columna) || columna.isEmpty());

        const auto cat = catalogo(mutacion(tabla, m_columnas.value(tabla), columna, valor));
        const QByteArray huella = prueba::huella(cat->archivo());
        QTemporaryDir documentos;
        ImpresoraQt::carpetaDocumentos = [&] { return documentos.path(); };
        prueba::Mensajes mensajes;
        auto w = prueba::abrirVentana(cat->carpeta());
        const Resultado res = recorrer(*w, r, documentos.path());
        const QString dicho = mensajes.textos().join(QStringLiteral("\n---\n"));

        // Dicho, o las cifras buenas: un cálculo que se muestra es el del catálogo bueno.
        QVERIFY2(!mensajes.vistos().empty(), "ningún mensaje");
        if (!res.reporte.isEmpty())
            QCOMPARE(res.reporte, reporteBueno(r));
        const bool hayError = std::any_of(mensajes.vistos().begin(), mensajes.vistos().end(), esError);
        if (tolera) {
            QVERIFY2(!hayError, qPrintable(dicho));
            QCOMPARE(res.archivos.size(), 3);
            QCOMPARE(res.reporte, reporteBueno(r));
        } else {
            QVERIFY2(hayError, qPrintable(QStringLiteral("sin aviso: ") + dicho));
        }
        // Para ver un caso como lo vio su usuario: los mensajes, y la ventana donde terminó.
        if (qEnvironmentVariableIsSet("TABICOR_CAPTURA")) {
            qDebug().noquote() << dicho;
            w->grab().save(qEnvironmentVariable("TABICOR_CAPTURA"));
        }
        if (!fragmento.isEmpty())
            QVERIFY2(dicho.contains(fragmento), qPrintable(dicho));
        for (const prueba::Mensaje &m : mensajes.vistos())
            QVERIFY2(!m.texto.trimmed().isEmpty() && !m.titulo.isEmpty(), qPrintable(m.titulo));

        // Usable después: una página, ningún aviso de impresión, el camino al inicio abierto.
        int visibles = 0;
        for (QWidget *p : paginas(*w))
            visibles += esVisible(p) ? 1 : 0;
        QCOMPARE(visibles, 1);
        QVERIFY(!esVisible(prueba::control<QFrame>(*w, "frmImprimiendo")));
        QVERIFY(prueba::control<QPushButton>(*w, "cmdCancelar")->isEnabled());
        QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmSeleccion1")) || prueba::control<QPushButton>(*w, "cmdAnterior")->isEnabled());
        for (int n = 0; n < 5 && prueba::control<QPushButton>(*w, "cmdAnterior")->isEnabled() && !esVisible(prueba::control<QWidget>(*w, "frmSeleccion1")); ++n)
            QTest::mouseClick(prueba::control<QPushButton>(*w, "cmdAnterior"), Qt::LeftButton);
        QVERIFY(esVisible(prueba::control<QWidget>(*w, "frmSeleccion1")));
        QCOMPARE(prueba::control<QPushButton>(*w, "cmdSiguiente")->isEnabled(), w->cnBase.abierta());

        w.reset();
        QCOMPARE(prueba::huella(cat->archivo()), huella);
    }
};

QTEST_MAIN(PruebaCatalogosMalos)
#include "test_catalogos_malos.moc"
