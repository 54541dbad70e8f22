#!/usr/bin/env python3
"""Recorre todos los caminos de las tres cadenas de preguntas sobre un catálogo ya armado.

Usa las mismas sentencias que el programa, con los valores pegados en el texto, y elige por turno
cada ítem que ofrece cada lista. Falla si alguna lista o alguna búsqueda queda vacía, si una búsqueda
devuelve dos veces el mismo sistema o si algún sistema del catálogo no aparece en ningún camino.

Las sentencias son una copia de las del programa: la prueba test_catalogo_enviado recorre los mismos
caminos con las sentencias reales y es la que manda. Esta copia sirve a tasas.py (cuántas veces cada
pregunta ofrece una sola respuesta) y a comprobar.sh; ctest la corre sobre el catálogo compilado.

Uso: recorrido.py CATALOGO.db
"""
import sqlite3
import sys


def texto_altura(valor):
    """La altura como la escribe la lista (2.6 -> "2,6", 3.0 -> "3"), ya con el punto que va a la sentencia."""
    t = repr(float(valor))
    if t.endswith(".0"):
        t = t[:-2]
    return t.replace(",", ".")


class Recorrido:
    def __init__(self, db):
        self.db = db
        self.fallas = []
        self.caminos = 0
        self.listas = {}    # lista: [veces que se llena, veces que ofrece una sola respuesta]

    def filas(self, sql):
        return self.db.execute(sql).fetchall()

    def lista(self, camino, nombre, sql):
        filas = self.filas(sql)
        if not filas:
            self.fallas.append("lista vacía %s tras %s" % (nombre, " > ".join(camino)))
        cuenta = self.listas.setdefault(nombre, [0, 0])
        cuenta[0] += 1
        cuenta[1] += len(filas) == 1
        return filas

    def busqueda(self, camino, sql):
        ids = [f[0] for f in self.filas(sql)]
        self.caminos += 1
        if not ids:
            self.fallas.append("búsqueda vacía tras %s" % " > ".join(camino))
        if len(ids) != len(set(ids)):
            self.fallas.append("búsqueda con sistemas repetidos %s tras %s" % (sorted(ids), " > ".join(camino)))
        return ids

    # ------------------------------------------------------------------ paredes
    def paredes(self):
        vistos = set()
        usos = self.lista(["paredes"], "cmbUso",
            "SELECT Uso.ID, Uso.Descripcion, Uso.Ayuda FROM Uso INNER JOIN RelacionParedes ON Uso.ID = RelacionParedes.Id_Uso GROUP BY Uso.ID, Uso.Descripcion, Uso.Ayuda")
        for (u, du, _) in usos:
            c1 = ["P", du]
            subs = self.lista(c1, "cmbSubUso",
                "SELECT SubUso.Id, SubUso.Descripcion FROM SubUso INNER JOIN RelacionParedes ON SubUso.Id = RelacionParedes.Id_SubUso Where RelacionParedes.Id_Uso = " + str(u)
                + " Union SELECT SubUso.Id, SubUso.Descripcion FROM SubUso INNER JOIN RelacionParedes ON SubUso.Id = RelacionParedes.Id_SubUso2 Where RelacionParedes.Id_Uso = " + str(u) + " and Id_SUbUso2 <> 0")
            for (s, ds) in subs:
                c2 = c1 + [ds]
                alturas = self.lista(c2, "cmbAltMaxima",
                    "SELECT ParedesImpresion.AlturaMaxima FROM ParedesImpresion INNER JOIN RelacionParedes ON ParedesImpresion.Id = RelacionParedes.Id_Pared WHERE RelacionParedes.Id_Uso=" + str(u)
                    + " AND (RelacionParedes.Id_SubUso=" + str(s) + " OR (RelacionParedes.Id_SubUso2=" + str(s) + " AND RelacionParedes.Id_SubUso2<>0)) GROUP BY ParedesImpresion.AlturaMaxima")
                for (alt,) in alturas:
                    h = texto_altura(alt)
                    c3 = c2 + [h + " m"]
                    espesores = self.lista(c3, "cmbEspesor",
                        "SELECT EspesoresFinales.Id, EspesoresFinales.Descripcion FROM EspesoresFinales INNER JOIN (ParedesImpresion INNER JOIN RelacionParedes ON ParedesImpresion.Id = RelacionParedes.Id_Pared) ON EspesoresFinales.Id = RelacionParedes.Id_Espesor WHERE RelacionParedes.Id_Uso="
                        + str(u) + " AND ParedesImpresion.AlturaMaxima>=" + h + " Group By EspesoresFinales.Id, EspesoresFinales.Descripcion ")
                    for (e, de) in espesores:
                        c4 = c3 + [de]
                        fuegos = self.lista(c4, "cmbResistFuego",
                            "SELECT ResistenciaAlFuego.Id, ResistenciaAlFuego.Descripcion FROM ResistenciaAlFuego INNER JOIN RelacionParedes ON ResistenciaAlFuego.Id = RelacionParedes.Id_ResistFuego WHERE RelacionParedes.Id_Uso=" + str(u)
                            + " And (RelacionParedes.Id_SubUso=" + str(s) + " OR (RelacionParedes.Id_SubUso2=" + str(s) + " AND RelacionParedes.Id_SubUso2<>0))  And RelacionParedes.Id_Espesor=" + str(e)
                            + " GROUP BY ResistenciaAlFuego.Id, ResistenciaAlFuego.Descripcion")
                        for (f, df) in fuegos:
                            c5 = c4 + [df]
                            acusticas = self.lista(c5, "cmbAislacion",
                                "SELECT AislacionAcustica.Id, AislacionAcustica.Descripcion FROM AislacionAcustica INNER JOIN RelacionParedes ON AislacionAcustica.Id = RelacionParedes.Id_Aislacion WHERE RelacionParedes.Id_Uso=" + str(u)
                                + " And (RelacionParedes.Id_SubUso=" + str(s) + " OR (RelacionParedes.Id_SubUso2=" + str(s) + " AND RelacionParedes.Id_SubUso2<>0))  And RelacionParedes.Id_Espesor=" + str(e)
                                + " And RelacionParedes.Id_ResistFuego=" + str(f) + " GROUP BY AislacionAcustica.Id, AislacionAcustica.Descripcion")
                            for (a, da) in acusticas:
                                vistos.update(self.busqueda(c5 + [da],
                                    "SELECT ParedesImpresion.* FROM ParedesImpresion INNER JOIN RelacionParedes ON ParedesImpresion.ID = RelacionParedes.Id_Pared Where RelacionParedes.Id_Uso=" + str(u)
                                    + " AND (RelacionParedes.Id_SubUso=" + str(s) + " Or (RelacionParedes.Id_SubUso2=" + str(s) + " and RelacionParedes.Id_SubUso2<> 0)) AND RelacionParedes.Id_Espesor=" + str(e)
                                    + " AND RelacionParedes.Id_Aislacion=" + str(a) + " AND RelacionParedes.Id_ResistFuego=" + str(f) + " AND ParedesImpresion.AlturaMAxima>=" + h))
        self.todos_vistos("ParedesImpresion", vistos)

    # ------------------------------------------------------------ revestimientos
    def revestimientos(self):
        vistos = set()
        usos = self.lista(["revestimientos"], "cmbRevUsoGral",
            "SELECT UsoRev.ID, UsoRev.Descripcion, UsoRev.Ayuda FROM UsoRev INNER JOIN RelacionRev ON UsoRev.ID = RelacionRev.Id_Uso GROUP BY UsoRev.ID, UsoRev.Descripcion, UsoRev.Ayuda ")
        for (u, du, _) in usos:
            c1 = ["R", du]
            subs = self.lista(c1, "cmbRevUsoEsp",
                "SELECT SubUsoRev.Id, SubUsoRev.Descripcion FROM SubUsoRev INNER JOIN RelacionRev ON SubUsoRev.Id = RelacionRev.Id_SubUsoRev Where RelacionRev.Id_Uso = " + str(u)
                + " Union SELECT SubUsoRev.Id, SubUsoRev.Descripcion FROM SubUsoRev INNER JOIN RelacionRev ON SubUsoRev.Id = RelacionRev.Id_SubUso2Rev Where RelacionRev.Id_Uso = " + str(u) + " and Id_SubUso2Rev <> 0")
            for (s, ds) in subs:
                c2 = c1 + [ds]
                alturas = self.lista(c2, "cmbRevAltMax",
                    "SELECT AlturasRev.ID, AlturasRev.Descripcion, AlturasRev.Ayuda FROM RelacionRev INNER JOIN AlturasRev ON RelacionRev.ID_AltMaxRev = AlturasRev.ID WHERE RelacionRev.Id_Uso=" + str(u)
                    + " And (RelacionRev.Id_SubUsoRev=" + str(s) + " Or (RelacionRev.Id_SubUso2Rev=" + str(s) + " and RelacionRev.Id_SubUso2Rev<> 0)) GROUP BY AlturasRev.ID, AlturasRev.Descripcion, AlturasRev.Ayuda")
                for (h, dh, _) in alturas:
                    c3 = c2 + [dh]
                    espesores = self.lista(c3, "cmbRevEspFin",
                        "SELECT EspesoresRev.ID, EspesoresRev.Descripcion FROM RelacionRev INNER JOIN EspesoresRev ON RelacionRev.Id_EspesorRev = EspesoresRev.ID WHERE RelacionRev.Id_Uso=" + str(u)
                        + " And (RelacionRev.Id_SubUsoRev=" + str(s) + " Or (RelacionRev.Id_SubUso2Rev=" + str(s) + " and RelacionRev.Id_SubUso2Rev<> 0)) AND RelacionRev.ID_AltMaxRev=" + str(h)
                        + " GROUP BY EspesoresRev.ID, EspesoresRev.Descripcion;")
                    for (e, de) in espesores:
                        vistos.update(self.busqueda(c3 + [de],
                            "SELECT RevestimientosImpresion.* FROM RevestimientosImpresion INNER JOIN RelacionRev ON RevestimientosImpresion.ID = RelacionRev.ID_Rev WHERE RelacionRev.Id_Uso=" + str(u)
                            + " And (RelacionRev.Id_SubUsoRev=" + str(s) + " Or (RelacionRev.Id_SubUso2Rev=" + str(s) + " and RelacionRev.Id_SubUso2Rev<> 0))  AND RelacionRev.ID_AltMaxRev=" + str(h)
                            + " AND RelacionRev.Id_EspesorRev=" + str(e)))
        self.todos_vistos("RevestimientosImpresion", vistos)

    # ---------------------------------------------------------------- cielorrasos
    def cielorrasos(self):
        vistos = {"CielorrasoJTImpresion": set(), "CielorrasoDesImpresion": set()}
        usos = self.lista(["cielorrasos"], "cmbCielUsoGral",
            "SELECT UsoCiel.ID, UsoCiel.Descripcion, UsoCiel.Ayuda " + "FROM UsoCiel INNER JOIN Estructuras ON UsoCiel.ID = Estructuras.Id_Uso " + "GROUP BY UsoCiel.ID, UsoCiel.Descripcion, UsoCiel.Ayuda")
        for (u, du, _) in usos:
            c1 = ["C", du]
            estructuras = self.lista(c1, "cmbEstruc",
                "SELECT Estructuras.Id, Estructuras.Descripcion, Estructuras.Ayuda " + "From Estructuras " + "Where Estructuras.Id_Uso=" + str(u) + " GROUP BY Estructuras.Id, Estructuras.Descripcion, Estructuras.Ayuda ")
            for (e, de, _) in estructuras:
                tabla = "CielorrasoJTImpresion"
                sql = "SELECT * " + "FROM CielorrasoJTImpresion " + "WHERE " + "CielorrasoJTImpresion.Id_Estructura=" + str(e)
                if not self.filas(sql):
                    tabla = "CielorrasoDesImpresion"
                    sql = "SELECT * " + "FROM CielorrasoDesImpresion " + "WHERE " + "CielorrasoDesImpresion.Id_Estructura=" + str(e)
                vistos[tabla].update(self.busqueda(c1 + [de], sql))
        for tabla, ids in vistos.items():
            self.todos_vistos(tabla, ids)

    def todos_vistos(self, tabla, vistos):
        todos = {f[0] for f in self.filas("SELECT Id FROM " + tabla)}
        for i in sorted(todos - vistos):
            self.fallas.append("el sistema %d de %s no aparece en ningún camino" % (i, tabla))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    r = Recorrido(sqlite3.connect(sys.argv[1]))
    r.paredes()
    r.revestimientos()
    r.cielorrasos()
    for f in r.fallas:
        print("FALLA recorrido: " + f)
    print("recorrido: %d caminos completos, %d fallas" % (r.caminos, len(r.fallas)))
    sys.exit(1 if r.fallas else 0)


if __name__ == "__main__":
    main()
