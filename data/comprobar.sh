#!/usr/bin/env bash
# Arma el catálogo en una base temporal, como la compilación (esquema.sql, los demás .sql en orden
# alfabético y zz_normalizar.sql al final), y comprueba que sus filas estén completas y sean coherentes.
# Cada consulta devuelve las filas que están mal: ninguna fila es lo esperado.
# Sale con 1 si algo falla. Necesita sqlite3 y python3.
set -u
cd "$(dirname "$0")" || exit 1

for prog in sqlite3 python3; do
  command -v "$prog" >/dev/null || { echo "falta $prog"; exit 1; }
done

db=$(mktemp --suffix=.db)
trap 'rm -f "$db"' EXIT

lecturas=(".read esquema.sql")
for f in *.sql; do
  case "$f" in esquema.sql|zz_normalizar.sql) ;; *) lecturas+=(".read $f") ;; esac
done
lecturas+=(".read zz_normalizar.sql")
if ! sqlite3 -bail "$db" "${lecturas[@]}"; then
  echo "FALLA: el catálogo no se arma"
  exit 1
fi

fallas=0
consultas=0
verificar() {
  local que=$1 sql=$2 salida
  consultas=$((consultas + 1))
  salida=$(sqlite3 -separator ' | ' "$db" "$sql" 2>&1)
  if [ -n "$salida" ]; then
    echo "FALLA: $que"
    printf '%s\n' "$salida" | sed 's/^/    /'
    fallas=$((fallas + 1))
  fi
}

# Un número como lo muestran las listas ("9,5", "12"), para compararlo con las descripciones.
es() { echo "(CASE WHEN $1 = CAST($1 AS INTEGER) THEN CAST(CAST($1 AS INTEGER) AS TEXT) ELSE replace(CAST($1 AS TEXT), '.', ',') END)"; }

# tabla de sistemas : tabla de cálculo : primer y último número de sus plantillas
familias="ParedesImpresion:ParedesCalculo:1:99 RevestimientosImpresion:RevestimientosCalculo:100:199 CielorrasoJTImpresion:CielorrasoJTCalculo:200:299 CielorrasoDesImpresion:CielorrasoDesCalculo:300:399"

# ---------------------------------------------------------------- lo que el programa da por cierto
verificar "Uso no tiene filas (la evaluación de expresiones selecciona de ella)" \
  "SELECT 'vacía' WHERE NOT EXISTS (SELECT 1 FROM Uso);"

for f in $familias; do
  IFS=: read -r imp calc desde hasta <<<"$f"
  verificar "$imp sin exactamente una fila en $calc" \
    "SELECT i.Id, (SELECT count(*) FROM $calc c WHERE c.Id = i.Id) AS n FROM $imp i WHERE n <> 1;"
  verificar "$calc sin sistema en $imp" \
    "SELECT c.Id FROM $calc c WHERE c.Id NOT IN (SELECT Id FROM $imp);"
  # El programa lee la plantilla de cálculo por posición: tiene que ser la segunda columna.
  verificar "la segunda columna de $calc no es Id_TemplateCalculo" \
    "SELECT name FROM pragma_table_info('$calc') WHERE cid = 1 AND name <> 'Id_TemplateCalculo';"
  verificar "$imp: Nro_Hoja sin fila en Templates" \
    "SELECT Id, Nro_Hoja FROM $imp WHERE Nro_Hoja NOT IN (SELECT Id FROM Templates);"
  verificar "$calc: plantilla de cálculo sin fila en TemplatesCalculo" \
    "SELECT Id, Id_TemplateCalculo FROM $calc WHERE Id_TemplateCalculo NOT IN (SELECT Id FROM TemplatesCalculo);"
  verificar "$imp: Nro_Hoja o plantilla de cálculo fuera de las de la familia ($desde a $hasta)" \
    "SELECT i.Id, i.Nro_Hoja, c.Id_TemplateCalculo FROM $imp i JOIN $calc c ON c.Id = i.Id
     WHERE i.Nro_Hoja NOT BETWEEN $desde AND $hasta OR c.Id_TemplateCalculo NOT BETWEEN $desde AND $hasta;"
  verificar "$imp: Nro_Grafico fuera de los dibujos de sistemas (1..21 y 23..37; el 22 es el logo)" \
    "SELECT Id, Nro_Grafico FROM $imp WHERE Nro_Grafico NOT BETWEEN 1 AND 37 OR Nro_Grafico = 22;"
done

sistemas="SELECT 'P' AS F, Id, Nro_Hoja, Nro_Grafico FROM ParedesImpresion
  UNION ALL SELECT 'R', ID, Nro_Hoja, Nro_Grafico FROM RevestimientosImpresion
  UNION ALL SELECT 'JT', Id, Nro_Hoja, Nro_Grafico FROM CielorrasoJTImpresion
  UNION ALL SELECT 'DES', Id, Nro_Hoja, Nro_Grafico FROM CielorrasoDesImpresion"
calculos="SELECT Id_TemplateCalculo AS T FROM ParedesCalculo UNION ALL SELECT Id_TemplateCalculo FROM RevestimientosCalculo
  UNION ALL SELECT Id_TemplateCalculo FROM CielorrasoJTCalculo UNION ALL SELECT Id_TemplateCalculo FROM CielorrasoDesCalculo"

verificar "dibujo de sistema que ningún sistema usa" \
  "WITH RECURSIVE n(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM n WHERE g < 37)
   SELECT g FROM n WHERE g <> 22 AND g NOT IN (SELECT Nro_Grafico FROM ($sistemas));"
verificar "dibujo compartido por familias distintas" \
  "SELECT Nro_Grafico, group_concat(DISTINCT F) FROM ($sistemas) GROUP BY Nro_Grafico HAVING count(DISTINCT replace(F, 'DES', 'JT')) > 1;"
verificar "Templates compartido por varios sistemas (cada sistema tiene el suyo)" \
  "SELECT Nro_Hoja, count(*) FROM ($sistemas) GROUP BY Nro_Hoja HAVING count(*) > 1;"
verificar "TemplatesCalculo compartido por varios sistemas" \
  "SELECT T, count(*) FROM ($calculos) GROUP BY T HAVING count(*) > 1;"
verificar "Templates que ningún sistema usa" \
  "SELECT Id FROM Templates WHERE Id NOT IN (SELECT Nro_Hoja FROM ($sistemas));"
verificar "TemplatesCalculo que ningún sistema usa" \
  "SELECT Id FROM TemplatesCalculo WHERE Id NOT IN ($calculos);"

# ---------------------------------------------------------------- listas
for t in Uso SubUso EspesoresFinales ResistenciaAlFuego AislacionAcustica UsoRev SubUsoRev AlturasRev EspesoresRev UsoCiel Estructuras; do
  # Las listas tienen 320 px de ancho.
  verificar "$t: descripción vacía o de más de 40 caracteres" \
    "SELECT Id, Descripcion FROM $t WHERE trim(Descripcion) = '' OR length(Descripcion) > 40;"
done

# ---------------------------------------------------------------- paredes
verificar "RelacionParedes con claves que no existen" \
  "SELECT * FROM RelacionParedes r WHERE Id_Pared NOT IN (SELECT Id FROM ParedesImpresion)
     OR Id_Uso NOT IN (SELECT ID FROM Uso) OR Id_SubUso NOT IN (SELECT Id FROM SubUso)
     OR (Id_SubUso2 <> 0 AND Id_SubUso2 NOT IN (SELECT Id FROM SubUso)) OR Id_SubUso2 = Id_SubUso
     OR Id_Espesor NOT IN (SELECT Id FROM EspesoresFinales) OR Id_ResistFuego NOT IN (SELECT Id FROM ResistenciaAlFuego)
     OR Id_Aislacion NOT IN (SELECT Id FROM AislacionAcustica);"
verificar "pared sin relaciones" \
  "SELECT Id FROM ParedesImpresion WHERE Id NOT IN (SELECT Id_Pared FROM RelacionParedes);"
verificar "pared con espesor, fuego o aislación distintos según la relación" \
  "SELECT Id_Pared FROM RelacionParedes GROUP BY Id_Pared
   HAVING count(DISTINCT Id_Espesor) > 1 OR count(DISTINCT Id_ResistFuego) > 1 OR count(DISTINCT Id_Aislacion) > 1;"
verificar "espesor de la relación distinto del EspesorFinal de la pared" \
  "SELECT p.Id, p.EspesorFinal, e.Descripcion FROM ParedesImpresion p JOIN RelacionParedes r ON r.Id_Pared = p.Id
   JOIN EspesoresFinales e ON e.Id = r.Id_Espesor WHERE e.Descripcion <> $(es p.EspesorFinal) || ' cm';"
verificar "pared con valores fuera de los de obra" \
  "SELECT Id FROM ParedesImpresion WHERE Estructura NOT IN (35, 70, 100, 150) OR Separacion NOT IN (0.4, 0.48, 0.6)
     OR EspesorPlaca NOT IN (9.5, 12.5, 15) OR AlturaMaxima NOT BETWEEN 2.4 AND 8;"

# Caras con placa, según la cinta (1,45 m por cara; la cara de placa cementicia, por su cinta de malla), y capas por cara, según los m² de placa por m² de pared
# (1,05 por cara y capa). La pared de pleno tiene una sola cara.
caras="(SELECT CAST(round(c.CintaM / 1.45) + (c.MallaCintaM > 0) AS INTEGER) FROM ParedesCalculo c WHERE c.Id = p.Id)"
capas="(SELECT CAST(round((c.PlacaM2 + c.Placa2M2) / (1.05 * (round(c.CintaM / 1.45) + (c.MallaCintaM > 0)))) AS INTEGER) FROM ParedesCalculo c WHERE c.Id = p.Id)"
# La capa de basecoat con malla de la placa cementicia suma 5 mm.
basecoat="(SELECT CASE WHEN c.BasecoatKg > 1 THEN 5 ELSE 0 END FROM ParedesCalculo c WHERE c.Id = p.Id)"
# Estructuras: las soleras (0,8 m por m² cada una) dicen si son una o dos; entre dos quedan 20 mm.
estructuras="(SELECT CAST(round(c.SoleraM / 0.8) AS INTEGER) FROM ParedesCalculo c WHERE c.Id = p.Id)"
verificar "espesor final distinto de montantes + placas de ambas caras" \
  "SELECT p.Id, p.Estructura, p.EspesorPlaca, $capas AS capas, $estructuras AS est, p.EspesorFinal FROM ParedesImpresion p
   WHERE abs(p.EspesorFinal * 10 - (est * p.Estructura + (est - 1) * 20 + $caras * capas * p.EspesorPlaca + $basecoat)) > 0.01;"
verificar "resistencia al fuego distinta de la regla: simple F30, doble F60, doble RF F90 (12,5 mm) o F120 (15 mm), doble de una cara F60" \
  "SELECT p.Id, $capas AS capas, p.TipoPlaca, p.EspesorPlaca, f.Descripcion FROM ParedesImpresion p
   JOIN RelacionParedes r ON r.Id_Pared = p.Id JOIN ResistenciaAlFuego f ON f.Id = r.Id_ResistFuego
   WHERE f.Descripcion <> CASE WHEN capas = 1 THEN 'F30' WHEN $caras = 1 OR p.TipoPlaca NOT LIKE '%(RF)%' THEN 'F60'
                               WHEN p.EspesorPlaca < 15 THEN 'F90' ELSE 'F120' END
   GROUP BY p.Id;"
verificar "pared divisoria sin lana mineral, con menos de 44 dB o con menos de F60" \
  "SELECT p.Id FROM ParedesImpresion p JOIN RelacionParedes r ON r.Id_Pared = p.Id JOIN Uso u ON u.ID = r.Id_Uso
   JOIN AislacionAcustica a ON a.Id = r.Id_Aislacion JOIN ResistenciaAlFuego f ON f.Id = r.Id_ResistFuego
   WHERE u.Descripcion LIKE 'Divisoria%' AND (p.Aislacion IS NULL OR CAST(a.Descripcion AS INTEGER) < 44 OR f.Descripcion = 'F30');"
# Una pared exterior carga viento: su altura se compara sólo con la de otras exteriores.
verificar "altura máxima que no crece con el montante o no baja con la separación" \
  "SELECT a.Id, b.Id FROM ParedesImpresion a JOIN ParedesImpresion b ON a.Id <> b.Id AND a.EspesorPlaca = b.EspesorPlaca
   JOIN ParedesCalculo ca ON ca.Id = a.Id JOIN ParedesCalculo cb ON cb.Id = b.Id AND ca.PlacaM2 + ca.Placa2M2 = cb.PlacaM2 + cb.Placa2M2 AND (ca.MallaCintaM > 0) = (cb.MallaCintaM > 0)
   WHERE (a.Estructura = b.Estructura AND a.Separacion < b.Separacion AND a.AlturaMaxima < b.AlturaMaxima)
      OR (a.Separacion = b.Separacion AND a.Estructura < b.Estructura AND a.AlturaMaxima >= b.AlturaMaxima);"
verificar "lana mineral en la pared que no coincide con la lana del cálculo" \
  "SELECT p.Id FROM ParedesImpresion p JOIN ParedesCalculo c ON c.Id = p.Id WHERE (p.Aislacion IS NULL) <> (c.LanaM2 = 0);"
verificar "paredes de un mismo dibujo con distinta composición" \
  "SELECT p.Nro_Grafico FROM ParedesImpresion p JOIN ParedesCalculo c ON c.Id = p.Id GROUP BY p.Nro_Grafico
   HAVING count(DISTINCT p.Estructura || '/' || p.TipoPlaca || '/' || p.EspesorPlaca || '/' || ifnull(p.Aislacion, '-') || '/' || (c.PlacaM2 + c.Placa2M2)) > 1;"

# ---------------------------------------------------------------- revestimientos
verificar "RelacionRev con claves que no existen" \
  "SELECT * FROM RelacionRev WHERE ID_Rev NOT IN (SELECT ID FROM RevestimientosImpresion)
     OR Id_Uso NOT IN (SELECT ID FROM UsoRev) OR Id_SubUsoRev NOT IN (SELECT Id FROM SubUsoRev)
     OR (Id_SubUso2Rev <> 0 AND Id_SubUso2Rev NOT IN (SELECT Id FROM SubUsoRev)) OR Id_SubUso2Rev = Id_SubUsoRev
     OR ID_AltMaxRev NOT IN (SELECT ID FROM AlturasRev) OR Id_EspesorRev NOT IN (SELECT ID FROM EspesoresRev);"
verificar "revestimiento sin relaciones" \
  "SELECT ID FROM RevestimientosImpresion WHERE ID NOT IN (SELECT ID_Rev FROM RelacionRev);"
verificar "espesor de la relación distinto del EspesorFinal del revestimiento" \
  "SELECT v.ID, v.EspesorFinal, e.Descripcion FROM RevestimientosImpresion v JOIN RelacionRev r ON r.ID_Rev = v.ID
   JOIN EspesoresRev e ON e.ID = r.Id_EspesorRev WHERE e.Descripcion <> $(es v.EspesorFinal) || ' cm';"
verificar "revestimiento con Separacion pero sin Estructura" \
  "SELECT ID FROM RevestimientosImpresion WHERE Estructura IS NULL AND Separacion IS NOT NULL;"
verificar "ningún revestimiento sin estructura (placa adherida)" \
  "SELECT 'falta' WHERE NOT EXISTS (SELECT 1 FROM RevestimientosImpresion WHERE Estructura IS NULL AND Separacion IS NULL);"
verificar "lana mineral del revestimiento que no coincide con la del cálculo" \
  "SELECT v.ID FROM RevestimientosImpresion v JOIN RevestimientosCalculo c ON c.Id = v.ID WHERE (v.Aislacion IS NULL) <> (c.LanaM2 = 0);"
verificar "revestimientos de un mismo dibujo con distinta estructura o aislación" \
  "SELECT Nro_Grafico FROM RevestimientosImpresion GROUP BY Nro_Grafico
   HAVING count(DISTINCT ifnull(Estructura, '-') || '/' || ifnull(Aislacion, '-')) > 1;"

# ---------------------------------------------------------------- cielorrasos
verificar "estructura de un uso que no existe" \
  "SELECT Id FROM Estructuras WHERE Id_Uso NOT IN (SELECT ID FROM UsoCiel);"
verificar "cielorraso de una estructura que no existe" \
  "SELECT 'JT', Id FROM CielorrasoJTImpresion WHERE Id_Estructura NOT IN (SELECT Id FROM Estructuras)
   UNION ALL SELECT 'DES', Id FROM CielorrasoDesImpresion WHERE Id_Estructura NOT IN (SELECT Id FROM Estructuras);"
verificar "estructura ofrecida que no lleva a ningún cielorraso" \
  "SELECT Id, Descripcion FROM Estructuras WHERE Id NOT IN (SELECT Id_Estructura FROM CielorrasoJTImpresion)
     AND Id NOT IN (SELECT Id_Estructura FROM CielorrasoDesImpresion);"
verificar "estructura con cielorrasos de junta tomada y desmontables (los desmontables nunca se verían)" \
  "SELECT Id FROM Estructuras WHERE Id IN (SELECT Id_Estructura FROM CielorrasoJTImpresion)
     AND Id IN (SELECT Id_Estructura FROM CielorrasoDesImpresion);"
verificar "cielorraso de junta tomada con placa fuera de 9,5, 12,5 o 15 mm" \
  "SELECT Id FROM CielorrasoJTImpresion WHERE EspesorPlaca NOT IN (9.5, 12.5, 15);"

# ---------------------------------------------------------------- textos contra tablas
verificar "texto de una pared sin lana que promete F120 sin decir que hace falta la lana" \
  "SELECT p.Id FROM ParedesImpresion p JOIN Templates t ON t.Id = p.Nro_Hoja
   WHERE p.Aislacion IS NULL AND t.Template LIKE '%F120%' AND t.Template NOT LIKE '%lana mineral%F120%';"
verificar "texto de pared o revestimiento que empalma montantes sin decir qué largos los evitan" \
  "SELECT t.Id FROM Templates t WHERE t.Id < 200 AND t.Template LIKE '%solape%' AND t.Template NOT LIKE '%3,00 m%4,00 m%';"
# De qué barras salen los perfiles y si se empalman lo escribe el programa al cerrar el cómputo, con lo que contó.
verificar "cierre del cómputo que dice de qué barras salen los perfiles (lo dice el programa)" \
  "SELECT c.Id FROM TemplatesCalculo c WHERE c.Texto2 LIKE '%cuenta barras de%';"
verificar "cielorraso colgado de correas con tornillos de punta aguja (no perforan la chapa de una correa)" \
  "SELECT t.Id FROM Templates t JOIN TemplatesCalculo c ON c.Id = t.Id
   WHERE t.Template LIKE '%correas%' AND t.Template LIKE '%tornillos T1%' AND c.Grilla NOT LIKE '%punta mecha%';"
# Cinta: tablas publicadas de 2,8 a 3,0 m por m² de pared de dos caras (1,4 a 1,5 por cara); masilla: 0,6 a 0,64 kg
# por m² de pared de una placa por cara (0,3 a 0,32 por cara).
verificar "cinta de paredes o revestimientos fuera de 1,4 a 1,5 m por m² de cara" \
  "SELECT 'P', Id, CintaM FROM ParedesCalculo WHERE CintaM / round(CintaM / 1.45) NOT BETWEEN 1.4 AND 1.5
   UNION ALL SELECT 'R', Id, CintaM FROM RevestimientosCalculo WHERE CintaM > 0 AND CintaM NOT BETWEEN 1.4 AND 1.5;"
verificar "masilla de paredes de una placa por cara fuera de 0,3 a 0,32 kg por m² de cara" \
  "SELECT Id, MasillaKg FROM ParedesCalculo WHERE TornillosT3 = 0 AND MasillaKg / round(CintaM / 1.45) NOT BETWEEN 0.3 AND 0.32;"
# Perfiles por piezas y cuentas sobre la trama (piezas.sql): un producto mal escrito no encontraría su
# línea y el programa seguiría calculándola por m² sin que nadie lo note.
verificar "regla de piezas o de trama cuyo producto no tiene línea con ese rubro en la tabla de su plantilla" \
  "SELECT Id_TemplateCalculo, Rubro, Producto FROM (SELECT Id_TemplateCalculo, Rubro, Producto FROM DisposicionPerfiles
     UNION ALL SELECT Id_TemplateCalculo, Rubro, Producto FROM TramaCielorraso
     UNION ALL SELECT Id_TemplateCalculo, Rubro, Producto FROM DisposicionPlacas) r
   WHERE NOT EXISTS (SELECT 1 FROM TemplatesCalculo t WHERE t.Id = r.Id_TemplateCalculo
     AND instr(t.Grilla, char(10) || r.Rubro || char(9)) > 0
     AND (instr(t.Grilla, char(9) || r.Producto || ' (') > 0 OR instr(t.Grilla, char(9) || r.Producto || ':') > 0))"
verificar "unión de empalmes que no tiene línea en la tabla de su plantilla" \
  "SELECT Id_TemplateCalculo, ProductoUnion FROM DisposicionPerfiles r WHERE ProductoUnion IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM TemplatesCalculo t WHERE t.Id = r.Id_TemplateCalculo
     AND instr(t.Grilla, char(9) || r.ProductoUnion || ':') + instr(t.Grilla, char(9) || r.ProductoUnion || ' (') > 0)"
verificar "perfil por piezas sin largos de venta, o con un largo que no pasa su solape" \
  "SELECT Id_TemplateCalculo, Producto FROM DisposicionPerfiles d WHERE NOT EXISTS (SELECT 1 FROM LargosVenta l WHERE l.Producto = d.Producto)
   UNION ALL SELECT d.Id_TemplateCalculo, d.Producto FROM DisposicionPerfiles d JOIN LargosVenta l ON l.Producto = d.Producto WHERE l.Largo <= d.Solape"
verificar "placa de largo elegido sin largos de venta, o cuya tasa no es sus capas por 1,05" \
  "SELECT Id_TemplateCalculo, Producto FROM DisposicionPlacas d WHERE NOT EXISTS (SELECT 1 FROM PlacasVenta v WHERE v.Producto = d.Producto)
   UNION ALL SELECT d.Id_TemplateCalculo, d.Producto FROM DisposicionPlacas d JOIN ParedesCalculo c ON c.Id_TemplateCalculo = d.Id_TemplateCalculo
     WHERE abs(CASE d.Tasa WHEN 'PlacaM2' THEN c.PlacaM2 WHEN 'Placa2M2' THEN c.Placa2M2 END - d.Capas * 1.05) > 1e-9
   UNION ALL SELECT d.Id_TemplateCalculo, d.Producto FROM DisposicionPlacas d JOIN RevestimientosCalculo c ON c.Id_TemplateCalculo = d.Id_TemplateCalculo
     WHERE d.Tasa <> 'PlacaM2' OR abs(c.PlacaM2 - d.Capas * 1.05) > 1e-9"
verificar "montantes de una pared a otra separación que la de la pared" \
  "SELECT d.Id_TemplateCalculo, d.Separacion, p.Separacion FROM DisposicionPerfiles d JOIN ParedesImpresion p ON p.Id = d.Id_TemplateCalculo
   WHERE d.Disposicion = 'vertical' AND abs(d.Separacion - p.Separacion) > 1e-9"
verificar "perfiles de un revestimiento a otra separación que la del revestimiento" \
  "SELECT d.Id_TemplateCalculo, d.Separacion, r.SeparacionEst FROM DisposicionPerfiles d JOIN RevestimientosImpresion r ON r.ID = d.Id_TemplateCalculo
   WHERE d.Disposicion = 'vertical' AND abs(d.Separacion - r.SeparacionEst) > 1e-9"
# Pesos (pesos.sql): cada sistema con el suyo, de una pared entre 5 y 120 kg/m² y con su fuente.
verificar "sistema sin peso, o peso fuera de 5 a 120 kg/m², sin fuente, o de un sistema que no existe" \
  "SELECT t.Tabla, t.Id FROM (SELECT 'ParedesImpresion' AS Tabla, Id FROM ParedesImpresion
     UNION ALL SELECT 'RevestimientosImpresion', ID FROM RevestimientosImpresion
     UNION ALL SELECT 'CielorrasoJTImpresion', Id FROM CielorrasoJTImpresion
     UNION ALL SELECT 'CielorrasoDesImpresion', Id FROM CielorrasoDesImpresion) t
   LEFT JOIN PesoSistemas p ON p.Tabla = t.Tabla AND p.Id = t.Id
   WHERE p.Id IS NULL OR p.KgM2 NOT BETWEEN 5 AND 120 OR trim(p.Fuente) = ''
   UNION ALL SELECT Tabla, Id FROM PesoSistemas p WHERE NOT EXISTS (SELECT 1 FROM (SELECT 'ParedesImpresion' AS Tabla, Id FROM ParedesImpresion
     UNION ALL SELECT 'RevestimientosImpresion', ID FROM RevestimientosImpresion
     UNION ALL SELECT 'CielorrasoJTImpresion', Id FROM CielorrasoJTImpresion
     UNION ALL SELECT 'CielorrasoDesImpresion', Id FROM CielorrasoDesImpresion) t WHERE t.Tabla = p.Tabla AND t.Id = p.Id)"

echo "consultas: $consultas comprobaciones, $fallas fallas"

# ---------------------------------------------------------------- dibujos
# Los caminos de las preguntas y la forma de los textos los recorren con las sentencias y el motor
# del programa test_catalogo_enviado y test_catalogo_textos.
python3 dibujos.py || fallas=$((fallas + 1))

if [ "$fallas" -ne 0 ]; then
  echo "comprobar.sh: $fallas comprobaciones fallaron"
  exit 1
fi
echo "comprobar.sh: catálogo correcto"
