// Full development and cover of errors, checked against a plain reading of the
// development tables and against a brute force over all 3^14 columns.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>

#include "generation/Desarrollo.h"
#include "support/Entorno.h"

using namespace brovena;

namespace {

// Byte 0 of a row stands before the signs, so match m is at byte m and the 14 signs start at byte
// 1. The length is given because nothing here relies on a terminator.
std::string Columna(const MTApuestas& m, int fila) { return std::string(m.Fila(fila) + 1, 14); }

// The development read column by column from its table, each letter mapped as
// the table's layout says, one match at a time.
MTApuestas DesarrolloDeReferencia(const SignosCalculo& s)
{
    // At least one double or triple is needed, since L, the letters of one table column, divides
    // the table size below.
    const int d = s.NumDobles(), t = s.NumTriples(), L = d + t;
    const std::vector<char> tabla = TablaDesarrollo(d, t);
    const int C = int(tabla.size()) / L;
    MTApuestas r(C, 0);
    s.EscribirPleno(r.Fila(0));
    for (int k = 0; k < C; ++k) {
        const char* col = tabla.data() + std::size_t(k) * L;
        r.NuevaApuesta();
        // A table column holds the letters of all the doubles first and then those of the triples,
        // whatever their order in the bet, so each kind has its own cursor. With "X2 1X2 1X" d is
        // 2, and the table column "abc" gives 'a' to X2, 'c' to the triple and 'b' to 1X.
        int dob = 0, tri = d;
        for (int m = 1; m <= 14; ++m) {
            char c = ' ';
            if (s.NumSignos(m) == 3) {
                c = col[tri++];
            } else if (s.NumSignos(m) == 2) {
                // The letter of a double is a position, not a sign: 'a' is its first sign and 'b'
                // its second. So 'b' becomes 'b' in 1X but 'c' in 12 and X2, and 'a' becomes 'b'
                // in X2.
                const char l = col[dob++];
                if (s.Tiene(m, 0))
                    c = l == 'a' ? 'a' : (s.Tiene(m, 1) ? 'b' : 'c');
                else
                    c = l == 'a' ? 'b' : l == 'b' ? 'c' : ' ';
            } else {
                // A match with a single sign takes no letter from the table, so neither cursor
                // moves.
                c = s.Tiene(m, 0) ? 'a' : s.Tiene(m, 1) ? 'b' : 'c';
            }
            r.PonerSigno(r.UltimaFila(), char(m), c);
        }
    }
    return r;
}

} // namespace

TEST(TablaDesarrollo, EveryCombinationOnceInLexicographicOrder)
{
    EXPECT_EQ(std::string(TablaDesarrollo(1, 0).data(), 2), "ab");
    // Two doubles and a triple give 2 * 2 * 3 = 12 columns of 3 letters. The last match changes
    // fastest, and the twelfth column starts at 11 * 3 = 33.
    const auto t = TablaDesarrollo(2, 1);
    ASSERT_EQ(t.size(), 12u * 3u);
    EXPECT_EQ(std::string(t.data(), 9), "aaaaabaac");
    EXPECT_EQ(std::string(t.data() + 33, 3), "bbc");
    // 3^14 = 4,782,969 columns of 14 letters each.
    const auto g = TablaDesarrollo(0, 14);
    EXPECT_EQ(g.size(), 66961566u);
}

TEST(GenerarDirecta, MatchesTheTableReadingForEveryKindOfMatch)
{
    const char* casos[] = {
        "1X 1 1 1 1 1 1 1 1 1 1 1 1 1",           // one double: 2 columns
        "1 12 X2 1X2 2 X 1 1 1 1 1 1 1 1",       // the three doubles and a triple
        "X2 X2 1X2 1 1X 2 12 1X2 X 1 1 2 2 X",   // mixed, doubles before triples
        "1X2 1X2 1X2 1X2 1X2 1X2 X 1 2 12 X2 1X 1 1",
        "1X2 1X 1X2 12 1X2 X2 1X2 1X 1X2 1X2 1 1X2 X2 1X2", // doubles and triples interleaved, 209,952
    };
    for (const char* texto : casos) {
        SignosCalculo s = SignosCalculo::DesdeTexto(texto);
        // These two marks belong to row 0, which holds no column; they are set so that the checks
        // on row 0 below have something to find.
        s.s[15][2] = 1; // home goal class 2
        s.s[16][0] = 1;
        const MTApuestas ref = DesarrolloDeReferencia(s);
        // In fresh memory, and in the room of a set no longer needed (its old
        // rows all 'z').
        MTApuestas usada(ref.UltimaFila() + 1);
        // Row 0 counts as well, hence the + 1. A byte the generator fails to write in the reused
        // room stays 'z' and breaks a comparison below.
        std::memset(usada.Fila(0), 'z', std::size_t(usada.UltimaFila() + 1) * MTApuestas::kAncho);
        // Taken before the move: the same address afterwards shows that the rows were written in
        // the old memory and not in a new block.
        const char* sala = usada.Fila(0);
        // The fresh run goes first because the second one moves from usada, which can be given
        // away only once per case.
        for (bool reusada : {false, true}) {
            const auto r = reusada ? GenerarDirecta(s, {}, std::move(usada)) : GenerarDirecta(s);
            ASSERT_EQ(r.generadas, ref.UltimaFila()) << texto;
            ASSERT_EQ(r.apuestas.UltimaFila(), ref.UltimaFila());
            EXPECT_FALSE(r.cancelado);
            if (reusada)
                EXPECT_EQ(r.apuestas.Fila(0), sala) << "the room was taken";
            // All 15 bytes are compared, so the blank before the signs must be written too.
            for (int k = 1; k <= ref.UltimaFila(); ++k)
                ASSERT_EQ(std::string(r.apuestas.Fila(k), 15), " " + Columna(ref, k)) << texto << " row " << k;
            // The marks s[15][2] and s[16][0] come out as 'a' at bytes 2 and 10 of row 0; the
            // other thirteen bytes are blank.
            EXPECT_EQ(std::string(r.apuestas.Fila(0), 4), "  a ");
            EXPECT_EQ(std::string(r.apuestas.Fila(0) + 4, 6), "      ");
            EXPECT_EQ(std::string(r.apuestas.Fila(0) + 10, 5), "a    ");
        }
    }
}

TEST(GenerarDirecta, DoubleSignMapping)
{
    // Column 1 takes the first sign of each double, column 2 the second.
    const auto r = GenerarDirecta(SignosCalculo::DesdeTexto("1X 2 2 2 2 2 2 2 2 2 2 2 2 2"));
    ASSERT_EQ(r.generadas, 2);
    EXPECT_EQ(Columna(r.apuestas, 1), "accccccccccccc");
    EXPECT_EQ(Columna(r.apuestas, 2), "bccccccccccccc");
    const auto x2 = GenerarDirecta(SignosCalculo::DesdeTexto("X2 1 1 1 1 1 1 1 1 1 1 1 1 1"));
    EXPECT_EQ(x2.apuestas.LeerSigno(1, 1), 'b');
    EXPECT_EQ(x2.apuestas.LeerSigno(2, 1), 'c');
    // 12 leaves out the middle sign, so the second column must hold 'c' although the table letter
    // is 'b'.
    const auto d12 = GenerarDirecta(SignosCalculo::DesdeTexto("12 1 1 1 1 1 1 1 1 1 1 1 1 1"));
    EXPECT_EQ(d12.apuestas.LeerSigno(1, 1), 'a');
    EXPECT_EQ(d12.apuestas.LeerSigno(2, 1), 'c');
}

TEST(GenerarDirecta, FourteenTriplesCopyTheFullTable)
{
    SignosCalculo s = SignosCalculo::DesdeTexto("1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2");
    const auto r = GenerarDirecta(s);
    ASSERT_EQ(r.generadas, 4782969);
    const auto tabla = TablaDesarrollo(0, 14);
    // Rows count from 1 and table columns from 0, hence k - 1. The sample takes both ends and the
    // exact middle: row 2,391,485 is column (3^14 - 1) / 2, all 'b'.
    for (int k : {1, 2, 3, 4, 1000, 2391485, 4782968, 4782969})
        EXPECT_EQ(Columna(r.apuestas, k), std::string(tabla.data() + std::size_t(k - 1) * 14, 14)) << k;
    EXPECT_EQ(std::memcmp(r.apuestas.Fila(1) + 1, tabla.data(), 14), 0);
}

TEST(GenerarDirecta, StopKeepsTheRowsMadeSoFar)
{
    int llamadas = 0;
    // The third call asks for the stop, so two calls have let the work go on. The total is 3^12,
    // for twelve triples.
    Avance parar([&](std::int64_t hecho, std::int64_t total) {
        EXPECT_EQ(total, 531441);
        return ++llamadas < 3;
    });
    const auto r = GenerarDirecta(SignosCalculo::DesdeTexto("1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1 1"),
                                  parar);
    EXPECT_TRUE(r.cancelado);
    EXPECT_GT(r.generadas, 0);
    EXPECT_LT(r.generadas, 531441);
    // The last row must be the last one generated; otherwise a caller would read rows that were
    // never filled.
    EXPECT_EQ(r.apuestas.UltimaFila(), r.generadas);

    // The flag is already raised when the work begins, so this tests a stop through a pointer
    // instead of a function.
    std::atomic<bool> bandera{true};
    const auto p = GenerarDirecta(SignosCalculo::DesdeTexto("1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1"),
                                  Avance(&bandera));
    EXPECT_TRUE(p.cancelado);
}

// ---------------------------------------------------------------------------

namespace {

// One case of the cover of errors. A match listed with both alternatives becomes fixed: it can
// only keep its base sign.
struct CasoFallos {
    const char* signos;
    std::vector<std::pair<int, int>> anuladas; // (match, alternative 1 or 2)
    int max_fallos;
};

// Every column of ApTD0T14 in order, kept when it fails at most M times and
// uses no annulled alternative.
std::vector<std::string> CubrirPorFuerzaBruta(const SignosCalculo& s, const SignosAnulados& an, int M)
{
    std::vector<std::string> r;
    int base[15], alt1[15], alt2[15];
    for (int m = 1; m <= 14; ++m) {
        // The alternatives are the two signs other than the base, in ascending order: base 1 gives
        // 0 and 2, base 2 gives 0 and 1. Annulments are numbered by this order, not by sign.
        base[m] = s.Tiene(m, 0) ? 0 : s.Tiene(m, 1) ? 1 : 2;
        alt1[m] = base[m] == 0 ? 1 : 0;
        alt2[m] = base[m] == 2 ? 1 : 2;
    }
    char col[14];
    for (int idx = 0; idx < 4782969; ++idx) {
        // The index is read as 14 base 3 digits with match 14 the lowest, so rising indexes give
        // the columns in lexicographic order. Index 5 is 12 in base 3: match 13 takes 'b', match
        // 14 'c', the rest 'a'.
        int v = idx, fallos = 0;
        bool anulada = false;
        for (int m = 14; m >= 1; --m) {
            const int g = v % 3;
            v /= 3;
            col[m - 1] = char('a' + g);
            // One annulled sign rejects the column whatever its failures, so it need not be
            // counted as a failure.
            if ((g == alt1[m] && an.a[m][1]) || (g == alt2[m] && an.a[m][2]))
                anulada = true;
            else if (g != base[m])
                ++fallos;
        }
        if (!anulada && fallos <= M)
            r.emplace_back(col, 14);
    }
    return r;
}

} // namespace

TEST(CubrirFallos, CountsOfTheWorkedCases)
{
    // The base column plus 14 matches with 2 alternatives each: 1 + 28 = 29. With one alternative
    // annulled one column is lost, 28. A fixed match leaves 3^13 columns at 13 failures.
    EXPECT_EQ(ContarCubrirFallos(0, 0, 1), 29);
    EXPECT_EQ(ContarCubrirFallos(1, 0, 1), 28);
    EXPECT_EQ(ContarCubrirFallos(0, 0, 14), 4782969);
    EXPECT_EQ(ContarCubrirFallos(0, 1, 13), 1594323);
    // The count table read as the editor reads it.
    std::int64_t tabla[15][15][15] = {};
    for (int a = 0; a <= 14; ++a)
        for (int f = 0; a + f <= 14; ++f)
            for (int k = 1; k <= 14; ++k)
                tabla[a][f][k] = EntradaDistancias(a, f, k);
    for (int a = 0; a <= 14; ++a)
        for (int f = 0; a + f <= 14; ++f) {
            // Starts at 1 for the base column, which has no failures and so no entry, as k starts
            // at 1.
            std::int64_t total = 1;
            for (int k = 1; k <= 14; ++k)
                total += tabla[a][f][k];
            // Every column uses allowed signs only: 2^a 3^(14-a-f).
            EXPECT_EQ(total, ColumnasDesarrollo(a, 14 - a - f)) << a << " " << f;
            EXPECT_EQ(CalcularApuestasCubrirFallos(tabla, a, f, 14), total);
        }
}

TEST(CubrirFallos, ShippedCountTableGivesTheExactCounts)
{
    brovena::prueba::EntornoTemporal entorno;
    // The table must be in the folder before TDistancias is built, since nothing loads it
    // afterwards.
    entorno.CopiarTablas({"DiSigNulos.prq"});
    const TDistancias distancias;
    ASSERT_TRUE(distancias.Cargada());
    for (int a = 0; a <= 14; ++a)
        for (int f = 0; a + f <= 14; ++f) {
            SignosAnulados an;
            // The first a matches lose one alternative, by turns the second and the first, and the
            // next f lose both. The counts must depend on how many are annulled, not on which.
            for (int m = 1; m <= a; ++m)
                an.Anular(m, 1 + m % 2);
            for (int m = a + 1; m <= a + f; ++m) {
                an.Anular(m, 1);
                an.Anular(m, 2);
            }
            // With f matches fixed, at most 14 - f can fail.
            for (int M = 0; M <= 14 - f; ++M)
                ASSERT_EQ(CalcularApuestasCubrirFallos(distancias, an, M), ContarCubrirFallos(a, f, M))
                    << a << " " << f << " " << M;
        }
}

TEST(CubrirFallos, SameColumnsInTheSameOrderAsTheScan)
{
    // From one failure with nothing annulled (29 columns) to no real limit: the last case has two
    // fixed matches, one with a single alternative and eleven free, 2 * 3^11 = 354,294 columns.
    const std::vector<CasoFallos> casos = {
        {"1 X 2 1 X 2 1 X 2 1 X 2 1 X", {}, 1},
        {"2 2 2 2 2 2 2 2 2 2 2 2 2 2", {{1, 1}}, 1},
        {"1 X 2 1 1 1 X X 2 2 1 X 2 1", {{1, 1}, {2, 2}, {3, 1}, {3, 2}, {9, 2}}, 3},
        {"X X X X X X X X X X X X X X", {{5, 1}, {5, 2}, {6, 1}, {7, 1}, {7, 2}}, 14},
    };
    for (const auto& c : casos) {
        const SignosCalculo s = SignosCalculo::DesdeTexto(c.signos);
        SignosAnulados an;
        for (auto [m, i] : c.anuladas)
            an.Anular(m, i);
        const auto r = GenerarCubrirFallos(s, an, c.max_fallos);
        const auto ref = CubrirPorFuerzaBruta(s, an, c.max_fallos);
        // It must end the test on a mismatch, because the loop below uses r's count to index ref.
        ASSERT_EQ(r.generadas, int(ref.size())) << c.signos;
        EXPECT_EQ(r.generadas, ContarCubrirFallos(an.NumUnaAnulada(), an.NumFijos(), c.max_fallos));
        for (int k = 1; k <= r.generadas; ++k)
            ASSERT_EQ(Columna(r.apuestas, k), ref[std::size_t(k - 1)]) << c.signos << " row " << k;
    }
}

TEST(CubrirFallos, AnnulledAlternativesAreNeverUsed)
{
    // Base 2: the first alternative is 1, the second X.
    SignosAnulados an;
    an.Anular(4, 1);
    // The annulled sign costs just one of the 29 columns, the one where match 4 fails to 1.
    const auto r = GenerarCubrirFallos(SignosCalculo::DesdeTexto("1 1 1 2 1 1 1 1 1 1 1 1 1 1"), an, 1);
    ASSERT_EQ(r.generadas, 28);
    for (int k = 1; k <= 28; ++k)
        EXPECT_NE(r.apuestas.LeerSigno(k, 4), 'a');
    // A fixed match with 14 failures asked: the set holds what can fail.
    SignosAnulados fijo;
    fijo.Anular(1, 1);
    fijo.Anular(1, 2);
    const auto f = GenerarCubrirFallos(SignosCalculo::DesdeTexto("1 1 1 1 1 1 1 1 1 1 1 1 1 1"), fijo, 14);
    // Only 13 matches can fail, so asking for 14 gives the same 3^13 columns as asking for 13.
    EXPECT_EQ(f.generadas, 1594323);
    EXPECT_EQ(f.apuestas.UltimaFila(), 1594323);
}

TEST(CubrirFallos, StopLeavesAPartialSet)
{
    // Refuses to go on at the very first call, so the set may be cut at any length short of the
    // full 3^14.
    Avance parar([](std::int64_t, std::int64_t) { return false; });
    const auto r = GenerarCubrirFallos(SignosCalculo::DesdeTexto("1 1 1 1 1 1 1 1 1 1 1 1 1 1"), {}, 14, parar);
    EXPECT_TRUE(r.cancelado);
    EXPECT_LT(r.generadas, 4782969);
    EXPECT_EQ(r.apuestas.UltimaFila(), r.generadas);
}
