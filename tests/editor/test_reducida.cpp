// The Multiple Reducida in the cover editor: which matches may join the
// reduction, the six official reductions recognised and priced, the cap of 13
// triples, and a match that leaves the reduction.
#include "FixturasMultiples.h"

#include "model/Clasequinielamr.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace brovena;
using namespace brovena::prueba;

namespace {

class Reducida : public ConMultiples {
protected:
    // d doubles (matches 1 to d), then t triples, then singles, and the Pleno.
    std::unique_ptr<NucleoCubrirQuin> Pronostico(int d, int t)
    {
        auto e = Abrir(3);
        Escribir(*e, Y(Y(Veces(d, "1X"), Veces(t, "1X2")), Veces(14 - d - t, "1")));
        Pleno(*e);
        return e;
    }
    static void Reduccion(NucleoCubrirQuin& e, int k) { e.Pulsar("CReduc" + std::to_string(k)); }
};

TEST_F(Reducida, OpeningTheMethod)
{
    entorno.Escribir("Dat/T15/Qu1507R01.prq", std::vector<std::uint8_t>(280, 0));
    auto e = Abrir(3);
    EXPECT_EQ(e->TipoQuiniela, 3);
    EXPECT_EQ(e->QuinielaMR->NumFichero(), 2);
    EXPECT_EQ(e->C("TextReduc").titulo, "R E D U C C I O N E S");
    EXPECT_EQ(e->C("TextReduc").izquierda, 79);
    EXPECT_EQ(e->C("Label39").titulo, "del  partido  que  haya  elegido  para  la  reduccion");
    EXPECT_EQ(e->C("LReduc3").titulo, "REDUCCION  TERCERA   (3 Dobles 3 Triples)");
    EXPECT_EQ(e->C("LReduc6").colorFuente, kColorPlata);
    EXPECT_EQ(e->C("Panel3").arriba, 238);
    EXPECT_EQ(e->UltimoTriple, 13);
    EXPECT_TRUE(e->C("Triples13").visible);
    EXPECT_FALSE(e->C("Triples14").visible);
    EXPECT_FALSE(e->C("PReducM").visible);
    EXPECT_TRUE(e->C("PanelReduc").visible);
    EXPECT_EQ(e->C("PSeleccionables").izquierda, 421);
    EXPECT_FALSE(e->C("PCostElg8").visible);
}

// Each click on a reduction cell, accepted or refused, over a forecast of 7
// doubles (matches 1-7), 6 triples (8-13) and a single.
TEST_F(Reducida, WhichMatchesMayJoinTheReduction)
{
    struct Clic {
        int partido;
        bool aceptado;
    };
    struct Caso {
        const char* que;
        std::vector<Clic> clics;
        int codigo;
    } const casos[] = {
        {"four triples, a fifth refused", {{8, true}, {9, true}, {10, true}, {11, true}, {12, false}}, 1},
        {"seven doubles, a triple refused",
         {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true}, {8, false}},
         2},
        {"3 + 3, a fourth of either refused",
         {{1, true}, {2, true}, {3, true}, {8, true}, {9, true}, {10, true}, {4, false}, {11, false}},
         3},
        {"4 + 2: a third triple refused, up to six doubles",
         {{1, true}, {2, true}, {3, true}, {4, true}, {8, true}, {9, true}, {10, false}, {5, true}, {6, true}, {7, false}},
         4},
        {"a single never joins", {{14, false}}, 0},
        {"three triples: no reduction yet", {{8, true}, {9, true}, {10, true}}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        auto e = Pronostico(7, 6);
        for (const Clic& k : c.clics) {
            Reduccion(*e, k.partido);
            EXPECT_EQ(Elegida(*e, "CReduc" + std::to_string(k.partido)), k.aceptado) << k.partido;
            EXPECT_EQ(e->QuinielaMR->PartidoEnReduccion(std::int16_t(k.partido)), k.aceptado) << k.partido;
            EXPECT_EQ(e->EstadoCasillas[std::size_t(k.partido)][27], k.aceptado) << k.partido;
        }
        EXPECT_EQ(e->QuinielaMR->NumReduccion(), c.codigo);
        EXPECT_EQ(e->C("BtGuardar").habilitado, c.codigo != 0);
        if (c.codigo == 0)
            EXPECT_EQ(e->C("LApuestas").titulo, "0");
    }
    // Dropping a match of the reduction takes it out of the counts.
    auto e = Pronostico(7, 6);
    for (int k : {8, 9, 10, 11})
        Reduccion(*e, k);
    Reduccion(*e, 9);
    EXPECT_EQ(e->QuinielaMR->NumTriplesReduccion(), 3);
    EXPECT_EQ(e->EstadoCasillas[9][27], 0);
    EXPECT_EQ(e->QuinielaMR->NumReduccion(), 0);
}

// Every official reduction formed on a forecast of its own size, priced from
// the shipped table and coloured: blue the one formed, green the other
// reachable ones, silver the rest.
TEST_F(Reducida, TheSixOfficialReductions)
{
    struct Caso {
        int codigo, dobles, triples;
        const char* apuestas;
    } const casos[] = {
        {1, 0, 4, "9"}, {2, 7, 0, "16"}, {3, 3, 3, "24"}, {4, 6, 2, "64"}, {5, 0, 8, "81"}, {6, 11, 0, "132"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        auto e = Pronostico(c.dobles, c.triples);
        for (int k = 1; k <= c.dobles + c.triples; ++k)
            Reduccion(*e, k);
        EXPECT_EQ(e->QuinielaMR->NumReduccion(), c.codigo);
        EXPECT_EQ(e->C("LApuestas").titulo, c.apuestas);
        EXPECT_TRUE(e->C("BtGuardar").habilitado);
        for (int k = 1; k <= 6; ++k) {
            const Color color = e->C("LReduc" + std::to_string(k)).colorFuente;
            if (k == c.codigo)
                EXPECT_EQ(color, kColorAzul) << k;
            else
                EXPECT_EQ(color, e->QuinielaMR->ReduccionPosible(std::int16_t(k - 1)) ? kColorVerde : kColorPlata) << k;
        }
    }
    // Matches outside the reduction are developed around it: the first
    // reduction on 7 doubles and 6 triples, 9 x 2^7 x 3^2.
    auto e = Pronostico(7, 6);
    for (int k : {8, 9, 10, 11})
        Reduccion(*e, k);
    EXPECT_EQ(e->C("LApuestas").titulo, "10368");
    EXPECT_EQ(e->C("LECostAcrt").titulo, "7776");
    EXPECT_EQ(e->C("LReduc3").colorFuente, kColorPlata) << "excluded by 4 triples";
    // While three triples are in, both the first and the third can still be formed.
    Reduccion(*e, 11);
    EXPECT_EQ(e->C("LReduc1").colorFuente, kColorVerde);
    EXPECT_EQ(e->C("LReduc3").colorFuente, kColorVerde);
    EXPECT_EQ(e->C("LApuestas").titulo, "0");
    EXPECT_FALSE(e->C("BtGuardar").habilitado);
}

TEST_F(Reducida, WithoutItsTableNothingJoins)
{
    std::filesystem::remove(entorno.Ruta("Dat/ApuestasMR.prq"));
    auto e = Pronostico(7, 6);
    for (int k = 1; k <= 13; ++k) {
        Reduccion(*e, k);
        EXPECT_FALSE(Elegida(*e, "CReduc" + std::to_string(k))) << k;
    }
    EXPECT_EQ(e->CodigoReducciones, 0);
    EXPECT_EQ(e->C("LApuestas").titulo, "0");
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(e->C("LReduc" + std::to_string(k)).colorFuente, kColorPlata);
}

// A 14th triple is refused before it reaches any place the forecast is kept.
TEST_F(Reducida, AtMostThirteenTriples)
{
    auto e = Abrir(3);
    Escribir(*e, Y(Veces(13, "1X2"), {"1X"}));
    ASSERT_EQ(e->QuinielaMR->NumTriples(), 13);
    Clic(*e, 1, 14, 3);
    EXPECT_EQ(e->Signo(1, 14).NumeroResultados(), 2);
    EXPECT_FALSE(e->Signo(1, 14).SiDos());
    EXPECT_EQ(e->EstadoCasillas[14][3], 0);
    EXPECT_FALSE(e->Documento->Signo(14, 1, 2));
    EXPECT_EQ(e->QuinielaMR->LeerPartido(14).Marca(1, 2), 0);
    EXPECT_EQ(e->QuinielaMR->NumTriples(), 13);
    EXPECT_EQ(e->QuinielaMR->NumDobles(), 1);
    EXPECT_EQ(e->SignoPulsado, (std::array<std::uint8_t, 3>{0, 0, 1}));
    // Taking a sign away is never refused.
    Clic(*e, 1, 14, 2);
    EXPECT_EQ(e->Signo(1, 14).NumeroResultados(), 1);
    EXPECT_EQ(e->QuinielaMR->NumDobles(), 0);
}

TEST_F(Reducida, ASignChangeTakesTheMatchOutOfTheReduction)
{
    auto e = Pronostico(7, 6);
    for (int k : {8, 9, 10, 11})
        Reduccion(*e, k);
    ASSERT_EQ(e->QuinielaMR->NumReduccion(), 1);
    Clic(*e, 1, 9, 1); // 1X2 -> X2
    EXPECT_FALSE(Elegida(*e, "CReduc9"));
    EXPECT_FALSE(e->QuinielaMR->PartidoEnReduccion(9));
    EXPECT_EQ(e->EstadoCasillas[9][27], 0);
    EXPECT_EQ(e->QuinielaMR->NumTriplesReduccion(), 3);
    EXPECT_EQ(e->QuinielaMR->NumDoblesReduccion(), 0);
    EXPECT_EQ(e->QuinielaMR->NumDobles(), 8);
    EXPECT_EQ(e->QuinielaMR->NumTriples(), 5);
    EXPECT_TRUE(Elegida(*e, "Dobles8"));
    EXPECT_TRUE(Elegida(*e, "Triples5"));
    EXPECT_EQ(e->QuinielaMR->NumReduccion(), 0);
    EXPECT_EQ(e->C("LApuestas").titulo, "0");
    // Back in as a double: with 3 triples only the third reduction remains.
    Reduccion(*e, 9);
    EXPECT_TRUE(Elegida(*e, "CReduc9"));
    EXPECT_EQ(e->C("LReduc1").colorFuente, kColorPlata);
    EXPECT_EQ(e->C("LReduc3").colorFuente, kColorVerde);
}

} // namespace
