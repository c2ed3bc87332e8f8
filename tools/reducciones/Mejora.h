#pragma once
// The search for the cells of the library still above the published bounds,
// from the library as shipped (every file it is made of, Fuentes.h). Each round
// runs, on every core, for every such cell:
//   - the whole-column search (Cubiertas.h) from the library's own system of
//     the cell, for developments of up to 3^14 columns;
//   - matrix codes (Matrices.h), coupled (the checks drawn from the task's
//     seed) or not (the checks searched with the syndromes), over the groups
//     whose syndromes could make the cell smaller and that pass the count of
//     PuedeCubrir (Campana.h);
//   - the amalgamated sums (Amalgamas.h) of every pair of the library's systems
//     that could make the cell at radius 2 or 3, in the first round and after a
//     round that changed the library;
//   - the partitioned sums of each partner of the system with the partner's
//     signs and radius fewer, where the sum would be smaller.
// The tasks go in the order of the columns their cell would save through the
// library's own operations (the cell and every cell built from it), the tasks
// that would save the most with the largest budget. The results are taken at
// the end of the round in the order of the tasks, each where it still makes its
// cell smaller, so a round gives the same codes whatever the cores and the
// order they finish in; each later round gives every task twice the budget,
// from new seeds, against the library the rounds before left. Every task that
// ends is kept in a store as it ends, so that a run stopped and started again
// runs none twice.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Amalgamas.h"
#include "Biblioteca.h"
#include "Fuentes.h"
#include "Matrices.h"

namespace brovena::reducciones {

struct OpcionesMejora {
    int rondas = 3;
    std::int64_t trabajo = 200000000; // a first-round task's budget, in elements visited
    int hilos = 0;                    // 0: every core
    std::uint64_t semilla = 1;
    std::vector<Clave> celdas;        // only these (d, t, r); empty: every cell above its bound
    int porCelda = 6;                 // matrix groups of each kind a cell each round
    bool columnas = true, acoplados = true, matrices = true, amalgamas = true, particiones = true;
    // A task whose cell would save at least `grande` columns gets at least
    // trabajoGrande (the whole-column and matrix searches).
    std::int64_t grande = 1000, trabajoGrande = 10000000000;
    std::int64_t arreglo = 100000;    // steps of a new split for a sum whose system changed
    std::string diario;               // the store of the tasks ended; empty: none
    // Where the files go after every round (Publicar); empty: nowhere. orden
    // names the run in the comment above the lines it adds.
    bool publicar = false;
    std::string orden;
};

struct Mejoras {
    int matrices = 0, columnas = 0, amalgamas = 0, particiones = 0; // the codes and sums taken
    int guardadas = 0;                 // cells kept as the columns of their system (Asegurar)
    int Total() const { return matrices + columnas + amalgamas + particiones; }
};

// What a smaller system of one cell saves through the library's own operations:
// the columns of the cell and of every cell built from it (a sum with it, a
// triple of it read as a double, a match of it dropped), from the sizes of the
// library's bases alone.
class Ahorros {
public:
    explicit Ahorros(const Biblioteca& b);
    // The columns the library would save with a system of tam columns for (d, t, r).
    std::int64_t De(int d, int t, int r, std::int64_t tam);

private:
    Biblioteca tamanos_;
    std::int64_t total_ = 0;
    std::map<std::tuple<int, int, int, std::int64_t>, std::int64_t> hechos_;
};

// The cells the search works on: above their published bound, or those asked for.
std::vector<Clave> CeldasAbiertas(const Biblioteca& b, const std::vector<Cota>& cotas, const OpcionesMejora& o);

// f: the files of the library, b: the library they make (Construir). Both are
// left with what the rounds found, taken into the files as Asegurar says (and
// written after every round where o.publicar). progreso gets lines of
// progress; ronda what was taken so far after each round, with the number of
// rounds done; parar stops at the next check, and what the tasks that ended
// found is taken as after a round.
Mejoras Mejorar(Fuentes& f, Biblioteca& b, const std::vector<Cota>& cotas, const OpcionesMejora& o,
                const std::function<void(const std::string&)>& progreso,
                const std::function<void(const Mejoras&, int)>& ronda = {}, const std::atomic<bool>* parar = nullptr);

// Makes the library of f as the build does, mending each sum that no longer
// applies to the systems at its place (a new split of the system it is built
// on, in at most `pasos` steps, or new coordinates of an amalgamated sum) or
// dropping it, and keeps every cell at most as large as in tope: a cell that
// would come out larger is kept as the columns of its system in tope (a code of
// columnas/), the cells built from a larger one after it. b gets the library;
// the number of cells so kept, or -1 when a code of f does not cover.
// progreso gets a line for each sum mended or dropped and each cell kept.
int Asegurar(Fuentes& f, Biblioteca& tope, Biblioteca& b, std::uint64_t semilla, std::int64_t pasos,
             const std::function<void(const std::string&)>& progreso = {});

// The comment above the lines a run adds to the files, what ran of it:
// "# Written by <orden>: rounds 1 to 2 of 3", and ", stopped in round 2" where
// parada.
std::string NotaRondas(const std::string& orden, int hechas, int rondas, bool parada);

// Writes f into its folder: first into a folder of its own, from whose files
// the library is made exactly as the build makes it; only when that makes no
// cell larger than in tope are the files put in place. b gets the library made
// from the files; false, said on stderr, when nothing is written.
bool Publicar(const Fuentes& f, const Biblioteca& tope, Biblioteca& b);

} // namespace brovena::reducciones
