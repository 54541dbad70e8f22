#!/usr/bin/env python3
"""Tabla para revisar el catálogo armado, en Markdown.

Cada tasa de cada sistema contra su referencia de referencias.tsv: sistema, material, tasa por m²,
referencia, desvío y fuente. Un desvío de más de ±15 % se marca.

La tabla de las preguntas (cuántas veces se llena cada una a lo largo de todos los caminos y en
cuántas ofrece una sola respuesta) la escribe test_catalogo_enviado, que recorre las cadenas con las
sentencias del programa:
    TABICOR_TABLA_PREGUNTAS=1 build/release/test_catalogo_enviado recorridoDeLasCadenas

Uso: tasas.py CATALOGO.db
"""
import os
import re
import sqlite3
import sys

FAMILIAS = [("ParedesImpresion", "ParedesCalculo"), ("RevestimientosImpresion", "RevestimientosCalculo"),
            ("CielorrasoJTImpresion", "CielorrasoJTCalculo"), ("CielorrasoDesImpresion", "CielorrasoDesCalculo")]
# La tasa de la línea es la primera columna que nombra la cantidad necesaria (|@SAC@| y |@LON@| no lo son).
LINEA = re.compile(r"\t@[^\t]*?\|(?!@)(\w+)\|[^\t]*\t(.+): @")


def referencias():
    refs = {}
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "referencias.tsv"), encoding="utf-8") as f:
        for linea in f:
            if linea.startswith("#") or not linea.strip():
                continue
            tabla, sid, col, ref, fuente = linea.rstrip("\n").split("\t")
            refs[(tabla, int(sid), col)] = (float(ref), fuente)
    return refs


def numero(v):
    return ("%.2f" % v).rstrip("0").rstrip(".").replace(".", ",")


def tabla_tasas(db):
    refs = referencias()
    print("| Sistema | Material | Tasa por m² | Referencia | Desvío | Fuente |")
    print("|---|---|---|---|---|---|")
    fuera = 0
    for impresion, calculo in FAMILIAS:
        for (sid,) in db.execute("SELECT Id FROM %s ORDER BY Id" % impresion):
            fila = db.execute("SELECT * FROM %s WHERE Id = ?" % calculo, (sid,)).fetchone()
            grilla = db.execute("SELECT Grilla FROM TemplatesCalculo WHERE Id = ?", (fila[1],)).fetchone()[0]
            for linea in grilla.split("\r\n")[1:]:
                m = LINEA.search(linea)
                col, material = m.group(1), m.group(2)
                tasa = fila[col]
                ref, fuente = refs.get((calculo, sid, col), (None, "SIN REFERENCIA"))
                if ref is None:
                    desvio = "—"
                    fuera += 1
                else:
                    d = tasa / ref - 1
                    desvio = "%+.0f %%" % (100 * d)
                    if abs(d) > 0.15:
                        desvio += " **fuera**"
                        fuera += 1
                print("| %d | %s | %s %s | %s | %s | %s |" % (sid, material, col, numero(tasa), numero(ref) if ref else "—", desvio, fuente))
    print("\nFilas fuera de ±15 %% o sin referencia: %d" % fuera)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    db = sqlite3.connect(sys.argv[1])
    db.row_factory = sqlite3.Row
    tabla_tasas(db)


if __name__ == "__main__":
    main()
