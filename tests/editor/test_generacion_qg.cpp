// The Quinigol developments against plain references written here: every
// combination in order, and AL k comparing each candidate with every bet kept
// before it.
#include "editor/quinigol/GeneracionQuiniGol.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace brovena;

using Apuesta = std::array<int, 7>; // letters of matches 1 to 6

std::vector<Apuesta> Candidatos(const SeleccionQG& s)
{
    std::vector<Apuesta> r{Apuesta{}};
    for (int m = 1; m <= 6; ++m) {
        std::vector<Apuesta> sig;
        for (const Apuesta& a : r)
            for (int i = 0; i < 16; ++i)
                if (s[std::size_t(m)] & (1u << i)) {
                    Apuesta b = a;
                    b[std::size_t(m)] = i;
                    sig.push_back(b);
                }
        r = sig;
    }
    return r;
}

std::vector<Apuesta> ReferenciaAl(const SeleccionQG& s, int k)
{
    std::vector<Apuesta> kept;
    for (const Apuesta& c : Candidatos(s)) {
        bool ok = true;
        for (const Apuesta& b : kept) {
            int e = 0;
            for (int m = 1; m <= 6; ++m)
                e += b[std::size_t(m)] == c[std::size_t(m)];
            if (e >= k)
                ok = false;
        }
        if (ok)
            kept.push_back(c);
    }
    return kept;
}

// The bets of a list as letter words.
std::vector<Apuesta> Leer(const MTApuestasQG& l)
{
    std::vector<Apuesta> r;
    for (std::int32_t i = 1; i <= l.UltimaFila(); ++i) {
        Apuesta a{};
        for (int m = 1; m <= 6; ++m) {
            const int gl = l.GetSigno(i, short(2 * m - 1)) - '0', gv = l.GetSigno(i, short(2 * m)) - '0';
            EXPECT_TRUE(gl >= 0 && gl <= 3 && gv >= 0 && gv <= 3) << "bet " << i;
            a[std::size_t(m)] = 4 * gl + gv;
        }
        r.push_back(a);
    }
    return r;
}

std::string Fila(const MTApuestasQG& l, int i) { return std::string(l.Fila(i) + 1, 12); }

SeleccionQG Una(std::uint16_t letra_de_todos = 0)
{
    SeleccionQG s{};
    for (int m = 1; m <= 6; ++m)
        s[std::size_t(m)] = std::uint16_t(1u << letra_de_todos);
    return s;
}

SeleccionQG Aleatoria(std::mt19937& g, int maximo)
{
    SeleccionQG s{};
    for (int m = 1; m <= 6; ++m) {
        const int n = 1 + int(g() % unsigned(maximo));
        while (std::popcount(s[std::size_t(m)]) < n)
            s[std::size_t(m)] |= std::uint16_t(1u << (g() % 16));
    }
    return s;
}

TEST(GeneracionQG, DirectDevelopmentIsEveryCombinationInOrder)
{
    std::mt19937 g(7);
    for (int caso = 0; caso < 20; ++caso) {
        const SeleccionQG s = Aleatoria(g, 4);
        const auto l = GenerarDirectoQG(s);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->UltimaFila(), CombinacionesQG(s));
        EXPECT_EQ(Leer(*l), Candidatos(s)) << "case " << caso;
    }
    // "B" in match 1: local 0, visitor 1; "A" and "P" in match 6 alone.
    SeleccionQG s = Una();
    s[1] = 1u << 1;
    s[6] = (1u << 0) | (1u << 15);
    const auto l = GenerarDirectoQG(s);
    ASSERT_EQ(l->UltimaFila(), 2);
    EXPECT_EQ(Fila(*l, 1), "010000000000");
    EXPECT_EQ(Fila(*l, 2), "010000000033");
    // Two in match 1 and two in match 6: bets 1 and 2 differ in match 6, 1 and 3 in match 1.
    s[1] = 0b11;
    const auto d = GenerarDirectoQG(s);
    ASSERT_EQ(d->UltimaFila(), 4);
    EXPECT_EQ(Fila(*d, 1).substr(0, 10), Fila(*d, 2).substr(0, 10));
    EXPECT_NE(Fila(*d, 1).substr(10), Fila(*d, 2).substr(10));
    EXPECT_EQ(Fila(*d, 1).substr(2), Fila(*d, 3).substr(2));
    EXPECT_NE(Fila(*d, 1).substr(0, 2), Fila(*d, 3).substr(0, 2));
    // A match without results: no bets.
    s[3] = 0;
    EXPECT_EQ(GenerarDirectoQG(s)->UltimaFila(), 0);
}

TEST(GeneracionQG, ReductionsKeepExactlyTheFirstFitList)
{
    std::mt19937 g(11);
    for (int caso = 0; caso < 24; ++caso) {
        const SeleccionQG s = Aleatoria(g, caso < 20 ? 4 : 5);
        for (int k = 2; k <= 5; ++k) {
            const auto l = ReducirAlQG(s, k);
            ASSERT_TRUE(l);
            const auto ref = ReferenciaAl(s, k);
            EXPECT_EQ(Leer(*l), ref) << "case " << caso << " AL " << k;
            EXPECT_LE(l->UltimaFila(), CotaReduccionQG(s, k));
        }
    }
}

TEST(GeneracionQG, ReductionExamples)
{
    // One result a match: every level keeps that bet.
    for (int k = 2; k <= 5; ++k)
        EXPECT_EQ(ReducirAlQG(Una(5), k)->UltimaFila(), 1);
    // "A" and "B" in match 6: the two agree in 5 matches, every level keeps the first.
    SeleccionQG s = Una();
    s[6] = 0b11;
    for (int k = 2; k <= 5; ++k) {
        const auto l = ReducirAlQG(s, k);
        ASSERT_EQ(l->UltimaFila(), 1) << k;
        EXPECT_EQ(Fila(*l, 1), "000000000000");
    }
    // Two results in matches 5 and 6: AL 5 keeps candidates 1 and 4, AL 4 only 1.
    s[5] = 0b11;
    const auto al5 = ReducirAlQG(s, 5);
    ASSERT_EQ(al5->UltimaFila(), 2);
    EXPECT_EQ(Fila(*al5, 1), "000000000000");
    EXPECT_EQ(Fila(*al5, 2), "000000000101");
    EXPECT_EQ(ReducirAlQG(s, 4)->UltimaFila(), 1);
    // Levels outside 2 to 5 give nothing.
    EXPECT_FALSE(ReducirAlQG(s, 1));
    EXPECT_FALSE(ReducirAlQG(s, 6));
}

TEST(GeneracionQG, AStopAtAnyPointLeavesNoList)
{
    SeleccionQG s{};
    for (int m = 1; m <= 6; ++m)
        s[std::size_t(m)] = 0x0FFF; // 12^6 candidates, many reports
    for (int tras : {1, 3, 50}) {
        int llamadas = 0;
        const Avance parar([&](std::int64_t hecho, std::int64_t total) {
            EXPECT_LE(hecho, total);
            return ++llamadas < tras;
        });
        EXPECT_FALSE(GenerarDirectoQG(s, parar)) << tras;
        llamadas = 0;
        EXPECT_FALSE(ReducirAlQG(s, 3, parar)) << tras;
    }
    // A stop asked for by the last report counts too.
    std::atomic<bool> esc{false};
    const SeleccionQG una = Una();
    EXPECT_TRUE(GenerarDirectoQG(una, Avance(&esc)));
    esc = true;
    EXPECT_FALSE(GenerarDirectoQG(una, Avance(&esc)));
    EXPECT_FALSE(ReducirAlQG(una, 5, Avance(&esc)));
}

TEST(GeneracionQG, MultipleDevelopment)
{
    GolesQG goles{};
    for (int t = 1; t <= 12; ++t)
        goles[std::size_t(t)] = 1u << 2;
    goles[1] = 0b0011;   // 0 and 1
    goles[12] = 0b1010;  // 1 and M
    const auto l = DesarrollarMultipleQG(goles);
    ASSERT_EQ(l->UltimaFila(), 4);
    const char* esperado[4][2] = {{"0", "1"}, {"0", "3"}, {"1", "1"}, {"1", "3"}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(std::string(1, l->GetSigno(i, 1)), esperado[i - 1][0]);
        EXPECT_EQ(std::string(1, l->GetSigno(i, 12)), esperado[i - 1][1]);
        EXPECT_EQ(l->GetSigno(i, 6), '2');
    }
    // Two doubles and a triple: 12 bets, all different.
    goles[5] = 0b0111;
    const auto d = DesarrollarMultipleQG(goles);
    ASSERT_EQ(d->UltimaFila(), 12);
    std::vector<std::string> filas;
    for (int i = 1; i <= 12; ++i)
        filas.push_back(Fila(*d, i));
    EXPECT_TRUE(std::is_sorted(filas.begin(), filas.end()));
    EXPECT_EQ(std::adjacent_find(filas.begin(), filas.end()), filas.end());
    goles[3] = 0;
    EXPECT_EQ(DesarrollarMultipleQG(goles)->UltimaFila(), 0);
}

} // namespace
