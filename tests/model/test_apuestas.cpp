/*
 * Exercises the bet table MTApuestas: header row 0 with bets from row 1, growth by row, and copies
 * that share no cells with their source.
 */
#include "model/Claseapuestas.h"

#include <gtest/gtest.h>

TEST(MTApuestas, ConstructorsAndHeaderRow)
{
    MTApuestas vacia;
    EXPECT_TRUE(vacia.Vacia());
    EXPECT_EQ(vacia.UltimaFila(), 0);
    EXPECT_EQ(vacia.AnchoFila(), 0);
    MTApuestas copia(vacia);
    EXPECT_TRUE(copia.Vacia());

    MTApuestas cero(0);
    EXPECT_EQ(cero.UltimaFila(), 0);
    EXPECT_EQ(cero.AnchoFila(), 15);
    // No bets is not the same as empty: the header row alone makes Vacia false.
    MTApuestas cap(0, 1);
    EXPECT_EQ(cap.UltimaFila(), 0);
    EXPECT_FALSE(cap.Vacia());

    vacia.Redimensionar(2);
    EXPECT_EQ(vacia.AnchoFila(), 15);
    EXPECT_EQ(vacia.UltimaFila(), 2);
}

TEST(MTApuestas, CapacityFillAndDeepCopies)
{
    MTApuestas m(3, 1);
    m.PonerSigno(0, 0, 'a');
    for (int k = 0; k < 3; ++k) {
        m.NuevaApuesta();
        for (int p = 1; p <= 14; ++p)
            m.PonerSigno(m.UltimaFila(), char(p), char('a' + (p + k) % 3));
    }
    // Three, not six: the constructor's 3 added no rows.
    EXPECT_EQ(m.UltimaFila(), 3);
    MTApuestas c = m;
    c.PonerSigno(2, 5, ' ');
    c.PonerSigno(0, 0, ' ');
    // Row 2 was filled with k = 1, so match 5 holds 'a' + 6 % 3, 'a'.
    EXPECT_EQ(m.LeerSigno(2, 5), char('a' + (5 + 1) % 3));
    EXPECT_EQ(m.LeerSigno(0, 0), 'a') << "the header row is copied like any other";
    EXPECT_EQ(c.LeerSigno(2, 5), ' ');
    {
        // Destroying t must leave c's cells readable.
        MTApuestas t(c);
        (void)t;
    }
    EXPECT_EQ(c.LeerSigno(3, 14), char('a' + (14 + 2) % 3));
    m = m; // self-assignment leaves it unchanged
    EXPECT_EQ(m.LeerSigno(1, 1), char('a' + 1 % 3));
}
