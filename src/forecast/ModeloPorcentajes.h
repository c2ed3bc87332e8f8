#pragma once
// The factor-to-percentage model of the own forecast: a match factor (home
// score minus away score, about -100..+100) becomes whole percentages 1/X/2
// that sum to 100, and the percentages with the score grids of the match give
// the most likely pair of goal classes (0, 1, 2, 3 = M).
//
// The steps are single-precision as the model defines them; this unit is built
// without contraction of multiply-adds so the worked values come out exactly.
#include <array>
#include <cstdint>

namespace brovena {

// floor(x + 0.5): halves go up, -2.5 gives -2.
int Redondear(float x);

// The row p1, pX, p2 of one match factor.
std::array<std::uint16_t, 3> PorcentajesDeFactor(float factor);

// The goal-class pick of one match from its percentages (read as signed
// 16-bit) and its 24 blocks of score counts (block 4 * grid + home class,
// entry = away class): home and away class of the head-to-head pick (grid 0),
// then of the pick from the teams' own grids (grids 2 and 4).
std::array<std::uint8_t, 4> GolesDePartido(const std::array<std::uint16_t, 3>& porcentajes,
                                           const std::array<std::array<std::uint16_t, 4>, 24>& resultados);

} // namespace brovena
