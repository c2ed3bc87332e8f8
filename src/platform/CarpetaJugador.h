#pragma once
// The player's folder (platform/ProgramDir.h) as each start finds it.
//
// The first start makes it: Dat/ and the level folders of Rdc/. Every start
// then copies in what the shipped folder holds under Dat/ (the demo seasons,
// the team and referee databases, the default factor weights; not the tables,
// which are read where they ship) that the player's folder lacks and never
// had, and renews a copy the player's folder still holds as it came when the
// shipped one changed (a newer version, a rebuild). A file the player or the
// service changed since it came is never touched, nor is one the player
// removed brought back. <player's folder>/.copias records what came and as
// what (size, time, a hash of its bytes), so that a start looks again only at
// what changed.
//
// An earlier version kept the player's files in its build folder beside what
// ships (build/Brovena). Run from that folder, the same walk brings them:
// bets, typed results, filter sets, weights, calibrations, reports, the
// player's own reductions and their index. None goes over a file of the
// player's folder: a bet whose name the player's folder already uses for
// another bet takes the next free number of its letter (the same bet already
// there under any number is not copied twice), and any other file the
// player's folder already holds otherwise stays as it is. The build folder
// keeps its own; the player is told once what came.
#include "platform/ProgramDir.h"

#include <string>
#include <string_view>

namespace brovena {

struct PreparacionCarpeta {
    bool bien = true;   // the player's folder exists and what came is in it
    std::string error;  // why the folder cannot be used (bien false)
    int copiados = 0;   // files copied in or renewed
    int traidos = 0;    // the player's own files among them (EsArchivoDelJugador)
    int dejados = 0;    // the player's own files not copied: the player's folder has its own
    std::string aviso;  // what the player is told, "" when nothing of the player's came
};

// Makes the player's folder and copies in what the shipped folder holds for
// it, as above. Nothing is done when both are one folder.
PreparacionCarpeta PrepararCarpetaJugador(const CarpetasPrograma& carpetas);

// Whether an earlier start made the player's folder and recorded what came
// into it (its .copias), so that what the main window reads at its start is
// there already; true when both are one folder.
bool CarpetaJugadorHecha(const CarpetasPrograma& carpetas);

// Whether a path of Dat/ or Rdc/ names a file the program writes for the
// player alone: a saved bet of either game, a filter set, factor weights of a
// match, a ticket calibration, the update's date, a season report, prize
// amounts, a ranking marker, a user reduction or its index.
bool EsArchivoDelJugador(std::string_view relativa);

// What PrepararCarpetaJugador told (or "" once it was taken): the first
// window shows it.
std::string TomarAvisoCarpeta();
void PonerAvisoCarpeta(std::string aviso);

} // namespace brovena
