/*
 * Builds, for each count of doubles and triples up to 14 matches and radius 0 to 3, the smallest
 * covering system it can derive, and writes the library of them with one index for each level.
 * Known codes and the codes read from the sources enter through Biblioteca::Poner, which keeps one
 * only when Cubre confirms its radius. Calcular then fills the table R with the cheapest recipe
 * for each cell, and Construir follows the recipes recursively, keeping finished systems in
 * hechos_. Whatever changes bases must be followed by Calcular, and by Olvidar if systems were
 * already built. GenerarBiblioteca runs the whole path and checks each system once more before
 * writing it.
 */
#include "Biblioteca.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "Amalgamas.h"
#include "Fuentes.h"
#include "Lineas.h"
#include "generation/Desarrollo.h"
#include "generation/Reducciones.h"
#include "generation/Signos.h"
#include "platform/Archivos.h"

namespace brovena::reducciones {

std::int64_t Volumen(int d, int t) { return ColumnasDesarrollo(d, t); }

// Counts by k, the number of matches changed, and j, how many of those are doubles; a changed
// triple has two other signs, hence the power of two. For d = 2, t = 1, r = 1: 1 for k = 0, then 2
// for the triple and 2 for the doubles, 5 in all.
std::int64_t TamBola(int d, int t, int r)
{
    std::int64_t b = 0;
    for (int k = 0; k <= r; ++k)
        for (int j = 0; j <= k; ++j)
            b += Combinaciones(d, j) * Combinaciones(t, k - j) * (std::int64_t(1) << (k - j));
    return b;
}

// Volume over ball size, rounded up, since a code needs a whole number of columns. With d = 2, t =
// 1, r = 1 the 12 columns and balls of 5 give (12 + 4) / 5 = 3.
std::int64_t CotaEsferas(int d, int t, int r)
{
    const std::int64_t v = Volumen(d, t), b = TamBola(d, t, r);
    return (v + b - 1) / b;
}

// Sorts the columns and drops repeated ones, so equal sets of columns end up with identical bytes.
// The order matters beyond looks: the class strings of partitioned sums refer to columns by their
// position.
void Normalizar(Codigo& c)
{
    const int L = c.L();
    // With no matches there is exactly one column, the empty one, whatever n held before.
    if (L == 0) {
        c.n = 1;
        c.v.clear();
        return;
    }
    // Each column as a number of base 3, its first digit the highest, which
    // orders the columns as their digits do.
    std::vector<std::uint32_t> cols(std::size_t(c.n));
    for (int k = 0; k < c.n; ++k) {
        std::uint32_t x = 0;
        // Base 3 serves doubles as well, as their signs 0 and 1 are valid digits; (1, 0, 2)
        // becomes 9 + 0 + 2 = 11. Fourteen digits stay below 3^14 = 4782969, well within 32 bits.
        for (int j = 0; j < L; ++j)
            x = 3 * x + c.v[std::size_t(k) * std::size_t(L) + std::size_t(j)];
        cols[std::size_t(k)] = x;
    }
    std::sort(cols.begin(), cols.end());
    cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
    c.n = int(cols.size());
    c.v.resize(cols.size() * std::size_t(L));
    // Unpacks from the last digit back to the first, the reverse of the packing above.
    for (std::size_t k = 0; k < cols.size(); ++k)
        for (int j = L - 1, x = int(cols[k]); j >= 0; --j, x /= 3)
            c.v[k * std::size_t(L) + std::size_t(j)] = std::uint8_t(x % 3);
}

// Whether every column of the development lies within r of the code.
bool Cubre(const Codigo& c, int r)
{
    // Marks the ball around each column in a byte map of the whole development, then looks for an
    // unmarked entry. Needs L up to 14, the size of mov, and r up to 3, the depth of the nested
    // loops. A code without columns covers nothing unless L is 0.
    const int L = c.L();
    // When r reaches L a single column is within r of everything, so only an empty code fails.
    if (L == 0 || r >= L)
        return L == 0 || c.n > 0;
    // Mixed-radix weights, the last match being the lowest digit. With one double and one triple
    // they are {3, 1}: column (0, 2) has index 2, and turning its double to 1 adds 3, giving 5.
    std::vector<std::int64_t> peso(static_cast<std::size_t>(L));
    std::int64_t p = 1;
    for (int j = L - 1; j >= 0; --j) {
        peso[std::size_t(j)] = p;
        p *= j < c.d ? 2 : 3;
    }
    std::vector<std::uint8_t> marca(std::size_t(p), 0);
    // For each column, the moves of each match to its other signs; the ball is
    // every sum of at most r of them on distinct matches.
    std::int64_t mov[14][2];
    int nmov[14];
    for (int k = 0; k < c.n; ++k) {
        const std::uint8_t* col = c.v.data() + std::size_t(k) * std::size_t(L);
        std::int64_t idx = 0;
        for (int j = 0; j < L; ++j) {
            idx += col[j] * peso[std::size_t(j)];
            nmov[j] = 0;
            for (int s = 0; s < (j < c.d ? 2 : 3); ++s)
                if (s != col[j])
                    mov[j][nmov[j]++] = (s - col[j]) * peso[std::size_t(j)];
        }
        marca[std::size_t(idx)] = 1;
        // The offset of a change in one match does not depend on the other matches, so changes
        // simply add up. Starting j2 after j1 and j3 after j2 visits each set of matches once and
        // never changes the same match twice.
        for (int j1 = 0; j1 < L && r >= 1; ++j1)
            for (int a = 0; a < nmov[j1]; ++a) {
                const std::int64_t i1 = idx + mov[j1][a];
                marca[std::size_t(i1)] = 1;
                for (int j2 = j1 + 1; j2 < L && r >= 2; ++j2)
                    for (int b = 0; b < nmov[j2]; ++b) {
                        const std::int64_t i2 = i1 + mov[j2][b];
                        marca[std::size_t(i2)] = 1;
                        for (int j3 = j2 + 1; j3 < L && r >= 3; ++j3)
                            for (int e = 0; e < nmov[j3]; ++e)
                                marca[std::size_t(i2 + mov[j3][e])] = 1;
                    }
            }
    }
    return std::all_of(marca.begin(), marca.end(), [](std::uint8_t m) { return m != 0; });
}

// --- Known codes -------------------------------------------------------------

Codigo Completo(int d, int t)
{
    Codigo c;
    c.d = d;
    c.t = t;
    const std::vector<char> tabla = TablaDesarrollo(d, t);
    c.n = int(Volumen(d, t));
    c.v.resize(tabla.size());
    for (std::size_t i = 0; i < tabla.size(); ++i)
        c.v[i] = std::uint8_t(tabla[i] - 'a');
    if (c.L() == 0)
        c.n = 1;
    return c;
}

namespace {

// One column of zeros, enough by itself wherever r is at least d + t, which is when Calcular
// chooses it.
Codigo Unica(int d, int t)
{
    Codigo c;
    c.d = d;
    c.t = t;
    c.n = 1;
    c.v.assign(std::size_t(d + t), 0);
    return c;
}

// The words x of length n over GF(q) with H x = 0 (H given by columns).
Codigo Sindrome(int q, const std::vector<std::vector<int>>& H, bool binario)
{
    // Tries all q^n words and keeps those whose every check sum is 0 modulo q. H[i] is the check
    // column of digit i, so H must not be empty. The result is all doubles or all triples, as
    // binario says.
    const int n = int(H.size()), filas = int(H[0].size());
    Codigo c;
    (binario ? c.d : c.t) = n;
    std::vector<int> x(static_cast<std::size_t>(n), 0);
    std::int64_t total = 1;
    for (int i = 0; i < n; ++i)
        total *= q;
    for (std::int64_t k = 0; k < total; ++k) {
        bool cero = true;
        for (int f = 0; f < filas && cero; ++f) {
            int s = 0;
            for (int i = 0; i < n; ++i)
                s += H[std::size_t(i)][std::size_t(f)] * x[std::size_t(i)];
            cero = s % q == 0;
        }
        if (cero) {
            for (int i = 0; i < n; ++i)
                c.v.push_back(std::uint8_t(x[std::size_t(i)]));
            ++c.n;
        }
        // Counts up like an odometer with the last digit fastest, so the words come out already in
        // sorted order.
        for (int i = n - 1; i >= 0; --i) {
            if (++x[std::size_t(i)] < q)
                break;
            x[std::size_t(i)] = 0;
        }
    }
    return c;
}

// The points of the projective space of dimension m - 1 over GF(q).
std::vector<std::vector<int>> Proyectivos(int q, int m)
{
    // Of the q - 1 multiples of a vector, only the one whose first non-zero digit is 1 is kept.
    // For q = 3, m = 3 that leaves 26 / 2 = 13 points, the length of the Hamming code built on
    // them.
    std::vector<std::vector<int>> r;
    std::int64_t total = 1;
    for (int i = 0; i < m; ++i)
        total *= q;
    for (std::int64_t k = 1; k < total; ++k) {
        std::vector<int> v(static_cast<std::size_t>(m));
        std::int64_t x = k;
        for (int i = m - 1; i >= 0; --i, x /= q)
            v[std::size_t(i)] = int(x % q);
        // Counting starts at k = 1, so the vector has a non-zero digit and the iterator can be
        // dereferenced.
        const auto primero = std::find_if(v.begin(), v.end(), [](int a) { return a != 0; });
        if (*primero == 1)
            r.push_back(v);
    }
    return r;
}

// The ternary Golay code: the multiples of g(x) = x^5 + x^4 - x^3 + x^2 - 1 of
// degree below 11; extended, a parity digit makes every word sum to 0.
Codigo Golay(bool extendido)
{
    // Coefficients from the constant term upwards, with 2 standing for -1. The 3^6 = 729
    // multipliers a of degree below 6 give products of degree at most 10, so w[11] stays free for
    // the parity digit.
    const int g[6] = {2, 0, 1, 2, 1, 1};
    Codigo c;
    c.t = extendido ? 12 : 11;
    for (int m = 0; m < 729; ++m) {
        int a[6], x = m;
        for (int i = 0; i < 6; ++i, x /= 3)
            a[i] = x % 3;
        int w[12] = {};
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                w[i + j] = (w[i + j] + a[i] * g[j]) % 3;
        int s = 0;
        for (int i = 0; i < 11; ++i)
            s += w[i];
        // Brings the sum to a multiple of 3: s = 4 gives 2, total 6. It is computed for both
        // codes, but only the extended one, with t = 12, copies it.
        w[11] = (3 - s % 3) % 3;
        c.v.insert(c.v.end(), w, w + c.t);
        ++c.n;
    }
    return c;
}

// Unions of cosets of a ternary linear code of length n with f check digits:
// the words x with H x in S, where the columns of H are n distinct points of the
// projective space GF(3)^f and S holds m syndromes such that every syndrome
// lies in S + {0, +h, -h : h a column of H}; then every word is within 1 of the
// union (changing digit i by a moves H x by a h_i). The matrices come from a
// fixed-seed generator, and for each one a short search looks for S: an exact
// search cut after a few hundred nodes, or a local search that swaps one
// syndrome at a time, taking a swap that uncovers u more syndromes with
// probability 2^-3u. No syndromes when none is found.
class Cogrupos {
public:
    // Prepares what does not depend on the matrix. A vector of GF(3)^f is packed as a base-3
    // number below N_ = 3^f, and suma_ tabulates the digit-by-digit sum modulo 3 without carries,
    // so 2 + 2 gives 1 in each digit. For f = 6 that table has 729 x 729 entries.
    Cogrupos(int n, int f, int m) : n_(n), f_(f), m_(m), N_(1), g_(1)
    {
        for (int i = 0; i < f; ++i)
            N_ *= 3;
        auto sumar = [f](int a, int b) {
            int r = 0, p = 1;
            for (int i = 0; i < f; ++i, a /= 3, b /= 3, p *= 3)
                r += (a % 3 + b % 3) % 3 * p;
            return r;
        };
        suma_.resize(std::size_t(N_) * std::size_t(N_));
        for (int a = 0; a < N_; ++a)
            for (int b = 0; b < N_; ++b)
                suma_[std::size_t(a) * std::size_t(N_) + std::size_t(b)] = sumar(a, b);
        for (int v = 1; v < N_; ++v) { // first non-zero digit (the highest) 1
            // Dividing down to one digit leaves the highest: 5 ends at 1 and is kept, 6 ends at 2
            // and is left out as twice the point 3.
            int x = v;
            while (x >= 3)
                x /= 3;
            if (x == 1)
                puntos_.push_back(v);
        }
        cob_.assign(std::size_t(N_), 0);
    }

    // One bounded backtracking search for each random matrix. When Buscar succeeds it leaves S_ as
    // it stands, which is what Matriz reads; with no success the returned code has no syndromes,
    // and CodigosCogrupos tests for that.
    CodigoMatriz Exacta(int intentos)
    {
        for (int k = 0; k < intentos; ++k) {
            NuevaMatriz();
            S_.assign(1, 0); // a translate of a solution is one: 0 may be taken in S
            Poner(0, +1);
            nodos_ = 0;
            if (Buscar())
                return Matriz();
        }
        return CodigoMatriz{};
    }

    // Starts from m_ random distinct syndromes and swaps them until libres_ is 0 or the moves run
    // out. Needs m_ below N_, or the draw of a syndrome outside S_ would never end. The array en
    // mirrors membership in S_ and must change together with it.
    CodigoMatriz Local(int intentos, std::int64_t movimientos)
    {
        std::vector<char> en(static_cast<std::size_t>(N_));
        for (int k = 0; k < intentos; ++k) {
            NuevaMatriz();
            std::fill(en.begin(), en.end(), 0);
            S_.clear();
            while (int(S_.size()) < m_) {
                const int s = int(g_() % std::uint32_t(N_));
                if (!en[std::size_t(s)]) {
                    en[std::size_t(s)] = 1;
                    S_.push_back(s);
                    Poner(s, +1);
                }
            }
            for (std::int64_t mv = 0; mv < movimientos && libres_ > 0; ++mv) {
                const std::size_t i = g_() % std::uint32_t(m_);
                int nuevo;
                do
                    nuevo = int(g_() % std::uint32_t(N_));
                while (en[std::size_t(nuevo)]);
                // The swap is applied first and judged by the change in libres_, since the effects
                // of the two syndromes overlap and cannot be added separately. A refused swap is
                // undone by the opposite calls below.
                const int antes = libres_, sale = S_[i];
                Poner(sale, -1);
                Poner(nuevo, +1);
                const int u = libres_ - antes;
                // Swaps that do not worsen the cover are always taken. Otherwise 3u random bits
                // must all be zero: one time in 8 for u = 1, one in 64 for u = 2. The test against
                // 31 keeps the shift narrower than the 32-bit word.
                if (u <= 0 || (3 * u < 31 && (g_() & ((1u << (3 * u)) - 1)) == 0)) {
                    en[std::size_t(sale)] = 0;
                    en[std::size_t(nuevo)] = 1;
                    S_[i] = nuevo;
                } else {
                    Poner(nuevo, -1);
                    Poner(sale, +1);
                }
            }
            if (libres_ == 0)
                return Matriz();
        }
        return CodigoMatriz{};
    }

    // The code of the matrix method these cosets are: no doubles, n triples,
    // the columns of H and the syndromes of S.
    CodigoMatriz Matriz() const
    {
        CodigoMatriz c;
        c.r = 1;
        c.t = n_;
        c.b = f_;
        for (int h : H_)
            c.g.push_back(std::uint32_t(h));
        for (int x : S_)
            c.S.push_back(std::uint32_t(x));
        std::sort(c.S.begin(), c.S.end());
        return c;
    }


private:
    int Suma(int a, int b) const { return suma_[std::size_t(a) * std::size_t(N_) + std::size_t(b)]; }
    // In GF(3) a + a = 2a = -a, so the sum table also gives negatives.
    int Menos(int a) const { return Suma(a, a); }

    // Draws n_ distinct points and resets the cover counts, so it must run before the first Poner
    // of an attempt. E_ becomes the 2 n_ + 1 shifts a syndrome covers: itself, and plus or minus
    // each column; 17 of them for n_ = 8.
    void NuevaMatriz()
    {
        H_.clear();
        while (int(H_.size()) < n_) {
            const int p = puntos_[g_() % puntos_.size()];
            if (std::find(H_.begin(), H_.end(), p) == H_.end())
                H_.push_back(p);
        }
        E_.assign(1, 0);
        for (int h : H_) {
            E_.push_back(h);
            E_.push_back(Menos(h));
        }
        std::fill(cob_.begin(), cob_.end(), 0);
        libres_ = N_;
    }

    // Adds (delta = +1) or removes (delta = -1) syndrome s from the cover. cob_ counts how many
    // chosen syndromes reach each value, and libres_ moves only when a count leaves or returns to
    // 0. The caller keeps S_ in step.
    void Poner(int s, int delta)
    {
        for (int e : E_) {
            int& c = cob_[std::size_t(Suma(s, e))];
            if (delta > 0 ? c++ == 0 : --c == 0)
                libres_ -= delta;
        }
    }

    bool Buscar()
    {
        if (libres_ == 0)
            return true;
        // Gives up when the syndromes still allowed could not cover what is left even without
        // overlap. With n_ = 8 and m_ = 6, the first leaves 81 - 17 = 64, and five more reach at
        // most 85, so the search goes on. The node count is shared by the whole recursion and cuts
        // it after 500.
        if (int(S_.size()) == m_ || libres_ > (m_ - int(S_.size())) * int(E_.size()) || ++nodos_ > 500)
            return false;
        // Any solution must cover the first uncovered syndrome u, so trying each s = u - e leaves
        // out no possibility. The scan ends because libres_ is above 0 here.
        int u = 0;
        while (cob_[std::size_t(u)] != 0)
            ++u;
        for (int e : E_) { // the syndromes that cover u
            const int s = Suma(u, Menos(e));
            Poner(s, +1);
            S_.push_back(s);
            if (Buscar())
                return true;
            S_.pop_back();
            Poner(s, -1);
        }
        return false;
    }

    int n_, f_, m_, N_;
    // Fixed seed, and its raw output is reduced with % instead of a library distribution, so the
    // searches repeat exactly from run to run.
    std::mt19937 g_;
    // All but cob_ hold packed vectors. cob_ is indexed by syndrome; H_ is the current matrix by
    // columns, E_ the shifts derived from it, and S_ the syndromes chosen so far.
    std::vector<int> suma_, puntos_, cob_, H_, E_, S_;
    // How many syndromes have a zero count in cob_; a solution is found when it reaches 0.
    int libres_ = 0;
    long nodos_ = 0;
};

Codigo Repeticion(int n)
{
    // All zeros and all ones. For odd n a word has at most (n - 1) / 2 digits differing from its
    // majority sign, hence the radii 1, 2 and 3 for lengths 3, 5 and 7.
    Codigo c;
    c.d = n;
    c.n = 2;
    c.v.assign(std::size_t(n), 0);
    c.v.insert(c.v.end(), std::size_t(n), 1);
    return c;
}

} // namespace

// Drops the last double or the last triple.
Codigo Perforar(const Codigo& a, bool doble)
{
    // Dropping a match cannot increase a distance, and every shorter column extends to a full one,
    // so the radius still holds. Columns that differed only in the dropped match become equal and
    // Normalizar merges them.
    Codigo c;
    c.d = a.d - (doble ? 1 : 0);
    c.t = a.t - (doble ? 0 : 1);
    c.n = a.n;
    const int quitar = doble ? a.d - 1 : a.L() - 1;
    for (int k = 0; k < a.n; ++k)
        for (int j = 0; j < a.L(); ++j)
            if (j != quitar)
                c.v.push_back(a.v[std::size_t(k) * a.L() + j]);
    Normalizar(c);
    return c;
}

// Reads the first triple as one more double (sign 2 read as X).
Codigo Binarizar(const Codigo& a)
{
    // The first triple sits right after the doubles, at position a.d, so raising d by one turns it
    // into the last double without moving any data. Joining two signs cannot increase a distance,
    // so the radius is kept. Needs at least one triple.
    Codigo c;
    c.d = a.d + 1;
    c.t = a.t - 1;
    c.n = a.n;
    c.v = a.v;
    for (int k = 0; k < a.n; ++k) {
        auto& x = c.v[std::size_t(k) * a.L() + a.d];
        if (x == 2)
            x = 1;
    }
    Normalizar(c);
    return c;
}

Codigo Suma(const Codigo& a, const Codigo& b)
{
    // Direct sum: every column of a beside every column of b. Distances add over the two parts, so
    // the radii add as well, while the sizes multiply.
    Codigo c;
    c.d = a.d + b.d;
    c.t = a.t + b.t;
    c.n = a.n * b.n;
    c.v.reserve(std::size_t(c.n) * c.L());
    for (int i = 0; i < a.n; ++i) {
        const std::uint8_t* x = a.v.data() + std::size_t(i) * a.L();
        for (int j = 0; j < b.n; ++j) {
            const std::uint8_t* y = b.v.data() + std::size_t(j) * b.L();
            // Interleaves the parts to keep the layout with doubles first: a's doubles, b's
            // doubles, a's triples, b's triples.
            c.v.insert(c.v.end(), x, x + a.d);
            c.v.insert(c.v.end(), y, y + b.d);
            c.v.insert(c.v.end(), x + a.d, x + a.L());
            c.v.insert(c.v.end(), y + b.d, y + b.L());
        }
    }
    Normalizar(c);
    return c;
}

// Radius is shown as the hits guaranteed out of 14: D4T3 with r = 1 reads "D4T3 al 13".
std::string Celda(int d, int t, int r)
{
    return "D" + std::to_string(d) + "T" + std::to_string(t) +
           (r == 0 ? std::string(" in full") : " al " + std::to_string(14 - r));
}

std::string NombreBase(int r, int d, int t)
{
    return "Base" + std::to_string(r) + "D" + std::to_string(d) + "T" + std::to_string(t) + ".prq";
}

// Reads one letter for each match, column after column, with 'c' accepted only on triples. Needs d
// + t above 0. It checks the format alone: the columns are neither sorted nor tested for covering,
// and a wrong letter leaves c partly filled.
bool LeerBase(const std::string& ruta, int d, int t, Codigo& c)
{
    std::vector<std::uint8_t> b;
    if (!LeerArchivo(ruta, b) || b.empty() || b.size() % std::size_t(d + t) != 0)
        return false;
    c = Codigo{};
    c.d = d;
    c.t = t;
    c.n = int(b.size() / std::size_t(d + t));
    for (std::size_t i = 0; i < b.size(); ++i) {
        const int signos = int(i % std::size_t(d + t)) < d ? 2 : 3;
        if (b[i] < 'a' || b[i] >= 'a' + signos)
            return false;
        c.v.push_back(std::uint8_t(b[i] - 'a'));
    }
    return true;
}

// The inverse of LeerBase's decoding: sign 0 becomes 'a', 1 'b' and 2 'c'.
std::vector<std::uint8_t> Letras(const Codigo& c)
{
    std::vector<std::uint8_t> r(c.v.size());
    for (std::size_t i = 0; i < c.v.size(); ++i)
        r[i] = std::uint8_t('a' + c.v[i]);
    return r;
}

// --- The table of the smallest systems ---------------------------------------

void Biblioteca::BasesConocidas()
{
    // A known code that fails its radius means its construction here is wrong, so the program
    // stops with status 2 instead of going on without it.
    auto poner = [this](Codigo c, int r, const char* origen) {
        c.origen = origen;
        if (!Poner(c, r)) {
            std::fprintf(stderr, "a known code does not cover D%dT%d at radius %d\n", c.d, c.t, r);
            std::exit(2);
        }
    };
    // Four pairwise independent check columns over GF(3)^2 leave 9 words, each covering 1 + 4 x 2
    // = 9 columns. That fills the 81 exactly, so no smaller code exists for this cell.
    poner(Sindrome(3, {{1, 0}, {0, 1}, {1, 1}, {1, 2}}, false), 1, "ternary Hamming code [4, 2]");
    poner(Sindrome(3, Proyectivos(3, 3), false), 1, "ternary Hamming code [13, 10]");
    // Also exact: 729 words, each with a ball of 1 + 22 + 220 = 243 columns, make up 3^11.
    poner(Golay(false), 2, "ternary Golay code [11, 6]");
    poner(Golay(true), 3, "extended ternary Golay code [12, 6]");
    poner(Sindrome(2, Proyectivos(2, 3), true), 1, "binary Hamming code [7, 4]");
    poner(Repeticion(3), 1, "binary repetition code of length 3");
    poner(Repeticion(5), 2, "binary repetition code of length 5");
    poner(Repeticion(7), 3, "binary repetition code of length 7");
    // The binary Hamming code of length 15 with its last digit dropped.
    poner(Perforar(Sindrome(2, Proyectivos(2, 4), true), true), 1, "binary Hamming code [15, 11], punctured");
}

std::vector<CodigoMatriz> CodigosCogrupos()
{
    // A search that finds nothing returns an empty S and is left out, so the list may be shorter
    // than the searches tried. With check columns of full rank each syndrome stands for 3^(n - f)
    // words: 62 x 3 = 186 for seven triples, 6 x 81 = 486 for eight.
    std::vector<CodigoMatriz> r;
    for (CodigoMatriz c : {Cogrupos(7, 6, 62).Local(200, 4000000), Cogrupos(8, 4, 6).Exacta(20000)})
        if (!c.S.empty())
            r.push_back(std::move(c));
    return r;
}

// Stores c as the base of its cell if it covers and is strictly smaller than the one there; on
// equal sizes the earlier stays. False means only that it does not cover: a code with no matches
// or more than 14 is ignored with true. R is not updated, so the caller runs Calcular afterwards.
bool Biblioteca::Poner(const Codigo& c, int r)
{
    if (c.L() < 1 || c.L() > 14)
        return true;
    if (!Cubre(c, r))
        return false;
    auto it = bases.find({c.d, c.t, r});
    if (it == bases.end() || it->second.n > c.n)
        bases[{c.d, c.t, r}] = c;
    return true;
}

bool Biblioteca::PonerAmalgama(const LineaAmalgama& l, std::string* por)
{
    auto motivo = [por](std::string m) {
        if (por)
            *por = std::move(m);
        return false;
    };
    // Copies, not references, so that they do not depend on what later happens to hechos_. They
    // are the systems the table gives at this moment, so the order in which lines are added can
    // change what a line refers to.
    const Codigo a = Construir(l.d1, l.t1, l.r1), b = Construir(l.d2, l.t2, l.r2);
    // The positions are checked before RadioAmalgama uses them as coordinates. Poner later tests
    // the finished columns directly, a second check independent of the profiles.
    if (l.m.i >= a.L() || l.m.j >= b.L() || RadioAmalgama(a, b, l.m, l.r) > l.r)
        return motivo("is not within radius " + std::to_string(l.r));
    Codigo c = Amalgamar(a, b, l.m);
    c.origen = "amalgamated sum of " + Celda(l.d1, l.t1, l.r1) + " and " + Celda(l.d2, l.t2, l.r2) +
               (l.m.i < l.d1 ? " on a double" : " on a triple");
    if (c.d != l.d || c.t != l.t || !Poner(c, l.r))
        return motivo("does not cover");
    // A new base can also shorten the recipes of other cells, so the whole table is recomputed and
    // built systems are discarded.
    Calcular();
    Olvidar();
    return true;
}

bool Biblioteca::PonerParticion(const LineaParticion& l, std::string* por)
{
    auto motivo = [por](std::string m) {
        if (por)
            *por = std::move(m);
        return false;
    };
    const Codigo a = Construir(l.d1(), l.t1(), l.r1);
    // The classes follow the column order of the system as built now. A different number of
    // columns is caught here; a different system of the same size can only show itself in the
    // covering test of Poner.
    if (std::size_t(a.n) != l.clases.size())
        return motivo("has " + std::to_string(l.clases.size()) + " classes for " + std::to_string(a.n) + " columns");
    Codigo c = SumaParticion(a, l.clases, l.companero);
    c.origen = "partitioned sum of " + Celda(l.d1(), l.t1(), l.r1) + " " + Datos(l.companero).nombre;
    if (!Poner(c, l.r))
        return motivo("does not cover");
    Calcular();
    Olvidar();
    return true;
}

// Turns into bases the systems that came out smaller than their recipe promised, because
// Normalizar dropped repeated columns. Each gain may improve other cells, so passes repeat until
// one finds nothing; sizes only fall, so this ends. Returns the number of gains, where a cell can
// count once in each pass.
int Biblioteca::Asentar()
{
    int tomados = 0;
    for (bool cambio = true; cambio;) {
        cambio = false;
        for (int r = 1; r <= 3; ++r)
            for (int d = 0; d <= 14; ++d)
                for (int t = 0; d + t <= 14; ++t) {
                    if (d + t == 0)
                        continue;
                    // A copy, so giving it a new origen leaves the stored system alone.
                    Codigo c = Construir(d, t, r);
                    if (c.n >= Tam(d, t, r))
                        continue;
                    c.origen = Construccion(d, t, r) + ", its repeated columns dropped";
                    if (Poner(c, r)) {
                        cambio = true;
                        ++tomados;
                    }
                }
        if (cambio) {
            Calcular();
            Olvidar();
        }
    }
    return tomados;
}

// Stops at the first code that does not cover, with the earlier ones already stored. The caller
// still has to run Calcular.
bool Biblioteca::PonerMatrices(const std::vector<CodigoMatriz>& codigos)
{
    for (const auto& m : codigos)
        if (!Poner(DeMatriz(m), m.r)) {
            std::fprintf(stderr, "the matrix code of D%dT%d at radius %d does not cover\n", m.d, m.t, m.r);
            return false;
        }
    return true;
}

// Relaxes every cell until a full pass changes nothing. One pass is not enough, because the
// recipes that drop a match read cells with d + 1 or t + 1, visited later. Sizes are positive
// integers that only decrease, so the loop ends.
void Biblioteca::Calcular()
{
    for (auto& a : R)
        for (auto& b : a)
            for (auto& c : b)
                c = Receta{};
    auto mejorar = [](Receta& x, Receta y) {
        // Strictly smaller, so that ties neither keep the loop running nor let recipes of equal
        // size point at each other in a circle, which would make Construir recurse without end.
        if (y.tam < x.tam) {
            x = y;
            return true;
        }
        return false;
    };
    bool cambio = true;
    while (cambio) {
        cambio = false;
        for (int d = 0; d <= 14; ++d)
            for (int t = 0; d + t <= 14; ++t)
                for (int r = 0; r <= 3; ++r) {
                    Receta& x = R[d][t][r];
                    // The operator |= calls mejorar even when cambio is already true; a
                    // short-circuit || would skip improvements.
                    if (r == 0)
                        cambio |= mejorar(x, {Receta::Completa, 0, 0, 0, Volumen(d, t)});
                    if (r >= d + t)
                        cambio |= mejorar(x, {Receta::UnaColumna, 0, 0, 0, 1});
                    auto b = bases.find({d, t, r});
                    if (b != bases.end())
                        cambio |= mejorar(x, {Receta::Base, 0, 0, 0, b->second.n});
                    if (r >= 1)
                        cambio |= mejorar(x, {Receta::Menor, 0, 0, 0, R[d][t][r - 1].tam});
                    // Reading a triple as a double keeps d + t, so only the table's range of t
                    // needs checking.
                    if (d >= 1 && t + 1 <= 14)
                        cambio |= mejorar(x, {Receta::Binar, 0, 0, 0, R[d - 1][t + 1][r].tam});
                    if (d + t + 1 <= 14) {
                        cambio |= mejorar(x, {Receta::PerfD, 0, 0, 0, R[d + 1][t][r].tam});
                        cambio |= mejorar(x, {Receta::PerfT, 0, 0, 0, R[d][t + 1][r].tam});
                    }
                    for (int d1 = 0; d1 <= d; ++d1)
                        for (int t1 = 0; t1 <= t; ++t1) {
                            // A split with one side empty would refer the cell to itself.
                            if (d1 + t1 == 0 || d1 + t1 == d + t)
                                continue;
                            for (int r1 = 0; r1 <= r; ++r1) {
                                const auto a = R[d1][t1][r1].tam, c = R[d - d1][t - t1][r - r1].tam;
                                // Keeps the size that marks a cell without a recipe out of the
                                // product.
                                if (a == Receta{}.tam || c == Receta{}.tam)
                                    continue;
                                // Radii add and sizes multiply: two D0T4 systems of radius 1 with
                                // 9 columns each give D0T8 at radius 2 with 81.
                                cambio |= mejorar(x, {Receta::Sum, d1, t1, r1, a * c});
                            }
                        }
                }
    }
}

// Follows the recipe of the cell, building the systems it rests on first, and remembers the
// result. Calcular must have run: a cell without a recipe ends the program with status 2. The
// reference returned points into hechos_, so copy the system if it must outlast a change there.
const Codigo& Biblioteca::Construir(int d, int t, int r)
{
    auto it = hechos_.find({d, t, r});
    if (it != hechos_.end())
        return it->second;
    const Receta& x = R[d][t][r];
    Codigo c;
    switch (x.tipo) {
    case Receta::Completa: c = Completo(d, t); break;
    case Receta::UnaColumna: c = Unica(d, t); break;
    case Receta::Base: c = bases.at({d, t, r}); break;
    case Receta::Menor: c = Construir(d, t, r - 1); break;
    case Receta::Binar: c = Binarizar(Construir(d - 1, t + 1, r)); break;
    case Receta::PerfD: c = Perforar(Construir(d + 1, t, r), true); break;
    case Receta::PerfT: c = Perforar(Construir(d, t + 1, r), false); break;
    case Receta::Sum:
        // Both arguments are references into hechos_, and building one may insert entries while
        // the other is held, so the container must keep references valid across insertions.
        c = Suma(Construir(x.d1, x.t1, x.r1), Construir(d - x.d1, t - x.t1, r - x.r1));
        break;
    case Receta::Ninguna: std::fprintf(stderr, "no system for D%dT%d\n", d, t); std::exit(2);
    }
    // Can leave fewer columns than the recipe's tam, which is what Asentar looks for.
    Normalizar(c);
    return hechos_[{d, t, r}] = c;
}

// Describes only the last step; the cells it names have constructions of their own. For a base the
// text is the origen stored with the code.
std::string Biblioteca::Construccion(int d, int t, int r) const
{
    const Receta& x = R[d][t][r];
    switch (x.tipo) {
    case Receta::Completa: return "full development";
    case Receta::UnaColumna: return "one column";
    case Receta::Base: return bases.at({d, t, r}).origen;
    case Receta::Menor: return "the system of " + Celda(d, t, r - 1);
    case Receta::Sum: return "sum of " + Celda(x.d1, x.t1, x.r1) + " and " + Celda(d - x.d1, t - x.t1, r - x.r1);
    case Receta::Binar: return Celda(d - 1, t + 1, r) + ", a triple read as a double";
    case Receta::PerfD: return Celda(d + 1, t, r) + ", a double dropped";
    case Receta::PerfT: return Celda(d, t + 1, r) + ", a triple dropped";
    case Receta::Ninguna: break;
    }
    return "none";
}

Codigo DeMatriz(const CodigoMatriz& m)
{
    Codigo c;
    c.d = m.d;
    c.t = m.t;
    c.v = Expandir(m);
    c.n = int(c.v.size() / std::size_t(m.d + m.t));
    // Counts the doubles whose check column has anything above its low a bits, which is the
    // ternary part. With a = 3, h = 5 gives 5 >> 3 = 0 and is not coupled, while h = 13 gives 1
    // and is.
    int acoplados = 0;
    for (std::uint32_t h : m.h)
        acoplados += (h >> m.a) != 0;
    c.origen = "matrix code over Z2^" + std::to_string(m.a) + " x Z3^" + std::to_string(m.b) + ", " +
               std::to_string(m.S.size()) + (m.S.size() == 1 ? " syndrome" : " syndromes") +
               (acoplados == 0 ? std::string()
                               : ", " + std::to_string(acoplados) + (acoplados == 1 ? " double" : " doubles") +
                                     " coupled into the ternary part");
    return c;
}

bool LeerMatrices(const std::string& ruta, std::vector<CodigoMatriz>& codigos, std::string* error)
{
    return LeerLineas(ruta, codigos, error, false);
}

bool EscribirDatos(const std::string& ruta, const std::vector<std::uint8_t>& datos)
{
    if (GuardarArchivo(ruta, datos))
        return true;
    std::fprintf(stderr, "cannot write %s\n", ruta.c_str());
    return false;
}

bool Cargar(Biblioteca& b, const std::string& bases, const std::string& matrices)
{
    Fuentes f;
    // The Construir called here is the free function that takes the sources, not the method of
    // Biblioteca. If reading fails it is not called and b stays as it was.
    return LeerFuentes(bases, matrices, f) && Construir(f, b);
}

// Returns 0 when all is written, 1 when a folder or file cannot be written, and 2 when the library
// cannot be built or a system does not cover. Files written before a failure stay in place.
int GenerarBiblioteca(const std::string& dir, const std::string& bases, const std::string& matrices)
{
    Fuentes f;
    Biblioteca b;
    if (!ConstruirEnviada(bases, matrices, f, b))
        return 2;
    for (int nivel = 13; nivel >= 11; --nivel) {
        const int r = 14 - nivel;
        const std::string carpeta = dir + "/" + CarpetaNivel(nivel);
        if (!CrearCarpetas(carpeta)) {
            std::fprintf(stderr, "cannot create %s\n", carpeta.c_str());
            return 1;
        }
        IndiceReducciones indice{};
        for (int d = 0; d <= 14; ++d)
            for (int t = 0; d + t <= 14; ++t) {
                if (d + t == 0)
                    continue;
                const Codigo& c = b.Construir(d, t, r);
                // Tests the system actually built, so an error in any step of its recipe stops the
                // run before that file is written.
                if (!Cubre(c, r)) {
                    std::fprintf(stderr, "D%dT%d does not cover at radius %d\n", d, t, r);
                    return 2;
                }
                if (!EscribirDatos(carpeta + NombreReduccion(nivel, d, t), Letras(c)))
                    return 1;
                // Fifteen slots for each number of doubles, as t runs from 0 to 14: D4T3 goes to
                // 15 x 4 + 3 = 63. Slots of impossible cells keep their initial 0.
                indice[std::size_t(15 * d + t)] = c.n;
            }
        if (!EscribirDatos(carpeta + NombreIndice(nivel), BytesIndice(indice)))
            return 1;
        // The empty user index earlier builds wrote beside the library: the
        // user index is the player's, in the player's folder.
        const std::string usuario = carpeta + NombreIndiceUsuario(nivel);
        // Removed only if it reads correctly and equals an empty index; one with any entry is
        // kept.
        IndiceReducciones vacio{}, leido{};
        if (LeerIndice(usuario, leido) && leido == vacio)
            BorrarArchivo(usuario);
    }
    // Written after all three levels, so a run that returned early has not written it.
    return GuardarArchivo(dir + "/Rdc/.reducciones", std::string("ok\n")) ? 0 : 1;
}

} // namespace brovena::reducciones
