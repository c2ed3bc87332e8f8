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

// Partitioned sums. A code A at radius R whose columns are split into k
// classes A_a, and a partner code B whose words with first sign a, that sign
// left out, make B_a, give the code
//   W = union over a of A_a x B_a
// of the partner's signs more, sum over a of |A_a| |B_a| columns and radius
// R + 1, when the split holds for every column x of A's development and
// every class a: A_a lies within R + 1 of x, or another class within R - 1
// of it. Every column z of the partner's signs lies within 1 of every B_a,
// and then x within R of A will do, or within 0 of one B_a and 2 of the
// others, and then x needs that class within R + 1 or another within R - 1.
// (For R = 1, a column of the code itself needs no class but its own.) The
// partners:
//   the ternary Hamming code [4, 2]: three classes, three triples more, 3 |A|
//     columns, B_a = H_a = {(y, a + y, a + 2y) : y in GF(3)};
//   the binary repetition code of length 3: two classes, two doubles more,
//     |A| columns, B_a = {(a, a)};
//   the binary Hamming code [7, 4]: two classes, six doubles more, 8 |A|
//     columns;
//   two ternary Hamming codes [4, 2]: nine classes (i, j), class 3i + j, six
//     triples more, 9 |A| columns and radius R + 2, B_(i, j) = H_i x H_j. It
//     is the first sum done twice with the second split depending only on
//     the column of A: the rows (the union over j of A_ij) and the columns
//     (over i) must each be a split by the rule above, and for every x and
//     (i, j), A_ij lies within R + 2 of x, or another class of its row or
//     column within R, or another class within R - 2.
// The partner's doubles go after A's doubles, its triples after A's triples.
enum class Companero { Hamming42, Repeticion3, Hamming74, Hamming42Doble };
struct DatosCompanero {
    int clases, dobles, triples, veces, radio; // veces: |B_a|; radio: what it adds to R
    const char* nombre;
};
const DatosCompanero& Datos(Companero c);
inline constexpr Companero kCompaneros[] = {Companero::Hamming42, Companero::Repeticion3, Companero::Hamming74,
                                            Companero::Hamming42Doble};
// The partner that adds dd doubles and dt triples; false when none does.
bool CompaneroDe(int dd, int dt, Companero& c);

// Colorear looks for a split of a for the partner (a local search over the
// classes of the columns, from the seed), radio being the sum's radius; false
// when the budget ends first.
bool Colorear(const Codigo& a, int radio, Companero p, std::uint64_t semilla, std::int64_t pasos,
              std::vector<std::uint8_t>& clases, const std::atomic<bool>* parar = nullptr);
Codigo SumaParticion(const Codigo& a, const std::vector<std::uint8_t>& clases,
                     Companero c = Companero::Hamming42);

// One line of the file of partitioned sums:  r d t : d1 t1 r1 : classes
// the classes a string of one digit for each column of the library's system
// of (d1, t1, r1) in its order; the cell (d, t) says the partner: its doubles
// d - d1 and triples t - t1; r is r1 and what the partner adds.
struct LineaParticion {
    int r = 0, d = 0, t = 0, r1 = 0;
    std::vector<std::uint8_t> clases;
    Companero companero = Companero::Hamming42;
    int d1() const { return d - Datos(companero).dobles; }
    int t1() const { return t - Datos(companero).triples; }
};
std::string Escribir(const LineaParticion& l);
bool Leer(const std::string& linea, LineaParticion& l, std::string* error = nullptr);

// A code kept as its columns, compressed: a text line of what made it, where
// a search wrote it a comment line starting with '#' that names the run, a
// line "r d t n", then the sorted indices of its columns in the development,
// each as its difference from the one before in base-128 digits (7 bits a
// byte, the high bit set on all but the last). False for a file that is not
// one (cut short, indices outside the development or not increasing).
bool GuardarColumnas(const std::string& ruta, const Codigo& c, int r, const std::string& nota = {});
bool LeerColumnas(const std::string& ruta, Codigo& c, int& r, std::string* nota = nullptr);
std::string NombreColumnas(int r, int d, int t);

} // namespace brovena::reducciones
