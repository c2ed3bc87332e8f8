// The percentage sources read when the cover editor opens: each reader over
// the bytes of its file, and what the opening makes of them (flags, ticks,
// the count of sources, the files consumed).
#include "FixturasEditor.h"

#include "editor/common/FuentesPorcentajes.h"
#include "platform/XmlServicio.h"

#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

using Fila = std::array<std::int16_t, 4>;

// The cases share one file, so case i is read back as match i + 1 and a wrong row points at its
// own rule. The rows fit shares cut to whole percents, with a share of 0 raised to 1 at the cost
// of the largest: 199 of 200 is 99.5, taken as 99, and two zeros turn it into 97, 1, 1. Tied
// leaders each give one up, so 0, 5, 5 ends as 1, 49, 49 and adds up to 99, not 100.
TEST(FuentesUsuarios, VotesGiveSharesByTheirRules)
{
    struct Caso {
        std::array<long long, 3> votos;
        Fila esperado;
    } const casos[] = {
        {{10, 0, 0}, {98, 1, 1, 0}},   {{0, 10, 0}, {1, 98, 1, 0}},  {{0, 0, 10}, {1, 1, 98, 0}},
        {{1, 0, 1}, {49, 1, 49, 0}},   {{199, 0, 1}, {97, 1, 1, 0}}, {{7, 2, 1}, {70, 20, 10, 0}},
        {{1, 1, 1}, {33, 33, 33, 0}},  {{0, 5, 5}, {1, 49, 49, 0}},  {{0, 6, 4}, {1, 59, 40, 0}},
        {{0, 0, 0}, {50, 30, 20, 0}},
        // Totals beyond 16 bits.
        {{40000, 30000, 30000}, {40, 30, 30, 0}},
    };
    std::vector<std::array<long long, 3>> votos;
    for (const Caso& c : casos)
        votos.push_back(c.votos);
    const auto l = LeerPorcentajesUsuarios(XmlUsuarios(321, votos));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->NumUsuarios, 321);
    // The tenth case has no votes and gets the 50, 30, 20 default, which doesn't clear the flag
    // while other matches have votes.
    EXPECT_TRUE(l->hayVotos);
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(l->tabla[i + 1], casos[i].esperado) << "match " << i + 1;
}

TEST(FuentesUsuarios, PlenoSidesAndTheirSuggestedClass)
{
    // The 16 counts are a 4 by 4 grid indexed by 4 * home + away, with M as class 3. Each side's
    // share sums over the other side: all 40 votes have home 0, while away splits 30 to 10, giving
    // 75 and 25.
    std::array<long long, 16> pleno{};
    pleno[4 * 0 + 2] = 30; // home 0, away 2
    pleno[4 * 0 + 3] = 10; // home 0, away M
    auto l = LeerPorcentajesUsuarios(XmlUsuarios(5, {{1, 1, 1}}, pleno));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->tabla[15], (Fila{99, 0, 0, 1})) << "100 becomes 99, M takes the rest";
    EXPECT_EQ(l->plenoL, 0);
    EXPECT_EQ(l->tabla[16], (Fila{0, 0, 75, 25}));
    EXPECT_EQ(l->plenoF, 2);

    // With every vote on M for both sides, the first three shares are 0 and the rest that M takes
    // is the full 100, so the cut to 99 doesn't apply to it.
    pleno = {};
    pleno[4 * 3 + 3] = 7;
    l = LeerPorcentajesUsuarios(XmlUsuarios(5, {{1, 1, 1}}, pleno));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->tabla[15], (Fila{0, 0, 0, 100}));
    EXPECT_EQ(l->plenoL, 3);

    // Classes run from 0 to 3, so 4 can stand for no class. The away row stays at zeros, unlike a
    // match without votes, which gets default shares.
    l = LeerPorcentajesUsuarios(XmlUsuarios(5, {{1, 1, 1}}));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->plenoL, 4) << "no Pleno votes, no suggestion";
    EXPECT_EQ(l->tabla[16], (Fila{0, 0, 0, 0}));
}

// A file without votes still reads successfully and its rows hold the defaults, so a caller has to
// check hayVotos as well as the result before offering the source.
TEST(FuentesUsuarios, AllVotesZeroIsNoData)
{
    const auto l = LeerPorcentajesUsuarios(XmlUsuarios(12, {}));
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->hayVotos);
    EXPECT_EQ(l->tabla[3], (Fila{50, 30, 20, 0}));
}

TEST(FuentesUsuarios, FilesThatDoNotReadGiveNothing)
{
    std::string corto = XmlUsuarios(5, {{1, 1, 1}});
    corto.erase(corto.rfind("<R>"), 9); // 15 Pleno counts: 17 children
    // One bad value refuses the whole file, not just its match. A user count of 40000 is refused
    // here although vote totals of that size are accepted.
    const std::string textos[] = {
        "",
        "not xml at all",
        corto,
        XmlUsuarios(5, {{1, -1, 1}}),
        XmlUsuarios(-3, {{1, 1, 1}}),
        XmlUsuarios(40000, {{1, 1, 1}}),
        [] {
            // Digits followed by a letter must fail instead of being read as 1. If the fixture
            // stopped writing this element, find would return npos and replace would throw, so the
            // case can't pass unnoticed.
            std::string x = XmlUsuarios(5, {{1, 1, 1}});
            x.replace(x.find("<U>1</U>"), 8, "<U>1a</U>");
            return x;
        }(),
    };
    for (const std::string& t : textos)
        EXPECT_FALSE(LeerPorcentajesUsuarios(t)) << t.substr(0, 60);
}

TEST(XmlDelServicio, ReadsByPositionAndFetchesNothingOutside)
{
    const auto d = LeerXmlServicio("<a> <b>1</b>\n<c><d> 2 </d></c></a>");
    ASSERT_TRUE(d);
    // The space and the line feed between elements don't count as children, which keeps positions
    // stable however the file is laid out. The size is asserted first because the next lines index
    // into it.
    ASSERT_EQ(d->hijos.size(), 2u);
    EXPECT_EQ(LeerEnteroXml(d->hijos[0].texto), 1);
    // Blanks around a number are accepted, so " 2 " reads as 2.
    EXPECT_EQ(LeerEnteroXml(d->Hijo(1)->Hijo(0)->texto), 2);
    EXPECT_EQ(d->Hijo(2), nullptr);

    // A hundred nested elements, all properly closed, so it is the depth that gets this text
    // refused and not its syntax.
    std::string profundo;
    for (int i = 0; i < 100; ++i)
        profundo += "<a>";
    for (int i = 0; i < 100; ++i)
        profundo += "</a>";
    const std::string refusados[] = {
        "<!DOCTYPE a [<!ENTITY e \"xxxxxxxxxx\">]><a>&e;&e;</a>",
        "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>",
        "<a>&nodeclarada;</a>",
        profundo,
        "<a></a><b></b>",
    };
    for (const auto& r : refusados)
        EXPECT_FALSE(LeerXmlServicio(r)) << r.substr(0, 50);
    // The entities predefined by XML need no declaration and must still be read.
    EXPECT_TRUE(LeerXmlServicio("<a>&amp;&lt;</a>"));
}

TEST(FuentesCuotas, OddsTextsAndBothExcessRules)
{
    // The texts show where reading a bookmaker stops: the odds that fail are still stored, and
    // those after them stay empty, as in 2, abc and then nothing. A missing first price is stored
    // as 0. The point becomes a comma, and 10.50 shortens to 10,5 while 3.40 keeps its last zero.
    struct Caso {
        std::vector<OddsCasa> casas;
        Fila esperado;
        OddsCasa textos; // of the first bookmaker
    } const casos[] = {
        // 54, 29, 22: excess 5, one off each: 53, 28, 21; alone: 53, 28, 19.
        {{{"1.85", "3.40", "4.50"}}, {53, 28, 19, 0}, {"1,85", "3,40", "4,50"}},
        {{{"1,85", "3,40", "4,50"}}, {53, 28, 19, 0}, {"1,85", "3,40", "4,50"}},
        {{{"10.50", "3.40", "1.25"}}, {3, 23, 74, 0}, {"10,5", "3,40", "1,25"}},
        // No odds, odds that are no number, zero, or 1.0 and below: no quote.
        {{{"-", "3.40", "4.50"}}, {0, 0, 0, 0}, {"0", "", ""}},
        {{{"", "3", "4"}}, {0, 0, 0, 0}, {"0", "", ""}},
        {{{"2", "abc", "4"}}, {0, 0, 0, 0}, {"2", "abc", ""}},
        {{{"0.00", "3", "4"}}, {0, 0, 0, 0}, {"0,00", "", ""}},
        {{{"1.0", "3", "4"}}, {0, 0, 0, 0}, {"1,0", "", ""}},
        {{{"0.5", "3", "4"}}, {0, 0, 0, 0}, {"0,5", "", ""}},
        // 50/30/21 and 51/28/21 average to 50/29/21, already 100.
        {{{"2.0", "3.33", "4.76"}, {"1.96", "3.57", "4.76"}}, {50, 29, 21, 0}, {"2,0", "3,33", "4,76"}},
        // A bookmaker without odds is left out of the average.
        {{{"-", "-", "-"}, {"2.0", "4.0", "4.0"}}, {50, 25, 25, 0}, {"0", "", ""}},
    };
    std::vector<std::vector<OddsCasa>> partidos;
    for (const Caso& c : casos)
        partidos.push_back(c.casas);
    const auto l = LeerCuotas(XmlCuotas(partidos));
    ASSERT_TRUE(l);
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        EXPECT_EQ(l->tabla[i + 1], casos[i].esperado) << "match " << i + 1;
        // Bookmakers are numbered from 1 in textos, as matches are, while the three outcomes count
        // from 0.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(l->textos[i + 1][1][std::size_t(k)], casos[i].textos[std::size_t(k)]) << i + 1 << "/" << k;
    }
    EXPECT_EQ(l->tabla[15], (Fila{0, 0, 0, 0})) << "a match no bookmaker quotes";
    EXPECT_EQ(l->tabla[16], (Fila{0, 0, 0, 0}));
}

TEST(FuentesCuotas, ShortOrBrokenFilesGiveNothing)
{
    // Fourteen matches are too few, since the file has to reach the Pleno match as well.
    EXPECT_FALSE(LeerCuotas(XmlCuotas({}, 14)));
    EXPECT_FALSE(LeerCuotas("<Cuotas><Partido><C><a>2</a></C></Partido></Cuotas>"));
    EXPECT_FALSE(LeerCuotas("<Cuotas>"));
    EXPECT_TRUE(LeerCuotas(XmlCuotas({}, 16))) << "further matches are ignored";
}

TEST(FuentesLae, LinesValuesAndFailures)
{
    // The first 42 values are three per match for matches 1 to 14, then come four for the home
    // side and four for the away side. The rising odd numbers make a shifted read visible: match
    // 14 starts at index 39 and must give 79, 81, 83.
    std::vector<int> v(50);
    for (int i = 0; i < 50; ++i)
        v[std::size_t(i)] = i * 2 + 1;
    // 100 is the highest value accepted, and its three digits are what the replace calls below
    // overwrite.
    v[0] = 100;
    v[42] = 10, v[43] = 60, v[44] = 20, v[45] = 10; // home: class 1
    v[46] = 25, v[47] = 25, v[48] = 25, v[49] = 25; // away: ties go to class 0
    for (const char* fin : {"\n", "\r\n", " \n"}) {
        const auto l = LeerPorcentajesLae(TextoLae(v, fin));
        ASSERT_TRUE(l) << "line end " << int(fin[0]);
        EXPECT_EQ(l->tabla[1], (Fila{100, 3, 5, 0}));
        EXPECT_EQ(l->tabla[14], (Fila{79, 81, 83, 0}));
        EXPECT_EQ(l->tabla[15], (Fila{10, 60, 20, 10}));
        EXPECT_EQ(l->plenoL, 1);
        EXPECT_EQ(l->plenoF, 0);
    }
    std::vector<int> corto(v.begin(), v.end() - 1);
    std::vector<int> alto = v;
    // One above the limit, in an otherwise good file.
    alto[7] = 101;
    // Besides the short and the high lists, these spoil the first line: a letter inside the
    // number, a negative value, and an empty line left by replacing the 100 and its line feed.
    const std::string malos[] = {TextoLae(corto), TextoLae(alto), TextoLae(v).replace(0, 3, "1x0"),
                                 TextoLae(v).replace(0, 3, "-10"), "", TextoLae(v).replace(0, 4, "\n")};
    for (const auto& t : malos)
        EXPECT_FALSE(LeerPorcentajesLae(t)) << t.substr(0, 12);
    const auto sinFin = TextoLae(v).substr(0, TextoLae(v).size() - 1);
    EXPECT_TRUE(LeerPorcentajesLae(sinFin)) << "the last line needs no line feed";
}

// The values are replaced in place by their class: 70 and above becomes 75, above 20 becomes 50,
// and anything else except 0 becomes 10, even -3. Exactly 0 stays 0 and means no forecast. The
// result tells whether there is any confidence at all, and element 0 is left out.
TEST(FuentesPropias, ConfidenceClasses)
{
    std::array<float, 17> c{};
    const std::pair<float, float> casos[] = {{70.0f, 75.0f}, {100.0f, 75.0f}, {69.9f, 50.0f}, {20.5f, 50.0f},
                                             {20.0f, 10.0f}, {0.5f, 10.0f},   {-3.0f, 10.0f}, {0.0f, 0.0f}};
    for (std::size_t i = 0; i < std::size(casos); ++i)
        c[i + 1] = casos[i].first;
    EXPECT_TRUE(ClasificarConfianza(c.data()));
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(c[i + 1], casos[i].second) << casos[i].first;
    std::array<float, 17> ceros{};
    EXPECT_FALSE(ClasificarConfianza(ceros.data()));
}

// ------------------------------------------------------------ the opening

using AperturaFuentes = ConEditor;

TEST_F(AperturaFuentes, AllFourSourcesAreCountedTickedAndConsumed)
{
    // Each source suggests a different home class, users 1, LAE 2 and the own forecast 3, so the
    // final value tells which one won.
    std::array<long long, 16> pleno{};
    pleno[4 * 1 + 2] = 3;
    Temporal("BDPrUsers.xml", XmlUsuarios(8, {{5, 3, 2}}, pleno));
    Temporal("Cuotas.xml", XmlCuotas({{{"2", "3", "4"}}}));
    std::vector<int> lae(50, 30);
    lae[42] = 10, lae[43] = 10, lae[44] = 70, lae[45] = 10; // home 2
    Temporal("ArchP.txt", TextoLae(lae));
    propias.confianza[3] = 55.0f;
    propias.pleno = {3, 0, 1, 1};
    const auto e = AbrirCubrir();
    EXPECT_EQ(e->NumFuentes, 4);
    EXPECT_EQ(e->NumUsuarios, 8);
    EXPECT_TRUE(e->CuotasLeidas);
    EXPECT_TRUE(e->LaeLeido);
    for (const char* n : {"CBV", "CLAE", "CCuot", "CUser"}) {
        EXPECT_TRUE(e->C(n).habilitado) << n;
        EXPECT_TRUE(e->C(n).marcado) << n;
    }
    for (const char* n : {"LBV", "LLAE", "LCuot", "LUser"})
        EXPECT_EQ(e->C(n).colorFuente, kColorMarino) << n;
    for (const char* n : {"BtPrBV", "BtLae", "BtPrCuot", "BtPUsers", "BtInter"})
        EXPECT_TRUE(e->C(n).habilitado) << n;
    for (const char* n : {"BDPrUsers.xml", "Cuotas.xml", "ArchP.txt"})
        EXPECT_FALSE(EnTemporal(n)) << n;
    // The opening classifies the caller's own table in place, so 55 has become 50 here.
    EXPECT_EQ(propias.confianza[3], 50.0f);
    EXPECT_EQ(e->PlenoProbableL, 3) << "the own forecast's first pair wins";
    EXPECT_EQ(e->PlenoProbableF, 0);
    EXPECT_EQ(e->FuenteEnUso, FuentePropia);
    EXPECT_EQ(e->C("BtPrAct").sugerencia, "Asignar signos pronosticos Brovena");
}

TEST_F(AperturaFuentes, SourcesThatDoNotReadAreNotOffered)
{
    // The file names 8 users, yet the count stays 0 below because a source without votes is
    // dropped as a whole.
    Temporal("BDPrUsers.xml", XmlUsuarios(8, {}));   // votes all zero
    Temporal("Cuotas.xml", XmlCuotas({}, 3));        // short
    Temporal("ArchP.txt", TextoLae({1, 2, 3}));      // short
    const auto e = AbrirCubrir();
    EXPECT_EQ(e->NumFuentes, 0);
    EXPECT_EQ(e->NumUsuarios, 0);
    EXPECT_FALSE(e->CuotasLeidas);
    EXPECT_FALSE(e->LaeLeido);
    for (const char* n : {"CBV", "CLAE", "CCuot", "CUser"}) {
        EXPECT_FALSE(e->C(n).habilitado) << n;
        EXPECT_FALSE(e->C(n).marcado) << n;
    }
    for (const char* n : {"BtPrBV", "BtLae", "BtPrCuot", "BtPUsers", "BtInter", "BtPrAct"})
        EXPECT_FALSE(e->C(n).habilitado) << n;
    EXPECT_EQ(e->C("Shape18").colorPluma, kColorPlata);
    EXPECT_EQ(e->PorcentLAE[1], (Fila{0, 0, 0, 0}));
    for (const char* n : {"BDPrUsers.xml", "Cuotas.xml", "ArchP.txt"})
        EXPECT_FALSE(EnTemporal(n)) << n << " is consumed all the same";
    // Unreadable sources are dropped silently, without a message to the user.
    EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST_F(AperturaFuentes, ThePlenoSuggestionOfTheLastSourceRead)
{
    std::array<long long, 16> pleno{};
    pleno[4 * 1 + 2] = 3; // users: home 1, away 2
    Temporal("BDPrUsers.xml", XmlUsuarios(8, {{5, 3, 2}}, pleno));
    auto e = AbrirCubrir();
    EXPECT_EQ(e->PlenoProbableL, 1);
    EXPECT_EQ(e->PlenoProbableF, 2);
    EXPECT_EQ(e->FuenteEnUso, FuenteUsuarios) << "the only source";
    // Sincronia compares sources, so its button stays off with one source and comes on with two,
    // as the second opening shows.
    EXPECT_FALSE(e->C("BtInter").habilitado);

    std::vector<int> lae(50, 30);
    lae[46] = 0, lae[47] = 0, lae[48] = 0, lae[49] = 0; // away side without data
    // The first opening consumed this file, so it has to be written again.
    Temporal("BDPrUsers.xml", XmlUsuarios(8, {{5, 3, 2}}, pleno));
    Temporal("ArchP.txt", TextoLae(lae));
    // A 4 in the first pair means no class, so the second pair is used. It wins over the LAE and
    // users' suggestions even though the own forecast, lacking confidence, isn't counted as a
    // source.
    propias.pleno = {4, 4, 2, 3}; // the second pair only
    e = AbrirCubrir();
    EXPECT_EQ(e->PlenoProbableL, 2);
    EXPECT_EQ(e->PlenoProbableF, 3);
    EXPECT_EQ(e->FuenteEnUso, FuenteLae) << "own forecast without any confidence is not offered";
    EXPECT_EQ(e->NumFuentes, 2);
    EXPECT_TRUE(e->C("BtInter").habilitado);
}

} // namespace
