// The local search over whole columns and over the syndromes of coupled matrix
// codes: what it finds covers (proven over the whole development), it starts
// from the code it is given, and the same seed gives the same code.
#include <gtest/gtest.h>

#include "Biblioteca.h"
#include "Cubiertas.h"

using namespace brovena::reducciones;

TEST(Cubiertas, TheWholeColumnSearchReachesKnownSizesFromTheFullDevelopment)
{
    struct Caso {
        int d, t, r, columnas;
    };
    // 4 triples al 13: the Hamming code; 2 doubles and 2 triples al 13: the
    // sphere bound; 5 triples al 13: 27; 7 doubles al 13: the Hamming code.
    const Caso casos[] = {{0, 4, 1, 9}, {2, 2, 1, 6}, {0, 5, 1, 27}, {7, 0, 1, 16}};
    for (const Caso& c : casos) {
        const EspacioColumnas e(c.d, c.t, c.r);
        OpcionesCubierta o;
        o.kmax = int(e.Elementos());
        o.kmin = int(CotaEsferas(c.d, c.t, c.r));
        o.trabajo = 20000000;
        o.semilla = 5;
        for (std::uint32_t i = 0; i < e.Elementos(); ++i)
            o.inicio.push_back(i);
        const Cubierta h = Cubrir(e, o);
        ASSERT_TRUE(h.hallada);
        EXPECT_EQ(int(h.mejor.size()), c.columnas) << "D" << c.d << "T" << c.t << " r" << c.r;
        EXPECT_TRUE(Cubre(DeIndices(e, h.mejor), c.r));
        EXPECT_EQ(Cubrir(e, o).mejor, h.mejor); // the same seed, the same code
    }
}

TEST(Cubiertas, AStartThatCoversIsKeptWhenNothingSmallerIsFound)
{
    // The Hamming code itself is the start and the floor: it comes back as it was.
    const EspacioColumnas e(0, 4, 1);
    Biblioteca b;
    b.BasesConocidas();
    b.Calcular();
    const Codigo h = b.Construir(0, 4, 1);
    OpcionesCubierta o;
    o.kmax = h.n;
    o.kmin = h.n;
    for (int k = 0; k < h.n; ++k)
        o.inicio.push_back(e.Indice(h.v.data() + 4 * k));
    const Cubierta c = Cubrir(e, o);
    ASSERT_TRUE(c.hallada);
    std::vector<std::uint32_t> v = o.inicio;
    std::sort(v.begin(), v.end());
    EXPECT_EQ(c.mejor, v);
}

TEST(Cubiertas, TheCoupledSearchFindsCodesThatCover)
{
    // Cells where a double coupled into the ternary part pays: each code found
    // is proven over its group and over the whole development.
    struct Caso {
        int d, t, r, a, b, c, kmax;
    };
    const Caso casos[] = {{2, 3, 1, 0, 2, 2, 4}, {1, 4, 1, 0, 3, 1, 9}, {3, 3, 2, 1, 1, 2, 2}, {2, 4, 1, 1, 3, 2, 12}};
    for (const Caso& x : casos) {
        bool alguno = false;
        for (std::uint64_t semilla = 1; semilla <= 20 && !alguno; ++semilla) {
            CodigoMatriz m = ChecksAcoplados(x.d, x.t, x.r, x.a, x.b, x.c, semilla);
            ASSERT_EQ(int(m.h.size()), x.d);
            ASSERT_TRUE(Acoplado(m));
            const GrupoAcoplado g(m);
            OpcionesCubierta o;
            o.kmax = x.kmax;
            o.kmin = 1;
            o.semilla = semilla;
            o.trabajo = 2000000;
            const Cubierta c = Cubrir(g, o);
            if (!c.hallada)
                continue;
            alguno = true;
            m.S = c.mejor;
            EXPECT_TRUE(CubreGrupo(m)) << Escribir(m);
            const Codigo col = DeMatriz(m);
            EXPECT_EQ(col.n, m.Columnas());
            EXPECT_TRUE(Cubre(col, x.r)) << Escribir(m);
        }
        EXPECT_TRUE(alguno) << "D" << x.d << "T" << x.t << " r" << x.r;
    }
}
