#pragma once

namespace banco {

// La vista previa de la importación de una lista de 3.000 filas (la mitad sin pareja en el
// catálogo): abrirla, y cada acción del usuario sobre ella (saltar una fila, asignarla a un
// producto, elegir una fila sin pareja con sus sugerencias, saltar todas las filas sin pareja), en
// tiempo de reloj y de CPU.
int medirImportacion(int corridas);

} // namespace banco
