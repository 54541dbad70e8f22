#pragma once

namespace banco {

// Template filling with tens of thousands of markers (field markers, then expressions), from a
// stand-in source that answers at once: the time the filling itself takes, for several sizes, so
// that its growth with the text's length shows. Prints one line per size.
int medirPlantilla(int corridas);

} // namespace banco
