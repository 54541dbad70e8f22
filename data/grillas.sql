-- Materiales de las grillas de cálculo. Cada línea de la grilla de un sistema nombra un material y la
-- columna de su fila de cálculo que da la tasa por m²; zz_normalizar.sql arma con ellas la Grilla de
-- TemplatesCalculo y borra estas dos tablas, que el programa no usa.
-- Columnas de la grilla: rubro; tasa por m² con su unidad de uso; lo necesario (tasa x superficie, en
-- unidades de uso, redondeado hacia arriba); y el pedido: el material con su unidad de venta y cuántas
-- unidades pedir (lo único que se ve en pantalla, por eso se lee solo).
CREATE TABLE Material (Clave TEXT PRIMARY KEY, Rubro TEXT NOT NULL, Unidad TEXT NOT NULL, Venta TEXT NOT NULL, Detalle TEXT NOT NULL);
CREATE TABLE LineaGrilla (Id_TemplateCalculo INTEGER NOT NULL, Clave TEXT NOT NULL REFERENCES Material, Tasa TEXT NOT NULL);

-- Venta: lo que rinde una unidad de venta en unidades de uso (m² de una placa, m de una barra, tornillos de una caja).
-- Detalle nombra solo el producto que se compra, nunca para qué se usa (eso lo dicen el rubro y la tasa): la obra
-- suma un mismo producto de todas sus partidas por su nombre y su medida antes de redondear.
INSERT INTO Material (Clave, Rubro, Unidad, Venta, Detalle) VALUES
  ('placa_std_95', 'Placas', 'm²', '2.88', 'Placa estándar 9,5 mm (1,20 x 2,40 m)'),
  ('placa_std_125', 'Placas', 'm²', '2.88', 'Placa estándar 12,5 mm (1,20 x 2,40 m)'),
  ('placa_rh_125', 'Placas', 'm²', '2.88', 'Placa RH 12,5 mm (1,20 x 2,40 m)'),
  ('placa_rf_125', 'Placas', 'm²', '2.88', 'Placa RF 12,5 mm (1,20 x 2,40 m)'),
  ('placa_rf_15', 'Placas', 'm²', '2.88', 'Placa RF 15 mm (1,20 x 2,40 m)'),
  ('solera_35', 'Perfiles', 'm', '2.6', 'Solera 35 mm (barra de 2,60 m)'),
  ('montante_35', 'Perfiles', 'm', '2.6', 'Montante 35 mm (barra de 2,60 m)'),
  ('solera_70', 'Perfiles', 'm', '2.6', 'Solera 70 mm (barra de 2,60 m)'),
  ('montante_70', 'Perfiles', 'm', '2.6', 'Montante 70 mm (barra de 2,60 m)'),
  ('solera_100', 'Perfiles', 'm', '2.6', 'Solera 100 mm (barra de 2,60 m)'),
  ('montante_100', 'Perfiles', 'm', '2.6', 'Montante 100 mm (barra de 2,60 m)'),
  ('perfil_cd', 'Perfiles', 'm', '2.6', 'Perfil CD 60 x 27 mm (barra de 2,60 m)'),
  ('perfil_ud', 'Perfiles', 'm', '2.6', 'Perfil UD 28 x 27 mm (barra de 2,60 m)'),
  ('perfil_ud_per', 'Perfiles', 'm', '2.6', 'Perfil UD 28 x 27 mm (barra de 2,60 m)'),
  ('union_cd', 'Suspensión', 'u.', '1', 'Uniones para empalmar perfiles CD'),
  ('principal_t', 'Perfiles', 'm', '3.66', 'Perfil principal T 24 mm (barra de 3,66 m)'),
  ('travesano_122', 'Perfiles', 'm', '1.22', 'Travesaño T 24 mm de 1,22 m'),
  ('travesano_061', 'Perfiles', 'm', '0.61', 'Travesaño T 24 mm de 0,61 m'),
  ('angulo', 'Perfiles', 'm', '3.05', 'Ángulo perimetral (barra de 3,05 m)'),
  ('t1_perfiles', 'Tornillos', 'u.', '1000', 'Tornillos T1 13 mm (caja x 1000)'),
  ('t1_anclajes', 'Tornillos', 'u.', '1000', 'Tornillos T1 13 mm (caja x 1000)'),
  ('t2_25', 'Tornillos', 'u.', '1000', 'Tornillos T2 25 mm para placa (caja x 1000)'),
  ('t2_35', 'Tornillos', 'u.', '1000', 'Tornillos T2 35 mm para placa (caja x 1000)'),
  ('t2_41', 'Tornillos', 'u.', '1000', 'Tornillos T2 41 mm, 2ª capa (caja x 1000)'),
  ('t2_55', 'Tornillos', 'u.', '1000', 'Tornillos T2 55 mm, 2ª capa (caja x 1000)'),
  ('tarugo', 'Fijaciones', 'u.', '100', 'Tarugos 8 mm con tornillo (bolsa x 100)'),
  ('anclaje_met', 'Fijaciones', 'u.', '100', 'Anclajes metálicos de expansión 6 mm (bolsa x 100)'),
  ('anclaje_dir', 'Suspensión', 'u.', '1', 'Anclajes directos para perfil CD'),
  ('escuadra', 'Suspensión', 'u.', '1', 'Escuadras de arriostramiento al muro'),
  ('cuelgue_reg', 'Suspensión', 'u.', '1', 'Cuelgues regulables con varilla de 6 mm'),
  ('cuelgue_alam', 'Suspensión', 'u.', '1', 'Cuelgues de alambre galvanizado con regulador'),
  ('conector_1', 'Suspensión', 'u.', '1', 'Conectores de un nivel para perfil CD'),
  ('conector_2', 'Suspensión', 'u.', '1', 'Conectores de dos niveles para perfil CD'),
  ('cinta', 'Juntas', 'm', '75', 'Cinta de papel microperforada (rollo 75 m)'),
  ('masilla', 'Juntas', 'kg', '32', 'Masilla lista para usar (balde 32 kg)'),
  ('lana_50', 'Aislación', 'm²', '14.4', 'Lana mineral 50 mm (rollo 1,20 x 12 m)'),
  ('lana_100', 'Aislación', 'm²', '7.2', 'Lana mineral 100 mm (rollo 1,20 x 6 m)'),
  ('banda_sell', 'Sellado', 'm', '30', 'Banda selladora de espuma (rollo 30 m)'),
  ('banda_acus', 'Sellado', 'm', '30', 'Banda acústica de espuma (rollo 30 m)'),
  ('sell_elast', 'Sellado', 'm', '6', 'Sellador elástico (cartucho 300 ml, 6 m)'),
  ('sell_intum', 'Sellado', 'm', '6', 'Sellador intumescente (cartucho 300 ml, 6 m)'),
  ('membrana', 'Sellado', 'kg', '20', 'Membrana cementicia con banda (kit 20 kg)'),
  -- Las correas de chapa de un techo no se perforan con punta aguja: los cuelgues van con punta mecha.
  ('t1_correas', 'Tornillos', 'u.', '1000', 'Tornillos T1 punta mecha 13 mm (caja x 1000)'),
  ('solera_35_per', 'Perfiles', 'm', '2.6', 'Solera 35 mm (barra de 2,60 m)'),
  ('montante_35_velas', 'Suspensión', 'm', '2.6', 'Montante 35 mm (barra de 2,60 m)'),
  ('lana_50_foil', 'Aislación', 'm²', '14.4', 'Lana mineral 50 mm con foil (rollo 1,20 x 12 m)'),
  ('lana_40', 'Aislación', 'm²', '18', 'Lana mineral 40 mm (rollo 1,20 x 15 m)'),
  ('adhesivo', 'Adhesivo', 'kg', '25', 'Adhesivo para placas de yeso (bolsa 25 kg)'),
  ('placa_des_61', 'Placas', 'u.', '1', 'Placa desmontable 0,61 x 0,61 m'),
  ('placa_des_122', 'Placas', 'u.', '1', 'Placa desmontable 0,61 x 1,22 m'),
  ('placa_vin_61', 'Placas', 'u.', '1', 'Placa vinílica 0,61 x 0,61 m'),
  ('omega', 'Perfiles', 'm', '2.6', 'Perfil Omega 70 x 13 mm (barra de 2,60 m)'),
  ('solera_150', 'Perfiles', 'm', '2.6', 'Solera 150 mm (barra de 2,60 m)'),
  ('montante_150', 'Perfiles', 'm', '2.6', 'Montante 150 mm (barra de 2,60 m)'),
  ('placa_cem_125', 'Placas', 'm²', '2.88', 'Placa cementicia 12,5 mm (1,20 x 2,40 m)'),
  ('tornillo_pc', 'Tornillos', 'u.', '500', 'Tornillos para placa cementicia 25 mm (caja x 500)'),
  ('cinta_malla', 'Juntas', 'm', '50', 'Cinta de malla de fibra de vidrio 10 cm (rollo 50 m)'),
  ('malla', 'Juntas', 'm²', '50', 'Malla de fibra de vidrio (rollo 1 x 50 m)'),
  ('basecoat', 'Juntas', 'kg', '25', 'Basecoat cementicio (bolsa 25 kg)'),
  ('barrera', 'Aislación', 'm²', '45', 'Barrera de agua y viento (rollo 1,50 x 30 m)'),
  ('lana_100_foil', 'Aislación', 'm²', '7.2', 'Lana mineral 100 mm con foil (rollo 1,20 x 6 m)');

-- En el orden en que se imprimen.
INSERT INTO LineaGrilla (Id_TemplateCalculo, Clave, Tasa) VALUES
  (1, 'placa_std_125', 'PlacaM2'), (1, 'solera_35', 'SoleraM'), (1, 'montante_35', 'MontanteM'), (1, 't1_perfiles', 'TornillosT1'), (1, 't2_25', 'TornillosT2'), (1, 'tarugo', 'Fijaciones'), (1, 'cinta', 'CintaM'), (1, 'masilla', 'MasillaKg'),
  (2, 'placa_std_125', 'PlacaM2'), (2, 'solera_35', 'SoleraM'), (2, 'montante_35', 'MontanteM'), (2, 't1_perfiles', 'TornillosT1'), (2, 't2_25', 'TornillosT2'), (2, 't2_41', 'TornillosT3'), (2, 'anclaje_met', 'Fijaciones'), (2, 'cinta', 'CintaM'), (2, 'masilla', 'MasillaKg'),
  (3, 'placa_std_125', 'PlacaM2'), (3, 'solera_70', 'SoleraM'), (3, 'montante_70', 'MontanteM'), (3, 't1_perfiles', 'TornillosT1'), (3, 't2_25', 'TornillosT2'), (3, 'tarugo', 'Fijaciones'), (3, 'cinta', 'CintaM'), (3, 'masilla', 'MasillaKg'),
  (4, 'placa_std_125', 'PlacaM2'), (4, 'solera_70', 'SoleraM'), (4, 'montante_70', 'MontanteM'), (4, 't1_perfiles', 'TornillosT1'), (4, 't2_25', 'TornillosT2'), (4, 'tarugo', 'Fijaciones'), (4, 'cinta', 'CintaM'), (4, 'masilla', 'MasillaKg'),
  (5, 'placa_std_125', 'PlacaM2'), (5, 'solera_70', 'SoleraM'), (5, 'montante_70', 'MontanteM'), (5, 't1_perfiles', 'TornillosT1'), (5, 't2_25', 'TornillosT2'), (5, 'tarugo', 'Fijaciones'), (5, 'lana_50', 'LanaM2'), (5, 'cinta', 'CintaM'), (5, 'masilla', 'MasillaKg'),
  (6, 'placa_std_125', 'PlacaM2'), (6, 'solera_70', 'SoleraM'), (6, 'montante_70', 'MontanteM'), (6, 't1_perfiles', 'TornillosT1'), (6, 't2_25', 'TornillosT2'), (6, 'tarugo', 'Fijaciones'), (6, 'lana_50', 'LanaM2'), (6, 'cinta', 'CintaM'), (6, 'masilla', 'MasillaKg'),
  (7, 'placa_std_125', 'PlacaM2'), (7, 'solera_70', 'SoleraM'), (7, 'montante_70', 'MontanteM'), (7, 't1_perfiles', 'TornillosT1'), (7, 't2_25', 'TornillosT2'), (7, 't2_41', 'TornillosT3'), (7, 'anclaje_met', 'Fijaciones'), (7, 'cinta', 'CintaM'), (7, 'masilla', 'MasillaKg'),
  (8, 'placa_std_125', 'PlacaM2'), (8, 'solera_70', 'SoleraM'), (8, 'montante_70', 'MontanteM'), (8, 't1_perfiles', 'TornillosT1'), (8, 't2_25', 'TornillosT2'), (8, 't2_41', 'TornillosT3'), (8, 'anclaje_met', 'Fijaciones'), (8, 'banda_acus', 'BandaM'), (8, 'lana_50', 'LanaM2'), (8, 'sell_elast', 'SelladorM'), (8, 'cinta', 'CintaM'), (8, 'masilla', 'MasillaKg'),
  (9, 'placa_std_125', 'PlacaM2'), (9, 'solera_70', 'SoleraM'), (9, 'montante_70', 'MontanteM'), (9, 't1_perfiles', 'TornillosT1'), (9, 't2_25', 'TornillosT2'), (9, 't2_41', 'TornillosT3'), (9, 'anclaje_met', 'Fijaciones'), (9, 'banda_acus', 'BandaM'), (9, 'lana_50', 'LanaM2'), (9, 'sell_elast', 'SelladorM'), (9, 'cinta', 'CintaM'), (9, 'masilla', 'MasillaKg'),
  (10, 'placa_std_125', 'PlacaM2'), (10, 'solera_100', 'SoleraM'), (10, 'montante_100', 'MontanteM'), (10, 't1_perfiles', 'TornillosT1'), (10, 't2_25', 'TornillosT2'), (10, 'tarugo', 'Fijaciones'), (10, 'lana_100', 'LanaM2'), (10, 'cinta', 'CintaM'), (10, 'masilla', 'MasillaKg'),
  (11, 'placa_std_125', 'PlacaM2'), (11, 'solera_100', 'SoleraM'), (11, 'montante_100', 'MontanteM'), (11, 't1_perfiles', 'TornillosT1'), (11, 't2_25', 'TornillosT2'), (11, 'tarugo', 'Fijaciones'), (11, 'lana_100', 'LanaM2'), (11, 'cinta', 'CintaM'), (11, 'masilla', 'MasillaKg'),
  (12, 'placa_std_125', 'PlacaM2'), (12, 'solera_100', 'SoleraM'), (12, 'montante_100', 'MontanteM'), (12, 't1_perfiles', 'TornillosT1'), (12, 't2_25', 'TornillosT2'), (12, 't2_41', 'TornillosT3'), (12, 'anclaje_met', 'Fijaciones'), (12, 'banda_acus', 'BandaM'), (12, 'lana_100', 'LanaM2'), (12, 'sell_elast', 'SelladorM'), (12, 'cinta', 'CintaM'), (12, 'masilla', 'MasillaKg'),
  (13, 'placa_rh_125', 'PlacaM2'), (13, 'solera_70', 'SoleraM'), (13, 'montante_70', 'MontanteM'), (13, 't1_perfiles', 'TornillosT1'), (13, 't2_25', 'TornillosT2'), (13, 'tarugo', 'Fijaciones'), (13, 'lana_50', 'LanaM2'), (13, 'sell_elast', 'SelladorM'), (13, 'membrana', 'MembranaKg'), (13, 'cinta', 'CintaM'), (13, 'masilla', 'MasillaKg'),
  (14, 'placa_rh_125', 'PlacaM2'), (14, 'placa_std_125', 'Placa2M2'), (14, 'solera_70', 'SoleraM'), (14, 'montante_70', 'MontanteM'), (14, 't1_perfiles', 'TornillosT1'), (14, 't2_25', 'TornillosT2'), (14, 'tarugo', 'Fijaciones'), (14, 'sell_elast', 'SelladorM'), (14, 'membrana', 'MembranaKg'), (14, 'cinta', 'CintaM'), (14, 'masilla', 'MasillaKg'),
  (15, 'placa_rf_125', 'PlacaM2'), (15, 'solera_70', 'SoleraM'), (15, 'montante_70', 'MontanteM'), (15, 't1_perfiles', 'TornillosT1'), (15, 't2_25', 'TornillosT2'), (15, 't2_41', 'TornillosT3'), (15, 'anclaje_met', 'Fijaciones'), (15, 'banda_acus', 'BandaM'), (15, 'lana_50', 'LanaM2'), (15, 'sell_intum', 'SelladorM'), (15, 'cinta', 'CintaM'), (15, 'masilla', 'MasillaKg'),
  (16, 'placa_rf_15', 'PlacaM2'), (16, 'solera_70', 'SoleraM'), (16, 'montante_70', 'MontanteM'), (16, 't1_perfiles', 'TornillosT1'), (16, 't2_35', 'TornillosT2'), (16, 't2_55', 'TornillosT3'), (16, 'anclaje_met', 'Fijaciones'), (16, 'banda_acus', 'BandaM'), (16, 'lana_50', 'LanaM2'), (16, 'sell_intum', 'SelladorM'), (16, 'cinta', 'CintaM'), (16, 'masilla', 'MasillaKg'),
  (17, 'placa_rf_15', 'PlacaM2'), (17, 'solera_100', 'SoleraM'), (17, 'montante_100', 'MontanteM'), (17, 't1_perfiles', 'TornillosT1'), (17, 't2_35', 'TornillosT2'), (17, 't2_55', 'TornillosT3'), (17, 'anclaje_met', 'Fijaciones'), (17, 'banda_acus', 'BandaM'), (17, 'lana_100', 'LanaM2'), (17, 'sell_intum', 'SelladorM'), (17, 'cinta', 'CintaM'), (17, 'masilla', 'MasillaKg'),
  (18, 'placa_std_125', 'PlacaM2'), (18, 'solera_35', 'SoleraM'), (18, 'montante_35', 'MontanteM'), (18, 't1_perfiles', 'TornillosT1'), (18, 't2_25', 'TornillosT2'), (18, 't2_41', 'TornillosT3'), (18, 'anclaje_met', 'Fijaciones'), (18, 'banda_acus', 'BandaM'), (18, 'lana_50', 'LanaM2'), (18, 'sell_elast', 'SelladorM'), (18, 'cinta', 'CintaM'), (18, 'masilla', 'MasillaKg'),
  (19, 'placa_rh_125', 'PlacaM2'), (19, 'solera_70', 'SoleraM'), (19, 'montante_70', 'MontanteM'), (19, 't1_perfiles', 'TornillosT1'), (19, 't2_25', 'TornillosT2'), (19, 't2_41', 'TornillosT3'), (19, 'anclaje_met', 'Fijaciones'), (19, 'banda_acus', 'BandaM'), (19, 'lana_50', 'LanaM2'), (19, 'sell_elast', 'SelladorM'), (19, 'membrana', 'MembranaKg'), (19, 'cinta', 'CintaM'), (19, 'masilla', 'MasillaKg'),
  (20, 'placa_rf_15', 'PlacaM2'), (20, 'solera_70', 'SoleraM'), (20, 'montante_70', 'MontanteM'), (20, 't1_perfiles', 'TornillosT1'), (20, 't2_35', 'TornillosT2'), (20, 'tarugo', 'Fijaciones'), (20, 'lana_50', 'LanaM2'), (20, 'cinta', 'CintaM'), (20, 'masilla', 'MasillaKg'),
  (21, 'placa_rf_125', 'PlacaM2'), (21, 'solera_100', 'SoleraM'), (21, 'montante_100', 'MontanteM'), (21, 't1_perfiles', 'TornillosT1'), (21, 't2_25', 'TornillosT2'), (21, 't2_41', 'TornillosT3'), (21, 'anclaje_met', 'Fijaciones'), (21, 'banda_acus', 'BandaM'), (21, 'lana_100', 'LanaM2'), (21, 'sell_intum', 'SelladorM'), (21, 'cinta', 'CintaM'), (21, 'masilla', 'MasillaKg'),
  (23, 'placa_std_125', 'PlacaM2'), (23, 'solera_150', 'SoleraM'), (23, 'montante_150', 'MontanteM'), (23, 't1_perfiles', 'TornillosT1'), (23, 't2_25', 'TornillosT2'), (23, 't2_41', 'TornillosT3'), (23, 'anclaje_met', 'Fijaciones'), (23, 'banda_acus', 'BandaM'), (23, 'lana_100', 'LanaM2'), (23, 'sell_elast', 'SelladorM'), (23, 'cinta', 'CintaM'), (23, 'masilla', 'MasillaKg'),
  (24, 'placa_std_125', 'PlacaM2'), (24, 'solera_70', 'SoleraM'), (24, 'montante_70', 'MontanteM'), (24, 't1_perfiles', 'TornillosT1'), (24, 't2_25', 'TornillosT2'), (24, 't2_41', 'TornillosT3'), (24, 'anclaje_met', 'Fijaciones'), (24, 'banda_acus', 'BandaM'), (24, 'lana_50', 'LanaM2'), (24, 'sell_elast', 'SelladorM'), (24, 'cinta', 'CintaM'), (24, 'masilla', 'MasillaKg'),
  (25, 'placa_std_125', 'PlacaM2'), (25, 'placa_cem_125', 'Placa2M2'), (25, 'solera_100', 'SoleraM'), (25, 'montante_100', 'MontanteM'), (25, 't1_perfiles', 'TornillosT1'), (25, 't2_25', 'TornillosT2'), (25, 'tornillo_pc', 'TornillosPC'), (25, 'anclaje_met', 'Fijaciones'), (25, 'lana_100_foil', 'LanaM2'), (25, 'barrera', 'BarreraM2'), (25, 'sell_elast', 'SelladorM'), (25, 'cinta', 'CintaM'), (25, 'masilla', 'MasillaKg'), (25, 'cinta_malla', 'MallaCintaM'), (25, 'malla', 'MallaM2'), (25, 'basecoat', 'BasecoatKg'),
  (22, 'placa_rf_15', 'PlacaM2'), (22, 'solera_70', 'SoleraM'), (22, 'montante_70', 'MontanteM'), (22, 't1_perfiles', 'TornillosT1'), (22, 't2_35', 'TornillosT2'), (22, 't2_55', 'TornillosT3'), (22, 'anclaje_met', 'Fijaciones'), (22, 'sell_intum', 'SelladorM'), (22, 'cinta', 'CintaM'), (22, 'masilla', 'MasillaKg'),
  (101, 'placa_std_125', 'PlacaM2'), (101, 'perfil_cd', 'PerfilM'), (101, 'perfil_ud', 'SoleraM'), (101, 'union_cd', 'Uniones'), (101, 'anclaje_dir', 'Anclajes'), (101, 'tarugo', 'Fijaciones'), (101, 't1_anclajes', 'TornillosT1'), (101, 't2_25', 'TornillosT2'), (101, 'banda_sell', 'BandaM'), (101, 'cinta', 'CintaM'), (101, 'masilla', 'MasillaKg'),
  (102, 'placa_rh_125', 'PlacaM2'), (102, 'perfil_cd', 'PerfilM'), (102, 'perfil_ud', 'SoleraM'), (102, 'union_cd', 'Uniones'), (102, 'anclaje_dir', 'Anclajes'), (102, 'tarugo', 'Fijaciones'), (102, 't1_anclajes', 'TornillosT1'), (102, 't2_25', 'TornillosT2'), (102, 'banda_sell', 'BandaM'), (102, 'sell_elast', 'SelladorM'), (102, 'membrana', 'MembranaKg'), (102, 'cinta', 'CintaM'), (102, 'masilla', 'MasillaKg'),
  (103, 'placa_std_125', 'PlacaM2'), (103, 'montante_35', 'PerfilM'), (103, 'solera_35', 'SoleraM'), (103, 'tarugo', 'Fijaciones'), (103, 't1_perfiles', 'TornillosT1'), (103, 't2_25', 'TornillosT2'), (103, 'banda_sell', 'BandaM'), (103, 'cinta', 'CintaM'), (103, 'masilla', 'MasillaKg'),
  (104, 'placa_std_125', 'PlacaM2'), (104, 'montante_70', 'PerfilM'), (104, 'solera_70', 'SoleraM'), (104, 'tarugo', 'Fijaciones'), (104, 't1_perfiles', 'TornillosT1'), (104, 't2_25', 'TornillosT2'), (104, 'banda_sell', 'BandaM'), (104, 'lana_50', 'LanaM2'), (104, 'cinta', 'CintaM'), (104, 'masilla', 'MasillaKg'),
  (105, 'placa_std_125', 'PlacaM2'), (105, 'montante_70', 'PerfilM'), (105, 'solera_70', 'SoleraM'), (105, 'escuadra', 'Anclajes'), (105, 'tarugo', 'Fijaciones'), (105, 't1_perfiles', 'TornillosT1'), (105, 't2_25', 'TornillosT2'), (105, 'banda_sell', 'BandaM'), (105, 'lana_50', 'LanaM2'), (105, 'cinta', 'CintaM'), (105, 'masilla', 'MasillaKg'),
  (106, 'placa_std_125', 'PlacaM2'), (106, 'adhesivo', 'AdhesivoKg'), (106, 'cinta', 'CintaM'), (106, 'masilla', 'MasillaKg'),
  (107, 'placa_rh_125', 'PlacaM2'), (107, 'montante_70', 'PerfilM'), (107, 'solera_70', 'SoleraM'), (107, 'tarugo', 'Fijaciones'), (107, 't1_perfiles', 'TornillosT1'), (107, 't2_25', 'TornillosT2'), (107, 'banda_sell', 'BandaM'), (107, 'sell_elast', 'SelladorM'), (107, 'membrana', 'MembranaKg'), (107, 'cinta', 'CintaM'), (107, 'masilla', 'MasillaKg'),
  (108, 'placa_std_125', 'PlacaM2'), (108, 'perfil_cd', 'PerfilM'), (108, 'perfil_ud', 'SoleraM'), (108, 'union_cd', 'Uniones'), (108, 'anclaje_dir', 'Anclajes'), (108, 'tarugo', 'Fijaciones'), (108, 't1_anclajes', 'TornillosT1'), (108, 't2_25', 'TornillosT2'), (108, 'banda_sell', 'BandaM'), (108, 'lana_40', 'LanaM2'), (108, 'cinta', 'CintaM'), (108, 'masilla', 'MasillaKg'),
  (109, 'placa_std_125', 'PlacaM2'), (109, 'omega', 'PerfilM'), (109, 'tarugo', 'Fijaciones'), (109, 't2_25', 'TornillosT2'), (109, 'cinta', 'CintaM'), (109, 'masilla', 'MasillaKg'),
  (110, 'placa_cem_125', 'PlacaM2'), (110, 'omega', 'PerfilM'), (110, 'tarugo', 'Fijaciones'), (110, 'tornillo_pc', 'TornillosT2'), (110, 'sell_elast', 'SelladorM'), (110, 'cinta_malla', 'MallaCintaM'), (110, 'malla', 'MallaM2'), (110, 'basecoat', 'BasecoatKg'),
  (201, 'placa_std_125', 'PlacaM2'), (201, 'perfil_cd', 'PerfilCDM'), (201, 'perfil_ud_per', 'PerfilUDM'), (201, 'cuelgue_reg', 'Cuelgues'), (201, 'conector_1', 'Conectores'), (201, 'union_cd', 'Uniones'), (201, 'anclaje_met', 'Fijaciones'), (201, 't2_25', 'TornillosT2'), (201, 'cinta', 'CintaM'), (201, 'masilla', 'MasillaKg'),
  (202, 'placa_std_95', 'PlacaM2'), (202, 'perfil_cd', 'PerfilCDM'), (202, 'perfil_ud_per', 'PerfilUDM'), (202, 'cuelgue_reg', 'Cuelgues'), (202, 'conector_1', 'Conectores'), (202, 'union_cd', 'Uniones'), (202, 'anclaje_met', 'Fijaciones'), (202, 't2_25', 'TornillosT2'), (202, 'cinta', 'CintaM'), (202, 'masilla', 'MasillaKg'),
  (203, 'placa_std_125', 'PlacaM2'), (203, 'perfil_cd', 'PerfilCDM'), (203, 'perfil_ud_per', 'PerfilUDM'), (203, 'cuelgue_reg', 'Cuelgues'), (203, 'conector_2', 'Conectores'), (203, 'union_cd', 'Uniones'), (203, 'anclaje_met', 'Fijaciones'), (203, 't2_25', 'TornillosT2'), (203, 'cinta', 'CintaM'), (203, 'masilla', 'MasillaKg'),
  (204, 'placa_std_125', 'PlacaM2'), (204, 'perfil_cd', 'PerfilCDM'), (204, 'perfil_ud_per', 'PerfilUDM'), (204, 'anclaje_dir', 'Cuelgues'), (204, 'union_cd', 'Uniones'), (204, 'anclaje_met', 'Fijaciones'), (204, 't1_anclajes', 'TornillosT1'), (204, 't2_25', 'TornillosT2'), (204, 'cinta', 'CintaM'), (204, 'masilla', 'MasillaKg'),
  (205, 'placa_rh_125', 'PlacaM2'), (205, 'perfil_cd', 'PerfilCDM'), (205, 'perfil_ud_per', 'PerfilUDM'), (205, 'cuelgue_reg', 'Cuelgues'), (205, 'conector_1', 'Conectores'), (205, 'union_cd', 'Uniones'), (205, 'anclaje_met', 'Fijaciones'), (205, 't2_25', 'TornillosT2'), (205, 'cinta', 'CintaM'), (205, 'masilla', 'MasillaKg'),
  (206, 'placa_rf_15', 'PlacaM2'), (206, 'perfil_cd', 'PerfilCDM'), (206, 'perfil_ud_per', 'PerfilUDM'), (206, 'cuelgue_reg', 'Cuelgues'), (206, 'conector_2', 'Conectores'), (206, 'union_cd', 'Uniones'), (206, 'anclaje_met', 'Fijaciones'), (206, 't2_35', 'TornillosT2'), (206, 'sell_intum', 'SelladorM'), (206, 'cinta', 'CintaM'), (206, 'masilla', 'MasillaKg'),
  (207, 'placa_std_125', 'PlacaM2'), (207, 'perfil_cd', 'PerfilCDM'), (207, 'perfil_ud_per', 'PerfilUDM'), (207, 'cuelgue_reg', 'Cuelgues'), (207, 'conector_1', 'Conectores'), (207, 'union_cd', 'Uniones'), (207, 't1_correas', 'TornillosT1'), (207, 'anclaje_met', 'Fijaciones'), (207, 't2_25', 'TornillosT2'), (207, 'lana_50_foil', 'LanaM2'), (207, 'cinta', 'CintaM'), (207, 'masilla', 'MasillaKg'),
  (208, 'placa_std_125', 'PlacaM2'), (208, 'montante_35', 'PerfilCDM'), (208, 'solera_35_per', 'PerfilUDM'), (208, 'montante_35_velas', 'Cuelgues'), (208, 'anclaje_met', 'Fijaciones'), (208, 't1_perfiles', 'TornillosT1'), (208, 't2_25', 'TornillosT2'), (208, 'cinta', 'CintaM'), (208, 'masilla', 'MasillaKg'),
  (209, 'placa_std_125', 'PlacaM2'), (209, 'omega', 'PerfilCDM'), (209, 'anclaje_met', 'Fijaciones'), (209, 't2_25', 'TornillosT2'), (209, 'cinta', 'CintaM'), (209, 'masilla', 'MasillaKg'),
  (301, 'placa_des_61', 'PlacasU'), (301, 'principal_t', 'PerfilPrincipalM'), (301, 'travesano_122', 'Travesano122M'), (301, 'travesano_061', 'Travesano061M'), (301, 'angulo', 'AnguloM'), (301, 'cuelgue_alam', 'Cuelgues'), (301, 'anclaje_met', 'Fijaciones'), (301, 'tarugo', 'Tarugos'),
  (302, 'placa_des_122', 'PlacasU'), (302, 'principal_t', 'PerfilPrincipalM'), (302, 'travesano_122', 'Travesano122M'), (302, 'angulo', 'AnguloM'), (302, 'cuelgue_alam', 'Cuelgues'), (302, 'anclaje_met', 'Fijaciones'), (302, 'tarugo', 'Tarugos'),
  (303, 'placa_vin_61', 'PlacasU'), (303, 'principal_t', 'PerfilPrincipalM'), (303, 'travesano_122', 'Travesano122M'), (303, 'travesano_061', 'Travesano061M'), (303, 'angulo', 'AnguloM'), (303, 'cuelgue_alam', 'Cuelgues'), (303, 'anclaje_met', 'Fijaciones'), (303, 'tarugo', 'Tarugos');

-- Lo que va a lo largo de la pared o del perímetro del local: cuánto necesita cada línea por metro de
-- largo (paredes y revestimientos) o de perímetro (cielorrasos), en su unidad de uso. zz_normalizar.sql
-- lo calcula con |@LON@| y deja por m² sólo el resto de la tasa (los montantes de arranque, los cuelgues),
-- de modo que con el largo de referencia (superficie / 2,60 m, o 0,4 m de perímetro por m² de cielorraso)
-- la cantidad es la misma que da la tasa por m². Resto dice, en la columna de la tasa, qué más entra por m².
CREATE TABLE LineaLongitud (Id_TemplateCalculo INTEGER NOT NULL, Clave TEXT NOT NULL, PorMetro REAL NOT NULL, Resto TEXT NOT NULL);
INSERT INTO LineaLongitud (Id_TemplateCalculo, Clave, PorMetro, Resto) VALUES
  (1, 'solera_35', 2, ''), -- dos soleras por estructura
  (1, 'tarugo', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (2, 'solera_35', 2, ''), -- dos soleras por estructura
  (2, 'anclaje_met', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (3, 'solera_70', 2, ''), -- dos soleras por estructura
  (3, 'tarugo', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (4, 'solera_70', 2, ''), -- dos soleras por estructura
  (4, 'tarugo', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (5, 'solera_70', 2, ''), -- dos soleras por estructura
  (5, 'tarugo', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (6, 'solera_70', 2, ''), -- dos soleras por estructura
  (6, 'tarugo', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (7, 'solera_70', 2, ''), -- dos soleras por estructura
  (7, 'anclaje_met', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (8, 'solera_70', 2, ''), -- dos soleras por estructura
  (8, 'anclaje_met', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (8, 'banda_acus', 2, ', más los arranques'), -- bajo las dos soleras
  (8, 'sell_elast', 4, ', más los arranques'), -- juntas superior e inferior de las dos caras
  (9, 'solera_70', 2, ''), -- dos soleras por estructura
  (9, 'anclaje_met', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (9, 'banda_acus', 2, ', más los arranques'), -- bajo las dos soleras
  (9, 'sell_elast', 4, ', más los arranques'), -- juntas superior e inferior de las dos caras
  (10, 'solera_100', 2, ''), -- dos soleras por estructura
  (10, 'tarugo', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (11, 'solera_100', 2, ''), -- dos soleras por estructura
  (11, 'tarugo', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (12, 'solera_100', 2, ''), -- dos soleras por estructura
  (12, 'anclaje_met', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (12, 'banda_acus', 2, ', más los arranques'), -- bajo las dos soleras
  (12, 'sell_elast', 4, ', más los arranques'), -- juntas superior e inferior de las dos caras
  (13, 'solera_70', 2, ''), -- dos soleras por estructura
  (13, 'tarugo', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (13, 'sell_elast', 2, ''), -- junta inferior de las dos caras
  (14, 'solera_70', 2, ''), -- dos soleras por estructura
  (14, 'tarugo', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (14, 'sell_elast', 2, ''), -- junta inferior de las dos caras
  (15, 'solera_70', 2, ''), -- dos soleras por estructura
  (15, 'anclaje_met', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (15, 'banda_acus', 2, ', más los arranques'), -- bajo las dos soleras
  (15, 'sell_intum', 4, ', más los arranques'), -- juntas superior e inferior de las dos caras
  (16, 'solera_70', 2, ''), -- dos soleras por estructura
  (16, 'anclaje_met', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (16, 'banda_acus', 2, ', más los arranques'), -- bajo las dos soleras
  (16, 'sell_intum', 4, ', más los arranques'), -- juntas superior e inferior de las dos caras
  (17, 'solera_100', 2, ''), -- dos soleras por estructura
  (17, 'anclaje_met', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (17, 'banda_acus', 2, ', más los arranques'), -- bajo las dos soleras
  (17, 'sell_intum', 4, ', más los arranques'), -- juntas superior e inferior de las dos caras
  (18, 'solera_35', 4, ''), -- dos soleras por estructura
  (18, 'anclaje_met', 6.67, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (18, 'banda_acus', 4, ', más los arranques'), -- bajo las dos soleras
  (18, 'sell_elast', 4, ', más los arranques'), -- juntas superior e inferior de las dos caras
  (19, 'solera_70', 2, ''), -- dos soleras por estructura
  (19, 'anclaje_met', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (19, 'banda_acus', 2, ', más los arranques'), -- bajo las dos soleras
  (19, 'sell_elast', 4, ', más los arranques'), -- juntas superior e inferior de las dos caras
  (20, 'solera_70', 2, ''), -- dos soleras por estructura
  (20, 'tarugo', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (21, 'solera_100', 2, ''), -- dos soleras por estructura
  (21, 'anclaje_met', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (21, 'banda_acus', 2, ', más los arranques'), -- bajo las dos soleras
  (21, 'sell_intum', 4, ', más los arranques'), -- juntas superior e inferior de las dos caras
  (22, 'solera_70', 2, ''), -- dos soleras por estructura
  (22, 'anclaje_met', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (22, 'sell_intum', 2, ', más los arranques'), -- juntas superior e inferior de una cara
  (23, 'solera_150', 2, ''), -- dos soleras por estructura
  (23, 'anclaje_met', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (23, 'banda_acus', 2, ', más los arranques'), -- bajo las dos soleras
  (23, 'sell_elast', 4, ', más los arranques'), -- juntas superior e inferior de las dos caras
  (24, 'solera_70', 4, ''), -- dos soleras por estructura
  (24, 'anclaje_met', 6.67, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (24, 'banda_acus', 4, ', más los arranques'), -- bajo las dos soleras
  (24, 'sell_elast', 4, ', más los arranques'), -- juntas superior e inferior de las dos caras
  (25, 'solera_100', 2, ''), -- dos soleras por estructura
  (25, 'anclaje_met', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (25, 'sell_elast', 2, ''), -- junta inferior de las dos caras
  (110, 'sell_elast', 1, ''), -- junta inferior
  (101, 'perfil_ud', 2, ''), -- solera o UD arriba y abajo
  (101, 'tarugo', 3.33, ', más los de los anclajes'), -- UD arriba y abajo fijados c/0,60 m, como dice la especificación
  (101, 'banda_sell', 2, ''), -- bajo la solera o UD de arriba y de abajo
  (102, 'perfil_ud', 2, ''), -- solera o UD arriba y abajo
  (102, 'tarugo', 3.33, ', más los de los anclajes'), -- UD arriba y abajo fijados c/0,60 m, como dice la especificación
  (102, 'banda_sell', 2, ''), -- bajo la solera o UD de arriba y de abajo
  (102, 'sell_elast', 1, ''), -- junta inferior
  (103, 'solera_35', 2, ''), -- solera o UD arriba y abajo
  (103, 'tarugo', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (103, 'banda_sell', 2, ''), -- bajo la solera o UD de arriba y de abajo
  (104, 'solera_70', 2, ''), -- solera o UD arriba y abajo
  (104, 'tarugo', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (104, 'banda_sell', 2, ''), -- bajo la solera o UD de arriba y de abajo
  (105, 'solera_70', 2, ''), -- solera o UD arriba y abajo
  (105, 'tarugo', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (105, 'banda_sell', 2, ''), -- bajo la solera o UD de arriba y de abajo
  (107, 'solera_70', 2, ''), -- solera o UD arriba y abajo
  (107, 'tarugo', 3.33, ', más los arranques'), -- las dos soleras fijadas c/0,60 m
  (107, 'banda_sell', 2, ''), -- bajo la solera o UD de arriba y de abajo
  (107, 'sell_elast', 1, ''), -- junta inferior
  (108, 'perfil_ud', 2, ''), -- solera o UD arriba y abajo
  (108, 'tarugo', 3.33, ', más los de los anclajes'), -- UD arriba y abajo fijados c/0,60 m, como dice la especificación
  (108, 'banda_sell', 2, ''), -- bajo la solera o UD de arriba y de abajo
  (201, 'perfil_ud_per', 1, ''), -- todo el perímetro
  (201, 'anclaje_met', 1.67, ', más los cuelgues'), -- perfil perimetral fijado c/0,60 m
  (202, 'perfil_ud_per', 1, ''), -- todo el perímetro
  (202, 'anclaje_met', 1.67, ', más los cuelgues'), -- perfil perimetral fijado c/0,60 m
  (203, 'perfil_ud_per', 1, ''), -- todo el perímetro
  (203, 'anclaje_met', 1.67, ', más los cuelgues'), -- perfil perimetral fijado c/0,60 m
  (204, 'perfil_ud_per', 1, ''), -- todo el perímetro
  (204, 'anclaje_met', 1.67, ', más los cuelgues'), -- perfil perimetral fijado c/0,60 m
  (205, 'perfil_ud_per', 1, ''), -- todo el perímetro
  (205, 'anclaje_met', 1.67, ', más los cuelgues'), -- perfil perimetral fijado c/0,60 m
  (206, 'perfil_ud_per', 1, ''), -- todo el perímetro
  (206, 'anclaje_met', 1.67, ', más los cuelgues'), -- perfil perimetral fijado c/0,60 m
  (206, 'sell_intum', 1, ''), -- junta perimetral
  (207, 'perfil_ud_per', 1, ''), -- todo el perímetro
  (207, 'anclaje_met', 1.67, ''), -- perfil perimetral fijado c/0,60 m
  (208, 'solera_35_per', 1, ''), -- todo el perímetro
  (208, 'anclaje_met', 1.67, ', más los cuelgues'), -- perfil perimetral fijado c/0,60 m
  (301, 'angulo', 1, ''), -- todo el perímetro
  (301, 'tarugo', 2.5, ''), -- ángulo fijado c/0,40 m
  (302, 'angulo', 1, ''), -- todo el perímetro
  (302, 'tarugo', 2.5, ''), -- ángulo fijado c/0,40 m
  (303, 'angulo', 1, ''), -- todo el perímetro
  (303, 'tarugo', 2.5, ''); -- ángulo fijado c/0,40 m
