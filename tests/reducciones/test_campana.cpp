// The rounds of the library's search, on a few small cells: what they find
// makes those systems smaller, is proven, and is the same whatever the number
// of threads and the order they finish in.
#include <gtest/gtest.h>

#include "Biblioteca.h"
#include "Campana.h"

using namespace brovena::reducciones;

namespace {

// The library the searches start from: the known codes (the unions of cosets
// are not needed for these cells).
Biblioteca Inicio()
{
    Biblioteca b;
    b.BasesConocidas();
    return b;
}

OpcionesCampana Opciones(int hilos)
{
    OpcionesCampana o;
    o.rondas = 2;
    o.trabajo = 4000000;
    o.hilos = hilos;
    o.porCelda = 2;
    // 2 doubles and 3 triples al 13, 3 doubles and 4 triples al 12, 5 triples al 12.
    o.celdas = {{2, 3, 1}, {3, 4, 2}, {0, 5, 2}};
    return o;
}

} // namespace

TEST(Campana, TheCodesFoundMakeTheCellsSmallerAndAreTheSameOnOneThreadAsOnFour)
{
    const Biblioteca inicio = Inicio();
    Biblioteca antes;
    antes.bases = inicio.bases;
    antes.Calcular();

    int rondas = 0;
    const auto uno = Campana(inicio, Opciones(1), {}, [&](const std::vector<CodigoMatriz>&, int hechas) { EXPECT_EQ(hechas, ++rondas); });
    const auto cuatro = Campana(inicio, Opciones(4), {});
    EXPECT_EQ(rondas, 2);
    ASSERT_EQ(uno.size(), cuatro.size());
    for (std::size_t i = 0; i < uno.size(); ++i)
        EXPECT_EQ(Escribir(uno[i]), Escribir(cuatro[i]));

    ASSERT_FALSE(uno.empty());
    Biblioteca despues;
    despues.bases = inicio.bases;
    ASSERT_TRUE(despues.PonerMatrices(uno)); // each proven over the whole development
    despues.Calcular();
    for (const CodigoMatriz& c : uno) {
        EXPECT_LT(c.Columnas(), antes.Tam(c.d, c.t, c.r)) << "D" << c.d << "T" << c.t << " r" << c.r;
        EXPECT_EQ(despues.Tam(c.d, c.t, c.r), c.Columnas());
        EXPECT_GE(c.Columnas(), CotaEsferas(c.d, c.t, c.r));
    }
    EXPECT_LT(TotalColumnas(despues), TotalColumnas(antes));
}

TEST(Campana, AStopBeforeAnyTaskEndsReturnsAtOnce)
{
    std::atomic<bool> parar{true};
    const auto nada = Campana(Inicio(), Opciones(2), {}, {}, &parar);
    EXPECT_TRUE(nada.empty()); // stopped before any task ended
}

TEST(Campana, ACodeTheLibraryDoesAsWellWithoutIsDropped)
{
    // Two codes of the same cell: only the smaller is kept.
    CodigoMatriz nueve, dieciocho;
    ASSERT_TRUE(Leer("1 0 4 0 2 : : 1 3 4 5 : 0", nueve));
    ASSERT_TRUE(Leer("1 0 4 0 2 : : 1 3 4 5 : 0 1", dieciocho));
    Biblioteca vacia;
    const auto quedan = Podar(vacia, {dieciocho, nueve});
    ASSERT_EQ(quedan.size(), 1u);
    EXPECT_EQ(Escribir(quedan[0]), Escribir(nueve));
}
