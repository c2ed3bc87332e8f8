// The rules that pick signs and goal classes from percentages: the most
// probable sign and its ties, the best sign not yet chosen, the favourite
// check of locked matches, the automatic system's orders, a source's Pleno
// class, Sincronia, the random draws and the viewers' texts and positions.
#include "forecast/ReglasSignos.h"

#include <gtest/gtest.h>

#include <set>

using namespace brovena;

namespace {

struct Fila {
    int p1, pX, p2;
};

TEST(Reglas, MostProbableSignGoesTo1ThenX)
{
    const struct {
        Fila f;
        int signo;
    } casos[] = {{{40, 40, 20}, 1}, {{20, 40, 40}, 2}, {{50, 0, 50}, 1}, {{0, 100, 0}, 2}, {{40, 20, 40}, 1},
                 {{33, 33, 33}, 1}, {{20, 30, 50}, 3}, {{0, 0, 1}, 3},    {{0, 0, 0}, 0}};
    for (const auto& c : casos) {
        EXPECT_EQ(SignoMasProbable(c.f.p1, c.f.pX, c.f.p2), c.signo) << c.f.p1 << "/" << c.f.pX << "/" << c.f.p2;
        // The viewers mark 1 where there is nothing to mark.
        EXPECT_EQ(SignoMarcado(c.f.p1, c.f.pX, c.f.p2), c.signo == 0 ? 1 : c.signo);
    }
}

TEST(Reglas, BestSignNotChosenTiesTo2ThenX)
{
    // 40/30/30 clicked three times: 1, then 2 (X and 2 tie), then X.
    bool con[3] = {false, false, false};
    int orden[3];
    for (int& s : orden) {
        s = MejorSignoLibre(40, 30, 30, con[0], con[1], con[2]);
        ASSERT_GE(s, 1);
        con[s - 1] = true;
    }
    EXPECT_EQ(orden[0], 1);
    EXPECT_EQ(orden[1], 3);
    EXPECT_EQ(orden[2], 2);
    EXPECT_EQ(MejorSignoLibre(40, 30, 30, true, true, true), 0);
    // A sign not held with 0 % is no candidate.
    EXPECT_EQ(MejorSignoLibre(100, 0, 0, true, false, false), 0);
    EXPECT_EQ(MejorSignoLibre(30, 40, 30, false, true, false), 3);
}

TEST(Reglas, FavouriteOfALockedMatch)
{
    const struct {
        int signo;
        Fila f;
        bool favorito;
    } casos[] = {{1, {40, 40, 20}, true}, {2, {40, 40, 20}, false}, {2, {20, 40, 40}, true},
                 {3, {20, 40, 40}, true},  {3, {20, 30, 50}, true},  {1, {20, 30, 50}, false},
                 {3, {30, 20, 30}, false}};
    for (const auto& c : casos)
        EXPECT_EQ(SignoFavorito(c.signo, c.f.p1, c.f.pX, c.f.p2), c.favorito)
            << c.signo << " in " << c.f.p1 << "/" << c.f.pX << "/" << c.f.p2;
}

PorcentajesSignos Filas(const std::vector<std::pair<int, Fila>>& filas)
{
    PorcentajesSignos t{};
    for (const auto& [m, f] : filas)
        t[std::size_t(m)] = {std::int16_t(f.p1), std::int16_t(f.pX), std::int16_t(f.p2), 0};
    return t;
}

std::vector<int> Lista(const std::array<std::uint16_t, 17>& orden)
{
    std::vector<int> r;
    for (int i = 1; i <= 14 && orden[std::size_t(i)] != 0; ++i)
        r.push_back(orden[std::size_t(i)]);
    for (int i = int(r.size()) + 1; i <= 16; ++i)
        EXPECT_EQ(orden[std::size_t(i)], 0) << "position " << i;
    return r;
}

TEST(Reglas, AutomaticSystemOrders)
{
    std::array<std::uint16_t, 17> triples{}, dobles{};
    // 45/30/25 (spread 40, lead 15) and 36/33/31 (spread 10, lead 3).
    OrdenesSistemaAutomatico(Filas({{1, {45, 30, 25}}, {2, {36, 33, 31}}}), triples, dobles);
    EXPECT_EQ(Lista(triples), (std::vector<int>{2, 1}));
    EXPECT_EQ(Lista(dobles), (std::vector<int>{2, 1}));

    // The lopsided match comes last; matches without data take no place.
    OrdenesSistemaAutomatico(Filas({{3, {80, 10, 10}}, {5, {100, 0, 0}}, {9, {40, 35, 25}}}), triples, dobles);
    EXPECT_EQ(Lista(triples), (std::vector<int>{9, 3, 5}));
    EXPECT_EQ(Lista(dobles), (std::vector<int>{9, 3, 5}));

    // Equal spreads keep what the selection sort leaves: spreads 20, 10, 20, 10
    // give 2, 4, 3, 1 (3 before 1 although both are 20).
    OrdenesSistemaAutomatico(Filas({{1, {40, 30, 30}}, {2, {35, 35, 30}}, {3, {40, 30, 30}}, {4, {35, 35, 30}}}),
                             triples, dobles);
    EXPECT_EQ(Lista(triples), (std::vector<int>{2, 4, 3, 1}));
    // The doubles go by the lead, which differs from the spread here: 10, 0, 10, 0.
    EXPECT_EQ(Lista(dobles), (std::vector<int>{2, 4, 3, 1}));
    OrdenesSistemaAutomatico(Filas({{1, {50, 40, 10}}, {2, {60, 20, 20}}}), triples, dobles);
    EXPECT_EQ(Lista(triples), (std::vector<int>{1, 2})); // spreads 80, 80
    EXPECT_EQ(Lista(dobles), (std::vector<int>{1, 2}));  // leads 10, 40

    OrdenesSistemaAutomatico(PorcentajesSignos{}, triples, dobles);
    EXPECT_TRUE(Lista(triples).empty());
}

TEST(Reglas, PlenoClassFirstLargest)
{
    const struct {
        std::array<std::int16_t, 4> f;
        int clase, primera;
    } casos[] = {{{30, 30, 20, 20}, 0, 0}, {{10, 40, 30, 20}, 1, 1}, {{20, 35, 35, 10}, 1, 1},
                 {{25, 25, 25, 25}, 0, 0}, {{10, 20, 30, 40}, 3, 3}, {{0, 0, 0, 0}, 4, 0}};
    for (const auto& c : casos) {
        EXPECT_EQ(ClasePlenoProbable(c.f), c.clase);
        EXPECT_EQ(PrimeraClaseMayor(c.f), c.primera);
    }
}

TEST(Reglas, SincroniaAgreement)
{
    const std::array<int, 3> propia{45, 30, 25}, lae{50, 30, 20}, cuotas{20, 30, 50}, ceros{0, 0, 0};
    EXPECT_EQ(SignoConcordante({propia, lae, cuotas}), 0);
    EXPECT_EQ(SignoConcordante({propia, lae}), 1);
    EXPECT_EQ(SignoConcordante({cuotas}), 3);
    EXPECT_EQ(SignoConcordante({}), -1);
    EXPECT_EQ(SignoConcordante({ceros, propia}), 0);
    EXPECT_EQ(SignoConcordante({propia, ceros}), 0);
    // A disagreement is final even if later sources agree with the first.
    EXPECT_EQ(SignoConcordante({propia, cuotas, lae}), 0);
}

TEST(Reglas, RandomDrawsFollowTheirSeed)
{
    AzarPronosticos a(7), b(7), c(8);
    std::set<int> vistos;
    bool distintos = false;
    for (int i = 0; i < 200; ++i) {
        const int x = a.Sacar();
        EXPECT_EQ(x, b.Sacar());
        distintos = distintos || x != c.Sacar();
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 32767);
        vistos.insert(x % 3);
    }
    EXPECT_TRUE(distintos);
    EXPECT_EQ(vistos.size(), 3u);
    b.Sembrar(7);
    AzarPronosticos d(7);
    EXPECT_EQ(b.Sacar(), d.Sacar());
}

TEST(Reglas, ViewerTextsAndOddsPositions)
{
    EXPECT_EQ(DosCifras(5), "05");
    EXPECT_EQ(DosCifras(0), "00");
    EXPECT_EQ(DosCifras(45), "45");
    EXPECT_EQ(DosCifras(100), "100");
    const int esperado[5][5] = {{}, {0, 370, 367, 365, 362}, {0, 443, 440, 438, 435}, {0, 515, 512, 510, 507},
                                {0, 588, 585, 583, 580}};
    for (int c = 1; c <= 4; ++c)
        for (int l = 1; l <= 4; ++l)
            EXPECT_EQ(PosicionCuota(c, l), esperado[c][l]) << c << "," << l;
}

} // namespace
