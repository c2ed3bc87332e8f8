#pragma once
// What the readers of the Quinigol bet files take, checked on a bet before it
// is written: a save that its reader would refuse is not made, and the player
// is told why. Each function gives the reason in the program's words, empty
// when the file would read as saved.
#include "editor/quinigol/GeneracionQuiniGol.h"

#include <cstdint>
#include <string>

namespace brovena {

class NucleoCubrirQuiniG;

// A simple bet: goles[c][t] the goals marked for slot t in column c (bits
// 0-3), columnas the bets it saves. Columns 1 to columnas hold one goal on
// every side, the others none.
std::string MotivoSencillaNoGuardable(const std::array<GolesQG, 7>& goles, int columnas);

// A multiple saved with n bets: the development of its marks, whole.
std::string MotivoMultipleNoGuardable(const GolesQG& marcas, std::int64_t n);

// A list saved with its first n bets, the marks of column 1 it was made from,
// the results chosen and whether it carries its reduction level. Every bet
// gives each side a goal it has marked, no two bets are alike, and a list
// without a level is the direct list of the chosen results: one of them in
// every match, as many bets as they combine into.
std::string MotivoListaNoGuardable(const MTApuestasQG& lista, std::int64_t n, const GolesQG& marcas,
                                   const SeleccionQG& elegidos, bool conNivel);

// The cover editor's cost box for a multiple the bets table does not play
// (no cost and no Guardar): "Multiple no jugable" in place of the cost, and
// under the pointer why and what to do, for its doubles, triples and
// quadruples and its bets. Back to the cost as laid out with nota false.
void NotaMultipleNoJugable(NucleoCubrirQuiniG& e, bool nota, int dobles = 0, int triples = 0, int cuadruples = 0,
                           std::int64_t apuestas = 0);

} // namespace brovena
