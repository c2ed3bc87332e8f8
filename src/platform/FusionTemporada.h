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
// A typed result, and a flag set, follow their match, not its place: where the
// newer matchday file names the match's two clubs at another place, that is
// where they go; where it does not name them at all, they cannot be carried,
// and the merge says so (InformeFusion).
//
// The player's copy of a results base may be damaged (cut short, its count
// byte wrong, bytes that are no results): what reads of it (each whole record
// of valid results among those it states) is taken, and a result it does not
// hold is no typed one, so the newer copy's stands there.
//
// The layouts are those of model/Clasebdquinielas.h, quinigol/Clasebdquinigol.h,
// model/Clasequiniela.h and quinigol/Clasequinigol.h; model/ResultadosLiga.cpp
// checks the matchday files' against the constants below.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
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
// A match row: Quiniela 83 bytes (its number, then the home and away clubs),
// Quinigol 140 (its league, then the two clubs); each name 16 bytes.
inline constexpr std::size_t kFilaQuiniela = 83, kFilaQuiniGol = 140, kNombre = 16;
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

// Where each match of the player's matchday file stands in the newer one:
// plaza[m], m = 1 to 15 (Quiniela) or 6 (Quinigol), the place of the match
// the newer file names with the same two clubs (its own place first), 0 where
// it names no such match; with the names of the player's match.
struct PlazasJornada {
    std::array<int, 16> plaza{};
    std::array<std::string, 16> local, visitante;
};
// Nothing when a file is not of its kind's layout.
std::optional<PlazasJornada> PlazasPartidos(bool quiniela, const std::vector<std::uint8_t>& jugador,
                                            const std::vector<std::uint8_t>& nueva);
// The places of a season's matchdays, by matchday; a matchday without an
// entry keeps its places.
using PlazasTemporada = std::map<int, PlazasJornada>;

// What a merge could not carry, and whether the player's copy was damaged.
struct InformeFusion {
    bool danada = false; // the player's copy did not read whole
    struct SinLugar {
        int jornada = 0; // 0 in a matchday file
        std::string local, visitante;
        bool bandera = false; // an other-competition flag, not a result
    };
    std::vector<SinLugar> sin_lugar;
};

// The newer copy (nueva) with what the player's copy (jugador) holds of the
// player's, as above; llegada: the copy the player was given, or nullptr;
// plazas: for a results base, where its matchdays' matches went. Nothing when
// the newer copy (or, of a matchday file, either copy) is not of its kind's
// layout: the player's copy then stays as it is. informe, when given, is
// filled.
std::optional<std::vector<std::uint8_t>> FundirArchivo(TipoFundible tipo, const std::vector<std::uint8_t>* llegada,
                                                       const std::vector<std::uint8_t>& jugador,
                                                       const std::vector<std::uint8_t>& nueva,
                                                       const PlazasTemporada* plazas = nullptr,
                                                       InformeFusion* informe = nullptr);

} // namespace brovena
