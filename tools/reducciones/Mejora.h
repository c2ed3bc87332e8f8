#pragma once
// The search for the cells of the library still above the published bounds,
// from the library as shipped (every code it is made of). Each round runs, on
// every core, for every such cell:
//   - the whole-column search (Cubiertas.h) from the library's own system of
//     the cell, for developments of up to 3^14 columns;
//   - coupled matrix codes (Matrices.h) over the groups whose syndromes could
//     make the cell smaller, the checks drawn from the task's seed, the groups
//     whose size divides the published bound first;
//   - in the first round, the amalgamated sums (Amalgamas.h) of every pair of
//     the library's systems that could make the cell at radius 2 or 3;
//   - the partitioned sum with the [4, 2] Hamming code of the system three
//     triples and one radius smaller, where three times its size is smaller.
// The results are taken in the order of the tasks, each where it makes its
// cell smaller (proven over the whole development first), so a round gives the
// same codes whatever the cores and the order they finish in; each later round
// gives every task twice the budget, from new seeds, against the library the
// rounds before left.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Amalgamas.h"
#include "Biblioteca.h"
#include "Matrices.h"

namespace brovena::reducciones {

// A line of the table of published bounds (cotas.tsv): the level, the cell,
// the published upper bound, the lower bound (0 where none is given) and the
// size the library holds itself to (no shipped system may be larger).
struct Cota {
    int nivel = 0, d = 0, t = 0;
    std::int64_t arriba = 0, abajo = 0, tope = 0;
};
bool LeerCotas(const std::string& ruta, std::vector<Cota>& cotas, std::string* error = nullptr);

struct OpcionesMejora {
    int rondas = 3;
    std::int64_t trabajo = 200000000; // a first-round task's budget, in elements visited
    int hilos = 0;                    // 0: every core
    std::uint64_t semilla = 1;
    std::vector<Clave> celdas;        // only these (d, t, r); empty: every cell above its bound
    int porCelda = 6;                 // coupled groups a cell each round
    bool columnas = true, acoplados = true, amalgamas = true, particiones = true;
};

struct Mejoras {
    std::vector<CodigoMatriz> matrices;   // coupled matrix codes found
    std::map<Clave, Codigo> columnas;     // codes of the whole-column search, one a cell
    std::vector<LineaAmalgama> amalgamas; // amalgamated sums taken
    std::vector<LineaParticion> particiones; // partitioned sums taken
    int Total() const { return int(matrices.size() + columnas.size() + amalgamas.size() + particiones.size()); }
};

// The cells the search works on: above their published bound, or those asked for.
std::vector<Clave> CeldasAbiertas(const Biblioteca& b, const std::vector<Cota>& cotas, const OpcionesMejora& o);

// b: the library loaded whole (Cargar); it is left with what the rounds found.
// progreso gets lines of progress; ronda what was found so far after each
// round, with the number of rounds done; parar stops at the next check.
Mejoras Mejorar(Biblioteca& b, const std::vector<Cota>& cotas, const OpcionesMejora& o,
                const std::function<void(const std::string&)>& progreso,
                const std::function<void(const Mejoras&, int)>& ronda = {}, const std::atomic<bool>* parar = nullptr);

} // namespace brovena::reducciones
