// The whole generator run: the season list, the tables it writes, the weights
// of each match, and a matchday of the demo data against an independent count
// of its season files.
#include "forecast/GeneradorPronostico.h"
#include "forecast/Liga.h"
#include "model/Clasequiniela.h"
#include "platform/Archivos.h"
#include "platform/Binario.h"
#include "platform/Texto.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// The main window's tables, as it allocates them.
struct Tablas {
    std::array<FilaPronostico, 16> propio{};
    PronosticoGoles pleno{4, 4, 4, 4};
    TablaResultadosPartidos resultados{};
    TablaConfianza confianza{};
    std::array<PronosticoGoles, 7> quinigol;
    Tablas()
    {
        for (auto& f : quinigol)
            f.fill(4);
    }
    GeneradorPronostico::Tablas Quiniela()
    {
        return {propio.data(), &pleno, &resultados, confianza.data(), nullptr};
    }
    GeneradorPronostico::Tablas QuiniGol() { return {nullptr, nullptr, &resultados, confianza.data(), &quinigol}; }
};

EntradaPartido Partido(const std::string& l, const std::string& v, int ronda = 0, bool otraLocal = false)
{
    EntradaPartido e;
    e.Local = l;
    e.Visitante = v;
    e.Division = 1;
    e.Ronda = ronda;
    e.OtraLocal = otraLocal;
    return e;
}

std::vector<std::uint8_t> Bytes(const PesoFactores& p)
{
    std::vector<std::uint8_t> b;
    for (std::size_t i = 0; i < PesoFactores::kTamano; ++i)
        b.push_back(p.Byte(i));
    return b;
}

using Generador = ConEntorno;

TEST_F(Generador, SeasonListFromTheSeasonFolders)
{
    for (const char* f : {"Dat/T99/Temp199.prq", "Dat/T01/Temp501.prq", "Dat/T12/Temp112.prq", "Dat/T05/Qu0501.prq",
                          "Dat/T07/temp107.prq", "Dat/Tx/Temp1x.prq", "Dat/X14/Temp114.prq"})
        entorno.Escribir(f, std::string("x"));
    Tablas t;
    GeneradorPronostico g(true, 12, 1, t.Quiniela());
    EXPECT_EQ(g.TemporadasConTemp(), 2);
    EXPECT_EQ(g.Temporadas()[0], 99);
    EXPECT_EQ(g.Temporadas()[1], 101);
    EXPECT_EQ(g.Temporadas()[2], 112);
    EXPECT_EQ(g.Temporadas()[3], 65535);
}

TEST_F(Generador, EmptyFolderGivesTheFallbacksAndWritesOnlyItsTables)
{
    entorno.Escribir("Dat/PrcntFat.prq", Bytes(Pesos({20, 20, 20, 20, 10, 10})));
    Tablas t;
    t.propio[0] = {0, 7, 7};
    GeneradorPronostico g(true, 15, 3, t.Quiniela());
    std::vector<int> hechos;
    g.PartidoHecho = [&](int k) { hechos.push_back(k); };
    g.GenerarPorcentajes(std::vector<EntradaPartido>(16, Partido("Nadie", "Otro")));
    EXPECT_EQ(hechos.size(), 15u);
    EXPECT_EQ(t.propio[0], (FilaPronostico{1, 7, 7}));
    for (int k = 1; k <= 15; ++k) {
        // Campo alone scores: 25 against 0, of weight 20.
        EXPECT_FLOAT_EQ(g.FactorPartido[std::size_t(k)], 5.0f) << k;
        EXPECT_EQ(t.propio[std::size_t(k)], (FilaPronostico{45, 28, 27})) << k;
        // Unknown teams: Clasificacion, Campo (half), Racha, Historial,
        // Arbitros (general share) and Objetivos leave the confidence.
        EXPECT_EQ(t.confianza[std::size_t(k)], 100.0f - 20 - 10 - 20 - 20 - 10 - 10) << k;
    }
    EXPECT_EQ(t.pleno, (PronosticoGoles{1, 0, 1, 0})) << "sign 1 with empty grids";
    EXPECT_EQ(t.quinigol[1], (PronosticoGoles{4, 4, 4, 4}));

    // The Quinigol writes its six rows, never the Pleno or the confidence.
    entorno.Escribir("Dat/PrcntFatQG.prq", Bytes(Pesos({100, 0, 0, 0, 0, 0})));
    Tablas q;
    q.confianza.fill(9);
    GeneradorPronostico gq(false, 15, 3, q.QuiniGol());
    gq.GenerarPorcentajes(std::vector<EntradaPartido>(7, Partido("Nadie", "Otro")));
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(q.quinigol[std::size_t(k)], (PronosticoGoles{0, 0, 0, 0})) << k;
    EXPECT_EQ(q.quinigol[0], (PronosticoGoles{4, 4, 4, 4}));
    EXPECT_EQ(q.pleno, (PronosticoGoles{4, 4, 4, 4}));
    EXPECT_EQ(q.confianza[1], 9.0f);
    EXPECT_EQ(q.propio[1], (FilaPronostico{0, 0, 0}));
    EXPECT_EQ(gq.Propio()[1], (FilaPronostico{30, 40, 30}));
}

TEST_F(Generador, EachMatchTakesItsOwnWeightsAndPenalty)
{
    EscribirEquipos(entorno, {{1, "A", {{15, 1, 0, 0}}}, {1, "B", {{15, 1, 0, 0}}}});
    TemporadaPrueba t;
    t.temporada = 15;
    t.d1 = {{"A", "B"}, {{{"A", "B", 2, 0}}}}; // A 3 of 3 points, B none
    EscribirTemporada(entorno, t);
    // Match 1 by the general record; match 2 by its own (Clasificacion, and
    // 30 % less for A's other competitions); match 3 the same with the penalty
    // above A's score.
    entorno.Escribir("Dat/PrcntFat.prq", Bytes(Pesos({100, 0, 0, 0, 0, 0}, 30)));
    entorno.Escribir("Dat/Fact2Jor4.prq", Bytes(Pesos({50, 0, 0, 0, 0, 50}, 30)));
    entorno.Escribir("Dat/Fact3Jor4.prq", Bytes(Pesos({20, 0, 0, 0, 0, 80}, 30)));
    Tablas tablas;
    GeneradorPronostico g(true, 15, 4, tablas.Quiniela());
    std::vector<EntradaPartido> ps(16, Partido("Nadie", "Otro"));
    ps[1] = Partido("A", "B", 2);
    ps[2] = Partido("A", "B", 2, true);
    ps[3] = Partido("A", "B", 2, true);
    g.GenerarPorcentajes(ps);
    EXPECT_FLOAT_EQ(g.FactorPartido[1], 100.0f);
    EXPECT_EQ(tablas.propio[1], (FilaPronostico{85, 15, 0}));
    // 0.01 x (100 x 50 + Objetivos x 50) - 30, with Objetivos: A leads by 3 of
    // the 3 points at stake (100 - 100 = 0), B is 3 behind (0).
    EXPECT_FLOAT_EQ(g.FactorPartido[2], 50.0f - 30);
    EXPECT_FLOAT_EQ(g.FactorPartido[3], 0.0f) << "a penalty above the score leaves 0, not less";
    // Match 4 reads the general record again; the Quinigol never takes a penalty.
    EXPECT_FLOAT_EQ(g.FactorPartido[4], 0.0f);
    entorno.Escribir("Dat/PrcntFatQG.prq", Bytes(Pesos({100, 0, 0, 0, 0, 0}, 100)));
    Tablas q;
    GeneradorPronostico gq(false, 15, 4, q.QuiniGol());
    std::vector<EntradaPartido> qs(7, Partido("A", "B", 2, true));
    gq.GenerarPorcentajes(qs);
    EXPECT_FLOAT_EQ(gq.FactorPartido[1], 100.0f);
}

// A team's score against sums worked by hand: every factor counts with its
// own weight, the last (Objetivos) as much as the first.
TEST(Puntuacion, HandWorkedSums)
{
    using Valores = std::array<float, kNumFactores>;
    // Each factor alone: the score is its own value, not a neighbour's.
    const Valores escalera{10, 20, 30, 40, 50, 60};
    for (std::size_t f = 0; f < kNumFactores; ++f) {
        std::array<std::uint8_t, 6> solo{};
        solo[f] = 100;
        EXPECT_FLOAT_EQ(GeneradorPronostico::Puntuacion(escalera, Pesos(solo), 0), escalera[f]) << "factor " << f;
    }
    const struct {
        const char* caso;
        Valores valores;
        std::array<std::uint8_t, 6> pesos;
        float penalizacion, puntuacion;
    } casos[] = {
        // 0.01 x (62.5 x 55 + 40 x 30 + 80 x 15)
        {"the shipped weights", {62.5f, 40, 0, 0, 0, 80}, {55, 30, 0, 0, 0, 15}, 0, 58.375f},
        // 0.01 x (1500 + 1200 + 1050 + 600 + 300 + 900)
        {"all six", {50, 60, 70, 40, 30, 90}, {30, 20, 15, 15, 10, 10}, 0, 55.5f},
        {"all six less the penalty", {50, 60, 70, 40, 30, 90}, {30, 20, 15, 15, 10, 10}, 10, 45.5f},
        {"only Objetivos has a value", {0, 0, 0, 0, 0, 100}, {55, 30, 0, 0, 0, 15}, 0, 15},
        {"a penalty above the sum", {10, 10, 10, 10, 10, 10}, {55, 30, 0, 0, 0, 15}, 25, 0},
        {"weights above 100 in all", {80, 70, 0, 0, 0, 0}, {100, 100, 0, 0, 0, 0}, 0, 100},
        {"no weight", {80, 70, 60, 50, 40, 30}, {0, 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const auto& c : casos)
        EXPECT_FLOAT_EQ(GeneradorPronostico::Puntuacion(c.valores, Pesos(c.pesos), c.penalizacion), c.puntuacion)
            << c.caso;
}

TEST_F(Generador, ObjetivosDroppedForANextSeasonWithoutRoundsHoldsForThatMatchOnly)
{
    // Only match 1 has a record: the others keep the last one read.
    entorno.Escribir("Dat/Fact1Jor9.prq", Bytes(Pesos({0, 0, 0, 0, 0, 100})));
    Tablas t;
    GeneradorPronostico g(true, 15, 9, t.Quiniela());
    std::vector<EntradaPartido> ps(16, Partido("Nadie", "Otro"));
    ps[1].Ronda = 103; // a next season with no round played
    g.GenerarPorcentajes(ps);
    EXPECT_EQ(t.confianza[1], 100.0f) << "Objetivos weighs 0 and takes nothing";
    EXPECT_EQ(t.confianza[2], 0.0f) << "the next match weighs Objetivos again";
}

// --- A matchday of the demo data -------------------------------------------------------

namespace fs = std::filesystem;

// The score grids of one match counted straight from the season files' bytes:
// every played match of every division of every season file.
FilaResultados ContarGrids(const std::string& dat, const std::string& local, const std::string& visitante)
{
    FilaResultados f{};
    for (const auto& carpeta : fs::directory_iterator(dat)) {
        if (!carpeta.is_directory())
            continue;
        for (const auto& a : fs::directory_iterator(carpeta.path())) {
            const std::string n = a.path().filename().string();
            if (n.rfind("Temp", 0) != 0)
                continue;
            LectorBinario l;
            if (!l.Abrir(a.path().string(), std::size_t(8) << 20))
                continue;
            l.Saltar(25);
            for (int div = 0; div < 2; ++div) {
                std::uint16_t equipos = 0, arbitros = 0;
                l.U16(equipos);
                l.U16(arbitros);
                if (equipos == 0)
                    continue;
                l.Saltar(std::size_t(equipos) * 16 + std::size_t(arbitros) * 20);
                const int jornadas = equipos % 2 ? 2 * equipos : 2 * equipos - 2;
                for (int j = 0; j < jornadas; ++j) {
                    std::vector<std::uint8_t> r(678);
                    l.Bytes(r.data(), r.size());
                    for (int i = 0; i < equipos / 2; ++i) {
                        const std::uint8_t* m = r.data() + 56 * i;
                        const std::string loc = LeerCampoTexto(m, 15), vis = LeerCampoTexto(m + 16, 15);
                        std::int16_t gl, gv;
                        std::memcpy(&gl, m + 32, 2);
                        std::memcpy(&gv, m + 34, 2);
                        if (gl < 0 || gv < 0)
                            continue;
                        auto& c = f; // grid g, home goals gl, away goals gv
                        auto sumar = [&](int g) { ++c[std::size_t(4 * g + std::min<int>(gl, 3))][std::size_t(std::min<int>(gv, 3))]; };
                        if (loc == local) sumar(2);
                        if (loc == local || vis == local) sumar(3);
                        if (vis == visitante) sumar(4);
                        if (loc == visitante || vis == visitante) sumar(5);
                        if (loc == local && vis == visitante) sumar(0);
                        if ((loc == local && vis == visitante) || (loc == visitante && vis == local)) sumar(1);
                    }
                }
            }
        }
    }
    return f;
}

TEST_F(Generador, DemoMatchdayAgainstAnIndependentCountAndWithoutTheStore)
{
    const std::string demo = std::string(BROVENA_PROGRAM_DIR) + "/Dat/";
    ASSERT_TRUE(ExisteArchivo(demo + "BDEquipos.prq") && ExisteArchivo(demo + "T18/Qu1820.prq")) << "no demo data in " << demo;
    const std::string dat = entorno.Ruta("Dat/");
    fs::copy_file(demo + "BDEquipos.prq", dat + "BDEquipos.prq");
    for (const auto& c : fs::directory_iterator(demo)) {
        if (!c.is_directory())
            continue;
        const std::string n = c.path().filename().string();
        fs::create_directories(dat + n);
        for (const auto& a : fs::directory_iterator(c.path()))
            if (a.path().filename().string().rfind("Temp", 0) == 0 || a.path().filename() == "Qu1820.prq")
                fs::copy_file(a.path(), dat + n + "/" + a.path().filename().string());
    }
    PesoFactores p = Pesos({20, 20, 20, 20, 10, 10});
    p.TemporadasCampo = 16;
    p.EncuentrosRacha = 5;
    p.DuelosHistorial = 0;
    p.PorcentArbitroGeneral = 50;
    p.PorcentArbitroParticular = 50;
    entorno.Escribir("Dat/PrcntFat.prq", Bytes(p));

    const TQuiniela q(18, 20);
    ASSERT_TRUE(q.Cargada());
    Tablas guardando, leyendo;
    GeneradorPronostico g1(true, 18, 20, guardando.Quiniela());
    g1.GenerarPorcentajes(q);
    GeneradorPronostico g2(true, 18, 20, leyendo.Quiniela());
    g2.GuardarTemporadas = false;
    g2.GenerarPorcentajes(q);

    for (int k = 1; k <= 15; ++k) {
        const FilaPronostico& f = guardando.propio[std::size_t(k)];
        EXPECT_EQ(f[0] + f[1] + f[2], 100) << k;
        EXPECT_GE(f[1], 15) << k;
        EXPECT_LE(f[1], 40) << k;
        const EntradaPartido e = EntradaPartido::DeQuiniela(q, k);
        EXPECT_EQ(guardando.resultados[std::size_t(k)], ContarGrids(dat, e.Local, e.Visitante)) << k;
        int partidosLocal = 0;
        for (int h = 0; h < 4; ++h)
            for (auto n : guardando.resultados[std::size_t(k)][std::size_t(12 + h)])
                partidosLocal += n;
        EXPECT_GT(partidosLocal, 20) << "the home team of match " << k << " is found in the seasons";
    }
    EXPECT_LT(guardando.pleno[0], 4);
    // The run with every file read again gives the same tables.
    EXPECT_EQ(guardando.propio, leyendo.propio);
    EXPECT_EQ(guardando.confianza, leyendo.confianza);
    EXPECT_EQ(guardando.resultados, leyendo.resultados);
    EXPECT_EQ(guardando.pleno, leyendo.pleno);
    EXPECT_EQ(g1.FactorPartido, g2.FactorPartido);
}

} // namespace
