-- Cielorrasos: usos, estructuras y sistemas de junta tomada (JT) y desmontables (DES).
-- Cada estructura lleva a sistemas de una sola de las dos tablas: si tuviera de ambas, la búsqueda
-- mostraría sólo los de junta tomada.

-- Tasas por m² de cielorraso de junta tomada:
--   PlacaM2                      m² de placa, con 5 % de desperdicio
--   PerfilCDM, PerfilUDM         m de perfil CD y de perfil UD perimetral (promedio por m²)
--   Cuelgues                     cuelgues regulables o anclajes directos
--   Conectores                   conectores de uno o dos niveles
--   Fijaciones                   anclajes metálicos de expansión de 6 mm (nada cuelga de tarugos plásticos)
--   TornillosT1, TornillosT2     tornillos de 13 mm para anclajes y de placa
--   CintaM, MasillaKg            cinta en todas las juntas; masilla de juntas y cabezas de tornillos
--   Uniones                      uniones para empalmar perfiles CD, una por barra de 2,60 m
--   SelladorM                    m de cordón de sellador intumescente contra los muros (cielorraso RF)
--   LanaM2                       lana mineral con foil sobre las placas (cielorraso bajo techo liviano)
-- En el cielorraso de montantes de 35 mm, PerfilCDM y PerfilUDM son montantes y soleras, y Cuelgues los m de
-- montante de sus velas rígidas (0,83 velas por m² de 0,50 m de entretecho).
-- Un nivel, de su propia separación: portantes cada 1,20 m y secundarios cada 0,40 m dan CD 3,3 m y un
-- conector por cruce (2,1); cuelgues cada 1,20 m en ambos sentidos, 0,7; tornillos 23 (Knauf P113).
-- Dos niveles (Knauf P112): CD 3,2 m, conectores 2,3, cuelgues 1,3, tornillos 17. Aplicado: CD cada 0,50 m
-- (2,2 m con empalmes) sobre anclajes directos cada 1,00 m, dos tornillos T1 por anclaje.
-- Anclajes: uno por cuelgue más 0,7 para el UD (uno cada 0,60 m).
-- Cinta 1,2 m y masilla 0,4 kg: la misma práctica de juntas que paredes y revestimientos.
-- Al lado de cada fila, la fuente de cada tasa o la separación de la que sale (valores en referencias.tsv).
CREATE TABLE CielorrasoJTCalculo (
  Id INTEGER PRIMARY KEY, Id_TemplateCalculo INTEGER NOT NULL, PlacaM2 REAL NOT NULL, PerfilCDM REAL NOT NULL,
  PerfilUDM REAL NOT NULL, Cuelgues REAL NOT NULL, Conectores REAL NOT NULL, Fijaciones REAL NOT NULL,
  TornillosT1 REAL NOT NULL, TornillosT2 REAL NOT NULL, CintaM REAL NOT NULL, MasillaKg REAL NOT NULL,
  Uniones REAL NOT NULL, SelladorM REAL NOT NULL, LanaM2 REAL NOT NULL);

-- Tasas por m² de cielorraso desmontable:
--   PlacasU                      placas por m², con 5 % para recortes
--   PerfilPrincipalM             m de perfil principal T
--   Travesano122M, Travesano061M m de travesaños de 1,22 m y de 0,61 m
--   Cuelgues, Fijaciones         cuelgues de alambre y sus anclajes metálicos a la losa
--   AnguloM, Tarugos             ángulo perimetral y sus tarugos cada 0,40 m
-- Placas de 0,61 x 0,61 m: 2,69 por m² más 5 %; de 0,61 x 1,22 m, la mitad. Perfil principal 0,85 m,
-- travesaño de 1,22 m 1,67 m, de 0,61 m 0,85 m (no lo hay con placas de 1,22 m). El ángulo perimetral
-- sigue al perímetro del local: se computa con el mismo promedio que el UD de los cielorrasos de junta
-- tomada (0,4 m por m², un local de 10 x 10 m) y el texto final del cómputo dice cómo ajustarlo.
CREATE TABLE CielorrasoDesCalculo (
  Id INTEGER PRIMARY KEY, Id_TemplateCalculo INTEGER NOT NULL, PlacasU REAL NOT NULL,
  PerfilPrincipalM REAL NOT NULL, Travesano122M REAL NOT NULL, Travesano061M REAL NOT NULL,
  Cuelgues REAL NOT NULL, Fijaciones REAL NOT NULL, AnguloM REAL NOT NULL, Tarugos REAL NOT NULL);

INSERT INTO UsoCiel (ID, Descripcion, Ayuda) VALUES
  (1, 'Viviendas y oficinas',
   'Cielorrasos de locales secos: dormitorios, estar, oficinas y circulaciones.'),
  (2, 'Locales húmedos',
   'Baños, cocinas y lavaderos interiores: placa resistente a la humedad (RH) o placas desmontables vinílicas lavables. No son aptos para aleros ni semicubiertos expuestos a la intemperie.'),
  (3, 'Comercios y grandes superficies',
   'Locales comerciales, oficinas abiertas y salones donde hace falta acceso al entretecho o protección contra el fuego.');

INSERT INTO Estructuras (Id, Descripcion, Ayuda, Id_Uso) VALUES
  (1, 'Suspendida de un nivel',
   'Perfiles CD en un solo nivel, colgados de la losa o del techo con cuelgues regulables. Para entretechos desde 0,10 m.', 1),
  (2, 'Suspendida de dos niveles',
   'Perfiles CD en dos niveles cruzados, el superior colgado y el inferior atornillado a la placa. Permite cuelgues más distanciados, bajo techos livianos o de madera.', 1),
  (3, 'Aplicada bajo losa',
   'Perfiles CD fijados a la losa con anclajes directos: ocupa unos 5 cm y corrige las imperfecciones de la losa.', 1),
  (4, 'Suspendida con placa RH',
   'Estructura de un nivel con placa resistente a la humedad (RH), para baños, cocinas y lavaderos.', 2),
  (5, 'Desmontable vinílica 0,61 x 0,61 m',
   'Perfilería T vista con placas vinílicas lavables: acceso a las instalaciones en cocinas y sanitarios.', 2),
  (6, 'Desmontable 0,61 x 0,61 m',
   'Perfilería T vista con placas apoyadas de 0,61 x 0,61 m: acceso libre al entretecho y a las instalaciones.', 3),
  (7, 'Desmontable 0,61 x 1,22 m',
   'Perfilería T vista con placas apoyadas de 0,61 x 1,22 m: menos perfiles por m² en grandes superficies.', 3),
  (8, 'Dos niveles con placa RF',
   'Estructura de dos niveles con placa resistente al fuego (RF) de 15 mm, para locales con riesgo de incendio. La resistencia al fuego del conjunto depende del techo o la losa: verifíquela con el Departamento Técnico.', 3),
  (9, 'Bajo techo de chapa o tejas, con lana',
   'Perfiles CD de un nivel colgados de las correas del techo, con lana mineral de 50 mm con foil sobre las placas: aislación térmica bajo techos livianos.', 1),
  (10, 'Suspendida con montantes de 35 mm',
   'Montantes de 35 mm cada 0,40 m bajo maestras cada 1,20 m, colgadas con velas rígidas de montante: la práctica local con los perfiles de las paredes.', 1),
  (11, 'Aplicada bajo losa con perfiles Omega',
   'Perfiles Omega de 13 mm fijados directamente a la losa: el cielorraso más económico y el que menos altura ocupa (2,6 cm), sobre losas planas y sin desniveles.', 1);

-- Nro_Hoja y el Id de la fila de cálculo coinciden con el Id del sistema (plantillas 200 a 299).
INSERT INTO CielorrasoJTImpresion (Id, Id_Estructura, Estructura, EspesorFinal, EspesorPlaca, Nro_Grafico, Nro_Hoja) VALUES
  (201, 1, 27, 4.0, 12.5, 18, 201),
  (202, 1, 27, 3.5, 9.5, 18, 202),
  (203, 2, 27, 6.5, 12.5, 19, 203),
  (204, 3, 27, 5.0, 12.5, 20, 204),
  (205, 4, 27, 4.0, 12.5, 18, 205),
  (206, 8, 27, 7.0, 15, 19, 206),
  (207, 9, 27, 4.0, 12.5, 26, 207),
  (208, 10, 35, 8.5, 12.5, 27, 208),
  -- Perfil Omega de 13 mm y placa de 12,5 mm: 2,55 cm, 2,6 cm.
  (209, 11, 13, 2.6, 12.5, 33, 209);

-- Plantillas 300 a 399.
INSERT INTO CielorrasoDesImpresion (Id, Id_Estructura, Modulacion, Nro_Grafico, Nro_Hoja) VALUES
  (301, 6, '0,61 x 0,61 m', 21, 301),
  (302, 7, '0,61 x 1,22 m', 21, 302),
  (303, 5, '0,61 x 0,61 m', 21, 303);

INSERT INTO CielorrasoJTCalculo (Id, Id_TemplateCalculo, PlacaM2, PerfilCDM, PerfilUDM, Cuelgues, Conectores, Fijaciones, TornillosT1, TornillosT2, CintaM, MasillaKg, Uniones, SelladorM, LanaM2) VALUES
  (201, 201, 1.05, 3.3, 0.4, 0.7, 2.1, 1.4, 0.0, 23.0, 1.2, 0.4, 1.3, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilCDM portantes c/1,20 m + secundarios c/0,40 m; PerfilUDM Knauf D112; Cuelgues cuelgues c/1,20 m en ambos sentidos; Conectores un cruce cada 1,20 x 0,40 m; Fijaciones uno por cuelgue + UD c/0,60 m; TornillosT2 Knauf P113; CintaM Knauf P113; MasillaKg Knauf P113; Uniones una por barra de CD de 2,60 m
  (202, 202, 1.05, 3.3, 0.4, 0.7, 2.1, 1.4, 0.0, 23.0, 1.2, 0.4, 1.3, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilCDM portantes c/1,20 m + secundarios c/0,40 m; PerfilUDM Knauf D112; Cuelgues cuelgues c/1,20 m en ambos sentidos; Conectores un cruce cada 1,20 x 0,40 m; Fijaciones uno por cuelgue + UD c/0,60 m; TornillosT2 Knauf P113; CintaM Knauf P113; MasillaKg Knauf P113; Uniones una por barra de CD de 2,60 m
  (203, 203, 1.05, 3.2, 0.4, 1.3, 2.3, 2.0, 0.0, 23.0, 1.2, 0.4, 1.2, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilCDM Knauf P112; PerfilUDM Knauf D112; Cuelgues Knauf P112; Conectores Knauf P112; Fijaciones uno por cuelgue + UD c/0,60 m; TornillosT2 c/0,17 m sobre perfiles c/0,40 m, como dice su texto: la separación de Knauf P113; CintaM Knauf P113; MasillaKg Knauf P113; Uniones una por barra de CD de 2,60 m
  (204, 204, 1.05, 2.2, 0.4, 2.0, 0.0, 2.7, 4.0, 17.0, 1.2, 0.4, 0.85, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilCDM 1/0,50 m de CD + 10 % de empalmes; PerfilUDM Knauf D112; Cuelgues 2,0 m de CD / anclaje directo c/1,00 m; Fijaciones uno por anclaje directo + UD c/0,60 m; TornillosT1 2 por anclaje directo; TornillosT2 Knauf D112; CintaM Knauf P113; MasillaKg Knauf P113; Uniones una por barra de CD de 2,60 m
  (205, 205, 1.05, 3.3, 0.4, 0.7, 2.1, 1.4, 0.0, 23.0, 1.2, 0.4, 1.3, 0.0, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilCDM portantes c/1,20 m + secundarios c/0,40 m; PerfilUDM Knauf D112; Cuelgues cuelgues c/1,20 m en ambos sentidos; Conectores un cruce cada 1,20 x 0,40 m; Fijaciones uno por cuelgue + UD c/0,60 m; TornillosT2 Knauf P113; CintaM Knauf P113; MasillaKg Knauf P113; Uniones una por barra de CD de 2,60 m
  (206, 206, 1.05, 3.2, 0.4, 1.3, 2.3, 2.0, 0.0, 23.0, 1.2, 0.4, 1.2, 0.4, 0.0),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilCDM Knauf P112; PerfilUDM Knauf D112; Cuelgues Knauf P112; Conectores Knauf P112; Fijaciones uno por cuelgue + UD c/0,60 m; TornillosT2 c/0,17 m sobre perfiles c/0,40 m, como dice su texto: la separación de Knauf P113; CintaM Knauf P113; MasillaKg Knauf P113; Uniones una por barra de CD de 2,60 m; SelladorM perímetro: Knauf D112
  (207, 207, 1.05, 3.3, 0.4, 0.7, 2.1, 0.7, 1.4, 23.0, 1.2, 0.4, 1.3, 0.0, 1.05),
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilCDM portantes c/1,20 m + secundarios c/0,40 m; PerfilUDM Knauf D112; Cuelgues cuelgues c/1,20 m en ambos sentidos; Conectores un cruce cada 1,20 x 0,40 m; Fijaciones UD c/0,60 m (los cuelgues van a las correas); TornillosT1 2 por cuelgue a la correa; TornillosT2 Knauf P113; CintaM Knauf P113; MasillaKg Knauf P113; Uniones una por barra de CD de 2,60 m; LanaM2 una capa más 5 % de desperdicio
  (208, 208, 1.05, 3.3, 0.4, 0.42, 0.0, 1.5, 3.7, 23.0, 1.2, 0.4, 0.0, 0.0, 0.0);
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilCDM maestras c/1,20 m + montantes c/0,40 m; PerfilUDM Knauf D112; Cuelgues velas de 0,50 m c/1,00 m sobre maestras c/1,20 m; Fijaciones una por vela + solera c/0,60 m; TornillosT1 2 por vela + 1 por cruce de 1,20 x 0,40 m; TornillosT2 c/0,17 m sobre montantes c/0,40 m, como dice su texto: la separación de Knauf P113; CintaM Knauf P113; MasillaKg Knauf P113

-- Aplicado con perfiles Omega cada 0,40 m en un local de 10 x 10 m: 26 perfiles de 10 m (2,6 m por m²), cada
-- uno fijado a la losa con anclajes metálicos cada 0,60 m (18 por perfil: 4,7 por m²); sin perfil perimetral.
INSERT INTO CielorrasoJTCalculo (Id, Id_TemplateCalculo, PlacaM2, PerfilCDM, PerfilUDM, Cuelgues, Conectores, Fijaciones, TornillosT1, TornillosT2, CintaM, MasillaKg, Uniones, SelladorM, LanaM2) VALUES
  (209, 209, 1.05, 2.6, 0.0, 0.0, 0.0, 4.7, 0.0, 19.0, 1.2, 0.4, 0.0, 0.0, 0.0);
   -- PlacaM2 m² por capa y cara más 5 % de desperdicio; PerfilCDM local de 10 x 10 m: 26 perfiles Omega c/0,40 m; Fijaciones USG, canal omega: fijaciones c/0,60 m, 18 por perfil de 10 m; TornillosT2 c/0,17 m sobre perfiles c/0,40 m: 7 x 8 por placa de 2,88 m²; CintaM Knauf P113; MasillaKg Knauf P113

INSERT INTO CielorrasoDesCalculo (Id, Id_TemplateCalculo, PlacasU, PerfilPrincipalM, Travesano122M, Travesano061M, Cuelgues, Fijaciones, AnguloM, Tarugos) VALUES
  (301, 301, 2.82, 0.85, 1.67, 0.85, 0.7, 0.7, 0.4, 1.0),
   -- PlacasU placas por m² más 5 % para recortes; PerfilPrincipalM grilla Armstrong 0,61 m; Travesano122M grilla Armstrong 0,61 m; Travesano061M grilla Armstrong 0,61 m; Cuelgues grilla Armstrong 0,61 m; Fijaciones uno por cuelgue; AnguloM perímetro como el UD: Knauf D112; Tarugos 0,4 m de ángulo / tarugo c/0,40 m
  (302, 302, 1.41, 0.85, 1.67, 0.0, 0.7, 0.7, 0.4, 1.0),
   -- PlacasU placas por m² más 5 % para recortes; PerfilPrincipalM grilla Armstrong 0,61 m; Travesano122M grilla Armstrong 0,61 m; Cuelgues grilla Armstrong 0,61 m; Fijaciones uno por cuelgue; AnguloM perímetro como el UD: Knauf D112; Tarugos 0,4 m de ángulo / tarugo c/0,40 m
  (303, 303, 2.82, 0.85, 1.67, 0.85, 0.7, 0.7, 0.4, 1.0);
   -- PlacasU placas por m² más 5 % para recortes; PerfilPrincipalM grilla Armstrong 0,61 m; Travesano122M grilla Armstrong 0,61 m; Travesano061M grilla Armstrong 0,61 m; Cuelgues grilla Armstrong 0,61 m; Fijaciones uno por cuelgue; AnguloM perímetro como el UD: Knauf D112; Tarugos 0,4 m de ángulo / tarugo c/0,40 m
