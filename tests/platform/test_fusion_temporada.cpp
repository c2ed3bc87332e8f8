// A newer copy of a season's files with what the player typed carried in:
// results bases result by result, matchday files by their flags.
#include "platform/FusionTemporada.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brovena;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A Quiniela results base: one record a matchday (its league flag, as 'L' 1
// or 'V' 0, then 16 results), and the 17 virtual flags (v, each byte).
Bytes BaseQuiniela(const std::vector<std::string>& jornadas, std::uint8_t v = 0)
{
    Bytes b{std::uint8_t(jornadas.size())};
    for (const std::string& j : jornadas) {
        b.push_back(j[0] == 'L' ? 1 : 0);
        b.insert(b.end(), j.begin() + 1, j.end());
    }
    b.insert(b.end(), 17, v);
    return b;
}

// A Quinigol base: seven pairs a matchday, the first not a result.
Bytes BaseQuiniGol(const std::vector<std::string>& jornadas)
{
    Bytes b{std::uint8_t(jornadas.size())};
    for (const std::string& j : jornadas)
        b.insert(b.end(), j.begin(), j.end());
    return b;
}

} // namespace

TEST(FusionTemporada, AResultsBaseKeepsWhatThePlayerTypedAndTakesTheRest)
{
    //                              1 to 14         Pleno
    const std::string a = "Labcabcabcabcab" "12", b = "Lnnnnnnnnnnnnnn" "nn";
    struct Caso {
        const char* nombre;
        bool con_llegada;
        std::vector<std::string> llegada, jugador, nueva, esperada;
        std::uint8_t virtual_nueva = 0;
    };
    const Caso casos[] = {
        // Match 2 typed over what came, and match 5 of matchday 2 over an
        // unknown result; the newer copy changed match 3, the Pleno and the
        // virtual flags, and knows match 5 now.
        {"with the copy that came", true, {a, b},
         {"Laacabcabcabcab" "12", "Lnnnnannnnnnnnn" "nn"},
         {"Labaabcabcabcab" "31", "Lnnnncnnnnnnnnn" "nn"},
         {"Laaaabcabcabcab" "31", "Lnnnnannnnnnnnn" "nn"}, 1},
        // What the player's copy holds as it came is the newer copy's, even
        // where the player's copy knows a result the newer one has not.
        {"a result that came and went", true, {a}, {a}, {b}, {b}},
        // Without it: a known result the newer copy does not hold is typed;
        // an unknown one takes the newer copy's.
        {"without it", false, {}, {"Laaaabcnnnnnnnn" "nn"}, {"Labcabcabcabcab" "12"}, {"Laaaabcabcabcab" "12"}},
        // A matchday the newer copy does not hold stays the player's; the
        // newer copy's league flag counts.
        {"more matchdays", true, {a}, {a, "Vabcnnnnnnnnnnn" "nn"}, {"Vbbcabcabcabcab" "12"},
         {"Vbbcabcabcabcab" "12", "Vabcnnnnnnnnnnn" "nn"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Bytes llegada = BaseQuiniela(c.llegada);
        const auto r = FundirArchivo(TipoFundible::ResultadosQuiniela, c.con_llegada ? &llegada : nullptr,
                                     BaseQuiniela(c.jugador), BaseQuiniela(c.nueva, c.virtual_nueva));
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, BaseQuiniela(c.esperada, c.virtual_nueva));
    }

    // Quinigol: the first pair of a record is not a result.
    const Bytes llegada = BaseQuiniGol({"xx001122330011"});
    const auto r = FundirArchivo(TipoFundible::ResultadosQuiniGol, &llegada, BaseQuiniGol({"yy301122330011"}),
                                 BaseQuiniGol({"zz002222330011"}));
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, BaseQuiniGol({"zz302222330011"}));
}

TEST(FusionTemporada, AMatchdayFileKeepsThePlayersOtherCompetitionFlags)
{
    struct Caso {
        TipoFundible tipo;
        std::size_t tamano, banderas;
    };
    for (const Caso& c : {Caso{TipoFundible::JornadaQuiniela, 1279, 1245}, Caso{TipoFundible::JornadaQuiniGol, 874, 844}}) {
        SCOPED_TRACE(c.tamano);
        // The same clubs in both copies; every other byte differs.
        const std::size_t fila = c.tipo == TipoFundible::JornadaQuiniela ? 83 : 140;
        Bytes jugador(c.tamano, 1), nueva(c.tamano, 2);
        for (std::size_t f = 0; f + fila <= c.banderas; f += fila)
            std::copy_n(jugador.begin() + std::ptrdiff_t(f + 1), 32, nueva.begin() + std::ptrdiff_t(f + 1));
        jugador[c.banderas] = 9;
        jugador[c.banderas + 29] = 8;
        Bytes esperada = nueva;
        std::copy_n(jugador.begin() + std::ptrdiff_t(c.banderas), 30, esperada.begin() + std::ptrdiff_t(c.banderas));
        EXPECT_EQ(FundirArchivo(c.tipo, nullptr, jugador, nueva), esperada);
        nueva.pop_back();
        EXPECT_FALSE(FundirArchivo(c.tipo, nullptr, jugador, nueva)) << "a copy of another size";
    }
}

TEST(FusionTemporada, NothingWhereTheNewerCopyIsNotOfItsLayout)
{
    const Bytes base = BaseQuiniela({"Labcabcabcabcab" "12"});
    Bytes corta = base;
    corta.resize(10); // states a record it lacks
    const Bytes texto = {'h', 'o', 'l', 'a'};
    EXPECT_FALSE(FundirArchivo(TipoFundible::ResultadosQuiniela, nullptr, base, Bytes{}));
    EXPECT_FALSE(FundirArchivo(TipoFundible::ResultadosQuiniela, nullptr, base, corta));
    EXPECT_FALSE(FundirArchivo(TipoFundible::ResultadosQuiniela, &corta, base, base));
    EXPECT_FALSE(FundirArchivo(TipoFundible::ResultadosQuiniela, nullptr, base, texto));
    EXPECT_FALSE(FundirArchivo(TipoFundible::Ninguno, nullptr, base, base));
}

// The player's copy damaged: what reads of it is carried (the result typed
// in matchday 1), and the newer copy's results stand wherever it holds none,
// with the damage told; a whole copy is told of nothing.
TEST(FusionTemporada, ADamagedCopyOfThePlayersLosesNoneOfTheNewerResults)
{
    // Quiniela: three matchdays as they came; the player typed match 2 of
    // matchday 1; the newer copy corrected matchdays 2 and 3.
    const std::string q = "Labcabcabcabcab" "12";
    const Bytes llegadaQ = BaseQuiniela({q, q, q});
    const Bytes jugadorQ = BaseQuiniela({"Laacabcabcabcab" "12", q, q});
    const Bytes nuevaQ = BaseQuiniela({q, "Lcccabcabcabcab" "33", "Lbbbabcabcabcab" "00"}, 1);
    const Bytes conTecleoQ = BaseQuiniela({"Laacabcabcabcab" "12", "Lcccabcabcabcab" "33", "Lbbbabcabcabcab" "00"}, 1);
    // Quinigol: twelve matchdays as they came; the player typed match 1 of
    // matchday 1; the newer copy knows every result of matchdays 11 and 12.
    std::vector<std::string> g(12, "nn001122330011"), gn = g, gt = g;
    gn[10] = gn[11] = "nn332211003322";
    gt[0] = "nn301122330011";
    std::vector<std::string> gnt = gn;
    gnt[0] = gt[0];
    const Bytes llegadaG = BaseQuiniGol(g), jugadorG = BaseQuiniGol(gt), nuevaG = BaseQuiniGol(gn),
                conTecleoG = BaseQuiniGol(gnt);

    auto cortar = [](Bytes b, std::size_t n) {
        b.resize(n);
        return b;
    };
    auto cuenta = [](Bytes b, std::uint8_t n) {
        b[0] = n;
        return b;
    };
    auto basura = [](Bytes b, std::size_t desde, std::size_t n) {
        std::fill_n(b.begin() + std::ptrdiff_t(desde), n, std::uint8_t('z'));
        return b;
    };
    struct Caso {
        const char* nombre;
        bool quiniela;
        Bytes jugador;
        bool tecleo;  // the typed result reads
        bool danada;
    };
    const Caso casos[] = {
        {"Quiniela whole", true, jugadorQ, true, false},
        {"Quiniela without its virtual flags", true, cortar(jugadorQ, 52), true, false},
        {"Quiniela cut in its flags", true, cortar(jugadorQ, 60), true, true},
        {"Quiniela cut in matchday 3", true, cortar(jugadorQ, 40), true, true},
        {"Quiniela cut in matchday 2", true, cortar(jugadorQ, 25), true, true},
        {"Quiniela cut in matchday 1", true, cortar(jugadorQ, 9), false, true},
        {"Quiniela of one byte", true, cortar(jugadorQ, 1), false, true},
        {"Quiniela empty", true, Bytes{}, false, true},
        {"Quiniela with a lower count", true, cuenta(jugadorQ, 1), true, true},
        {"Quiniela with a higher count", true, cuenta(jugadorQ, 5), true, true},
        {"Quiniela with a count past 99", true, cuenta(jugadorQ, 200), true, true},
        {"Quiniela with garbage in matchday 1", true, basura(jugadorQ, 3, 4), false, true},
        {"Quiniela with garbage in matchday 3", true, basura(jugadorQ, 40, 3), true, true},
        {"Quinigol whole", false, jugadorG, true, false},
        {"Quinigol cut at 150 bytes", false, cortar(jugadorG, 150), true, true},
        {"Quinigol cut at 141 bytes", false, cortar(jugadorG, 141), true, true},
        {"Quinigol cut in matchday 1", false, cortar(jugadorG, 10), false, true},
        {"Quinigol with a lower count", false, cuenta(jugadorG, 10), true, true},
        {"Quinigol with a higher count", false, cuenta(jugadorG, 13), true, true},
        {"Quinigol with garbage in matchday 12", false, basura(jugadorG, 1 + 14 * 11 + 4, 2), true, true},
        {"Quinigol with garbage in matchday 1", false, basura(jugadorG, 3, 2), false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        InformeFusion informe;
        const auto r = FundirArchivo(c.quiniela ? TipoFundible::ResultadosQuiniela : TipoFundible::ResultadosQuiniGol,
                                     c.quiniela ? &llegadaQ : &llegadaG, c.jugador, c.quiniela ? nuevaQ : nuevaG,
                                     nullptr, &informe);
        ASSERT_TRUE(r);
        const Bytes& esperada = c.quiniela ? (c.tecleo ? conTecleoQ : nuevaQ) : (c.tecleo ? conTecleoG : nuevaG);
        EXPECT_EQ(*r, esperada);
        EXPECT_EQ(informe.danada, c.danada);
        EXPECT_TRUE(informe.sin_lugar.empty());
    }
}

namespace {

// A Quiniela matchday file (83-byte rows) or a Quinigol one (140), the clubs
// of each match, and the 30 other-competition flags (flags[i] for slot i + 1).
Bytes Jornada(bool quiniela, const std::vector<std::pair<std::string, std::string>>& partidos,
              const std::vector<std::uint8_t>& flags = {})
{
    const std::size_t fila = quiniela ? 83 : 140, banderas = quiniela ? 1245 : 844;
    Bytes b(quiniela ? 1279 : 874, 0);
    for (std::size_t m = 0; m < partidos.size(); ++m) {
        std::copy(partidos[m].first.begin(), partidos[m].first.end(), b.begin() + std::ptrdiff_t(fila * m + 1));
        std::copy(partidos[m].second.begin(), partidos[m].second.end(), b.begin() + std::ptrdiff_t(fila * m + 17));
    }
    std::copy(flags.begin(), flags.end(), b.begin() + std::ptrdiff_t(banderas));
    return b;
}

} // namespace

// The newer matchday file swaps matches 1 and 2 and drops match 3: what the
// player typed for a match, and the flags the player set for its clubs, go
// where the newer file names its clubs; what has nowhere to go is told.
TEST(FusionTemporada, WhatThePlayerTypedFollowsItsMatchNotItsPlace)
{
    const std::pair<std::string, std::string> a{"LEVANTE", "SEVILLA"}, b{"BARCELONA", "REAL MADRID"},
        c{"BETIS", "CELTA"}, d{"GIRONA", "OSASUNA"};
    for (bool quiniela : {true, false}) {
        SCOPED_TRACE(quiniela ? "Quiniela" : "Quinigol");
        const Bytes antes = Jornada(quiniela, {a, b, c}, {1, 0, 0, 1, 1, 1});
        const Bytes despues = Jornada(quiniela, {b, a, d});
        const auto plazas = PlazasPartidos(quiniela, antes, despues);
        ASSERT_TRUE(plazas);
        EXPECT_EQ(plazas->plaza[1], 2);
        EXPECT_EQ(plazas->plaza[2], 1);
        EXPECT_EQ(plazas->plaza[3], 0);

        // The flags: match 1's to slots 3-4, match 2's to 1-2; match 3's lost, and told.
        InformeFusion informe;
        const auto j = FundirArchivo(quiniela ? TipoFundible::JornadaQuiniela : TipoFundible::JornadaQuiniGol,
                                     nullptr, antes, despues, nullptr, &informe);
        ASSERT_TRUE(j);
        EXPECT_EQ(*j, Jornada(quiniela, {b, a, d}, {0, 1, 1, 0, 0, 0}));
        ASSERT_EQ(informe.sin_lugar.size(), 1u);
        EXPECT_EQ(informe.sin_lugar[0].local, "BETIS");
        EXPECT_TRUE(informe.sin_lugar[0].bandera);

        // The results of matchday 1: a "1" typed for LEVANTE - SEVILLA and a
        // result typed for BETIS - CELTA, over what came (nothing known).
        const PlazasTemporada temporada{{1, *plazas}};
        const std::string nada = quiniela ? "L" + std::string(16, 'n') : std::string(14, 'n');
        std::string tecleada = nada, esperada = nada;
        if (quiniela) {
            tecleada[1] = 'a';
            tecleada[3] = 'b';
            esperada[2] = 'a';
        } else {
            tecleada.replace(2, 2, "10").replace(6, 2, "21");
            esperada.replace(4, 2, "10");
        }
        const Bytes vino = quiniela ? BaseQuiniela({nada}) : BaseQuiniGol({nada});
        InformeFusion informe_base;
        const auto r = FundirArchivo(quiniela ? TipoFundible::ResultadosQuiniela : TipoFundible::ResultadosQuiniGol,
                                     &vino, quiniela ? BaseQuiniela({tecleada}) : BaseQuiniGol({tecleada}), vino,
                                     &temporada, &informe_base);
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, quiniela ? BaseQuiniela({esperada}) : BaseQuiniGol({esperada}));
        ASSERT_EQ(informe_base.sin_lugar.size(), 1u);
        EXPECT_EQ(informe_base.sin_lugar[0].jornada, 1);
        EXPECT_EQ(informe_base.sin_lugar[0].visitante, "CELTA");
        EXPECT_FALSE(informe_base.sin_lugar[0].bandera);
        EXPECT_FALSE(informe_base.danada);
    }
}
TEST(FusionTemporada, TheKindComesFromTheName)
{
    struct Caso {
        const char* nombre;
        TipoFundible tipo;
    };
    const Caso casos[] = {
        {"Dat/T25/BDQui25.prq", TipoFundible::ResultadosQuiniela},
        {"BDQuiG25.prq", TipoFundible::ResultadosQuiniGol},
        {"Dat/T25/Qu2507.prq", TipoFundible::JornadaQuiniela},
        {"QuG2507.prq", TipoFundible::JornadaQuiniGol},
        {"Qu2507S01.prq", TipoFundible::Ninguno},
        {"QuG2507M01.prq", TipoFundible::Ninguno},
        {"BDQui25.prq.tmp", TipoFundible::Ninguno},
        {"Temp125.prq", TipoFundible::Ninguno},
        {"BDQuiXX.prq", TipoFundible::Ninguno},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TipoArchivoFundible(c.nombre), c.tipo) << c.nombre;
}
