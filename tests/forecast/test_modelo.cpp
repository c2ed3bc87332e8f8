// The factor-to-percentage model: the worked rows, the mirror of a negative
// factor, the rounding and the goal-class picks.
#include "forecast/ModeloPorcentajes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace brovena;

namespace {

using Fila = std::array<std::uint16_t, 3>;
using Bloques = std::array<std::array<std::uint16_t, 4>, 24>;

TEST(ModeloPorcentajes, WorkedRows)
{
    const struct {
        float factor;
        Fila fila;
    } casos[] = {
        {0.0f, {30, 40, 30}},  {1.0f, {33, 37, 30}},  {-1.0f, {30, 37, 33}}, {3.0f, {38, 33, 29}},
        {5.7f, {46, 28, 26}},  {10.0f, {62, 15, 23}}, {10.9f, {64, 15, 21}}, {11.0f, {68, 17, 15}},
        {15.0f, {70, 15, 15}}, {20.0f, {75, 15, 10}}, {30.0f, {81, 15, 4}},  {50.0f, {84, 15, 1}},
        {100.0f, {85, 15, 0}}, {-100.0f, {0, 15, 85}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PorcentajesDeFactor(c.factor), c.fila) << "factor " << c.factor;
}

TEST(ModeloPorcentajes, NegativeFactorMirrorsAndRowsStayInBounds)
{
    for (int i = 0; i <= 100000; ++i) {
        const float f = float(i) * 0.001f;
        const Fila a = PorcentajesDeFactor(f), b = PorcentajesDeFactor(-f);
        ASSERT_EQ(a[0], b[2]) << "factor " << f;
        ASSERT_EQ(a[1], b[1]) << "factor " << f;
        ASSERT_EQ(a[2], b[0]) << "factor " << f;
        ASSERT_EQ(a[0] + a[1] + a[2], 100) << "factor " << f;
        ASSERT_GE(a[1], 15) << "factor " << f;
        ASSERT_LE(a[1], 40) << "factor " << f;
    }
}

TEST(ModeloPorcentajes, RoundingTakesHalvesUp)
{
    EXPECT_EQ(Redondear(-2.5f), -2);
    EXPECT_EQ(Redondear(2.5f), 3);
    EXPECT_EQ(Redondear(-2.6f), -3);
    EXPECT_EQ(Redondear(0.49999997f), 0);
}

TEST(ModeloPorcentajes, GoalPicksWithEmptyGrids)
{
    const Bloques vacio{};
    // The first cell of the favoured sign wins the tie, for both picks.
    EXPECT_EQ(GolesDePartido({60, 20, 20}, vacio), (std::array<std::uint8_t, 4>{1, 0, 1, 0}));
    EXPECT_EQ(GolesDePartido({30, 40, 30}, vacio), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(GolesDePartido({20, 20, 60}, vacio), (std::array<std::uint8_t, 4>{0, 1, 0, 1}));
    // 1 and 2 level above X: sign 1.
    EXPECT_EQ(GolesDePartido({40, 20, 40}, vacio), (std::array<std::uint8_t, 4>{1, 0, 1, 0}));
    // No percentages: every cell weighs 0 and the first, 0-0, is taken.
    EXPECT_EQ(GolesDePartido({0, 0, 0}, vacio), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

TEST(ModeloPorcentajes, GoalPicksFollowTheirOwnGrids)
{
    Bloques g{};
    g[4 * 0 + 2][1] = 3;  // head-to-head at home: 2-1 three times
    g[4 * 0 + 3][0] = 3;  // and M-0 as often: the first in order stays
    g[4 * 2 + 1][0] = 2;  // the home team at home: 1-0 twice
    g[4 * 4 + 3][1] = 2;  // the away team away: M-1 twice ...
    g[4 * 2 + 3][1] = 1;  // ... and once more at home: M-1 leads with 3
    g[4 * 1 + 0][3] = 50; // grid 1 is not read
    EXPECT_EQ(GolesDePartido({70, 20, 10}, g), (std::array<std::uint8_t, 4>{2, 1, 3, 1}));
    // A favoured X only looks at draws.
    EXPECT_EQ(GolesDePartido({30, 40, 30}, g), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    // Percentages above 32767 are read as negative: 1 no longer leads.
    EXPECT_EQ(GolesDePartido({40000, 20, 10}, g), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

} // namespace
