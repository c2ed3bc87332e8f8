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
        Bytes jugador(c.tamano, 1), nueva(c.tamano, 2);
        jugador[c.banderas] = 9;
        jugador[c.banderas + 29] = 8;
        Bytes esperada = nueva;
        std::copy_n(jugador.begin() + std::ptrdiff_t(c.banderas), 30, esperada.begin() + std::ptrdiff_t(c.banderas));
        EXPECT_EQ(FundirArchivo(c.tipo, nullptr, jugador, nueva), esperada);
        nueva.pop_back();
        EXPECT_FALSE(FundirArchivo(c.tipo, nullptr, jugador, nueva)) << "a copy of another size";
    }
}

TEST(FusionTemporada, NothingWhereACopyIsNotOfItsLayout)
{
    const Bytes base = BaseQuiniela({"Labcabcabcabcab" "12"});
    Bytes corta = base;
    corta.resize(10); // states a record it lacks
    const Bytes texto = {'h', 'o', 'l', 'a'};
    EXPECT_FALSE(FundirArchivo(TipoFundible::ResultadosQuiniela, nullptr, corta, base));
    EXPECT_FALSE(FundirArchivo(TipoFundible::ResultadosQuiniela, nullptr, base, Bytes{}));
    EXPECT_FALSE(FundirArchivo(TipoFundible::ResultadosQuiniela, &corta, base, base));
    EXPECT_FALSE(FundirArchivo(TipoFundible::ResultadosQuiniela, nullptr, texto, base));
    EXPECT_FALSE(FundirArchivo(TipoFundible::Ninguno, nullptr, base, base));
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
