#!/usr/bin/env python3
"""Comprueba los textos impresos y las plantillas de cálculo de un catálogo ya armado.

Llena cada texto como lo hace el programa (campos |Nombre| por pares de "|", después expresiones @...@
por pares de "@", con la regla del correo @tabicor al final) con la fila del sistema que lo usa, y
verifica que todo marcador nombre una columna con valor, que toda expresión sea aritmética simple y dé
una cantidad positiva, y el formato de la grilla (cuatro campos separados por TAB en cada línea).

Uso: plantillas.py CATALOGO.db
"""
import math
import re
import sqlite3
import sys

# tabla de sistemas, tabla de cálculo
FAMILIAS = [
    ("ParedesImpresion", "ParedesCalculo"),
    ("RevestimientosImpresion", "RevestimientosCalculo"),
    ("CielorrasoJTImpresion", "CielorrasoJTCalculo"),
    ("CielorrasoDesImpresion", "CielorrasoDesCalculo"),
]
SUPERFICIES = ["1.00", "37.50", "999.99"]     # |@SAC@| llega con dos decimales y punto
EXPRESION = re.compile(r"^[0-9.+\-*/() ]+$")
LARGO_DETALLE = 60      # la cuarta columna es lo único que se ve en pantalla, en una grilla de 459 px
LARGO_TITULO = 48       # una línea de Arial 16 en el recuadro de la carátula

fallas = []


def falla(donde, que):
    fallas.append("%s: %s" % (donde, que))


def texto_numero(v):
    """Un valor como lo escribe el programa con la configuración regional argentina."""
    if isinstance(v, float):
        if v.is_integer():
            return str(int(v))
        return repr(v).replace(".", ",")
    return str(v)


def pares(texto, marca, donde, corte_tabicor=False):
    """Marcadores tomados por pares de la marca, de izquierda a derecha, sin repetir (ignorando mayúsculas)."""
    vistos, lista = set(), []
    p = texto.find(marca)
    while p >= 0:
        q = texto.find(marca, p + 1)
        if corte_tabicor and q < 0 and texto[p + 1:p + 8].upper() == "TABICOR":
            break
        if q < 0:
            falla(donde, "%r sin pareja" % marca)
            break
        m = texto[p:q + 1]
        if m.upper() not in vistos:
            vistos.add(m.upper())
            lista.append(m)
        p = texto.find(marca, q + 1)
    return lista


def llenar_campos(texto, fila, donde, sac):
    """Primer paso: |Nombre|. Devuelve el texto y los nombres de columna usados."""
    usados = set()
    columnas = {k.upper(): k for k in fila.keys()}
    for m in pares(texto, "|", donde):
        nombre = m.replace("|", "")
        if nombre.upper() == "FECHA":
            valor = "13/12/2026 09:30"
        elif nombre.upper() == "@SAC@":
            valor = sac
        elif nombre.upper() == "@SUP@":
            valor = sac.replace(".", ",")   # la superficie como se lee en es_AR
        elif nombre.upper() == "@LON@":
            # El largo de referencia: superficie / 2,60 m, o 0,4 m de perímetro por m² de cielorraso.
            valor = "%.2f" % (float(sac) * 0.4 if "Cielorraso" in donde else float(sac) / 2.6)
        elif nombre.upper() in columnas:
            col = columnas[nombre.upper()]
            usados.add(col)
            if fila[col] is None or fila[col] == "":
                falla(donde, "el campo %s está vacío en esta fila" % m)
                valor = "--------"
            else:
                valor = texto_numero(fila[col])
        else:
            falla(donde, "el campo %s no es una columna de la fila" % m)
            valor = "--------"
        texto = texto.replace(m, valor)
    return texto, usados


def evaluar(marcador, donde):
    e = marcador.replace("@", "").replace(",", ".")
    if not EXPRESION.match(e):
        falla(donde, "expresión que no es aritmética simple: %s" % marcador)
        return None
    try:
        v = eval(compile(e, "<expresión>", "eval"), {"__builtins__": {}}, {})
    except (SyntaxError, ZeroDivisionError) as ex:
        falla(donde, "expresión inválida %s (%s)" % (marcador, ex))
        return None
    if not math.isfinite(v) or v <= 0:
        falla(donde, "la expresión %s da %r" % (marcador, v))
        return None
    return math.ceil(v)


def llenar(texto, fila, donde, sac, reparto=False, corte=False):
    """Los dos pasos del llenado. Devuelve (texto lleno, columnas usadas, valores de las expresiones en orden)."""
    texto, usados = llenar_campos(texto, fila, donde, sac)
    valores = []
    for i, m in enumerate(pares(texto, "@", donde, corte_tabicor=corte)):
        v = evaluar(m, donde)
        valores.append(v)
        if v is None:
            continue
        s = str(v)
        if reparto and i < 2:
            s = texto_numero(v * (0.8 if i == 0 else 0.2))
        texto = texto.replace(m, s)
    return texto, usados, valores


def lineas_crlf(texto, donde):
    if re.search(r"\r(?!\n)|(?<!\r)\n", texto):
        falla(donde, "saltos de línea que no son CR LF")
    return texto.split("\r\n")


CABECERA = ["Rubro", "Tasa", "Necesario", "Pedido"]
RUBROS = {"Placas", "Perfiles", "Suspensión", "Tornillos", "Fijaciones", "Juntas", "Aislación", "Sellado", "Adhesivo"}
# Cada columna dice una sola cosa: el rubro; la tasa por m² con su unidad de uso; lo necesario para la superficie
# en esa unidad; y el pedido, el material con su unidad de venta y cuántas pedir, que es lo único que se ve en
# pantalla. Las tres últimas nombran la misma tasa.
LINEA = re.compile(r"\|(\w+)\| (m²|m|kg|u\.) por m²\t@\|@SAC@\|\*\|(\w+)\|@ (m²|m|kg|u\.)\t(.+): @\|@SAC@\|\*\|(\w+)\|/([0-9.]+)@ u\.")
# Una línea que va a lo largo de la pared o del perímetro: su tasa por metro, y el resto por m².
LINEA_LON = re.compile(r"[0-9,]+ (m²|m|kg|u\.) por m de (?:largo|perímetro)(?:, más los (?:arranques|cuelgues|de los anclajes))?\t"
                       r"@\|@SAC@\|\*\(\|(\w+)\|-[0-9.]+\)\+\|@LON@\|\*[0-9.]+@ (m²|m|kg|u\.)\t"
                       r"(.+): @\(\|@SAC@\|\*\(\|(\w+)\|-[0-9.]+\)\+\|@LON@\|\*[0-9.]+\)/([0-9.]+)@ u\.")


def comprobar_grilla(grilla, fila, donde):
    columnas = set()
    lineas = lineas_crlf(grilla, donde)
    for n, l in enumerate(lineas):
        campos = [c.strip() for c in l.split("\t")]
        if len(campos) != 4:
            falla(donde, "la línea %d tiene %d campos: %r" % (n + 1, len(campos), l))
            continue
        if any(not c for c in campos):
            falla(donde, "la línea %d tiene un campo vacío" % (n + 1))
        if n == 0:
            if campos != CABECERA:
                falla(donde, "cabecera %r en lugar de %r" % (campos, CABECERA))
            continue
        if campos[0] not in RUBROS:
            falla(donde, "línea %d: rubro desconocido %r" % (n + 1, campos[0]))
        m = LINEA.fullmatch("\t".join(campos[1:]))
        if m:
            if not (m.group(1) == m.group(3) == m.group(6)) or m.group(2) != m.group(4):
                falla(donde, "línea %d: las columnas nombran tasas o unidades distintas" % (n + 1))
            continue
        m = LINEA_LON.fullmatch("\t".join(campos[1:]))
        if not m:
            falla(donde, "línea %d: no tiene la forma tasa, necesario, pedido: %r" % (n + 1, l))
        elif m.group(2) != m.group(5) or m.group(1) != m.group(3):
            falla(donde, "línea %d: las columnas nombran tasas o unidades distintas" % (n + 1))
    for sac in SUPERFICIES:
        llena, usados, _ = llenar(grilla, fila, donde, sac)
        columnas |= usados
        for n, l in enumerate(llena.split("\r\n")[1:], 2):
            detalle = l.split("\t")[-1].strip()
            if len(detalle) > LARGO_DETALLE:
                falla(donde, "línea %d: detalle de %d caracteres: %r" % (n, len(detalle), detalle))
            if "|" in l or "@" in l:
                falla(donde, "línea %d: quedan marcadores: %r" % (n, l))
    return columnas


def comprobar_texto2(texto2, fila, donde):
    lineas_crlf(texto2, donde)
    columnas = set()
    for sac in SUPERFICIES:
        llena, usados, valores = llenar(texto2, fila, donde, sac, reparto=True)
        columnas |= usados
        if valores and (len(valores) < 2 or valores[0] != valores[1]):
            falla(donde, "las dos primeras expresiones deben ser la misma cantidad (80 %% y 20 %%): %r" % valores)
        if "|" in llena or "@" in llena:
            falla(donde, "quedan marcadores tras llenar")
    return columnas


def comprobar_impresos(t, sistema, donde, declarados):
    """Título, composición y especificación: se llenan con la fila ...Impresion del sistema."""
    tit = t["Titulo"]
    if "|" in tit or "@" in tit or "\n" in tit:
        falla(donde, "el título lleva marcadores o saltos de línea")
    if len(tit) > LARGO_TITULO:
        falla(donde, "título de %d caracteres" % len(tit))

    comp = t["Composicion"]
    lineas_crlf(comp, donde + " Composicion")
    if "@" in comp:
        falla(donde + " Composicion", "lleva '@'")
    llena, _, _ = llenar(comp, sistema, donde + " Composicion", "1.00")
    if "|" in llena:
        falla(donde + " Composicion", "quedan '|' tras llenar")

    tpl = t["Template"]
    lineas_crlf(tpl, donde + " Template")
    arrobas = [m.start() for m in re.finditer("@", tpl)]
    if len(arrobas) != 1 or tpl[arrobas[0] + 1:arrobas[0] + 8].lower() != "tabicor":
        falla(donde + " Template", "debe tener una sola '@', la del correo @tabicor")
    if "@" not in tpl.split("\r\n")[-1]:
        falla(donde + " Template", "la última línea debe ser la de consultas técnicas")
    llena, _, _ = llenar(tpl, sistema, donde + " Template", "1.00", corte=True)
    if "|" in llena:
        falla(donde + " Template", "quedan '|' tras llenar")

    # Una pared dice en sus textos la resistencia al fuego y la aislación de sus relaciones.
    if declarados:
        fuego, acustica = declarados
        for txt, nombre in ((tpl, "Template"), (comp, "Composicion")):
            if not re.search(r"\b%s\b" % fuego, txt) or acustica not in txt:
                falla(donde + " " + nombre, "no nombra %s y %s, los valores de sus relaciones" % (fuego, acustica))


def comprobar_calculo(tc, calc, titulo, donde):
    """Texto1, grilla y Texto2: se llenan con la fila ...Calculo del sistema."""
    t1 = tc["Texto1"]
    lineas_crlf(t1, donde + " Texto1")
    if "|FECHA|" not in t1 or ("|@SAC@|" not in t1 and "|@SUP@|" not in t1):
        falla(donde + " Texto1", "debe nombrar la fecha y la superficie")
    if titulo not in t1:
        falla(donde + " Texto1", "debe nombrar el sistema")
    llena, _, _ = llenar(t1, calc, donde + " Texto1", "1.00")
    if "|" in llena or "@" in llena:
        falla(donde + " Texto1", "quedan marcadores tras llenar")

    en_grilla = comprobar_grilla(tc["Grilla"], calc, donde + " Grilla")
    en_texto2 = comprobar_texto2(tc["Texto2"], calc, donde + " Texto2")
    # Una tasa que no es cero es un material: tiene que estar en la grilla; una tasa cero no se usa.
    tasas = {k for k in calc.keys()[2:] if calc[k]}
    for k in sorted(tasas - en_grilla):
        falla(donde, "la tasa %s no es cero pero la grilla no la usa" % k)
    for k in sorted((en_grilla | en_texto2) - tasas):
        falla(donde, "la plantilla usa la tasa %s, que es cero" % k)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    db = sqlite3.connect(sys.argv[1])
    db.row_factory = sqlite3.Row
    templates = {r["Id"]: r for r in db.execute("SELECT * FROM Templates")}
    calculos = {r["Id"]: r for r in db.execute("SELECT * FROM TemplatesCalculo")}
    declarados = {r[0]: (r[1], r[2]) for r in db.execute(
        "SELECT DISTINCT r.Id_Pared, f.Descripcion, a.Descripcion FROM RelacionParedes r "
        "JOIN ResistenciaAlFuego f ON f.Id = r.Id_ResistFuego JOIN AislacionAcustica a ON a.Id = r.Id_Aislacion")}
    titulos, especificaciones = {}, {}

    for impresion, calculo in FAMILIAS:
        for sistema in db.execute("SELECT * FROM " + impresion):
            sid = sistema["Id"]
            donde = "%s %d" % (impresion, sid)
            t = templates.get(sistema["Nro_Hoja"])
            calc = db.execute("SELECT * FROM %s WHERE Id = ?" % calculo, (sid,)).fetchone()
            tc = calculos.get(calc[1]) if calc is not None else None
            if t is None or tc is None:
                continue        # lo informa comprobar.sh

            # Cada sistema tiene su título y su especificación.
            for clave, vistos in ((t["Titulo"], titulos), (t["Template"], especificaciones)):
                if clave in vistos:
                    falla(donde, "título o especificación repetidos de %s" % vistos[clave])
                vistos[clave] = donde

            comprobar_impresos(t, sistema, donde, declarados.get(sid) if impresion == "ParedesImpresion" else None)
            comprobar_calculo(tc, calc, t["Titulo"], donde)

    for f in fallas:
        print("FALLA plantillas: " + f)
    print("plantillas: %d sistemas revisados, %d fallas" % (len(titulos), len(fallas)))
    sys.exit(1 if fallas else 0)


if __name__ == "__main__":
    main()
