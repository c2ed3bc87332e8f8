#pragma once
#include <array>
#include <string>
#include <vector>

namespace brovena {

// The saved quinielas of the matchday and the one on show: the total and the
// position (from 1), then per type S, D, R, C, M (index 1 to 5) the count and
// the current place (1 to the count).
//
// A type's files are numbered 1 to its count, unless numeros holds the
// numbers of its files in the order walked: then the count is their number
// and the place at k shows file numeros[k - 1] (FicheroGuardado). That is how
// a matchday folder with a gap (a bet file's name taken by a folder, a link, a
// FIFO, an unreadable file) still reaches every readable bet; the names of a
// type's files that could not be read are in ilegibles, for the user to be told.
struct ContadorQuinielas {
    int total = 0;
    int posicion = 0;
    std::array<int, 6> cuenta{};
    std::array<int, 6> actual{};
    std::array<std::vector<int>, 6> numeros{};
    std::array<std::vector<std::string>, 6> ilegibles{};
};

} // namespace brovena
