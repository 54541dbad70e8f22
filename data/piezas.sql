-- Perfiles por piezas: en qué largos se vende cada perfil y cómo se dispone en cada sistema. Con esto
-- el programa cuenta los perfiles de una pared o un revestimiento sobre su largo y su alto (cada
-- montante de la altura del paño, cada solera del largo), los corta de las barras que se venden y
-- cuenta los empalmes, en lugar de multiplicar metros por m². Las dos tablas son optativas: un
-- catálogo sin ellas (o un sistema sin filas) calcula sus perfiles por m² como siempre.

-- Los largos en que se vende cada perfil, en m. Producto es el material del pedido de la tabla de
-- materiales sin su medida: "Montante 70 mm" en "Montante 70 mm (barra de 2,60 m)".
-- Fuente: los textos de los sistemas ("Perfiles en barras de 2,60 m: ... o se piden en largos
-- especiales"); los perfiles de acero galvanizado para placa de yeso se venden en 2,60 m y, como
-- largos de línea, en 3,00 y 4,00 m (hpdconsult.com, "What is the standard length for a metal stud
-- or track?": largo estándar de 3 m y largos de 0,9 a 6 m a pedido). Otras dos páginas públicas, guías
-- de obra y no fabricantes: pl.home-diary.net/7384677-profiles-for-building-a-drywall (los perfiles
-- de montante se ofrecen "od 2,60 m do 4,00 m", de 2,60 a 4,00 m) y casapratica.net/muri/cartongesso-
-- fai-da-te/profili-cartongesso.asp (el largo comercial es de 3 m, y se fabrican más largos a pedido).
-- No se halló publicada por un fabricante la lista exacta 2,60 / 3,00 / 4,00 m.
CREATE TABLE LargosVenta (Producto TEXT NOT NULL, Largo REAL NOT NULL);
INSERT INTO LargosVenta (Producto, Largo) VALUES
  ('Montante 35 mm', 2.6), ('Montante 35 mm', 3.0), ('Montante 35 mm', 4.0),
  ('Montante 70 mm', 2.6), ('Montante 70 mm', 3.0), ('Montante 70 mm', 4.0),
  ('Montante 100 mm', 2.6), ('Montante 100 mm', 3.0), ('Montante 100 mm', 4.0),
  ('Solera 35 mm', 2.6), ('Solera 35 mm', 3.0), ('Solera 35 mm', 4.0),
  ('Solera 70 mm', 2.6), ('Solera 70 mm', 3.0), ('Solera 70 mm', 4.0),
  ('Solera 100 mm', 2.6), ('Solera 100 mm', 3.0), ('Solera 100 mm', 4.0),
  ('Perfil CD 60 x 27 mm', 2.6), ('Perfil CD 60 x 27 mm', 3.0), ('Perfil CD 60 x 27 mm', 4.0),
  ('Perfil UD 28 x 27 mm', 2.6), ('Perfil UD 28 x 27 mm', 3.0), ('Perfil UD 28 x 27 mm', 4.0),
  -- Los de los sistemas 23, 109, 110 y 209, de sus propios textos: "las soleras en barras de 2,60 m y
  -- los montantes del largo de la altura de la pared (por encima de 4,00 m, en largos especiales)";
  -- los Omega "se venden en barras de 2,60 m: ... o se piden en barras de 3,00 m o 4,00 m".
  ('Montante 150 mm', 2.6), ('Montante 150 mm', 3.0), ('Montante 150 mm', 4.0),
  ('Solera 150 mm', 2.6),
  ('Perfil Omega 70 x 13 mm', 2.6), ('Perfil Omega 70 x 13 mm', 3.0), ('Perfil Omega 70 x 13 mm', 4.0);

-- Cómo se dispone cada perfil de un sistema (por su plantilla de cálculo, que en los sistemas
-- enviados es su Id). Rubro y Producto nombran la línea de la tabla de materiales que se cuenta así.
--   Disposicion 'vertical': perfiles de la altura del paño, uno cada Separacion m desde un extremo y
--     el del otro extremo (⌈largo / separación⌉ + 1), por cada una de las Cantidad estructuras.
--   Disposicion 'corrida': Cantidad corridas del largo del paño (solera de piso y de techo).
--   Solape: lo que se encastra un perfil en el otro en cada empalme, en m; 0 si se unen a tope o
--     con una pieza de unión; nulo si no se empalman: cada tramo sale entero de una barra de venta o,
--     si es más largo que todas, se pide a medida de su largo. ProductoUnion: la pieza de unión, que
--     se cuenta una por empalme.
-- En un cielorraso el local es su rectángulo (de la superficie y el perímetro, o el cuadrado):
--   'principal': líneas a lo largo del local, cada Separacion m a lo ancho, centradas como la trama
--     de los cuelgues (las fajas de borde iguales; los extremos apoyan en el perimetral);
--   'cruzada': líneas a lo ancho, cada Separacion m a lo largo, centradas igual;
--   'vertical': líneas a lo largo con una junto a cada muro (⌈ancho / separación⌉ + 1);
--   'perimetro': una corrida por cada uno de los cuatro lados.
-- Un mismo producto puede tener varias filas (los portantes y los secundarios): la línea suma sus
-- piezas y las corta de un mismo largo de venta.
-- Las separaciones son las de cada sistema (ParedesImpresion.Separacion, RevestimientosImpresion.
-- SeparacionEst); el solape de 0,30 m de los montantes es el que dicen los textos de los sistemas
-- ("empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m"); los CD
-- de los revestimientos se empalman con una unión, como dicen los suyos.
CREATE TABLE DisposicionPerfiles (
  Id_TemplateCalculo INTEGER NOT NULL, Rubro TEXT NOT NULL, Producto TEXT NOT NULL,
  Disposicion TEXT NOT NULL CHECK (Disposicion IN ('vertical', 'corrida', 'principal', 'cruzada', 'perimetro')),
  Separacion REAL, Cantidad INTEGER NOT NULL, Solape REAL, ProductoUnion TEXT);
INSERT INTO DisposicionPerfiles (Id_TemplateCalculo, Rubro, Producto, Disposicion, Separacion, Cantidad, Solape, ProductoUnion) VALUES
  -- Paredes: montantes a la separación de cada una, soleras de piso y de techo.
  ( 1, 'Perfiles', 'Montante 35 mm', 'vertical', 0.40, 1, 0.30, NULL), ( 1, 'Perfiles', 'Solera 35 mm', 'corrida', NULL, 2, 0, NULL),
  ( 2, 'Perfiles', 'Montante 35 mm', 'vertical', 0.40, 1, 0.30, NULL), ( 2, 'Perfiles', 'Solera 35 mm', 'corrida', NULL, 2, 0, NULL),
  ( 3, 'Perfiles', 'Montante 70 mm', 'vertical', 0.40, 1, 0.30, NULL), ( 3, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  ( 4, 'Perfiles', 'Montante 70 mm', 'vertical', 0.60, 1, 0.30, NULL), ( 4, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  ( 5, 'Perfiles', 'Montante 70 mm', 'vertical', 0.40, 1, 0.30, NULL), ( 5, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  ( 6, 'Perfiles', 'Montante 70 mm', 'vertical', 0.48, 1, 0.30, NULL), ( 6, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  ( 7, 'Perfiles', 'Montante 70 mm', 'vertical', 0.40, 1, 0.30, NULL), ( 7, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  ( 8, 'Perfiles', 'Montante 70 mm', 'vertical', 0.40, 1, 0.30, NULL), ( 8, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  ( 9, 'Perfiles', 'Montante 70 mm', 'vertical', 0.60, 1, 0.30, NULL), ( 9, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  (10, 'Perfiles', 'Montante 100 mm', 'vertical', 0.40, 1, 0.30, NULL), (10, 'Perfiles', 'Solera 100 mm', 'corrida', NULL, 2, 0, NULL),
  (11, 'Perfiles', 'Montante 100 mm', 'vertical', 0.60, 1, 0.30, NULL), (11, 'Perfiles', 'Solera 100 mm', 'corrida', NULL, 2, 0, NULL),
  (12, 'Perfiles', 'Montante 100 mm', 'vertical', 0.40, 1, 0.30, NULL), (12, 'Perfiles', 'Solera 100 mm', 'corrida', NULL, 2, 0, NULL),
  (13, 'Perfiles', 'Montante 70 mm', 'vertical', 0.40, 1, 0.30, NULL), (13, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  (14, 'Perfiles', 'Montante 70 mm', 'vertical', 0.40, 1, 0.30, NULL), (14, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  (15, 'Perfiles', 'Montante 70 mm', 'vertical', 0.40, 1, 0.30, NULL), (15, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  (16, 'Perfiles', 'Montante 70 mm', 'vertical', 0.40, 1, 0.30, NULL), (16, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  (17, 'Perfiles', 'Montante 100 mm', 'vertical', 0.40, 1, 0.30, NULL), (17, 'Perfiles', 'Solera 100 mm', 'corrida', NULL, 2, 0, NULL),
  -- Dos estructuras independientes: el doble de montantes y cuatro soleras.
  (18, 'Perfiles', 'Montante 35 mm', 'vertical', 0.40, 2, 0.30, NULL), (18, 'Perfiles', 'Solera 35 mm', 'corrida', NULL, 4, 0, NULL),
  (19, 'Perfiles', 'Montante 70 mm', 'vertical', 0.40, 1, 0.30, NULL), (19, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  (20, 'Perfiles', 'Montante 70 mm', 'vertical', 0.40, 1, 0.30, NULL), (20, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  (21, 'Perfiles', 'Montante 100 mm', 'vertical', 0.40, 1, 0.30, NULL), (21, 'Perfiles', 'Solera 100 mm', 'corrida', NULL, 2, 0, NULL),
  (22, 'Perfiles', 'Montante 70 mm', 'vertical', 0.40, 1, 0.30, NULL), (22, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  -- Revestimientos sobre perfiles CD: CD verticales a la separación de cada uno, empalmados con una
  -- unión; UD arriba y abajo.
  (101, 'Perfiles', 'Perfil CD 60 x 27 mm', 'vertical', 0.50, 1, 0, 'Uniones para empalmar perfiles CD'),
  (101, 'Perfiles', 'Perfil UD 28 x 27 mm', 'corrida', NULL, 2, 0, NULL),
  (102, 'Perfiles', 'Perfil CD 60 x 27 mm', 'vertical', 0.40, 1, 0, 'Uniones para empalmar perfiles CD'),
  (102, 'Perfiles', 'Perfil UD 28 x 27 mm', 'corrida', NULL, 2, 0, NULL),
  (108, 'Perfiles', 'Perfil CD 60 x 27 mm', 'vertical', 0.50, 1, 0, 'Uniones para empalmar perfiles CD'),
  (108, 'Perfiles', 'Perfil UD 28 x 27 mm', 'corrida', NULL, 2, 0, NULL),
  -- Revestimientos autoportantes: montantes y soleras como una pared.
  (103, 'Perfiles', 'Montante 35 mm', 'vertical', 0.40, 1, 0.30, NULL), (103, 'Perfiles', 'Solera 35 mm', 'corrida', NULL, 2, 0, NULL),
  (104, 'Perfiles', 'Montante 70 mm', 'vertical', 0.40, 1, 0.30, NULL), (104, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  (105, 'Perfiles', 'Montante 70 mm', 'vertical', 0.60, 1, 0.30, NULL), (105, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  (107, 'Perfiles', 'Montante 70 mm', 'vertical', 0.40, 1, 0.30, NULL), (107, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 2, 0, NULL),
  -- Pared 23: "los montantes se piden del largo de la altura de la pared (por encima de 4,00 m, en
  -- largos especiales) y se colocan enteros: en esta pared no se empalman".
  (23, 'Perfiles', 'Montante 150 mm', 'vertical', 0.40, 1, NULL, NULL), (23, 'Perfiles', 'Solera 150 mm', 'corrida', NULL, 2, 0, NULL),
  -- Pared 24: dos estructuras independientes, como la 18.
  (24, 'Perfiles', 'Montante 70 mm', 'vertical', 0.40, 2, 0.30, NULL), (24, 'Perfiles', 'Solera 70 mm', 'corrida', NULL, 4, 0, NULL),
  -- Pared 25: "pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes".
  (25, 'Perfiles', 'Montante 100 mm', 'vertical', 0.40, 1, NULL, NULL), (25, 'Perfiles', 'Solera 100 mm', 'corrida', NULL, 2, 0, NULL),
  -- Revestimientos 109 y 110: Omega en vertical cada 0,40 m con el primero y el último junto a los
  -- rincones; "en muros más altos se colocan a tope".
  (109, 'Perfiles', 'Perfil Omega 70 x 13 mm', 'vertical', 0.40, 1, 0, NULL),
  (110, 'Perfiles', 'Perfil Omega 70 x 13 mm', 'vertical', 0.40, 1, 0, NULL),
  -- Cielorrasos de un nivel: portantes cada 1,20 m y secundarios cada 0,40 m, los dos de CD empalmados
  -- con uniones ("los empalmes de perfiles CD se hacen con uniones"); el UD en todo el perímetro.
  (201, 'Perfiles', 'Perfil CD 60 x 27 mm', 'principal', 1.20, 1, 0, 'Uniones para empalmar perfiles CD'),
  (201, 'Perfiles', 'Perfil CD 60 x 27 mm', 'cruzada', 0.40, 1, 0, 'Uniones para empalmar perfiles CD'),
  (201, 'Perfiles', 'Perfil UD 28 x 27 mm', 'perimetro', NULL, 1, 0, NULL),
  (202, 'Perfiles', 'Perfil CD 60 x 27 mm', 'principal', 1.20, 1, 0, 'Uniones para empalmar perfiles CD'),
  (202, 'Perfiles', 'Perfil CD 60 x 27 mm', 'cruzada', 0.40, 1, 0, 'Uniones para empalmar perfiles CD'),
  (202, 'Perfiles', 'Perfil UD 28 x 27 mm', 'perimetro', NULL, 1, 0, NULL),
  (205, 'Perfiles', 'Perfil CD 60 x 27 mm', 'principal', 1.20, 1, 0, 'Uniones para empalmar perfiles CD'),
  (205, 'Perfiles', 'Perfil CD 60 x 27 mm', 'cruzada', 0.40, 1, 0, 'Uniones para empalmar perfiles CD'),
  (205, 'Perfiles', 'Perfil UD 28 x 27 mm', 'perimetro', NULL, 1, 0, NULL),
  (207, 'Perfiles', 'Perfil CD 60 x 27 mm', 'principal', 1.20, 1, 0, 'Uniones para empalmar perfiles CD'),
  (207, 'Perfiles', 'Perfil CD 60 x 27 mm', 'cruzada', 0.40, 1, 0, 'Uniones para empalmar perfiles CD'),
  (207, 'Perfiles', 'Perfil UD 28 x 27 mm', 'perimetro', NULL, 1, 0, NULL),
  -- Dos niveles: primarios cada 1,00 m y secundarios cada 0,40 m por debajo.
  (203, 'Perfiles', 'Perfil CD 60 x 27 mm', 'principal', 1.00, 1, 0, 'Uniones para empalmar perfiles CD'),
  (203, 'Perfiles', 'Perfil CD 60 x 27 mm', 'cruzada', 0.40, 1, 0, 'Uniones para empalmar perfiles CD'),
  (203, 'Perfiles', 'Perfil UD 28 x 27 mm', 'perimetro', NULL, 1, 0, NULL),
  (206, 'Perfiles', 'Perfil CD 60 x 27 mm', 'principal', 1.00, 1, 0, 'Uniones para empalmar perfiles CD'),
  (206, 'Perfiles', 'Perfil CD 60 x 27 mm', 'cruzada', 0.40, 1, 0, 'Uniones para empalmar perfiles CD'),
  (206, 'Perfiles', 'Perfil UD 28 x 27 mm', 'perimetro', NULL, 1, 0, NULL),
  -- Aplicado bajo losa: CD cada 0,50 m en un solo sentido.
  (204, 'Perfiles', 'Perfil CD 60 x 27 mm', 'principal', 0.50, 1, 0, 'Uniones para empalmar perfiles CD'),
  (204, 'Perfiles', 'Perfil UD 28 x 27 mm', 'perimetro', NULL, 1, 0, NULL),
  -- Montantes de 35 mm: maestras cada 1,20 m y montantes cada 0,40 m, empalmados con 0,30 m de solape;
  -- soleras en el perímetro. Las velas, del largo del entretecho, siguen por m².
  (208, 'Perfiles', 'Montante 35 mm', 'principal', 1.20, 1, 0.30, NULL),
  (208, 'Perfiles', 'Montante 35 mm', 'cruzada', 0.40, 1, 0.30, NULL),
  (208, 'Perfiles', 'Solera 35 mm', 'perimetro', NULL, 1, 0, NULL),
  -- Omega bajo losa: cada 0,40 m con el primero y el último a 5 cm de los muros, empalmados a tope.
  (209, 'Perfiles', 'Perfil Omega 70 x 13 mm', 'vertical', 0.40, 1, 0, NULL);

-- Cielorrasos: lo que se cuenta sobre la trama del local (sus lados salen de la superficie y el
-- perímetro, o del local cuadrado si el perímetro no se escribió). Principal es la separación de
-- las líneas principales a lo ancho del local, Cruzada la de las líneas que las cruzan, Cuelgues la
-- de los cuelgues a lo largo de cada principal (o de las fijaciones a lo largo del perímetro), Ancho
-- el de la placa a lo ancho de una faja (o el del travesaño corto) y PorVenta cuántas unidades trae
-- una unidad de venta (100 en una bolsa; 1 si no se dice). La trama se centra en el local, con fajas
-- de borde iguales.
--   placas: las placas de cada faja por fila; travesanos: los que unen las principales en cada línea
--   cruzada, uno por faja; medios: los travesaños cortos, uno por celda en las fajas más anchas que
--   él; cuelgues: los de cada principal, en tramos de no más de su separación; cruces: los conectores
--   de cada cruce de una principal con una cruzada; perimetro: las fijaciones de cada uno de los
--   cuatro lados a su separación, más la del extremo.
-- Las separaciones son las que dicen los textos de cada sistema: portantes cada 1,20 m, secundarios
-- cada 0,40 m y cuelgues cada 1,20 m (un nivel); perfiles principales cada 1,22 m, travesaños de
-- 1,22 m cada 0,61 m, cuelgues cada 1,20 m a lo largo de cada principal, un anclaje por cuelgue y el
-- ángulo perimetral fijado cada 0,40 m (desmontables).
CREATE TABLE TramaCielorraso (
  Id_TemplateCalculo INTEGER NOT NULL, Rubro TEXT NOT NULL, Producto TEXT NOT NULL,
  Cuenta TEXT NOT NULL CHECK (Cuenta IN ('placas', 'travesanos', 'medios', 'cuelgues', 'cruces', 'perimetro')),
  Principal REAL NOT NULL, Cruzada REAL NOT NULL, Cuelgues REAL, Ancho REAL, PorVenta REAL);
INSERT INTO TramaCielorraso (Id_TemplateCalculo, Rubro, Producto, Cuenta, Principal, Cruzada, Cuelgues, Ancho) VALUES
  -- Dos niveles: cuelgues cada 0,80 m a lo largo de cada primario (cada 1,00 m) y un conector de dos
  -- niveles en cada cruce con un secundario (cada 0,40 m), como dicen sus textos.
  (203, 'Suspensión', 'Cuelgues regulables con varilla de 6 mm', 'cuelgues', 1.00, 0.40, 0.80, NULL),
  (203, 'Suspensión', 'Conectores de dos niveles para perfil CD', 'cruces', 1.00, 0.40, NULL, NULL),
  (206, 'Suspensión', 'Cuelgues regulables con varilla de 6 mm', 'cuelgues', 1.00, 0.40, 0.80, NULL),
  (206, 'Suspensión', 'Conectores de dos niveles para perfil CD', 'cruces', 1.00, 0.40, NULL, NULL),
  -- Aplicado bajo losa: anclajes directos cada 1,00 m a lo largo de cada CD (cada 0,50 m).
  (204, 'Suspensión', 'Anclajes directos para perfil CD', 'cuelgues', 0.50, 1.00, 1.00, NULL),
  (201, 'Suspensión', 'Cuelgues regulables con varilla de 6 mm', 'cuelgues', 1.20, 0.40, 1.20, NULL),
  (201, 'Suspensión', 'Conectores de un nivel para perfil CD', 'cruces', 1.20, 0.40, NULL, NULL),
  (202, 'Suspensión', 'Cuelgues regulables con varilla de 6 mm', 'cuelgues', 1.20, 0.40, 1.20, NULL),
  (202, 'Suspensión', 'Conectores de un nivel para perfil CD', 'cruces', 1.20, 0.40, NULL, NULL),
  (205, 'Suspensión', 'Cuelgues regulables con varilla de 6 mm', 'cuelgues', 1.20, 0.40, 1.20, NULL),
  (205, 'Suspensión', 'Conectores de un nivel para perfil CD', 'cruces', 1.20, 0.40, NULL, NULL),
  (207, 'Suspensión', 'Cuelgues regulables con varilla de 6 mm', 'cuelgues', 1.20, 0.40, 1.20, NULL),
  (207, 'Suspensión', 'Conectores de un nivel para perfil CD', 'cruces', 1.20, 0.40, NULL, NULL),
  (301, 'Placas', 'Placa desmontable 0,61 x 0,61 m', 'placas', 1.22, 0.61, NULL, 0.61),
  (301, 'Perfiles', 'Travesaño T 24 mm de 1,22 m', 'travesanos', 1.22, 0.61, NULL, NULL),
  (301, 'Perfiles', 'Travesaño T 24 mm de 0,61 m', 'medios', 1.22, 0.61, NULL, 0.61),
  (301, 'Suspensión', 'Cuelgues de alambre galvanizado con regulador', 'cuelgues', 1.22, 0.61, 1.20, NULL),
  (302, 'Placas', 'Placa desmontable 0,61 x 1,22 m', 'placas', 1.22, 0.61, NULL, 1.22),
  (302, 'Perfiles', 'Travesaño T 24 mm de 1,22 m', 'travesanos', 1.22, 0.61, NULL, NULL),
  (302, 'Suspensión', 'Cuelgues de alambre galvanizado con regulador', 'cuelgues', 1.22, 0.61, 1.20, NULL),
  (303, 'Placas', 'Placa vinílica 0,61 x 0,61 m', 'placas', 1.22, 0.61, NULL, 0.61),
  (303, 'Perfiles', 'Travesaño T 24 mm de 1,22 m', 'travesanos', 1.22, 0.61, NULL, NULL),
  (303, 'Perfiles', 'Travesaño T 24 mm de 0,61 m', 'medios', 1.22, 0.61, NULL, 0.61),
  (303, 'Suspensión', 'Cuelgues de alambre galvanizado con regulador', 'cuelgues', 1.22, 0.61, 1.20, NULL),
  (301, 'Fijaciones', 'Tarugos 8 mm con tornillo', 'perimetro', 1.22, 0.61, 0.40, NULL),
  (302, 'Fijaciones', 'Tarugos 8 mm con tornillo', 'perimetro', 1.22, 0.61, 0.40, NULL),
  (303, 'Fijaciones', 'Tarugos 8 mm con tornillo', 'perimetro', 1.22, 0.61, 0.40, NULL),
  (301, 'Fijaciones', 'Anclajes metálicos de expansión 6 mm', 'cuelgues', 1.22, 0.61, 1.20, NULL),
  (302, 'Fijaciones', 'Anclajes metálicos de expansión 6 mm', 'cuelgues', 1.22, 0.61, 1.20, NULL),
  (303, 'Fijaciones', 'Anclajes metálicos de expansión 6 mm', 'cuelgues', 1.22, 0.61, 1.20, NULL);
-- Los tarugos y los anclajes se venden en bolsas de 100.
UPDATE TramaCielorraso SET PorVenta = 100 WHERE Rubro = 'Fijaciones';

-- Lo que fija cada perfil a lo largo de su tramo: una pieza cada Separacion m entre sus extremos (que
-- apoyan en las soleras o en los UD): ⌈tramo / separación⌉ - 1 por tramo. Perfil nombra la línea de
-- perfil de DisposicionPerfiles (por su rubro y producto) y Producto la línea que se cuenta así.
-- Optativa como las demás. Las separaciones son las de los textos: anclajes directos "cada |Separacion|
-- m como máximo" (RevestimientosImpresion.Separacion) y escuadras "cada |Separacion| m de altura".
CREATE TABLE PuntosPerfil (
  Id_TemplateCalculo INTEGER NOT NULL, Rubro TEXT NOT NULL, Perfil TEXT NOT NULL, Producto TEXT NOT NULL,
  Separacion REAL NOT NULL);
INSERT INTO PuntosPerfil (Id_TemplateCalculo, Rubro, Perfil, Producto, Separacion) VALUES
  (101, 'Perfiles', 'Perfil CD 60 x 27 mm', 'Anclajes directos para perfil CD', 1.50),
  (102, 'Perfiles', 'Perfil CD 60 x 27 mm', 'Anclajes directos para perfil CD', 1.20),
  (108, 'Perfiles', 'Perfil CD 60 x 27 mm', 'Anclajes directos para perfil CD', 1.50),
  (105, 'Perfiles', 'Montante 70 mm', 'Escuadras de arriostramiento al muro', 1.50);

-- Las placas de las paredes y los revestimientos se piden del largo que las cubre con menos placas. Los
-- largos en que se vende cada placa, en m, con su ancho. Fuentes: el formato más común es de 1,20 x 2,40 m
-- y se venden también más largas (cielos-rasos.blogspot.com/2010/06/placas-de-yeso-laminado.html); la
-- placa de 9,5, 12,5 y 15 mm se fabrica de 1,20 m de ancho y, entre otros, de 2,60 y 3,00 m de largo
-- (es.scribd.com/document/650665427, "Medidas universales de las placas de yeso"). Solo las placas
-- estándar: de las RH, RF y cementicias no se halló publicado que se vendan en otro largo, y siguen de
-- 1,20 x 2,40 m por m².
CREATE TABLE PlacasVenta (Producto TEXT NOT NULL, Ancho REAL NOT NULL, Largo REAL NOT NULL);
INSERT INTO PlacasVenta (Producto, Ancho, Largo) VALUES
  ('Placa estándar 9,5 mm', 1.2, 2.4), ('Placa estándar 9,5 mm', 1.2, 2.6), ('Placa estándar 9,5 mm', 1.2, 3.0),
  ('Placa estándar 12,5 mm', 1.2, 2.4), ('Placa estándar 12,5 mm', 1.2, 2.6), ('Placa estándar 12,5 mm', 1.2, 3.0);

-- Cómo reviste cada placa el paño de un sistema: Tasa es la columna de su fila de cálculo con los m² de
-- placa por m² de paño (con su desperdicio) y Capas cuántas veces cubre el paño (caras por capas, de la
-- composición de cada sistema: la tasa es Capas x 1,05). Se piden las placas de las columnas de 1,20 m
-- de la altura del paño en cada capa, cortadas a lo largo de la placa (a tope, con las juntas
-- horizontales trabadas) y las angostas del final de cada capa de a varias a lo ancho de una placa, del
-- largo que compra menos m²; el 5 % de la tasa no se pide encima, porque las columnas ya cuentan cada
-- recorte (lo que la tasa pida más allá de Capas x 1,05 se sigue pidiendo por m²). Los cielorrasos
-- siguen por m²: sus placas van a lo largo de los secundarios, trabadas, y el recorte de una fila
-- empieza la siguiente, que es lo que ya cuenta la tasa; y el local suele ser una estimación (el cuadrado de la superficie), que no alcanza
-- para nombrar un largo de placa.
CREATE TABLE DisposicionPlacas (
  Id_TemplateCalculo INTEGER NOT NULL, Rubro TEXT NOT NULL, Producto TEXT NOT NULL, Tasa TEXT NOT NULL,
  Capas INTEGER NOT NULL);
INSERT INTO DisposicionPlacas (Id_TemplateCalculo, Rubro, Producto, Tasa, Capas) VALUES
  -- Paredes de una placa por cara.
  ( 1, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 2), ( 3, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 2),
  ( 4, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 2), ( 5, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 2),
  ( 6, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 2), (10, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 2),
  (11, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 2),
  -- Paredes de doble placa por cara.
  ( 2, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 4), ( 7, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 4),
  ( 8, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 4), ( 9, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 4),
  (12, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 4), (18, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 4),
  (23, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 4), (24, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 4),
  -- Una placa estándar en la cara seca (14) o la interior (25); la otra cara es RH o cementicia.
  (14, 'Placas', 'Placa estándar 12,5 mm', 'Placa2M2', 1), (25, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 1),
  -- Revestimientos de una placa.
  (101, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 1), (103, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 1),
  (104, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 1), (105, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 1),
  (106, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 1), (108, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 1),
  (109, 'Placas', 'Placa estándar 12,5 mm', 'PlacaM2', 1);
