#pragma once
// Lo que comparten las pruebas de la página del resultado: filas chicas de catálogo y la manera de
// quedar en una página de preguntas con todas las listas respondidas, como tras la última elección.

#include "apoyo/apoyo.h"

#include <QTest>

namespace resultados {

// Un sistema de pared y su fila de relación. valores: Estructura, EspesorPlaca, EspesorFinal,
// Separacion, TipoPlaca, Aislacion, Nro_Grafico. Las demás respuestas de la relación son 1.
inline QString pared(int id, const QString &valores, int uso = 1, double altura = 3.0)
{
    return QStringLiteral("INSERT INTO ParedesImpresion VALUES (%1, %2, %3, 1);"
                          "INSERT INTO RelacionParedes VALUES (%1, %4, 1, 0, 1, 1, 1);\n")
        .arg(id)
        .arg(altura)
        .arg(valores)
        .arg(uso);
}

// Un sistema de revestimiento y su fila de relación. valores: Estructura, Separacion,
// SeparacionEst, EspesorPlaca, EspesorFinal, TipoPlaca, Aislacion, Nro_Grafico.
inline QString revestimiento(int id, const QString &valores, int uso = 1)
{
    return QStringLiteral("INSERT INTO RevestimientosImpresion VALUES (%1, %2, 1);"
                          "INSERT INTO RelacionRev VALUES (%1, %3, 1, 0, 1, 1);\n")
        .arg(id)
        .arg(valores)
        .arg(uso);
}

// Cielorrasos de una estructura. jt: Estructura, EspesorFinal, EspesorPlaca, Nro_Grafico;
// des: Modulacion, Nro_Grafico.
inline QString cielorrasoJT(int id, int estructura, const QString &valores)
{
    return QStringLiteral("INSERT INTO CielorrasoJTImpresion VALUES (%1, %2, %3, 1);\n").arg(id).arg(estructura).arg(valores);
}
inline QString cielorrasoDes(int id, int estructura, const QString &valores)
{
    return QStringLiteral("INSERT INTO CielorrasoDesImpresion VALUES (%1, %2, %3, 1);\n").arg(id).arg(estructura).arg(valores);
}

// Muestra la página de preguntas de una familia, como la deja la navegación, con un ítem elegido
// en cada lista.
inline void responder(tabicor::frmTabicor &v, tabicor::frmTabicor::Familia familia,
                      const QList<QPair<tabicor::ListaPregunta *, QString>> &respuestas)
{
    v.mostrarPagina(tabicor::frmTabicor::paginaPreguntas(familia));
    for (const auto &[lista, clave] : respuestas) {
        lista->limpiar();
        lista->agregar(clave, clave.mid(1));
        lista->setCurrentIndex(0);
    }
    prueba::control<QPushButton>(v, "cmdAnterior")->setEnabled(true);
    prueba::control<QPushButton>(v, "cmdSiguiente")->setEnabled(true);
    prueba::control<QPushButton>(v, "cmdSiguiente")->setText(QStringLiteral("Sigui&ente >"));
}

// Responde la página de una familia (por su código "P", "R", "C"): paredes y revestimientos con
// todas las listas en "C1" menos la primera (el uso), cielorrasos con la estructura. Las paredes
// piden una altura de 2,6 m, como la escribe la lista.
inline void responderFamilia(tabicor::frmTabicor &v, const QString &codigo, const QString &clave = QStringLiteral("C1"))
{
    using Familia = tabicor::frmTabicor::Familia;
    const QString uno = QStringLiteral("C1");
    const Familia familia = tabicor::familiaDeCodigo(codigo).value();
    switch (familia) {
    case Familia::Paredes:
        responder(v, familia,
                  {{prueba::control<tabicor::ListaPregunta>(v, "cmbUso"), clave}, {prueba::control<tabicor::ListaPregunta>(v, "cmbSubUso"), uno}, {prueba::control<tabicor::ListaPregunta>(v, "cmbAltMaxima"), QStringLiteral("C2,6")},
                   {prueba::control<tabicor::ListaPregunta>(v, "cmbEspesor"), uno}, {prueba::control<tabicor::ListaPregunta>(v, "cmbResistFuego"), uno}, {prueba::control<tabicor::ListaPregunta>(v, "cmbAislacion"), uno}});
        break;
    case Familia::Revestimientos:
        responder(v, familia,
                  {{prueba::control<tabicor::ListaPregunta>(v, "cmbRevUsoGral"), clave}, {prueba::control<tabicor::ListaPregunta>(v, "cmbRevUsoEsp"), uno}, {prueba::control<tabicor::ListaPregunta>(v, "cmbRevAltMax"), uno}, {prueba::control<tabicor::ListaPregunta>(v, "cmbRevEspFin"), uno}});
        break;
    case Familia::Cielorrasos:
        responder(v, familia, {{prueba::control<tabicor::ListaPregunta>(v, "cmbCielUsoGral"), uno}, {prueba::control<tabicor::ListaPregunta>(v, "cmbEstruc"), clave}});
        break;
    }
}

inline void siguiente(tabicor::frmTabicor &v)
{
    QTest::mouseClick(prueba::control<QPushButton>(v, "cmdSiguiente"), Qt::LeftButton);
}

// Responde y oprime "Sigui&ente >".
inline void buscar(tabicor::frmTabicor &v, const QString &familia, const QString &clave = QStringLiteral("C1"))
{
    responderFamilia(v, familia, clave);
    siguiente(v);
}

} // namespace resultados
