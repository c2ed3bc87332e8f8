// The official reduced systems and bet-count tables that the build writes into
// Dat/: every possible result of the matches of each system is checked.
#include "platform/Archivos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {
// Checks three binary tables against the arithmetic that defines them. Each test loads a whole
// file through Tabla and asserts its exact size before reading it, because the lookups index the
// bytes with no bounds check. The first test plays every result of a system against its columns;
// the other two recompute every bet count from powers of 2, 3 and 4. kSistemas links the first
// two: its ranges say which columns belong to a system, and its column count is the base of that
// system's bet counts.
std::vector<std::uint8_t> Tabla(const std::string& nombre)
{
    std::vector<std::uint8_t> d;
    EXPECT_TRUE(brovena::LeerArchivo(std::string(BROVENA_PROGRAM_DIR) + "/Dat/" + nombre, d)) << nombre;
    return d;
}
// Low byte first: the bytes 0x00 0x04 read as 1024. The result runs from 0 to 65535, so a stored
// negative value would show up as 32768 or more.
int U16(const std::vector<std::uint8_t>& b, std::size_t p)
{
    return b[p] | (b[p + 1] << 8);
}

// primera and ultima are inclusive and count from 1. fila_dobles is the first row of the doubles
// and is 0 for a system without any; triples need no such field because their rows start at 12 in
// each system.
struct Sistema {
    int codigo, dobles, triples, columnas, primera, ultima, fila_dobles, garantia;
};
// Columns of PronosticosMR.prq and the hits guaranteed out of 14 when every
// other match is right.
const Sistema kSistemas[6] = {
    {1, 0, 4, 9, 1, 9, 0, 13},      {2, 7, 0, 16, 10, 25, 1, 13},  {3, 3, 3, 24, 26, 49, 1, 13},
    {4, 6, 2, 64, 50, 113, 3, 13},  {5, 0, 8, 81, 114, 194, 0, 12}, {6, 11, 0, 132, 195, 326, 1, 12},
};
} // namespace

TEST(TablasReducidas, EverySystemKeepsItsGuaranteeForEveryResult)
{
    auto p = Tabla("PronosticosMR.prq");
    ASSERT_EQ(p.size(), 7498u);
    // Rows and columns count from 1 and a row takes 326 bytes, one per column of all six systems,
    // so row 2 starts at byte 326 and 23 rows make the 7498 bytes.
    auto fila = [&](int r, int c) { return p[326 * (r - 1) + (c - 1)]; };
    for (const auto& s : kSistemas) {
        SCOPED_TRACE("system " + std::to_string(s.codigo));
        ASSERT_EQ(s.ultima - s.primera + 1, s.columnas);
        std::vector<int> filas;
        for (int i = 0; i < s.dobles; ++i)
            filas.push_back(s.fila_dobles + i);
        for (int i = 0; i < s.triples; ++i)
            filas.push_back(12 + i);
        // Each column: double rows hold a first (1) or second (3) sign, triple
        // rows 1, X (3) or 2, every other row 0; no two columns alike.
        std::set<std::vector<std::uint8_t>> distintas;
        std::vector<std::vector<std::uint8_t>> columnas;
        for (int c = s.primera; c <= s.ultima; ++c) {
            std::vector<std::uint8_t> col;
            for (int r = 1; r <= 23; ++r) {
                bool usada = std::find(filas.begin(), filas.end(), r) != filas.end();
                if (!usada) {
                    ASSERT_EQ(fila(r, c), 0) << "row " << r << " column " << c;
                    continue;
                }
                std::uint8_t v = fila(r, c);
                bool doble = r < 12;
                ASSERT_TRUE(doble ? (v == 1 || v == 3) : (v >= 1 && v <= 3)) << "row " << r << " column " << c;
                // Rows are visited in ascending order and double rows lie below 12, so the first
                // s.dobles entries of col are the doubles. The search below pairs col[i] with
                // resultado[i] and relies on this order.
                col.push_back(v);
            }
            distintas.insert(col);
            columnas.push_back(col);
        }
        EXPECT_EQ(int(distintas.size()), s.columnas);

        // Every result of the system's matches: a double has 2 outcomes, a triple 3.
        const int n = s.dobles + s.triples;
        // Misses allowed: 1 for a guarantee of 13, 2 for 12.
        const int radio = 14 - s.garantia;
        std::vector<std::uint8_t> resultado(n, 1);
        long total = 0, con13 = 0;
        for (;;) {
            // n is the worst possible distance, as a column cannot miss more matches than the
            // system has.
            int mejor = n;
            for (const auto& col : columnas) {
                int fallos = 0;
                for (int i = 0; i < n; ++i)
                    fallos += col[i] != resultado[i];
                mejor = std::min(mejor, fallos);
            }
            ASSERT_LE(mejor, radio) << "a result left without its guarantee";
            ++total;
            con13 += mejor <= 1;
            // Next result: doubles run over {1, 3}, triples over {1, 2, 3}.
            int i = n - 1;
            // Counts like an odometer from the last match: in system 1, (1,1,1,3) sets the last
            // sign back to 1 and carries, giving (1,1,2,1). When every sign wraps, i ends at -1
            // and the results are exhausted.
            for (; i >= 0; --i) {
                bool doble = i < s.dobles;
                std::uint8_t& v = resultado[i];
                if (doble ? v == 1 : v < 3) {
                    v = doble ? 3 : std::uint8_t(v + 1);
                    break;
                }
                v = 1;
            }
            if (i < 0)
                break;
        }
        // Proves that the odometer skipped no result, for example 81 for the four triples of
        // system 1.
        EXPECT_EQ(total, (1L << s.dobles) * long(std::pow(3, s.triples)));
        if (s.codigo == 6)
            EXPECT_GT(con13 * 100 / total, 70) << "most results of the 11 doubles also reach 13 hits";
    }
}

TEST(TablasReducidas, BetCountsOfTheReducedSystems)
{
    auto a = Tabla("ApuestasMR.prq");
    ASSERT_EQ(a.size(), 2700u);
    for (int k = 0; k < 6; ++k) {
        const auto& s = kSistemas[k];
        // One block of 450 bytes per system, 15 by 15 counts of two bytes. A ticket with exactly
        // the system's doubles and triples plays just its columns.
        EXPECT_EQ(U16(a, 450 * k + 30 * s.dobles + 2 * s.triples), s.columnas);
        for (int d = 0; d <= 14; ++d)
            for (int t = 0; t <= 14; ++t) {
                int v = U16(a, 450 * k + 30 * d + 2 * t);
                bool cabe = d >= s.dobles && t >= s.triples && d + t <= 14;
                if (!cabe) {
                    EXPECT_EQ(v, 0) << k << " " << d << " " << t;
                    continue;
                }
                // Each double or triple beyond the system multiplies the columns: system 1 with 2
                // doubles and 5 triples gives 9 * 4 * 3 = 108.
                double esperado = s.columnas * std::pow(2, d - s.dobles) * std::pow(3, t - s.triples);
                // Counts above 32767 are stored as 0: system 1 with 12 triples would need 9 * 6561
                // = 59049.
                EXPECT_TRUE(esperado > 32767 ? v == 0 : v == int(esperado)) << k << " " << d << " " << t;
                EXPECT_LT(v, 32768) << "read as signed 16-bit";
            }
    }
}

TEST(TablasReducidas, QuinigolMultipleBetCounts)
{
    auto q = Tabla("ApuestasQGM.prq");
    ASSERT_EQ(q.size(), 4394u);
    // Each index runs from 0 to 12, so c moves one entry, t 13 and d 169; e(2, 1, 0) is at byte
    // 702.
    auto e = [&](int d, int t, int c) { return U16(q, 2 * (169 * d + 13 * t + c)); };
    EXPECT_EQ(e(0, 0, 0), 1);
    EXPECT_EQ(e(2, 1, 0), 12);
    EXPECT_EQ(e(0, 0, 5), 1024);
    EXPECT_EQ(e(12, 0, 0), 0) << "4,096 bets cannot be played as one multiple";
    EXPECT_EQ(e(0, 0, 6), 0);
    EXPECT_EQ(e(0, 7, 0), 2187);
    for (int d = 0; d <= 12; ++d)
        for (int t = 0; t <= 12; ++t)
            for (int c = 0; c <= 12; ++c) {
                // Kept as a double because the largest product, 24 to the 12th, does not fit in an
                // int.
                double producto = std::pow(2, d) * std::pow(3, t) * std::pow(4, c);
                int v = e(d, t, c);
                if (d + t + c > 12 || producto >= 4096)
                    EXPECT_EQ(v, 0);
                else
                    EXPECT_EQ(v, int(producto));
            }
}
