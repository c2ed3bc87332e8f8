#pragma once
// The automatic doubles and triples system: given the active percentages and
// the orders in which matches receive triples and doubles, places t triples, d
// doubles and the most probable single sign everywhere else.
#include <cstdint>

#include "generation/Signos.h"

namespace brovena {

// porcentajes[m] = {p1, pX, p2} for m = 1 to 14 (row 0 unused); orden_triples
// and orden_dobles hold match numbers at positions 1 to 14, 0 after the last.
// The Pleno rows of the result are left empty.
SignosCalculo AsignarDoblesTriplesAuto(const std::int16_t (&porcentajes)[15][3],
                                       const std::uint16_t (&orden_triples)[15],
                                       const std::uint16_t (&orden_dobles)[15], int dobles, int triples);

// The double of a match: the signs of the two highest percentages, 1 before X
// before 2 on ties. Bits 0, 1, 2 = 1, X, 2.
int DobleMasProbable(int p1, int px, int p2);
// The single sign: 0 = 1, 1 = X, 2 = 2.
int SencilloMasProbable(int p1, int px, int p2);

} // namespace brovena
