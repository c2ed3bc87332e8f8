#pragma once
// The reduction search window behind BtCocer of the bet editor, over the
// editor's window (the active one) at the editor's position. The program
// fills the calculation's seam with it at start-up.
#include "editor/calculation/CalculoQuin.h"

namespace brovena {

void PonerVentanasCocer(VentanasCalculoQuin& v);

} // namespace brovena
