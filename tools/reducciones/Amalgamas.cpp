/*
 * Builds larger covering codes out of smaller ones in two ways and stores the results as text
 * lines or packed files. For the amalgamated sum, which merges a coordinate of one code with one
 * of another, MejorAmalgama compares coordinate pairs and sign renamings by size and then by
 * radius, and Amalgamar lists the columns of the choice. For the partitioned sum, Colorear splits
 * a code into classes by local search and SumaParticion joins each class to the matching words of
 * a fixed partner code. Throughout, a column holds its two-sign coordinates (d of them) before its
 * three-sign ones (t), and both constructions reorder their output to keep it so.
 */
#include "Amalgamas.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <sstream>

#include "Cubiertas.h"
#include "platform/Archivos.h"

namespace brovena::reducciones {

namespace {

// Coordinates below d take two signs and the others three, so the index alone tells the kind.
int Signos(const Codigo& c, int i) { return i < c.d ? 2 : 3; }

// e must have the same d and t as c, since the index is made from the k-th row of L() signs in v.
std::uint32_t IndiceDe(const EspacioColumnas& e, const Codigo& c, int k)
{
    return e.Indice(c.v.data() + std::size_t(k) * std::size_t(c.L()));
}

// The profiles that occur among the columns x of c's development with x_i = s,
// for each s: q distances (capped at tope) packed in base tope + 1, the
// distance to the columns of sign orden[k] as digit k; s is the sign renamed
// to x_i.
std::vector<std::vector<char>> Perfiles(const Codigo& c, int i, const std::vector<std::vector<std::uint8_t>>& dist,
                                        const std::vector<int>& orden, int tope)
{
    const int q = Signos(c, i);
    const EspacioColumnas e(c.d, c.t, 0);
    int total = 1;
    for (int k = 0; k < q; ++k)
        total *= tope + 1;
    std::vector<std::vector<char>> p(std::size_t(q), std::vector<char>(std::size_t(total), 0));
    // Room for 14 signs: d + t must not exceed that.
    std::uint8_t x[14];
    for (std::uint32_t v = 0; v < e.Elementos(); ++v) {
        e.Digitos(v, x);
        int clave = 0;
        // Goes from the last digit down so that digit 0 ends up lowest. With tope 5 and distances
        // 1, 0, 2 the key runs 2, 2 * 6 + 0 = 12, 12 * 6 + 1 = 73, that is 1 + 0 * 6 + 2 * 36.
        for (int k = q - 1; k >= 0; --k)
            clave = clave * (tope + 1) + dist[std::size_t(orden[std::size_t(k)])][v];
        const int s = int(std::find(orden.begin(), orden.end(), x[i]) - orden.begin());
        p[std::size_t(s)][std::size_t(clave)] = 1;
    }
    return p;
}

// Finds the radius of the amalgam from the profiles of its terms, or tope + 1 once it is known to
// exceed tope. A column of the sum joins a column of each term with the same merged sign s. Its
// distance through class c is the sum of both distances, less 1 if c is not s, because both terms
// count the merged coordinate while the sum has it once. Both tables must be packed in base cap +
// 1.
int RadioPerfiles(const std::vector<std::vector<char>>& pa, const std::vector<std::vector<char>>& pb, int q, int cap,
                  int tope)
{
    int radio = 0;
    for (int s = 0; s < q; ++s)
        for (std::size_t x = 0; x < pa[std::size_t(s)].size(); ++x) {
            if (!pa[std::size_t(s)][x])
                continue;
            for (std::size_t y = 0; y < pb[std::size_t(s)].size(); ++y) {
                if (!pb[std::size_t(s)][y])
                    continue;
                // The nearest class decides. With s = 0, distances 1, 1, 2 in a and 2, 1, 3 in b
                // give 1 + 2 = 3, 1 + 1 - 1 = 1 and 2 + 3 - 1 = 4, so menor is 1.
                int menor = 1 << 20;
                std::size_t u = x, v = y;
                for (int c = 0; c < q; ++c, u /= std::size_t(cap + 1), v /= std::size_t(cap + 1))
                    menor = std::min(menor, int(u % std::size_t(cap + 1)) + int(v % std::size_t(cap + 1)) - (s != c ? 1 : 0));
                radio = std::max(radio, menor);
                if (radio > tope)
                    return tope + 1;
            }
        }
    return radio;
}

} // namespace

// For each sign s of coordinate i, the distance from every column of the space to the code's
// columns with that sign there, cut off at tope. It spreads out level by level from those columns.
// A sign that no column of the code has leaves its whole row at tope.
std::vector<std::vector<std::uint8_t>> DistanciasPartes(const Codigo& c, int i, int tope)
{
    const int q = Signos(c, i);
    const EspacioColumnas uno(c.d, c.t, 1);
    std::vector<std::vector<std::uint8_t>> r(std::size_t(q), std::vector<std::uint8_t>(uno.Elementos(), std::uint8_t(tope)));
    std::vector<std::uint32_t> frente, siguiente, vecinos;
    for (int s = 0; s < q; ++s) {
        auto& d = r[std::size_t(s)];
        frente.clear();
        for (int k = 0; k < c.n; ++k)
            if (c.v[std::size_t(k) * std::size_t(c.L()) + std::size_t(i)] == s) {
                const std::uint32_t x = IndiceDe(uno, c, k);
                // A repeated column of the code enters the frontier once.
                if (d[x] != 0) {
                    d[x] = 0;
                    frente.push_back(x);
                }
            }
        // Stops before level tope, because the entries not reached hold that value already.
        for (int nivel = 1; nivel < tope && !frente.empty(); ++nivel) {
            siguiente.clear();
            for (std::uint32_t x : frente) {
                uno.Cubre(x, vecinos);
                for (std::uint32_t y : vecinos)
                    if (d[y] > nivel) {
                        d[y] = std::uint8_t(nivel);
                        siguiente.push_back(y);
                    }
            }
            frente.swap(siguiente);
        }
    }
    return r;
}

// The largest sum, over the columns of the space, of the distances to the parts of coordinate i.
// For the code 00, 11 of two doubles with tope 2, column 00 has 0 + 2 and column 01 has 1 + 1, so
// the result is 2.
int Norma(const Codigo& c, int i, int tope)
{
    const auto dist = DistanciasPartes(c, i, tope);
    int n = 0;
    for (std::size_t x = 0; x < dist[0].size(); ++x) {
        int s = 0;
        for (const auto& d : dist)
            s += d[x];
        n = std::max(n, s);
    }
    return n;
}

// Counts the columns of the sum without building them: each column of a with sign s joins every
// column of b with sign renombre[s]. Counts 4, 3, 2 in a and 1, 2, 3 in b give 4 + 6 + 6 = 16
// unrenamed, and 4 * 3 + 3 * 2 + 2 * 1 = 20 with the renaming 2 1 0. The two coordinates must be
// of one kind, as q is taken from a alone.
std::int64_t TamAmalgama(const Codigo& a, const Codigo& b, const Amalgama& m)
{
    const int q = Signos(a, m.i);
    std::vector<std::int64_t> na(std::size_t(q), 0), nb(std::size_t(q), 0);
    for (int k = 0; k < a.n; ++k)
        ++na[a.v[std::size_t(k) * std::size_t(a.L()) + std::size_t(m.i)]];
    for (int k = 0; k < b.n; ++k)
        ++nb[b.v[std::size_t(k) * std::size_t(b.L()) + std::size_t(m.j)]];
    std::int64_t t = 0;
    for (int s = 0; s < q; ++s)
        t += na[std::size_t(s)] * nb[std::size_t(m.renombre[std::size_t(s)])];
    return t;
}

int RadioAmalgama(const Codigo& a, const Codigo& b, const Amalgama& m, int tope)
{
    // A distance cut off at tope + 2 still adds at least tope + 1 after the 1 is taken off, so the
    // cut cannot let a larger radius pass, and a result up to tope is exact.
    const int q = Signos(a, m.i), cap = tope + 2;
    std::vector<int> identidad(static_cast<std::size_t>(q));
    std::iota(identidad.begin(), identidad.end(), 0);
    const auto pa = Perfiles(a, m.i, DistanciasPartes(a, m.i, cap), identidad, cap);
    const auto pb = Perfiles(b, m.j, DistanciasPartes(b, m.j, cap), m.renombre, cap);
    return RadioPerfiles(pa, pb, q, cap, tope);
}

// Lists the columns of the sum. The merged coordinate is dropped from both terms and written once,
// with a's sign s, as the last double or the last triple. Merging triples of a code with d 2, t 3
// and one with d 1, t 2 gives d 3, t 4. m must pair coordinates of one kind and renombre must be a
// permutation of the signs.
Codigo Amalgamar(const Codigo& a, const Codigo& b, const Amalgama& m)
{
    const bool doble = m.i < a.d;
    Codigo c;
    c.d = a.d + b.d - (doble ? 1 : 0);
    c.t = a.t + b.t - (doble ? 0 : 1);
    const int q = doble ? 2 : 3;
    for (int s = 0; s < q; ++s)
        for (int x = 0; x < a.n; ++x) {
            const std::uint8_t* u = a.v.data() + std::size_t(x) * std::size_t(a.L());
            if (u[m.i] != s)
                continue;
            for (int y = 0; y < b.n; ++y) {
                const std::uint8_t* w = b.v.data() + std::size_t(y) * std::size_t(b.L());
                if (w[m.j] != m.renombre[std::size_t(s)])
                    continue;
                for (int k = 0; k < a.d; ++k)
                    if (k != m.i)
                        c.v.push_back(u[k]);
                for (int k = 0; k < b.d; ++k)
                    if (k != m.j)
                        c.v.push_back(w[k]);
                // A merged double goes in before the first triple, otherwise the order of doubles
                // before triples would be lost.
                if (doble)
                    c.v.push_back(std::uint8_t(s));
                for (int k = a.d; k < a.L(); ++k)
                    if (k != m.i)
                        c.v.push_back(u[k]);
                for (int k = b.d; k < b.L(); ++k)
                    if (k != m.j)
                        c.v.push_back(w[k]);
                if (!doble)
                    c.v.push_back(std::uint8_t(s));
                ++c.n;
            }
        }
    Normalizar(c);
    return c;
}

// Searches for the smallest amalgam with radius at most ra + rb and fewer than menorQue columns.
// Without one it returns false, mejor stays as it was and tam is menorQue. Renaming only b's signs
// is enough, since the size and radius depend just on which sign of a meets which sign of b.
bool MejorAmalgama(const Codigo& a, int ra, const Codigo& b, int rb, bool doble, std::int64_t menorQue,
                   Amalgama& mejor, std::int64_t& tam)
{
    const int tope = ra + rb, cap = tope + 2;
    bool hay = false;
    tam = menorQue;
    // The profiles of each coordinate are made only for pairs that could be smaller.
    std::vector<std::vector<std::vector<char>>> pa(std::size_t(a.L()));
    std::vector<std::vector<std::vector<std::uint8_t>>> db(std::size_t(b.L()));
    for (int i = 0; i < a.L(); ++i)
        for (int j = 0; j < b.L(); ++j) {
            if ((i < a.d) != doble || (j < b.d) != doble)
                continue;
            const int q = doble ? 2 : 3;
            std::vector<int> p(static_cast<std::size_t>(q));
            // next_permutation visits all the orders only when it starts from the sorted one.
            std::iota(p.begin(), p.end(), 0);
            do {
                const Amalgama m{i, j, p};
                const std::int64_t n = TamAmalgama(a, b, m);
                // The size is cheap to get, so it rules candidates out before any profile is made.
                // As tam shrinks with each find, the first of several equal sizes is kept. In a
                // do-while, continue still evaluates the condition, so the next renaming follows.
                if (n >= tam)
                    continue;
                if (pa[std::size_t(i)].empty()) {
                    std::vector<int> identidad(static_cast<std::size_t>(q));
                    std::iota(identidad.begin(), identidad.end(), 0);
                    pa[std::size_t(i)] = Perfiles(a, i, DistanciasPartes(a, i, cap), identidad, cap);
                }
                // The distances of b do not depend on the renaming and are kept per coordinate;
                // the profiles below do depend on it and are made anew.
                if (db[std::size_t(j)].empty())
                    db[std::size_t(j)] = DistanciasPartes(b, j, cap);
                const auto pb = Perfiles(b, j, db[std::size_t(j)], p, cap);
                if (RadioPerfiles(pa[std::size_t(i)], pb, q, cap, tope) <= tope) {
                    tam = n;
                    mejor = m;
                    hay = true;
                }
            } while (std::next_permutation(p.begin(), p.end()));
        }
    return hay;
}

// --- The file of amalgamated sums --------------------------------------------

std::string Escribir(const LineaAmalgama& l)
{
    // Two codes with t 4 and radius 1, merged at their first coordinate without renaming, give "2
    // 0 7 : 0 4 1 0 : 0 4 1 0 : 0 1 2".
    std::ostringstream o;
    o << l.r << ' ' << l.d << ' ' << l.t << " : " << l.d1 << ' ' << l.t1 << ' ' << l.r1 << ' ' << l.m.i << " : "
      << l.d2 << ' ' << l.t2 << ' ' << l.r2 << ' ' << l.m.j << " :";
    for (int s : l.m.renombre)
        o << ' ' << s;
    return o.str();
}

// Reads back a line of Escribir. The numbers that follow from the terms are checked against them,
// and l is assigned only after the last check, so a rejected line leaves it as it was. error may
// be null.
bool Leer(const std::string& linea, LineaAmalgama& l, std::string* error)
{
    auto fallo = [error](const char* por) {
        if (error)
            *error = por;
        return false;
    };
    std::istringstream in(linea);
    std::vector<std::vector<int>> campos(1);
    std::string w;
    while (in >> w) {
        if (w == ":") {
            campos.emplace_back();
            continue;
        }
        // At most two digits and no sign, so stoi can neither throw nor overflow and all values
        // are 0 to 99.
        if (w.size() > 2 || !std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return fallo("not a number");
        campos.back().push_back(std::stoi(w));
    }
    if (campos.size() != 4 || campos[0].size() != 3 || campos[1].size() != 4 || campos[2].size() != 4)
        return fallo("not four fields: r d t, two terms, a renaming");
    LineaAmalgama x;
    x.r = campos[0][0];
    x.d = campos[0][1];
    x.t = campos[0][2];
    x.d1 = campos[1][0];
    x.t1 = campos[1][1];
    x.r1 = campos[1][2];
    x.m.i = campos[1][3];
    x.d2 = campos[2][0];
    x.t2 = campos[2][1];
    x.r2 = campos[2][2];
    x.m.j = campos[2][3];
    x.m.renombre = campos[3];
    const bool doble = x.m.i < x.d1;
    const int q = doble ? 2 : 3;
    std::vector<int> orden = x.m.renombre;
    std::sort(orden.begin(), orden.end());
    // The size of orden has to be settled here, before the loop below reads its first q entries.
    if (x.m.i >= x.d1 + x.t1 || x.m.j >= x.d2 + x.t2 || doble != (x.m.j < x.d2) || int(orden.size()) != q)
        return fallo("the coordinates merged are not of one kind");
    for (int s = 0; s < q; ++s)
        if (orden[std::size_t(s)] != s)
            return fallo("the renaming is not one of the signs");
    if (x.r != x.r1 + x.r2 || x.d != x.d1 + x.d2 - (doble ? 1 : 0) || x.t != x.t1 + x.t2 - (doble ? 0 : 1) ||
        x.r < 1 || x.r > 3 || x.d + x.t > 14 || x.d1 + x.t1 < 1 || x.d2 + x.t2 < 1)
        return fallo("the cell is not the sum's");
    l = x;
    return true;
}

// --- The partitioned sum with the [4, 2] Hamming code ------------------------

const DatosCompanero& Datos(Companero c)
{
    // Indexed by the enumerator's value, so the rows must stay in the order of Companero. The
    // fourth number is the count of words that SumaParticion lists per class, such as 8 for the
    // [7, 4] code: 16 words split by their first bit.
    static const DatosCompanero datos[] = {
        {3, 0, 3, 3, 1, "in three classes and the ternary Hamming code [4, 2]"},
        {2, 2, 0, 1, 1, "in two classes and the binary repetition code of length 3"},
        {2, 6, 0, 8, 1, "in two classes and the binary Hamming code [7, 4]"},
        {9, 0, 6, 9, 2, "in nine classes and two ternary Hamming codes [4, 2]"},
    };
    return datos[int(c)];
}

// The rows of the table differ in their doubles and triples, so the coordinates added are enough
// to tell the partner. c is left alone if none fits.
bool CompaneroDe(int dd, int dt, Companero& c)
{
    for (Companero x : kCompaneros)
        if (Datos(x).dobles == dd && Datos(x).triples == dt) {
            c = x;
            return true;
        }
    return false;
}

// Looks for a division of a's columns into classes that gives the partitioned sum radius radio.
// From a random division it repeatedly picks a failed condition and moves one nearby column to
// another class, until none fails (true), or the steps run out or parar is set (false, with clases
// holding the last division). a must itself have radius R, because columns of the sum that need
// only this are not tested.
bool Colorear(const Codigo& a, int radio, Companero p, std::uint64_t semilla, std::int64_t pasos,
              std::vector<std::uint8_t>& clases, const std::atomic<bool>* parar)
{
    const int k = Datos(p).clases;
    const bool doble = p == Companero::Hamming42Doble;
    const int R = radio - Datos(p).radio; // the radius of a
    const EspacioColumnas e(a.d, a.t, radio);
    const std::uint32_t V = e.Elementos();
    std::vector<std::int32_t> columna(V, -1); // the column of the code at each index
    std::vector<std::uint32_t> idx(std::size_t(a.n));
    for (int c = 0; c < a.n; ++c) {
        idx[std::size_t(c)] = IndiceDe(e, a, c);
        columna[idx[std::size_t(c)]] = c;
    }
    // The added 11 keeps seed 0 from giving a zero state, which the shifts below could never
    // leave.
    std::uint64_t z = semilla * 0x9E3779B97F4A7C15ull + 11;
    auto azar = [&z](std::uint32_t n) {
        z ^= z << 13;
        z ^= z >> 7;
        // Scales the upper 32 bits of the state to 0 to n - 1 without a division.
        z ^= z << 17;
        return std::uint32_t((z >> 32) * n >> 32);
    };
    clases.assign(std::size_t(a.n), 0);
    for (auto& c : clases)
        c = std::uint8_t(azar(std::uint32_t(k)));
    // cuenta[(s * (radio + 1) + delta) * V + x]: the columns of class s at
    // distance delta of x.
    std::vector<std::int32_t> cuenta(std::size_t(k) * std::size_t(radio + 1) * V, 0);
    // A negative rho counts nothing, and the loop ends at radio because cuenta has no further
    // layers.
    auto dentro = [&](int s, int rho, std::uint32_t x) { // class s within rho of x
        std::int32_t n = 0;
        for (int delta = 0; delta <= rho && delta <= radio; ++delta)
            n += cuenta[(std::size_t(s) * std::size_t(radio + 1) + std::size_t(delta)) * V + x];
        return n;
    };
    std::vector<std::uint32_t> bola;
    std::vector<std::uint8_t> distancia;
    // Adds (signo 1) or removes (signo -1) column c as a member of class s, over its whole ball.
    // The caller must keep clases in step.
    auto contar = [&](int c, int s, int signo) {
        e.Bola(idx[std::size_t(c)], bola, &distancia);
        for (std::size_t n = 0; n < bola.size(); ++n)
            cuenta[(std::size_t(s) * std::size_t(radio + 1) + distancia[n]) * V + bola[n]] += signo;
    };
    // The units that may fail at a column: the k classes of a simple partner;
    // the three rows, three columns and nine classes of the double one.
    const int U = doble ? 15 : k;
    // Whether unit w fails at x, by the counts as they stand. For a simple partner, unit w stands
    // for the partner halves that belong to class w: they lie at distance 0 from its words and 2
    // from those of other classes. That leaves radio for a column of class w, or radio - 2 for one
    // of another class. Halves in no class are at distance 1 from every class and need only a's
    // own radius.
    auto falla = [&](int w, std::uint32_t x) {
        if (!doble) {
            if (dentro(w, radio, x) > 0)
                return false;
            for (int b = 0; b < k; ++b)
                if (b != w && dentro(b, radio - 2, x) > 0)
                    return false;
            return true;
        }
        // One half of the pair lies in class m of its Hamming code and the other at distance 1
        // from all classes. Row or column m is then at distance 1, leaving radio - 1 = R + 1, and
        // the others at 2 + 1 = 3, leaving R - 1.
        if (w < 6) { // a row (w < 3) or a column: a split for one code [4, 2]
            const bool fila = w < 3;
            const int m = fila ? w : w - 3;
            for (int o = 0; o < 3; ++o)
                for (int j = 0; j < 3; ++j) {
                    const int s = fila ? 3 * o + j : 3 * j + o; // of row (column) o
                    if (dentro(s, o == m ? R + 1 : R - 1, x) > 0)
                        return false;
                }
            return true;
        }
        // Both halves lie in a class here: class (i0, j0) is at distance 0 and leaves R + 2, one
        // sharing its row or column is at 2 and leaves R, and the rest are at 4 and leave R - 2,
        // which is negative when R is 1.
        const int i0 = (w - 6) / 3, j0 = (w - 6) % 3;
        if (dentro(w - 6, R + 2, x) > 0)
            return false;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                if (i == i0 && j == j0)
                    continue;
                const int rho = (i == i0 || j == j0) ? R : R - 2;
                if (rho >= 0 && dentro(3 * i + j, rho, x) > 0)
                    return false;
            }
        return true;
    };
    for (int c = 0; c < a.n; ++c)
        contar(c, clases[std::size_t(c)], 1);
    std::vector<std::uint32_t> faltan; // w * V + x
    std::vector<std::int32_t> pos(std::size_t(U) * V, -1);
    // Removes i in constant time by moving the last entry into its place. pos[i] is cleared last
    // because i may itself be the last entry, and then the first assignment has just written to
    // it.
    auto quitar = [&](std::uint32_t i) {
        const std::int32_t q = pos[i];
        pos[faltan.back()] = q;
        faltan[std::size_t(q)] = faltan.back();
        faltan.pop_back();
        pos[i] = -1;
    };
    auto poner = [&](std::uint32_t i) {
        pos[i] = std::int32_t(faltan.size());
        faltan.push_back(i);
    };
    for (int w = 0; w < U; ++w)
        for (std::uint32_t x = 0; x < V; ++x)
            if (falla(w, x))
                poner(std::uint32_t(w) * V + x);
    std::vector<std::int64_t> movido(std::size_t(a.n), -100);
    std::vector<std::uint32_t> tocadas;
    auto mover = [&](int c, int b) { // column c into class b; the units it breaks less those it mends
        const int s = clases[std::size_t(c)];
        contar(c, s, -1);
        contar(c, b, 1);
        clases[std::size_t(c)] = std::uint8_t(b);
        // Only the columns in the ball of c had their counts changed, so no other unit can have
        // changed state. The counts must be updated before falla is asked.
        e.Cubre(idx[std::size_t(c)], tocadas);
        int d = 0;
        for (std::uint32_t x : tocadas)
            for (int w = 0; w < U; ++w) {
                const std::uint32_t i = std::uint32_t(w) * V + x;
                const bool antes = pos[i] >= 0, ahora = falla(w, x);
                if (antes && !ahora) {
                    quitar(i);
                    --d;
                } else if (!antes && ahora) {
                    poner(i);
                    ++d;
                }
            }
        return d;
    };
    // Makes the move and takes it back. The same units fail afterwards, but their order in faltan
    // may differ.
    auto cambio = [&](int c, int b) { // the units a move of column c into class b adds
        const int s = clases[std::size_t(c)];
        const int d = mover(c, b);
        mover(c, s);
        return d;
    };
    std::vector<std::uint32_t> cerca_x;
    int destinos[3];
    for (std::int64_t paso = 0; paso < pasos && !faltan.empty(); ++paso) {
        // Looked at every 1024 steps, step 0 included.
        if ((paso & 1023) == 0 && parar && parar->load())
            return false;
        // A unit that fails at x: one of the columns near x moves into a class
        // that mends it (the class; for the double partner, a class of the row
        // or column, or the class itself).
        const std::uint32_t i = faltan[azar(std::uint32_t(faltan.size()))];
        const int w = int(i / V);
        int nd = 0;
        // A class unit has one destination, while a row or column unit has three. Unit 4 is the
        // second column, with classes 1, 4 and 7.
        if (!doble || w >= 6)
            destinos[nd++] = doble ? w - 6 : w;
        else
            for (int j = 0; j < 3; ++j)
                destinos[nd++] = w < 3 ? 3 * w + j : 3 * j + (w - 3);
        e.Cubre(i % V, cerca_x);
        int mejor = -1, mejorClase = 0, menor = 1 << 30;
        for (std::uint32_t y : cerca_x) {
            const int c = columna[y];
            // Skips columns outside the code, and those moved in the last three steps so that a
            // move is not undone at once. A column moved at step 10 is free again at step 14; the
            // initial -100 leaves them all free from the start.
            if (c < 0 || movido[std::size_t(c)] > paso - 4)
                continue;
            for (int n = 0; n < nd; ++n) {
                const int b = destinos[n];
                if (clases[std::size_t(c)] == b)
                    continue;
                // The random part, 0 to 15, only breaks ties: a change of -2 scores -32 to -17 and
                // one of -1 scores -16 to -1.
                const int d = cambio(c, b) * 16 + int(azar(16));
                if (d < menor) {
                    menor = d;
                    mejor = c;
                    mejorClase = b;
                }
            }
        }
        // The best move is made even if it breaks more than it mends, which lets the search leave
        // a dead end. If no column may move, the next step draws another unit.
        if (mejor >= 0) {
            mover(mejor, mejorClase);
            movido[std::size_t(mejor)] = paso;
        }
    }
    return faltan.empty();
}

// Joins each column of class s with all the words of part s of the partner. clases needs one entry
// per column of a, each below the partner's number of classes, as Colorear leaves it.
Codigo SumaParticion(const Codigo& a, const std::vector<std::uint8_t>& clases, Companero p)
{
    const DatosCompanero& q = Datos(p);
    // B_s for each class s: its words, q.dobles + q.triples signs each.
    std::vector<std::vector<std::uint8_t>> partes(std::size_t(q.clases));
    switch (p) {
    case Companero::Hamming42:
        // The words (s, y, s + y, s + 2y) modulo 3 without their first sign, which is the class.
        // Class 1 gets 011, 120 and 202.
        for (int s = 0; s < 3; ++s)
            for (int y = 0; y < 3; ++y)
                partes[std::size_t(s)].insert(partes[std::size_t(s)].end(),
                                              {std::uint8_t(y), std::uint8_t((s + y) % 3), std::uint8_t((s + 2 * y) % 3)});
        break;
    case Companero::Repeticion3:
        for (int s = 0; s < 2; ++s)
            partes[std::size_t(s)] = {std::uint8_t(s), std::uint8_t(s)};
        break;
    case Companero::Hamming42Doble:
        // Class s stands for the pair (s / 3, s % 3), the row and column numbering that Colorear
        // uses, and its words are all the pairs of one word from each.
        for (int s = 0; s < 9; ++s)
            for (int y = 0; y < 3; ++y)
                for (int w = 0; w < 3; ++w)
                    partes[std::size_t(s)].insert(partes[std::size_t(s)].end(),
                                                  {std::uint8_t(y), std::uint8_t((s / 3 + y) % 3),
                                                   std::uint8_t((s / 3 + 2 * y) % 3), std::uint8_t(w),
                                                   std::uint8_t((s % 3 + w) % 3), std::uint8_t((s % 3 + 2 * w) % 3)});
        break;
    case Companero::Hamming74:
        // The words of the [7, 4] code (bit j of the word the j-th sign; the
        // checks are the binary digits of 1 to 7), by their first bit.
        for (int w = 0; w < 128; ++w) {
            // The xor of the positions, counted from 1, of the bits set is 0 exactly for words of
            // the code. Bits 0, 1 and 2 give 1 ^ 2 ^ 3 = 0, so that word adds 110000 to class 1.
            int sindrome = 0;
            for (int j = 0; j < 7; ++j)
                if (w >> j & 1)
                    sindrome ^= j + 1;
            if (sindrome != 0)
                continue;
            for (int j = 1; j < 7; ++j)
                partes[std::size_t(w & 1)].push_back(std::uint8_t(w >> j & 1));
        }
        break;
    }
    const int L = q.dobles + q.triples;
    Codigo c;
    c.d = a.d + q.dobles;
    c.t = a.t + q.triples;
    for (int k = 0; k < a.n; ++k) {
        const std::uint8_t* u = a.v.data() + std::size_t(k) * std::size_t(a.L());
        const std::vector<std::uint8_t>& b = partes[clases[std::size_t(k)]];
        for (std::size_t j = 0; j < b.size(); j += std::size_t(L)) {
            // The doubles of both come first and then the triples of both, so the partner's word
            // is inserted in two pieces.
            c.v.insert(c.v.end(), u, u + a.d);
            c.v.insert(c.v.end(), b.begin() + std::ptrdiff_t(j), b.begin() + std::ptrdiff_t(j) + q.dobles);
            c.v.insert(c.v.end(), u + a.d, u + a.L());
            c.v.insert(c.v.end(), b.begin() + std::ptrdiff_t(j) + q.dobles, b.begin() + std::ptrdiff_t(j) + L);
            ++c.n;
        }
    }
    Normalizar(c);
    return c;
}

std::string Escribir(const LineaParticion& l)
{
    // The partner is not written, as Leer finds it from the coordinates added. Each class takes
    // one character, which is enough because the partners have at most nine.
    std::string s = std::to_string(l.r) + " " + std::to_string(l.d) + " " + std::to_string(l.t) + " : " +
                    std::to_string(l.d1()) + " " + std::to_string(l.t1()) + " " + std::to_string(l.r1) + " : ";
    for (std::uint8_t c : l.clases)
        s += char('0' + c);
    return s;
}

// Accepts exactly nine words separated by blanks, the last being the string of classes. l changes
// only on success. The number of classes is not compared with the size of the code divided, which
// the line does not hold.
bool Leer(const std::string& linea, LineaParticion& l, std::string* error)
{
    auto fallo = [error](const char* por) {
        if (error)
            *error = por;
        return false;
    };
    std::istringstream in(linea);
    std::string w[9];
    for (auto& x : w)
        if (!(in >> x))
            return fallo("not r d t : d1 t1 r1 : classes");
    std::string resto;
    if (in >> resto || w[3] != ":" || w[7] != ":")
        return fallo("not r d t : d1 t1 r1 : classes");
    int v[6];
    const int donde[6] = {0, 1, 2, 4, 5, 6};
    for (int k = 0; k < 6; ++k) {
        const std::string& x = w[donde[k]];
        if (x.size() > 2 || !std::all_of(x.begin(), x.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return fallo("not a number");
        v[k] = std::stoi(x);
    }
    LineaParticion x;
    x.r = v[0];
    x.d = v[1];
    x.t = v[2];
    x.r1 = v[5];
    // CompaneroDe must come first, since the radius check below uses the partner it sets.
    if (!CompaneroDe(x.d - v[3], x.t - v[4], x.companero) || v[3] + v[4] < 1 ||
        x.r != x.r1 + Datos(x.companero).radio || x.r1 < 1 || x.r > 3 || x.d + x.t > 14)
        return fallo("the cell is not the sum's");
    const int k = Datos(x.companero).clases;
    for (char c : w[8]) {
        if (c < '0' || c >= '0' + k)
            return fallo("a class that is not one of the partner's");
        x.clases.push_back(std::uint8_t(c - '0'));
    }
    l = x;
    return true;
}

// --- Codes kept as their columns ---------------------------------------------

std::string NombreColumnas(int r, int d, int t)
{
    // Radius 2 with no doubles and 7 triples gives Col2D0T7.bin.
    return "Col" + std::to_string(r) + "D" + std::to_string(d) + "T" + std::to_string(t) + ".bin";
}

// Writes a text header and then the column indexes as differences, which are small when sorted.
// Row order and repeated columns are not kept, and the count in the header is that of the distinct
// ones. LeerColumnas knows the note by its leading '#', so nota must start with one if given, and
// neither it nor c.origen may contain a line break.
bool GuardarColumnas(const std::string& ruta, const Codigo& c, int r, const std::string& nota)
{
    const EspacioColumnas e(c.d, c.t, 0);
    std::vector<std::uint32_t> idx;
    for (int k = 0; k < c.n; ++k)
        idx.push_back(IndiceDe(e, c, k));
    std::sort(idx.begin(), idx.end());
    idx.erase(std::unique(idx.begin(), idx.end()), idx.end());
    std::string o = c.origen + "\n" + (nota.empty() ? std::string() : nota + "\n") + std::to_string(r) + " " + std::to_string(c.d) + " " + std::to_string(c.t) +
                    " " + std::to_string(idx.size()) + "\n";
    std::uint32_t antes = 0;
    for (std::size_t k = 0; k < idx.size(); ++k) {
        std::uint32_t x = idx[k] - (k == 0 ? 0 : antes);
        antes = idx[k];
        // Seven bits per byte, lowest first, with the top bit set while more follow. Indexes 5 and
        // 305 are stored as 05 and, for the difference 300, AC 02.
        while (x >= 128) {
            o += char(0x80 | (x & 0x7F));
            x >>= 7;
        }
        o += char(x);
    }
    return GuardarArchivo(ruta, o);
}

// Reads a file of GuardarColumnas and returns false on the first thing that does not fit. c and
// nota are set only on success, but r is read straight into the caller's variable and may have
// changed on failure. The columns come back in index order.
bool LeerColumnas(const std::string& ruta, Codigo& c, int& r, std::string* nota)
{
    std::vector<std::uint8_t> b;
    if (!LeerArchivo(ruta, b))
        return false;
    std::size_t p = 0;
    // Takes one line and moves past its end. It fails if the data ends before a line break, so a
    // cut header is refused.
    auto linea = [&](std::string& s) {
        s.clear();
        while (p < b.size() && b[p] != '\n')
            s += char(b[p++]);
        return p++ < b.size();
    };
    std::string origen, cabecera, comentario;
    if (!linea(origen) || !linea(cabecera))
        return false;
    if (!cabecera.empty() && cabecera[0] == '#') {
        comentario = cabecera;
        if (!linea(cabecera))
            return false;
    }
    std::istringstream in(cabecera);
    int d = 0, t = 0;
    long n = 0;
    std::string resto;
    if (!(in >> r >> d >> t >> n) || (in >> resto) || r < 1 || r > 3 || d < 0 || t < 0 || d + t < 1 || d + t > 14 ||
        n < 1)
        return false;
    const EspacioColumnas e(d, t, 0);
    // The columns are distinct, so there cannot be more of them than the space holds.
    if (n > long(e.Elementos()))
        return false;
    Codigo x;
    x.d = d;
    x.t = t;
    x.origen = origen;
    std::uint64_t antes = 0;
    std::uint8_t dig[14];
    for (long k = 0; k < n; ++k) {
        std::uint64_t v = 0;
        for (int s = 0;; s += 7) {
            // At most five bytes per number, which gives up to 35 bits and fits the 64-bit sum.
            if (p >= b.size() || s > 28)
                return false;
            const std::uint8_t y = b[p++];
            v |= std::uint64_t(y & 0x7F) << s;
            if (!(y & 0x80))
                break;
        }
        // Only the first index may be 0. A later zero difference would repeat a column.
        if (k > 0 && v == 0)
            return false;
        antes += v;
        if (antes >= e.Elementos())
            return false;
        e.Digitos(std::uint32_t(antes), dig);
        x.v.insert(x.v.end(), dig, dig + d + t);
        ++x.n;
    }
    // Bytes left over mean that the count and the data disagree.
    if (p != b.size())
        return false;
    c = std::move(x);
    if (nota)
        *nota = comentario;
    return true;
}

} // namespace brovena::reducciones
