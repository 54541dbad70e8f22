#pragma once
// Lo que comparten las pruebas del cálculo: un catálogo chico de paredes y el camino a su página de cálculo.

#include "apoyo/apoyo.h"

#include <QTest>

namespace prueba {

// Un sistema de pared (Id 1, de 2,60 m) cuya fila de cálculo (Tasa 2.5) apunta a la plantilla 1,
// con una respuesta en cada pregunta de las paredes que lleva a él; los textos de la plantilla son
// los de la prueba.
inline QString catalogoCalculo(const QString &grilla, const QString &texto2, const QString &extra = QString())
{
    auto sql = [](QString t) { return QStringLiteral("'") + t.replace(u'\'', QStringLiteral("''")) + u'\''; };
    auto crlf = [](const QString &t) { return QStringLiteral("replace(%1, char(10), char(13) || char(10))").arg(t); };
    return QStringLiteral("INSERT INTO Uso VALUES (1, 'Tabiques', NULL);\n"
                          "INSERT INTO SubUso VALUES (1, 'Interior', NULL);\n"
                          "INSERT INTO EspesoresFinales VALUES (1, '9,5 cm');\n"
                          "INSERT INTO ResistenciaAlFuego VALUES (1, 'F30');\n"
                          "INSERT INTO AislacionAcustica VALUES (1, '37 dB');\n"
                          "INSERT INTO RelacionParedes VALUES (1, 1, 1, 0, 1, 1, 1);\n"
                          "INSERT INTO ParedesImpresion VALUES (1, 2.6, 70, 12.5, 95, 0.4, 'ST', NULL, 1, 1);\n"
                          "INSERT INTO ParedesCalculo VALUES (1, 1, 2.5);\n"
                          "INSERT INTO TemplatesCalculo VALUES (1, 'Texto de apertura', %1, %2);\n")
               .arg(crlf(sql(grilla)), crlf(sql(texto2)))
           + extra;
}

// La ventana en la página de cálculo del sistema 1, a la que llega el usuario respondiendo las
// preguntas de las paredes y pulsando "Siguiente >" y "&Cálculo >".
inline std::unique_ptr<tabicor::frmTabicor> abrirPaginaCalculo(const QString &carpeta)
{
    auto w = abrirVentana(carpeta);
    if (!irACalculoComoUsuario(*w, tabicor::frmTabicor::Familia::Paredes, QStringLiteral("1")))
        qWarning("no se llegó a la página del cálculo del sistema 1");
    return w;
}

// Escribe la superficie como un usuario (foco, todo seleccionado, las teclas) y pulsa ">".
inline void calcular(tabicor::frmTabicor &w, const QString &superficie)
{
    prueba::control<QLineEdit>(w, "txtM2")->setFocus();
    prueba::control<QLineEdit>(w, "txtM2")->selectAll();
    QTest::keyClicks(prueba::control<QLineEdit>(w, "txtM2"), superficie);
    QTest::mouseClick(prueba::control<QPushButton>(w, "cmdCalcular"), Qt::LeftButton);
}

} // namespace prueba
