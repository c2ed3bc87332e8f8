// The default factor weights the build ships with the demo data: both
// records are whole and valid, each would have forecast the newest stored
// seasons at least as well as the plain alternatives and every record one
// step away, and with them Pronosticar gives a forecast of both games on a
// first run.
#include "BusquedaPesos.h"
#include "forecast/GeneradorPronostico.h"
#include "forecast/PesoFactores.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequiniela.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "quinigol/Clasebdquinigol.h"
#include "quinigol/Clasequinigol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace brovena;

namespace {

PesoFactores Enviados(JuegoPesos juego)
{
    PesoFactores p;
    EXPECT_EQ(TamanoArchivo(ArchivoPesosGeneral(juego)), std::int64_t(PesoFactores::kTamano));
    EXPECT_TRUE(LeerPesos(ArchivoPesosGeneral(juego), p));
    return p;
}

// The records one step away: 5 points moved between two factors, or one
// option changed. Arbitros keeps 0: the demo data knows no referee.
std::vector<PesoFactores> Vecinos(const PesoFactores& p)
{
    std::vector<PesoFactores> r;
    for (std::size_t de = 0; de < kNumFactores; ++de)
        for (std::size_t a = 0; a < kNumFactores; ++a)
            if (de != a && p.Byte(de) >= 5 && a != kArbitros) {
                PesoFactores q = p;
                q.Byte(de) = std::uint8_t(q.Byte(de) - 5);
                q.Byte(a) = std::uint8_t(q.Byte(a) + 5);
                r.push_back(q);
            }
    for (std::size_t v = 0; v < 4; ++v) {
        PesoFactores q = p;
        q.EncuentrosRacha = pesos::kEncuentrosRacha[v];
        r.push_back(q);
        q = p;
        q.TemporadasCampo = pesos::kTemporadasCampo[v];
        r.push_back(q);
        q = p;
        q.DuelosHistorial = pesos::kDuelosHistorial[v];
        r.push_back(q);
    }
    return r;
}

class PesosDemo : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { PonerDirAplicacion(BROVENA_PROGRAM_DIR); }
    JuegoPesos Juego() const { return GetParam() ? JuegoPesos::Quiniela : JuegoPesos::QuiniGol; }
};

} // namespace

TEST_P(PesosDemo, AWholeRecordThatForecastThePastSeasonsBest)
{
    ASSERT_TRUE(PesosActivados(Juego())) << "the build ships the weights";
    const PesoFactores p = Enviados(Juego());
    int suma = 0;
    for (std::size_t f = 0; f < kNumFactores; ++f) {
        suma += p.Byte(f);
        EXPECT_EQ(p.Byte(f) % 5, 0) << f;
    }
    EXPECT_EQ(suma, 100);
    EXPECT_EQ(p.PesoOtrasCompeticiones, 0) << "the demo data knows no other competitions";
    EXPECT_EQ(p.PesoArbitros, 0) << "nor any referee";
    EXPECT_EQ(p.PorcentArbitroGeneral + p.PorcentArbitroParticular, 100);
    EXPECT_EQ(p.MarcaPesos, 1);

    const std::vector<int> temporadas = pesos::TemporadasEvaluadas(pesos::kTemporadasEvaluadas);
    ASSERT_EQ(int(temporadas.size()), pesos::kTemporadasEvaluadas);
    const pesos::Evaluacion e(GetParam(), temporadas);
    ASSERT_GT(e.Partidos(), GetParam() ? 800 : 400) << "every played match of those seasons";
    const int aciertos = e.Aciertos(p);
    // Better than telling the signs apart at random (a third), and than each
    // factor alone or all six alike.
    EXPECT_GT(aciertos * 100, e.Partidos() * 40);
    for (std::size_t f = 0; f < kNumFactores; ++f) {
        if (f == kArbitros)
            continue;
        PesoFactores solo = p;
        for (std::size_t g = 0; g < kNumFactores; ++g)
            solo.Byte(g) = g == f ? 100 : 0;
        EXPECT_GE(aciertos, e.Aciertos(solo)) << "factor " << f << " alone";
    }
    PesoFactores iguales = p;
    for (std::size_t g = 0; g < kNumFactores; ++g)
        iguales.Byte(g) = g == kArbitros ? 0 : 20;
    EXPECT_GE(aciertos, e.Aciertos(iguales));
    for (const PesoFactores& q : Vecinos(p))
        EXPECT_GE(aciertos, e.Aciertos(q)) << "a record one step away";
}

TEST_P(PesosDemo, PronosticarGivesAForecastOnAFirstRun)
{
    // The newest stored season's first matchday without results.
    const int ss = pesos::TemporadasEvaluadas(1).at(0);
    int jornada = 0;
    for (int j = 1; j <= 99 && jornada == 0; ++j) {
        const std::string s = DosDigitos(ss), nombre = (GetParam() ? "Qu" : "QuG") + s + DosDigitos(j) + ".prq";
        if (!ExisteArchivo(RutaPrograma("Dat/T" + s + "/" + nombre)))
            continue;
        if (GetParam()) {
            TBDQuinielas b{std::uint16_t(ss), std::uint8_t(j)};
            b.Cargar();
            if (!b.HayResultados())
                jornada = j;
        } else {
            TBDQuiniGol b{std::uint16_t(ss), std::uint8_t(j)};
            b.CargarBD();
            if (!b.HayResultados())
                jornada = j;
        }
    }
    ASSERT_GT(jornada, 0);
    std::array<FilaPronostico, 16> propio{};
    PronosticoGoles pleno{4, 4, 4, 4};
    TablaResultadosPartidos resultados{};
    float confianza[17] = {};
    std::array<PronosticoGoles, 7> quinigol{};
    GeneradorPronostico::Tablas t;
    t.Propio = propio.data();
    t.Resultados = &resultados;
    if (GetParam()) {
        t.Pleno = &pleno;
        t.Confianza = confianza;
    } else {
        t.QuiniGol = &quinigol;
    }
    GeneradorPronostico g(GetParam(), std::uint16_t(ss), std::uint16_t(jornada), t);
    if (GetParam())
        g.GenerarPorcentajes(TQuiniela(std::uint16_t(ss), std::uint16_t(jornada)));
    else
        g.GenerarPorcentajes(TQuiniGol(std::uint16_t(ss), std::uint16_t(jornada)));
    // Every match has its percentages, and they tell the matches apart.
    const int partidos = GetParam() ? 14 : 6;
    int distintas = 0;
    for (int k = 1; k <= partidos; ++k) {
        const FilaPronostico& f = propio[std::size_t(k)];
        EXPECT_EQ(f[0] + f[1] + f[2], 100) << k;
        distintas += g.FactorPartido[std::size_t(k)] != 0;
    }
    EXPECT_GT(distintas, partidos / 2);
    if (GetParam()) {
        EXPECT_LT(pleno[0], 4) << "a Pleno al 15 forecast";
    } else {
        for (int k = 1; k <= 6; ++k)
            EXPECT_LT(quinigol[std::size_t(k)][0], 4) << "a goals forecast of match " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Juegos, PesosDemo, ::testing::Values(true, false),
                         [](const auto& i) { return i.param ? "Quiniela" : "Quinigol"; });
