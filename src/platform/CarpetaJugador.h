#pragma once
// The player's folder (platform/ProgramDir.h) as each start finds it.
//
// Every start makes it when it is missing (Dat/ and the level folders of
// Rdc/) and copies in what the shipped folder holds under Dat/ for it (the
// demo seasons, the team and referee databases, the default factor weights;
// not the tables, which are read where they ship): what the player's folder
// lacks and never had comes, and a copy it still holds as it came is renewed
// when the shipped one changed (a newer version, a rebuild). One the player
// removed is not brought back. A file the player or the service changed since
// it came is never replaced; of a season's results bases and matchday files,
// which the player types into, a newer shipped copy is brought in with what
// the player typed kept (platform/FusionTemporada.h): the results typed, told
// from those that came by the season's own league data as the player's folder
// held it before this start (ResultadosSegunLiga, set by the program), and the
// other-competition flags the player set, each at the place where the newer
// matchday file names its match. The notice tells of a damaged base of the
// player's met on the way, and of what typed found no match to go to. <player's folder>/.copias records what came and
// as what (size, time, a hash of its bytes), so that a start looks again only
// at what changed.
//
// The copies go to temporary names with the time of what they copy, all are
// synced to the disk together, and only then are they put in place
// (LoteArchivos): a start killed at any moment leaves the folder as it was or
// with whole copies, which the next start finds and records.
//
// An earlier version kept the player's files in its build folder beside what
// ships (build/Brovena). Run from that folder, the same walk brings them:
// bets, filter sets, weights of a match, calibrations, reports, the player's
// own reductions and their index; and what the build's tools kept of the
// files they write that the earlier version's player had changed (the
// results typed, the general weights, under .anteriores/, ConservacionAnterior
// below). None goes over a file of the player's folder: a bet whose name the
// player's folder already uses for another bet takes the next free number of
// its letter (the same bet already there under any number is not copied
// twice), and any other file the player's folder already holds otherwise stays
// as it is. What came is recorded in the build folder too (.traidos, per
// player's folder), so nothing comes twice or is lost from sight even when
// the player's folder loses its .copias; the player is told what came until a
// start has told it (AvisoCarpetaDado), even a start killed while it brought
// them.
#include "platform/FusionTemporada.h"
#include "platform/ProgramDir.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brovena {

struct PreparacionCarpeta {
    bool bien = true;   // the player's folder exists and what came is in it
    std::string error;  // why the folder cannot be used (bien false)
    int copiados = 0;   // files copied in, renewed or brought up to date
    int traidos = 0;    // the player's own files of an earlier folder, brought in and not yet told
    int dejados = 0;    // those not brought (the player's folder has its own), not yet told
    std::string aviso;  // what the player is told, "" when nothing
};

// How far the copying has come, told as it goes (on the thread that
// prepares): the files written of those to write, then guardando while
// they are synced to the disk and put in place, about every 40 ms while the
// disk is waited for.
struct ProgresoCarpeta {
    int hechos = 0;
    int total = 0;
    bool guardando = false;
};

// Whether the player's folder can be used, before anything of the program
// runs on it: the folder, Dat/ with the folders in it (the seasons' T<ss>,
// Filtros) and the level folders of Rdc/ each stand as a folder this process
// can write into, those missing made. "" when they do; otherwise what the
// player is told: which folder, whether it cannot be made or stands and
// cannot be written, and the system's error in words.
std::string ComprobarCarpetaJugador(const std::string& jugador);

// Makes the player's folder and copies in what the shipped folder holds for
// it, as above. Nothing is done when both are one folder.
PreparacionCarpeta PrepararCarpetaJugador(const CarpetasPrograma& carpetas,
                                          const std::function<void(const ProgresoCarpeta&)>& progreso = {});

// Whether the player's folder is one no start has prepared yet: the folders
// apart, no record of what came, nothing under its Dat/ (a new player's).
bool CarpetaPorPreparar(const CarpetasPrograma& carpetas);

// The notice of PrepararCarpetaJugador was shown: what it told is not told
// again.
void AvisoCarpetaDado(const CarpetasPrograma& carpetas);

// A season's results base as its own data gives it: the results of each
// matchday file's matches in the league files (carpeta_dat: a Dat folder;
// quiniela: BDQui<ss>.prq, else BDQuiG<ss>.prq). The program sets it
// (model/ResultadosLiga.h); without it, a result the player's copy knows and
// a newer copy does not hold is taken for one the player typed.
using ResultadosDeLiga =
    std::function<std::optional<std::vector<std::uint8_t>>(const std::string& carpeta_dat, int temporada, bool quiniela)>;
void PonerResultadosSegunLiga(ResultadosDeLiga derivar);

// Whether a path of Dat/ or Rdc/ names a file the program writes for the
// player alone: a saved bet of either game, a filter set, factor weights of a
// match, a ticket calibration, the update's date, a season report, prize
// amounts, a ranking marker, a user reduction or its index.
bool EsArchivoDelJugador(std::string_view relativa);

// The build's tools (the demo data, the default weights) write into the
// build's program folder, which an earlier version used as its player's
// folder too. Before a tool writes, what stands under the names it writes and
// is not what a build wrote (as <folder>/.generados records the tools' files,
// or no newer than the stamp the tool's last run wrote after them) is kept in
// <folder>/.anteriores/, with the results a kept results base held
// as its season's league files gave them then (.anteriores/.llegada/) and the
// matchday files it was typed against (.anteriores/.jornadas/), for the first
// start from that folder to bring in as the player's.
class ConservacionAnterior {
public:
    // carpeta: the program folder; sello: the stamp the tool writes when it
    // has done ("" none).
    ConservacionAnterior(std::string carpeta, std::string sello);

    // Before the tool writes: relativas are the paths under the folder it
    // writes ("Dat/T25/BDQui25.prq").
    void Conservar(const std::vector<std::string>& relativas);
    // After it wrote them: those it wrote (changed since Conservar, or new)
    // are recorded as a build's; a copy kept that holds what was written now
    // holds nothing of the player's and goes. False when the
    // record cannot be written.
    bool Anotar(const std::vector<std::string>& relativas);

    // The results bases and matchday files of the folder's seasons
    // (Dat/T<ss>/), as paths under it: what the player types into.
    static std::vector<std::string> ArchivosDeTemporadas(const std::string& carpeta);

private:
    std::string carpeta_, sello_;
    std::vector<std::string> conservados_;
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> antes_; // size, time before the tool wrote
};

} // namespace brovena
