#pragma once
// The Quinigol editor's developments, as plain functions over what the user
// chose: the full development of a multiple (the goals marked per team), the
// direct development of the chosen exact results, and the AL k reductions of
// those results. Each writes one MTApuestasQG (bets from row 1, slot 2m - 1
// the local and slot 2m the visitor goals '0'-'3' of match m) and reports its
// progress through Avance every few thousand candidates; a stop leaves no
// list. The development of a multiple's marks, DesarrollarMultipleQG, is the
// bet's own (quinigol/Claseapuestasqg.h): its reader checks a list with it.
#include "generation/Avance.h"
#include "quinigol/Claseapuestasqg.h"

#include <array>
#include <cstdint>
#include <memory>

namespace brovena {

// The exact results chosen per match: entry m (1 to 6) has bit i set when the
// result letter 'A' + i (local goals i / 4, visitor goals i % 4) is chosen.
using SeleccionQG = std::array<std::uint16_t, 7>;

// The combinations of a selection: the product of the six counts (0 when a
// match has none).
std::int64_t CombinacionesQG(const SeleccionQG& s);

// The most bets AL k can keep: any two kept bets differ somewhere in every k
// matches, so no more than the product of the k smallest counts.
std::int64_t CotaReduccionQG(const SeleccionQG& s, int k);

// Every combination of the chosen results, match 1 outermost and match 6
// varying fastest, letters ascending at every level.
std::unique_ptr<MTApuestasQG> GenerarDirectoQG(const SeleccionQG& s, const Avance& avance = {});
// The same into a list made before, which holds at least CombinacionesQG(s)
// bets; false when stopped (the rows written so far stay).
bool GenerarDirectoQG(const SeleccionQG& s, MTApuestasQG& lista, const Avance& avance = {});

// AL k (2 to 5): the combinations in the order of the direct development,
// each kept when it agrees with every bet kept before it in fewer than k
// matches (a match agrees when both its goals are equal). The list holds the
// kept bets only (UltimaFila is their number). Nothing for another k.
std::unique_ptr<MTApuestasQG> ReducirAlQG(const SeleccionQG& s, int k, const Avance& avance = {});

} // namespace brovena
