-- Se ejecuta al final. Primero arma la Grilla de cada plantilla de cálculo con sus líneas de grillas.sql:
-- cabecera y una línea por material, en el orden de inserción; cada columna dice una sola cosa.
UPDATE TemplatesCalculo SET Grilla = 'Rubro' || char(9) || 'Por m²' || char(9) || 'Necesario' || char(9) || 'Pedido' || (
  SELECT group_concat(linea, '') FROM (
    SELECT char(10) || m.Rubro || char(9) || '|' || l.Tasa || '| ' || m.Unidad || char(9)
           || '@|@SAC@|*|' || l.Tasa || '|@ ' || m.Unidad || char(9)
           || m.Detalle || ': @|@SAC@|*|' || l.Tasa || '|/' || m.Venta || '@ u.' AS linea
    FROM LineaGrilla l JOIN Material m ON m.Clave = l.Clave
    WHERE l.Id_TemplateCalculo = TemplatesCalculo.Id ORDER BY l.rowid))
WHERE Id IN (SELECT Id_TemplateCalculo FROM LineaGrilla);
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
