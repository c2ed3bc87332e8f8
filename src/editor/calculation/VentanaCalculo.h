#pragma once
// The lists of the calculation panels on the bet editor's window (Max. Fallos
// ComDist, the automatic system's ND, NT and NR): an item the user picks goes
// to the calculation, the focus entering ND or NT too, and no key or wheel
// reaches them, so their value is only ever picked from the drop-down list.
namespace brovena {

class TFCubrirQuin;

void ConectarListasCalculo(TFCubrirQuin& ventana);

} // namespace brovena
