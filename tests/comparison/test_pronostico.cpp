// The 1/X/2 percentages from the score difference, the exact-score pick and
// the views of the final-score grids.
#include "comparison/Comparativa.h"

#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

struct Caso {
    float diferencia;
    char separador;
    float p1, px, p2;
};

} // namespace

class Pronostico : public ConEntorno {
protected:
    TComparativa& Motor()
    {
        if (!motor)
            motor = std::make_unique<TComparativa>(25);
        return *motor;
    }
    std::unique_ptr<TComparativa> motor;
};

TEST_F(Pronostico, PercentagesFromTheDifference)
{
    // The samples before the whole-number correction, and what it makes of them.
    for (const Caso& c : {Caso{0.6f, ',', 33.02f, 35.42f, 32.82f}, Caso{0.0f, ',', 32.82f, 35.42f, 33.02f},
                          Caso{-0.4f, ',', 32.82f, 35.42f, 33.02f}, Caso{5.0f, ',', 34.17f, 35.27f, 31.57f},
                          Caso{-2.0f, ',', 32.32f, 35.92f, 33.52f}, Caso{10.0f, '.', 38.39f, 32.49f, 30.11f},
                          Caso{50.0f, '.', 64.21f, 19.09f, 17.69f}, Caso{100.0f, '.', 96.49f, 2.34f, 2.17f},
                          Caso{100.0f, ',', 96.57f, 2.82f, 2.61f}, Caso{-100.0f, ',', 2.61f, 3.82f, 95.57f},
                          Caso{-50.9f, '.', 17.69f, 19.09f, 64.21f}}) {
        SCOPED_TRACE("difference " + std::to_string(c.diferencia) + " separator " + c.separador);
        TComparativa& m = Motor();
        m.Diferencia = c.diferencia;
        m.CalcularPronostico(c.separador);
        EXPECT_NEAR(m.P1, c.p1, 0.006);
        EXPECT_NEAR(m.PX, c.px, 0.006);
        EXPECT_NEAR(m.P2, c.p2, 0.006);
        EXPECT_EQ(m.Diferencia, std::fabs(std::trunc(c.diferencia)));
        EXPECT_EQ(int(m.P1) + int(m.PX) + int(m.P2), 100);
    }
}

TEST_F(Pronostico, ExactScorePick)
{
    TComparativa& m = Motor();
    // Head-to-head at the local ground: 2-1 twice, 1-1 three times.
    m.Resultados[2][1] = 2;
    m.Resultados[1][1] = 3;
    // Local at home and foraneo away: 1-0 (5 + 1), 0-2 (7), 3-3 (1 + 1).
    m.Resultados[8 + 1][0] = 5;
    m.Resultados[16 + 1][0] = 1;
    m.Resultados[16 + 0][2] = 7;
    m.Resultados[8 + 3][3] = 1;
    m.Resultados[16 + 3][3] = 1;
    struct Elige {
        float p1, px, p2;
        std::array<std::uint8_t, 4> marcador;
    };
    for (const Elige& e : {Elige{50, 30, 20, {2, 1, 1, 0}}, Elige{20, 50, 30, {1, 1, 3, 3}},
                           Elige{20, 30, 50, {4, 4, 0, 2}}, Elige{0, 0, 0, {1, 1, 0, 2}},
                           Elige{40, 40, 20, {2, 1, 1, 0}}}) {
        m.P1 = e.p1;
        m.PX = e.px;
        m.P2 = e.p2;
        m.ElegirMarcador();
        EXPECT_EQ(m.MarcadorElegido, e.marcador) << e.p1 << " " << e.px << " " << e.p2;
    }
    // Equal counts: the smaller local class, then the smaller foraneo class.
    m.Resultados = {};
    m.Resultados[1][0] = 4;
    m.Resultados[3][0] = 4;
    m.Resultados[8 + 2][1] = 2;
    m.Resultados[16 + 2][0] = 2;
    m.P1 = 60;
    m.PX = m.P2 = 20;
    m.ElegirMarcador();
    EXPECT_EQ(m.MarcadorElegido, (std::array<std::uint8_t, 4>{1, 0, 2, 0}));
}

TEST_F(Pronostico, GridViewsAndTotals)
{
    TComparativa& m = Motor();
    // Every cell of a grid holds the same count: 1 in the two head-to-head
    // grids and at home, 3 for the local club overall, 2 away and 7 overall
    // for the foraneo.
    for (int b = 0; b < 24; ++b)
        m.Resultados[std::size_t(b)].fill(b < 12 ? 1 : b < 16 ? 3 : b < 20 ? 2 : 7);
    m.TotalizarResultados();
    EXPECT_EQ(m.TotalesResultados, (std::array<std::uint16_t, 8>{16, 16, 16, 32, 48, 32, 80, 112}));
    m.ResultadosFueraL();
    EXPECT_EQ(m.RecuentoResultL[2][1], 2);
    m.ResultadosTotalL();
    EXPECT_EQ(m.RecuentoResultL[1][2], 3);
    m.ResultadosCasaL();
    EXPECT_EQ(m.RecuentoResultL[3][0], 1);
    m.ResultadosCasaF();
    EXPECT_EQ(m.RecuentoResultF[0][3], 5);
    m.ResultadosFueraF();
    EXPECT_EQ(m.RecuentoResultF[0][3], 2);
    m.ResultadosTotalF();
    EXPECT_EQ(m.RecuentoResultF[0][3], 7);
    m.Resultados[7][3] = 9;
    m.SelResultadoTotal();
    EXPECT_EQ(m.RecuentoMarcador[3][3], 9);
    m.SelResultadoCasa();
    EXPECT_EQ(m.RecuentoMarcador[3][3], 1);

    // The results view opens each grid on a view with matches.
    m.Resultados = {};
    m.Resultados[12][1] = 2; // local: away only
    m.Resultados[20][0] = 1; // foraneo: at home only
    m.Resultados[4][2] = 1;  // met at the foraneo's ground only
    m.TotalizarResultados();
    m.LetraResultadosL = m.LetraResultadosF = '?';
    m.VistasResultados();
    EXPECT_EQ(m.LetraResultadosL, 'F');
    EXPECT_EQ(m.RecuentoResultL[0][1], 2);
    EXPECT_EQ(m.LetraResultadosF, 'L');
    EXPECT_EQ(m.RecuentoResultF[0][0], 1);
    EXPECT_EQ(m.LetraSelResultadoL, 'T');
    EXPECT_EQ(m.LetraSelResultadoF, 'T');
    EXPECT_EQ(m.RecuentoMarcador[0][2], 1);
}
