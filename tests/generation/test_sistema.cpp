// The automatic doubles and triples system.
#include <gtest/gtest.h>

#include "generation/SistemaAutomatico.h"

using namespace brovena;

TEST(SistemaAutomatico, DoublesAndSinglesByPercentages)
{
    struct Caso {
        int p1, px, p2;
        // Bit mask of the two signs kept: bit 0 is the 1, bit 1 the X, bit 2 the 2, so 0b101 is a
        // 1 with a 2.
        int doble;
        int sencillo;
    };
    // Ties go to the earlier sign: 30/30/40 keeps the 2 and, between the equal 1 and X, the 1.
    const Caso casos[] = {
        {40, 40, 20, 0b011, 0}, {30, 30, 40, 0b101, 2}, {20, 40, 40, 0b110, 1},
        {34, 33, 33, 0b011, 0}, {33, 33, 33, 0b011, 0}, {30, 40, 30, 0b011, 1},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(DobleMasProbable(c.p1, c.px, c.p2), c.doble) << c.p1 << "/" << c.px << "/" << c.p2;
        EXPECT_EQ(SencilloMasProbable(c.p1, c.px, c.p2), c.sencillo) << c.p1 << "/" << c.px << "/" << c.p2;
    }
}

TEST(SistemaAutomatico, TriplesFirstThenDoublesSkippingTripledMatches)
{
    std::int16_t p[15][3] = {};
    for (int m = 1; m <= 14; ++m) {
        p[m][0] = 50;
        p[m][1] = 30;
        p[m][2] = 20;
    }
    p[6][0] = 0, p[6][1] = 100, p[6][2] = 0; // X alone
    p[9][0] = 0, p[9][1] = 0, p[9][2] = 0;   // no percentages: no sign
    // Matches by priority, read from index 1; both orders start with match 4, so they compete for
    // it.
    std::uint16_t ot[15] = {0, 4, 2, 1, 3, 5, 7, 8, 10, 11, 12, 13, 14, 6, 0};
    std::uint16_t od[15] = {0, 4, 11, 12, 2, 3, 1, 5, 7, 8, 10, 13, 14, 6, 0};

    // The number of doubles goes before the number of triples.
    const auto uno = AsignarDoblesTriplesAuto(p, ot, od, 0, 1);
    EXPECT_EQ(uno.NumTriples(), 1);
    EXPECT_EQ(uno.NumDobles(), 0);
    EXPECT_EQ(uno.NumSignos(4), 3);

    // Match 4 takes the triple, so the two doubles fall to 11 and 12, next in od.
    const auto s = AsignarDoblesTriplesAuto(p, ot, od, 2, 1);
    EXPECT_EQ(s.NumSignos(4), 3);
    EXPECT_EQ(s.NumSignos(11), 2) << "the first double order entry holds the triple";
    EXPECT_EQ(s.NumSignos(12), 2);
    EXPECT_TRUE(s.Tiene(11, 0) && s.Tiene(11, 1));
    EXPECT_EQ(s.NumSignos(6), 1);
    EXPECT_TRUE(s.Tiene(6, 1));
    // Unlike the 33/33/33 tie, which gives the 1, three zeros leave the match empty.
    EXPECT_EQ(s.NumSignos(9), 0);
    EXPECT_TRUE(s.Tiene(1, 0));
    EXPECT_EQ(s.NumDobles(), 2);
    EXPECT_EQ(s.NumTriples(), 1);
}
