#pragma once
// The active flags that Aplicar of the filter editor works out again from the
// tables of a set: a kind is active when its tables exclude a value that a
// column can still reach, given what the coupled kinds already exclude.
#include "filters/Claseopcfiltr.h"

// Whether the tables of kind `tipo` (1-10) exclude something that matters:
//  1  some count of some sign;
//  2  some variant count c whose count 14 - c of ones is allowed;
//  3, 4  some run length 1-14 (longest or shortest) of a sign / of the variants;
//  5, 6  some number of interruptions / consecutive-interruptions value 1-14;
//  7  for a count 2-13 allowed for some sign, a figure of that count excluded
//     in the table of a sign whose count is allowed;
//  8  for an allowed variant count 2-13, a figure of that count excluded;
//  9  a drawing excluded whose three counts and variant count are allowed;
//  10 for a variant count v (1-14) allowed with its 14 - v ones, a drawing
//     (14 - v, k, v - k), k = 0 to v, with its X and twos counts allowed, excluded.
bool TipoRestringido(const TFiltrOpc& o, int tipo);

// Aplicar on the page of kind `pagina`: the kinds that page recomputes are
// switched off and on again by TipoRestringido (3, 4, 5 and 6 each alone; the
// pages 1, 2 and 7 to 10 recompute 1, 2, 7, 8, 9 and 10). The other flags stay.
void RecalcularActivos(TFiltrOpc& o, int pagina);
