#pragma once

namespace banco {

// El llenado de plantillas con decenas de miles de marcadores (de campo, después expresiones), con
// una fuente sustituta que contesta al instante: el tiempo que lleva el llenado mismo, para varios
// tamaños, de modo que se vea cómo crece con el largo del texto. Imprime una línea por tamaño.
int medirPlantilla(int corridas);

} // namespace banco
