// The standings context and the six factors of one match, on league data
// laid out by hand.
#include "forecast/FactoresPartido.h"
#include "forecast/FuenteTemporadas.h"
#include "forecast/Liga.h"
#include "model/Clasebdequipos.h"

#include <gtest/gtest.h>

#include <memory>

using namespace brovena;
using namespace brovena::prueba;

namespace {

const std::vector<std::string> kPrimera = {"A", "B", "C", "D"};

// Every team of the list in the given divisions of the given seasons.
std::vector<EquipoPrueba> Equipos(int liga, const std::vector<std::string>& nombres, std::vector<int> temporadas,
                                  bool primera = true, std::uint16_t cuenta = 0)
{
    std::vector<EquipoPrueba> r;
    for (const auto& n : nombres) {
        EquipoPrueba e{liga, n, {}};
        for (int s : temporadas)
            e.temporadas.push_back({s, std::uint8_t(primera), std::uint8_t(!primera), cuenta});
        r.push_back(e);
    }
    return r;
}

template <class... V> std::vector<EquipoPrueba> Juntar(V... vs)
{
    std::vector<EquipoPrueba> r;
    (r.insert(r.end(), vs.begin(), vs.end()), ...);
    return r;
}

// Results for the first `jugadas` rounds of a calendar, the rest unplayed.
auto Hasta(int jugadas, std::pair<int, int> goles)
{
    return [=](int ronda, const std::string&, const std::string&) {
        return ronda <= jugadas ? goles : std::make_pair(-1, -1);
    };
}

EntradaPartido Partido(const std::string& l, const std::string& v, int division = 1, int ronda = 0,
                       const std::string& arbitro = "")
{
    EntradaPartido e;
    e.Local = l;
    e.Visitante = v;
    e.Division = division;
    e.Ronda = ronda;
    e.Arbitro = arbitro;
    return e;
}

class Factores : public ConEntorno {
protected:
    // Loads the databases the factors read, once the files are written.
    ContextoPartido Preparar(const EntradaPartido& e, std::uint16_t temporada)
    {
        equipos = std::make_unique<TBDEquipos>();
        fuente = std::make_unique<FuenteTemporadas>(false);
        return PrepararPartido(e, temporada, *equipos, *fuente);
    }
    std::unique_ptr<TBDEquipos> equipos;
    std::unique_ptr<FuenteTemporadas> fuente;
};

TEST_F(Factores, StandingsRoundOfOneAndTwoLeagues)
{
    EscribirEquipos(entorno, Juntar(Equipos(1, kPrimera, {10, 11}), Equipos(2, {"W", "X", "Y", "Z"}, {10})));
    TemporadaPrueba uno;
    uno.d1 = {kPrimera, Calendario(kPrimera, Hasta(3, {1, 0}))};
    EscribirTemporada(entorno, uno);
    TemporadaPrueba dos;
    dos.liga = 2;
    dos.d1 = {{"W", "X", "Y", "Z"}, Calendario({"W", "X", "Y", "Z"}, Hasta(4, {0, 0}))};
    EscribirTemporada(entorno, dos);
    TemporadaPrueba siguiente = uno;
    siguiente.temporada = 11;
    siguiente.d1.rondas = Calendario(kPrimera, Hasta(6, {2, 2}));
    EscribirTemporada(entorno, siguiente);

    // Code 0: each division up to its last played round, R the smaller.
    ContextoPartido c = Preparar(Partido("A", "X"), 10);
    EXPECT_EQ(c.Ronda, 3);
    EXPECT_EQ(c.LimiteLocal, 3);
    EXPECT_EQ(c.LimiteVisitante, 4);
    EXPECT_EQ(c.UltimaLocal, 3);
    EXPECT_EQ(c.UltimaVisitante, 4);
    EXPECT_EQ(c.PuntosVictoria, 0) << "two leagues: no points per result";
    // A round code: up to the round before the next one to play, R the larger.
    c = Preparar(Partido("A", "X", 1, 20), 10);
    EXPECT_EQ(c.Ronda, 4);
    EXPECT_EQ(c.UltimaLocal, 0);
    EXPECT_EQ(c.EquipoLocal.Jugados(), 3);
    EXPECT_EQ(c.EquipoVisitante.Jugados(), 4);
    // Code 105: round 4 of the next season.
    c = Preparar(Partido("A", "B", 1, 105), 10);
    EXPECT_EQ(c.TemporadaDatos, 11);
    EXPECT_EQ(c.Ronda, 4);
    EXPECT_EQ(c.EquipoLocal.Jugados(), 4);
    EXPECT_EQ(c.EquipoLocal.Empatados(), 4);
    EXPECT_EQ(c.PuntosVictoria, 3);
    EXPECT_EQ(c.PuntosEmpate, 1);
    EXPECT_TRUE(c.LocalDiv1 && c.VisitanteDiv1 && !c.LocalDiv2);
    EXPECT_EQ(c.JornadasDiv[1], 6);
    EXPECT_EQ(c.EquiposDiv[1], 4);
    EXPECT_FALSE(c.SinObjetivos);
    // A next season with no round played weighs Objetivos 0.
    EXPECT_TRUE(Preparar(Partido("A", "B", 1, 105), 11).SinObjetivos);
    EXPECT_EQ(Preparar(Partido("A", "Nadie"), 10).PosicionVisitante, 0);
}

TEST_F(Factores, ClasificacionBlendsThePreviousSeasonUpToRoundFive)
{
    EscribirEquipos(entorno, Equipos(1, kPrimera, {9, 10}));
    TemporadaPrueba previa;
    previa.temporada = 9;
    // A wins all six, every other match is drawn: A 18 points of 18, B 4.
    previa.d1 = {kPrimera, Calendario(kPrimera, [](int, const std::string& l, const std::string& v) {
                     return l == "A" ? std::make_pair(1, 0) : v == "A" ? std::make_pair(0, 1) : std::make_pair(0, 0);
                 })};
    EscribirTemporada(entorno, previa);
    const PesoFactores p = Pesos({100, 0, 0, 0, 0, 0});
    const struct {
        int jugadas;
        float a, b;
    } casos[] = {
        {0, 100.0f, 400.0f / 18}, // R = 0: the previous season alone
        {5, 0.5f * 100 / 3 + 50, 0.5f * 100 / 3 + 0.5f * 400 / 18}, // half and half
        {6, 100.0f / 3, 100.0f / 3}, // from R = 6 on, this season alone
    };
    for (const auto& caso : casos) {
        TemporadaPrueba t;
        t.d1 = {kPrimera, Calendario(kPrimera, Hasta(caso.jugadas, {1, 1}))};
        EscribirTemporada(entorno, t);
        const EntradaPartido e = Partido("A", "B");
        ContextoPartido c = Preparar(e, 10);
        ASSERT_EQ(c.Ronda, caso.jugadas);
        FactorClasificacion(p, e, c, *fuente);
        EXPECT_NEAR(c.ValorLocal[kClasificacion], caso.a, 1e-3) << "R = " << caso.jugadas;
        EXPECT_NEAR(c.ValorVisitante[kClasificacion], caso.b, 1e-3) << "R = " << caso.jugadas;
        EXPECT_EQ(c.Confianza, 100.0f);
    }
}

TEST_F(Factores, ClasificacionAndObjetivosFallBackOutsideOneDivision)
{
    EscribirEquipos(entorno, Juntar(Equipos(1, kPrimera, {10}), Equipos(1, {"E", "F"}, {10}, false),
                                    Equipos(3, {"Roma"}, {10})));
    TemporadaPrueba t;
    t.d1 = {kPrimera, Calendario(kPrimera, Hasta(2, {1, 0}))};
    t.d2 = {{"E", "F"}, Calendario({"E", "F"}, Hasta(1, {0, 0}))};
    EscribirTemporada(entorno, t);
    const PesoFactores p = Pesos({40, 0, 0, 0, 0, 60});
    const struct {
        std::string local, visitante;
        float l, v, confianza;
    } casos[] = {
        {"A", "E", 35, 0, 100},     // same league, divisions 1 against 2
        {"E", "A", 0, 35, 100},
        {"A", "Nadie", 25, 0, 40},  // a known team against an unknown one: Objetivos leaves
        {"Nadie", "B", 0, 25, 40},
        {"Nadie", "Otro", 0, 0, 0}, // both unknown: both weights leave
        {"A", "Roma", 0, 0, 40},    // two known leagues keep the Clasificacion weight
    };
    for (const auto& caso : casos) {
        const EntradaPartido e = Partido(caso.local, caso.visitante);
        ContextoPartido c = Preparar(e, 10);
        FactorClasificacion(p, e, c, *fuente);
        FactorObjetivos(p, e, c, *fuente);
        EXPECT_EQ(c.ValorLocal[kClasificacion], caso.l) << caso.local << "-" << caso.visitante;
        EXPECT_EQ(c.ValorVisitante[kClasificacion], caso.v) << caso.local << "-" << caso.visitante;
        EXPECT_EQ(c.Confianza, caso.confianza) << caso.local << "-" << caso.visitante;
    }
    // A match without league data loses Objetivos; a division byte of 4 does not.
    for (const auto& [division, confianza] : {std::pair{0, 40.0f}, std::pair{4, 100.0f}}) {
        const EntradaPartido e = Partido("A", "B", division);
        ContextoPartido c = Preparar(e, 10);
        FactorObjetivos(p, e, c, *fuente);
        EXPECT_EQ(c.Confianza, confianza) << "division byte " << division;
        EXPECT_EQ(c.ValorLocal[kObjetivos] + c.ValorVisitante[kObjetivos], 0.0f);
    }
}

TEST_F(Factores, RachaOfFiveOverThreeRounds)
{
    EscribirEquipos(entorno, Equipos(1, kPrimera, {10}));
    TemporadaPrueba t;
    t.d1 = {kPrimera,
            {{{"A", "B", 1, 0}, {"C", "D", 0, 0}}, {{"A", "C", 2, 2}, {"B", "D", 1, 0}}, {{"D", "A", 0, 1}, {"C", "B", 0, 0}}}};
    EscribirTemporada(entorno, t);
    PesoFactores p = Pesos({0, 0, 50, 0, 0, 50});
    p.EncuentrosRacha = 5;
    const EntradaPartido e = Partido("A", "B");
    ContextoPartido c = Preparar(e, 10);
    FactorRacha(p, e, c, *fuente);
    // Weights 5, 4, 3 over rounds 3, 2, 1, divided by 12; 40 % of 50 leaves.
    EXPECT_FLOAT_EQ(c.ValorLocal[kRacha], (5 + 2 + 3) * 100.0f / 12);   // won, drawn, won
    EXPECT_FLOAT_EQ(c.ValorVisitante[kRacha], (2.5f + 4) * 100.0f / 12); // drawn, won, lost
    EXPECT_EQ(c.Confianza, 80.0f);
}

TEST_F(Factores, RachaOfTeamsOfTwoLeaguesWalksEachTeamsOwnRounds)
{
    EscribirEquipos(entorno, Juntar(Equipos(1, kPrimera, {10}), Equipos(2, {"W", "X", "Y", "Z"}, {10})));
    TemporadaPrueba uno;
    uno.d1 = {kPrimera,
              {{{"A", "B", 1, 0}, {"C", "D", 0, 0}}, {{"A", "C", 2, 2}, {"B", "D", 1, 0}}, {{"D", "A", 0, 1}, {"C", "B", 0, 0}}}};
    EscribirTemporada(entorno, uno);
    TemporadaPrueba dos;
    dos.liga = 2;
    dos.d1 = {{"W", "X", "Y", "Z"},
              {{{"X", "W", 1, 0}, {"Y", "Z", 0, 0}},
               {{"Y", "X", 0, 0}, {"W", "Z", 1, 0}},
               {{"X", "Z", 0, 1}, {"W", "Y", 0, 0}},
               {{"W", "X", 0, 3}, {"Z", "Y", 0, 0}}}};
    EscribirTemporada(entorno, dos);
    PesoFactores p = Pesos({0, 0, 100, 0, 0, 0});
    p.EncuentrosRacha = 5;
    const EntradaPartido e = Partido("A", "X", 1, 20);
    ContextoPartido c = Preparar(e, 10);
    ASSERT_EQ(c.Ronda, 4);
    FactorRacha(p, e, c, *fuente);
    // Four steps weigh 5 + 4 + 3 + 2 = 14. A's rounds 3, 2, 1 take 5, 4, 3
    // (won, drawn, won); X's rounds 4, 3, 2, 1 take 5, 4, 3, 2 (won, lost,
    // drawn, won).
    EXPECT_FLOAT_EQ(c.ValorLocal[kRacha], (5 + 2 + 3) * 100.0f / 14);
    EXPECT_FLOAT_EQ(c.ValorVisitante[kRacha], (5 + 1.5f + 2) * 100.0f / 14);
    EXPECT_EQ(c.Confianza, 100.0f - (100 - 80));
}

TEST_F(Factores, RachaFromOtherTournamentsOfATeamOutsideTheLeagues)
{
    EscribirEquipos(entorno, Equipos(1, kPrimera, {10}));
    EscribirOtrosTorneos(entorno, 10,
                         {{1, "A", "Nadie", 1, 0},     // oldest
                          {2, "Nadie", "A", 2, 2},
                          {3, "Nadie", "C", 0, 1},
                          {200, "A", "C", 5, 0},       // numbered 200: not taken
                          {4, "C", "A", 0, 1},
                          {5, "A", "C", 65535, 65535}}); // not played
    PesoFactores p = Pesos({0, 0, 100, 0, 0, 0});
    p.EncuentrosRacha = 4;
    const EntradaPartido e = Partido("A", "Nadie");
    ContextoPartido c = Preparar(e, 10);
    FactorRacha(p, e, c, *fuente);
    // Most recent first, weights 4, 3, 2: A won away, drew, won at home;
    // Nadie lost at home, drew, lost away. m = 3 of 4: S = 4 + 3 + 2.
    EXPECT_FLOAT_EQ(c.ValorLocal[kRacha], (4 + 1.5f + 2) * 100.0f / 9);
    EXPECT_FLOAT_EQ(c.ValorVisitante[kRacha], 1.5f * 100.0f / 9);
    EXPECT_EQ(c.Confianza, 100.0f - (100 - 75));
}

TEST_F(Factores, CampoNeedsFifteenGamesAndTakesNSeasonsInAll)
{
    EscribirEquipos(entorno, Equipos(1, kPrimera, {8, 9, 10}));
    for (int s : {8, 9, 10}) {
        TemporadaPrueba t;
        t.temporada = s;
        t.d1 = {kPrimera, Calendario(kPrimera, Hasta(6, {0, 0}))}; // three home and three away draws each
        EscribirTemporada(entorno, t);
    }
    std::vector<PartidoTorneo> copa;
    for (int i = 0; i < 12; ++i)
        copa.push_back({std::uint16_t(i + 1), "A", "Cup", 2, 0});  // A wins twelve at home
    for (int i = 0; i < 11; ++i)
        copa.push_back({std::uint16_t(i + 20), "Cup", "B", 1, 1}); // B draws eleven away
    copa.push_back({200, "A", "Cup", 0, 5});                       // not counted
    copa.push_back({60, "Cup", "B", 65535, 65535});
    EscribirOtrosTorneos(entorno, 10, copa);
    PesoFactores p = Pesos({0, 31, 0, 0, 0, 69});
    const EntradaPartido e = Partido("A", "B");

    // 15 home games of A, 14 away games of B: 25 against 0, half the weight leaves.
    ContextoPartido c = Preparar(e, 10);
    FactorCampo(p, e, c, *equipos, *fuente);
    EXPECT_EQ(c.ValorLocal[kCampo], 25.0f);
    EXPECT_EQ(c.ValorVisitante[kCampo], 0.0f);
    EXPECT_EQ(c.Confianza, 85.0f);

    copa.push_back({61, "Cup", "B", 1, 1});
    EscribirOtrosTorneos(entorno, 10, copa);
    c = Preparar(e, 10);
    FactorCampo(p, e, c, *equipos, *fuente);
    EXPECT_FLOAT_EQ(c.ValorLocal[kCampo], (12 + 1.5f) * 100 / 15);
    EXPECT_FLOAT_EQ(c.ValorVisitante[kCampo], (0.5f * 3 + 0.5f * 12) * 100 / 15);
    EXPECT_EQ(c.Confianza, 100.0f);

    // Two seasons in all: 9 adds three home draws and twelve home defeats in
    // the cup; season 8 (twelve home wins more) is not taken.
    std::vector<PartidoTorneo> copa9;
    for (int i = 0; i < 12; ++i)
        copa9.push_back({std::uint16_t(i + 1), "A", "Cup", 0, 1});
    EscribirOtrosTorneos(entorno, 9, copa9);
    EscribirOtrosTorneos(entorno, 8, copa);
    p.TemporadasCampo = 2;
    c = Preparar(e, 10);
    FactorCampo(p, e, c, *equipos, *fuente);
    EXPECT_FLOAT_EQ(c.ValorLocal[kCampo], (12 + 3.0f) * 100 / 30);
    EXPECT_FLOAT_EQ(c.ValorVisitante[kCampo], (7.5f + 1.5f) * 100 / 18);
    // 0 and 1 both take the data season only.
    for (std::uint8_t n : {0, 1}) {
        p.TemporadasCampo = n;
        c = Preparar(e, 10);
        FactorCampo(p, e, c, *equipos, *fuente);
        EXPECT_FLOAT_EQ(c.ValorLocal[kCampo], (12 + 1.5f) * 100 / 15) << int(n);
    }
}

TEST_F(Factores, ArbitrosByTheRefereesMatches)
{
    EscribirArbitros(entorno, {{"Cero", 0, 0, 0, 0, {}},
                               {"Diez", 10, 5, 2, 3, {{"A", 3, 2, 1}, {"B", 5, 2, 2}}},
                               {"Veinte", 20, 8, 4, 8, {{"B", 4, 4, 4}, {"A", 6, 2, 1}}}});
    PesoFactores p = Pesos({50, 0, 0, 0, 50, 0});
    p.PorcentArbitroGeneral = 60;
    p.PorcentArbitroParticular = 40;
    const struct {
        std::string arbitro;
        float l, v, confianza;
    } casos[] = {
        // x = 30 of the general share, 20 of the particular one.
        {"Cero", 0, 0, 50},
        {"Nadie", 0, 0, 50},
        // Away: the share of away wins (3 of 10), not of draws.
        {"Diez", 0.6f * 50 + 0.4f * 400 / 6.0f, 0.6f * 30 + 0.4f * 600 / 9.0f, 100 - 15 - 20},
        {"Veinte", 0.6f * 40 + 0.4f * 700 / 9.0f, 0.6f * 40 + 0.4f * 50, 100},
    };
    for (const auto& caso : casos) {
        const EntradaPartido e = Partido("A", "B", 1, 0, caso.arbitro);
        ContextoPartido c = Preparar(e, 10);
        FactorArbitros(p, e, c, *fuente);
        EXPECT_NEAR(c.ValorLocal[kArbitros], caso.l, 1e-4) << caso.arbitro;
        EXPECT_NEAR(c.ValorVisitante[kArbitros], caso.v, 1e-4) << caso.arbitro;
        EXPECT_EQ(c.Confianza, caso.confianza) << caso.arbitro;
    }
}

TEST_F(Factores, HistorialWeighsDuelsByAgeAndCountsTheGrids)
{
    EscribirEquipos(entorno, Equipos(1, kPrimera, {99, 1}));
    TemporadaPrueba t99;
    t99.temporada = 99;
    t99.d1 = {kPrimera, {{{"A", "B", 5, 4}, {"C", "D", 2, 0}}}};
    EscribirTemporada(entorno, t99);
    TemporadaPrueba t01;
    t01.temporada = 1;
    t01.d1 = {kPrimera, {{{"B", "A", 0, 2}, {"D", "C", 1, 1}}, {{"A", "C", 0, 0}, {"B", "D", 3, 1}}}};
    EscribirTemporada(entorno, t01);
    const std::vector<std::uint16_t> temporadas = {99, 101};
    PesoFactores p = Pesos({50, 0, 0, 50, 0, 0});
    const EntradaPartido e = Partido("A", "B");

    // Last 3 duels, but the only one of 1999 is seen: A beat B 5-4 at home,
    // two seasons before 2001: 980 + 100 of 1080, times 0.33.
    p.DuelosHistorial = 3;
    TemporadaPrueba solo = t01;
    solo.d1.rondas = {};
    EscribirTemporada(entorno, solo);
    ContextoPartido c = Preparar(e, 1);
    FilaResultados fila{};
    FactorHistorial(p, e, c, temporadas, *equipos, *fuente, fila);
    EXPECT_FLOAT_EQ(c.ValorLocal[kHistorial], 100.0f * 0.33f);
    EXPECT_EQ(c.ValorVisitante[kHistorial], 0.0f);
    EXPECT_EQ(c.Confianza, 100.0f - 33);
    // 5-4 counts in cell [3][3] of all six grids.
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(fila[std::size_t(4 * g + 3)][3], 1) << "grid " << g;

    // Every duel: A's 2-0 win away in 2001 adds 1000 to A of 1100 more.
    EscribirTemporada(entorno, t01);
    p.DuelosHistorial = 0;
    c = Preparar(e, 1);
    fila = {};
    FactorHistorial(p, e, c, temporadas, *equipos, *fuente, fila);
    EXPECT_FLOAT_EQ(c.ValorLocal[kHistorial], (1080.0f + 1000) * 100 / 2180);
    EXPECT_EQ(c.ValorVisitante[kHistorial], 0.0f);
    EXPECT_EQ(c.Confianza, 100.0f);
    // Grids: meetings with A at home (0), all meetings (1), A at home (2), A
    // anywhere (3), B away (4), B anywhere (5), as home x away goals.
    EXPECT_EQ(fila[4 * 0 + 3][3], 1);
    EXPECT_EQ(fila[4 * 1 + 0][2], 1);
    EXPECT_EQ(fila[4 * 0 + 0][2], 0);
    EXPECT_EQ(fila[4 * 2 + 0][0], 1);  // A-C 0-0
    EXPECT_EQ(fila[4 * 3 + 0][2], 1);  // B-A 0-2
    EXPECT_EQ(fila[4 * 4 + 0][2], 0);  // B was at home
    EXPECT_EQ(fila[4 * 5 + 3][1], 1);  // B-D 3-1
    int total = 0;
    for (const auto& b : fila)
        for (auto n : b)
            total += n;
    EXPECT_EQ(total, 1 + 2 + 2 + 3 + 1 + 3) << "grids 0 to 5";

    // No duel at all: the weight leaves the confidence.
    c = Preparar(Partido("C", "Nadie"), 1);
    FactorHistorial(p, Partido("C", "Nadie"), c, temporadas, *equipos, *fuente, fila);
    EXPECT_EQ(c.Confianza, 50.0f);
}

TEST_F(Factores, ObjetivosAtTheBorderOfAZone)
{
    EscribirEquipos(entorno, Equipos(1, kPrimera, {10}));
    TemporadaPrueba t;
    t.zonas = {0, 0, 0, 1, 0, 0, 0, 0}; // one relegation place
    // After five rounds A 15, B 9, C 2, D 2 (C listed before D).
    t.d1 = {kPrimera,
            {{{"A", "B", 1, 0}, {"C", "D", 0, 0}},
             {{"A", "C", 1, 0}, {"B", "D", 1, 0}},
             {{"D", "A", 0, 1}, {"B", "C", 1, 0}},
             {{"B", "A", 0, 1}, {"D", "C", 0, 0}},
             {{"C", "A", 0, 1}, {"D", "B", 0, 1}}}};
    EscribirTemporada(entorno, t);
    const PesoFactores p = Pesos({0, 0, 0, 0, 0, 100});
    // D level with C, the last team above the zone, with 3 points at stake:
    // at least D's 2, so 100; B far from every border: 0.
    EntradaPartido e = Partido("D", "B");
    ContextoPartido c = Preparar(e, 10);
    FactorObjetivos(p, e, c, *fuente);
    EXPECT_EQ(c.ValorLocal[kObjetivos], 100.0f);
    EXPECT_EQ(c.ValorVisitante[kObjetivos], 0.0f);
    EXPECT_EQ(c.Confianza, 100.0f);

    // Round 6 (A-D 0-0, C-B 0-0) leaves C and D level at 3 with nothing at stake: 0.
    t.d1.rondas.push_back({{"A", "D", 0, 0}, {"C", "B", 0, 0}});
    EscribirTemporada(entorno, t);
    c = Preparar(e, 10);
    FactorObjetivos(p, e, c, *fuente);
    EXPECT_EQ(c.ValorLocal[kObjetivos], 0.0f);

    // After 2 rounds (A 6, B 3, C 1, D 1) 12 points are at stake. The lead:
    // A 3 ahead of B gives |trunc(100 - 3 x 100 / 12)| = 75 to both; B, 2
    // above the relegation border, takes the larger 83 from it.
    t.d1.rondas.resize(2);
    EscribirTemporada(entorno, t);
    e = Partido("B", "A");
    c = Preparar(e, 10);
    FactorObjetivos(p, e, c, *fuente);
    EXPECT_EQ(c.ValorLocal[kObjetivos], 83.0f);
    EXPECT_EQ(c.ValorVisitante[kObjetivos], 75.0f);
}

} // namespace
