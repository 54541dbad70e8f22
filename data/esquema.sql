-- Estructura del catálogo Tabicor.db. Las filas están en los demás archivos .sql de esta carpeta,
-- que la compilación ejecuta en orden alfabético después de este.
-- Las tablas ...Calculo (Id, Id_TemplateCalculo y las tasas por m²) las crea el archivo de datos de cada familia,
-- (sus nombres los usan las plantillas de cálculo).

-- Paredes
CREATE TABLE Uso (ID INTEGER PRIMARY KEY, Descripcion TEXT NOT NULL, Ayuda TEXT);
CREATE TABLE SubUso (Id INTEGER PRIMARY KEY, Descripcion TEXT NOT NULL, Ayuda TEXT);
CREATE TABLE EspesoresFinales (Id INTEGER PRIMARY KEY, Descripcion TEXT NOT NULL);
CREATE TABLE ResistenciaAlFuego (Id INTEGER PRIMARY KEY, Descripcion TEXT NOT NULL);
CREATE TABLE AislacionAcustica (Id INTEGER PRIMARY KEY, Descripcion TEXT NOT NULL);
CREATE TABLE ParedesImpresion (
  Id INTEGER PRIMARY KEY, AlturaMaxima REAL NOT NULL, Estructura INTEGER NOT NULL,
  EspesorPlaca REAL NOT NULL, EspesorFinal REAL NOT NULL, Separacion REAL NOT NULL,
  TipoPlaca TEXT NOT NULL, Aislacion TEXT, Nro_Grafico INTEGER NOT NULL, Nro_Hoja INTEGER NOT NULL);
CREATE TABLE RelacionParedes (
  Id_Pared INTEGER NOT NULL, Id_Uso INTEGER NOT NULL, Id_SubUso INTEGER NOT NULL,
  Id_SubUso2 INTEGER NOT NULL DEFAULT 0, Id_Espesor INTEGER NOT NULL,
  Id_ResistFuego INTEGER NOT NULL, Id_Aislacion INTEGER NOT NULL);

-- Revestimientos
CREATE TABLE UsoRev (ID INTEGER PRIMARY KEY, Descripcion TEXT NOT NULL, Ayuda TEXT);
CREATE TABLE SubUsoRev (Id INTEGER PRIMARY KEY, Descripcion TEXT NOT NULL, Ayuda TEXT);
CREATE TABLE AlturasRev (ID INTEGER PRIMARY KEY, Descripcion TEXT NOT NULL, Ayuda TEXT);
CREATE TABLE EspesoresRev (ID INTEGER PRIMARY KEY, Descripcion TEXT NOT NULL);
CREATE TABLE RevestimientosImpresion (
  ID INTEGER PRIMARY KEY, Estructura INTEGER, Separacion REAL, SeparacionEst REAL NOT NULL,
  EspesorPlaca REAL NOT NULL, EspesorFinal REAL NOT NULL, TipoPlaca TEXT NOT NULL, Aislacion TEXT,
  Nro_Grafico INTEGER NOT NULL, Nro_Hoja INTEGER NOT NULL);
CREATE TABLE RelacionRev (
  ID_Rev INTEGER NOT NULL, Id_Uso INTEGER NOT NULL, Id_SubUsoRev INTEGER NOT NULL,
  Id_SubUso2Rev INTEGER NOT NULL DEFAULT 0, ID_AltMaxRev INTEGER NOT NULL, Id_EspesorRev INTEGER NOT NULL);

-- Cielorrasos
CREATE TABLE UsoCiel (ID INTEGER PRIMARY KEY, Descripcion TEXT NOT NULL, Ayuda TEXT);
CREATE TABLE Estructuras (Id INTEGER PRIMARY KEY, Descripcion TEXT NOT NULL, Ayuda TEXT, Id_Uso INTEGER NOT NULL);
CREATE TABLE CielorrasoJTImpresion (
  Id INTEGER PRIMARY KEY, Id_Estructura INTEGER NOT NULL, Estructura INTEGER NOT NULL,
  EspesorFinal REAL NOT NULL, EspesorPlaca REAL NOT NULL, Nro_Grafico INTEGER NOT NULL, Nro_Hoja INTEGER NOT NULL);
CREATE TABLE CielorrasoDesImpresion (
  Id INTEGER PRIMARY KEY, Id_Estructura INTEGER NOT NULL, Modulacion TEXT NOT NULL,
  Nro_Grafico INTEGER NOT NULL, Nro_Hoja INTEGER NOT NULL);

-- Textos impresos. Las líneas se separan con CR LF: ver normalizar.sql.
CREATE TABLE Templates (Id INTEGER PRIMARY KEY, Titulo TEXT NOT NULL, Composicion TEXT NOT NULL, Template TEXT NOT NULL);
CREATE TABLE TemplatesCalculo (Id INTEGER PRIMARY KEY, Texto1 TEXT NOT NULL, Grilla TEXT NOT NULL, Texto2 TEXT NOT NULL);
