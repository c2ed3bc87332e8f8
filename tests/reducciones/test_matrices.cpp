// The codes of the matrix method: their compact form, their expansion into the
// columns of a development, and the search that finds them, on cells small
// enough to prove every result exhaustively.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Biblioteca.h"
#include "Matrices.h"

using namespace brovena::reducciones;

namespace {

Encargo Tarea(int d, int t, int r, int a, int b, int kmax, int kmin, std::int64_t pasos, std::uint64_t semilla)
{
    Encargo e;
    e.d = d;
    e.t = t;
    e.r = r;
    e.a = a;
    e.b = b;
    e.kmax = kmax;
    e.kmin = kmin;
    e.pasos = pasos;
    e.semilla = semilla;
    return e;
}

// The code found by a search of the cell, proven over its group and over the
// whole development: exactly its count of distinct columns, every column of the
// development within the radius.
CodigoMatriz BuscarYProbar(int d, int t, int r, int a, int b, int kmax, int kmin, std::int64_t pasos)
{
    const Encargo e = Tarea(d, t, r, a, b, kmax, kmin, pasos, 7);
    const Hallazgo h = Buscar(e);
    EXPECT_TRUE(h.hallado) << "D" << d << "T" << t << " r" << r;
    if (!h.hallado)
        return {};
    EXPECT_TRUE(RangoCompleto(h.codigo));
    EXPECT_TRUE(CubreGrupo(h.codigo));
    const Codigo c = DeMatriz(h.codigo);
    EXPECT_EQ(c.n, h.codigo.Columnas());
    std::set<std::vector<std::uint8_t>> distintas;
    for (int k = 0; k < c.n; ++k)
        distintas.insert(std::vector<std::uint8_t>(c.v.begin() + k * c.L(), c.v.begin() + (k + 1) * c.L()));
    EXPECT_EQ(int(distintas.size()), c.n);
    EXPECT_TRUE(Cubre(c, r));
    return h.codigo;
}

} // namespace

TEST(Matrices, TheSearchReachesTheKnownSmallCodes)
{
    struct Caso {
        int d, t, r, a, b, kmax, columnas;
    };
    // 4 triples al 13: the ternary Hamming code, 9 columns; 5 triples: 27
    // (three syndromes of Z_3^3); 7 doubles: 16, the binary Hamming code; 14
    // triples al 11: a linear code of 2.187 columns; 2 doubles and 2 triples
    // al 13: 6 columns, the sphere bound.
    const Caso casos[] = {{0, 4, 1, 0, 2, 3, 9},    {0, 5, 1, 0, 3, 6, 27}, {7, 0, 1, 3, 0, 4, 16},
                          {0, 14, 3, 0, 7, 1, 2187}, {2, 2, 1, 2, 2, 12, 6}};
    for (const Caso& c : casos) {
        const std::int64_t cota = CotaEsferas(c.d, c.t, c.r);
        // The search stops at the fewest syndromes the sphere bound of the group allows.
        const std::int64_t N = (std::int64_t(1) << c.a) * std::int64_t(std::pow(3, c.b) + 0.5);
        const int kmin = int((N + std::min(N, TamBola(c.d, c.t, c.r)) - 1) / std::min(N, TamBola(c.d, c.t, c.r)));
        const CodigoMatriz m = BuscarYProbar(c.d, c.t, c.r, c.a, c.b, c.kmax, kmin, 400000);
        EXPECT_EQ(m.Columnas(), c.columnas) << "D" << c.d << "T" << c.t << " r" << c.r;
        EXPECT_GE(m.Columnas(), cota);
    }
}

TEST(Matrices, EveryCountKeptStepByStepIsWhatARecountGives)
{
    // Small groups of every kind: ternary, binary, mixed; radius 1 to 3; the
    // check columns changing all along (one syndrome: only they change).
    const int casos[][7] = {{0, 6, 1, 0, 4, 12, 1}, {5, 0, 2, 4, 0, 3, 1}, {3, 4, 1, 2, 3, 10, 3},
                            {4, 3, 2, 3, 2, 6, 1},  {0, 7, 3, 0, 5, 2, 1}, {2, 2, 1, 2, 2, 4, 1}};
    for (const auto& c : casos) {
        Encargo e;
        e.d = c[0];
        e.t = c[1];
        e.r = c[2];
        e.a = c[3];
        e.b = c[4];
        e.kmax = c[5];
        e.kmin = c[6];
        e.pasos = 3000;
        e.semilla = 3;
        Busqueda b(e);
        ASSERT_TRUE(b.Coherente());
        int pasos = 0;
        while (b.Avanzar(1) && pasos < 4000) {
            ASSERT_TRUE(b.Coherente()) << "D" << e.d << "T" << e.t << " r" << e.r << " after " << pasos << " steps";
            ++pasos;
        }
    }
}

TEST(Matrices, TheSameSeedGivesTheSameCode)
{
    const Encargo e = Tarea(3, 3, 1, 3, 2, 9, 1, 50000, 11);
    const Hallazgo x = Buscar(e), y = Buscar(e);
    ASSERT_TRUE(x.hallado);
    EXPECT_EQ(Escribir(x.codigo), Escribir(y.codigo));
    EXPECT_EQ(x.pasos, y.pasos);
}

TEST(Matrices, TheCompactFormReadsBackAndRefusesWhatIsNoCode)
{
    CodigoMatriz c;
    c.r = 1;
    c.d = 1;
    c.t = 2;
    c.a = 1;
    c.b = 1;
    c.h = {1};
    c.g = {1, 2};
    c.S = {0, 3};
    const std::string linea = Escribir(c);
    EXPECT_EQ(linea, "1 1 2 1 1 : 1 : 1 2 : 0 3");
    CodigoMatriz x;
    ASSERT_TRUE(Leer(linea, x));
    EXPECT_EQ(Escribir(x), linea);

    const char* malas[] = {
        "",                            // nothing
        "1 1 2 1 1 : 1 : 1 2 :",       // no syndromes
        "1 1 2 1 1 : 1 : 1 : 0",       // a triple without its column
        "1 1 2 1 1 : 6 : 1 2 : 0",     // a double's column outside the group of 6
        "1 1 2 1 1 : 1 : 1 3 : 0",     // a triple's column outside GF(3)^1
        "1 1 2 1 1 : 1 : 1 2 : 6",     // a syndrome outside the group of 6
        "1 1 2 1 1 : 1 : 1 2 : 3 0",   // syndromes out of order
        "1 1 2 1 1 : 1 : 1 2 : 3 3",   // a syndrome twice
        "4 1 2 1 1 : 1 : 1 2 : 0",     // radius 4
        "1 1 2 2 1 : 1 : 1 2 : 0",     // more rows than doubles
        "1 9 6 1 1 : 1 1 1 1 1 1 1 1 1 : 1 1 1 1 1 1 : 0", // 15 matches
        "1 1 2 1 1 : 1 : 1 2 : 0 x",   // a syndrome that is no number
        "1 1 2 1 1 : 1 : 1 2 : 0 : 1", // a fifth field
    };
    for (const char* m : malas)
        EXPECT_FALSE(Leer(m, x)) << m;
}

TEST(Matrices, ACodeThatDoesNotCoverIsRefused)
{
    // The ternary Hamming code of 4 triples is taken; the same checks with two
    // columns alike (full rank still) leave four of the nine syndromes
    // uncovered, and the library refuses the code after expanding it.
    CodigoMatriz hamming, mala;
    ASSERT_TRUE(Leer("1 0 4 0 2 : : 1 3 4 5 : 0", hamming));
    ASSERT_TRUE(Leer("1 0 4 0 2 : : 1 3 1 3 : 0", mala));
    EXPECT_TRUE(CubreGrupo(hamming));
    EXPECT_TRUE(RangoCompleto(mala));
    EXPECT_FALSE(CubreGrupo(mala));
    Biblioteca b;
    EXPECT_TRUE(b.PonerMatrices({hamming}));
    EXPECT_EQ(b.bases.at({0, 4, 1}).n, 9);
    Biblioteca c;
    EXPECT_FALSE(c.PonerMatrices({mala}));
    EXPECT_TRUE(c.bases.empty());
}

TEST(Matrices, TheReaderTakesOnlyWholeNumbers)
{
    // A number with something glued to it is no number, in every field.
    const char* malas[] = {
        "1x 1 2 1 1 : 1 : 1 2 : 0", "1 1 2 1 1x : 1 : 1 2 : 0", "1 1 2 1 1: 1 : 1 2 : 0",
        "1 1 2 1 1 : 1x : 1 2 : 0", "1 1 2 1 1 : 1 : 1 2, : 0", "1 1 2 1 1 : 1 : 1 2 : 0 3x",
        "1 1 2 1 1 : 1 : 1 2 : 2, 3", "1 1 2 1 1 : 1 : +1 2 : 0", "1 1 2 1 1 : 1 : 1 2 : -0",
    };
    CodigoMatriz x;
    for (const char* m : malas)
        EXPECT_FALSE(Leer(m, x)) << m;
    EXPECT_TRUE(Leer("1 1 2 1 1 : 1 : 1 2 : 0 3", x));
}

TEST(Matrices, ACoupledCodeCoversExactlyWhenItsGroupSaysSo)
{
    // Random checks and syndromes on small cells, doubles coupled into the
    // ternary part or not: the group's verdict is the whole development's, and
    // the expansion holds the count of columns the compact form gives, none twice.
    std::uint64_t z = 12345;
    auto azar = [&z](std::uint32_t n) {
        z = z * 6364136223846793005ull + 1442695040888963407ull;
        return std::uint32_t((z >> 33) % n);
    };
    int cubren = 0, no = 0;
    for (int caso = 0; caso < 300; ++caso) {
        CodigoMatriz c;
        c.d = 1 + int(azar(3));
        c.t = 1 + int(azar(3));
        c.r = 1 + int(azar(2));
        c.a = int(azar(std::uint32_t(c.d + 1)));
        c.b = 1 + int(azar(std::uint32_t(c.t)));
        const std::uint32_t N = std::uint32_t(Potencia(2, c.a) * Potencia(3, c.b));
        for (int i = 0; i < c.d; ++i)
            c.h.push_back(azar(N));
        for (int j = 0; j < c.t; ++j)
            c.g.push_back(azar(std::uint32_t(Potencia(3, c.b))));
        if (!RangoCompleto(c))
            continue;
        const std::uint32_t K = 1 + azar(std::max<std::uint32_t>(1, N / 3));
        while (c.S.size() < K) {
            const std::uint32_t s = azar(N);
            if (std::find(c.S.begin(), c.S.end(), s) == c.S.end())
                c.S.push_back(s);
        }
        std::sort(c.S.begin(), c.S.end());
        const Codigo x = DeMatriz(c);
        ASSERT_EQ(x.n, c.Columnas()) << Escribir(c);
        Codigo y = x;
        Normalizar(y);
        ASSERT_EQ(y.n, x.n) << Escribir(c);
        const bool grupo = CubreGrupo(c);
        EXPECT_EQ(grupo, Cubre(x, c.r)) << Escribir(c);
        (grupo ? cubren : no) += 1;
        CodigoMatriz leido;
        ASSERT_TRUE(Leer(Escribir(c), leido)) << Escribir(c);
    }
    EXPECT_GT(cubren, 10);
    EXPECT_GT(no, 10);
}
