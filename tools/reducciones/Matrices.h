#pragma once
// Reduced systems of the matrix method, their compact form and their search.
//
// The group is G = Z_2^a x Z_3^b. Each double i of the development has a check
// column h_i of GF(2)^a and each triple j a check column g_j of GF(3)^b; a
// column x of the development (x_i in {0, 1} for a double, x_j in {0, 1, 2} for
// a triple) has the syndrome s(x) = (sum x_i h_i, sum x_j g_j). The code of a
// set S of K elements of G is every column whose syndrome lies in S: with the
// h_i spanning GF(2)^a and the g_j spanning GF(3)^b it has K 2^(d-a) 3^(t-b)
// columns. Changing one double moves the syndrome by h_i and one triple by +g_j
// or -g_j, so the code is within r of every column exactly when S + B = G, B the
// sums of at most r of those moves taken on distinct matches (the ball of radius
// r of G). K = 1 is a linear code; a = 0 or b = 0 a pure ternary or binary code.
//
// A double may also be coupled into the ternary part: its column is then an
// element (u_i, v_i) of G with v_i != 0, and its 1 adds (u_i, v_i) to the
// syndrome (the double is a triple of column v_i limited to its signs 0 and 1).
// Changing it moves the syndrome by (u_i, v_i) from 0 and by (u_i, -v_i) from 1,
// so the ball depends on how the coupled doubles stand, and the code covers
// when, for each way they stand, every syndrome the columns standing so can
// have is within that ball of S. With the u_i spanning GF(2)^a and the
// triples' g_j spanning GF(3)^b the code still has K 2^(d-a) 3^(t-b) columns.
//
// The compact form of a code is a line of text,
//   r d t a b : h_1 .. h_d : g_1 .. g_t : s_1 .. s_K
// h_i an element of G written as a syndrome is (below; an integer of a bits
// for a double not coupled, bit k = row k), g_j an integer whose base-3 digit k
// is row k, s = u + 2^a v for the binary part u and the ternary part v (base 3,
// digit k row k). Expanded, the columns are d + t digits, the doubles first,
// each column's last digit varying fastest, as the library files lay them out.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brovena::reducciones {

// base^e, exactly, for the sizes of groups and developments.
std::int64_t Potencia(int base, int e);

struct CodigoMatriz {
    int r = 0, d = 0, t = 0, a = 0, b = 0;
    std::vector<std::uint32_t> h; // d columns, elements of G (of a bits unless coupled)
    std::vector<std::uint32_t> g; // t columns of b trits
    std::vector<std::uint32_t> S; // the syndromes kept, sorted

    // K 2^(d-a) 3^(t-b): the columns of the code when the checks are of full rank.
    std::int64_t Columnas() const;
};

// The line of the compact form; Leer takes one back (false, with the reason,
// for a line that is not one: wrong counts, values outside the group).
std::string Escribir(const CodigoMatriz& c);
bool Leer(const std::string& linea, CodigoMatriz& c, std::string* error = nullptr);

// The rank over GF(2) of integers read as vectors of bits, and over GF(3) of
// at most 14 columns of b trits (base 3).
int RangoBinario(std::vector<std::uint32_t> v);
int RangoTernario(const std::vector<std::uint32_t>& columnas, int b);
// The point of the projective space a vector of trits (base 3) stands for: x
// or its opposite, whichever has its highest nonzero trit 1 (a triple's
// column and its opposite give one ball).
std::uint32_t PuntoProyectivo(std::uint32_t x);
// Whether the checks are of full rank (the doubles' binary parts of rank a over
// GF(2), the triples' columns of rank b over GF(3)).
bool RangoCompleto(const CodigoMatriz& c);
// Whether some double is coupled into the ternary part.
bool Acoplado(const CodigoMatriz& c);
// Whether the code covers the development: S + B = G, checked element by
// element over the group (for each way the coupled doubles stand, when some are).
bool CubreGrupo(const CodigoMatriz& c);
// The columns of the code, d + t digits each (0, 1 for a double; 0, 1, 2 for a
// triple), in the order of the development.
std::vector<std::uint8_t> Expandir(const CodigoMatriz& c);

// One search: a set of at most kmax syndromes of Z_2^a x Z_3^b covering the
// group at radius r, the checks searched with it. It starts at kmax and each time
// it covers the group it drops the syndrome whose loss uncovers least and goes
// on one smaller, until kmin or its budget. Everything it does follows from the
// seed and the budget.
struct Encargo {
    int d = 0, t = 0, r = 1, a = 0, b = 0;
    int kmax = 1, kmin = 1;
    std::uint64_t semilla = 1;
    std::int64_t pasos = 1000000; // the budget in steps, when trabajo is 0
    std::int64_t trabajo = 0;     // the budget in elements of the group visited, the steps' real work
};

// A code of the task's cell and group, with no checks nor syndromes yet.
CodigoMatriz Forma(const Encargo& e);

struct Hallazgo {
    bool hallado = false;    // some K <= kmax covered the group
    CodigoMatriz codigo;     // the smallest
    std::int64_t pasos = 0;  // steps taken
    std::int64_t trabajo = 0; // elements visited
    int faltan = 0;          // the fewest elements left uncovered at the last K tried
};

// parar, when given, stops the search at its next check (every few thousand
// steps); what was found so far is returned.
Hallazgo Buscar(const Encargo& e, const std::atomic<bool>* parar = nullptr);

// The elements of the ball of radius r (distinct), as group indices, for the
// given checks; its size bounds K from below by |G| / |B|.
std::vector<std::uint32_t> Bola(const CodigoMatriz& c);

// The group arithmetic of the search, open for its benchmark: an element packed
// as u | P << 16 | Q << 32 (u the binary part, P and Q the trits equal to 1 and
// to 2), its index u + 2^a v, and the sum of two packed elements.
class Grupo {
public:
    Grupo(int a, int b);
    int a() const { return a_; }
    int b() const { return b_; }
    std::uint32_t N() const { return N_; }
    static std::uint64_t Suma(std::uint64_t x, std::uint64_t y)
    {
        const std::uint64_t p1 = (x >> 16) & 0xFFFF, q1 = (x >> 32) & 0xFFFF;
        const std::uint64_t p2 = (y >> 16) & 0xFFFF, q2 = (y >> 32) & 0xFFFF;
        const std::uint64_t t = (p1 | q2) ^ (q1 | p2);
        return ((x ^ y) & 0xFFFF) | (((q1 | q2) ^ t) << 16) | (((p1 | p2) ^ t) << 32);
    }
    static std::uint64_t Opuesto(std::uint64_t x)
    {
        return (x & 0xFFFF) | (((x >> 32) & 0xFFFF) << 16) | (((x >> 16) & 0xFFFF) << 32);
    }
    std::uint32_t Indice(std::uint64_t x) const
    {
        return std::uint32_t(x & 0xFFFF) + f2_[(x >> 16) & 0xFFFF] + f4_[(x >> 32) & 0xFFFF];
    }
    std::uint64_t Empaquetar(std::uint32_t indice) const;
    // A double's check column of a bits, a triple's of b trits (base 3).
    static std::uint64_t DeDoble(std::uint32_t h) { return h; }
    std::uint64_t DeTriple(std::uint32_t g) const;

private:
    int a_, b_;
    std::uint32_t N_;
    std::vector<std::uint32_t> f2_, f4_;
};

// One search, step by step (Buscar runs it to its end).
class Busqueda {
public:
    explicit Busqueda(const Encargo& e);
    ~Busqueda();
    Busqueda(const Busqueda&) = delete;
    Busqueda& operator=(const Busqueda&) = delete;
    // Runs up to n more steps; false once the search has ended (kmin reached or
    // the budget spent).
    bool Avanzar(std::int64_t n);
    Hallazgo Resultado() const;
    // The elements left uncovered now, and the K being tried.
    int Faltan() const;
    int K() const;
    // Whether every count the search keeps step by step is what a recount of
    // its checks and syndromes gives.
    bool Coherente() const;

private:
    struct Estado;
    Estado* s_;
};

} // namespace brovena::reducciones
