/*
 * Checks the table of column counts per number of failures, both the file that comes with the
 * program and the way TDistancias loads it. The program's file is compared with counts worked out
 * here in two independent ways, by polynomials for every entry and by enumeration for a few. The
 * loading tests use made-up files instead, so they depend on the layout and not on the real
 * counts.
 */
#include "model/Clasedistancias.h"

#include "platform/Archivos.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Columns at exactly k failures by enumerating all 3^14 columns against the
// base column "all 1": matches 0..a-1 have their X annulled, matches a..a+f-1
// are fixed, the others free.
std::vector<long> Enumerar(int a, int f)
{
    std::vector<long> por_fallos(15, 0);
    int col[14] = {};
    // 4782969 is 3^14. In col, 0 is the base sign "1", 1 is the X and 2 is the "2", so any value
    // other than 0 is a failure.
    for (long n = 0; n < 4782969; ++n) {
        int fallos = 0;
        bool anulado = false;
        for (int m = 0; m < 14; ++m) {
            if (col[m] == 0)
                continue;
            if (m < a + f && (m >= a || col[m] == 1))
                anulado = true;
            ++fallos;
        }
        if (!anulado)
            ++por_fallos[fallos];
        // Adds one to col as a base 3 counter: a digit that reaches 3 goes back to 0 and carries
        // into the next match.
        for (int m = 0; m < 14 && ++col[m] == 3; ++m)
            col[m] = 0;
    }
    return por_fallos;
}

} // namespace

TEST(TablaDistancias, GeneratedFileMatchesCountedColumns)
{
    std::vector<std::uint8_t> d;
    ASSERT_TRUE(LeerArchivo(std::string(BROVENA_PROGRAM_DIR) + "/Dat/DiSigNulos.prq", d));
    ASSERT_EQ(d.size(), 12600u);
    // Each k takes 4 bytes, each f 14 * 4 = 56 and each a 15 * 56 = 840; k starts at 1 in the
    // file, hence k - 1. The last entry, (14, 14, 14), begins at 12596 and ends the 12600 bytes.
    auto entrada = [&](int a, int f, int k) { return TomarI32(d, 840 * a + 56 * f + 4 * (k - 1)); };
    // Every entry against a count by polynomials: a free match fails in 2
    // ways, one with an annulled sign in 1, a fixed one never.
    for (int a = 0; a <= 14; ++a)
        for (int f = 0; f <= 14; ++f) {
            std::vector<long> p(15, 0);
            p[0] = 1;
            if (a + f <= 14) {
                // Multiplies p by (1 + formas x) once per match, so p[k] ends as the number of
                // columns with k failures. k goes down so that p[k - 1] is still the value before
                // this match.
                auto por = [&](long formas, int veces) {
                    for (int v = 0; v < veces; ++v)
                        for (int k = 14; k >= 1; --k)
                            p[k] += p[k - 1] * formas;
                };
                por(1, a);
                por(2, 14 - a - f);
            } else {
                // More than 14 annulled and fixed matches cannot be, and the file must hold 0 for
                // them.
                p[0] = 0;
            }
            for (int k = 1; k <= 14; ++k)
                ASSERT_EQ(entrada(a, f, k), p[k]) << a << " " << f << " " << k;
        }
    // A few against the columns themselves.
    for (auto [a, f] : {std::pair{0, 0}, {1, 0}, {3, 2}, {0, 13}, {6, 8}}) {
        auto contadas = Enumerar(a, f);
        for (int k = 1; k <= 14; ++k)
            EXPECT_EQ(entrada(a, f, k), contadas[k]) << a << " " << f << " " << k;
    }
    EXPECT_EQ(entrada(0, 0, 1), 28) << "Max. Fallos 1 without annulments: 1 + 28 bets";
    EXPECT_EQ(entrada(1, 0, 1), 27);
}

TEST_F(ConEntorno, ReadsEntriesInFileOrderWithKFastest)
{
    std::vector<std::uint8_t> b;
    for (int i = 0; i < 3150; ++i)
        PonerI32(b, 4 * std::size_t(i), i + 1);
    entorno.Escribir("Dat/DiSigNulos.prq", b);
    TDistancias d;
    ASSERT_TRUE(d.Cargada());
    auto t = d.Tabla();
    EXPECT_EQ(t[0][0][1], 1);
    EXPECT_EQ(t[0][0][14], 14);
    EXPECT_EQ(t[0][1][1], 15);
    EXPECT_EQ(t[1][0][1], 211);
    EXPECT_EQ(t[14][14][14], 3150);
    EXPECT_EQ(t[0][0][0], 0) << "k = 0 is not in the file";
    EXPECT_EQ(t[7][3][0], 0);
}

TEST_F(ConEntorno, MissingOrShortFileLeavesEveryEntryZero)
{
    for (bool corto : {false, true}) {
        if (corto)
            entorno.Escribir("Dat/DiSigNulos.prq", std::vector<std::uint8_t>(12599, 1));
        TDistancias d;
        EXPECT_FALSE(d.Cargada());
        // Counts the entries that are not zero. The short file is one byte under size and filled
        // with 1s, so even a partial load would show.
        long suma = 0;
        for (int a = 0; a < 15; ++a)
            for (int f = 0; f < 15; ++f)
                for (int k = 0; k < 15; ++k)
                    suma += d.Tabla()[a][f][k] != 0;
        EXPECT_EQ(suma, 0);
    }
}
