-- Se ejecuta al final: los textos se escriben en las fuentes con saltos de línea simples
-- y el programa los espera separados por CR LF.
UPDATE Templates SET
  Template = replace(replace(Template, char(13), ''), char(10), char(13) || char(10)),
  Composicion = replace(replace(Composicion, char(13), ''), char(10), char(13) || char(10));
UPDATE TemplatesCalculo SET
  Texto1 = replace(replace(Texto1, char(13), ''), char(10), char(13) || char(10)),
  Grilla = replace(replace(Grilla, char(13), ''), char(10), char(13) || char(10)),
  Texto2 = replace(replace(Texto2, char(13), ''), char(10), char(13) || char(10));
