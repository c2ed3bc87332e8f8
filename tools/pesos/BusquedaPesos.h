#pragma once
// The default factor weights of a program folder: the record that would have
// forecast its stored past seasons best.
//
// Every played matchday of the seasons looked at is forecast as it would
// have been the week before: the season's rounds from that matchday on are
// taken as not played yet and no later season is read. Each match is scored
// on the six factors (for each of a few values of the factors' options);
// then a search over the weights, in steps of 5, and over those options keeps
// the record whose most probable sign (1, X or 2 of the forecast's
// percentages) is the real result most often. The Quiniela looks at its 14
// matches, the Quinigol at its six. Arbitros keeps weight 0 when no match
// looked at has a referee: a factor without data would only take from the
// forecast's confidence.
#include "forecast/FactoresPartido.h"
#include "forecast/PesoFactores.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pesos {

// The values of the options tried: matches of Racha, seasons of Campo, duels
// of Historial.
inline constexpr std::array<std::uint8_t, 4> kEncuentrosRacha = {3, 5, 8, 12};
inline constexpr std::array<std::uint8_t, 4> kTemporadasCampo = {0, 2, 3, 5};
inline constexpr std::array<std::uint8_t, 4> kDuelosHistorial = {0, 3, 6, 10};
// How many of the newest seasons the shipped weights are made from.
inline constexpr int kTemporadasEvaluadas = 3;

class Evaluacion {
public:
    // Reads the matchdays of the seasons given (two digits) from the program
    // folder set in the platform layer; a matchday without its results is
    // left out.
    Evaluacion(bool quiniela, const std::vector<int>& temporadas);

    int Partidos() const { return int(partidos_.size()); }
    // How many matches the record forecasts right. Its options must be among
    // the values tried (otherwise -1).
    int Aciertos(const brovena::PesoFactores& p) const;
    // The best record found (weights summing to 100 in steps of 5, the other
    // fields as a fresh record has them but the options searched).
    brovena::PesoFactores Mejores() const;

private:
    struct Partido {
        int real = 0; // 1, 2 (X) or 3 (2)
        bool sinObjetivos = false;
        // [factor][option value][0 home, 1 away]; factors without options
        // keep their values in entry 0.
        std::array<std::array<std::array<float, 2>, 4>, brovena::kNumFactores> valores{};
    };
    std::vector<Partido> partidos_;
    bool arbitros_ = false; // some match looked at has its referee
};

// The seasons a program folder's weights are made from: its newest seasons
// with Quiniela matchdays and results (at most `cuantas`), each with at least
// two stored seasons before it.
std::vector<int> TemporadasEvaluadas(int cuantas);

} // namespace pesos
