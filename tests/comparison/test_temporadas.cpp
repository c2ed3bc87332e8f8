// The table of stored seasons and the graph series of a side.
#include "comparison/Comparativa.h"
#include "comparison/FixturaComparativa.h"

#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Copies the entries from 0 through k inclusive, because k is the index of the last season as
// BuscarTemporadas returns it, not a count.
std::vector<int> Tabla(const TComparativa& m, int k)
{
    std::vector<int> r;
    for (int i = 0; i <= k; ++i)
        r.push_back(m.Temporadas[std::size_t(i)]);
    return r;
}

} // namespace

TEST(TemporadasComparativa, StoredSeasonsInOrderWithTheWrap)
{
    struct Caso {
        int actual;
        std::vector<std::string> carpetas; // "T06" holds a league file; "T03-" only results
        std::vector<int> tabla;
    };
    // Numbers above the current season sort before it as the end of the previous century: with 5
    // current, 6, 7 and 97 come ahead of 0 and 5. Folders with only results, or whose name is not
    // T and two digits, are left out. With no folders the current season still stands alone.
    for (const Caso& c : {Caso{8, {"T06", "T07", "T08"}, {6, 7, 8}},
                          Caso{1, {"T00", "T99", "T01", "T98"}, {98, 99, 0, 1}},
                          Caso{5, {"T97", "T03-", "T05", "T00", "TAB", "T4", "T06", "T07"}, {6, 7, 97, 0, 5}},
                          Caso{12, {}, {12}}}) {
        EntornoTemporal entorno;
        // Taken by copy, since the marker dash is cut off below while the case itself is const.
        for (std::string f : c.carpetas) {
            if (f.back() == '-') {
                f.pop_back();
                entorno.Escribir("Dat\\" + f + "\\BDQui" + f.substr(1) + ".prq", std::string("x"));
            } else {
                // "T06" becomes Dat\T06\Temp106.prq.
                entorno.Escribir("Dat\\" + f + "\\Temp1" + f.substr(1) + ".prq", std::string("x"));
            }
        }
        TComparativa m(std::int16_t(c.actual));
        const int k = m.BuscarTemporadas();
        SCOPED_TRACE("current season " + std::to_string(c.actual));
        EXPECT_EQ(k, int(c.tabla.size()) - 1);
        EXPECT_EQ(Tabla(m, k), c.tabla);
        // The entry right after the last season holds the end mark.
        EXPECT_EQ(m.Temporadas[std::size_t(k) + 1], 65535);
    }
}

TEST(TemporadasComparativa, LeagueSeriesShowsTheLastTwentyAndCountsAll)
{
    EntornoTemporal entorno;
    TComparativa m(25);
    for (int r = 1; r <= 30; ++r) {
        // Odd matchdays are at home, and the result cycles through 1 to 3, so 30 matchdays give
        // ten of each.
        m.PartidosLigaL[std::size_t(r)] = {"p" + std::to_string(r), r % 2 == 1, std::uint16_t(1 + r % 3)};
        m.PosicionJornadaL[std::size_t(r)] = std::uint8_t(r % 20 + 1);
    }
    m.UltimaJornadaL = 30;
    // The twenty matchdays ending at 30 start at 11, so element 1 of the series is p11.
    m.PrimeraJornadaL = 11;
    m.EquiposDivisionL = 20;
    m.SerieLigaL();
    EXPECT_EQ(m.NumSerieL, 30);
    EXPECT_EQ(m.EscalaGraficaL, 20);
    EXPECT_EQ(m.VistaTorneosL, 0);
    for (int j = 1; j <= 20; ++j) {
        EXPECT_EQ(m.SerieL[std::size_t(j)].Texto, "p" + std::to_string(j + 10));
        EXPECT_EQ(m.PosicionesL[std::size_t(j)], m.PosicionJornadaL[std::size_t(j) + 10]);
    }
    // Every matchday from 1 counts: 10 of each result, half at home.
    EXPECT_EQ(m.RecuentoL[0][0] + m.RecuentoL[1][0] + m.RecuentoL[2][0], 30);
    EXPECT_EQ(m.RecuentoL[0][0], 10);
    EXPECT_EQ(m.RecuentoL[1][1] + m.RecuentoL[1][2], 10);
    EXPECT_EQ(m.RecuentoL[0][1] + m.RecuentoL[1][1] + m.RecuentoL[2][1], 15);

    m.UltimaJornadaF = 12;
    m.PrimeraJornadaF = 1;
    m.PartidosLigaF = m.PartidosLigaL;
    m.SerieLigaF();
    // A series shorter than twenty starts at matchday 1, with no shift.
    EXPECT_EQ(m.NumSerieF, 12);
    EXPECT_EQ(m.SerieF[12].Texto, "p12");
    EXPECT_EQ(m.SerieF[13].Texto, "") << "elements past the series keep what they held";
}

TEST(TemporadasComparativa, OtherCompetitionsSeriesReadsOldestToNewest)
{
    EntornoTemporal entorno;
    TComparativa m(25);
    for (int r = 1; r <= 14; ++r) {
        // Index 1 is the newest match, with season 29; index 14 is the oldest, with 16.
        m.PartidosTorneosF[std::size_t(r)] = {"t" + std::to_string(r), r <= 7, 1};
        m.TemporadaTorneoF[std::size_t(r)] = std::uint8_t(30 - r);
    }
    m.NumTorneosF = 14;
    m.SerieTorneosF();
    EXPECT_EQ(m.NumSerieF, 10);
    EXPECT_EQ(m.EscalaGraficaF, 10);
    EXPECT_EQ(m.VistaTorneosF, 1);
    for (int j = 1; j <= 10; ++j) {
        EXPECT_EQ(m.SerieF[std::size_t(j)].Texto, "t" + std::to_string(11 - j)) << "element 10 is the newest";
        // In this view the positions carry seasons, rising from 20 to 29.
        EXPECT_EQ(m.PosicionesF[std::size_t(j)], 30 - (11 - j));
    }
    // The counts include the four oldest matches, t11 to t14, which the ten-element series drops.
    EXPECT_EQ(m.RecuentoF[0][0], 14);
    EXPECT_EQ(m.RecuentoF[0][1], 7);
    EXPECT_EQ(m.RecuentoF[0][2], 7);
}
