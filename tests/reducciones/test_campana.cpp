// The rounds of the library's search, on a few small cells: what they find
// makes those systems smaller, is proven, and is the same whatever the number
// of threads and the order they finish in.
#include <gtest/gtest.h>

#include "Biblioteca.h"
#include "Campana.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace brovena::reducciones;

namespace {

// The library the searches start from: the known codes (the unions of cosets
// are not needed for these cells).
Biblioteca Inicio()
{
    Biblioteca b;
    b.BasesConocidas();
    return b;
}

OpcionesCampana Opciones(int hilos)
{
    OpcionesCampana o;
    o.rondas = 2;
    o.trabajo = 4000000;
    o.hilos = hilos;
    o.porCelda = 2;
    // 2 doubles and 3 triples al 13, 3 doubles and 4 triples al 12, 5 triples al 12.
    o.celdas = {{2, 3, 1}, {3, 4, 2}, {0, 5, 2}};
    return o;
}

} // namespace

TEST(Campana, TheCodesFoundMakeTheCellsSmallerAndAreTheSameOnOneThreadAsOnFour)
{
    const Biblioteca inicio = Inicio();
    Biblioteca antes;
    antes.bases = inicio.bases;
    antes.Calcular();

    int rondas = 0;
    const auto uno = Campana(inicio, Opciones(1), {}, [&](const std::vector<CodigoMatriz>&, int hechas) { EXPECT_EQ(hechas, ++rondas); });
    const auto cuatro = Campana(inicio, Opciones(4), {});
    EXPECT_EQ(rondas, 2);
    ASSERT_EQ(uno.size(), cuatro.size());
    for (std::size_t i = 0; i < uno.size(); ++i)
        EXPECT_EQ(Escribir(uno[i]), Escribir(cuatro[i]));

    ASSERT_FALSE(uno.empty());
    Biblioteca despues;
    despues.bases = inicio.bases;
    ASSERT_TRUE(despues.PonerMatrices(uno)); // each proven over the whole development
    despues.Calcular();
    for (const CodigoMatriz& c : uno) {
        EXPECT_LT(c.Columnas(), antes.Tam(c.d, c.t, c.r)) << "D" << c.d << "T" << c.t << " r" << c.r;
        EXPECT_EQ(despues.Tam(c.d, c.t, c.r), c.Columnas());
        EXPECT_GE(c.Columnas(), CotaEsferas(c.d, c.t, c.r));
    }
    EXPECT_LT(TotalColumnas(despues), TotalColumnas(antes));
}

TEST(Campana, AStopBeforeAnyTaskEndsReturnsAtOnce)
{
    std::atomic<bool> parar{true};
    std::vector<std::string> lineas;
    const auto nada = Campana(Inicio(), Opciones(2), [&](const std::string& s) { lineas.push_back(s); }, {}, &parar);
    EXPECT_TRUE(nada.empty()); // stopped before any task ended
    // Its last line says so, not that the round ended.
    ASSERT_FALSE(lineas.empty());
    EXPECT_EQ(lineas.back().rfind("round 1/2: stopped after 0 of ", 0), 0u) << lineas.back();
}

TEST(Campana, ACodeTheLibraryDoesAsWellWithoutIsDropped)
{
    // Two codes of the same cell: only the smaller is kept.
    CodigoMatriz nueve, dieciocho;
    ASSERT_TRUE(Leer("1 0 4 0 2 : : 1 3 4 5 : 0", nueve));
    ASSERT_TRUE(Leer("1 0 4 0 2 : : 1 3 4 5 : 0 1", dieciocho));
    Biblioteca vacia;
    const auto quedan = Podar(vacia, {dieciocho, nueve});
    ASSERT_EQ(quedan.size(), 1u);
    EXPECT_EQ(Escribir(quedan[0]), Escribir(nueve));
}

namespace {

// The fewest syndromes of Z_2^a x Z_3^b that make a matrix code of d doubles
// (the first c coupled into the ternary part) and t triples within 1 of every
// column, over every choice of checks of full rank: each column's own syndrome
// and those of its neighbours, one set of G each, and the smallest set of G
// meeting them all, tried by size.
int MenorK(int d, int t, int a, int b, int c)
{
    const int N3 = int(Potencia(3, b)), N = (1 << a) * N3;
    auto sumar = [&](int x, int y, int signo) { // x + signo y, elements u + 2^a v
        const int u = (x ^ y) & ((1 << a) - 1);
        int v = 0;
        for (int k = 0, p = 1, vx = x >> a, vy = y >> a; k < b; ++k, p *= 3, vx /= 3, vy /= 3)
            v += ((vx % 3 + (signo > 0 ? 1 : 2) * (vy % 3)) % 3) * p;
        return u + (v << a);
    };
    auto rangoBinario = [&](std::vector<int> u) {
        int r = 0;
        for (int bit = 0; bit < a; ++bit) {
            auto p = std::find_if(u.begin(), u.end(), [&](int x) { return (x >> bit) & 1; });
            if (p == u.end())
                continue;
            const int piv = *p;
            *p = 0;
            for (int& x : u)
                if ((x >> bit) & 1)
                    x ^= piv;
            ++r;
        }
        return r;
    };
    auto rangoTernario = [&](const std::vector<int>& g) { // the span's size, as a power of 3
        std::vector<char> en(std::size_t(N3), 0);
        en[0] = 1;
        for (int x : g)
            for (int k = 0; k < 2; ++k)
                for (int y = 0; y < N3; ++y)
                    if (en[std::size_t(y)])
                        en[std::size_t(sumar(y << a, x << a, +1) >> a)] = 2;
        int n = 0;
        for (char e : en)
            n += e != 0;
        return n == N3;
    };
    int mejor = N + 1;
    std::vector<int> h(static_cast<std::size_t>(d)), g(static_cast<std::size_t>(t));
    std::function<void(int)> elegir = [&](int j) {
        if (j < d) {
            for (int x = 0; x < N; ++x)
                if ((j < c) == ((x >> a) != 0)) {
                    h[std::size_t(j)] = x;
                    elegir(j + 1);
                }
            return;
        }
        if (j < d + t) {
            // With as many triples as trits, a change of basis of Z_3^b takes
            // their columns to the unit vectors and the code with them.
            for (int x = 1; x < N3; ++x)
                if (t != b || x == int(Potencia(3, j - d))) {
                    g[std::size_t(j - d)] = x;
                    elegir(j + 1);
                }
            return;
        }
        std::vector<int> u;
        for (int x : h)
            u.push_back(x & ((1 << a) - 1));
        if (rangoBinario(u) != a || !rangoTernario(g))
            return;
        // The sets each column must meet.
        std::vector<std::uint32_t> cerca;
        const int V = (1 << d) * int(Potencia(3, t));
        for (int col = 0; col < V; ++col) {
            std::vector<int> x(static_cast<std::size_t>(d + t));
            for (int k = d + t - 1, y = col; k >= 0; --k) {
                const int q = k < d ? 2 : 3;
                x[std::size_t(k)] = y % q;
                y /= q;
            }
            int s = 0;
            for (int i = 0; i < d; ++i)
                if (x[std::size_t(i)])
                    s = sumar(s, h[std::size_t(i)], +1);
            for (int k = 0; k < t; ++k)
                if (x[std::size_t(d + k)] != 0)
                    s = sumar(s, g[std::size_t(k)] << a, x[std::size_t(d + k)] == 1 ? +1 : -1);
            std::uint32_t m = 1u << s;
            for (int i = 0; i < d; ++i)
                m |= 1u << sumar(s, h[std::size_t(i)], x[std::size_t(i)] ? -1 : +1);
            for (int k = 0; k < t; ++k) {
                m |= 1u << sumar(s, g[std::size_t(k)] << a, +1);
                m |= 1u << sumar(s, g[std::size_t(k)] << a, -1);
            }
            cerca.push_back(m);
        }
        for (int k = 1; k < mejor; ++k) // the sets of k elements, in order
            for (std::uint32_t S = (1u << k) - 1; S < (1u << N);) {
                if (std::all_of(cerca.begin(), cerca.end(), [S](std::uint32_t m) { return (m & S) != 0; })) {
                    mejor = k;
                    break;
                }
                const std::uint32_t bajo = S & (0u - S), alto = S + bajo;
                S = (((alto ^ S) >> 2) / bajo) | alto;
            }
    };
    elegir(0);
    return mejor;
}

} // namespace

// The count that skips a matrix code's task never refuses a K a code of the
// group has, and refuses some the sphere bound of the group lets through.
TEST(Campana, TheCountOfAClassNeverRefusesACodeThatExists)
{
    struct Caso {
        int d, t, a, b, c;
    };
    const Caso casos[] = {
        {2, 1, 1, 1, 1}, {3, 1, 2, 1, 1}, {3, 1, 2, 1, 3}, {4, 1, 2, 1, 1}, {3, 0, 2, 0, 0},
        {2, 1, 1, 1, 0}, {1, 2, 0, 2, 1}, {2, 2, 0, 2, 2}, {2, 2, 1, 2, 1}, {4, 1, 2, 1, 0},
    };
    int masFuerte = 0;
    for (const Caso& k : casos) {
        const int K = MenorK(k.d, k.t, k.a, k.b, k.c);
        const std::int64_t N = Potencia(2, k.a) * Potencia(3, k.b);
        ASSERT_LE(K, N) << k.d << k.t << k.a << k.b << k.c;
        EXPECT_TRUE(PuedeCubrir(k.d, k.t, 1, k.a, k.b, k.c, K)) << k.d << k.t << k.a << k.b << k.c << " K " << K;
        // The sphere bound of the group: one syndrome reaches 1 + 2t + d elements.
        if (K > 1 && !PuedeCubrir(k.d, k.t, 1, k.a, k.b, k.c, K - 1) && (K - 1) * (1 + 2 * k.t + k.d) >= N)
            ++masFuerte;
    }
    EXPECT_GE(masFuerte, 1);
    // At radius 2 and 3 it lets everything through.
    EXPECT_TRUE(PuedeCubrir(6, 8, 2, 6, 6, 0, 1));
}
