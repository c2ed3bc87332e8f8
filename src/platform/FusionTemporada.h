#pragma once
// What the player typed into a season's files, carried into a newer copy of
// them, so a season never holds an older version's data beside a newer one's:
//
// - the results bases Dat/T<ss>/BDQui<ss>.prq and BDQuiG<ss>.prq (the results
//   typed in scrutiny): result by result. With the copy the player was given
//   (llegada), a result the player's copy holds otherwise is the player's and
//   stays; every other result, league flag and virtual flag is the newer
//   copy's. Without it (an earlier version's build folder, which kept none),
//   a known result of the player's copy that the newer copy does not hold is
//   taken for the player's.
// - the matchday files Qu<ss><jj>.prq and QuG<ss><jj>.prq: the player sets
//   their other-competition flags (the other-competitions dialog); the flags
//   are the player's copy's, every other byte the newer copy's.
//
// The layouts are those of model/Clasebdquinielas.h, quinigol/Clasebdquinigol.h,
// model/Clasequiniela.h and quinigol/Clasequinigol.h; model/ResultadosLiga.cpp
// checks the matchday files' against the constants below.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace brovena {

namespace fusion {
// Bytes of a Quiniela matchday file (15 rows of 83, the 30 flags, the jackpot)
// and where its flags lie.
inline constexpr std::size_t kJornadaQuiniela = 1279, kBanderasQuiniela = 1245;
// Bytes of a Quinigol matchday file (6 matches of 140, the jackpot, the 30
// flags) and where its flags lie.
inline constexpr std::size_t kJornadaQuiniGol = 874, kBanderasQuiniGol = 844;
inline constexpr std::size_t kBanderas = 30;
} // namespace fusion

enum class TipoFundible {
    Ninguno,
    ResultadosQuiniela, // BDQui<ss>.prq
    ResultadosQuiniGol, // BDQuiG<ss>.prq
    JornadaQuiniela,    // Qu<ss><jj>.prq
    JornadaQuiniGol,    // QuG<ss><jj>.prq
};

// The kind of the file, by its name (the last component of the path).
TipoFundible TipoArchivoFundible(std::string_view ruta);

// The newer copy (nueva) with what the player's copy (jugador) holds of the
// player's, as above; llegada: the copy the player was given, or nullptr.
// Nothing when a copy is not of its kind's layout: the player's copy then
// stays as it is.
std::optional<std::vector<std::uint8_t>> FundirArchivo(TipoFundible tipo, const std::vector<std::uint8_t>* llegada,
                                                       const std::vector<std::uint8_t>& jugador,
                                                       const std::vector<std::uint8_t>& nueva);

} // namespace brovena
