// The six-factor forecast over small hand-laid seasons: each factor alone
// (one weight set), its values, what it costs the confidence, and the mixing.
#include "comparison/Comparativa.h"
#include "comparison/FixturaComparativa.h"

#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Clubes() stores both lists in league 1. XENON and ZETA are in neither list, which is what lets
// the tests use them as clubs outside the database.
const std::vector<std::string> kEquipos = {"ALBA", "BRIO", "CIMA", "DUNA"};
const std::vector<std::string> kSegunda = {"ERA", "FARO", "GEMA", "HITO"};

// Three matchdays: ALBA lost, drew, won; BRIO won, won, drew.
const std::vector<std::string> kTresJornadas = {"0-1", "1-1", "1-1", "0-2", "2-0", "0-0"};

// The kSegunda clubs get the same seasons as `divisiones`, but with division 2 in place of the
// given one: Clubes({{25, 1}}) puts ALBA in the first division and ERA in the second for season
// 25. `torneos` goes unchanged to all eight clubs.
std::vector<ClubFix> Clubes(std::map<int, int> divisiones, std::map<int, std::uint16_t> torneos = {})
{
    std::vector<ClubFix> c;
    for (const std::string& n : kEquipos)
        c.push_back({n, 1, divisiones, torneos});
    for (const std::string& n : kSegunda) {
        std::map<int, int> d;
        for (auto [s, v] : divisiones)
            d[s] = 2;
        c.push_back({n, 1, d, torneos});
    }
    return c;
}

// Goes through the entry steps for one side. ProponerEquipo returns true when it offers a near
// name, and the offer is taken here, so a club name misspelt in a test would quietly become the
// stored one. AsentarEquipo has to come last, as it settles the name the entry holds by then.
void Asentar(TComparativa& m, bool local, const std::string& nombre)
{
    if (m.ProponerEquipo(local, nombre))
        m.AceptarSimilar(local);
    m.AsentarEquipo(local);
}

// A free-mode run of two clubs (and a referee) in season `temporada`.
std::unique_ptr<TComparativa> Correr(int temporada, const std::string& local, const std::string& foraneo,
                                     const std::string& arbitro = "")
{
    // The constructor already reads the weights and the name lists, so a test has to write its
    // files before it calls Correr.
    auto m = std::make_unique<TComparativa>(std::int16_t(temporada));
    Asentar(*m, true, local);
    Asentar(*m, false, foraneo);
    // With an empty name no referee is settled at all, which is a case of its own: it costs the
    // whole of w4.
    if (!arbitro.empty()) {
        m->ProponerArbitro(arbitro);
        m->AsentarArbitro();
    }
    m->GenerarEstadistica();
    return m;
}

} // namespace

class Factores : public ConEntorno {};

TEST_F(Factores, RachaFromTheNewestMatchdays)
{
    GuardarTemporada(entorno, 1, 25, ArchivoTemporada(25, Liga4(kEquipos, kTresJornadas), DivisionLiga{}));
    GuardarEquipos(entorno, Clubes({{25, 1}}));
    struct Caso {
        int encuentros;
        // The newest matchday weighs w8 and each older one a point less, with a draw counting
        // half. BRIO's draw, win and win make 2.5 + 4 + 3 = 9.5 of 12. With w8 = 2 only the
        // weights 2 and 1 are left, so ALBA's win and draw make 2.5 of 3 and its defeat drops out.
        float local, foraneo, confianza;
    };
    // w8 = 5 over 3 matchdays: S = 5 + 4 + 3; ALBA (5 + 2) x 100 / 12; the
    // confidence loses w2 - 60 x w2 / 100.
    for (const Caso& c : {Caso{5, 7 * 100.0f / 12, 9.5f * 100 / 12, 92}, Caso{2, 2.5f * 100 / 3, 2.0f * 100 / 3, 100}}) {
        // Counting from one, the third argument is w2 but the eighth is w8, and the tenth and
        // eleventh are w10 and w11: the list skips a number on the way, so position and weight
        // number do not run in step.
        GuardarPesos(entorno, Pesos(0, 0, 20, 0, 0, 0, 0, c.encuentros, 0));
        auto m = Correr(25, "ALBA", "BRIO");
        SCOPED_TRACE("w8 = " + std::to_string(c.encuentros));
        EXPECT_NEAR(m->ValorFactor[2][0], c.local, 1e-4);
        EXPECT_NEAR(m->ValorFactor[2][1], c.foraneo, 1e-4);
        // Three matchdays out of the 5 asked for are 60 %, so the loss is 20 - 12 = 8 and 92
        // remain. With w8 = 2 the matchdays fill the whole span and nothing is lost.
        EXPECT_EQ(m->Confianza, c.confianza);
        // The division data of the current season the factors read.
        EXPECT_EQ(m->DatosObjetivos, (std::array<std::int8_t, 11>{3, 6, 4, 0, 0, 3, 3, 2, 1, 3, 1}));
    }
}

// When one side is outside the database, both are rated from the tournaments file, even ALBA,
// which is stored. All 60 played matches of each are wins, at home for XENON and away for ALBA.
TEST_F(Factores, RachaFromOtherCompetitions)
{
    GuardarTemporada(entorno, 1, 25, ArchivoTemporada(25, Liga4(kEquipos, {}), DivisionLiga{}));
    GuardarEquipos(entorno, Clubes({{25, 1}}));
    std::vector<PartidoOT> ps;
    for (int i = 0; i < 60; ++i) {
        ps.push_back({1, "XENON", "ZETA", 2, 1});
        ps.push_back({1, "ZETA", "ALBA", 0, 1});
    }
    // Matches not played yet are no results, and come last in the file.
    ps.push_back({1, "XENON", "ZETA", -1, -1});
    // Counted as results, these would be draws in the newest places and would pull the expected
    // values down.
    ps.push_back({1, "ALBA", "ZETA", -1, -1});
    GuardarTorneos(entorno, 25, ps);
    struct Caso {
        int encuentros;
        // A win is worth the full w8 here whatever its age, while the divisor is still the falling
        // sum 5 + 4 + 3 + 2 + 1 = 15. That is how the value can pass 100: 25 of 15 is 166.67. With
        // 50 places it is 50 x 50 = 2500 over 1275, about 196.08.
        float valor;
    };
    // Five wins each over w8 = 5: 25 x 100 / 15, above 100; w8 past the 50
    // places of the lists counts as 50.
    for (const Caso& c : {Caso{5, 25 * 100.0f / 15}, Caso{100, 2500 * 100.0f / 1275}}) {
        GuardarPesos(entorno, Pesos(0, 0, 20, 0, 0, 0, 0, c.encuentros, 0));
        auto m = Correr(25, "XENON", "ALBA");
        EXPECT_EQ(m->CodigoLigaL, 0);
        EXPECT_NEAR(m->ValorFactor[2][0], c.valor, 1e-3) << "w8 = " << c.encuentros;
        EXPECT_NEAR(m->ValorFactor[2][1], c.valor, 1e-3);
        EXPECT_EQ(m->Confianza, 100);
    }
    // Both clubs of the database, one without a place in this season's
    // standings: nothing counts and the whole weight is lost.
    GuardarEquipos(entorno, {{"ALBA", 1, {{25, 1}}}, {"IRIS", 1, {{24, 1}}}});
    GuardarPesos(entorno, Pesos(0, 0, 20, 0, 0, 0, 0, 5, 0));
    auto m = Correr(25, "ALBA", "IRIS");
    // ALBA's 60 wins are still in the tournaments file, but they are not used when both clubs are
    // stored, so the value is 0 and not 166.67.
    EXPECT_EQ(m->ValorFactor[2][0], 0);
    EXPECT_EQ(m->Confianza, 80);
}

namespace {

// The current season (3 matchdays of ALBA and BRIO, as above) and the one
// before it, complete.
void TemporadaYAnterior(const EntornoTemporal& entorno, int actual, int anterior)
{
    GuardarTemporada(entorno, 1, std::uint16_t(actual),
                     ArchivoTemporada(std::uint16_t(actual), Liga4(kEquipos, kTresJornadas), DivisionLiga{}));
    // Twelve results are six full matchdays of two matches, against the six results of the current
    // season. At 3 points a win that makes 18 points, the divisor for the previous season's share.
    GuardarTemporada(entorno, 1, std::uint16_t(anterior),
                     ArchivoTemporada(std::uint16_t(anterior),
                                      Liga4(kEquipos, {"0-0", "1-0", "2-0", "1-1", "1-0", "2-2", "2-0", "0-1",
                                                       "1-2", "3-0", "0-0", "0-1"}),
                                      DivisionLiga{}));
    GuardarEquipos(entorno, Clubes({{actual, 1}, {anterior, 1}}));
}

} // namespace

TEST_F(Factores, ClasificacionThisSeasonAndThePrevious)
{
    GuardarPesos(entorno, Pesos(20, 0, 0, 0, 0, 0, 0, 5, 0));
    // ALBA 1 win 1 draw, BRIO 2 wins 1 draw, over 3 x 3 points.
    const float estaL = 4 * 100.0f / 9, estaF = 7 * 100.0f / 9;
    {
        GuardarTemporada(entorno, 1, 25, ArchivoTemporada(25, Liga4(kEquipos, kTresJornadas), DivisionLiga{}));
        GuardarEquipos(entorno, Clubes({{25, 1}}));
        auto m = Correr(25, "ALBA", "BRIO");
        EXPECT_NEAR(m->ValorFactor[0][0], estaL, 1e-4) << "no previous season: this one alone";
        EXPECT_NEAR(m->ValorFactor[0][1], estaF, 1e-4);
        // A missing previous season costs no confidence, unlike missing matchdays in Racha.
        EXPECT_EQ(m->Confianza, 100);
    }
    // After 3 matchdays the previous season counts 70 %: ALBA made 11 of 18
    // points there, BRIO 12. The season before 00 is 99.
    for (auto [actual, anterior] : {std::pair{25, 24}, std::pair{0, 99}}) {
        // Correr is given no environment, so creating this one is what points the engine at its
        // files. A fresh one for each pair keeps season 25 out of the run for season 0, and it
        // needs its own weights file for the same reason.
        EntornoTemporal propio;
        TemporadaYAnterior(propio, actual, anterior);
        GuardarPesos(propio, Pesos(20, 0, 0, 0, 0, 0, 0, 5, 0));
        auto m = Correr(actual, "ALBA", "BRIO");
        SCOPED_TRACE("season " + std::to_string(actual));
        // ALBA: 0.3 x 44.44 + 0.7 x 61.11 = 56.11. BRIO: 0.3 x 77.78 + 0.7 x 66.67 = 70.
        EXPECT_NEAR(m->ValorFactor[0][0], 0.3f * estaL + 0.7f * 11 * 100 / 18, 1e-3);
        EXPECT_NEAR(m->ValorFactor[0][1], 0.3f * estaF + 0.7f * 12 * 100 / 18, 1e-3);
    }
}

TEST_F(Factores, ClasificacionFixedValues)
{
    GuardarTemporada(entorno, 1, 25,
                     ArchivoTemporada(25, Liga4(kEquipos, kTresJornadas), Liga4(kSegunda, kTresJornadas)));
    GuardarTemporada(entorno, 2, 25, ArchivoTemporada(25, Liga4({"KAPPA", "LAMBDA", "MU", "NU"}, kTresJornadas), DivisionLiga{}));
    auto clubes = Clubes({{25, 1}});
    clubes.push_back({"KAPPA", 2, {{25, 1}}});
    GuardarEquipos(entorno, clubes);
    GuardarPesos(entorno, Pesos(20, 0, 0, 0, 0, 0, 0, 5, 0));
    struct Caso {
        const char *local, *foraneo;
        // The pairing sets these values, not the points won: a first-division club gets 35 against
        // a second-division one, a stored club gets 25 against one outside the database, and the
        // opponent gets 0, whichever side is at home. Two stored clubs of different leagues get
        // nothing, and the whole w0 of 20 is lost.
        float vL, vF, confianza;
    };
    for (const Caso& c : {Caso{"ALBA", "ERA", 35, 0, 100}, Caso{"FARO", "BRIO", 0, 35, 100},
                          Caso{"ALBA", "KAPPA", 0, 0, 80}, Caso{"XENON", "BRIO", 0, 25, 100},
                          Caso{"BRIO", "XENON", 25, 0, 100}}) {
        auto m = Correr(25, c.local, c.foraneo);
        SCOPED_TRACE(std::string(c.local) + " - " + c.foraneo);
        // Compared exactly, since these are set values and not quotients.
        EXPECT_EQ(m->ValorFactor[0][0], c.vL);
        EXPECT_EQ(m->ValorFactor[0][1], c.vF);
        EXPECT_EQ(m->Confianza, c.confianza);
    }
}

TEST_F(Factores, CampoNeedsFifteenMatches)
{
    GuardarTemporada(entorno, 1, 25, ArchivoTemporada(25, Liga4(kEquipos, {}), DivisionLiga{}));
    GuardarEquipos(entorno, Clubes({{25, 1}}, {{25, 30}}));
    // 14 is the last count that is too small, 15 the first that is enough.
    for (int partidos : {14, 15}) {
        std::vector<PartidoOT> ps;
        for (int i = 0; i < partidos; ++i) {
            // ALBA's matches are all at home and BRIO's all away, the same sides they take in
            // Correr.
            ps.push_back({1, "ALBA", "ZETA", std::int16_t(i < 10 ? 2 : 1), 1}); // 10 wins, the rest draws
            ps.push_back({1, "ZETA", "BRIO", 1, std::int16_t(i < 3 ? 2 : i < 9 ? 1 : 0)}); // 3 wins, 6 draws
        }
        GuardarTorneos(entorno, 25, ps);
        // The odd weight shows that the halved loss is a whole number: half of 15 counts as 7, so
        // 93 remain and not 92.5.
        for (int w1 : {20, 15}) {
            GuardarPesos(entorno, Pesos(0, w1, 0, 0, 0, 0, 0, 5, 0));
            auto m = Correr(25, "ALBA", "BRIO");
            SCOPED_TRACE(std::to_string(partidos) + " matches, w1 = " + std::to_string(w1));
            if (partidos == 14) {
                // The results are set aside below fifteen matches. ALBA's 10 wins and 4 draws
                // would make 12 of 14, or 85.71, yet the home side gets a fixed 25 and the visitor
                // 0.
                EXPECT_EQ(m->ValorFactor[1][0], 25);
                EXPECT_EQ(m->ValorFactor[1][1], 0);
                EXPECT_EQ(m->Confianza, 100 - w1 / 2);
            } else {
                // A win counts one and a draw half: 10 + 2.5 of 15 is 83.33, and 3 + 3 of 15 is
                // 40.
                EXPECT_NEAR(m->ValorFactor[1][0], 12.5f * 100 / 15, 1e-4);
                EXPECT_NEAR(m->ValorFactor[1][1], 6.0f * 100 / 15, 1e-4);
                EXPECT_EQ(m->Confianza, 100);
            }
        }
    }
}

TEST_F(Factores, ArbitroGeneralAndParticular)
{
    GuardarTemporada(entorno, 1, 25, ArchivoTemporada(25, Liga4(kEquipos, {}), DivisionLiga{}));
    GuardarEquipos(entorno, Clubes({{25, 1}}));
    // After a referee's name come his matches and how they split, then the wins, draws and defeats
    // of each club under him. ALBA's 5, 2 and 2 make 9 matches, just enough; BRIO's 2, 2 and 4
    // under DIEZ make 8, one short.
    GuardarArbitros(entorno, {{"DIEZ", 10, 6, 2, 2, {{"ALBA", 5, 2, 2}, {"BRIO", 2, 2, 4}}},
                              {"VEINTE", 20, 10, 5, 5, {{"ALBA", 5, 2, 2}, {"BRIO", 3, 3, 3}}}});
    GuardarPesos(entorno, Pesos(0, 0, 0, 0, 20, 0, 0, 5, 0, 50, 50));
    struct Caso {
        const char* arbitro;
        // Each value is half general and half particular, as w10 and w11 are both 50. For DIEZ at
        // home, 6 wins in 10 give 60 and ALBA's 5 + 1 of 9 gives 66.67, so 30 + 33.33 = 63.33.
        // Draws count half in the club's record but add nothing to the general part.
        float vL, vF, confianza;
    };
    // part = w10 x w4 / 100 = 10: all of it without matches, half with 10;
    // a club with fewer than 9 matches under him costs w11 x w4 / 100 = 10.
    for (const Caso& c : {Caso{"NADIE", 0, 0, 80},
                          Caso{"DIEZ", 30 + 0.5f * 600.0f / 9, 10 + 0.5f * 300.0f / 8, 85},
                          Caso{"VEINTE", 25 + 0.5f * 600.0f / 9, 12.5f + 0.5f * 450.0f / 9, 100}}) {
        auto m = Correr(25, "ALBA", "BRIO", c.arbitro);
        SCOPED_TRACE(c.arbitro);
        EXPECT_NEAR(m->ValorFactor[4][0], c.vL, 1e-4);
        EXPECT_NEAR(m->ValorFactor[4][1], c.vF, 1e-4);
        // DIEZ loses 5 for having 10 matches and 10 for BRIO's 8, which leaves 85. NADIE, who is
        // not stored, loses 20 in all, not 10 and then 10 more for each club.
        EXPECT_EQ(m->Confianza, c.confianza);
    }
    auto m = Correr(25, "ALBA", "BRIO");
    EXPECT_EQ(m->Confianza, 80) << "no referee: the whole weight";
    EXPECT_EQ(m->ValorFactor[4][0], 0);
}

TEST_F(Factores, ObjetivosGapsToTheTitleAndTheBorders)
{
    // 5 points a win: ALBA 20, CIMA 15 after 4 of 6 matchdays; 10 to play.
    const DivisionLiga lider =
        Liga4(kEquipos, {"1-0", "1-0", "1-0", "0-1", "1-0", "0-1", "0-1", "0-1"});
    // Second division: ERA and FARO level on top after 4 matchdays (9 each,
    // 6 to play) or after 2 (4 each, 12 to play).
    const DivisionLiga nivelados4 = Liga4(kSegunda, {"1-0", "0-0", "1-0", "0-1", "1-0", "1-0", "1-0", "0-0"});
    // The two level tables differ in the points still to play, and that alone moves the result
    // from 0 to 100 for both clubs.
    const DivisionLiga nivelados2 = Liga4(kSegunda, {"0-0", "1-0", "1-0", "0-1"});
    GuardarEquipos(entorno, Clubes({{25, 1}}));
    GuardarPesos(entorno, Pesos(0, 0, 0, 0, 0, 20, 0, 5, 0));
    struct Caso {
        DivisionLiga d1, d2;
        std::vector<std::uint16_t> zonas;
        // Left empty, this gives 3 points a win: two matchdays to go are worth 6 and four are
        // worth 12. With {5, 1, 0} two matchdays are worth 10.
        PuntosLiga puntos;
        const char *local, *foraneo;
        // For ALBA and CIMA the gap of 5 is half of the 10 points to play, hence 50 on both sides.
        // Zones of 10 places in a division of four clubs leave that unchanged.
        float vL, vF;
    };
    const std::vector<std::uint16_t> sinZonas(8, 0);
    for (const Caso& c : {Caso{lider, {}, sinZonas, {5, 1, 0}, "ALBA", "CIMA", 50, 50},
                          Caso{lider, {}, {10, 10, 10, 10, 0, 0, 0, 0}, {5, 1, 0}, "ALBA", "CIMA", 50, 50},
                          Caso{lider, nivelados4, {0, 0, 0, 0, 1, 0, 0, 0}, {}, "ERA", "FARO", 0, 0},
                          Caso{lider, nivelados2, {0, 0, 0, 0, 1, 0, 0, 0}, {}, "ERA", "FARO", 100, 100}}) {
        // Each pass overwrites season 25, so the cases share only the clubs and the weights.
        GuardarTemporada(entorno, 1, 25, ArchivoTemporada(25, c.d1, c.d2, c.zonas, c.puntos));
        auto m = Correr(25, c.local, c.foraneo);
        SCOPED_TRACE(std::string(c.local) + " - " + c.foraneo + ", zones " + std::to_string(c.zonas[0]) + "/" +
                     std::to_string(c.zonas[4]));
        EXPECT_EQ(m->ValorFactor[5][0], c.vL);
        EXPECT_EQ(m->ValorFactor[5][1], c.vF);
        EXPECT_EQ(m->Confianza, 100) << "Objetivos never costs confidence when it runs";
    }
    // Clubs of two leagues: no shared division; the whole weight is lost.
    GuardarTemporada(entorno, 1, 25, ArchivoTemporada(25, lider, DivisionLiga{}));
    GuardarTemporada(entorno, 2, 25, ArchivoTemporada(25, Liga4({"KAPPA", "LAMBDA", "MU", "NU"}, {}), DivisionLiga{}));
    auto clubes = Clubes({{25, 1}});
    clubes.push_back({"KAPPA", 2, {{25, 1}}});
    GuardarEquipos(entorno, clubes);
    auto m = Correr(25, "ALBA", "KAPPA");
    EXPECT_EQ(m->Confianza, 80);
    EXPECT_EQ(m->DatosObjetivos[9], 0) << "points per result only for one league";
}

TEST_F(Factores, WeightsFileAndMixing)
{
    GuardarTemporada(entorno, 1, 25, ArchivoTemporada(25, Liga4(kEquipos, {}), DivisionLiga{}));
    GuardarEquipos(entorno, Clubes({{25, 1}}));
    {
        // Built directly, without Correr, because these checks concern what the constructor alone
        // sets.
        TComparativa m(25);
        EXPECT_EQ(m.HayPesos, 0);
        EXPECT_EQ(m.Pesos[7], 100);
    }
    const std::vector<std::uint8_t> trece = {1, 2, 3, 4, 5, 85, 7, 8, 9, 10, 11, 12, 13};
    for (std::size_t n : {0, 5, 12, 13}) {
        // An empty file still counts as a weights file: HayPesos is 1 and the entries are 0,
        // unlike the case above with no file. A short file is filled up with zeros, and the
        // thirteenth byte has no effect on the twelve entries.
        GuardarPesos(entorno, std::vector<std::uint8_t>(trece.begin(), trece.begin() + std::ptrdiff_t(n)));
        TComparativa m(25);
        SCOPED_TRACE(std::to_string(n) + " bytes");
        EXPECT_EQ(m.HayPesos, 1);
        EXPECT_EQ(m.Confianza, 100);
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_EQ(m.Pesos[i], i < n ? trece[i] : 0) << "byte " << i;
    }
    // Racha alone, from the other competitions: XENON's 166.67 becomes 100;
    // ALBA drew the oldest of its five.
    std::vector<PartidoOT> ps;
    for (int i = 0; i < 5; ++i) {
        ps.push_back({1, "XENON", "ZETA", 2, 1});
        // ALBA draws 0-0 first and then loses four times. The draw is worth half of w8 although it
        // is the oldest, so the score is 2.5 of 15, or 16.67.
        ps.push_back({1, "ZETA", "ALBA", std::int16_t(i == 0 ? 0 : 1), 0});
    }
    GuardarTorneos(entorno, 25, ps);
    GuardarPesos(entorno, Pesos(0, 0, 100, 0, 0, 0, 0, 5, 0));
    auto m = Correr(25, "XENON", "ALBA");
    EXPECT_NEAR(m->ValorFactor[2][0], 166.667f, 1e-3);
    // The limit of 100 applies to the score only; ValorFactor keeps the raw 166.67.
    EXPECT_EQ(m->PuntuacionL, 100.0f);
    EXPECT_NEAR(m->PuntuacionF, 2.5f * 100 / 15, 1e-4);
    // 100 - 16.67 is 83.33, kept as a whole number.
    EXPECT_EQ(m->Diferencia, 83.0f);
    EXPECT_GT(m->P1, m->PX);
}
