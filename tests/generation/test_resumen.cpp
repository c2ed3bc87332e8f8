// The figures of the development summary.
#include <gtest/gtest.h>

#include "generation/Resumen.h"

using namespace brovena;

TEST(Resumen, WorkedFiguresAndPositions)
{
    // A library al 13 of 6 triples with 81 columns.
    const std::string de14 = TextoDosDecimales(PorcentajeDe14(81, 0, 6)) + "%";
    EXPECT_EQ(de14, "11,11%");
    EXPECT_EQ(IzquierdaPorcentaje(de14), 45);
    EXPECT_EQ(IzquierdaPorcentaje("100%"), 54);
    // Al 12 chosen with al 13 of 243 columns and al 12 of 81.
    EXPECT_EQ(PorcentajeNivel(81, 243), 33);
    EXPECT_EQ(TextoDosDecimales(PorcentajeNivel(81, 243)) + "%", "33%");
    EXPECT_EQ(PorcentajeNivel(81, 0), -1);
    // Costs.
    EXPECT_EQ(TextoCoste(0.75f, 81), "60,75");
    EXPECT_EQ(IzquierdaCoste("60,75"), 49);
    EXPECT_EQ(TextoCoste(0.75f, 80), "60");
    EXPECT_EQ(IzquierdaCoste("60"), 64);
    EXPECT_EQ(TextoCoste(0.3f, 81), "24,3");
    EXPECT_EQ(IzquierdaApuestas("81"), 64);
    // Cut, never rounded.
    EXPECT_EQ(TextoDosDecimales(99.996), "99,99");
    EXPECT_EQ(TextoDosDecimales(100.0), "100");
    EXPECT_EQ(TextoDosDecimales(87.5), "87,5");
}
