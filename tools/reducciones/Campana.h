#pragma once
// The search for the library: the matrix method run over every cell (d, t, r)
// of the library, in rounds. The first round tries every group Z_2^a x Z_3^b
// of a cell that could beat the library's system (its sphere bound times the
// columns each syndrome stands for is below the system's size) with a short
// budget; each later round gives the most promising groups of every cell (half
// as many each round, at least one) four times the budget of the round before,
// from new seeds, against the library as the rounds before left it (the codes
// found, combined with the rest). Every result follows from the options alone:
// the tasks of a round do not depend on each other, and a round starts from
// the results of the one before it, whatever the order the threads finish in.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Biblioteca.h"
#include "Matrices.h"

namespace brovena::reducciones {

struct OpcionesCampana {
    int rondas = 4;
    std::int64_t trabajo = 100000000; // a first-round task's budget, in elements of the group visited
    int hilos = 0;                    // 0: every core
    std::uint32_t maxGrupo[4] = {0, 131072, 65536, 32768}; // the largest group tried at each radius
    int maxK = 20000;                 // the most syndromes a task may keep
    int porCelda = 6;                 // the groups of a cell carried into round 1, half as many each later round
    std::uint64_t semilla = 1;
    std::vector<Clave> celdas;        // only these (d, t, r); empty: every cell
};

struct Tarea {
    Encargo encargo;
    std::int64_t multiplo = 1; // the columns each syndrome stands for, 2^(d-a) 3^(t-b)
};

// Whether K syndromes of Z_2^a x Z_3^b could make a matrix code of d doubles
// (c of them coupled into the ternary part, the others not) and t triples
// within 1 of every column, by a count: the doubles' binary parts span Z_2^a
// and the triples' columns Z_3^b, so with the doubles held at any values whose
// binary part is a class u, the triples alone give every one of the 3^b
// elements of that class, and each must have a syndrome of S within one move.
// A triple or a coupled double of binary part 0 moves within the class, by a
// fixed amount once the doubles are held (1 + 2t elements reached for each
// syndrome of the class, and one more for each such double); any other double
// moves to the class of its binary part, where the doubles not coupled all
// reach the same element and each coupled one another: at most min(d, c + 1)
// elements of each other class. With n syndromes in the class holding fewest
// (n <= K / 2^a) that is n (1 + 2t) + (K - n) min(d, c + 1) >= 3^b (the
// doubles of binary part 0 only lower it, since n <= K - n), and with a = 0
// K (1 + 2t + c) >= 3^b. At radius 2 and 3 it says yes.
bool PuedeCubrir(int d, int t, int r, int a, int b, int c, std::int64_t K);

// The tasks of the first round against the library's sizes.
std::vector<Tarea> PlanInicial(const Biblioteca& biblioteca, const OpcionesCampana& o);

// Runs the rounds from the library given (its known codes and bases, before
// Calcular). progreso gets a line of progress now and then, and ronda the
// codes kept so far after each round, with the number of rounds done; parar stops the run at the next check,
// keeping what the finished tasks found. The codes returned are those that make
// the library smaller, one per cell at most.
std::vector<CodigoMatriz> Campana(const Biblioteca& inicio, const OpcionesCampana& o,
                                  const std::function<void(const std::string&)>& progreso,
                                  const std::function<void(const std::vector<CodigoMatriz>&, int)>& ronda = {},
                                  const std::atomic<bool>* parar = nullptr);

// The library of inicio's bases' sizes alone (no columns), with the codes
// given taken in as bases where they are smaller, sized (Calcular).
Biblioteca Tamanos(const Biblioteca& inicio, const std::vector<CodigoMatriz>& codigos = {});

// The sum of the sizes of all 357 systems of the library.
std::int64_t TotalColumnas(const Biblioteca& b);

// Drops the codes the library would be as small without (the first of two
// alike kept), so that only those in use are kept.
std::vector<CodigoMatriz> Podar(const Biblioteca& inicio, std::vector<CodigoMatriz> codigos);

} // namespace brovena::reducciones
