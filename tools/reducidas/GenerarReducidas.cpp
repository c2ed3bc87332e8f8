// Builds, into the Dat folder given as argument:
//
// PronosticosMR.prq  the columns of the six official reduced systems of the
//                    Quiniela (23 rows of 326 sign codes);
// ApuestasMR.prq     the number of bets of a bet holding each of them;
// ApuestasQGM.prq    the number of bets of each playable Quinigol multiple.
//
// The reduced systems are covering codes over the signs of their doubles
// (2 signs) and triples (3 signs): every possible result of the matches in the
// system lies within R changed signs of some column, R = 1 (13 hits of 14
// guaranteed) for systems 1 to 4 and R = 2 (12 hits) for systems 5 and 6.
//   1: 4 triples, 9 columns: the ternary Hamming code (perfect).
//   2: 7 doubles, 16 columns: the binary Hamming code (perfect).
//   3: 3 doubles + 3 triples, 24 columns: for each of the 8 sign words of the
//      doubles, one coset of the repetition code of the triples, the cosets
//      chosen so that the words a coset leaves uncovered are the cosets of
//      neighbouring double words.
//   4: 6 doubles + 2 triples, 64 columns: a deterministic local search.
//   5: 8 triples, 81 columns: the direct sum of two ternary Hamming codes.
//   6: 11 doubles, 132 columns: greedy, taking each time the column that covers
//      most results within one sign (so most results also get 13 hits).
// Every system is checked here before anything is written; the tests check the
// written files again, exhaustively.
#include "platform/Archivos.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// A word over mixed radices: position i takes values 0 .. radix[i] - 1.
struct Espacio {
    std::vector<int> radix;
    int Tamano() const
    {
        int n = 1;
        for (int r : radix)
            n *= r;
        return n;
    }
    std::vector<int> Digitos(int indice) const
    {
        std::vector<int> d(radix.size());
        for (std::size_t i = radix.size(); i-- > 0;) {
            d[i] = indice % radix[i];
            indice /= radix[i];
        }
        return d;
    }
    int Indice(const std::vector<int>& d) const
    {
        int n = 0;
        for (std::size_t i = 0; i < radix.size(); ++i)
            n = n * radix[i] + d[i];
        return n;
    }
    // The words within distance r of each word (the word itself first).
    std::vector<std::vector<int>> Bolas(int r) const
    {
        std::vector<std::vector<int>> b(Tamano());
        for (int a = 0; a < Tamano(); ++a) {
            auto d = Digitos(a);
            Vecinos(d, 0, r, b[a]);
        }
        return b;
    }

private:
    // Appends every word that differs from d in at most r positions from desde on.
    void Vecinos(std::vector<int>& d, std::size_t desde, int r, std::vector<int>& salida) const
    {
        salida.push_back(Indice(d));
        if (r == 0)
            return;
        for (std::size_t i = desde; i < d.size(); ++i) {
            int original = d[i];
            for (int v = 0; v < radix[i]; ++v) {
                if (v == original)
                    continue;
                d[i] = v;
                Vecinos(d, i + 1, r - 1, salida);
            }
            d[i] = original;
        }
    }
};

bool Cubre(const Espacio& e, const std::vector<int>& codigo, const std::vector<std::vector<int>>& bolas)
{
    std::vector<char> cubierta(e.Tamano(), 0);
    for (int c : codigo)
        for (int p : bolas[c])
            cubierta[p] = 1;
    return std::all_of(cubierta.begin(), cubierta.end(), [](char c) { return c != 0; });
}

// Ternary Hamming code of length 4 (9 words, covering radius 1).
std::vector<std::vector<int>> Tetracodigo()
{
    std::vector<std::vector<int>> r;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            r.push_back({a, b, (a + b) % 3, (a + 2 * b) % 3});
    return r;
}

std::vector<int> Sistema1(const Espacio& e)
{
    std::vector<int> c;
    for (auto& w : Tetracodigo())
        c.push_back(e.Indice(w));
    return c;
}

std::vector<int> Sistema2(const Espacio& e)
{
    // Words whose set positions (1 to 7) XOR to 0.
    std::vector<int> c;
    for (int x = 0; x < 128; ++x) {
        int s = 0;
        std::vector<int> d(7);
        for (int i = 0; i < 7; ++i) {
            d[i] = (x >> (6 - i)) & 1;
            if (d[i])
                s ^= i + 1;
        }
        if (s == 0)
            c.push_back(e.Indice(d));
    }
    return c;
}

std::vector<int> Sistema3(const Espacio& e)
{
    // Positions 0-2 doubles, 3-5 triples. For the double word b the triples
    // take the coset {(a, a + f(b), a + 2 f(b))} of the repetition code; it
    // leaves uncovered exactly the cosets f(b) + 1 and f(b) + 2, which the
    // neighbours of b must hold. f is found by trying every labelling.
    auto bolas = e.Bolas(1);
    for (int etiquetado = 0; etiquetado < 6561; ++etiquetado) {
        int f[8];
        for (int b = 0, x = etiquetado; b < 8; ++b, x /= 3)
            f[b] = x % 3;
        std::vector<int> c;
        for (int b = 0; b < 8; ++b)
            for (int a = 0; a < 3; ++a)
                c.push_back(e.Indice({(b >> 2) & 1, (b >> 1) & 1, b & 1, a, (a + f[b]) % 3, (a + 2 * f[b]) % 3}));
        if (Cubre(e, c, bolas))
            return c;
    }
    return {};
}

// Local search for a code of m words and covering radius r: moves a word onto a
// neighbour of an uncovered word, keeping moves that do not uncover more.
std::vector<int> Busqueda(const Espacio& e, int m, int r, std::uint32_t semilla)
{
    std::mt19937 azar(semilla);
    auto bolas = e.Bolas(r);
    const int n = e.Tamano();
    std::vector<int> codigo(m), veces(n, 0);
    for (int i = 0; i < m; ++i) {
        codigo[i] = int(azar() % std::uint32_t(n));
        for (int p : bolas[codigo[i]])
            ++veces[p];
    }
    auto descubiertas = [&] { return int(std::count(veces.begin(), veces.end(), 0)); };
    int coste = descubiertas();
    for (long paso = 0; paso < 2000000 && coste > 0; ++paso) {
        std::vector<int> libres;
        for (int p = 0; p < n; ++p)
            if (veces[p] == 0)
                libres.push_back(p);
        int p = libres[azar() % libres.size()];
        int q = bolas[p][azar() % bolas[p].size()];
        int j = int(azar() % std::uint32_t(m));
        int viejo = codigo[j];
        int delta = 0;
        for (int x : bolas[viejo])
            if (--veces[x] == 0)
                ++delta;
        for (int x : bolas[q])
            if (veces[x]++ == 0)
                --delta;
        // Accept improvements and sideways moves, and now and then a worse one.
        if (delta <= 0 || azar() % 1000 < 2) {
            codigo[j] = q;
            coste += delta;
        } else {
            for (int x : bolas[q])
                --veces[x];
            for (int x : bolas[viejo])
                ++veces[x];
        }
    }
    if (coste != 0)
        return {};
    return codigo;
}

std::vector<int> Sistema5(const Espacio& e)
{
    std::vector<int> c;
    auto t = Tetracodigo();
    for (auto& a : t)
        for (auto& b : t)
            c.push_back(e.Indice({a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]}));
    return c;
}

std::vector<int> Sistema6(const Espacio& e)
{
    auto bolas = e.Bolas(1);
    std::vector<char> cubierta(e.Tamano(), 0);
    std::vector<int> c;
    for (int k = 0; k < 132; ++k) {
        int mejor = -1, ganancia = -1;
        for (int w = 0; w < e.Tamano(); ++w) {
            int g = 0;
            for (int p : bolas[w])
                g += !cubierta[p];
            if (g > ganancia) {
                ganancia = g;
                mejor = w;
            }
        }
        c.push_back(mejor);
        for (int p : bolas[mejor])
            cubierta[p] = 1;
    }
    return c;
}

struct Reduccion {
    int dobles, triples, columnas, primera_fila_dobles, radio;
};
// Codes 1 to 6; the rows of the triples always start at 12.
const Reduccion kReducciones[6] = {
    {0, 4, 9, 0, 1}, {7, 0, 16, 1, 1}, {3, 3, 24, 1, 1}, {6, 2, 64, 3, 1}, {0, 8, 81, 0, 2}, {11, 0, 132, 1, 2},
};

bool Escribir(const std::string& ruta, const std::vector<std::uint8_t>& datos)
{
    if (!brovena::GuardarArchivo(ruta, datos)) {
        std::fprintf(stderr, "cannot write %s\n", ruta.c_str());
        return false;
    }
    return true;
}

void PonerU16(std::vector<std::uint8_t>& b, std::size_t pos, std::uint16_t v)
{
    b[pos] = std::uint8_t(v & 0xFF);
    b[pos + 1] = std::uint8_t(v >> 8);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Dat folder>\n", argv[0]);
        return 2;
    }
    const std::string dat = argv[1];
    brovena::CrearCarpetas(dat);

    // PronosticosMR.prq: byte 326 (r - 1) + (c - 1) is row r of column c.
    std::vector<std::uint8_t> pronosticos(23 * 326, 0);
    int columna = 1;
    for (int k = 0; k < 6; ++k) {
        const Reduccion& red = kReducciones[k];
        Espacio e;
        e.radix.assign(red.dobles, 2);
        e.radix.insert(e.radix.end(), red.triples, 3);
        std::vector<int> codigo;
        switch (k) {
        case 0: codigo = Sistema1(e); break;
        case 1: codigo = Sistema2(e); break;
        case 2: codigo = Sistema3(e); break;
        case 3: codigo = Busqueda(e, 64, 1, 20260101u); break;
        case 4: codigo = Sistema5(e); break;
        default: codigo = Sistema6(e); break;
        }
        std::sort(codigo.begin(), codigo.end());
        if (int(codigo.size()) != red.columnas || std::adjacent_find(codigo.begin(), codigo.end()) != codigo.end()
            || !Cubre(e, codigo, e.Bolas(red.radio))) {
            std::fprintf(stderr, "reduced system %d: construction failed\n", k + 1);
            return 1;
        }
        for (int w : codigo) {
            auto d = e.Digitos(w);
            for (int i = 0; i < red.dobles; ++i) {
                int fila = red.primera_fila_dobles + i;
                pronosticos[326 * (fila - 1) + (columna - 1)] = d[i] == 0 ? 1 : 3; // first or second sign
            }
            for (int i = 0; i < red.triples; ++i) {
                int fila = 12 + i;
                static const std::uint8_t kSigno[3] = {1, 3, 2};                // 1, X, 2
                pronosticos[326 * (fila - 1) + (columna - 1)] = kSigno[d[red.dobles + i]];
            }
            ++columna;
        }
    }

    // ApuestasMR.prq: [reduction][doubles][triples] at 450 k + 30 d + 2 t. A
    // bet with d >= Dk doubles and t >= Tk triples holds reduction k with
    // columns x 2^(d - Dk) x 3^(t - Tk) bets; values that do not fit a signed
    // 16-bit entry are left 0 (the count is then worked out from a smaller cell).
    std::vector<std::uint8_t> apuestas(2700, 0);
    for (int k = 0; k < 6; ++k) {
        const Reduccion& red = kReducciones[k];
        for (int d = red.dobles; d <= 14; ++d)
            for (int t = red.triples; d + t <= 14; ++t) {
                long v = red.columnas;
                for (int i = red.dobles; i < d; ++i)
                    v *= 2;
                for (int i = red.triples; i < t; ++i)
                    v *= 3;
                if (v <= 32767)
                    PonerU16(apuestas, std::size_t(450 * k + 30 * d + 2 * t), std::uint16_t(v));
            }
    }

    // ApuestasQGM.prq: [doubles][triples][quadruples], 13 x 13 x 13. A Quinigol
    // multiple is playable as one bet when its slots fit the 12 teams and it
    // develops into fewer than 4,096 bets; other entries are 0.
    std::vector<std::uint8_t> quinigol(2 * 13 * 13 * 13, 0);
    for (int d = 0; d <= 12; ++d)
        for (int t = 0; t <= 12; ++t)
            for (int q = 0; q <= 12; ++q) {
                if (d + t + q > 12)
                    continue;
                long v = 1;
                for (int i = 0; i < d; ++i)
                    v *= 2;
                for (int i = 0; i < t; ++i)
                    v *= 3;
                for (int i = 0; i < q; ++i)
                    v *= 4;
                if (v < 4096)
                    PonerU16(quinigol, std::size_t(2 * (169 * d + 13 * t + q)), std::uint16_t(v));
            }

    if (!Escribir(dat + "/PronosticosMR.prq", pronosticos) || !Escribir(dat + "/ApuestasMR.prq", apuestas)
        || !Escribir(dat + "/ApuestasQGM.prq", quinigol))
        return 1;
    return 0;
}
