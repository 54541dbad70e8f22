#pragma once
// Lo que comparten las pruebas de la ventana de la obra: un catálogo chico con una pared a la que
// se llega por las preguntas, como un usuario, y los pasos de un usuario entre el asistente y la obra.

#include "test_calculo_apoyo.h"

#include "app/ventana_obra.h"

#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>

namespace prueba::obra {

// Placas a 1/2,88 por m² de pared (con la Tasa 2,5) y cajas de 1000 tornillos.
inline const QString kGrilla = QStringLiteral(
    "Material\tMedida\tCantidad\tDetalle\n"
    "Placas\t|Tasa| m² por m²\t@|@SAC@|*|Tasa|@ m²\tPlaca ST 12,5 mm (1,20 x 2,40 m): @|@SAC@|*|Tasa|/2.88@ u.\n"
    "Tornillos\t10 u. por m²\t@|@SAC@|*|Tasa|*10@ u.\tTornillo T2 (caja x 1000): @|@SAC@|*|Tasa|*10/1000@ u.");

// Las respuestas que llevan a la pared 1 del catálogo del cálculo: una por pregunta.
inline const QString kRespuestas = QStringLiteral(
    "INSERT INTO SubUso VALUES (10, 'Dormitorio', NULL);\n"
    "INSERT INTO EspesoresFinales VALUES (20, '9,5 cm');\n"
    "INSERT INTO ResistenciaAlFuego VALUES (30, 'F30');\n"
    "INSERT INTO AislacionAcustica VALUES (40, '37 dB');\n"
    "INSERT INTO RelacionParedes VALUES (1, 1, 10, 0, 20, 30, 40);\n");

inline QString catalogo()
{
    return catalogoCalculo(kGrilla, QString(), kRespuestas);
}

// La columna de la tabla cuyo título empieza con `titulo`; -1 si no hay.
inline int columna(const QTableWidget *t, const QString &titulo)
{
    for (int c = 0; c < t->columnCount(); ++c)
        if (t->horizontalHeaderItem(c) && t->horizontalHeaderItem(c)->text().startsWith(titulo))
            return c;
    return -1;
}

inline QString celda(const QTableWidget *t, int r, int c)
{
    return t->item(r, c) ? t->item(r, c)->text() : QString();
}

// Activa una ventana, como un clic en su título.
inline void activar(QWidget &ventana)
{
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    QTRY_COMPARE(QApplication::activeWindow(), &ventana);
}

// En la página del cálculo: escribe la longitud (vacía: sin escribir) y la superficie, calcula y
// agrega a la obra con Alt+O, con el nombre de partida dado.
inline void agregarPartida(tabicor::frmTabicor &w, const QString &superficie, const QString &nombre,
                           const QString &longitud = QString())
{
    prueba::control<QLineEdit>(w, "txtLongitud")->setFocus();
    prueba::control<QLineEdit>(w, "txtLongitud")->selectAll();
    QTest::keyClick(prueba::control<QLineEdit>(w, "txtLongitud"), Qt::Key_Delete);
    QTest::keyClicks(prueba::control<QLineEdit>(w, "txtLongitud"), longitud);
    calcular(w, superficie);
    w.pedirNombrePartida = [nombre]() -> std::optional<QString> { return nombre; };
    QVERIFY(prueba::control<QPushButton>(w, "cmdAgregarObra")->isEnabled());
    activar(w);
    // La tecla pulsa el botón como un clic animado: la partida llega un momento después.
    const size_t antes = w.ventanaObra().obra().partidas.size();
    QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(w.ventanaObra().obra().partidas.size(), antes + 1);
}

// Enter en el editor de una celda: la tabla guarda el valor y cierra el editor un momento después.
// Dice si el editor se cerró.
inline bool confirmarEditor(QWidget *editor)
{
    QPointer<QWidget> abierto(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    return QTest::qWaitFor([&] { return abierto.isNull(); });
}

} // namespace prueba::obra
