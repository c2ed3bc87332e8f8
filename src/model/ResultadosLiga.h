#pragma once
// A season's results bases as the season's own data gives them: for each
// matchday file of the season folder, the results of its matches as the
// league files of the folder hold them. That is how the demo data's bases are
// made, and what a base of the service holds beside its league files; the
// player's folder tells by it which results of a base the player typed
// (platform/CarpetaJugador.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brovena {

// The bytes of Dat/T<ss>/BDQui<ss>.prq (quiniela) or BDQuiG<ss>.prq of the Dat
// folder carpeta_dat as its matchday and league files give them: a result is
// 'n' where the league files do not hold the match or its score. Nothing when
// the season has no matchday file of the game.
std::optional<std::vector<std::uint8_t>> ResultadosSegunLiga(const std::string& carpeta_dat, int temporada,
                                                             bool quiniela);

} // namespace brovena
