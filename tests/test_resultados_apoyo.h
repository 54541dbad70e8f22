#pragma once
// Shared by the tests of the result page: small fixture rows and a way to stand on a question
// page with every list answered, as the user would after the last choice.

#include "apoyo/apoyo.h"

#include <QTest>

namespace resultados {

// A wall system and its relation row. valores: Estructura, EspesorPlaca, EspesorFinal,
// Separacion, TipoPlaca, Aislacion, Nro_Grafico. Every other answer of the relation is 1.
inline QString pared(int id, const QString &valores, int uso = 1, double altura = 3.0)
{
    return QStringLiteral("INSERT INTO ParedesImpresion VALUES (%1, %2, %3, 1);"
                          "INSERT INTO RelacionParedes VALUES (%1, %4, 1, 0, 1, 1, 1);\n")
        .arg(id)
        .arg(altura)
        .arg(valores)
        .arg(uso);
}

// A covering system and its relation row. valores: Estructura, Separacion, SeparacionEst,
// EspesorPlaca, EspesorFinal, TipoPlaca, Aislacion, Nro_Grafico.
inline QString revestimiento(int id, const QString &valores, int uso = 1)
{
    return QStringLiteral("INSERT INTO RevestimientosImpresion VALUES (%1, %2, 1);"
                          "INSERT INTO RelacionRev VALUES (%1, %3, 1, 0, 1, 1);\n")
        .arg(id)
        .arg(valores)
        .arg(uso);
}

// Ceilings of one structure. jt: Estructura, EspesorFinal, EspesorPlaca, Nro_Grafico;
// des: Modulacion, Nro_Grafico.
inline QString cielorrasoJT(int id, int estructura, const QString &valores)
{
    return QStringLiteral("INSERT INTO CielorrasoJTImpresion VALUES (%1, %2, %3, 1);\n").arg(id).arg(estructura).arg(valores);
}
inline QString cielorrasoDes(int id, int estructura, const QString &valores)
{
    return QStringLiteral("INSERT INTO CielorrasoDesImpresion VALUES (%1, %2, %3, 1);\n").arg(id).arg(estructura).arg(valores);
}

// Shows one question page alone, as navigation leaves it, with one chosen item in each list.
inline void responder(tabicor::frmTabicor &v, QWidget *pagina,
                      const QList<QPair<tabicor::ListaPregunta *, QString>> &respuestas)
{
    for (QWidget *p : {v.frmSeleccion1, v.frmParedes, v.frmRevestimientos, v.frmCielorraso, v.frmResultado, v.frmCalculo}) {
        p->setVisible(false);
        p->setEnabled(false);
    }
    pagina->setVisible(true);
    pagina->setEnabled(true);
    for (const auto &[lista, clave] : respuestas) {
        lista->limpiar();
        lista->agregar(clave, clave.mid(1));
        lista->setCurrentIndex(0);
    }
    v.cmdAnterior->setEnabled(true);
    v.cmdSiguiente->setEnabled(true);
    v.cmdSiguiente->setText(QStringLiteral("Sigui&ente >"));
}

// Answers a family's page: walls and coverings with every list at "C1" but the first (the use),
// ceilings with the structure. Walls ask for a height of 2,6 m, as the list writes it.
inline void responderFamilia(tabicor::frmTabicor &v, const QString &familia, const QString &clave = QStringLiteral("C1"))
{
    const QString uno = QStringLiteral("C1");
    if (familia == u"P")
        responder(v, v.frmParedes,
                  {{v.cmbUso, clave}, {v.cmbSubUso, uno}, {v.cmbAltMaxima, QStringLiteral("C2,6")},
                   {v.cmbEspesor, uno}, {v.cmbResistFuego, uno}, {v.cmbAislacion, uno}});
    else if (familia == u"R")
        responder(v, v.frmRevestimientos,
                  {{v.cmbRevUsoGral, clave}, {v.cmbRevUsoEsp, uno}, {v.cmbRevAltMax, uno}, {v.cmbRevEspFin, uno}});
    else
        responder(v, v.frmCielorraso, {{v.cmbCielUsoGral, uno}, {v.cmbEstruc, clave}});
}

inline void siguiente(tabicor::frmTabicor &v)
{
    QTest::mouseClick(v.cmdSiguiente, Qt::LeftButton);
}

// Answers and presses "Sigui&ente >".
inline void buscar(tabicor::frmTabicor &v, const QString &familia, const QString &clave = QStringLiteral("C1"))
{
    responderFamilia(v, familia, clave);
    siguiente(v);
}

} // namespace resultados
