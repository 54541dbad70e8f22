#pragma once

#include "exportar/planilla_xlsx.h"
#include "presupuesto.h"

#include <QTextStream>

namespace tabicor {

// Los días que vale un precio para la cuenta de la obra: la regla guardada con la cotización
// congelada, si la guardó; si no, la de la lista del usuario.
int diasVigenciaDe(const Cotizacion &cotizacion, const ListaPrecios &delUsuario);

// La lista con que se pone precio a una obra: la de los precios congelados en su cotización si
// los tiene (una obra reabierta dice lo que se cotizó), si no la del usuario.
ListaPrecios listaParaObra(const Cotizacion &cotizacion, const ListaPrecios &delUsuario);

// El presupuesto de la obra con su margen y su impuesto. Los precios congelados se miran viejos
// contra el día en que se cotizó, no contra hoy: eran los del día.
Presupuesto presupuestoObra(const std::vector<MaterialObra> &materiales, const Obra &obra, const ListaPrecios &delUsuario,
                            const QDate &hoy);

// Congela en la cotización los precios que usó `presupuesto` (con su moneda y su proveedor, sacados
// de `lista`) y la mano de obra de las familias de la obra, con la fecha `hoy`. Una obra que no
// usó ningún precio queda sin congelar. Devuelve si congeló.
bool congelarPrecios(Cotizacion &cotizacion, const Presupuesto &presupuesto, const ListaPrecios &lista,
                     const std::vector<Partida> &partidas, const QDate &hoy);

// La cuenta con precios como CSV para una planilla (sin las líneas de cero unidades), con las celdas de texto neutralizadas como en
// la tabla de materiales: una línea por material (cantidad, precio unitario, importe, fecha del
// precio, proveedor y estado: "sin precio" o "precio viejo"), una por la mano de obra de cada
// partida, y los totales. Los importes van con el separador decimal de la configuración regional
// y sin separadores de miles ni signo de moneda, para que la planilla los lea como números.
QString csvPresupuesto(const Presupuesto &presupuesto, const Obra &obra, const QLocale &locale = QLocale());
// La misma cuenta como una hoja de planilla tipada, de la que salen el CSV y el .xlsx.
HojaPlanilla tablaPresupuesto(const Presupuesto &presupuesto, const Obra &obra);

// Una línea por producto que deja el presupuesto sin precio o con un precio viejo (de más de
// `diasVigencia` días), como las escribe la línea de órdenes en la salida de errores.
QStringList faltasPresupuesto(const Presupuesto &presupuesto, int diasVigencia);

// "El presupuesto venció el ...", o vacío si la cotización vale el día `hoy`.
QString avisoVencida(const Cotizacion &cotizacion, const QDate &hoy);

// El estado de una línea de materiales para la cuenta: "sin precio" (y por qué), "precio viejo",
// "precio de hoy" (en una cotización congelada) o vacío.
QString estadoLinea(const LineaPresupuesto &linea);

// El nombre de la mano de obra de una partida: la dice por su nombre, o por su familia y número.
QString nombreManoDeObra(const ManoDeObraPartida &mano, const Obra &obra);

// "AsistenteTabicor --presupuesto OBRA": escribe el CSV de la cuenta con precios en la salida y
// devuelve 0; si falta algún precio o hay uno viejo, una partida no es apta o el presupuesto
// congelado ya venció, el CSV igual, una línea por aviso en los errores, y devuelve 1; con un
// archivo malo (la obra, la lista de precios), sin catálogo o con un total que no cabe, una línea
// clara en los errores y devuelve 2.
int ordenPresupuesto(const QString &rutaObra, const QString &carpetaPrograma, const QString &rutaLista, const QDate &hoy,
                     QTextStream &salida, QTextStream &errores);

// "21" o "10,5": un porcentaje en centésimos de punto, sin ceros que no dicen nada.
QString textoPorcentaje(qint64 centesimos, const QLocale &locale = QLocale());

// El nombre de la familia de una partida para la cuenta: "Paredes", "Revestimientos", "Cielorrasos".
QString familiaManoDeObra(Familia familia);

} // namespace tabicor
