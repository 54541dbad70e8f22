-- Revestimientos de muros: usos, alturas, espesores, sistemas, relaciones y tasas de cálculo.
-- Separacion es la distancia máxima entre anclajes o escuadras al muro a lo largo de cada perfil;
-- SeparacionEst, la separación entre perfiles (en la placa adherida, entre pelotones de adhesivo).

-- Tasas por m² de revestimiento:
--   PlacaM2              m² de placa, con 5 % de desperdicio
--   PerfilM, SoleraM     m de perfil CD o montante, y de perfil UD o solera
--   Anclajes             anclajes directos (sobre perfiles CD) o escuadras de arriostramiento
--   Fijaciones           tarugos de 8 mm con tornillo
--   TornillosT1, T2      tornillos de 13 mm para perfiles y de 25 mm para placa
--   BandaM               banda selladora bajo los perfiles de piso y techo
--   CintaM, MasillaKg    cinta en todas las juntas; masilla de juntas y cabezas de tornillos
--   LanaM2, AdhesivoKg   lana mineral (5 % de desperdicio) y adhesivo para placas
--   SelladorM, MembranaKg  sellador elástico de la junta inferior y membrana cementicia (revestimiento RH)
--   MallaCintaM, MallaM2, BasecoatKg  cinta de malla, malla de refuerzo y basecoat de la placa cementicia
-- Sobre perfiles Omega cada 0,40 m fijados al muro cada 0,60 m (canal omega sobre mampostería de USG, fijado
-- cada 24 pulgadas): en un paño de 4 x 2,60 m, 11 perfiles (2,75 m por m²) y 6 fijaciones por perfil (6,3 por m²).
-- Sobre perfiles CD cada 0,50 m: CD 2,0 m, UD 0,8 m, banda 0,8 m, anclajes directos 1,1, tarugos 1,9,
-- tornillos 15, masilla 0,25 kg. El UD de piso y techo se fija cada 0,60 m, como el de paredes (W623 lo deja en 1,00 m). Cada 0,40 m con anclajes cada 1,20 m: CD 2,5 m y 2,5 / 1,2 anclajes.
-- Autoportantes: montantes como en paredes (2,7 m cada 0,40 m, 2,1 m cada 0,60 m), una sola cara; fijaciones
-- del perímetro en un paño de 4 x 2,60 m, como en paredes.
-- Al lado de cada fila, la fuente de cada tasa o la separación de la que sale (valores en referencias.tsv).
-- Placa adherida: masilla 0,3 kg y adhesivo de 3 a 5 kg según la planeidad del muro (se toma 4).
-- Cinta: todas las juntas y el ángulo con el techo, 1,45 m por m² de cara, como en las paredes (tablas publicadas:
-- 2,8 a 3,0 m por m² de pared de dos caras). El ángulo con los muros de un cielorraso lo cuentan los muros.
CREATE TABLE RevestimientosCalculo (
  Id INTEGER PRIMARY KEY, Id_TemplateCalculo INTEGER NOT NULL, PlacaM2 REAL NOT NULL, PerfilM REAL NOT NULL,
  SoleraM REAL NOT NULL, Anclajes REAL NOT NULL, Fijaciones REAL NOT NULL, TornillosT1 REAL NOT NULL,
  TornillosT2 REAL NOT NULL, BandaM REAL NOT NULL, CintaM REAL NOT NULL, MasillaKg REAL NOT NULL,
  LanaM2 REAL NOT NULL, AdhesivoKg REAL NOT NULL, SelladorM REAL NOT NULL, MembranaKg REAL NOT NULL,
  MallaCintaM REAL NOT NULL DEFAULT 0, MallaM2 REAL NOT NULL DEFAULT 0, BasecoatKg REAL NOT NULL DEFAULT 0);

INSERT INTO UsoRev (ID, Descripcion, Ayuda) VALUES
  (1, 'Terminación de muros existentes',
   'Revestir muros de mampostería u hormigón para obtener una superficie lisa, lista para pintar, sin revoques húmedos.'),
  (2, 'Aislación térmica y acústica',
   'Revestir muros exteriores o medianeras con lana mineral entre el muro y la placa, para mejorar la aislación térmica y acústica.'),
  (3, 'Locales húmedos',
   'Revestir muros de baños, cocinas y lavaderos con placa resistente a la humedad (RH), apta para recibir cerámicos; donde se lava con agua, con placa cementicia.'),
  (4, 'Semicubiertos y exteriores',
   'Revestir muros de galerías, aleros, cocheras y fachadas con placa cementicia sobre perfiles Omega: resiste la lluvia y la humedad.');

INSERT INTO SubUsoRev (Id, Descripcion, Ayuda) VALUES
  (1, 'Muros planos y secos',
   'Muros sin humedad y con desplomes menores a 1 cm: la placa puede adherirse directamente o atornillarse a perfiles Omega fijados al muro, que ocupan sólo 13 mm.'),
  (2, 'Muros irregulares o desplomados',
   'Muros con desplomes o superficies irregulares: la estructura metálica permite aplomar el revestimiento.'),
  (3, 'Paso de instalaciones',
   'Cuando deben pasar cañerías o cajas eléctricas entre el muro y la placa.'),
  (4, 'Muros exteriores',
   'Muros en contacto con el exterior: la lana mineral reduce las pérdidas de calor y evita condensaciones en la cara interior.'),
  (5, 'Medianeras',
   'Muros linderos con ruidos del vecino: la estructura independiente del muro y la lana mineral mejoran la aislación acústica.'),
  (6, 'Baños y cocinas',
   'Revestimiento de muros de baños y cocinas con placa RH, apto para revestimiento cerámico.'),
  (7, 'Lavaderos y vestuarios',
   'Locales con lavado frecuente: placa RH sobre perfiles cada 0,40 m, o placa cementicia donde el agua moja el muro.'),
  (8, 'Galerías y semicubiertos',
   'Muros bajo techo pero abiertos al exterior: la placa cementicia con basecoat y malla no se deteriora con la humedad ni con la lluvia que entra.'),
  (9, 'Fachadas',
   'Muros exteriores expuestos a la intemperie: placa cementicia con juntas de malla y basecoat, lista para pintar o texturar.');

INSERT INTO AlturasRev (ID, Descripcion, Ayuda) VALUES
  (1, 'Hasta 2,60 m', 'Altura habitual de los ambientes de una vivienda.'),
  (2, 'Hasta 3,00 m', 'Ambientes con techos más altos que los habituales.'),
  (3, 'Hasta 4,00 m', 'Halls, locales comerciales y ambientes de techo alto.'),
  (4, 'Hasta 5,50 m', 'Muros de gran altura: sólo revestimientos fijados al muro o autoportantes arriostrados al muro.');

INSERT INTO EspesoresRev (ID, Descripcion) VALUES
  (1, '2,5 cm'),
  (2, '4,5 cm'),
  (3, '6 cm'),
  (4, '9,5 cm'),
  (5, '9 cm'),
  (6, '2,6 cm'),
  (7, '3 cm');

-- Nro_Hoja y el Id de la fila de cálculo coinciden con el ID del revestimiento (plantillas 100 a 199).
INSERT INTO RevestimientosImpresion (ID, Estructura, Separacion, SeparacionEst, EspesorPlaca, EspesorFinal, TipoPlaca, Aislacion, Nro_Grafico, Nro_Hoja) VALUES
  (101, 27, 1.5, 0.5, 12.5, 4.5, 'Estándar', NULL, 14, 101),
  (102, 27, 1.2, 0.4, 12.5, 4.5, 'Resistente a la Humedad (RH)', NULL, 14, 102),
  (103, 35, NULL, 0.4, 12.5, 6.0, 'Estándar', NULL, 15, 103),
  (104, 70, NULL, 0.4, 12.5, 9.5, 'Estándar', 'Lana mineral 50 mm', 16, 104),
  (105, 70, 1.5, 0.6, 12.5, 9.5, 'Estándar', 'Lana mineral 50 mm', 16, 105),
  (106, NULL, NULL, 0.4, 12.5, 2.5, 'Estándar', NULL, 17, 106),
  (107, 70, NULL, 0.4, 12.5, 9.5, 'Resistente a la Humedad (RH)', NULL, 31, 107),
  -- Anclajes directos largos: 5 cm de cámara para la lana, 2,7 cm de perfil y 1,25 cm de placa: 8,95 cm, 9 cm.
  (108, 27, 1.5, 0.5, 12.5, 9.0, 'Estándar', 'Lana mineral 40 mm', 30, 108),
  -- Perfil Omega de 13 mm y placa de 12,5 mm: 2,55 cm, 2,6 cm.
  (109, 13, 0.6, 0.4, 12.5, 2.6, 'Estándar', NULL, 32, 109),
  -- Perfil Omega, placa cementicia de 12,5 mm y 4 mm de basecoat con malla: 2,95 cm, 3 cm.
  (110, 13, 0.6, 0.4, 12.5, 3.0, 'Cementicia', NULL, 37, 110);

-- Un revestimiento aparece en una fila por cada altura hasta la que sirve: la altura se elige por igualdad.
INSERT INTO RelacionRev (ID_Rev, Id_Uso, Id_SubUsoRev, Id_SubUso2Rev, ID_AltMaxRev, Id_EspesorRev) VALUES
  (101, 1, 2, 1, 1, 2),
  (101, 1, 2, 1, 2, 2),
  (101, 1, 2, 1, 3, 2),
  (101, 1, 2, 1, 4, 2),
  (101, 1, 3, 0, 1, 2),
  (101, 1, 3, 0, 2, 2),
  (101, 1, 3, 0, 3, 2),
  (101, 1, 3, 0, 4, 2),
  (102, 3, 6, 7, 1, 2),
  (102, 3, 6, 7, 2, 2),
  (102, 3, 6, 7, 3, 2),
  (103, 1, 3, 2, 1, 3),
  (104, 2, 4, 5, 1, 4),
  (104, 2, 4, 5, 2, 4),
  (105, 2, 4, 5, 3, 4),
  (105, 2, 4, 5, 4, 4),
  (106, 1, 1, 0, 1, 1),
  (107, 3, 6, 7, 1, 4),
  (107, 3, 6, 7, 2, 4),
  (108, 2, 4, 5, 1, 5),
  (108, 2, 4, 5, 2, 5),
  (108, 2, 4, 5, 3, 5),
  (108, 2, 4, 5, 4, 5),
  (109, 1, 1, 0, 1, 6),
  (109, 1, 1, 0, 2, 6),
  (109, 1, 1, 0, 3, 6),
  (110, 3, 7, 0, 1, 7),
  (110, 3, 7, 0, 2, 7),
  (110, 4, 8, 9, 1, 7),
  (110, 4, 8, 9, 2, 7),
  (110, 4, 8, 9, 3, 7);

INSERT INTO RevestimientosCalculo (Id, Id_TemplateCalculo, PlacaM2, PerfilM, SoleraM, Anclajes, Fijaciones, TornillosT1, TornillosT2, BandaM, CintaM, MasillaKg, LanaM2, AdhesivoKg, SelladorM, MembranaKg) VALUES
  (101, 101, 1.05, 2.0, 0.77, 1.1, 2.4, 2.2, 15.0, 0.8, 1.45, 0.25, 0.0, 0.0, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilM Knauf W623, CD c/0,50 m; SoleraM UD arriba y abajo: dos por metro de largo (2 / 2,60 m); Anclajes Knauf W623; Fijaciones Knauf W623: 1,1 por los anclajes directos + UD arriba y abajo c/0,60 m (2 / 0,60 / 2,60 m = 1,28); TornillosT1 Knauf W623: 2 por anclaje; TornillosT2 Knauf W623; BandaM Knauf W623; CintaM tablas publicadas: 1,4 a 1,5 m por m² de cara (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo); MasillaKg Knauf W623
  (102, 102, 1.05, 2.5, 0.77, 2.1, 3.4, 4.2, 19.0, 0.8, 1.45, 0.25, 0.0, 0.0, 0.4, 0.75),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilM 1/0,40 m de CD; SoleraM UD arriba y abajo: dos por metro de largo (2 / 2,60 m); Anclajes 2,5 m de CD / anclaje c/1,20 m; Fijaciones uno por anclaje + UD arriba y abajo c/0,60 m (2 / 0,60 / 2,60 m = 1,28); TornillosT1 2 por anclaje; TornillosT2 Knauf W623 x 0,50/0,40; BandaM Knauf W623; CintaM tablas publicadas: 1,4 a 1,5 m por m² de cara (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo); MasillaKg Knauf W623; SelladorM junta inferior: 0,8 m de UD / 2; MembranaKg salpicado 1/4 de la cara, 2 manos de 1,5 kg/m²
  (103, 103, 1.05, 2.7, 0.77, 0.0, 2.7, 4.0, 15.0, 0.8, 1.45, 0.25, 0.0, 0.0, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilM batiunit.fr, tabique 72/48, c/0,40 m; SoleraM dos soleras por metro de largo (2 / 2,60 m); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 c/0,25 m sobre montantes c/0,40 m, una cara; BandaM bajo las soleras (Knauf W623); CintaM tablas publicadas: 1,4 a 1,5 m por m² de cara (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo); MasillaKg Knauf W623
  (104, 104, 1.05, 2.7, 0.77, 0.0, 2.7, 4.0, 15.0, 0.8, 1.45, 0.25, 1.05, 0.0, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilM batiunit.fr, tabique 72/48, c/0,40 m; SoleraM dos soleras por metro de largo (2 / 2,60 m); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 c/0,25 m sobre montantes c/0,40 m, una cara; BandaM bajo las soleras (Knauf W623); CintaM tablas publicadas: 1,4 a 1,5 m por m² de cara (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo); MasillaKg Knauf W623; LanaM2 una capa más 5 % de desperdicio
  (105, 105, 1.05, 2.1, 0.77, 1.4, 4.1, 5.8, 12.0, 0.8, 1.45, 0.25, 1.05, 0.0, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilM batiunit.fr, tabique 72/48, c/0,60 m; SoleraM dos soleras por metro de largo (2 / 2,60 m); Anclajes 2,1 m de montante / escuadra c/1,50 m; Fijaciones paño de 4 x 2,60 m + una por escuadra; TornillosT1 4 por montante + 2 por escuadra; TornillosT2 c/0,25 m sobre montantes c/0,60 m, una cara; BandaM bajo las soleras (Knauf W623); CintaM tablas publicadas: 1,4 a 1,5 m por m² de cara (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo); MasillaKg Knauf W623; LanaM2 una capa más 5 % de desperdicio
  (106, 106, 1.05, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.45, 0.3, 0.0, 4.0, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; CintaM tablas publicadas: 1,4 a 1,5 m por m² de cara (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo); MasillaKg Knauf C611; AdhesivoKg Knauf C611: 3 a 5 kg
  (107, 107, 1.05, 2.7, 0.77, 0.0, 2.7, 4.0, 15.0, 0.8, 1.45, 0.25, 0.0, 0.0, 0.4, 0.75),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilM batiunit.fr, tabique 72/48, c/0,40 m; SoleraM dos soleras por metro de largo (2 / 2,60 m); Fijaciones paño de 4 x 2,60 m: soleras c/0,60 m y extremos, 2 arranques; TornillosT1 4 por montante, montantes c/0,40 m, 2,60 m de alto; TornillosT2 c/0,25 m sobre montantes c/0,40 m, una cara; BandaM bajo las soleras (Knauf W623); CintaM tablas publicadas: 1,4 a 1,5 m por m² de cara (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo); MasillaKg Knauf W623; SelladorM junta inferior: 0,8 m de solera / 2; MembranaKg salpicado 1/4 de la cara, 2 manos de 1,5 kg/m²
  (108, 108, 1.05, 2.0, 0.77, 1.1, 2.4, 2.2, 15.0, 0.8, 1.45, 0.25, 1.05, 0.0, 0.0, 0.0);
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilM Knauf W623, CD c/0,50 m; SoleraM UD arriba y abajo: dos por metro de largo (2 / 2,60 m); Anclajes Knauf W623; Fijaciones Knauf W623: 1,1 por los anclajes directos + UD arriba y abajo c/0,60 m (2 / 0,60 / 2,60 m = 1,28); TornillosT1 Knauf W623: 2 por anclaje; TornillosT2 Knauf W623; BandaM Knauf W623; CintaM tablas publicadas: 1,4 a 1,5 m por m² de cara (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo); MasillaKg Knauf W623; LanaM2 una capa más 5 % de desperdicio

INSERT INTO RevestimientosCalculo (Id, Id_TemplateCalculo, PlacaM2, PerfilM, SoleraM, Anclajes, Fijaciones, TornillosT1, TornillosT2, BandaM, CintaM, MasillaKg, LanaM2, AdhesivoKg, SelladorM, MembranaKg, MallaCintaM, MallaM2, BasecoatKg) VALUES
  (109, 109, 1.05, 2.75, 0.0, 0.0, 6.3, 0.0, 15.0, 0.0, 1.45, 0.25, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilM paño de 4 x 2,60 m: 11 perfiles Omega c/0,40 m; Fijaciones USG, canal omega sobre mampostería: fijaciones c/0,60 m, 6 por perfil de 2,60 m; TornillosT2 c/0,25 m sobre perfiles c/0,40 m, una cara; CintaM tablas publicadas: 1,4 a 1,5 m por m² de cara (juntas planas, USG 1,21 m por m² de placa, y ángulo con el techo); MasillaKg Knauf W623
  (110, 110, 1.05, 2.75, 0.0, 0.0, 6.3, 0.0, 15.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.4, 0.0, 1.21, 1.1, 7.7);
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilM paño de 4 x 2,60 m: 11 perfiles Omega c/0,40 m; Fijaciones USG, canal omega sobre mampostería: fijaciones c/0,60 m, 6 por perfil de 2,60 m; TornillosT2 Knauf Aquapanel: c/0,25 m sobre perfiles c/0,40 m, una cara; SelladorM junta inferior: 1 m por m de largo (1 / 2,60 m); MallaCintaM USG: 1,21 m de juntas por m² de placa; MallaM2 Knauf Aquapanel: malla de refuerzo con solapes de 10 cm; BasecoatKg Knauf Aquapanel: 0,7 kg en juntas + 7 kg en la capa de refuerzo

-- Uniones de los perfiles CD: una en cada empalme. El programa las cuenta sobre las piezas del paño
-- (piezas.sql); esta tasa es la de un catálogo que se lea sin esas piezas: en un paño de 4,0 m de alto
-- con barras de 2,60 m cada CD lleva un empalme, 1 / (separación x 4,0 m) por m².
ALTER TABLE RevestimientosCalculo ADD COLUMN Uniones REAL NOT NULL DEFAULT 0;
UPDATE RevestimientosCalculo SET Uniones = 0.5 WHERE Id IN (101, 108); -- CD c/0,50 m: 1 / (0,50 x 4,0)
UPDATE RevestimientosCalculo SET Uniones = 0.63 WHERE Id = 102; -- CD c/0,40 m: 1 / (0,40 x 4,0)
