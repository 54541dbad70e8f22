#pragma once
// What the question-list tests share: a small catalogue of the three families and the moves of a
// user on the window.

#include "apoyo/apoyo.h"

#include <QTest>
#include <algorithm>

namespace prueba::listas {

using tabicor::frmTabicor;
using tabicor::ListaPregunta;

// Walls: use 3 has no wall and is not offered; SubUso 0 exists, so a second specific use 0 taken
// for a real one would show up; wall 101 serves specific use 10 as its second one; wall 103 (2.4 m)
// is lower than the others and wall 102 serves another specific use, which tells which answers each
// statement weighs.
// Coverings: covering 2 serves specific use 5 as its second one; two heights share a description.
// Ceilings: use 3 has no structure and is not offered.
inline const char *kCatalogo = R"SQL(
INSERT INTO Uso VALUES (1,'Interior','Ayuda interior'),(2,'Divisoria',NULL),(3,'Sin sistemas','nunca');
INSERT INTO SubUso VALUES (0,'Ninguno','cero'),(10,'Dormitorio','Ayuda dormitorio'),(11,'Baño','Ayuda baño'),
  (12,'Cocina',NULL),(13,'Local','Ayuda local');
INSERT INTO EspesoresFinales VALUES (20,'9,5 cm'),(21,'10 cm'),(22,'12 cm');
INSERT INTO ResistenciaAlFuego VALUES (30,'F30'),(31,'F60'),(32,'F90');
INSERT INTO AislacionAcustica VALUES (40,'37 dB'),(41,'44 dB'),(42,'48 dB'),(43,'52 dB');
INSERT INTO ParedesImpresion (Id,AlturaMaxima,Estructura,EspesorPlaca,EspesorFinal,Separacion,TipoPlaca,Nro_Grafico,Nro_Hoja)
  VALUES (100,2.6,70,12.5,95,40,'ST',1,1),(101,3,70,12.5,100,40,'ST',1,1),(102,4.5,70,12.5,120,40,'ST',1,1),
         (103,2.4,70,12.5,100,40,'ST',1,1);
INSERT INTO RelacionParedes VALUES (100,1,10,0,20,30,40),(101,1,11,10,21,31,41),(102,1,12,0,22,30,42),
  (103,1,10,0,21,32,43),(101,2,13,0,21,31,41);

INSERT INTO UsoRev VALUES (1,'Interior rev','Ayuda uso rev'),(2,'Exterior rev',NULL);
INSERT INTO SubUsoRev VALUES (0,'Ninguno rev','cero'),(5,'Húmedo','Ayuda húmedo'),(6,'Seco','Ayuda seco'),
  (7,'Fachada','Ayuda fachada');
INSERT INTO AlturasRev VALUES (1,'Hasta 2,60 m','Ayuda altura 1'),(2,'Hasta 2,60 m','Ayuda altura 2'),(3,'Hasta 3 m',NULL);
INSERT INTO EspesoresRev VALUES (1,'1,25 cm'),(2,'2,5 cm'),(3,'3 cm');
INSERT INTO RelacionRev VALUES (1,1,5,0,1,1),(2,1,6,5,2,2),(3,1,6,0,3,3),(3,2,7,0,3,3);

INSERT INTO UsoCiel VALUES (1,'Vivienda','Ayuda vivienda'),(2,'Comercio',NULL),(3,'Sin estructuras','nunca');
INSERT INTO Estructuras VALUES (1,'Suspendida','Ayuda suspendida',1),(2,'Adherida',NULL,1),(3,'Metálica','Ayuda metálica',2);
)SQL";

// The family options of the start page: 0 walls, 1 ceilings, 2 coverings.
inline std::vector<ListaPregunta *> listasDe(const frmTabicor &v, int opcion)
{
    switch (opcion) {
    case 0:
        return {v.cmbUso, v.cmbSubUso, v.cmbAltMaxima, v.cmbEspesor, v.cmbResistFuego, v.cmbAislacion};
    case 1:
        return {v.cmbCielUsoGral, v.cmbEstruc};
    default:
        return {v.cmbRevUsoGral, v.cmbRevUsoEsp, v.cmbRevAltMax, v.cmbRevEspFin};
    }
}

inline QWidget *paginaDe(const frmTabicor &v, int opcion)
{
    return opcion == 0 ? v.frmParedes : opcion == 1 ? v.frmCielorraso : v.frmRevestimientos;
}

// From the start page to a family's page, as a user does it.
inline void irAFamilia(frmTabicor &v, int opcion)
{
    QTest::mouseClick(v.optOpción[static_cast<size_t>(opcion)], Qt::LeftButton);
    QTest::mouseClick(v.cmdSiguiente, Qt::LeftButton);
}

// A user's choice of the item with the given key, as the list reports it.
inline void elegir(ListaPregunta *lista, const QString &clave)
{
    const int i = lista->indiceClave(clave);
    QVERIFY2(i >= 0, qPrintable(lista->objectName() + QStringLiteral(" no ofrece ") + clave));
    lista->setCurrentIndex(i);
    emit lista->activated(i);
}

inline void elegirCamino(const std::vector<ListaPregunta *> &listas, const QStringList &camino)
{
    for (int i = 0; i < camino.size(); ++i) {
        elegir(listas[static_cast<size_t>(i)], camino[i]);
        if (QTest::currentTestFailed())
            return;
    }
}

inline QStringList claves(const ListaPregunta *lista)
{
    QStringList r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->itemData(i, Qt::UserRole).toString();
    return r;
}

inline QStringList ordenadas(QStringList l)
{
    l.sort();
    return l;
}

// Closed: disabled by its own flag, no items, an empty box.
inline bool cerrada(const ListaPregunta *l)
{
    return !tabicor::estaHabilitado(l) && l->count() == 0 && l->currentText().isEmpty();
}

} // namespace prueba::listas
