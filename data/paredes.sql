-- Paredes: usos, valores de las listas, sistemas, relaciones y tasas de cálculo.
-- Cada combinación de respuestas que ofrecen las listas tiene que llevar a una pared como mínimo;
-- test_catalogo_enviado lo comprueba. Dentro de un uso, todos sus usos específicos deben cubrir los espesores
-- de las paredes de ese uso que alcanzan la altura elegida, porque la lista de espesores no mira el uso específico.

-- Tasas por m² de pared terminada (las dos caras):
--   PlacaM2 / Placa2M2   m² de placa (Placa2M2: segunda clase de placa, en paredes con placas distintas en cada cara)
--   SoleraM, MontanteM   m de perfil
--   TornillosT1          tornillos de 13 mm para perfiles
--   TornillosT2          tornillos de placa, capa única o primera capa (25 mm; 35 mm con placa de 15 mm)
--   TornillosT3          tornillos de la segunda capa (41 mm; 55 mm con placa de 15 mm)
--   Fijaciones           soleras cada 0,60 m y montantes de arranque: tarugos de 8 mm con tornillo, o anclajes
--                        metálicos de expansión en las paredes F60 o más (el nylon se funde antes que la placa)
--   CintaM, MasillaKg    cinta en todas las juntas de la capa exterior; masilla de juntas y cabezas de tornillos
--                        Cinta: las tablas publicadas dan 2,8 a 3,0 m por m² de pared (USG, 1,21 m por m² de placa, cuenta
--                        sólo las juntas planas; con el ángulo con el techo se llega a esas tablas): se toma 2,9, 1,45 por cara.
--                        Masilla: las tablas publicadas dan 0,6 a 0,64 kg por m² de pared de una placa por cara; se toma 0,6
--                        (0,75 pedía de más). Con doble placa, la misma proporción que Knauf serie rusa (0,6 / 0,4): 0,9.
--   LanaM2               m² de lana mineral
--   BandaM               banda acústica bajo las soleras y tras los montantes de arranque
--   SelladorM            m de cordón de sellador (elástico, o intumescente en las paredes RF)
--   MembranaKg           membrana cementicia de las zonas de salpicado
--   TornillosPC          tornillos de la placa cementicia (pared exterior), c/0,25 m como en la placa de yeso
--   MallaCintaM          cinta de malla de fibra de vidrio en las juntas de la placa cementicia (USG 1,21 m por m² de placa)
--   MallaM2, BasecoatKg  malla de refuerzo y basecoat de la cara exterior (Knauf Aquapanel: malla con solapes de
--                        10 cm, 1,1 m²; basecoat 0,7 kg en juntas y 7 kg en la capa de refuerzo)
--   BarreraM2            barrera de agua y viento bajo la placa cementicia, con solapes de 10 cm (1,1 m²)
-- Placas y lana llevan 5 % de desperdicio (1,05 m² por cara y capa); el resto, ninguno.
-- Lo que va por el perímetro (tarugos, banda, sellador) se cuenta en un paño de 4 m de largo y 2,60 m de alto
-- (10,4 m²): 8 fijaciones por solera y 6 por montante de arranque = 28; banda 13,2 m; perímetro de las dos caras 26,4 m.
-- Al lado de cada fila, la fuente de cada tasa o la separación de la que sale; referencias.tsv guarda el valor
-- de referencia, y la prueba del catálogo enviado exige que cada cantidad quede a ±15 % de él.
CREATE TABLE ParedesCalculo (
  Id INTEGER PRIMARY KEY, Id_TemplateCalculo INTEGER NOT NULL, PlacaM2 REAL NOT NULL, Placa2M2 REAL NOT NULL,
  SoleraM REAL NOT NULL, MontanteM REAL NOT NULL, TornillosT1 REAL NOT NULL, TornillosT2 REAL NOT NULL,
  TornillosT3 REAL NOT NULL, Fijaciones REAL NOT NULL, CintaM REAL NOT NULL, MasillaKg REAL NOT NULL,
  LanaM2 REAL NOT NULL, BandaM REAL NOT NULL, SelladorM REAL NOT NULL, MembranaKg REAL NOT NULL,
  TornillosPC REAL NOT NULL DEFAULT 0, MallaCintaM REAL NOT NULL DEFAULT 0, MallaM2 REAL NOT NULL DEFAULT 0,
  BasecoatKg REAL NOT NULL DEFAULT 0, BarreraM2 REAL NOT NULL DEFAULT 0);

INSERT INTO Uso (ID, Descripcion, Ayuda) VALUES
  (1, 'Interior de una unidad funcional',
   'Paredes que dividen ambientes de una misma vivienda u oficina. No tienen exigencias de resistencia al fuego; la aislación acústica mínima es de 37 dB (40 ó 44 dB según el destino del local).'),
  (2, 'Divisoria entre unidades funcionales',
   'Paredes que separan viviendas, oficinas o locales de distintas unidades. Requieren F60 como mínimo, 44 dB o más y lana mineral en su interior.'),
  (3, 'Locales húmedos',
   'Paredes de baños, cocinas, lavaderos y vestuarios. Llevan placa resistente a la humedad (RH) del lado húmedo y admiten revestimiento cerámico. La pared doble RH con lana sirve también entre baños de dos viviendas.'),
  (4, 'Protección contra incendio',
   'Paredes de medios exigidos de salida (pasillos, escaleras) y de locales con riesgo de incendio. Son de doble placa; con placas resistentes al fuego (RF) alcanzan F90 y F120.'),
  (5, 'Locales de gran altura',
   'Paredes de más de 4 m de altura en halls, salones, locales comerciales y depósitos: con montantes de 100 mm hasta 5,80 m, con montantes de 150 mm hasta 8 m.'),
  (6, 'Muros exteriores',
   'Cerramientos exteriores no portantes de construcción en seco: placa cementicia con barrera de agua y viento hacia afuera, lana mineral y placa de yeso hacia adentro.');

INSERT INTO SubUso (Id, Descripcion, Ayuda) VALUES
  (1, 'Dormitorios y estar',
   'Separación entre dormitorios, estar y circulaciones de una vivienda. Para mayor privacidad entre dormitorios elija 42 dB o más (paredes con lana mineral).'),
  (2, 'Oficinas y consultorios',
   'Divisiones internas de oficinas, consultorios y locales de una misma unidad. En salas de reunión y consultorios conviene 42 dB o más.'),
  (3, 'Placares y plenos',
   'Placares, nichos y plenos de instalaciones. Las paredes de 35 mm ahorran espacio hasta 2,60 m; con lana mineral se oyen menos las cañerías; con placa RF protegen plenos de varios pisos, cocinas y salas de calderas (doble RF: F90).'),
  (4, 'Entre viviendas',
   'Pared entre departamentos o casas apareadas: lana mineral en su interior, F60 y 44 dB como mínimo (se recomiendan 50 dB). Entre baños o cocinas de dos viviendas elija la de placa RH; para 55 o 60 dB, las de doble estructura.'),
  (5, 'Entre oficinas o locales',
   'Separación entre oficinas o locales comerciales de distintas unidades: F60 como mínimo y lana mineral en su interior.'),
  (6, 'Baños y cocinas',
   'Paredes de baños y cocinas: placa RH del lado húmedo. Si la otra cara da a un ambiente seco, puede llevar placa estándar.'),
  (7, 'Lavaderos y vestuarios',
   'Locales con humedad permanente o lavado frecuente: placa RH en ambas caras y lana mineral en la cavidad.'),
  (8, 'Pasillos y escaleras',
   'Medios exigidos de salida: F60 como mínimo; según la carga de fuego del edificio puede exigirse F90 o F120.'),
  (9, 'Salas de máquinas y archivos',
   'Locales con riesgo de incendio (salas de máquinas, archivos, salas de cómputos): F90 o F120, con placas resistentes al fuego (RF).'),
  (10, 'Halls y locales comerciales',
   'Paredes altas de halls de acceso, salones y locales comerciales.'),
  (11, 'Depósitos y naves',
   'Divisiones interiores de depósitos y naves de gran altura. Donde haya golpes frecuentes conviene la pared de placa doble.'),
  (12, 'Cerramientos de viviendas y locales',
   'Paredes exteriores de viviendas, ampliaciones y locales, y cierres de galerías: la placa cementicia queda a la intemperie con basecoat y malla, lista para pintar o texturar.');

INSERT INTO EspesoresFinales (Id, Descripcion) VALUES
  (1, '6 cm'),
  (2, '8,5 cm'),
  (3, '9,5 cm'),
  (4, '12 cm'),
  (5, '12,5 cm'),
  (6, '13 cm'),
  (7, '15 cm'),
  (8, '16 cm'),
  (9, '10 cm'),
  (10, '14 cm'),
  (11, '20 cm'),
  (12, '21 cm');

INSERT INTO ResistenciaAlFuego (Id, Descripcion) VALUES
  (1, 'F30'),
  (2, 'F60'),
  (3, 'F90'),
  (4, 'F120');

INSERT INTO AislacionAcustica (Id, Descripcion) VALUES
  (1, '35 dB'),
  (2, '37 dB'),
  (3, '40 dB'),
  (4, '42 dB'),
  (5, '44 dB'),
  (6, '45 dB'),
  (7, '50 dB'),
  (8, '51 dB'),
  (9, '52 dB'),
  (10, '55 dB'),
  (11, '60 dB');

-- Nro_Hoja y el Id de la fila de cálculo coinciden con el Id de la pared (plantillas 1 a 99).
INSERT INTO ParedesImpresion (Id, AlturaMaxima, Estructura, EspesorPlaca, EspesorFinal, Separacion, TipoPlaca, Aislacion, Nro_Grafico, Nro_Hoja) VALUES
  ( 1, 2.4,  35, 12.5, 6.0, 0.4, 'Estándar', NULL,  1,  1),
  ( 2, 2.6,  35, 12.5, 8.5, 0.4, 'Estándar', NULL,  2,  2),
  ( 3, 3.5,  70, 12.5, 9.5, 0.4, 'Estándar', NULL,  3,  3),
  ( 4, 2.6,  70, 12.5, 9.5, 0.6, 'Estándar', NULL,  3,  4),
  ( 5, 3.5,  70, 12.5, 9.5, 0.4, 'Estándar', 'Lana mineral 50 mm',  4,  5),
  ( 6, 3.0,  70, 12.5, 9.5, 0.48, 'Estándar', 'Lana mineral 50 mm',  4,  6),
  ( 7, 4.0,  70, 12.5, 12.0, 0.4, 'Estándar', NULL,  5,  7),
  ( 8, 4.0,  70, 12.5, 12.0, 0.4, 'Estándar', 'Lana mineral 50 mm',  6,  8),
  ( 9, 3.2,  70, 12.5, 12.0, 0.6, 'Estándar', 'Lana mineral 50 mm',  6,  9),
  (10, 5.0, 100, 12.5, 12.5, 0.4, 'Estándar', 'Lana mineral 100 mm',  7, 10),
  (11, 4.2, 100, 12.5, 12.5, 0.6, 'Estándar', 'Lana mineral 100 mm',  7, 11),
  (12, 5.6, 100, 12.5, 15.0, 0.4, 'Estándar', 'Lana mineral 100 mm',  8, 12),
  (13, 3.5,  70, 12.5, 9.5, 0.4, 'Resistente a la Humedad (RH)', 'Lana mineral 50 mm',  9, 13),
  (14, 3.5,  70, 12.5, 9.5, 0.4, 'RH (cara húmeda) y Estándar', NULL, 10, 14),
  (15, 4.0,  70, 12.5, 12.0, 0.4, 'Resistente al Fuego (RF)', 'Lana mineral 50 mm', 11, 15),
  (16, 4.2,  70, 15, 13.0, 0.4, 'Resistente al Fuego (RF)', 'Lana mineral 50 mm', 12, 16),
  (17, 5.8, 100, 15, 16.0, 0.4, 'Resistente al Fuego (RF)', 'Lana mineral 100 mm', 13, 17),
  -- Dos estructuras de 35 mm independientes, separadas 2 cm, con una capa de lana: cada una se sostiene sola
  -- como la pared 2, por eso la misma altura. Su espesor no lo comparte ninguna pared más alta: las listas de
  -- fuego y aislación no miran la altura, y otra pared de 13 cm la dejaría sin salida por encima de 2,60 m.
  (18, 2.6,  35, 12.5, 14.0, 0.4, 'Estándar', 'Lana mineral 50 mm', 23, 18),
  (19, 4.0,  70, 12.5, 12.0, 0.4, 'Resistente a la Humedad (RH)', 'Lana mineral 50 mm', 24, 19),
  (20, 3.5,  70, 15, 10.0, 0.4, 'Resistente al Fuego (RF)', 'Lana mineral 50 mm', 25, 20),
  -- La pared 12 con placa RF: el mismo espesor y la misma altura, para elegir F60 o F90 en 15 cm.
  (21, 5.6, 100, 12.5, 15.0, 0.4, 'Resistente al Fuego (RF)', 'Lana mineral 100 mm', 28, 21),
  -- Pared de pleno: dos placas RF en una sola cara, levantada desde el pasillo; un escalón de fuego menos que con
  -- las mismas placas en las dos caras. La altura es la de la pared 20, del mismo espesor: las listas de fuego y
  -- aislación no miran la altura.
  (22, 3.5,  70, 15, 10.0, 0.4, 'Resistente al Fuego (RF)', NULL, 29, 22),
  -- Gran altura: montantes de 150 mm cada 0,40 m con dos placas por cara, hasta 8 m. Su espesor es sólo suyo.
  (23, 8.0, 150, 12.5, 20.0, 0.4, 'Estándar', 'Lana mineral 100 mm', 34, 23),
  -- Dos estructuras de 70 mm separadas 2 cm, lana en cada una. Cada estructura lleva placas de una sola cara:
  -- se toma la altura de la pared simple de 70 mm cada 0,40 m (3,50 m), no la de la doble placa.
  (24, 3.5,  70, 12.5, 21.0, 0.4, 'Estándar', 'Lana mineral 50 mm en cada estructura', 35, 24),
  -- Exterior: placa cementicia afuera y placa de yeso adentro; 12,5 cm de perfil y placas más 5 mm de basecoat.
  -- Más baja que la interior de 100 mm (5,00 m) por el viento; más alta que la de 70 mm (3,50 m).
  (25, 4.0, 100, 12.5, 13.0, 0.4, 'Cementicia y Estándar', 'Lana mineral 100 mm con foil', 36, 25);

-- Una fila por uso y uso(s) específico(s); el espesor, el fuego y la aislación son los de la pared.
INSERT INTO RelacionParedes (Id_Pared, Id_Uso, Id_SubUso, Id_SubUso2, Id_Espesor, Id_ResistFuego, Id_Aislacion) VALUES
  ( 1, 1,  3,  0, 1, 1, 1),
  ( 2, 1,  1,  2, 2, 2, 3),
  ( 2, 1,  3,  0, 2, 2, 3),
  ( 3, 1,  1,  2, 3, 1, 2),
  ( 3, 1,  3,  0, 3, 1, 2),
  ( 4, 1,  1,  2, 3, 1, 2),
  ( 4, 1,  3,  0, 3, 1, 2),
  ( 5, 1,  1,  2, 3, 1, 4),
  ( 5, 1,  3,  0, 3, 1, 4),
  ( 6, 1,  1,  2, 3, 1, 4),
  ( 7, 1,  1,  2, 4, 2, 6),
  ( 7, 1,  3,  0, 4, 2, 6),
  ( 8, 1,  1,  2, 4, 2, 7),
  ( 8, 1,  3,  0, 4, 2, 7),
  ( 8, 2,  4,  5, 4, 2, 7),
  ( 8, 4,  8,  0, 4, 2, 7),
  ( 9, 1,  1,  2, 4, 2, 7),
  ( 9, 2,  4,  5, 4, 2, 7),
  (10, 5, 10, 11, 5, 1, 5),
  (11, 5, 10, 11, 5, 1, 5),
  (12, 2,  4,  5, 7, 2, 9),
  (12, 5, 10, 11, 7, 2, 9),
  (13, 3,  6,  7, 3, 1, 4),
  (14, 3,  6,  0, 3, 1, 2),
  (15, 1,  3,  0, 4, 3, 7),
  (15, 2,  4,  5, 4, 3, 7),
  (15, 4,  8,  9, 4, 3, 7),
  (16, 2,  4,  5, 6, 4, 8),
  (16, 4,  8,  9, 6, 4, 8),
  (17, 2,  4,  5, 8, 4, 9),
  (17, 4,  9,  8, 8, 4, 9),
  (17, 5, 10, 11, 8, 4, 9),
  (18, 2,  4,  5, 10, 2, 10),
  (19, 2,  4,  5, 4, 2, 7),
  (19, 3,  6,  7, 4, 2, 7),
  (20, 1,  1,  2, 9, 1, 4),
  (20, 1,  3,  0, 9, 1, 4),
  (21, 2,  4,  5, 7, 3, 9),
  (21, 4,  8,  9, 7, 3, 9),
  (21, 5, 10, 11, 7, 3, 9),
  (22, 1,  3,  0, 9, 2, 2),
  (23, 5, 10, 11, 11, 2, 9),
  (24, 2,  4,  5, 12, 2, 11),
  (25, 6, 12,  0, 6, 1, 5);

INSERT INTO ParedesCalculo (Id, Id_TemplateCalculo, PlacaM2, Placa2M2, SoleraM, MontanteM, TornillosT1, TornillosT2, TornillosT3, Fijaciones, CintaM, MasillaKg, LanaM2, BandaM, SelladorM, MembranaKg) VALUES
  (1, 1, 2.1, 0.0, 0.77, 2.7, 4.0, 30.0, 0.0, 2.7, 2.9, 0.6, 0.0, 0.0, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 c/0,25 m sobre montantes c/0,40 m, dos caras; Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg tablas publicadas: 0,6 a 0,64 kg por m² de pared de una placa por cara, se toma la menor
  (2, 2, 4.2, 0.0, 0.77, 2.7, 4.0, 18.0, 34.0, 2.7, 2.9, 0.9, 0.0, 0.0, 0.0, 0.0),
   -- PlacaM2 Knauf D131: 4,0 m² + 5 %; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 Knauf serie rusa, doble placa: 9 por cara (1ª capa); TornillosT3 Knauf serie rusa, doble placa: 17 por cara (2ª capa); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg 0,6 kg de la pared de una placa x 0,6/0,4 (Knauf serie rusa, doble placa)
  (3, 3, 2.1, 0.0, 0.77, 2.7, 4.0, 30.0, 0.0, 2.7, 2.9, 0.6, 0.0, 0.0, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 c/0,25 m sobre montantes c/0,40 m, dos caras; Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg tablas publicadas: 0,6 a 0,64 kg por m² de pared de una placa por cara, se toma la menor
  (4, 4, 2.1, 0.0, 0.77, 2.1, 3.0, 24.0, 0.0, 2.7, 2.9, 0.6, 0.0, 0.0, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,60 m; TornillosT1 4 por montante, montantes c/0,60 m, 2,60 m de alto; TornillosT2 c/0,25 m sobre montantes c/0,60 m, dos caras; Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg tablas publicadas: 0,6 a 0,64 kg por m² de pared de una placa por cara, se toma la menor
  (5, 5, 2.1, 0.0, 0.77, 2.7, 4.0, 30.0, 0.0, 2.7, 2.9, 0.6, 1.05, 0.0, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 c/0,25 m sobre montantes c/0,40 m, dos caras; Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg tablas publicadas: 0,6 a 0,64 kg por m² de pared de una placa por cara, se toma la menor; LanaM2 una capa más 5 % de desperdicio
  (6, 6, 2.1, 0.0, 0.77, 2.4, 3.5, 27.0, 0.0, 2.7, 2.9, 0.6, 1.05, 0.0, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM 1/0,48 m + un montante de arranque cada 3 m; TornillosT1 4 por montante, montantes c/0,48 m, 2,60 m de alto; TornillosT2 c/0,25 m sobre montantes c/0,48 m, dos caras; Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg tablas publicadas: 0,6 a 0,64 kg por m² de pared de una placa por cara, se toma la menor; LanaM2 una capa más 5 % de desperdicio
  (7, 7, 4.2, 0.0, 0.77, 2.7, 4.0, 18.0, 34.0, 2.7, 2.9, 0.9, 0.0, 0.0, 0.0, 0.0),
   -- PlacaM2 Knauf D131: 4,0 m² + 5 %; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 Knauf serie rusa, doble placa: 9 por cara (1ª capa); TornillosT3 Knauf serie rusa, doble placa: 17 por cara (2ª capa); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg 0,6 kg de la pared de una placa x 0,6/0,4 (Knauf serie rusa, doble placa)
  (8, 8, 4.2, 0.0, 0.77, 2.7, 4.0, 18.0, 34.0, 2.7, 2.9, 0.9, 1.05, 1.3, 2.5, 0.0),
   -- PlacaM2 Knauf D131: 4,0 m² + 5 %; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 Knauf serie rusa, doble placa: 9 por cara (1ª capa); TornillosT3 Knauf serie rusa, doble placa: 17 por cara (2ª capa); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg 0,6 kg de la pared de una placa x 0,6/0,4 (Knauf serie rusa, doble placa); LanaM2 una capa más 5 % de desperdicio; BandaM paño de 4 x 2,60 m: 2 soleras y 2 arranques; SelladorM paño de 4 x 2,60 m: perímetro de las dos caras
  (9, 9, 4.2, 0.0, 0.77, 2.1, 3.0, 13.0, 24.0, 2.7, 2.9, 0.9, 1.05, 1.3, 2.5, 0.0),
   -- PlacaM2 Knauf D131: 4,0 m² + 5 %; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,60 m; TornillosT1 4 por montante, montantes c/0,60 m, 2,60 m de alto; TornillosT2 1ª capa c/0,50 m sobre montantes c/0,60 m, dos caras; TornillosT3 2ª capa c/0,25 m sobre montantes c/0,60 m, dos caras; Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg 0,6 kg de la pared de una placa x 0,6/0,4 (Knauf serie rusa, doble placa); LanaM2 una capa más 5 % de desperdicio; BandaM paño de 4 x 2,60 m: 2 soleras y 2 arranques; SelladorM paño de 4 x 2,60 m: perímetro de las dos caras
  (10, 10, 2.1, 0.0, 0.77, 2.7, 4.0, 30.0, 0.0, 2.7, 2.9, 0.6, 1.05, 0.0, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 c/0,25 m sobre montantes c/0,40 m, dos caras; Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg tablas publicadas: 0,6 a 0,64 kg por m² de pared de una placa por cara, se toma la menor; LanaM2 una capa más 5 % de desperdicio
  (11, 11, 2.1, 0.0, 0.77, 2.1, 3.0, 24.0, 0.0, 2.7, 2.9, 0.6, 1.05, 0.0, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,60 m; TornillosT1 4 por montante, montantes c/0,60 m, 2,60 m de alto; TornillosT2 c/0,25 m sobre montantes c/0,60 m, dos caras; Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg tablas publicadas: 0,6 a 0,64 kg por m² de pared de una placa por cara, se toma la menor; LanaM2 una capa más 5 % de desperdicio
  (12, 12, 4.2, 0.0, 0.77, 2.7, 4.0, 18.0, 34.0, 2.7, 2.9, 0.9, 1.05, 1.3, 2.5, 0.0),
   -- PlacaM2 Knauf D131: 4,0 m² + 5 %; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 Knauf serie rusa, doble placa: 9 por cara (1ª capa); TornillosT3 Knauf serie rusa, doble placa: 17 por cara (2ª capa); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg 0,6 kg de la pared de una placa x 0,6/0,4 (Knauf serie rusa, doble placa); LanaM2 una capa más 5 % de desperdicio; BandaM paño de 4 x 2,60 m: 2 soleras y 2 arranques; SelladorM paño de 4 x 2,60 m: perímetro de las dos caras
  (13, 13, 2.1, 0.0, 0.77, 2.7, 4.0, 30.0, 0.0, 2.7, 2.9, 0.6, 1.05, 0.0, 0.8, 1.5),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 c/0,25 m sobre montantes c/0,40 m, dos caras; Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg tablas publicadas: 0,6 a 0,64 kg por m² de pared de una placa por cara, se toma la menor; LanaM2 una capa más 5 % de desperdicio; SelladorM paño de 4 x 2,60 m: junta inferior de las dos caras; MembranaKg salpicado 1/4 de cada cara húmeda, 2 manos de 1,5 kg/m²
  (14, 14, 1.05, 1.05, 0.77, 2.7, 4.0, 30.0, 0.0, 2.7, 2.9, 0.6, 0.0, 0.0, 0.8, 0.75),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio (cara RH); Placa2M2 m² por capa y cara más 5 % de desperdicio (cara seca); SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 c/0,25 m sobre montantes c/0,40 m, dos caras; Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg tablas publicadas: 0,6 a 0,64 kg por m² de pared de una placa por cara, se toma la menor; SelladorM paño de 4 x 2,60 m: junta inferior de las dos caras; MembranaKg salpicado 1/4 de cada cara húmeda, 2 manos de 1,5 kg/m²
  (15, 15, 4.2, 0.0, 0.77, 2.7, 4.0, 18.0, 34.0, 2.7, 2.9, 0.9, 1.05, 1.3, 2.5, 0.0),
   -- PlacaM2 Knauf D131: 4,0 m² + 5 %; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 Knauf serie rusa, doble placa: 9 por cara (1ª capa); TornillosT3 Knauf serie rusa, doble placa: 17 por cara (2ª capa); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg 0,6 kg de la pared de una placa x 0,6/0,4 (Knauf serie rusa, doble placa); LanaM2 una capa más 5 % de desperdicio; BandaM paño de 4 x 2,60 m: 2 soleras y 2 arranques; SelladorM paño de 4 x 2,60 m: perímetro de las dos caras
  (16, 16, 4.2, 0.0, 0.77, 2.7, 4.0, 18.0, 34.0, 2.7, 2.9, 0.9, 1.05, 1.3, 2.5, 0.0),
   -- PlacaM2 Knauf D131: 4,0 m² + 5 %; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 Knauf serie rusa, doble placa: 9 por cara (1ª capa); TornillosT3 Knauf serie rusa, doble placa: 17 por cara (2ª capa); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg 0,6 kg de la pared de una placa x 0,6/0,4 (Knauf serie rusa, doble placa); LanaM2 una capa más 5 % de desperdicio; BandaM paño de 4 x 2,60 m: 2 soleras y 2 arranques; SelladorM paño de 4 x 2,60 m: perímetro de las dos caras
  (17, 17, 4.2, 0.0, 0.77, 2.7, 4.0, 18.0, 34.0, 2.7, 2.9, 0.9, 1.05, 1.3, 2.5, 0.0),
   -- PlacaM2 Knauf D131: 4,0 m² + 5 %; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 Knauf serie rusa, doble placa: 9 por cara (1ª capa); TornillosT3 Knauf serie rusa, doble placa: 17 por cara (2ª capa); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg 0,6 kg de la pared de una placa x 0,6/0,4 (Knauf serie rusa, doble placa); LanaM2 una capa más 5 % de desperdicio; BandaM paño de 4 x 2,60 m: 2 soleras y 2 arranques; SelladorM paño de 4 x 2,60 m: perímetro de las dos caras
  (18, 18, 4.2, 0.0, 1.54, 5.4, 8.0, 18.0, 34.0, 5.4, 2.9, 0.9, 1.05, 2.6, 2.5, 0.0),
   -- PlacaM2 Knauf D131: 4,0 m² + 5 %; SoleraM dos soleras por metro de largo en cada una de las dos estructuras (4 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m, por cada una de las dos estructuras; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto, por cada una de las dos estructuras; TornillosT2 Knauf serie rusa, doble placa: 9 por cara (1ª capa); TornillosT3 Knauf serie rusa, doble placa: 17 por cara (2ª capa); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m, por cada una de las dos estructuras; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg 0,6 kg de la pared de una placa x 0,6/0,4 (Knauf serie rusa, doble placa); LanaM2 una capa más 5 % de desperdicio; BandaM paño de 4 x 2,60 m: 2 soleras y 2 arranques por estructura; SelladorM paño de 4 x 2,60 m: perímetro de las dos caras
  (19, 19, 4.2, 0.0, 0.77, 2.7, 4.0, 18.0, 34.0, 2.7, 2.9, 0.9, 1.05, 1.3, 2.5, 1.5),
   -- PlacaM2 Knauf D131: 4,0 m² + 5 %; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 Knauf serie rusa, doble placa: 9 por cara (1ª capa); TornillosT3 Knauf serie rusa, doble placa: 17 por cara (2ª capa); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg 0,6 kg de la pared de una placa x 0,6/0,4 (Knauf serie rusa, doble placa); LanaM2 una capa más 5 % de desperdicio; BandaM paño de 4 x 2,60 m: 2 soleras y 2 arranques; SelladorM paño de 4 x 2,60 m: perímetro de las dos caras; MembranaKg salpicado 1/4 de cada cara húmeda, 2 manos de 1,5 kg/m²
  (20, 20, 2.1, 0.0, 0.77, 2.7, 4.0, 30.0, 0.0, 2.7, 2.9, 0.6, 1.05, 0.0, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 c/0,25 m sobre montantes c/0,40 m, dos caras; Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg tablas publicadas: 0,6 a 0,64 kg por m² de pared de una placa por cara, se toma la menor; LanaM2 una capa más 5 % de desperdicio
  (21, 21, 4.2, 0.0, 0.77, 2.7, 4.0, 18.0, 34.0, 2.7, 2.9, 0.9, 1.05, 1.3, 2.5, 0.0),
   -- PlacaM2 Knauf D131: 4,0 m² + 5 %; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 Knauf serie rusa, doble placa: 9 por cara (1ª capa); TornillosT3 Knauf serie rusa, doble placa: 17 por cara (2ª capa); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg 0,6 kg de la pared de una placa x 0,6/0,4 (Knauf serie rusa, doble placa); LanaM2 una capa más 5 % de desperdicio; BandaM paño de 4 x 2,60 m: 2 soleras y 2 arranques; SelladorM paño de 4 x 2,60 m: perímetro de las dos caras
  (22, 22, 2.1, 0.0, 0.77, 2.7, 4.0, 9.0, 17.0, 2.7, 1.45, 0.45, 0.0, 0.0, 1.3, 0.0);
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio, dos capas en una cara; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 Knauf serie rusa, doble placa: 9 por cara (1ª capa); TornillosT3 Knauf serie rusa, doble placa: 17 por cara (2ª capa); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 1,4 a 1,5 m por m² de cara (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg 0,6 kg de la pared de una placa x 0,6/0,4 (Knauf serie rusa, doble placa), una cara; SelladorM paño de 4 x 2,60 m: perímetro de una cara
INSERT INTO ParedesCalculo (Id, Id_TemplateCalculo, PlacaM2, Placa2M2, SoleraM, MontanteM, TornillosT1, TornillosT2, TornillosT3, Fijaciones, CintaM, MasillaKg, LanaM2, BandaM, SelladorM, MembranaKg, TornillosPC, MallaCintaM, MallaM2, BasecoatKg, BarreraM2) VALUES
  (23, 23, 4.2, 0.0, 0.77, 2.7, 4.0, 18.0, 34.0, 2.7, 2.9, 0.9, 1.05, 1.3, 2.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0),
   -- PlacaM2 Knauf D131: 4,0 m² + 5 %; SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 Knauf serie rusa, doble placa: 9 por cara (1ª capa); TornillosT3 Knauf serie rusa, doble placa: 17 por cara (2ª capa); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg 0,6 kg de la pared de una placa x 0,6/0,4 (Knauf serie rusa, doble placa); LanaM2 una capa más 5 % de desperdicio; BandaM paño de 4 x 2,60 m: 2 soleras y 2 arranques; SelladorM paño de 4 x 2,60 m: perímetro de las dos caras
  (24, 24, 4.2, 0.0, 1.54, 5.4, 8.0, 18.0, 34.0, 5.4, 2.9, 0.9, 2.1, 2.6, 2.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0),
   -- PlacaM2 Knauf D131: 4,0 m² + 5 %; SoleraM dos soleras por metro de largo en cada una de las dos estructuras (4 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m, por cada una de las dos estructuras; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto, por cada una de las dos estructuras; TornillosT2 Knauf serie rusa, doble placa: 9 por cara (1ª capa); TornillosT3 Knauf serie rusa, doble placa: 17 por cara (2ª capa); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m, por cada una de las dos estructuras; CintaM tablas publicadas: 2,8 a 3,0 m por m² de pared, dos caras (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo), capa exterior; MasillaKg 0,6 kg de la pared de una placa x 0,6/0,4 (Knauf serie rusa, doble placa); LanaM2 una capa en cada estructura más 5 % de desperdicio; BandaM paño de 4 x 2,60 m: 2 soleras y 2 arranques por estructura; SelladorM paño de 4 x 2,60 m: perímetro de las dos caras
  (25, 25, 1.05, 1.05, 0.77, 2.7, 4.0, 15.0, 0.0, 2.7, 1.45, 0.3, 1.05, 0.0, 0.8, 0.0, 15.0, 1.21, 1.1, 7.7, 1.1);
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio (cara interior); Placa2M2 m² por capa y cara más 5 % de desperdicio (cara exterior, placa cementicia); SoleraM dos soleras por metro de largo (2 / 2,60 m); MontanteM batiunit.fr, tabique 72/48, c/0,40 m; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 c/0,25 m sobre montantes c/0,40 m, una cara; Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques c/0,60 m; CintaM tablas publicadas: 1,4 a 1,5 m por m² de cara (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo); MasillaKg tablas publicadas: 0,6 a 0,64 kg por m² de pared de una placa por cara, una cara; LanaM2 una capa más 5 % de desperdicio; SelladorM paño de 4 x 2,60 m: junta inferior de las dos caras; TornillosPC Knauf Aquapanel: c/0,25 m sobre montantes c/0,40 m, una cara; MallaCintaM USG: 1,21 m de juntas por m² de placa, cara exterior; MallaM2 Knauf Aquapanel: malla de refuerzo con solapes de 10 cm; BasecoatKg Knauf Aquapanel: 0,7 kg en juntas + 7 kg en la capa de refuerzo; BarreraM2 barrera de agua y viento con solapes de 10 cm
