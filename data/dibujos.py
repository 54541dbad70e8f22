#!/usr/bin/env python3
"""Comprueba los dibujos y las imágenes de la ventana (SVG).

Tamaños que espera la ventana, y lo que Qt Svg sabe dibujar (SVG Tiny 1.2): sin hojas de estilo, filtros,
máscaras, recortes ni tramas, con atributos de presentación y la única familia de letra que la máquina tiene.
Si rsvg-convert está instalado, además dibuja cada archivo para ver que se puede leer entero.

Uso: dibujos.py        (desde la carpeta data/)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVGNS = "{http://www.w3.org/2000/svg}"
FUENTE = "Liberation Sans"
PROHIBIDOS = {"style", "filter", "mask", "clipPath", "pattern", "marker", "image", "foreignObject", "script", "symbol"}
ATRIBUTOS_PROHIBIDOS = {"style", "class", "filter", "mask", "clip-path"}

ESPERADOS = {"graficos/22.svg": (246, 49),
             "imagenes/inicio.svg": (471, 171),
             "imagenes/opcion_paredes.svg": (153, 40),
             "imagenes/opcion_cielorrasos.svg": (153, 40),
             "imagenes/opcion_revestimientos.svg": (153, 40),
             "imagenes/cabecera_paredes.svg": (475, 40),
             "imagenes/cabecera_revestimientos.svg": (475, 40),
             "imagenes/cabecera_cielorrasos.svg": (475, 40),
             "imagenes/cabecera_calculo.svg": (470, 29),
             "imagenes/fondo_calculo.svg": (471, 153)}
# Los dibujos de sistemas, 1 a 21 y desde 23 (el 22 es el logo): 380 x 134, alguno más alto.
for n in list(range(1, 22)) + list(range(23, 38)):
    ESPERADOS["graficos/%d.svg" % n] = (380, None)

fallas = []


def revisar(ruta, ancho, alto):
    try:
        raiz = ET.parse(ruta).getroot()
    except (OSError, ET.ParseError) as e:
        fallas.append("%s: no se puede leer (%s)" % (ruta, e))
        return None
    if raiz.tag != SVGNS + "svg":
        fallas.append("%s: la raíz no es <svg>" % ruta)
        return None
    try:
        w, h = int(raiz.get("width")), int(raiz.get("height"))
    except (TypeError, ValueError):
        fallas.append("%s: width y height deben ser números de píxeles" % ruta)
        return None
    if w != ancho or (alto is not None and h != alto):
        fallas.append("%s: mide %d x %d y debe medir %d x %s" % (ruta, w, h, ancho, alto or "134 o más"))
    if (raiz.get("viewBox") or "").split() != ["0", "0", str(w), str(h)]:
        fallas.append("%s: viewBox distinto de 0 0 %d %d" % (ruta, w, h))

    def recorrer(el, fuente):
        fuente = el.get("font-family", fuente)
        nombre = el.tag.replace(SVGNS, "")
        if nombre in PROHIBIDOS:
            fallas.append("%s: usa <%s>" % (ruta, nombre))
        for a in ATRIBUTOS_PROHIBIDOS & set(el.keys()):
            fallas.append("%s: <%s> usa el atributo %s" % (ruta, nombre, a))
        if el.get("font-family") not in (None, FUENTE):
            fallas.append("%s: familia de letra %r" % (ruta, el.get("font-family")))
        if nombre == "text" and fuente != FUENTE:
            fallas.append("%s: texto sin la familia %s" % (ruta, FUENTE))
        for hijo in el:
            recorrer(hijo, fuente)

    recorrer(raiz, None)
    return h


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    altos = {}
    for ruta, (ancho, alto) in sorted(ESPERADOS.items()):
        if not os.path.exists(ruta):
            fallas.append("%s: falta" % ruta)
            continue
        h = revisar(ruta, ancho, alto)
        if ruta.startswith("graficos/") and ruta != "graficos/22.svg" and h is not None:
            altos[ruta] = h
    if altos and (sorted(altos.values())[0] != 134 or sum(1 for h in altos.values() if h != 134) != 1):
        fallas.append("los dibujos de sistemas deben medir 134 px de alto salvo uno, más alto: %r" % sorted(altos.items()))

    if shutil.which("rsvg-convert"):
        with tempfile.TemporaryDirectory() as tmp:
            for ruta in sorted(ESPERADOS):
                if os.path.exists(ruta):
                    r = subprocess.run(["rsvg-convert", ruta, "-o", os.path.join(tmp, "x.png")],
                                       capture_output=True, text=True)
                    if r.returncode != 0:
                        fallas.append("%s: rsvg-convert no lo dibuja: %s" % (ruta, r.stderr.strip()))
    else:
        print("dibujos: rsvg-convert no está instalado; no se dibujan los SVG")

    for f in fallas:
        print("FALLA dibujos: " + f)
    print("dibujos: %d archivos revisados, %d fallas" % (len(ESPERADOS), len(fallas)))
    sys.exit(1 if fallas else 0)


if __name__ == "__main__":
    main()
