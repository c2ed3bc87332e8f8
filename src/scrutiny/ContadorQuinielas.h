#pragma once
#include <array>

namespace brovena {

// The saved quinielas of the matchday and the one on show: the total and the
// position (from 1), then per type S, D, R, C, M (index 1 to 5) the count and
// the current file number.
struct ContadorQuinielas {
    int total = 0;
    int posicion = 0;
    std::array<int, 6> cuenta{};
    std::array<int, 6> actual{};
};

} // namespace brovena
