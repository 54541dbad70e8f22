-- Textos impresos y plantillas de cálculo de todos los sistemas.
-- Un Templates y un TemplatesCalculo por sistema, con el mismo número que el sistema:
-- paredes 1 a 99, revestimientos 100 a 199, cielorrasos de junta tomada 200 a 299, desmontables 300 a 399.
-- Marcadores: |Columna| toma el valor de la fila ...Impresion (Titulo, Composicion, Template) o de la fila
-- ...Calculo (Texto1, Grilla, Texto2); |FECHA| y |@SAC@| son la fecha y la superficie (|@SUP@|, la superficie
-- como se lee, con el separador regional, en la prosa; |@SAC@|, con punto, en las expresiones); @expresión@ se
-- calcula y se redondea hacia arriba. En Texto2 las dos primeras expresiones distintas se muestran al 80 %
-- y al 20 %: por eso la masilla se escribe dos veces con formas distintas de la misma cuenta.
-- La Grilla queda vacía aquí: zz_normalizar.sql la arma con los materiales y las líneas de grillas.sql.
-- El Template termina con la dirección de consultas: su '@' es el último del texto y va seguido de 'tabicor'.
-- Paredes y revestimientos: el texto de cierre del cómputo no dice de qué barras salen los perfiles ni si se
-- empalman: lo agrega el programa con los largos y los empalmes que contó.
-- Lo que un texto afirma de su sistema (aislación, fuego, separación de las fijaciones, espesor) lo comparan con
-- sus filas la prueba del catálogo enviado y comprobar.sh.

-- 1. Pared simple 35 mm - placa estándar 12,5 mm
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (1, 'Pared simple 35 mm - placa estándar 12,5 mm',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: una por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: cavidad sin lana mineral.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F30. Aislación acústica: 35 dB.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Pared simple 35 mm - placa estándar 12,5 mm

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y una placa de yeso estándar de |EspesorPlaca| mm en cada cara. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F30. Aislación acústica: 35 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para fijar las placas.
- Tarugos de nylon de 8 mm con tornillo para fijar las soleras y los montantes de arranque.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior con tarugos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con tarugos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
La cavidad de 35 mm admite sólo cañerías y cajas eléctricas de poca profundidad; pase las instalaciones por las perforaciones de los montantes.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, con los bordes rebajados unidos sobre el eje de un montante y separadas 1 cm del piso. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, hundiendo apenas la cabeza sin romper el papel. Las juntas de una cara deben quedar desplazadas un montante respecto de las de la cara opuesta.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- Pared de espesor reducido: no apta para recibir muebles colgados ni para separar ambientes que requieran aislación acústica.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (1,
'Cómputo de materiales para: Pared simple 35 mm - placa estándar 12,5 mm
Detalle Nº 1
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 2. Pared doble 35 mm - placa estándar 12,5 mm
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (2, 'Pared doble 35 mm - placa estándar 12,5 mm',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: dos por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: cavidad sin lana mineral.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F60. Aislación acústica: 40 dB.
Juntas: primera capa con masilla; capa exterior con cinta de papel y masilla.',
'ESPECIFICACIÓN TÉCNICA
Pared doble 35 mm - placa estándar 12,5 mm

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y dos placas de yeso estándar de |EspesorPlaca| mm en cada cara. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F60. Aislación acústica: 40 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm para la primera capa y de 41 mm para la segunda capa (cabeza trompeta, punta aguja).
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque: en una pared resistente al fuego las fijaciones no pueden ser de nylon.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con anclajes metálicos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
La cavidad de 35 mm admite sólo cañerías y cajas eléctricas de poca profundidad; pase las instalaciones por las perforaciones de los montantes.

4. COLOCACIÓN DE LAS PLACAS
Colocar la primera capa de placas en posición vertical, separadas 1 cm del piso, atornillada con tornillos T2 de 25 mm cada 0,50 m. La segunda capa se coloca con sus juntas desplazadas como mínimo un montante respecto de las de la primera y se atornilla con tornillos T2 de 41 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, sin romper el papel. Las juntas de una cara deben quedar desplazadas respecto de las de la cara opuesta.

5. TRATAMIENTO DE JUNTAS
Las juntas de la primera capa se rellenan con masilla, sin cinta. En la capa exterior, tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas de la capa exterior, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- Pared de espesor reducido: no apta para recibir muebles colgados. Sin lana mineral alcanza 40 dB, suficiente entre ambientes de una misma vivienda u oficina; para dormitorios y consultorios que pidan más privacidad elija una pared de 42 dB o más.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (2,
'Cómputo de materiales para: Pared doble 35 mm - placa estándar 12,5 mm
Detalle Nº 2
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Las juntas de la primera capa se rellenan con masilla sin cinta: la cinta se computa sólo para la capa exterior de cada cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 3. Pared simple 70 mm c/0,40 m - estándar 12,5 mm
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (3, 'Pared simple 70 mm c/0,40 m - estándar 12,5 mm',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: una por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: cavidad sin lana mineral.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F30. Aislación acústica: 37 dB.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Pared simple 70 mm c/0,40 m - estándar 12,5 mm

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y una placa de yeso estándar de |EspesorPlaca| mm en cada cara. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F30. Aislación acústica: 37 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para fijar las placas.
- Tarugos de nylon de 8 mm con tornillo para fijar las soleras y los montantes de arranque.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior con tarugos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con tarugos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, con los bordes rebajados unidos sobre el eje de un montante y separadas 1 cm del piso. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, hundiendo apenas la cabeza sin romper el papel. Las juntas de una cara deben quedar desplazadas un montante respecto de las de la cara opuesta.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (3,
'Cómputo de materiales para: Pared simple 70 mm c/0,40 m - estándar 12,5 mm
Detalle Nº 3
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 4. Pared simple 70 mm c/0,60 m - estándar 12,5 mm
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (4, 'Pared simple 70 mm c/0,60 m - estándar 12,5 mm',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: una por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: cavidad sin lana mineral.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F30. Aislación acústica: 37 dB.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Pared simple 70 mm c/0,60 m - estándar 12,5 mm

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y una placa de yeso estándar de |EspesorPlaca| mm en cada cara. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F30. Aislación acústica: 37 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para fijar las placas.
- Tarugos de nylon de 8 mm con tornillo para fijar las soleras y los montantes de arranque.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior con tarugos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con tarugos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, con los bordes rebajados unidos sobre el eje de un montante y separadas 1 cm del piso. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, hundiendo apenas la cabeza sin romper el papel. Las juntas de una cara deben quedar desplazadas un montante respecto de las de la cara opuesta.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (4,
'Cómputo de materiales para: Pared simple 70 mm c/0,60 m - estándar 12,5 mm
Detalle Nº 4
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 5. Pared simple 70 mm c/0,40 m con lana mineral
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (5, 'Pared simple 70 mm c/0,40 m con lana mineral',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: una por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F30. Aislación acústica: 42 dB.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Pared simple 70 mm c/0,40 m con lana mineral

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y una placa de yeso estándar de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F30. Aislación acústica: 42 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para fijar las placas.
- Tarugos de nylon de 8 mm con tornillo para fijar las soleras y los montantes de arranque.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior con tarugos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con tarugos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, con los bordes rebajados unidos sobre el eje de un montante y separadas 1 cm del piso. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, hundiendo apenas la cabeza sin romper el papel. Las juntas de una cara deben quedar desplazadas un montante respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre montantes, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (5,
'Cómputo de materiales para: Pared simple 70 mm c/0,40 m con lana mineral
Detalle Nº 5
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 6. Pared simple 70 mm c/0,48 m con lana mineral
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (6, 'Pared simple 70 mm c/0,48 m con lana mineral',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: una por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F30. Aislación acústica: 42 dB.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Pared simple 70 mm c/0,48 m con lana mineral

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y una placa de yeso estándar de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F30. Aislación acústica: 42 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para fijar las placas.
- Tarugos de nylon de 8 mm con tornillo para fijar las soleras y los montantes de arranque.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior con tarugos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con tarugos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, con los bordes rebajados unidos sobre el eje de un montante y separadas 1 cm del piso. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, hundiendo apenas la cabeza sin romper el papel. Las juntas de una cara deben quedar desplazadas un montante respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre montantes, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (6,
'Cómputo de materiales para: Pared simple 70 mm c/0,48 m con lana mineral
Detalle Nº 6
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 7. Pared doble 70 mm - placa estándar 12,5 mm
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (7, 'Pared doble 70 mm - placa estándar 12,5 mm',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: dos por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: cavidad sin lana mineral.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F60. Aislación acústica: 45 dB.
Juntas: primera capa con masilla; capa exterior con cinta de papel y masilla.',
'ESPECIFICACIÓN TÉCNICA
Pared doble 70 mm - placa estándar 12,5 mm

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y dos placas de yeso estándar de |EspesorPlaca| mm en cada cara. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F60. Aislación acústica: 45 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm para la primera capa y de 41 mm para la segunda capa (cabeza trompeta, punta aguja).
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque: en una pared resistente al fuego las fijaciones no pueden ser de nylon.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con anclajes metálicos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar la primera capa de placas en posición vertical, separadas 1 cm del piso, atornillada con tornillos T2 de 25 mm cada 0,50 m. La segunda capa se coloca con sus juntas desplazadas como mínimo un montante respecto de las de la primera y se atornilla con tornillos T2 de 41 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, sin romper el papel. Las juntas de una cara deben quedar desplazadas respecto de las de la cara opuesta.

5. TRATAMIENTO DE JUNTAS
Las juntas de la primera capa se rellenan con masilla, sin cinta. En la capa exterior, tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas de la capa exterior, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (7,
'Cómputo de materiales para: Pared doble 70 mm - placa estándar 12,5 mm
Detalle Nº 7
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Las juntas de la primera capa se rellenan con masilla sin cinta: la cinta se computa sólo para la capa exterior de cada cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 8. Pared doble 70 mm c/0,40 m con lana mineral
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (8, 'Pared doble 70 mm c/0,40 m con lana mineral',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: dos por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F60. Aislación acústica: 50 dB.
Juntas: primera capa con masilla; capa exterior con cinta de papel y masilla.',
'ESPECIFICACIÓN TÉCNICA
Pared doble 70 mm c/0,40 m con lana mineral

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y dos placas de yeso estándar de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F60. Aislación acústica: 50 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm para la primera capa y de 41 mm para la segunda capa (cabeza trompeta, punta aguja).
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque: en una pared resistente al fuego las fijaciones no pueden ser de nylon.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.
- Banda acústica de espuma para apoyar las soleras y los montantes perimetrales.
- Sellador elástico para los encuentros perimetrales.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior sobre banda acústica con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con anclajes metálicos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar la primera capa de placas en posición vertical, separadas 1 cm del piso, atornillada con tornillos T2 de 25 mm cada 0,50 m. La segunda capa se coloca con sus juntas desplazadas como mínimo un montante respecto de las de la primera y se atornilla con tornillos T2 de 41 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, sin romper el papel. Las juntas de una cara deben quedar desplazadas respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre montantes, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Las juntas de la primera capa se rellenan con masilla, sin cinta. En la capa exterior, tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas de la capa exterior, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- Para conservar la aislación acústica de 50 dB: no enfrentar cajas eléctricas de una y otra cara, sellar todos los encuentros perimetrales con sellador elástico y no dejar uniones rígidas entre ambas caras fuera de los montantes.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (8,
'Cómputo de materiales para: Pared doble 70 mm c/0,40 m con lana mineral
Detalle Nº 8
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Las juntas de la primera capa se rellenan con masilla sin cinta: la cinta se computa sólo para la capa exterior de cada cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 9. Pared doble 70 mm c/0,60 m con lana mineral
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (9, 'Pared doble 70 mm c/0,60 m con lana mineral',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: dos por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F60. Aislación acústica: 50 dB.
Juntas: primera capa con masilla; capa exterior con cinta de papel y masilla.',
'ESPECIFICACIÓN TÉCNICA
Pared doble 70 mm c/0,60 m con lana mineral

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y dos placas de yeso estándar de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F60. Aislación acústica: 50 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm para la primera capa y de 41 mm para la segunda capa (cabeza trompeta, punta aguja).
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque: en una pared resistente al fuego las fijaciones no pueden ser de nylon.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.
- Banda acústica de espuma para apoyar las soleras y los montantes perimetrales.
- Sellador elástico para los encuentros perimetrales.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior sobre banda acústica con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con anclajes metálicos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar la primera capa de placas en posición vertical, separadas 1 cm del piso, atornillada con tornillos T2 de 25 mm cada 0,50 m. La segunda capa se coloca con sus juntas desplazadas como mínimo un montante respecto de las de la primera y se atornilla con tornillos T2 de 41 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, sin romper el papel. Las juntas de una cara deben quedar desplazadas respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre montantes, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Las juntas de la primera capa se rellenan con masilla, sin cinta. En la capa exterior, tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas de la capa exterior, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- Para conservar la aislación acústica de 50 dB: no enfrentar cajas eléctricas de una y otra cara, sellar todos los encuentros perimetrales con sellador elástico y no dejar uniones rígidas entre ambas caras fuera de los montantes.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (9,
'Cómputo de materiales para: Pared doble 70 mm c/0,60 m con lana mineral
Detalle Nº 9
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Las juntas de la primera capa se rellenan con masilla sin cinta: la cinta se computa sólo para la capa exterior de cada cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 10. Pared simple 100 mm c/0,40 m con lana mineral
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (10, 'Pared simple 100 mm c/0,40 m con lana mineral',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: una por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F30. Aislación acústica: 44 dB.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Pared simple 100 mm c/0,40 m con lana mineral

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y una placa de yeso estándar de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F30. Aislación acústica: 44 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para fijar las placas.
- Tarugos de nylon de 8 mm con tornillo para fijar las soleras y los montantes de arranque.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior con tarugos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con tarugos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, con los bordes rebajados unidos sobre el eje de un montante y separadas 1 cm del piso. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, hundiendo apenas la cabeza sin romper el papel. Las juntas de una cara deben quedar desplazadas un montante respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre montantes, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (10,
'Cómputo de materiales para: Pared simple 100 mm c/0,40 m con lana mineral
Detalle Nº 10
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 11. Pared simple 100 mm c/0,60 m con lana mineral
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (11, 'Pared simple 100 mm c/0,60 m con lana mineral',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: una por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F30. Aislación acústica: 44 dB.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Pared simple 100 mm c/0,60 m con lana mineral

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y una placa de yeso estándar de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F30. Aislación acústica: 44 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para fijar las placas.
- Tarugos de nylon de 8 mm con tornillo para fijar las soleras y los montantes de arranque.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior con tarugos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con tarugos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, con los bordes rebajados unidos sobre el eje de un montante y separadas 1 cm del piso. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, hundiendo apenas la cabeza sin romper el papel. Las juntas de una cara deben quedar desplazadas un montante respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre montantes, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (11,
'Cómputo de materiales para: Pared simple 100 mm c/0,60 m con lana mineral
Detalle Nº 11
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 12. Pared doble 100 mm con lana mineral
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (12, 'Pared doble 100 mm con lana mineral',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: dos por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F60. Aislación acústica: 52 dB.
Juntas: primera capa con masilla; capa exterior con cinta de papel y masilla.',
'ESPECIFICACIÓN TÉCNICA
Pared doble 100 mm con lana mineral

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y dos placas de yeso estándar de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F60. Aislación acústica: 52 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm para la primera capa y de 41 mm para la segunda capa (cabeza trompeta, punta aguja).
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque: en una pared resistente al fuego las fijaciones no pueden ser de nylon.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.
- Banda acústica de espuma para apoyar las soleras y los montantes perimetrales.
- Sellador elástico para los encuentros perimetrales.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior sobre banda acústica con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con anclajes metálicos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar la primera capa de placas en posición vertical, separadas 1 cm del piso, atornillada con tornillos T2 de 25 mm cada 0,50 m. La segunda capa se coloca con sus juntas desplazadas como mínimo un montante respecto de las de la primera y se atornilla con tornillos T2 de 41 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, sin romper el papel. Las juntas de una cara deben quedar desplazadas respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre montantes, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Las juntas de la primera capa se rellenan con masilla, sin cinta. En la capa exterior, tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas de la capa exterior, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- Para conservar la aislación acústica de 52 dB: no enfrentar cajas eléctricas de una y otra cara, sellar todos los encuentros perimetrales con sellador elástico y no dejar uniones rígidas entre ambas caras fuera de los montantes.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (12,
'Cómputo de materiales para: Pared doble 100 mm con lana mineral
Detalle Nº 12
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Las juntas de la primera capa se rellenan con masilla sin cinta: la cinta se computa sólo para la capa exterior de cada cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 13. Pared simple 70 mm - placa RH con lana mineral
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (13, 'Pared simple 70 mm - placa RH con lana mineral',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: una por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F30. Aislación acústica: 42 dB.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Pared simple 70 mm - placa RH con lana mineral

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y una placa de yeso resistente a la humedad (RH) de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F30. Aislación acústica: 42 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm resistentes a la humedad (RH), con núcleo hidrofugado; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para fijar las placas.
- Tarugos de nylon de 8 mm con tornillo para fijar las soleras y los montantes de arranque.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.
- Sellador elástico para la junta inferior y membrana impermeable cementicia para las zonas de salpicado.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior con tarugos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con tarugos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, con los bordes rebajados unidos sobre el eje de un montante y separadas 1 cm del piso. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, hundiendo apenas la cabeza sin romper el papel. Las juntas de una cara deben quedar desplazadas un montante respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre montantes, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar o para recibir revestimiento cerámico.

6. OBSERVACIONES
- En las zonas de salpicado directo (receptáculos de ducha, frentes de mesada) aplicar membrana impermeable cementicia sobre la placa RH, con bandas de refuerzo en los encuentros, antes del revestimiento cerámico.
- La junta de 1 cm entre placa y piso se sella con sellador elástico. Los cerámicos se colocan con adhesivo impermeable, sobre montantes cada 0,40 m como máximo.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (13,
'Cómputo de materiales para: Pared simple 70 mm - placa RH con lana mineral
Detalle Nº 13
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Membrana cementicia: se computa un cuarto de la superficie de cada cara como zona de salpicado, con dos manos de 1,5 kg/m²; ajústela a las duchas y mesadas del proyecto.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 14. Pared simple 70 mm - placas RH y estándar
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (14, 'Pared simple 70 mm - placas RH y estándar',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: una placa RH de |EspesorPlaca| mm en la cara del local húmedo y una placa estándar de |EspesorPlaca| mm en la cara seca.
Tipo de placa: |TipoPlaca|.
Aislación: cavidad sin lana mineral.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F30. Aislación acústica: 37 dB.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Pared simple 70 mm - placas RH y estándar

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm, una placa de yeso resistente a la humedad (RH) de |EspesorPlaca| mm en la cara del local húmedo y una placa estándar de |EspesorPlaca| mm en la cara seca. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F30. Aislación acústica: 37 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados: resistentes a la humedad (RH) para la cara del local húmedo y estándar para la cara seca.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para fijar las placas.
- Tarugos de nylon de 8 mm con tornillo para fijar las soleras y los montantes de arranque.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.
- Sellador elástico para la junta inferior y membrana impermeable cementicia para las zonas de salpicado.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior con tarugos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con tarugos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, con los bordes rebajados unidos sobre el eje de un montante y separadas 1 cm del piso. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, hundiendo apenas la cabeza sin romper el papel. Las juntas de una cara deben quedar desplazadas un montante respecto de las de la cara opuesta. La placa RH va siempre en la cara del local húmedo.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar o para recibir revestimiento cerámico.

6. OBSERVACIONES
- En las zonas de salpicado directo (receptáculos de ducha, frentes de mesada) aplicar membrana impermeable cementicia sobre la placa RH, con bandas de refuerzo en los encuentros, antes del revestimiento cerámico.
- La junta de 1 cm entre placa y piso se sella con sellador elástico. Los cerámicos se colocan con adhesivo impermeable, sobre montantes cada 0,40 m como máximo.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (14,
'Cómputo de materiales para: Pared simple 70 mm - placas RH y estándar
Detalle Nº 14
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Membrana cementicia: se computa un cuarto de la superficie de la cara húmeda como zona de salpicado, con dos manos de 1,5 kg/m²; ajústela a las duchas y mesadas del proyecto.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 15. Pared doble 70 mm - placa RF 12,5 mm (F90)
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (15, 'Pared doble 70 mm - placa RF 12,5 mm (F90)',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: dos por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F90. Aislación acústica: 50 dB.
Juntas: primera capa con masilla; capa exterior con cinta de papel y masilla.',
'ESPECIFICACIÓN TÉCNICA
Pared doble 70 mm - placa RF 12,5 mm (F90)

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y dos placas de yeso resistentes al fuego (RF) de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F90. Aislación acústica: 50 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm resistentes al fuego (RF), con fibra de vidrio en el núcleo; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm para la primera capa y de 41 mm para la segunda capa (cabeza trompeta, punta aguja).
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque: en una pared resistente al fuego las fijaciones no pueden ser de nylon.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.
- Banda acústica de espuma para apoyar las soleras y los montantes perimetrales.
- Sellador intumescente para los encuentros perimetrales y los pasos de instalaciones, en un cordón de 10 mm de ancho por 5 mm de profundidad: con esa junta un cartucho de 300 ml rinde 6 m, que es lo que se computa.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior sobre banda acústica con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con anclajes metálicos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar la primera capa de placas en posición vertical, separadas 1 cm del piso, atornillada con tornillos T2 de 25 mm cada 0,50 m. La segunda capa se coloca con sus juntas desplazadas como mínimo un montante respecto de las de la primera y se atornilla con tornillos T2 de 41 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, sin romper el papel. Las juntas de una cara deben quedar desplazadas respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre montantes, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Las juntas de la primera capa se rellenan con masilla, sin cinta. En la capa exterior, tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas de la capa exterior, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- Para conservar la clasificación F90 no reemplazar placas RF por estándar, tratar las juntas de ambas capas, sellar los encuentros con losa, piso y muros con sellador intumescente y proteger las cajas eléctricas y los pasos de instalaciones con elementos de igual resistencia. Las puertas deben tener la misma resistencia al fuego.
- Para conservar la aislación acústica de 50 dB: no enfrentar cajas eléctricas de una y otra cara, sellar todos los encuentros perimetrales con el mismo sellador intumescente y no dejar uniones rígidas entre ambas caras fuera de los montantes.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (15,
'Cómputo de materiales para: Pared doble 70 mm - placa RF 12,5 mm (F90)
Detalle Nº 15
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Las juntas de la primera capa se rellenan con masilla sin cinta: la cinta se computa sólo para la capa exterior de cada cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 16. Pared doble 70 mm - placa RF 15 mm (F120)
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (16, 'Pared doble 70 mm - placa RF 15 mm (F120)',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: dos por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F120. Aislación acústica: 51 dB.
Juntas: primera capa con masilla; capa exterior con cinta de papel y masilla.',
'ESPECIFICACIÓN TÉCNICA
Pared doble 70 mm - placa RF 15 mm (F120)

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y dos placas de yeso resistentes al fuego (RF) de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F120. Aislación acústica: 51 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm resistentes al fuego (RF), con fibra de vidrio en el núcleo; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 35 mm para la primera capa y de 55 mm para la segunda capa (cabeza trompeta, punta aguja).
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque: en una pared resistente al fuego las fijaciones no pueden ser de nylon.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.
- Banda acústica de espuma para apoyar las soleras y los montantes perimetrales.
- Sellador intumescente para los encuentros perimetrales y los pasos de instalaciones, en un cordón de 10 mm de ancho por 5 mm de profundidad: con esa junta un cartucho de 300 ml rinde 6 m, que es lo que se computa.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior sobre banda acústica con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con anclajes metálicos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar la primera capa de placas en posición vertical, separadas 1 cm del piso, atornillada con tornillos T2 de 35 mm cada 0,50 m. La segunda capa se coloca con sus juntas desplazadas como mínimo un montante respecto de las de la primera y se atornilla con tornillos T2 de 55 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, sin romper el papel. Las juntas de una cara deben quedar desplazadas respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre montantes, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Las juntas de la primera capa se rellenan con masilla, sin cinta. En la capa exterior, tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas de la capa exterior, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- Para conservar la clasificación F120 no reemplazar placas RF por estándar, tratar las juntas de ambas capas, sellar los encuentros con losa, piso y muros con sellador intumescente y proteger las cajas eléctricas y los pasos de instalaciones con elementos de igual resistencia. Las puertas deben tener la misma resistencia al fuego.
- Para conservar la aislación acústica de 51 dB: no enfrentar cajas eléctricas de una y otra cara, sellar todos los encuentros perimetrales con el mismo sellador intumescente y no dejar uniones rígidas entre ambas caras fuera de los montantes.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (16,
'Cómputo de materiales para: Pared doble 70 mm - placa RF 15 mm (F120)
Detalle Nº 16
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Las juntas de la primera capa se rellenan con masilla sin cinta: la cinta se computa sólo para la capa exterior de cada cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 17. Pared doble 100 mm - placa RF 15 mm (F120)
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (17, 'Pared doble 100 mm - placa RF 15 mm (F120)',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: dos por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F120. Aislación acústica: 52 dB.
Juntas: primera capa con masilla; capa exterior con cinta de papel y masilla.',
'ESPECIFICACIÓN TÉCNICA
Pared doble 100 mm - placa RF 15 mm (F120)

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y dos placas de yeso resistentes al fuego (RF) de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F120. Aislación acústica: 52 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm resistentes al fuego (RF), con fibra de vidrio en el núcleo; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 35 mm para la primera capa y de 55 mm para la segunda capa (cabeza trompeta, punta aguja).
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque: en una pared resistente al fuego las fijaciones no pueden ser de nylon.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.
- Banda acústica de espuma para apoyar las soleras y los montantes perimetrales.
- Sellador intumescente para los encuentros perimetrales y los pasos de instalaciones, en un cordón de 10 mm de ancho por 5 mm de profundidad: con esa junta un cartucho de 300 ml rinde 6 m, que es lo que se computa.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior sobre banda acústica con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con anclajes metálicos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar la primera capa de placas en posición vertical, separadas 1 cm del piso, atornillada con tornillos T2 de 35 mm cada 0,50 m. La segunda capa se coloca con sus juntas desplazadas como mínimo un montante respecto de las de la primera y se atornilla con tornillos T2 de 55 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, sin romper el papel. Las juntas de una cara deben quedar desplazadas respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre montantes, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Las juntas de la primera capa se rellenan con masilla, sin cinta. En la capa exterior, tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas de la capa exterior, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- Para conservar la clasificación F120 no reemplazar placas RF por estándar, tratar las juntas de ambas capas, sellar los encuentros con losa, piso y muros con sellador intumescente y proteger las cajas eléctricas y los pasos de instalaciones con elementos de igual resistencia. Las puertas deben tener la misma resistencia al fuego.
- Para conservar la aislación acústica de 52 dB: no enfrentar cajas eléctricas de una y otra cara, sellar todos los encuentros perimetrales con el mismo sellador intumescente y no dejar uniones rígidas entre ambas caras fuera de los montantes.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (17,
'Cómputo de materiales para: Pared doble 100 mm - placa RF 15 mm (F120)
Detalle Nº 17
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Las juntas de la primera capa se rellenan con masilla sin cinta: la cinta se computa sólo para la capa exterior de cada cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 18. Pared de doble estructura 35 mm - 55 dB
-- Las observaciones nombran la aislación de esta pared, 55 dB, como el título y la ficha.
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (18, 'Pared de doble estructura 35 mm - 55 dB',
'Estructura: dos estructuras independientes de soleras y montantes de |Estructura| mm, separadas 2 cm, montantes cada |Separacion| m.
Placas: dos por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad, sujeta a una de las estructuras.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F60. Aislación acústica: 55 dB.
Juntas: primera capa con masilla; capa exterior con cinta de papel y masilla.',
'ESPECIFICACIÓN TÉCNICA
Pared de doble estructura 35 mm - 55 dB

1. DESCRIPCIÓN
Pared divisoria no portante de construcción en seco, formada por dos estructuras independientes de perfiles de acero galvanizado de |Estructura| mm, separadas 2 cm entre sí, y dos placas de yeso estándar de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F60. Aislación acústica: 55 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm para la primera capa y de 41 mm para la segunda capa (cabeza trompeta, punta aguja).
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque: en una pared resistente al fuego las fijaciones no pueden ser de nylon.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.
- Banda acústica de espuma para apoyar las soleras y los montantes perimetrales de ambas estructuras.
- Sellador elástico para los encuentros perimetrales.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior sobre banda acústica con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. Repetir la segunda estructura paralela a la primera, a 2 cm de ella, sin ninguna unión rígida entre ambas: cada una apoya sólo en el piso y la losa. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque en cada estructura, fijado con anclajes metálicos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.

4. COLOCACIÓN DE LAS PLACAS
Colocar la primera capa de placas en posición vertical, separadas 1 cm del piso, atornillada con tornillos T2 de 25 mm cada 0,50 m. La segunda capa se coloca con sus juntas desplazadas como mínimo un montante respecto de las de la primera y se atornilla con tornillos T2 de 41 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, sin romper el papel. Las juntas de una cara deben quedar desplazadas respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre los montantes de una de las estructuras, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Las juntas de la primera capa se rellenan con masilla, sin cinta. En la capa exterior, tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas de la capa exterior, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- Para conservar la aislación acústica de 55 dB: no enfrentar cajas eléctricas de una y otra cara, sellar todos los encuentros perimetrales con sellador elástico y no unir las dos estructuras entre sí: una sola unión rígida (un tornillo, una caja pasante, una cañería empotrada en ambas) transmite el ruido de una cara a la otra.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (18,
'Cómputo de materiales para: Pared de doble estructura 35 mm - 55 dB
Detalle Nº 18
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Las juntas de la primera capa se rellenan con masilla sin cinta: la cinta se computa sólo para la capa exterior de cada cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada, para cada una de las dos estructuras; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 19. Pared doble 70 mm - placa RH con lana mineral
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (19, 'Pared doble 70 mm - placa RH con lana mineral',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: dos por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F60. Aislación acústica: 50 dB.
Juntas: primera capa con masilla; capa exterior con cinta de papel y masilla.',
'ESPECIFICACIÓN TÉCNICA
Pared doble 70 mm - placa RH con lana mineral

1. DESCRIPCIÓN
Pared no portante para locales húmedos y entre unidades de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y dos placas de yeso resistentes a la humedad (RH) de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F60. Aislación acústica: 50 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm resistentes a la humedad (RH); de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm para la primera capa y de 41 mm para la segunda capa (cabeza trompeta, punta aguja).
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque: en una pared resistente al fuego las fijaciones no pueden ser de nylon.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.
- Banda acústica de espuma para apoyar las soleras y los montantes perimetrales.
- Sellador elástico para los encuentros perimetrales y la junta inferior, y membrana impermeable cementicia para las zonas de salpicado.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior sobre banda acústica con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con anclajes metálicos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar la primera capa de placas en posición vertical, separadas 1 cm del piso, atornillada con tornillos T2 de 25 mm cada 0,50 m. La segunda capa se coloca con sus juntas desplazadas como mínimo un montante respecto de las de la primera y se atornilla con tornillos T2 de 41 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, sin romper el papel. Las juntas de una cara deben quedar desplazadas respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre montantes, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Las juntas de la primera capa se rellenan con masilla, sin cinta. En la capa exterior, tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas de la capa exterior, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar o para recibir revestimiento cerámico.

6. OBSERVACIONES
- Para conservar la aislación acústica de 50 dB: no enfrentar cajas eléctricas de una y otra cara, sellar todos los encuentros perimetrales con sellador elástico y no dejar uniones rígidas entre ambas caras fuera de los montantes.
- En las zonas de salpicado directo (receptáculos de ducha, frentes de mesada) aplicar membrana impermeable cementicia sobre la placa RH, con bandas de refuerzo en los encuentros, antes del revestimiento cerámico. Los cerámicos se colocan con adhesivo impermeable.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (19,
'Cómputo de materiales para: Pared doble 70 mm - placa RH con lana mineral
Detalle Nº 19
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Las juntas de la primera capa se rellenan con masilla sin cinta: la cinta se computa sólo para la capa exterior de cada cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Membrana cementicia: se computa un cuarto de la superficie de cada cara como zona de salpicado, con dos manos de 1,5 kg/m²; ajústela a las duchas y mesadas del proyecto.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 20. Pared simple 70 mm - placa RF 15 mm con lana
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (20, 'Pared simple 70 mm - placa RF 15 mm con lana',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: una por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F30. Aislación acústica: 42 dB.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Pared simple 70 mm - placa RF 15 mm con lana

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y una placa de yeso resistente al fuego (RF) de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F30. Aislación acústica: 42 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm resistentes al fuego (RF); de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 35 mm (cabeza trompeta, punta aguja) para fijar las placas.
- Tarugos de nylon de 8 mm con tornillo para fijar las soleras y los montantes de arranque.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior con tarugos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con tarugos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, con los bordes rebajados unidos sobre el eje de un montante y separadas 1 cm del piso. Atornillarlas con tornillos T2 de 35 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, hundiendo apenas la cabeza sin romper el papel. Las juntas de una cara deben quedar desplazadas un montante respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre montantes, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- Con una placa RF por cara la pared se clasifica F30, como con placa estándar: la placa RF resiste más tiempo la llama directa y conviene en plenos, cocinas y salas de calderas de la vivienda, pero para F60 o más hacen falta dos placas por cara.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (20,
'Cómputo de materiales para: Pared simple 70 mm - placa RF 15 mm con lana
Detalle Nº 20
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 21. Pared doble 100 mm - placa RF 12,5 mm (F90)
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (21, 'Pared doble 100 mm - placa RF 12,5 mm (F90)',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: dos por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F90. Aislación acústica: 52 dB.
Juntas: primera capa con masilla; capa exterior con cinta de papel y masilla.',
'ESPECIFICACIÓN TÉCNICA
Pared doble 100 mm - placa RF 12,5 mm (F90)

1. DESCRIPCIÓN
Pared interior no portante de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y dos placas de yeso resistentes al fuego (RF) de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F90. Aislación acústica: 52 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm resistentes al fuego (RF), con fibra de vidrio en el núcleo; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm para la primera capa y de 41 mm para la segunda capa (cabeza trompeta, punta aguja).
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque: en una pared resistente al fuego las fijaciones no pueden ser de nylon.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.
- Banda acústica de espuma para apoyar las soleras y los montantes perimetrales.
- Sellador intumescente para los encuentros perimetrales y los pasos de instalaciones, en un cordón de 10 mm de ancho por 5 mm de profundidad: con esa junta un cartucho de 300 ml rinde 6 m, que es lo que se computa.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior sobre banda acústica con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con anclajes metálicos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Colocar la primera capa de placas en posición vertical, separadas 1 cm del piso, atornillada con tornillos T2 de 25 mm cada 0,50 m. La segunda capa se coloca con sus juntas desplazadas como mínimo un montante respecto de las de la primera y se atornilla con tornillos T2 de 41 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, sin romper el papel. Las juntas de una cara deben quedar desplazadas respecto de las de la cara opuesta.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre montantes, cubriendo toda la superficie de la cavidad sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Las juntas de la primera capa se rellenan con masilla, sin cinta. En la capa exterior, tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas de la capa exterior, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- Para conservar la clasificación F90 no reemplazar placas RF por estándar, tratar las juntas de ambas capas, sellar los encuentros con losa, piso y muros con sellador intumescente y proteger las cajas eléctricas y los pasos de instalaciones con elementos de igual resistencia. Las puertas deben tener la misma resistencia al fuego.
- Para conservar la aislación acústica de 52 dB: no enfrentar cajas eléctricas de una y otra cara, sellar todos los encuentros perimetrales con el mismo sellador intumescente y no dejar uniones rígidas entre ambas caras fuera de los montantes.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados (alacenas, termotanques, estanterías) se fijan a refuerzos de madera o de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (21,
'Cómputo de materiales para: Pared doble 100 mm - placa RF 12,5 mm (F90)
Detalle Nº 21
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Las juntas de la primera capa se rellenan con masilla sin cinta: la cinta se computa sólo para la capa exterior de cada cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 22. Pared de pleno 70 mm - dos placas RF 15 mm
-- F120 con las mismas placas en las dos caras pide además la lana de 50 mm de la pared 16: el texto lo dice.
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (22, 'Pared de pleno 70 mm - dos placas RF 15 mm',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: dos, de |EspesorPlaca| mm, sólo del lado del pasillo.
Tipo de placa: |TipoPlaca|.
Aislación: sin lana mineral; el lado del pleno queda sin placa.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F60. Aislación acústica: 37 dB.
Juntas: primera capa con masilla; capa exterior con cinta de papel y masilla; encuentros con sellador intumescente.',
'ESPECIFICACIÓN TÉCNICA
Pared de pleno 70 mm - dos placas RF 15 mm

1. DESCRIPCIÓN
Pared de cierre de plenos y ductos de instalaciones, no portante, que se levanta y se cierra desde un solo lado: una estructura de perfiles de acero galvanizado de |Estructura| mm y dos placas de yeso resistentes al fuego (RF) de |EspesorPlaca| mm del lado del pasillo; el lado del pleno queda sin placa. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F60. Aislación acústica: 37 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm resistentes al fuego (RF); de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 35 mm para la primera capa y de 55 mm para la segunda capa (cabeza trompeta, punta aguja).
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque: en una pared resistente al fuego las fijaciones no pueden ser de nylon.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.
- Sellador intumescente para los encuentros con losa, piso y muros, en un cordón de 10 mm de ancho por 5 mm de profundidad: con esa junta un cartucho de 300 ml rinde 6 m, que es lo que se computa.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con anclajes metálicos cada 0,60 m.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: para alturas mayores a 2,60 m pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes; las placas de 1,20 x 2,60 m y 3,00 m evitan del mismo modo las juntas horizontales. Sólo por encima de 4,00 m, o si no consigue el largo, empalmar los montantes encastrando uno dentro del otro con un solape mínimo de 0,30 m, unidos con tornillos T1, y alternar la altura de los empalmes entre montantes vecinos.

4. COLOCACIÓN DE LAS PLACAS
Pasar y fijar las instalaciones del pleno antes de cerrarlo. Colocar la primera capa de placas en posición vertical del lado del pasillo, separadas 1 cm del piso, atornillada con tornillos T2 de 35 mm cada 0,50 m. La segunda capa se coloca con sus juntas desplazadas como mínimo un montante respecto de las de la primera y se atornilla con tornillos T2 de 55 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, sin romper el papel.

5. TRATAMIENTO DE JUNTAS
Las juntas de la primera capa se rellenan con masilla, sin cinta. En la capa exterior, tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas de la capa exterior, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- Para conservar la clasificación F60 no reemplazar placas RF por estándar, tratar las juntas de ambas capas, sellar los encuentros con losa, piso y muros con sellador intumescente y cerrar los pasos de cañerías con elementos de igual resistencia. Con las mismas placas en las dos caras y lana mineral de 50 mm en la cavidad (la pared doble 70 mm con placa RF 15 mm) se llega a F120; de un solo lado y sin lana, esta pared se clasifica F60.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.
- Las cañerías y los equipos del pleno se fijan a la losa o a los muros, nunca a la pared de pleno.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (22,
'Cómputo de materiales para: Pared de pleno 70 mm - dos placas RF 15 mm
Detalle Nº 22
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Las juntas de la primera capa se rellenan con masilla sin cinta: la cinta se computa sólo para la capa exterior.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones y el sellador, éste de una sola cara) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 101. Revestimiento sobre perfiles CD - placa estándar
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (101, 'Revestimiento sobre perfiles CD - placa estándar',
'Estructura: perfiles CD de |Estructura| mm cada |SeparacionEst| m, sobre anclajes directos cada |Separacion| m como máximo.
Placa: una placa de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: sin lana mineral.
Espesor final: |EspesorFinal| cm desde la cara del muro.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Revestimiento sobre perfiles CD - placa estándar

1. DESCRIPCIÓN
Revestimiento de construcción en seco para muros existentes, formado por perfiles CD de 60 x |Estructura| mm de acero galvanizado, colocados cada |SeparacionEst| m y fijados al muro con anclajes directos cada |Separacion| m como máximo, y una placa de yeso estándar de |EspesorPlaca| mm. Espesor final: |EspesorFinal| cm desde la cara del muro.

2. MATERIALES
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Perfiles CD de 60 x |Estructura| mm y perfiles UD de 28 x 27 mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Anclajes directos de chapa galvanizada para perfil CD.
- Tarugos de nylon de 8 mm con tornillo para fijar los anclajes y los perfiles UD.
- Tornillos T1 de 13 mm para unir los anclajes a los perfiles y tornillos T2 de 25 mm para fijar las placas.
- Banda selladora de espuma bajo los perfiles UD.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. PREPARACIÓN Y ESTRUCTURA
Verificar que el muro esté sano y seco; resolver antes cualquier filtración o humedad. Trazar en piso y losa la línea de la cara terminada y fijar los perfiles UD sobre banda selladora con tarugos cada 0,60 m.
Marcar los ejes de los perfiles cada |SeparacionEst| m y fijar sobre ellos los anclajes directos con tarugos, cada |Separacion| m como máximo. Encastrar los perfiles CD en los perfiles UD, aplomarlos con regla y nivel y unirlos a los anclajes con dos tornillos T1; doblar hacia atrás las alas sobrantes de los anclajes.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, separadas 1 cm del piso, con los bordes rebajados unidos sobre el eje de un perfil. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada perfil, a 1 cm del canto, sin romper el papel.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha y lijar; masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras. La superficie queda lista para pintar.

6. OBSERVACIONES
- La cámara entre muro y placa admite cañerías y cajas eléctricas de poca profundidad.
- Los elementos pesados se fijan a refuerzos colocados antes de cerrar con placas, o directamente al muro con anclajes pasantes.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (101,
'Cómputo de materiales para: Revestimiento sobre perfiles CD - placa estándar
Detalle Nº 101
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas ni las cantoneras: ajústelos según los planos.');

-- 102. Revestimiento sobre perfiles CD - placa RH
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (102, 'Revestimiento sobre perfiles CD - placa RH',
'Estructura: perfiles CD de |Estructura| mm cada |SeparacionEst| m, sobre anclajes directos cada |Separacion| m como máximo.
Placa: una placa de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: sin lana mineral.
Espesor final: |EspesorFinal| cm desde la cara del muro.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Revestimiento sobre perfiles CD - placa RH

1. DESCRIPCIÓN
Revestimiento de construcción en seco para muros existentes, formado por perfiles CD de 60 x |Estructura| mm de acero galvanizado, colocados cada |SeparacionEst| m y fijados al muro con anclajes directos cada |Separacion| m como máximo, y una placa de yeso resistente a la humedad (RH) de |EspesorPlaca| mm. Espesor final: |EspesorFinal| cm desde la cara del muro.

2. MATERIALES
- Placas de yeso resistentes a la humedad (RH), con núcleo hidrofugado de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Perfiles CD de 60 x |Estructura| mm y perfiles UD de 28 x 27 mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Anclajes directos de chapa galvanizada para perfil CD.
- Tarugos de nylon de 8 mm con tornillo para fijar los anclajes y los perfiles UD.
- Tornillos T1 de 13 mm para unir los anclajes a los perfiles y tornillos T2 de 25 mm para fijar las placas.
- Banda selladora de espuma bajo los perfiles UD.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. PREPARACIÓN Y ESTRUCTURA
Verificar que el muro esté sano y seco; resolver antes cualquier filtración o humedad. Trazar en piso y losa la línea de la cara terminada y fijar los perfiles UD sobre banda selladora con tarugos cada 0,60 m.
Marcar los ejes de los perfiles cada |SeparacionEst| m y fijar sobre ellos los anclajes directos con tarugos, cada |Separacion| m como máximo. Encastrar los perfiles CD en los perfiles UD, aplomarlos con regla y nivel y unirlos a los anclajes con dos tornillos T1; doblar hacia atrás las alas sobrantes de los anclajes.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, separadas 1 cm del piso, con los bordes rebajados unidos sobre el eje de un perfil. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada perfil, a 1 cm del canto, sin romper el papel.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha y lijar; masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras. La superficie queda lista para pintar o para recibir revestimiento cerámico.

6. OBSERVACIONES
- En las zonas de salpicado directo aplicar membrana impermeable cementicia sobre la placa RH antes del revestimiento cerámico, y sellar la junta inferior con sellador elástico.
- La cámara entre muro y placa admite cañerías y cajas eléctricas de poca profundidad.
- Los elementos pesados se fijan a refuerzos colocados antes de cerrar con placas, o directamente al muro con anclajes pasantes.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (102,
'Cómputo de materiales para: Revestimiento sobre perfiles CD - placa RH
Detalle Nº 102
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Membrana cementicia: se computa un cuarto de la superficie como zona de salpicado, con dos manos de 1,5 kg/m²; ajústela a las duchas y mesadas del proyecto.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas ni las cantoneras: ajústelos según los planos.');

-- 103. Revestimiento autoportante 35 mm
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (103, 'Revestimiento autoportante 35 mm',
'Estructura: soleras y montantes de |Estructura| mm cada |SeparacionEst| m, independientes del muro.
Placa: una placa de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: sin lana mineral.
Espesor final: |EspesorFinal| cm desde la cara del muro.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Revestimiento autoportante 35 mm

1. DESCRIPCIÓN
Revestimiento autoportante de construcción en seco: soleras y montantes de |Estructura| mm de acero galvanizado, con montantes cada |SeparacionEst| m, separados 1 cm del muro y sin contacto con él, y una placa de yeso estándar de |EspesorPlaca| mm. Espesor final: |EspesorFinal| cm desde la cara del muro.

2. MATERIALES
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tarugos de nylon de 8 mm con tornillo para fijar las soleras y los montantes de arranque.
- Tornillos T1 de 13 mm para unir los perfiles y tornillos T2 de 25 mm para fijar las placas.
- Banda selladora de espuma bajo las soleras.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. PREPARACIÓN Y ESTRUCTURA
Trazar en piso y losa la línea de la cara terminada, dejando 1 cm entre el muro y los montantes. Fijar las soleras sobre banda selladora con tarugos cada 0,60 m y a 0,05 m de cada extremo, y los montantes de arranque contra los muros laterales con tarugos cada 0,60 m.
Colocar los montantes dentro de las soleras cada |SeparacionEst| m, aplomados, y unirlos a ellas con un tornillo T1 en cada ala. Los montantes no tocan el muro: así el revestimiento no transmite los ruidos ni la humedad del muro.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, separadas 1 cm del piso, con los bordes rebajados unidos sobre el eje de un perfil. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada perfil, a 1 cm del canto, sin romper el papel.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha y lijar; masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras. La superficie queda lista para pintar.

6. OBSERVACIONES
- Por su cámara de 35 mm, permite pasar cañerías y cajas eléctricas sin picar el muro. Altura máxima sin arriostrar: 2,60 m.
- Los elementos pesados se fijan a refuerzos colocados antes de cerrar con placas, o directamente al muro con anclajes pasantes.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (103,
'Cómputo de materiales para: Revestimiento autoportante 35 mm
Detalle Nº 103
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas ni las cantoneras: ajústelos según los planos.');

-- 104. Revestimiento autoportante 70 mm con lana
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (104, 'Revestimiento autoportante 70 mm con lana',
'Estructura: soleras y montantes de |Estructura| mm cada |SeparacionEst| m, independientes del muro.
Placa: una placa de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| entre muro y placa.
Espesor final: |EspesorFinal| cm desde la cara del muro.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Revestimiento autoportante 70 mm con lana

1. DESCRIPCIÓN
Revestimiento autoportante de construcción en seco: soleras y montantes de |Estructura| mm de acero galvanizado, con montantes cada |SeparacionEst| m, separados 1 cm del muro y sin contacto con él, y una placa de yeso estándar de |EspesorPlaca| mm. La cavidad lleva |Aislacion|. Espesor final: |EspesorFinal| cm desde la cara del muro.

2. MATERIALES
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tarugos de nylon de 8 mm con tornillo para fijar las soleras y los montantes de arranque.
- Tornillos T1 de 13 mm para unir los perfiles y tornillos T2 de 25 mm para fijar las placas.
- Banda selladora de espuma bajo las soleras.
- |Aislacion| de espesor, en rollos.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. PREPARACIÓN Y ESTRUCTURA
Trazar en piso y losa la línea de la cara terminada, dejando 1 cm entre el muro y los montantes. Fijar las soleras sobre banda selladora con tarugos cada 0,60 m y a 0,05 m de cada extremo, y los montantes de arranque contra los muros laterales con tarugos cada 0,60 m.
Colocar los montantes dentro de las soleras cada |SeparacionEst| m, aplomados, y unirlos a ellas con un tornillo T1 en cada ala. Los montantes no tocan el muro: así el revestimiento no transmite los ruidos ni la humedad del muro.
Colocar la lana mineral entre los montantes, sin huecos ni compresiones, antes de cerrar con placas.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, separadas 1 cm del piso, con los bordes rebajados unidos sobre el eje de un perfil. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada perfil, a 1 cm del canto, sin romper el papel.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha y lijar; masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras. La superficie queda lista para pintar.

6. OBSERVACIONES
- Altura máxima sin arriostrar: 3,00 m. Para muros más altos elija el revestimiento autoportante arriostrado.
- En muros exteriores colocar una barrera de vapor del lado del ambiente calefaccionado cuando el cálculo higrotérmico lo indique.
- Los elementos pesados se fijan a refuerzos colocados antes de cerrar con placas, o directamente al muro con anclajes pasantes.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (104,
'Cómputo de materiales para: Revestimiento autoportante 70 mm con lana
Detalle Nº 104
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas ni las cantoneras: ajústelos según los planos.');

-- 105. Revestimiento autoportante 70 mm arriostrado
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (105, 'Revestimiento autoportante 70 mm arriostrado',
'Estructura: soleras y montantes de |Estructura| mm cada |SeparacionEst| m, arriostrados al muro cada |Separacion| m de altura.
Placa: una placa de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| entre muro y placa.
Espesor final: |EspesorFinal| cm desde la cara del muro.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Revestimiento autoportante 70 mm arriostrado

1. DESCRIPCIÓN
Revestimiento autoportante para muros altos: soleras y montantes de |Estructura| mm de acero galvanizado, con montantes cada |SeparacionEst| m, arriostrados al muro con escuadras cada |Separacion| m de altura, y una placa de yeso estándar de |EspesorPlaca| mm. La cavidad lleva |Aislacion|. Espesor final: |EspesorFinal| cm desde la cara del muro.

2. MATERIALES
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Escuadras de chapa galvanizada para arriostrar los montantes al muro.
- Tarugos de nylon de 8 mm con tornillo para fijar las soleras y las escuadras.
- Tornillos T1 de 13 mm para unir los perfiles y tornillos T2 de 25 mm para fijar las placas.
- Banda selladora de espuma bajo las soleras.
- |Aislacion| de espesor, en rollos.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. PREPARACIÓN Y ESTRUCTURA
Trazar en piso y losa la línea de la cara terminada, dejando 1 cm entre el muro y los montantes. Fijar las soleras sobre banda selladora con tarugos cada 0,60 m y a 0,05 m de cada extremo, y los montantes de arranque contra los muros laterales con tarugos cada 0,60 m.
Colocar los montantes dentro de las soleras cada |SeparacionEst| m, aplomados, y unirlos a ellas con un tornillo T1 en cada ala. Arriostrar cada montante al muro con escuadras fijadas con tarugos cada |Separacion| m de altura, sin forzar el aplomado.
Colocar la lana mineral entre los montantes, sin huecos ni compresiones, antes de cerrar con placas.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, separadas 1 cm del piso, con los bordes rebajados unidos sobre el eje de un perfil. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada perfil, a 1 cm del canto, sin romper el papel.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha y lijar; masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras. La superficie queda lista para pintar.

6. OBSERVACIONES
- En muros exteriores colocar una barrera de vapor del lado del ambiente calefaccionado cuando el cálculo higrotérmico lo indique.
- Los elementos pesados se fijan a refuerzos colocados antes de cerrar con placas, o directamente al muro con anclajes pasantes.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (105,
'Cómputo de materiales para: Revestimiento autoportante 70 mm arriostrado
Detalle Nº 105
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas ni las cantoneras: ajústelos según los planos.');

-- 106. Placa estándar adherida al muro
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (106, 'Placa estándar adherida al muro',
'Fijación: adhesivo en pelotones cada |SeparacionEst| m, sin estructura metálica.
Placa: una placa de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: sin lana mineral.
Espesor final: |EspesorFinal| cm desde la cara del muro.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Placa estándar adherida al muro

1. DESCRIPCIÓN
Revestimiento de placa de yeso estándar de |EspesorPlaca| mm adherida directamente al muro con adhesivo para placas, aplicado en pelotones cada |SeparacionEst| m. No lleva estructura metálica. Espesor final: |EspesorFinal| cm desde la cara del muro.

2. MATERIALES
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Adhesivo en polvo para placas de yeso, en bolsas de 25 kg, preparado con agua limpia.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. PREPARACIÓN Y ESTRUCTURA
El muro debe estar seco, limpio, sin partes flojas, pinturas ni desplomes mayores a 1 cm. Trazar en el piso la línea de la cara terminada.
Preparar el adhesivo con agua limpia hasta una consistencia pastosa. Aplicarlo sobre el dorso de la placa en pelotones de 10 cm de diámetro cada |SeparacionEst| m, y en una faja continua en todo el perímetro de la placa.

4. COLOCACIÓN DE LAS PLACAS
Presentar la placa separada 1 cm del piso, con cuñas, y presionarla contra el muro con una regla hasta dejarla aplomada y alineada con la línea trazada. Colocar las placas contiguas a tope, con los bordes rebajados enfrentados. No tratar las juntas hasta que el adhesivo haya fraguado (24 horas como mínimo).

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha y lijar suavemente. Proteger las aristas salientes con cantoneras. La superficie queda lista para pintar.

6. OBSERVACIONES
- No apto para muros con humedad ni para locales húmedos. Para muros desplomados o con instalaciones a embutir elija un revestimiento sobre estructura.
- Altura máxima: 2,60 m. En muros de más de 2,40 m la faja superior se completa con recortes de placa, alternando la junta horizontal entre placas vecinas; para muros más altos elija un revestimiento sobre estructura.
- Los elementos pesados se fijan directamente al muro con anclajes que atraviesan la placa.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (106,
'Cómputo de materiales para: Placa estándar adherida al muro
Detalle Nº 106
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Adhesivo: se computan 4 kg por m², el término medio entre 3 y 5 kg; en muros muy irregulares el consumo llega al máximo.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas ni las cantoneras: ajústelos según los planos.');

-- 107. Revestimiento autoportante 70 mm - placa RH
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (107, 'Revestimiento autoportante 70 mm - placa RH',
'Estructura: soleras y montantes de |Estructura| mm cada |SeparacionEst| m, independientes del muro.
Placa: una placa de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: sin lana mineral.
Espesor final: |EspesorFinal| cm desde la cara del muro.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Revestimiento autoportante 70 mm - placa RH

1. DESCRIPCIÓN
Revestimiento autoportante de construcción en seco: soleras y montantes de |Estructura| mm de acero galvanizado, con montantes cada |SeparacionEst| m, separados 1 cm del muro y sin contacto con él, y una placa de yeso resistente a la humedad (RH) de |EspesorPlaca| mm, para baños y cocinas con muchas instalaciones. Espesor final: |EspesorFinal| cm desde la cara del muro.

2. MATERIALES
- Placas de yeso resistentes a la humedad (RH) de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Tarugos de nylon de 8 mm con tornillo para fijar las soleras y los montantes de arranque.
- Tornillos T1 de 13 mm para unir los perfiles y tornillos T2 de 25 mm para fijar las placas.
- Banda selladora de espuma bajo las soleras.
- Sellador elástico para la junta inferior y membrana impermeable cementicia para las zonas de salpicado.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. PREPARACIÓN Y ESTRUCTURA
Trazar en piso y losa la línea de la cara terminada, dejando 1 cm entre el muro y los montantes. Fijar las soleras sobre banda selladora con tarugos cada 0,60 m y a 0,05 m de cada extremo, y los montantes de arranque contra los muros laterales con tarugos cada 0,60 m.
Colocar los montantes dentro de las soleras cada |SeparacionEst| m, aplomados, y unirlos a ellas con un tornillo T1 en cada ala. Los montantes no tocan el muro: así el revestimiento no transmite los ruidos ni la humedad del muro.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, separadas 1 cm del piso, con los bordes rebajados unidos sobre el eje de un perfil. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada perfil, a 1 cm del canto, sin romper el papel.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha y lijar; masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras. La superficie queda lista para pintar o para recibir revestimiento cerámico.

6. OBSERVACIONES
- Por su cámara de 70 mm, pasan las cañerías de agua y desagüe y las cajas eléctricas sin picar el muro. Altura máxima sin arriostrar: 3,00 m.
- En las zonas de salpicado directo aplicar membrana impermeable cementicia sobre la placa RH antes del revestimiento cerámico, y sellar la junta inferior con sellador elástico.
- Los elementos pesados se fijan a refuerzos colocados antes de cerrar con placas, o directamente al muro con anclajes pasantes.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (107,
'Cómputo de materiales para: Revestimiento autoportante 70 mm - placa RH
Detalle Nº 107
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Membrana cementicia: se computa un cuarto de la superficie como zona de salpicado, con dos manos de 1,5 kg/m²; ajústela a las duchas y mesadas del proyecto.
Las soleras y sus fijaciones se computan con la longitud del revestimiento, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas ni las cantoneras: ajústelos según los planos.');

-- 108. Revestimiento sobre perfiles CD con lana mineral
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (108, 'Revestimiento sobre perfiles CD con lana mineral',
'Estructura: perfiles CD de |Estructura| mm cada |SeparacionEst| m, sobre anclajes directos cada |Separacion| m como máximo.
Placa: una placa de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| entre el muro y los perfiles.
Espesor final: |EspesorFinal| cm desde la cara del muro.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Revestimiento sobre perfiles CD con lana mineral

1. DESCRIPCIÓN
Revestimiento de construcción en seco para muros existentes, formado por perfiles CD de 60 x |Estructura| mm de acero galvanizado, colocados cada |SeparacionEst| m y fijados al muro con anclajes directos largos cada |Separacion| m como máximo, que los separan 5 cm del muro, con |Aislacion| en esa cámara, y una placa de yeso estándar de |EspesorPlaca| mm. Espesor final: |EspesorFinal| cm desde la cara del muro.

2. MATERIALES
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Perfiles CD de 60 x |Estructura| mm y perfiles UD de 28 x 27 mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Anclajes directos largos de chapa galvanizada para perfil CD, que dejan 5 cm entre el muro y el perfil.
- |Aislacion| de espesor, en rollos, entre el muro y los perfiles.
- Tarugos de nylon de 8 mm con tornillo para fijar los anclajes y los perfiles UD.
- Tornillos T1 de 13 mm para unir los anclajes a los perfiles y tornillos T2 de 25 mm para fijar las placas.
- Banda selladora de espuma bajo los perfiles UD.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. PREPARACIÓN Y ESTRUCTURA
Verificar que el muro esté sano y seco; resolver antes cualquier filtración o humedad. Trazar en piso y losa la línea de la cara terminada y fijar los perfiles UD sobre banda selladora con tarugos cada 0,60 m.
Marcar los ejes de los perfiles cada |SeparacionEst| m y fijar sobre ellos los anclajes directos con tarugos, cada |Separacion| m como máximo. Colocar la lana mineral contra el muro, atravesada por los anclajes, sin huecos entre paños. Encastrar los perfiles CD en los perfiles UD, aplomarlos con regla y nivel y unirlos a los anclajes con dos tornillos T1; doblar hacia atrás las alas sobrantes de los anclajes.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, separadas 1 cm del piso, con los bordes rebajados unidos sobre el eje de un perfil. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada perfil, a 1 cm del canto, sin romper el papel.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha y lijar; masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras. La superficie queda lista para pintar.

6. OBSERVACIONES
- La lana mejora la aislación térmica de muros exteriores y la acústica de medianeras; en muros exteriores fríos consulte la barrera de vapor del lado de la placa.
- La cámara entre muro y placa admite cañerías y cajas eléctricas de poca profundidad.
- Los elementos pesados se fijan a refuerzos colocados antes de cerrar con placas, o directamente al muro con anclajes pasantes.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (108,
'Cómputo de materiales para: Revestimiento sobre perfiles CD con lana mineral
Detalle Nº 108
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas ni las cantoneras: ajústelos según los planos.');

-- 201. Cielorraso suspendido - placa estándar 12,5 mm
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (201, 'Cielorraso suspendido - placa estándar 12,5 mm',
'Estructura: perfiles CD de 60 x |Estructura| mm en un nivel; secundarios cada 0,40 m.
Suspensión: cuelgues regulables cada 1,20 m como máximo.
Perímetro: perfil UD de 28 x 27 mm.
Placa: estándar de |EspesorPlaca| mm.
Espesor final: |EspesorFinal| cm (perfilería y placa).
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Cielorraso suspendido - placa estándar 12,5 mm

1. DESCRIPCIÓN
Cielorraso de junta tomada suspendido, con estructura de un nivel: perfiles CD de 60 x |Estructura| mm de acero galvanizado, portantes cada 1,20 m y secundarios cada 0,40 m unidos a ellos con conectores de un nivel, colgados de la losa o del techo con cuelgues regulables cada 1,20 m como máximo, y una placa de yeso estándar de |EspesorPlaca| mm. Espesor final de perfilería y placa: |EspesorFinal| cm.

2. MATERIALES
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Perfiles CD de 60 x |Estructura| mm y perfiles UD perimetrales de 28 x 27 mm, de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Cuelgues regulables de varilla de 6 mm con resorte de ajuste, fijados a la losa con anclajes metálicos de expansión de 6 mm.
- Conectores de un nivel para perfil CD y uniones para empalmar los perfiles.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para las placas.
- Cinta de papel microperforada y masilla lista para usar.

3. ESTRUCTURA
Trazar el nivel del cielorraso en todo el perímetro con nivel láser o manguera y fijar el perfil UD a los muros con anclajes cada 0,60 m.
Fijar los cuelgues a la losa cada 1,20 m como máximo en ambos sentidos. Colgar los perfiles CD portantes, apoyar sus extremos en el perfil UD y nivelarlos con los resortes de los cuelgues. Colocar los perfiles CD secundarios cada 0,40 m, perpendiculares a los portantes y al mismo nivel, unidos con conectores de un nivel.
Los empalmes de perfiles CD se hacen con uniones y se alternan entre perfiles vecinos. Las luminarias, ventiladores y equipos pesados se cuelgan de la losa con fijaciones propias, nunca de la placa.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas con su lado largo perpendicular a los perfiles que las reciben, con las juntas de testa desplazadas como mínimo 0,40 m entre filas vecinas. Atornillarlas con tornillos T2 de 25 mm cada 0,17 m, a 1 cm del canto, empezando por el centro de la placa y sin romper el papel. Dejar 5 mm entre las placas y los muros.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha, lijar y masillar las cabezas de los tornillos. El encuentro con los muros se resuelve con buña perimetral o con cinta y masilla.

6. OBSERVACIONES
- Prever tapas de inspección para llaves, cajas de paso y equipos ubicados en el entretecho.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (201,
'Cómputo de materiales para: Cielorraso suspendido - placa estándar 12,5 mm
Detalle Nº 201
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
El perfil perimetral UD y sus anclajes se computan con el perímetro del local, escrito o estimado, sin descontar las aberturas para luminarias y tapas de inspección. Verifíquelo según los planos.');

-- 202. Cielorraso suspendido - placa estándar 9,5 mm
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (202, 'Cielorraso suspendido - placa estándar 9,5 mm',
'Estructura: perfiles CD de 60 x |Estructura| mm en un nivel; secundarios cada 0,40 m.
Suspensión: cuelgues regulables cada 1,20 m como máximo.
Perímetro: perfil UD de 28 x 27 mm.
Placa: estándar de |EspesorPlaca| mm.
Espesor final: |EspesorFinal| cm (perfilería y placa).
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Cielorraso suspendido - placa estándar 9,5 mm

1. DESCRIPCIÓN
Cielorraso de junta tomada suspendido, con estructura de un nivel: perfiles CD de 60 x |Estructura| mm de acero galvanizado, portantes cada 1,20 m y secundarios cada 0,40 m unidos a ellos con conectores de un nivel, colgados de la losa o del techo con cuelgues regulables cada 1,20 m como máximo, y una placa de yeso estándar de |EspesorPlaca| mm. Espesor final de perfilería y placa: |EspesorFinal| cm.

2. MATERIALES
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Perfiles CD de 60 x |Estructura| mm y perfiles UD perimetrales de 28 x 27 mm, de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Cuelgues regulables de varilla de 6 mm con resorte de ajuste, fijados a la losa con anclajes metálicos de expansión de 6 mm.
- Conectores de un nivel para perfil CD y uniones para empalmar los perfiles.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para las placas.
- Cinta de papel microperforada y masilla lista para usar.

3. ESTRUCTURA
Trazar el nivel del cielorraso en todo el perímetro con nivel láser o manguera y fijar el perfil UD a los muros con anclajes cada 0,60 m.
Fijar los cuelgues a la losa cada 1,20 m como máximo en ambos sentidos. Colgar los perfiles CD portantes, apoyar sus extremos en el perfil UD y nivelarlos con los resortes de los cuelgues. Colocar los perfiles CD secundarios cada 0,40 m, perpendiculares a los portantes y al mismo nivel, unidos con conectores de un nivel.
Los empalmes de perfiles CD se hacen con uniones y se alternan entre perfiles vecinos. Las luminarias, ventiladores y equipos pesados se cuelgan de la losa con fijaciones propias, nunca de la placa.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas con su lado largo perpendicular a los perfiles que las reciben, con las juntas de testa desplazadas como mínimo 0,40 m entre filas vecinas. Atornillarlas con tornillos T2 de 25 mm cada 0,17 m, a 1 cm del canto, empezando por el centro de la placa y sin romper el papel. Dejar 5 mm entre las placas y los muros.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha, lijar y masillar las cabezas de los tornillos. El encuentro con los muros se resuelve con buña perimetral o con cinta y masilla.

6. OBSERVACIONES
- Prever tapas de inspección para llaves, cajas de paso y equipos ubicados en el entretecho.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (202,
'Cómputo de materiales para: Cielorraso suspendido - placa estándar 9,5 mm
Detalle Nº 202
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
El perfil perimetral UD y sus anclajes se computan con el perímetro del local, escrito o estimado, sin descontar las aberturas para luminarias y tapas de inspección. Verifíquelo según los planos.');

-- 203. Cielorraso de dos niveles - placa 12,5 mm
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (203, 'Cielorraso de dos niveles - placa 12,5 mm',
'Estructura: perfiles CD de 60 x |Estructura| mm en dos niveles; primarios cada 1,00 m y secundarios cada 0,40 m.
Suspensión: cuelgues regulables cada 0,80 m sobre los primarios.
Perímetro: perfil UD de 28 x 27 mm.
Placa: estándar de |EspesorPlaca| mm.
Espesor final: |EspesorFinal| cm (perfilería y placa).
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Cielorraso de dos niveles - placa 12,5 mm

1. DESCRIPCIÓN
Cielorraso de junta tomada suspendido, con estructura de dos niveles: perfiles CD de 60 x |Estructura| mm de acero galvanizado, primarios cada 1,00 m colgados con cuelgues regulables cada 0,80 m y secundarios cada 0,40 m unidos por debajo con conectores de dos niveles, y una placa de yeso estándar de |EspesorPlaca| mm. Espesor final de perfilería y placa: |EspesorFinal| cm.

2. MATERIALES
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Perfiles CD de 60 x |Estructura| mm y perfiles UD perimetrales de 28 x 27 mm, de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Cuelgues regulables de varilla de 6 mm con resorte de ajuste, fijados a la losa con anclajes metálicos de expansión de 6 mm.
- Conectores de dos niveles para perfil CD y uniones para empalmar los perfiles.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para las placas.
- Cinta de papel microperforada y masilla lista para usar.

3. ESTRUCTURA
Trazar el nivel del cielorraso en todo el perímetro con nivel láser o manguera y fijar el perfil UD a los muros con anclajes cada 0,60 m.
Fijar los cuelgues a la losa o a la estructura del techo cada 0,80 m a lo largo de cada perfil primario. Colgar los perfiles CD primarios cada 1,00 m y nivelarlos. Colgar por debajo, con conectores de dos niveles, los perfiles CD secundarios cada 0,40 m, perpendiculares a los primarios, con sus extremos apoyados en el perfil UD.
Los empalmes de perfiles CD se hacen con uniones y se alternan entre perfiles vecinos. Las luminarias, ventiladores y equipos pesados se cuelgan de la losa con fijaciones propias, nunca de la placa.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas con su lado largo perpendicular a los perfiles que las reciben, con las juntas de testa desplazadas como mínimo 0,40 m entre filas vecinas. Atornillarlas con tornillos T2 de 25 mm cada 0,17 m, a 1 cm del canto, empezando por el centro de la placa y sin romper el papel. Dejar 5 mm entre las placas y los muros.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha, lijar y masillar las cabezas de los tornillos. El encuentro con los muros se resuelve con buña perimetral o con cinta y masilla.

6. OBSERVACIONES
- Bajo techos de madera o metálicos, los cuelgues se fijan a la estructura del techo, nunca a la cubierta.
- Prever tapas de inspección para llaves, cajas de paso y equipos ubicados en el entretecho.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (203,
'Cómputo de materiales para: Cielorraso de dos niveles - placa 12,5 mm
Detalle Nº 203
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
El perfil perimetral UD y sus anclajes se computan con el perímetro del local, escrito o estimado, sin descontar las aberturas para luminarias y tapas de inspección. Verifíquelo según los planos.');

-- 204. Cielorraso aplicado bajo losa - placa 12,5 mm
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (204, 'Cielorraso aplicado bajo losa - placa 12,5 mm',
'Estructura: perfiles CD de 60 x |Estructura| mm cada 0,50 m.
Fijación: anclajes directos a la losa cada 1,00 m.
Perímetro: perfil UD de 28 x 27 mm.
Placa: estándar de |EspesorPlaca| mm.
Espesor final: |EspesorFinal| cm (perfilería y placa).
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Cielorraso aplicado bajo losa - placa 12,5 mm

1. DESCRIPCIÓN
Cielorraso de junta tomada aplicado bajo losa: perfiles CD de 60 x |Estructura| mm de acero galvanizado cada 0,50 m, fijados a la losa con anclajes directos cada 1,00 m, y una placa de yeso estándar de |EspesorPlaca| mm. Espesor final de perfilería y placa: |EspesorFinal| cm.

2. MATERIALES
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Perfiles CD de 60 x |Estructura| mm y perfiles UD perimetrales de 28 x 27 mm, de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Anclajes directos de chapa galvanizada para perfil CD, fijados a la losa con anclajes metálicos de expansión de 6 mm y unidos al perfil con tornillos T1 de 13 mm.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para las placas.
- Cinta de papel microperforada y masilla lista para usar.

3. ESTRUCTURA
Trazar el nivel del cielorraso en todo el perímetro con nivel láser o manguera y fijar el perfil UD a los muros con anclajes cada 0,60 m.
Marcar en la losa los ejes de los perfiles cada 0,50 m y fijar los anclajes directos cada 1,00 m. Encastrar los perfiles CD en los perfiles UD, nivelarlos con regla y unirlos a los anclajes con dos tornillos T1; doblar hacia arriba las alas sobrantes de los anclajes.
Los empalmes de perfiles CD se hacen con uniones y se alternan entre perfiles vecinos. Las luminarias, ventiladores y equipos pesados se cuelgan de la losa con fijaciones propias, nunca de la placa.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas con su lado largo perpendicular a los perfiles que las reciben, con las juntas de testa desplazadas como mínimo 0,40 m entre filas vecinas. Atornillarlas con tornillos T2 de 25 mm cada 0,17 m, a 1 cm del canto, empezando por el centro de la placa y sin romper el papel. Dejar 5 mm entre las placas y los muros.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha, lijar y masillar las cabezas de los tornillos. El encuentro con los muros se resuelve con buña perimetral o con cinta y masilla.

6. OBSERVACIONES
- La losa debe estar seca y firme; los anclajes directos permiten salvar imperfecciones de hasta 2 cm.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (204,
'Cómputo de materiales para: Cielorraso aplicado bajo losa - placa 12,5 mm
Detalle Nº 204
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
El perfil perimetral UD y sus anclajes se computan con el perímetro del local, escrito o estimado, sin descontar las aberturas para luminarias y tapas de inspección. Verifíquelo según los planos.');

-- 205. Cielorraso suspendido - placa RH 12,5 mm
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (205, 'Cielorraso suspendido - placa RH 12,5 mm',
'Estructura: perfiles CD de 60 x |Estructura| mm en un nivel; secundarios cada 0,40 m.
Suspensión: cuelgues regulables cada 1,20 m como máximo.
Perímetro: perfil UD de 28 x 27 mm.
Placa: resistente a la humedad (RH) de |EspesorPlaca| mm.
Espesor final: |EspesorFinal| cm (perfilería y placa).
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Cielorraso suspendido - placa RH 12,5 mm

1. DESCRIPCIÓN
Cielorraso de junta tomada suspendido, con estructura de un nivel: perfiles CD de 60 x |Estructura| mm de acero galvanizado, portantes cada 1,20 m y secundarios cada 0,40 m unidos a ellos con conectores de un nivel, colgados de la losa o del techo con cuelgues regulables cada 1,20 m como máximo, y una placa de yeso resistente a la humedad (RH) de |EspesorPlaca| mm. Espesor final de perfilería y placa: |EspesorFinal| cm.

2. MATERIALES
- Placas de yeso resistente a la humedad (RH) de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Perfiles CD de 60 x |Estructura| mm y perfiles UD perimetrales de 28 x 27 mm, de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Cuelgues regulables de varilla de 6 mm con resorte de ajuste, fijados a la losa con anclajes metálicos de expansión de 6 mm.
- Conectores de un nivel para perfil CD y uniones para empalmar los perfiles.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para las placas.
- Cinta de papel microperforada y masilla lista para usar.

3. ESTRUCTURA
Trazar el nivel del cielorraso en todo el perímetro con nivel láser o manguera y fijar el perfil UD a los muros con anclajes cada 0,60 m.
Fijar los cuelgues a la losa cada 1,20 m como máximo en ambos sentidos. Colgar los perfiles CD portantes, apoyar sus extremos en el perfil UD y nivelarlos con los resortes de los cuelgues. Colocar los perfiles CD secundarios cada 0,40 m, perpendiculares a los portantes y al mismo nivel, unidos con conectores de un nivel.
Los empalmes de perfiles CD se hacen con uniones y se alternan entre perfiles vecinos. Las luminarias, ventiladores y equipos pesados se cuelgan de la losa con fijaciones propias, nunca de la placa.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas con su lado largo perpendicular a los perfiles que las reciben, con las juntas de testa desplazadas como mínimo 0,40 m entre filas vecinas. Atornillarlas con tornillos T2 de 25 mm cada 0,17 m, a 1 cm del canto, empezando por el centro de la placa y sin romper el papel. Dejar 5 mm entre las placas y los muros.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha, lijar y masillar las cabezas de los tornillos. El encuentro con los muros se resuelve con buña perimetral o con cinta y masilla.

6. OBSERVACIONES
- Ventilar el entretecho y el local: la placa RH resiste la humedad ambiente, no el agua directa. Terminar con pintura apta para locales húmedos.
- Prever tapas de inspección para llaves, cajas de paso y equipos ubicados en el entretecho.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (205,
'Cómputo de materiales para: Cielorraso suspendido - placa RH 12,5 mm
Detalle Nº 205
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
El perfil perimetral UD y sus anclajes se computan con el perímetro del local, escrito o estimado, sin descontar las aberturas para luminarias y tapas de inspección. Verifíquelo según los planos.');

-- 206. Cielorraso de dos niveles - placa RF 15 mm
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (206, 'Cielorraso de dos niveles - placa RF 15 mm',
'Estructura: perfiles CD de 60 x |Estructura| mm en dos niveles; primarios cada 1,00 m y secundarios cada 0,40 m.
Suspensión: cuelgues regulables cada 0,80 m sobre los primarios.
Perímetro: perfil UD de 28 x 27 mm.
Placa: resistente al fuego (RF) de |EspesorPlaca| mm.
Espesor final: |EspesorFinal| cm (perfilería y placa).
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Cielorraso de dos niveles - placa RF 15 mm

1. DESCRIPCIÓN
Cielorraso de junta tomada suspendido, con estructura de dos niveles: perfiles CD de 60 x |Estructura| mm de acero galvanizado, primarios cada 1,00 m colgados con cuelgues regulables cada 0,80 m y secundarios cada 0,40 m unidos por debajo con conectores de dos niveles, y una placa de yeso resistente al fuego (RF) de |EspesorPlaca| mm. Espesor final de perfilería y placa: |EspesorFinal| cm.

2. MATERIALES
- Placas de yeso resistente al fuego (RF) de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Perfiles CD de 60 x |Estructura| mm y perfiles UD perimetrales de 28 x 27 mm, de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Cuelgues regulables de varilla de 6 mm con resorte de ajuste, fijados a la losa con anclajes metálicos de expansión de 6 mm.
- Conectores de dos niveles para perfil CD y uniones para empalmar los perfiles.
- Tornillos T2 de 35 mm (cabeza trompeta, punta aguja) para las placas.
- Sellador intumescente para los encuentros con los muros, en un cordón de 10 mm de ancho por 5 mm de profundidad: con esa junta un cartucho de 300 ml rinde 6 m, que es lo que se computa.
- Cinta de papel microperforada y masilla lista para usar.

3. ESTRUCTURA
Trazar el nivel del cielorraso en todo el perímetro con nivel láser o manguera y fijar el perfil UD a los muros con anclajes cada 0,60 m.
Fijar los cuelgues a la losa o a la estructura del techo cada 0,80 m a lo largo de cada perfil primario. Colgar los perfiles CD primarios cada 1,00 m y nivelarlos. Colgar por debajo, con conectores de dos niveles, los perfiles CD secundarios cada 0,40 m, perpendiculares a los primarios, con sus extremos apoyados en el perfil UD.
Los empalmes de perfiles CD se hacen con uniones y se alternan entre perfiles vecinos. Las luminarias, ventiladores y equipos pesados se cuelgan de la losa con fijaciones propias, nunca de la placa.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas con su lado largo perpendicular a los perfiles que las reciben, con las juntas de testa desplazadas como mínimo 0,40 m entre filas vecinas. Atornillarlas con tornillos T2 de 35 mm cada 0,17 m, a 1 cm del canto, empezando por el centro de la placa y sin romper el papel. Dejar 5 mm entre las placas y los muros.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha, lijar y masillar las cabezas de los tornillos. El encuentro con los muros se resuelve con buña perimetral o con cinta y masilla.

6. OBSERVACIONES
- Para conservar la resistencia al fuego no reemplazar la placa RF por estándar, sellar los encuentros con muros con sellador intumescente y proteger las luminarias embutidas y las tapas de inspección con elementos de igual resistencia.
- Bajo techos de madera o metálicos, los cuelgues se fijan a la estructura del techo, nunca a la cubierta.
- Prever tapas de inspección para llaves, cajas de paso y equipos ubicados en el entretecho.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (206,
'Cómputo de materiales para: Cielorraso de dos niveles - placa RF 15 mm
Detalle Nº 206
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
El perfil perimetral UD, sus anclajes y el sellador intumescente se computan con el perímetro del local, escrito o estimado, sin descontar las aberturas para luminarias y tapas de inspección. Verifíquelo según los planos.');

-- 207. Cielorraso bajo techo liviano con lana mineral
-- Los cuelgues van a correas de chapa con tornillos punta mecha (la punta aguja no las perfora); con correas de
-- madera, tornillos para madera en la misma cantidad, como dice el cierre del cómputo.
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (207, 'Cielorraso bajo techo liviano con lana mineral',
'Estructura: perfiles CD de 60 x |Estructura| mm en un nivel; secundarios cada 0,40 m.
Suspensión: cuelgues regulables cada 1,20 m como máximo, fijados a las correas del techo.
Aislación: lana mineral de 50 mm con foil de aluminio sobre las placas.
Perímetro: perfil UD de 28 x 27 mm.
Placa: estándar de |EspesorPlaca| mm.
Espesor final: |EspesorFinal| cm (perfilería y placa).
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Cielorraso bajo techo liviano con lana mineral

1. DESCRIPCIÓN
Cielorraso de junta tomada suspendido, con estructura de un nivel: perfiles CD de 60 x |Estructura| mm de acero galvanizado, portantes cada 1,20 m y secundarios cada 0,40 m unidos a ellos con conectores de un nivel, colgados de las correas de un techo de chapa o tejas con cuelgues regulables cada 1,20 m como máximo, una placa de yeso estándar de |EspesorPlaca| mm y lana mineral de 50 mm con foil de aluminio apoyada sobre las placas. Espesor final de perfilería y placa: |EspesorFinal| cm.

2. MATERIALES
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Perfiles CD de 60 x |Estructura| mm y perfiles UD perimetrales de 28 x 27 mm, de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m.
- Cuelgues regulables de varilla de 6 mm con resorte de ajuste, fijados a las correas metálicas con dos tornillos T1 punta mecha de 13 mm: la punta aguja no perfora la chapa de una correa. A correas de madera se fijan con dos tornillos para madera de 5 x 40 mm, que reemplazan a los T1 en la misma cantidad.
- Anclajes metálicos de expansión de 6 mm para fijar el perfil UD a los muros.
- Lana mineral de 50 mm con foil de aluminio, en rollos de 1,20 x 12 m.
- Conectores de un nivel para perfil CD y uniones para empalmar los perfiles.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para las placas.
- Cinta de papel microperforada y masilla lista para usar.

3. ESTRUCTURA
Trazar el nivel del cielorraso en todo el perímetro con nivel láser o manguera y fijar el perfil UD a los muros con anclajes cada 0,60 m.
Fijar los cuelgues a las correas cada 1,20 m como máximo en ambos sentidos; donde las correas estén más separadas, colocar un perfil CD de reparto atornillado a ellas. Colgar los perfiles CD portantes, apoyar sus extremos en el perfil UD y nivelarlos con los resortes de los cuelgues. Colocar los perfiles CD secundarios cada 0,40 m, perpendiculares a los portantes y al mismo nivel, unidos con conectores de un nivel.
Los empalmes de perfiles CD se hacen con uniones y se alternan entre perfiles vecinos. Las luminarias, ventiladores y equipos pesados se cuelgan de las correas con fijaciones propias, nunca de la placa.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas con su lado largo perpendicular a los perfiles que las reciben, con las juntas de testa desplazadas como mínimo 0,40 m entre filas vecinas. Atornillarlas con tornillos T2 de 25 mm cada 0,17 m, a 1 cm del canto, empezando por el centro de la placa y sin romper el papel. Dejar 5 mm entre las placas y los muros. A medida que se cierra el cielorraso, tender la lana sobre las placas con el foil hacia abajo (del lado del local), con los rollos a tope y sin huecos.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha, lijar y masillar las cabezas de los tornillos. El encuentro con los muros se resuelve con buña perimetral o con cinta y masilla.

6. OBSERVACIONES
- Ventilar el entretecho entre la lana y la cubierta para que no condense agua bajo la chapa.
- Prever tapas de inspección para llaves, cajas de paso y equipos ubicados en el entretecho.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (207,
'Cómputo de materiales para: Cielorraso bajo techo liviano con lana mineral
Detalle Nº 207
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
La lana lleva un 5 % de desperdicio. El perfil perimetral UD y sus anclajes se computan con el perímetro del local, escrito o estimado, sin descontar las aberturas para luminarias y tapas de inspección. Verifíquelo según los planos.
Los tornillos T1 punta mecha son los de los cuelgues a correas metálicas, dos por cuelgue; si las correas son de madera, pida en su lugar la misma cantidad de tornillos para madera de 5 x 40 mm.');

-- 208. Cielorraso suspendido con montantes de 35 mm
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (208, 'Cielorraso suspendido con montantes de 35 mm',
'Estructura: montantes de |Estructura| mm cada 0,40 m bajo maestras de montante cada 1,20 m.
Suspensión: velas rígidas de montante de |Estructura| mm cada 1,00 m sobre cada maestra.
Perímetro: solera de |Estructura| mm.
Placa: estándar de |EspesorPlaca| mm.
Espesor final: |EspesorFinal| cm (perfilería y placa).
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Cielorraso suspendido con montantes de 35 mm

1. DESCRIPCIÓN
Cielorraso de junta tomada suspendido, con la perfilería de las paredes: montantes de |Estructura| mm de acero galvanizado cada 0,40 m, atornillados bajo vigas maestras de montante cada 1,20 m, colgadas de la losa con velas rígidas de montante cada 1,00 m, soleras perimetrales de |Estructura| mm y una placa de yeso estándar de |EspesorPlaca| mm. Espesor final de perfilería y placa: |EspesorFinal| cm.

2. MATERIALES
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m: montantes para la estructura, las maestras y las velas; soleras para el perímetro.
- Anclajes metálicos de expansión de 6 mm para fijar las velas a la losa y las soleras a los muros.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir velas, maestras y montantes.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para las placas.
- Cinta de papel microperforada y masilla lista para usar.

3. ESTRUCTURA
Trazar el nivel del cielorraso en todo el perímetro con nivel láser o manguera y fijar las soleras a los muros con anclajes cada 0,60 m.
Cortar las velas de montante a la altura del entretecho y fijarlas a la losa con un anclaje metálico, cada 1,00 m a lo largo de cada maestra; las maestras, de montante, van cada 1,20 m y se unen a cada vela con dos tornillos T1, niveladas. Debajo, atornillar los montantes cada 0,40 m, perpendiculares a las maestras, con un tornillo T1 en cada cruce y sus extremos dentro de las soleras.
Los montantes se empalman encastrados con un solape de 0,30 m unido con tornillos T1, alternando los empalmes entre montantes vecinos. Las luminarias, ventiladores y equipos pesados se cuelgan de la losa con fijaciones propias, nunca de la placa.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas con su lado largo perpendicular a los perfiles que las reciben, con las juntas de testa desplazadas como mínimo 0,40 m entre filas vecinas. Atornillarlas con tornillos T2 de 25 mm cada 0,17 m, a 1 cm del canto, empezando por el centro de la placa y sin romper el papel. Dejar 5 mm entre las placas y los muros.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha, lijar y masillar las cabezas de los tornillos. El encuentro con los muros se resuelve con buña perimetral o con cinta y masilla.

6. OBSERVACIONES
- Las velas rígidas no admiten regulación después de fijadas: nivelar las maestras antes de atornillarlas.
- Prever tapas de inspección para llaves, cajas de paso y equipos ubicados en el entretecho.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (208,
'Cómputo de materiales para: Cielorraso suspendido con montantes de 35 mm
Detalle Nº 208
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las velas se computan para un entretecho de 0,50 m (una barra de montante da cinco velas); con entretechos mayores aumentan. La solera perimetral y sus anclajes se computan con el perímetro del local, escrito o estimado, sin descontar las aberturas para luminarias y tapas de inspección. Verifíquelo según los planos.');

-- 301. Cielorraso desmontable 0,61 x 0,61 m
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (301, 'Cielorraso desmontable 0,61 x 0,61 m',
'Perfilería: T vista de 24 mm, de acero galvanizado prepintado blanco.
Modulación: |Modulacion|.
Placas: yeso de 9,5 mm, apoyadas sobre la perfilería.
Suspensión: cuelgues de alambre galvanizado cada 1,20 m.
Perímetro: ángulo de chapa prepintada.',
'ESPECIFICACIÓN TÉCNICA
Cielorraso desmontable 0,61 x 0,61 m

1. DESCRIPCIÓN
Cielorraso desmontable de placas de yeso de 9,5 mm, apoyadas sobre perfilería T vista de acero galvanizado prepintado blanco, con modulación de |Modulacion|. Las placas se retiran sin herramientas y dan acceso al entretecho.

2. MATERIALES
- Placas de yeso de 9,5 mm de |Modulacion|, con terminación pintada en la cara vista.
- Perfiles principales T de 24 mm en barras de 3,66 m y travesaños T de 24 mm de 1,22 m y de 0,61 m.
- Ángulo perimetral de chapa prepintada en barras de 3,05 m.
- Cuelgues de alambre galvanizado con regulador, fijados a la losa con anclajes metálicos de expansión de 6 mm.

3. ESTRUCTURA
Trazar el nivel del cielorraso en todo el perímetro y fijar el ángulo perimetral con tarugos cada 0,40 m. Replantear la modulación desde el centro del local para que los recortes perimetrales de ambos lados sean iguales y mayores que media placa.
Fijar los cuelgues a la losa cada 1,20 m a lo largo de cada perfil principal. Colgar los perfiles principales cada 1,22 m y nivelarlos con los reguladores. Encastrar los travesaños de 1,22 m cada 0,61 m, y entre ellos los travesaños de 0,61 m, formando la cuadrícula de |Modulacion|.

4. COLOCACIÓN DE LAS PLACAS
Apoyar las placas sobre las alas de los perfiles, introduciéndolas en diagonal por la cuadrícula. Cortar las placas perimetrales con trincheta, con el corte hacia el ángulo perimetral. Manipular las placas con guantes limpios.

5. OBSERVACIONES
- Las luminarias y rejillas del tamaño del módulo (|Modulacion|) ocupan su lugar y se cuelgan con cuelgues propios; la perfilería no recibe cargas adicionales.
- No colocar el cielorraso hasta terminar los trabajos húmedos del local y cerrar los vanos exteriores.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (301,
'Cómputo de materiales para: Cielorraso desmontable 0,61 x 0,61 m
Detalle Nº 301
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Desperdicio: las placas incluyen un 5 % para los recortes perimetrales; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
El ángulo perimetral y sus tarugos, 2,5 por metro, se computan con el perímetro del local, escrito o estimado; agregue los recortes de las esquinas.
Un promedio por m² no descuenta las luminarias y rejillas que ocupan módulos enteros.');

-- 302. Cielorraso desmontable 0,61 x 1,22 m
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (302, 'Cielorraso desmontable 0,61 x 1,22 m',
'Perfilería: T vista de 24 mm, de acero galvanizado prepintado blanco.
Modulación: |Modulacion|.
Placas: yeso de 9,5 mm, apoyadas sobre la perfilería.
Suspensión: cuelgues de alambre galvanizado cada 1,20 m.
Perímetro: ángulo de chapa prepintada.',
'ESPECIFICACIÓN TÉCNICA
Cielorraso desmontable 0,61 x 1,22 m

1. DESCRIPCIÓN
Cielorraso desmontable de placas de yeso de 9,5 mm, apoyadas sobre perfilería T vista de acero galvanizado prepintado blanco, con modulación de |Modulacion|. Las placas se retiran sin herramientas y dan acceso al entretecho.

2. MATERIALES
- Placas de yeso de 9,5 mm de |Modulacion|, con terminación pintada en la cara vista.
- Perfiles principales T de 24 mm en barras de 3,66 m y travesaños T de 24 mm de 1,22 m.
- Ángulo perimetral de chapa prepintada en barras de 3,05 m.
- Cuelgues de alambre galvanizado con regulador, fijados a la losa con anclajes metálicos de expansión de 6 mm.

3. ESTRUCTURA
Trazar el nivel del cielorraso en todo el perímetro y fijar el ángulo perimetral con tarugos cada 0,40 m. Replantear la modulación desde el centro del local para que los recortes perimetrales de ambos lados sean iguales y mayores que media placa.
Fijar los cuelgues a la losa cada 1,20 m a lo largo de cada perfil principal. Colgar los perfiles principales cada 1,22 m y nivelarlos con los reguladores. Encastrar los travesaños de 1,22 m cada 0,61 m, formando la cuadrícula de |Modulacion|.

4. COLOCACIÓN DE LAS PLACAS
Apoyar las placas sobre las alas de los perfiles, introduciéndolas en diagonal por la cuadrícula. Cortar las placas perimetrales con trincheta, con el corte hacia el ángulo perimetral. Manipular las placas con guantes limpios.

5. OBSERVACIONES
- Las luminarias y rejillas del tamaño del módulo (|Modulacion|) ocupan su lugar y se cuelgan con cuelgues propios; la perfilería no recibe cargas adicionales.
- No colocar el cielorraso hasta terminar los trabajos húmedos del local y cerrar los vanos exteriores.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (302,
'Cómputo de materiales para: Cielorraso desmontable 0,61 x 1,22 m
Detalle Nº 302
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Desperdicio: las placas incluyen un 5 % para los recortes perimetrales; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
El ángulo perimetral y sus tarugos, 2,5 por metro, se computan con el perímetro del local, escrito o estimado; agregue los recortes de las esquinas.
Un promedio por m² no descuenta las luminarias y rejillas que ocupan módulos enteros.');

-- 303. Cielorraso desmontable vinílico 0,61 x 0,61 m
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (303, 'Cielorraso desmontable vinílico 0,61 x 0,61 m',
'Perfilería: T vista de 24 mm, de acero galvanizado prepintado blanco.
Modulación: |Modulacion|.
Placas: yeso de 9,5 mm con cara vinílica lavable, apoyadas sobre la perfilería.
Suspensión: cuelgues de alambre galvanizado cada 1,20 m.
Perímetro: ángulo de chapa prepintada.',
'ESPECIFICACIÓN TÉCNICA
Cielorraso desmontable vinílico 0,61 x 0,61 m

1. DESCRIPCIÓN
Cielorraso desmontable de placas de yeso de 9,5 mm con cara vinílica lavable, apoyadas sobre perfilería T vista de acero galvanizado prepintado blanco, con modulación de |Modulacion|. Las placas se retiran sin herramientas y dan acceso al entretecho.

2. MATERIALES
- Placas de yeso de 9,5 mm de |Modulacion|, con film vinílico blanco lavable en la cara vista.
- Perfiles principales T de 24 mm en barras de 3,66 m y travesaños T de 24 mm de 1,22 m y de 0,61 m.
- Ángulo perimetral de chapa prepintada en barras de 3,05 m.
- Cuelgues de alambre galvanizado con regulador, fijados a la losa con anclajes metálicos de expansión de 6 mm.

3. ESTRUCTURA
Trazar el nivel del cielorraso en todo el perímetro y fijar el ángulo perimetral con tarugos cada 0,40 m. Replantear la modulación desde el centro del local para que los recortes perimetrales de ambos lados sean iguales y mayores que media placa.
Fijar los cuelgues a la losa cada 1,20 m a lo largo de cada perfil principal. Colgar los perfiles principales cada 1,22 m y nivelarlos con los reguladores. Encastrar los travesaños de 1,22 m cada 0,61 m, y entre ellos los travesaños de 0,61 m, formando la cuadrícula de |Modulacion|.

4. COLOCACIÓN DE LAS PLACAS
Apoyar las placas sobre las alas de los perfiles, introduciéndolas en diagonal por la cuadrícula. Cortar las placas perimetrales con trincheta, con el corte hacia el ángulo perimetral. Manipular las placas con guantes limpios.

5. OBSERVACIONES
- Las luminarias y rejillas del tamaño del módulo (|Modulacion|) ocupan su lugar y se cuelgan con cuelgues propios; la perfilería no recibe cargas adicionales.
- Las placas vinílicas se limpian con paño húmedo y detergente neutro. Ventilar el local para evitar condensaciones sobre las placas.
- No colocar el cielorraso hasta terminar los trabajos húmedos del local y cerrar los vanos exteriores.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (303,
'Cómputo de materiales para: Cielorraso desmontable vinílico 0,61 x 0,61 m
Detalle Nº 303
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Desperdicio: las placas incluyen un 5 % para los recortes perimetrales; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
El ángulo perimetral y sus tarugos, 2,5 por metro, se computan con el perímetro del local, escrito o estimado; agregue los recortes de las esquinas.
Un promedio por m² no descuenta las luminarias y rejillas que ocupan módulos enteros.');

-- 23. Pared doble 150 mm con lana mineral - hasta 8 m
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (23, 'Pared doble 150 mm con lana - hasta 8 m',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: dos por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F60. Aislación acústica: 52 dB.
Juntas: primera capa con masilla; capa exterior con cinta de papel y masilla.',
'ESPECIFICACIÓN TÉCNICA
Pared doble 150 mm con lana - hasta 8 m

1. DESCRIPCIÓN
Pared interior no portante de gran altura, de construcción en seco, formada por una estructura de perfiles de acero galvanizado de |Estructura| mm y dos placas de yeso estándar de |EspesorPlaca| mm en cada cara, con lana mineral en la cavidad. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F60. Aislación acústica: 52 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado; las soleras en barras de 2,60 m y los montantes del largo de la altura de la pared.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm para la primera capa y de 41 mm para la segunda capa (cabeza trompeta, punta aguja).
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque.
- |Aislacion| de espesor, en rollos, colocada entre montantes.
- Banda acústica de espuma bajo las soleras y tras los montantes de arranque.
- Sellador elástico para los encuentros perimetrales.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa o a la estructura del techo con nivel láser. Fijar las soleras inferior y superior sobre banda acústica con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo; la solera superior se fija a una losa, a una viga o a una estructura metálica capaz de recibir el empuje de la pared, nunca a un cielorraso. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con anclajes metálicos cada 0,60 m.
Los montantes se piden del largo de la altura de la pared (por encima de 4,00 m, en largos especiales a pedido del fabricante) y se colocan enteros: en esta pared no se empalman. Las placas de 1,20 x 3,00 m reducen las juntas horizontales, que se desplazan al menos 0,40 m entre placas vecinas.
En los vanos de puertas colocar montantes dobles a cada lado y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1; en vanos de más de 0,90 m, el dintel se refuerza con un montante dentro de la solera.

4. COLOCACIÓN DE LAS PLACAS
Trabajar desde andamios firmes. Colocar la primera capa de placas en posición vertical, separadas 1 cm del piso, atornillada con tornillos T2 de 25 mm cada 0,50 m. La segunda capa se coloca con sus juntas desplazadas como mínimo un montante respecto de las de la primera y se atornilla con tornillos T2 de 41 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, sin romper el papel.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre los montantes, cubriendo toda la cavidad sin huecos, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Las juntas de la primera capa se rellenan con masilla, sin cinta. En la capa exterior, tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas de la capa exterior, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- Para conservar la aislación acústica de 52 dB: no enfrentar cajas eléctricas de una y otra cara y sellar todos los encuentros perimetrales con sellador elástico.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; con cargas de viento (portones abiertos, naves) o alturas mayores consulte a nuestro Departamento Técnico.
- Los elementos pesados se fijan a refuerzos de chapa colocados entre montantes antes de cerrar la pared.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (23,
'Cómputo de materiales para: Pared doble 150 mm con lana - hasta 8 m
Detalle Nº 23
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Las juntas de la primera capa se rellenan con masilla sin cinta: la cinta se computa sólo para la capa exterior de cada cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 24. Pared de doble estructura 70 mm - 60 dB
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (24, 'Pared de doble estructura 70 mm - 60 dB',
'Estructura: dos estructuras independientes de soleras y montantes de |Estructura| mm, separadas 2 cm, montantes cada |Separacion| m.
Placas: dos por cara, de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion|.
Espesor final: |EspesorFinal| cm.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F60. Aislación acústica: 60 dB.
Juntas: primera capa con masilla; capa exterior con cinta de papel y masilla.',
'ESPECIFICACIÓN TÉCNICA
Pared de doble estructura 70 mm - 60 dB

1. DESCRIPCIÓN
Pared divisoria no portante de construcción en seco, formada por dos estructuras independientes de perfiles de acero galvanizado de |Estructura| mm, separadas 2 cm entre sí, cada una con lana mineral de 50 mm, y dos placas de yeso estándar de |EspesorPlaca| mm en cada cara. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F60. Aislación acústica: 60 dB.

2. MATERIALES
- Placas de yeso de |EspesorPlaca| mm estándar; de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado de 0,5 mm, en barras de 2,60 m, 3,00 m y 4,00 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos T2 de 25 mm para la primera capa y de 41 mm para la segunda capa (cabeza trompeta, punta aguja).
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque de las dos estructuras.
- Lana mineral de 50 mm en rollos, una capa entre los montantes de cada estructura.
- Banda acústica de espuma para apoyar las soleras y los montantes perimetrales de ambas estructuras.
- Sellador elástico para los encuentros perimetrales.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. ESTRUCTURA
Replantear la pared en el piso y trasladar la línea a la losa con plomada o nivel láser. Fijar las soleras inferior y superior sobre banda acústica con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. Repetir la segunda estructura paralela a la primera, a 2 cm de ella, sin ninguna unión rígida entre ambas. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque en cada estructura, fijado con anclajes metálicos cada 0,60 m.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes.
En los vanos de puertas colocar montantes dobles a cada lado en cada estructura y un dintel de solera con sus alas cortadas y dobladas, unido con tornillos T1; el marco se fija a una sola de las estructuras.

4. COLOCACIÓN DE LAS PLACAS
Colocar la primera capa de placas en posición vertical, separadas 1 cm del piso, atornillada con tornillos T2 de 25 mm cada 0,50 m. La segunda capa se coloca con sus juntas desplazadas como mínimo un montante respecto de las de la primera y se atornilla con tornillos T2 de 41 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, sin romper el papel.
Antes de cerrar la segunda cara pasar las instalaciones y colocar la lana mineral entre los montantes de cada estructura, sin huecos ni compresiones, sujeta en su parte superior para que no se deslice.

5. TRATAMIENTO DE JUNTAS
Las juntas de la primera capa se rellenan con masilla, sin cinta. En la capa exterior, tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas de la capa exterior, también en las juntas de testa y en los bordes cortados.
Una vez seca, aplicar una mano final de masilla más ancha, lijar suavemente y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas tomadas con masilla. La superficie queda lista para pintar.

6. OBSERVACIONES
- Para conservar la aislación acústica de 60 dB: no enfrentar cajas eléctricas de una y otra cara, sellar todos los encuentros perimetrales con sellador elástico y no unir las dos estructuras entre sí: una sola unión rígida transmite el ruido de una cara a la otra.
- Pared para salas de ensayo, consultorios, cines en casa y divisorias entre viviendas que pidan más que 55 dB; la cavidad de 70 mm de cada estructura permite pasar cañerías de cada lado sin perforar la otra.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; para alturas mayores consulte a nuestro Departamento Técnico.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (24,
'Cómputo de materiales para: Pared de doble estructura 70 mm - 60 dB
Detalle Nº 24
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Las juntas de la primera capa se rellenan con masilla sin cinta: la cinta se computa sólo para la capa exterior de cada cara.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones, la banda y el sellador) se computan con la longitud de la pared, escrita o estimada, para cada una de las dos estructuras; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas, los encuentros en T ni las cantoneras: ajústelos según los planos.');

-- 25. Pared exterior 100 mm - placa cementicia y placa de yeso
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (25, 'Pared exterior 100 mm - placa cementicia',
'Estructura: soleras y montantes de |Estructura| mm de acero galvanizado, montantes cada |Separacion| m.
Placas: placa cementicia de |EspesorPlaca| mm hacia afuera, sobre barrera de agua y viento; placa de yeso estándar de |EspesorPlaca| mm hacia adentro.
Tipo de placa: |TipoPlaca|.
Aislación: |Aislacion| en la cavidad, con el foil hacia el interior.
Espesor final: |EspesorFinal| cm, con el basecoat exterior.
Altura máxima: |AlturaMaxima| m.
Resistencia al fuego: F30. Aislación acústica: 44 dB.
Juntas: exterior con cinta de malla y basecoat, más una capa de basecoat con malla; interior con cinta de papel y masilla.',
'ESPECIFICACIÓN TÉCNICA
Pared exterior 100 mm - placa cementicia

1. DESCRIPCIÓN
Cerramiento exterior no portante de construcción en seco: una estructura de perfiles de acero galvanizado de |Estructura| mm; hacia afuera, barrera de agua y viento y una placa cementicia de |EspesorPlaca| mm con sus juntas tomadas y una capa de basecoat armada con malla; en la cavidad, lana mineral de 100 mm con foil; hacia adentro, una placa de yeso estándar de |EspesorPlaca| mm. Espesor final: |EspesorFinal| cm. Altura máxima: |AlturaMaxima| m, con montantes cada |Separacion| m. Resistencia al fuego: F30. Aislación acústica: 44 dB.

2. MATERIALES
- Placas cementicias de |EspesorPlaca| mm, de 1,20 x 2,40 m, para la cara exterior.
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados, para la cara interior.
- Soleras y montantes de |Estructura| mm de chapa de acero galvanizado, en barras de 2,60 m, 3,00 m y 4,00 m.
- Tornillos T1 de 13 mm (cabeza tanque, punta aguja) para unir los perfiles entre sí.
- Tornillos para placa cementicia de 25 mm (cabeza fresada con alas, resistentes a la corrosión) y tornillos T2 de 25 mm para la placa de yeso.
- Anclajes metálicos de expansión de 6 mm para fijar las soleras y los montantes de arranque a la estructura del edificio.
- Barrera de agua y viento en rollos, permeable al vapor.
- Lana mineral de 100 mm con foil, en rollos.
- Cinta de malla de fibra de vidrio de 10 cm, basecoat cementicio y malla de fibra de vidrio para la cara exterior.
- Cinta de papel microperforada y masilla lista para usar para la cara interior.
- Sellador elástico para las juntas inferiores y los encuentros con la estructura y las aberturas.

3. ESTRUCTURA
Replantear la pared sobre la platea o la viga de apoyo, que debe quedar al menos 0,15 m sobre el terreno o el piso exterior. Fijar las soleras inferior y superior con anclajes metálicos cada 0,60 m como máximo y a 0,05 m de cada extremo, sobre un cordón de sellador elástico. Colocar los montantes dentro de las soleras, aplomados, cada |Separacion| m, y unirlos a ellas con un tornillo T1 en cada ala. En los encuentros con muros, columnas y otras paredes colocar un montante de arranque fijado con anclajes metálicos cada 0,60 m.
Los montantes se venden en barras de 2,60 m, 3,00 m y 4,00 m: pida el largo igual o inmediatamente mayor que la altura y colóquelos enteros, sin empalmes.
En los vanos de puertas y ventanas colocar montantes dobles a cada lado y un dintel de solera reforzado con un montante, unido con tornillos T1.

4. COLOCACIÓN DE LAS PLACAS
Cara exterior: engrampar la barrera de agua y viento a los montantes en fajas horizontales de abajo hacia arriba, con solapes de 10 cm, la faja superior sobre la inferior. Colocar las placas cementicias en posición vertical, separadas 1 cm del apoyo, dejando 3 a 4 mm entre placas, y atornillarlas con los tornillos para placa cementicia cada 0,25 m como máximo sobre cada montante, a 1,5 cm del canto.
Cara interior: colocar la lana mineral entre los montantes con el foil hacia el interior, sin huecos. Atornillar las placas de yeso con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada montante, a 1 cm del canto, con sus juntas desplazadas un montante respecto de las de la cara exterior.

5. TRATAMIENTO DE JUNTAS Y TERMINACIÓN
Cara exterior: llenar las juntas con basecoat, embeber la cinta de malla de 10 cm y cubrirla. Una vez seco, aplicar sobre toda la superficie una capa de basecoat de 4 a 5 mm con la malla de fibra de vidrio embebida en su tercio exterior, con solapes de 10 cm. La superficie queda lista para pintar con pintura para exteriores o para recibir un revestimiento texturado.
Cara interior: tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; una vez seca, aplicar una mano final más ancha, lijar y masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras metálicas.
Sellar con sellador elástico la junta inferior de ambas caras y los encuentros con la estructura del edificio y con los marcos de las aberturas.

6. OBSERVACIONES
- La barrera de agua y viento va siempre hacia afuera y el foil de la lana hacia adentro: invertirlos atrapa la humedad en la cavidad.
- Las aberturas llevan premarco y babetas; el alféizar se inclina hacia afuera y se sella con sellador elástico.
- No superar la altura máxima de |AlturaMaxima| m con montantes cada |Separacion| m; en zonas de viento fuerte o en edificios de más de dos plantas consulte a nuestro Departamento Técnico.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (25,
'Cómputo de materiales para: Pared exterior 100 mm - placa cementicia
Detalle Nº 25
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos de la cara interior (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados).
Basecoat de la cara exterior: 0,7 kg por m² para las juntas con cinta de malla y 7 kg por m² para la capa de refuerzo con malla.
Desperdicio: las placas y la lana mineral incluyen un 5 % de desperdicio; la malla y la barrera, sus solapes de 10 cm; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Las soleras y lo que va a lo largo de ellas (sus fijaciones y el sellador de la junta inferior) se computan con la longitud de la pared, escrita o estimada; lo que va en los montantes de arranque, para paños de 4 m de largo: en paños más cortos aumenta.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los premarcos, las babetas, los refuerzos de aberturas, las esquinas ni las cantoneras: ajústelos según los planos.');

-- 109. Revestimiento con perfiles Omega - placa estándar
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (109, 'Revestimiento con perfiles Omega',
'Estructura: perfiles Omega de |Estructura| mm cada |SeparacionEst| m, fijados al muro cada |Separacion| m.
Placa: una placa de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: sin lana mineral.
Espesor final: |EspesorFinal| cm desde la cara del muro.
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Revestimiento con perfiles Omega

1. DESCRIPCIÓN
Revestimiento de construcción en seco para muros existentes planos y secos, formado por perfiles Omega de 70 x |Estructura| mm de acero galvanizado colocados en vertical cada |SeparacionEst| m, fijados directamente al muro cada |Separacion| m, y una placa de yeso estándar de |EspesorPlaca| mm. Espesor final: |EspesorFinal| cm desde la cara del muro. Es el revestimiento sobre perfiles que menos espacio ocupa.

2. MATERIALES
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Perfiles Omega de 70 x |Estructura| mm de chapa de acero galvanizado, en barras de 2,60 m.
- Tarugos de nylon de 8 mm con tornillo para fijar los perfiles al muro.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para fijar las placas.
- Cinta de papel microperforada y masilla lista para usar.
- Cantoneras metálicas para las aristas salientes.

3. PREPARACIÓN Y ESTRUCTURA
Verificar que el muro esté sano, seco y sin desplomes de más de 5 mm en 2 m; los perfiles Omega siguen al muro y no corrigen su plomo (para muros desplomados elija un revestimiento con estructura que se aplome). Resolver antes cualquier filtración o humedad.
Marcar los ejes de los perfiles cada |SeparacionEst| m, con el primero y el último a 5 cm de los rincones. Presentar cada perfil Omega en vertical, aplomarlo calzando donde haga falta y fijarlo al muro con tarugos cada |Separacion| m como máximo, alternando las alas, y a 0,05 m de cada extremo. Colocar perfiles horizontales de Omega donde vayan zócalos, muebles colgados o bordes de placa sin apoyo.
Los perfiles se venden en barras de 2,60 m: en muros más altos se colocan a tope, con el encuentro sobre una fijación, o se piden en barras de 3,00 m o 4,00 m del largo de la altura.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, separadas 1 cm del piso, con los bordes rebajados unidos sobre el eje de un perfil. Atornillarlas con tornillos T2 de 25 mm cada 0,25 m como máximo sobre cada perfil, a 1 cm del canto, sin romper el papel.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa, en los bordes cortados y en el ángulo con el techo. Una vez seca, aplicar una mano final más ancha y lijar; masillar las cabezas de los tornillos. Proteger las aristas salientes con cantoneras. La superficie queda lista para pintar.

6. OBSERVACIONES
- La cámara de |Estructura| mm admite sólo cables en caño corrugado delgado; las cajas eléctricas se amuran en el muro.
- Los elementos pesados se fijan directamente al muro con anclajes pasantes.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (109,
'Cómputo de materiales para: Revestimiento con perfiles Omega
Detalle Nº 109
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Los perfiles Omega y sus tarugos se computan para paños de 4 m de largo, con un perfil en cada extremo: en paños más cortos aumentan. No incluye los perfiles horizontales de refuerzo.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas ni las cantoneras: ajústelos según los planos.');

-- 110. Revestimiento cementicio con perfiles Omega
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (110, 'Revestimiento cementicio con perfiles Omega',
'Estructura: perfiles Omega de |Estructura| mm cada |SeparacionEst| m, fijados al muro cada |Separacion| m.
Placa: una placa cementicia de |EspesorPlaca| mm.
Tipo de placa: |TipoPlaca|.
Aislación: sin lana mineral.
Espesor final: |EspesorFinal| cm desde la cara del muro, con el basecoat.
Juntas: cinta de malla y basecoat; capa de basecoat con malla en toda la superficie.',
'ESPECIFICACIÓN TÉCNICA
Revestimiento cementicio con perfiles Omega

1. DESCRIPCIÓN
Revestimiento de construcción en seco para muros de galerías, semicubiertos, fachadas y locales que se lavan con agua: perfiles Omega de 70 x |Estructura| mm de acero galvanizado colocados en vertical cada |SeparacionEst| m y fijados al muro cada |Separacion| m, una placa cementicia de |EspesorPlaca| mm y una capa de basecoat armada con malla de fibra de vidrio. Espesor final: |EspesorFinal| cm desde la cara del muro.

2. MATERIALES
- Placas cementicias de |EspesorPlaca| mm, de 1,20 x 2,40 m.
- Perfiles Omega de 70 x |Estructura| mm de chapa de acero galvanizado, en barras de 2,60 m.
- Tarugos de nylon de 8 mm con tornillo para fijar los perfiles al muro.
- Tornillos para placa cementicia de 25 mm (cabeza fresada con alas, resistentes a la corrosión).
- Cinta de malla de fibra de vidrio de 10 cm, basecoat cementicio y malla de fibra de vidrio.
- Sellador elástico para la junta inferior y los encuentros con marcos y otros materiales.

3. PREPARACIÓN Y ESTRUCTURA
Verificar que el muro esté sano y sin desplomes de más de 5 mm en 2 m; resolver antes las filtraciones que vengan del propio muro. Marcar los ejes de los perfiles cada |SeparacionEst| m, con el primero y el último a 5 cm de los rincones. Fijar cada perfil Omega en vertical con tarugos cada |Separacion| m como máximo, alternando las alas, y a 0,05 m de cada extremo. A la intemperie, el revestimiento arranca al menos 0,15 m sobre el piso exterior.
Los perfiles se venden en barras de 2,60 m: en muros más altos se colocan a tope, con el encuentro sobre una fijación, o se piden en barras de 3,00 m o 4,00 m del largo de la altura.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas en posición vertical, separadas 1 cm del piso, dejando 3 a 4 mm entre placas, con sus bordes sobre el eje de un perfil. Atornillarlas con los tornillos para placa cementicia cada 0,25 m como máximo sobre cada perfil, a 1,5 cm del canto.

5. TRATAMIENTO DE JUNTAS Y TERMINACIÓN
Llenar las juntas con basecoat, embeber la cinta de malla de 10 cm y cubrirla. Una vez seco, aplicar sobre toda la superficie una capa de basecoat de 4 mm con la malla de fibra de vidrio embebida, con solapes de 10 cm. Queda lista para pintar con pintura para exteriores o para recibir un revestimiento texturado.
Donde el revestimiento reciba cerámicos (locales que se lavan con agua), las juntas se toman igual y las piezas se pegan sobre la placa con adhesivo cementicio, sin la capa de basecoat con malla.
Sellar con sellador elástico la junta inferior y los encuentros con marcos, carpinterías y otros materiales.

6. OBSERVACIONES
- No reemplaza la aislación hidrófuga del muro: un muro con humedad de cimientos se repara antes de revestirlo.
- Los elementos pesados se fijan directamente al muro con anclajes pasantes.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (110,
'Cómputo de materiales para: Revestimiento cementicio con perfiles Omega
Detalle Nº 110
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Basecoat: 0,7 kg por m² para las juntas con cinta de malla y 7 kg por m² para la capa de refuerzo con malla. Si la superficie lleva cerámicos, descuente la capa de refuerzo y la malla: quedan el basecoat de las juntas y la cinta de malla.
Desperdicio: las placas incluyen un 5 % de desperdicio y la malla sus solapes de 10 cm; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Los perfiles Omega y sus tarugos se computan para paños de 4 m de largo, con un perfil en cada extremo: en paños más cortos aumentan. El sellador de la junta inferior se computa con la longitud del muro, escrita o estimada.
Las puertas, ventanas y esquinas exteriores escritas en «Aberturas...» se descuentan y se enmarcan con sus refuerzos y cantoneras; sin ellas, un promedio por m² no descuenta los vanos de puertas y ventanas ni agrega los refuerzos de aberturas, las esquinas ni los perfiles de terminación: ajústelos según los planos.');

-- 209. Cielorraso aplicado con perfiles Omega
INSERT INTO Templates (Id, Titulo, Composicion, Template) VALUES (209, 'Cielorraso aplicado con perfiles Omega',
'Estructura: perfiles Omega de 70 x |Estructura| mm cada 0,40 m, fijados a la losa cada 0,60 m.
Suspensión: ninguna; los perfiles van directamente contra la losa.
Placa: estándar de |EspesorPlaca| mm.
Espesor final: |EspesorFinal| cm (perfilería y placa).
Juntas: cinta de papel y masilla en todas las juntas.',
'ESPECIFICACIÓN TÉCNICA
Cielorraso aplicado con perfiles Omega

1. DESCRIPCIÓN
Cielorraso de junta tomada aplicado bajo losa: perfiles Omega de 70 x |Estructura| mm de acero galvanizado, paralelos cada 0,40 m, fijados directamente a la losa con anclajes metálicos, y una placa de yeso estándar de |EspesorPlaca| mm. Espesor final de perfilería y placa: |EspesorFinal| cm. Es el cielorraso más económico y el que menos altura ocupa; sigue el plano de la losa, que debe estar nivelada.

2. MATERIALES
- Placas de yeso estándar de |EspesorPlaca| mm, de 1,20 x 2,40 m, con bordes longitudinales rebajados.
- Perfiles Omega de 70 x |Estructura| mm de chapa de acero galvanizado, en barras de 2,60 m.
- Anclajes metálicos de expansión de 6 mm para fijar los perfiles a la losa: en un cielorraso ninguna fijación es plástica.
- Tornillos T2 de 25 mm (cabeza trompeta, punta aguja) para las placas.
- Cinta de papel microperforada y masilla lista para usar.

3. ESTRUCTURA
Verificar que la losa no tenga desniveles de más de 5 mm en 2 m; donde los tenga, elija un cielorraso que se nivela con su estructura (aplicado bajo losa o suspendido). Marcar en la losa los ejes de los perfiles cada 0,40 m, perpendiculares al lado largo de las placas, con el primero y el último a 5 cm de los muros. Fijar cada perfil Omega con anclajes metálicos cada 0,60 m como máximo, alternando las alas, y a 0,05 m de cada extremo; calzar donde haga falta para que queden en un mismo plano. Los perfiles se empalman a tope, con el encuentro sobre una fijación y alternado entre perfiles vecinos.
Las luminarias, ventiladores y equipos pesados se fijan a la losa con fijaciones propias, nunca de la placa.

4. COLOCACIÓN DE LAS PLACAS
Colocar las placas con su lado largo perpendicular a los perfiles, con las juntas de testa desplazadas como mínimo 0,40 m entre filas vecinas y apoyadas sobre un perfil. Atornillarlas con tornillos T2 de 25 mm cada 0,17 m, a 1 cm del canto, empezando por el centro de la placa y sin romper el papel. Dejar 5 mm entre las placas y los muros.

5. TRATAMIENTO DE JUNTAS
Tomar las juntas con masilla, embeber la cinta de papel microperforada y cubrirla con una segunda mano; la cinta va en todas las juntas, también en las juntas de testa y en los bordes cortados. Una vez seca, aplicar una mano final más ancha, lijar y masillar las cabezas de los tornillos. El encuentro con los muros se resuelve con buña perimetral o con cinta y masilla.

6. OBSERVACIONES
- La cámara de |Estructura| mm no admite instalaciones: las cajas de luminarias se amuran en la losa antes de colocar los perfiles.
- No apto para losas con humedad o filtraciones, ni para locales húmedos sin placa RH.

Consultas técnicas: asistencia@tabicor.com.ar');
INSERT INTO TemplatesCalculo (Id, Texto1, Grilla, Texto2) VALUES (209,
'Cómputo de materiales para: Cielorraso aplicado con perfiles Omega
Detalle Nº 209
Fecha: |FECHA|
Superficie: |@SUP@| m²',
'',
'Masilla: @|@SAC@|*|MasillaKg|@ kg para el tomado de juntas con cinta y @(|@SAC@|*|MasillaKg|)@ kg para la mano final de las juntas y las cabezas de los tornillos (el 80 % y el 20 % de los @|@SAC@|*|MasillaKg|*1@ kg calculados). No incluye un masillado total de la superficie: si la terminación lo pide, sume alrededor de 1 kg por m² de cara.
Desperdicio: las placas incluyen un 5 % de desperdicio; los demás materiales se computan sin recargo. Cada cantidad se redondea hacia arriba a la unidad de venta.
Los perfiles Omega y sus anclajes se computan para un local de 10 x 10 m, con un perfil junto a cada muro: en locales más chicos aumentan. No lleva perfil perimetral.');
