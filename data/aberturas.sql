-- Puertas y ventanas en paredes y revestimientos: qué descuenta y qué agrega cada abertura. Las dos
-- tablas son optativas: un catálogo sin ellas no ofrece aberturas (la obra y la página lo dicen), y un
-- sistema sin fila en AberturasSistema tampoco. Los perfiles que agrega una abertura son del montante y
-- de la solera que el sistema cuenta por piezas (DisposicionPerfiles): sin esas reglas, sus perfiles
-- siguen por m² y la abertura cambia solo placas, cantoneras, cinta y masilla.

-- Reglas comunes, cada una con su fuente al lado.
CREATE TABLE ReglasAbertura (Regla TEXT PRIMARY KEY, Valor NOT NULL, Fuente TEXT NOT NULL);
INSERT INTO ReglasAbertura (Regla, Valor, Fuente) VALUES
  ('AreaMinima', 0.5,
   'Regla habitual de los cómputos de obra: un vano de menos de 0,5 m² no se descuenta, porque el recorte de placa no se aprovecha.'),
  ('Retorno', 0.15,
   'Los textos de las paredes: "un dintel de solera con sus alas cortadas y dobladas"; se dejan 0,15 m a cada lado del vano para doblarlas contra los montantes de jamba.'),
  ('RubroPlacas', 'Placas',
   'El rubro de las placas en la tabla de materiales (grillas.sql): sus m² se cuentan sobre el área neta, en cada cara y capa, porque su tasa ya las suma.'),
  ('Cantonera', 'Cantonera metálica',
   'Los textos de los sistemas: "Cantoneras metálicas para las aristas salientes"; una por cada borde expuesto del vano en cada cara.'),
  ('LargoCantonera', 2.6,
   'El largo en que se venden las cantoneras, el mismo de los perfiles (barras de 2,60 m).'),
  ('Cinta', 'Cinta de papel microperforada',
   'El producto de la línea de cinta de las grillas (grillas.sql).'),
  ('VentaCinta', 75, 'Rollo de 75 m (grillas.sql, línea de cinta).'),
  ('CintaPorMetro', 1.0,
   'Un metro de cinta por metro de borde del vano en cada cara: la junta entre la placa de la cara y la del derrame.'),
  ('Masilla', 'Masilla lista para usar',
   'El producto de la línea de masilla de las grillas (grillas.sql).'),
  ('VentaMasilla', 32, 'Balde de 32 kg (grillas.sql, línea de masilla).'),
  ('MasillaPorMetro', 0.2,
   'La proporción de las paredes de una placa por cara: 0,6 kg de masilla por cada 2,9 m de cinta (paredes.sql), unos 0,2 kg por metro de junta o de cantonera.');

-- Por sistema (su plantilla de cálculo): cuántas caras tiene placa, cuántos montantes van a cada lado de
-- una puerta y de una ventana (por estructura), y desde qué ancho el dintel lleva un montante dentro de
-- la solera (NULL: nunca; 0: siempre). Fuente: el texto de cada sistema (textos.sql).
CREATE TABLE AberturasSistema (
  Id_TemplateCalculo INTEGER PRIMARY KEY, Caras INTEGER NOT NULL, JambasPuerta INTEGER NOT NULL,
  JambasVentana INTEGER NOT NULL, DintelReforzadoDesde REAL, Fuente TEXT NOT NULL);
INSERT INTO AberturasSistema (Id_TemplateCalculo, Caras, JambasPuerta, JambasVentana, DintelReforzadoDesde, Fuente) VALUES
  -- Paredes 1 a 22: "En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con
  -- sus alas cortadas y dobladas"; las ventanas, un montante a cada lado (los textos no piden más).
  ( 1, 2, 2, 1, NULL, 'Texto de la pared 1: montantes dobles a cada lado de las puertas'),
  ( 2, 2, 2, 1, NULL, 'Texto de la pared 2: montantes dobles a cada lado de las puertas'),
  ( 3, 2, 2, 1, NULL, 'Texto de la pared 3: montantes dobles a cada lado de las puertas'),
  ( 4, 2, 2, 1, NULL, 'Texto de la pared 4: montantes dobles a cada lado de las puertas'),
  ( 5, 2, 2, 1, NULL, 'Texto de la pared 5: montantes dobles a cada lado de las puertas'),
  ( 6, 2, 2, 1, NULL, 'Texto de la pared 6: montantes dobles a cada lado de las puertas'),
  ( 7, 2, 2, 1, NULL, 'Texto de la pared 7: montantes dobles a cada lado de las puertas'),
  ( 8, 2, 2, 1, NULL, 'Texto de la pared 8: montantes dobles a cada lado de las puertas'),
  ( 9, 2, 2, 1, NULL, 'Texto de la pared 9: montantes dobles a cada lado de las puertas'),
  (10, 2, 2, 1, NULL, 'Texto de la pared 10: montantes dobles a cada lado de las puertas'),
  (11, 2, 2, 1, NULL, 'Texto de la pared 11: montantes dobles a cada lado de las puertas'),
  (12, 2, 2, 1, NULL, 'Texto de la pared 12: montantes dobles a cada lado de las puertas'),
  (13, 2, 2, 1, NULL, 'Texto de la pared 13: montantes dobles a cada lado de las puertas'),
  (14, 2, 2, 1, NULL, 'Texto de la pared 14: montantes dobles a cada lado de las puertas'),
  (15, 2, 2, 1, NULL, 'Texto de la pared 15: montantes dobles a cada lado de las puertas'),
  (16, 2, 2, 1, NULL, 'Texto de la pared 16: montantes dobles a cada lado de las puertas'),
  (17, 2, 2, 1, NULL, 'Texto de la pared 17: montantes dobles a cada lado de las puertas'),
  (18, 2, 2, 1, NULL, 'Texto de la pared 18: montantes dobles a cada lado de las puertas, en cada estructura'),
  (19, 2, 2, 1, NULL, 'Texto de la pared 19: montantes dobles a cada lado de las puertas'),
  (20, 2, 2, 1, NULL, 'Texto de la pared 20: montantes dobles a cada lado de las puertas'),
  (21, 2, 2, 1, NULL, 'Texto de la pared 21: montantes dobles a cada lado de las puertas'),
  (22, 2, 2, 1, NULL, 'Texto de la pared 22: montantes dobles a cada lado de las puertas'),
  (23, 2, 2, 1, 0.90, 'Texto de la pared 23: montantes dobles; en vanos de más de 0,90 m, el dintel se refuerza con un montante dentro de la solera'),
  (24, 2, 2, 1, NULL, 'Texto de la pared 24: montantes dobles a cada lado en cada estructura'),
  (25, 2, 2, 2, 0, 'Texto de la pared 25: en puertas y ventanas, montantes dobles a cada lado y un dintel de solera reforzado con un montante'),
  -- Revestimientos: una sola cara; sus textos no piden refuerzos en los vanos (la jamba se apoya en el muro).
  (101, 1, 1, 1, NULL, 'Texto del revestimiento 101: sin refuerzo de vanos'),
  (102, 1, 1, 1, NULL, 'Texto del revestimiento 102: sin refuerzo de vanos'),
  (103, 1, 1, 1, NULL, 'Texto del revestimiento 103: sin refuerzo de vanos'),
  (104, 1, 1, 1, NULL, 'Texto del revestimiento 104: sin refuerzo de vanos'),
  (105, 1, 1, 1, NULL, 'Texto del revestimiento 105: sin refuerzo de vanos'),
  (106, 1, 1, 1, NULL, 'Texto del revestimiento 106 (placa adherida): sin perfiles'),
  (107, 1, 1, 1, NULL, 'Texto del revestimiento 107: sin refuerzo de vanos'),
  (108, 1, 1, 1, NULL, 'Texto del revestimiento 108: sin refuerzo de vanos'),
  (109, 1, 1, 1, NULL, 'Texto del revestimiento 109: sin refuerzo de vanos'),
  (110, 1, 1, 1, NULL, 'Texto del revestimiento 110: sin refuerzo de vanos');
