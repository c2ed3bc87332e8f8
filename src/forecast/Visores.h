#pragma once
// What the odds viewer (TFCuotas) and the operator percentages viewer (TFLae)
// show, worked out from the bet editor's tables and the matchday's match
// names: every label's text, the x of each odds text and the marked sign of
// each match (and the marked goal class of each Pleno side).
#include "model/TablasPronostico.h"

#include <array>
#include <cstdint>
#include <string>

namespace brovena {

// "Home - Away" of matches 1 to 15 of the matchday (" - " when its file is
// missing); entry 0 unused.
std::array<std::string, 16> NombresEncuentros(std::uint16_t temporada, std::uint16_t jornada);

struct VistaCuotas {
    struct Cuota {
        std::string texto;
        int x = 0;
    };
    std::array<std::string, 16> Encuentro;                      // 1..15
    std::array<std::array<std::array<Cuota, 3>, 5>, 16> Cuotas; // [match][bookmaker 1..4][sign]
    std::array<std::array<std::string, 3>, 16> Porcentajes;     // [match][sign]
    std::array<int, 16> Marcado{};                              // the marked sign, 1 to 3
};
VistaCuotas LlenarCuotas(std::uint16_t temporada, std::uint16_t jornada, const TextosCuotas& textos,
                         const PorcentajesSignos& porcentajes);

struct VistaLae {
    std::array<std::string, 16> Encuentro;                  // 1..15
    std::array<std::array<std::string, 3>, 15> Porcentajes; // [match 1..14][sign]
    std::array<int, 15> Marcado{};                          // [match 1..14]: sign 1 to 3
    std::array<std::array<std::string, 4>, 2> Pleno;        // [home, away][class 0..3]
    std::array<int, 2> ClaseMarcada{};                      // [home, away]: class 0 to 3
};
VistaLae LlenarLae(std::uint16_t temporada, std::uint16_t jornada, const PorcentajesSignos& lae);

} // namespace brovena
