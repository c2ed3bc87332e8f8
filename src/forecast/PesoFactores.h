#pragma once
// PesoFactores: the factor weights of the own forecast, a 13-byte record with
// one unsigned byte per field, and its files under Dat/ of the program folder:
//
//   Dat/PrcntFat.prq     Dat/PrcntFatQG.prq      the general record of the game
//   Dat/Fact<k>Jor<j>.prq  Dat/FactQG<k>Jor<j>.prq  the record of match k of
//                        matchday j (decimal, no leading zeros)
//   Dat/PrcntFatOut.prq  Dat/PrcntFatQGOut.prq   the general record while the
//                        weights are disabled
//
// The presence of the general file is the switch of the automatic forecasts.
// Readers take a prefix of the record; a short file fills only the fields it
// holds and the others keep the values the reader started with.
#include <cstddef>
#include <cstdint>
#include <string>

namespace brovena {

enum class JuegoPesos { Quiniela, QuiniGol };

struct PesoFactores {
    static constexpr std::size_t kTamano = 13;
    // What each reader takes: the generator and the comparison window bytes
    // 0 to 11, the automatic-forecast job bytes 0 to 6.
    static constexpr std::size_t kBytesGenerador = 12;
    static constexpr std::size_t kBytesOtrasCompeticiones = 7;

    // The six factor weights, in %, summing to 100.
    std::uint8_t PesoClasificacion = 0;
    std::uint8_t PesoCampo = 0;
    std::uint8_t PesoRacha = 0;
    std::uint8_t PesoHistorial = 0;
    std::uint8_t PesoArbitros = 0;
    std::uint8_t PesoObjetivos = 0;
    // Reduction in % of a team that played other competitions (not in the sum).
    std::uint8_t PesoOtrasCompeticiones = 0;
    // Seasons of the factor Campo: 0 = the data season only, N = the last N.
    std::uint8_t TemporadasCampo = 0;
    // Previous matches of the factor Racha (1..48).
    std::uint8_t EncuentrosRacha = 1;
    // Previous duels of the factor Historial: 0 = all, N = the last N.
    std::uint8_t DuelosHistorial = 1;
    // Shares in % of the referee's overall and per-team statistics (sum 100).
    std::uint8_t PorcentArbitroGeneral = 100;
    std::uint8_t PorcentArbitroParticular = 0;
    // Flag byte, 1 in every record the program makes; carried unchanged.
    std::uint8_t MarcaPesos = 1;

    // Field i (0..12) in file order.
    std::uint8_t& Byte(std::size_t i) { return reinterpret_cast<std::uint8_t*>(this)[i]; }
    std::uint8_t Byte(std::size_t i) const { return reinterpret_cast<const std::uint8_t*>(this)[i]; }
    // The six factor weights by index 0..5 (the order of the fields).
    std::uint8_t Peso(std::size_t factor) const { return Byte(factor); }

    bool operator==(const PesoFactores&) const = default;
};
static_assert(sizeof(PesoFactores) == PesoFactores::kTamano, "the weights record is 13 bytes");

// File names, full paths under the program folder.
std::string ArchivoPesosGeneral(JuegoPesos juego);
std::string ArchivoPesosDesactivado(JuegoPesos juego);
// k the match (1..15, Quinigol 1..6), j the matchday.
std::string ArchivoPesosPartido(JuegoPesos juego, int partido, int jornada);
// The record of a match: its own file when it exists (name compared exactly),
// else the general file, whether or not that exists.
std::string ArchivoPesosDe(JuegoPesos juego, int partido, int jornada);

// Reads at most `bytes` bytes of the file from offset 0 into the record, one
// field at a time; the fields beyond the file's end (or beyond `bytes`) keep
// their values. False when the file cannot be opened (nothing changes).
bool LeerPesos(const std::string& ruta, PesoFactores& pesos, std::size_t bytes = PesoFactores::kTamano);
// The record of match k of matchday j, as LeerPesos of ArchivoPesosDe.
bool LeerPesosPartido(JuegoPesos juego, int partido, int jornada, PesoFactores& pesos,
                      std::size_t bytes = PesoFactores::kTamano);
// Writes all 13 bytes through a temporary file renamed into place; false (and
// the old file intact) on failure.
bool EscribirPesos(const std::string& ruta, const PesoFactores& pesos);

// The weights are enabled when the general file exists under its own name.
bool PesosActivados(JuegoPesos juego);
// Renames the general file to its disabled name, replacing an older disabled
// file. False when the general file is missing or the rename failed.
bool DesactivarPesos(JuegoPesos juego);
// When the general file is missing, renames the disabled file back; silent,
// true when the general file exists afterwards.
bool ActivarPesos(JuegoPesos juego);
// For every match of the game with no record for matchday j, deletes every
// file of Dat/ whose name begins with Fact<k>Jor (FactQG<k>Jor): that match's
// records of other matchdays. Failures are ignored. j = 0 does nothing.
void BorrarPesosAntiguos(JuegoPesos juego, int jornada);

// Matches of the game: 15 for the Quiniela, 6 for the Quinigol.
int PartidosJuego(JuegoPesos juego);

} // namespace brovena
