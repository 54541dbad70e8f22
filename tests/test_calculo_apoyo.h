#pragma once
// Shared by the calculation tests: a small wall catalogue and the way to its calculation page.

#include "apoyo/apoyo.h"

#include <QTest>

namespace prueba {

// One wall system (Id 1) whose calculation row (Tasa 2.5) points to template 1; the template's
// texts are the test's own.
inline QString catalogoCalculo(const QString &grilla, const QString &texto2, const QString &extra = QString())
{
    auto sql = [](QString t) { return QStringLiteral("'") + t.replace(u'\'', QStringLiteral("''")) + u'\''; };
    auto crlf = [](const QString &t) { return QStringLiteral("replace(%1, char(10), char(13) || char(10))").arg(t); };
    return QStringLiteral("INSERT INTO Uso VALUES (1, 'Tabiques', NULL);\n"
                          "INSERT INTO ParedesImpresion VALUES (1, 2.6, 70, 12.5, 95, 0.4, 'ST', NULL, 1, 1);\n"
                          "INSERT INTO ParedesCalculo VALUES (1, 1, 2.5);\n"
                          "INSERT INTO TemplatesCalculo VALUES (1, 'Texto de apertura', %1, %2);\n")
               .arg(crlf(sql(grilla)), crlf(sql(texto2)))
           + extra;
}

// The window on the calculation page of system 1, as "&Cálculo >" leaves it from the result page.
inline std::unique_ptr<tabicor::frmTabicor> abrirPaginaCalculo(const QString &carpeta)
{
    auto w = abrirVentana(carpeta);
    w->rsResultado = std::make_unique<tabicor::Recordset>();
    w->rsResultado->abrir(w->cnBase, QStringLiteral("SELECT * FROM ParedesImpresion WHERE Id=1"));
    tabicor::setTag(w->frmResultado, QStringLiteral("P"));
    w->frmSeleccion1->hide();
    w->frmSeleccion1->setEnabled(false);
    w->frmResultado->show();
    w->frmResultado->setEnabled(true);
    w->cmdSiguiente->setEnabled(true);
    w->cmdAnterior->setEnabled(true);
    QTest::mouseClick(w->cmdSiguiente, Qt::LeftButton);
    return w;
}

} // namespace prueba
