#pragma once
// The search for codes of the matrix method at radius 1 (al 13) that moves the
// check columns and the syndromes together.
//
// The state is a whole code of Matrices.h of a fixed shape: the cell (d, t),
// the group G = Z_2^a x Z_3^b, which doubles are coupled into the ternary part
// and the number K of syndromes. Its cost is what it leaves uncovered: for each
// way w the coupled doubles can stand (2^c ways for c of them) a copy of G, and
// the elements of that copy outside S + B_w, B_w the moves of one match as they
// stand in w. Two moves change it: one syndrome replaced by another, or one
// check column replaced (kept of its kind and of full rank). Every move is
// applied to the counts kept of each element, so its change of the cost is
// exact, and undone the same way.
//
// Two methods walk it:
// - tabu: an uncovered element is drawn, and of every move that covers it
//   (a syndrome brought in within one move of it in place of any other, or a
//   column changed so that a syndrome reaches it) the one that leaves the least
//   weight uncovered is taken; every element left uncovered weighs one more
//   after each step; a syndrome taken out stays out and a column changed stays
//   as it is for a few steps, unless the move leaves fewer elements uncovered
//   than the best of the start (aspiration);
// - annealing: one such move drawn at random, taken when it uncovers no more,
//   otherwise with probability exp(-change / T), T going down geometrically
//   from t0 to t1 over each restart.
// A third method looks only at the codes a linear map of G keeps (their checks
// and syndromes unions of its orbits, BuscarSimetrico), so few that each is
// tried exactly: the best codes have such maps, and the walks seldom meet them.
// Everything a search does follows from its seed and its budget.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "Matrices.h"

namespace brovena::reducciones {

// The shape of the codes searched: the first `acoplados` doubles are coupled
// into the ternary part (their columns have a nonzero ternary part), the others
// are not, and their binary parts alone span Z_2^a, so that every element of
// every copy of G is the syndrome of some column.
struct FormaRadio1 {
    int d = 0, t = 0, a = 0, b = 0, acoplados = 0, K = 1;
    // K 2^(d-a) 3^(t-b): the columns of a code of the shape.
    std::int64_t Columnas() const;
    // The copies of G, one for each way the coupled doubles stand.
    int Maneras() const { return 1 << acoplados; }
    // A code of radius 1 over the shape's matches and group, its checks and
    // syndromes still empty.
    CodigoMatriz Vacio() const;
};

// Whether the search takes the shape: 1 <= d + t <= 14, b >= 1 where there are
// triples or coupled doubles, a <= the doubles not coupled (none of them where
// a is 0: their columns would be zero), 1 <= K <= |G|, and at most 2^22
// elements in all the copies. The reason when not.
bool Admisible(const FormaRadio1& f, std::string* por = nullptr);

// The shapes of a cell whose codes have at most `columnas` columns: every
// group and number of coupled doubles (at most `maxAcoplados`, and |G| at most
// `maxGrupo`) with K = columnas / (2^(d-a) 3^(t-b)) rounded down, kept where K
// reaches the sphere bound of the group (K |B| >= |G|, |B| = 1 + d + 2t) and
// the count of its classes allows it (PuedeCubrir, Campana.h).
// The shapes whose codes have exactly `columnas` columns come first, then the
// others, each by the size of the group.
std::vector<FormaRadio1> FormasRadio1(int d, int t, std::int64_t columnas, int maxAcoplados = 4,
                                      std::int64_t maxGrupo = 50000);

struct OpcionesRadio1 {
    enum Metodo { Tabu, Recocido, Simetrico } metodo = Tabu;
    std::uint64_t semilla = 1;
    std::int64_t pasos = 1000000; // the budget: steps, or the exact searches' nodes (Simetrico)
    std::int64_t reinicio = 0;    // steps without a new best after which it starts again (0: never)
    int tenenciaSindrome = 4, tenenciaColumna = 8;
    int candidatosColumna = 160; // the most column changes a tabu step weighs
    double t0 = 2.0, t1 = 0.2; // the annealing's temperatures
    double columnas = 0.25;    // the share of the annealing's moves that change a column
    // The codes a linear map keeps: maps of smaller order are passed over, one
    // map takes at most nodosMapa nodes (its choices of checks and the
    // searches for their syndromes), one choice of checks at most nodosChecks.
    int ordenMinimo = 3;
    std::int64_t nodosMapa = 2000000, nodosChecks = 200000;
};

// A fingerprint of every option but the method, the seed and the budget: two
// searches of one shape, method, seed and budget do the same where it is equal.
std::uint64_t Ajustes(const OpcionesRadio1& o);

class BusquedaRadio1 {
public:
    // A start drawn from the seed: checks of full rank, K distinct syndromes.
    BusquedaRadio1(const FormaRadio1& f, std::uint64_t semilla);
    // A start from a code at radius 1 whose doubles not coupled span Z_2^a
    // (Admisible of its shape, wherever its coupled doubles stand).
    explicit BusquedaRadio1(const CodigoMatriz& c, std::uint64_t semilla = 1);
    ~BusquedaRadio1();
    BusquedaRadio1(const BusquedaRadio1&) = delete;
    BusquedaRadio1& operator=(const BusquedaRadio1&) = delete;

    // The elements of all the copies left uncovered.
    int Faltan() const;
    CodigoMatriz Codigo() const;

    // The moves, for the steps and their tests; each returns the change of
    // Faltan. A syndrome already in S, or a column of the wrong kind or that
    // breaks the rank, is refused (false, nothing changed).
    bool CambiarSindrome(int ranura, std::uint32_t s, int* cambio = nullptr);
    bool CambiarColumna(int partido, std::uint32_t columna, int* cambio = nullptr);

    // What the tabu step weighs a move by, nothing changed: the change of
    // Faltan and of the weight left uncovered (PesoFaltante); false for a
    // move refused.
    bool PreverSindrome(int ranura, std::uint32_t s, int& cambio, std::int64_t& peso);
    bool PreverColumna(int partido, std::uint32_t columna, int& cambio, std::int64_t& peso);
    // The weight of the elements left uncovered: each weighs one more for
    // every tabu step it stayed uncovered.
    std::int64_t PesoFaltante() const;

    void PasoTabu(const OpcionesRadio1& o);
    void PasoRecocido(const OpcionesRadio1& o, double temperatura);
    std::int64_t Pasos() const;

    // Whether every count kept move by move is what a recount of the checks
    // and the syndromes gives.
    bool Coherente() const;

private:
    struct Estado;
    Estado* s_;
};

struct ResultadoRadio1 {
    bool hallado = false; // a code of the shape that covers, proven by CubreGrupo
    CodigoMatriz codigo;  // that code, or the state that left fewest uncovered
    int faltan = 0;       // the fewest elements left uncovered
    std::int64_t pasos = 0;
};

// One search of the shape to its end: the budget spent, a code found or a
// stop asked for (checked every 4.096 steps). The method Simetrico is
// BuscarSimetrico.
ResultadoRadio1 BuscarRadio1(const FormaRadio1& f, const OpcionesRadio1& o,
                             const std::atomic<bool>* parar = nullptr);

// The codes of the shape that a linear map of G keeps (Radio1Simetria.cpp):
// maps A = (A2 over GF(2), A3 over GF(3)) drawn from the seed one after
// another; for each, the checks made of orbits of A (the triples' columns a
// set of points of the projective space A3 keeps, the doubles' binary columns
// a set A2 keeps, the coupled doubles' columns a set A keeps up to their
// signs), every choice in turn, and for each an exact search for S among the
// unions of orbits of the elements. faltan is the fewest left uncovered with
// all K syndromes placed; pasos the nodes of the exact searches.
ResultadoRadio1 BuscarSimetrico(const FormaRadio1& f, const OpcionesRadio1& o,
                                const std::atomic<bool>* parar = nullptr);

// The proof of a code before it is written: its checks of full rank, every
// element of every copy of G covered (CubreGrupo), and, where the development
// holds at most 3^14 columns, the code's columns expanded and every column of
// the development within 1 of one of them.
bool ProbarRadio1(const CodigoMatriz& c, std::string* por = nullptr);

} // namespace brovena::reducciones
