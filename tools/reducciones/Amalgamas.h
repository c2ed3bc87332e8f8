#pragma once
// Constructions from smaller codes that need the codes themselves, not their
// sizes alone, and the compact file of columns for the codes a search finds
// that have no shorter description.
//
// Amalgamated direct sum. For a code A with coordinate i and a code B with
// coordinate j of the same kind (both doubles or both triples, q signs), the
// amalgamated sum merges the two into one shared coordinate s:
//   A (+) B = {(a, s, b) : (a, s) in A, (s, b) in B},
// of d_A + d_B - 1 doubles or t_A + t_B - 1 triples more, and
// sum_s |A_s| |B_s| columns (A_s the columns of A whose coordinate i is s). A
// column (x, s, y) lies within d((x, s), A_c) + d((s, y), B_c) - [s != c] of
// the half of shared sign c, so with the distances of every column of A's
// development to each A_c (its profile) and likewise for B, the sum's radius is
// the largest, over s and over the profiles of A and of B at s, of the
// smallest of those over c: checked exactly from the two profile sets. The
// classical sufficient condition is normality: the norm of A at i is the
// largest sum over c of d(x, A_c) over every column x; when the norms of A and
// B add up to at most q (R_A + R_B) + 2q - 2 the sum is within R_A + R_B.
// B's signs of coordinate j may be renamed first (a permutation of them).
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "Biblioteca.h"

namespace brovena::reducciones {

// The distances, capped at tope, of every column of c's development to the
// columns of c whose coordinate i is each sign: q vectors of Volumen entries.
std::vector<std::vector<std::uint8_t>> DistanciasPartes(const Codigo& c, int i, int tope);

// The q-ary norm of c at coordinate i (capped: at most q * tope).
int Norma(const Codigo& c, int i, int tope);

struct Amalgama {
    int i = 0, j = 0;          // the coordinates merged, as positions in A's and B's columns
    std::vector<int> renombre; // B's sign renombre[s] stands for the shared sign s
};

// Coordinate positions of the same kind, the size of the sum, and its exact
// radius (tope + 1 when above tope).
std::int64_t TamAmalgama(const Codigo& a, const Codigo& b, const Amalgama& m);
int RadioAmalgama(const Codigo& a, const Codigo& b, const Amalgama& m, int tope);
// The columns of the sum, in the library's layout (doubles first).
Codigo Amalgamar(const Codigo& a, const Codigo& b, const Amalgama& m);

// The best amalgamated sum of a and b on a double or on a triple (smallest
// size within radius ra + rb, over every pair of coordinates of that kind and
// every renaming), if it is below `menorQue`; false when none is.
bool MejorAmalgama(const Codigo& a, int ra, const Codigo& b, int rb, bool doble, std::int64_t menorQue, Amalgama& m,
                   std::int64_t& tam);

// One line of the file of amalgamated sums:
//   r d t : d1 t1 r1 i : d2 t2 r2 j : s0 s1 [s2]
// the sum of the library's systems of (d1, t1, r1) and (d2, t2, r2) merged at
// their coordinates i and j, B's signs renamed as listed; the cell is (d, t, r).
struct LineaAmalgama {
    int r = 0, d = 0, t = 0;
    int d1 = 0, t1 = 0, r1 = 0, d2 = 0, t2 = 0, r2 = 0;
    Amalgama m;
};
std::string Escribir(const LineaAmalgama& l);
bool Leer(const std::string& linea, LineaAmalgama& l, std::string* error = nullptr);
bool LeerAmalgamas(const std::string& ruta, std::vector<LineaAmalgama>& v, std::string* error = nullptr);
bool EscribirAmalgamas(const std::string& ruta, const std::vector<LineaAmalgama>& v, const std::string& cabecera);

// The partitioned sum with the ternary [4, 2] Hamming code. A code A at radius
// R whose columns are split into three classes A_0, A_1, A_2 gives the code
//   W = union over a of A_a x H_a,  H_a = {(y, a + y, a + 2y) : y in GF(3)}
// (H_a the words of the Hamming code whose first sign is a, that sign left
// out) of three triples more, 3 |A| columns and radius R + 1 when the split
// holds for every column x of A's development and every class a: A_a lies
// within R + 1 of x, or another class within R - 1 of it. A column (x, z) has
// z within 1 of all three H_a, and then x within R of A will do, or z within
// 0 of one H_a and 2 of the others, and then x needs that H_a's class within
// R + 1 or another class within R - 1. (For R = 1, a column of the code
// itself needs no class but its own.) Tricolorear looks for such a split (a
// local search over the classes of the columns, from the seed), radio being
// R + 1; false when the budget ends first.
bool Tricolorear(const Codigo& a, int radio, std::uint64_t semilla, std::int64_t pasos,
                 std::vector<std::uint8_t>& clases, const std::atomic<bool>* parar = nullptr);
Codigo SumaParticion(const Codigo& a, const std::vector<std::uint8_t>& clases);

// One line of the file of partitioned sums:  r d t : d1 t1 r1 : classes
// the classes a string of one digit 0, 1 or 2 for each column of the library's
// system of (d1, t1, r1) in its order; the cell is (d1, t1 + 3, r1 + 1).
struct LineaParticion {
    int r = 0, d = 0, t = 0, r1 = 0;
    std::vector<std::uint8_t> clases;
};
std::string Escribir(const LineaParticion& l);
bool Leer(const std::string& linea, LineaParticion& l, std::string* error = nullptr);
bool LeerParticiones(const std::string& ruta, std::vector<LineaParticion>& v, std::string* error = nullptr);
bool EscribirParticiones(const std::string& ruta, const std::vector<LineaParticion>& v, const std::string& cabecera);

// A code kept as its columns, compressed: a text line of what made it, a line
// "r d t n", then the sorted indices of its columns in the development, each
// as its difference from the one before in base-128 digits (7 bits a byte, the
// high bit set on all but the last). False for a file that is not one (cut
// short, indices outside the development or not increasing).
bool GuardarColumnas(const std::string& ruta, const Codigo& c, int r);
bool LeerColumnas(const std::string& ruta, Codigo& c, int& r);
std::string NombreColumnas(int r, int d, int t);

} // namespace brovena::reducciones
