-- Se ejecuta al final. Primero arma la Grilla de cada plantilla de cálculo con sus líneas de grillas.sql:
-- cabecera y una línea por material, en el orden de inserción; cada columna dice una sola cosa. Una línea
-- que va a lo largo de la pared o del perímetro (LineaLongitud) se calcula con |@LON@| y su tasa por m²
-- queda sólo para el resto; el largo de referencia es la superficie / 2,60 m en paredes y revestimientos
-- (plantillas menores que 200) y 0,4 m de perímetro por m² en cielorrasos.
UPDATE TemplatesCalculo SET Grilla = 'Rubro' || char(9) || 'Tasa' || char(9) || 'Necesario' || char(9) || 'Pedido' || (
  SELECT group_concat(linea, '') FROM (
    SELECT char(10) || Rubro || char(9) || tasa || char(9) || '@' || cantidad || '@ ' || Unidad || char(9)
           || Detalle || ': @' || CASE WHEN PorMetro IS NULL THEN cantidad ELSE '(' || cantidad || ')' END
           || '/' || Venta || '@ u.' AS linea
    FROM (
      SELECT l.rowid AS orden, m.Rubro, m.Unidad, m.Venta, m.Detalle, g.PorMetro,
             CASE WHEN g.PorMetro IS NULL THEN '|' || l.Tasa || '| ' || m.Unidad || ' por m²'
                  ELSE replace(printf('%g', g.PorMetro), '.', ',') || ' ' || m.Unidad
                       || CASE WHEN l.Id_TemplateCalculo >= 200 THEN ' por m de perímetro' ELSE ' por m de largo' END
                       || g.Resto END AS tasa,
             CASE WHEN g.PorMetro IS NULL THEN '|@SAC@|*|' || l.Tasa || '|'
                  ELSE '|@SAC@|*(|' || l.Tasa || '|-'
                       || printf('%g', round(g.PorMetro * CASE WHEN l.Id_TemplateCalculo >= 200 THEN 0.4 ELSE 1 / 2.6 END, 6))
                       || ')+|@LON@|*' || printf('%g', g.PorMetro) END AS cantidad
      FROM LineaGrilla l JOIN Material m ON m.Clave = l.Clave
      LEFT JOIN LineaLongitud g ON g.Id_TemplateCalculo = l.Id_TemplateCalculo AND g.Clave = l.Clave
      WHERE l.Id_TemplateCalculo = TemplatesCalculo.Id ORDER BY l.rowid)))
WHERE Id IN (SELECT Id_TemplateCalculo FROM LineaGrilla);
-- Un mismo producto (el mismo Detalle) se vende siempre igual: la obra suma sus cantidades de distintas
-- partidas, y sumar barras de largos distintos pediría de menos. La compilación se detiene si no.
CREATE TEMP TABLE MismoProductoMismaVenta (Detalle TEXT CHECK (Detalle IS NULL));
INSERT INTO MismoProductoMismaVenta SELECT Detalle FROM Material GROUP BY Detalle HAVING count(DISTINCT Venta || '|' || Unidad) > 1;
DROP TABLE MismoProductoMismaVenta;
DROP TABLE LineaLongitud;
DROP TABLE LineaGrilla;
DROP TABLE Material;

-- Después, los textos se escriben en las fuentes con saltos de línea simples
-- y el programa los espera separados por CR LF.
UPDATE Templates SET
  Template = replace(replace(Template, char(13), ''), char(10), char(13) || char(10)),
  Composicion = replace(replace(Composicion, char(13), ''), char(10), char(13) || char(10));
UPDATE TemplatesCalculo SET
  Texto1 = replace(replace(Texto1, char(13), ''), char(10), char(13) || char(10)),
  Grilla = replace(replace(Grilla, char(13), ''), char(10), char(13) || char(10)),
  Texto2 = replace(replace(Texto2, char(13), ''), char(10), char(13) || char(10));
