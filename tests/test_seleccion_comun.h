#pragma once
// Lo que comparten las pruebas de las listas de preguntas: un catálogo chico de las tres familias y
// los movimientos de un usuario en la ventana.

#include "apoyo/apoyo.h"
#include "selection/cadenas.h"

#include <QTest>
#include <algorithm>

namespace prueba::listas {

using tabicor::frmTabicor;
using tabicor::ListaPregunta;

// Paredes: el uso 3 no tiene pared y no se ofrece; existe el SubUso 0, así que un segundo uso
// específico 0 tomado por uno real se notaría; la pared 101 sirve al uso específico 10 como
// segundo; la pared 103 (2,4 m) es más baja que las demás y la 102 sirve a otro uso específico, lo
// que dice qué respuestas pesa cada sentencia.
// Revestimientos: el 2 sirve al uso específico 5 como segundo; dos alturas comparten descripción.
// Cielorrasos: el uso 3 no tiene estructura y no se ofrece.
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

// La familia del botón `opcion` de la página de inicio (ver frmTabicor::indiceOpcion).
inline tabicor::frmTabicor::Familia familiaDeOpcion(int opcion)
{
    for (tabicor::frmTabicor::Familia f : tabicor::seleccion::familias())
        if (frmTabicor::indiceOpcion(f) == opcion)
            return f;
    return tabicor::frmTabicor::Familia::Paredes;
}

// Las listas de la familia del botón `opcion`, en el orden de su cadena.
inline std::vector<ListaPregunta *> listasDe(const frmTabicor &v, int opcion)
{
    std::vector<ListaPregunta *> listas;
    for (const tabicor::seleccion::Pregunta &p : tabicor::seleccion::cadena(familiaDeOpcion(opcion)).preguntas)
        listas.push_back(v.findChild<ListaPregunta *>(p.lista));
    return listas;
}

inline QWidget *paginaDe(const frmTabicor &v, int opcion)
{
    return v.marcoPagina(frmTabicor::paginaPreguntas(familiaDeOpcion(opcion)));
}

// De la página de inicio a la de una familia, como lo hace un usuario.
inline void irAFamilia(frmTabicor &v, int opcion)
{
    QTest::mouseClick(prueba::opcion(v, opcion), Qt::LeftButton);
    QTest::mouseClick(prueba::control<QPushButton>(v, "cmdSiguiente"), Qt::LeftButton);
}

// La elección del usuario del ítem con la clave dada, como la informa la lista.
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

// Cerrada: deshabilitada por su propia marca, sin ítems, con la caja vacía.
inline bool cerrada(const ListaPregunta *l)
{
    return !tabicor::estaHabilitado(l) && l->count() == 0 && l->currentText().isEmpty();
}

} // namespace prueba::listas
