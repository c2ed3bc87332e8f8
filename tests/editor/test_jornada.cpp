// Loading the matchday into the editor: the rows' captions, the saved bets,
// the active source's percentages and the automatic system's orders, and in
// scrutiny mode the results looked up in the season data.
#include "FixturasEditor.h"

#include "model/Clasebdequipos.h"
#include "model/Clasebdotrorneos.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasetemporada.h"
#include "support/FixturaTemporada.h"
#include "platform/Texto.h"

#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Writes season files into a temporary folder and opens editors on season 15, matchday 7, whose
// file is Qu1507.prq.
class CargaJornada : public ConEditor {
protected:
    void Jornada(const std::vector<FilaJornada>& filas) { entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(filas)); }
    // The content is filler: loading is expected to go by the file names, where the letter gives
    // the type.
    void Guardadas(const std::vector<std::string>& nombres)
    {
        for (const auto& n : nombres)
            entorno.Escribir("Dat/T15/" + n, std::string(10, 'x'));
    }
    // The full opening: CrearVer sets season, matchday and mode, and FormShow then loads and
    // shows.
    std::unique_ptr<NucleoCubrirQuin> Abrir(std::uint8_t modo)
    {
        auto n = std::make_unique<NucleoCubrirQuin>();
        n->CrearVer(15, 7, modo, 500, 100);
        n->FormShow();
        return n;
    }
    // Only the loading (the opening of scrutiny clears the results state
    // afterwards, for the results entry to rebuild it).
    std::unique_ptr<NucleoCubrirQuin> Cargar(std::uint8_t modo)
    {
        auto n = std::make_unique<NucleoCubrirQuin>();
        n->CrearVer(15, 7, modo, 500, 100);
        // Calls the loading step directly in place of FormShow, so the results it found can still
        // be read.
        n->CargarJornada();
        return n;
    }
};

// The width is counted in characters and not in bytes, and a caption that is too long is left
// whole.
TEST_F(CargaJornada, RowCaptionsArePaddedWithDotsTo29Characters)
{
    auto filas = FilasSimples();
    // Sevilla-Betis has 13 characters, so 16 dots bring it to 29.
    filas[0] = {"Sevilla", "Betis"};
    filas[1] = {"M\xE1laga", "C\xE1" "diz"};                    // CP1252 on disk
    // The literal is split because d is a hexadecimal digit and would otherwise be read as part of
    // the escape. In UTF-8 the caption has 14 bytes but 12 characters, hence 17 dots.
    filas[2] = {"Internazionale", "Borussia Dortm"};          // 29 with the dash
    filas[3] = {"Internazionale", "BorussiaDortmun"};         // 30
    // One character over the width: no dots are added and nothing is cut.
    Jornada(filas);
    const auto e = AbrirCubrir();
    EXPECT_EQ(e->C("Encuentro1").titulo, "Sevilla-Betis" + std::string(16, '.'));
    EXPECT_EQ(e->C("Encuentro2").titulo, "M\u00e1laga-C\u00e1diz" + std::string(17, '.'));
    EXPECT_EQ(e->C("Encuentro3").titulo, "Internazionale-Borussia Dortm");
    EXPECT_EQ(e->C("Encuentro4").titulo, "Internazionale-BorussiaDortmun");
    EXPECT_EQ(e->C("Encuentro1").tamanoFuente, 10);
    // The document also receives the names converted to UTF-8.
    EXPECT_EQ(e->Documento->Local(2), "M\u00e1laga");
    EXPECT_EQ(e->Documento->Foraneo(15), "V15");

    entorno.Escribir("Dat/T15/Qu1507.prq", std::string("short"));
    const auto vacio = Abrir(NucleoCubrirQuin::ModoVer);
    EXPECT_EQ(vacio->C("Encuentro9").titulo, "-" + std::string(28, '.')) << "a missing or short matchday: empty rows";
}

// Saved files are added step by step: none, one, then four of three types.
TEST_F(CargaJornada, SavedBetsChooseTheTypeAndTheArrows)
{
    Jornada(FilasSimples());
    auto e = Abrir(NucleoCubrirQuin::ModoVer);
    EXPECT_EQ(e->TipoQuiniela, 0) << "nothing saved: left as it was";
    EXPECT_FALSE(e->C("BarrArrow").visible);

    Guardadas({"Qu1507D01.prq"});
    e = Abrir(NucleoCubrirQuin::ModoVer);
    EXPECT_EQ(e->TipoQuiniela, 2);
    EXPECT_EQ(e->NumQuinielas.total, 1);
    EXPECT_FALSE(e->C("BarrArrow").visible) << "one saved bet: no arrows";

    // Added to the D01 already there, which makes two D files and four in total.
    Guardadas({"Qu1507D02.prq", "Qu1507C01.prq", "Qu1507S01.prq"});
    e = Abrir(NucleoCubrirQuin::ModoEscrutinio);
    // With S, D and C files present, the editor settles on type 1.
    EXPECT_EQ(e->TipoQuiniela, 1);
    EXPECT_EQ(e->NumQuinielas.total, 4);
    EXPECT_EQ(e->NumQuinielas.cuenta[2], 2);
    EXPECT_EQ(e->NumQuinielas.cuenta[4], 1);
    EXPECT_TRUE(e->C("BarrArrow").visible);
    EXPECT_TRUE(e->C("BarrArrow2").visible);
}

// The operator's source with the given rows 1 to 14.
std::string Lae(const std::vector<std::array<int, 3>>& filas)
{
    // Matches that are not given stay at zero, which loading treats as no data. Match i, counted
    // from 0, takes places 3i to 3i + 2.
    std::vector<int> v(50, 0);
    for (std::size_t i = 0; i < filas.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k)
            v[3 * i + k] = filas[i][k];
    return TextoLae(v);
}

// Both orders run from the most even match to the most decided one. Triples sort by spread, the
// sum of the differences between the three percentages: 80, 15, 5 gives 65 + 75 + 10 = 150.
// Doubles sort by the gap between the two highest: 80 - 15 = 65.
TEST_F(CargaJornada, ActivePercentagesAndTheTwoOrders)
{
    Jornada(FilasSimples());
    // Match 3 has no data; matches 4 and 5 tie on both measures with match 6
    // by spread only.
    Temporal("ArchP.txt", Lae({{80, 15, 5}, {34, 33, 33}, {0, 0, 0}, {50, 30, 20}, {50, 30, 20}, {20, 30, 50}, {40, 40, 20}}));
    const auto e = AbrirCubrir();
    ASSERT_EQ(e->FuenteEnUso, FuenteLae);
    EXPECT_EQ(e->Signo(1, 1).LeerPorcentUno(), 80);
    EXPECT_EQ(e->Signo(1, 1).LeerSignoProbable(), 1);
    EXPECT_EQ(e->PorcentActivo[2], (std::array<std::int16_t, 4>{34, 33, 33, 0}));
    // Spreads: 150, 2, -, 60, 60, 60, 40; gaps: 65, 1, -, 20, 20, 20, 0.
    const std::array<std::uint16_t, 7> triples{0, 2, 7, 4, 5, 6, 1};
    // Matches 2 and 7 swap places between the orders: 7 has the smaller gap (0 against 1) but the
    // larger spread (40 against 2). Matches 4, 5 and 6 tie and stay in match order. Index 0 is
    // unused.
    const std::array<std::uint16_t, 7> dobles{0, 7, 2, 4, 5, 6, 1};
    for (std::size_t k = 1; k <= 6; ++k) {
        EXPECT_EQ(e->OrdenTriples[k], triples[k]) << k;
        EXPECT_EQ(e->OrdenDobles[k], dobles[k]) << k;
    }
    // Match 3 has no data and is left out, so six entries are followed by a zero.
    EXPECT_EQ(e->OrdenTriples[7], 0);
    EXPECT_EQ(e->C("BPrAuto15").arriba, 327);
    EXPECT_FALSE(e->C("BPrAuto16").visible);
}

// A confidence of zero takes a match out even though its percentages are filled in.
TEST_F(CargaJornada, OwnForecastSkipsMatchesWithoutConfidence)
{
    Jornada(FilasSimples());
    for (int i = 1; i <= 14; ++i) {
        propias.propio[std::size_t(i)] = {50, 30, 20};
        // Match 5 has the same forecast as the others, so its confidence alone accounts for its
        // absence.
        propias.confianza[std::size_t(i)] = i == 5 ? 0.0f : 80.0f;
    }
    propias.propio[15] = {10, 20, 70};
    const auto e = AbrirCubrir();
    ASSERT_EQ(e->FuenteEnUso, FuentePropia);
    EXPECT_EQ(e->Signo(1, 5).LeerPorcentUno(), 0) << "the cell is not told";
    EXPECT_EQ(e->PorcentActivo[5][0], 0);
    // Row 15 is copied although the loop above gave it no confidence.
    EXPECT_EQ(e->PorcentActivo[15][2], 70);
    for (int k = 1; k <= 13; ++k)
        EXPECT_NE(e->OrdenTriples[std::size_t(k)], 5) << k;
    // Thirteen of the fourteen matches are ordered, and the slot left over holds zero.
    EXPECT_EQ(e->OrdenTriples[14], 0);
    EXPECT_FALSE(e->C("BPrAuto15").visible) << "no Pleno forecast";
    EXPECT_FALSE(e->C("BPrAuto15").habilitado);
}

// ------------------------------------------------------------ result lookup

class BuscaResultados : public CargaJornada {
protected:
    void Equipos(const std::vector<std::pair<std::string, int>>& equipos) { EscribirEquipos(entorno, equipos); }
    // The records are written as raw bytes, so PartidoOTorneo has to match the file's record
    // layout exactly.
    void OtrosTorneos(const std::vector<PartidoOTorneo>& partidos)
    {
        std::vector<std::uint8_t> datos;
        for (const auto& p : partidos) {
            const auto* b = reinterpret_cast<const std::uint8_t*>(&p);
            datos.insert(datos.end(), b, b + sizeof p);
        }
        entorno.Escribir("Dat/T15/OTrorneo15.prq", datos);
    }
    static PartidoOTorneo Otro(std::uint16_t numero, const char* l, const char* v, std::uint16_t gl, std::uint16_t gv)
    {
        PartidoOTorneo p;
        p.numero = numero;
        // Copies at most 15 characters and fills the rest of that span with zeros when the name is
        // shorter.
        std::strncpy(p.local, l, 15);
        std::strncpy(p.visitante, v, 15);
        p.golesLocal = gl;
        p.golesVisitante = gv;
        return p;
    }
    void Base(const std::string& resultados)
    {
        // Creates the season folder before the base writes into it.
        entorno.Escribir("Dat/T15/keep", std::string());
        TBDQuinielas b(15, 7);
        // Results are indexed from 1, so a space fills place 0. The 16 characters after it are the
        // 14 matches and the two Pleno sides, with n for unknown.
        std::string r = " " + resultados;
        // A fatal check inside a helper leaves just the helper; the calling test goes on.
        ASSERT_TRUE(b.PonerResultados(r.c_str()));
    }
};

// One matchday mixes the possible sources: this season's league, the next season, other
// tournaments and results the base already knows. Rows that must find nothing are placed among
// them.
TEST_F(BuscaResultados, UnknownResultsComeFromTheSeasonData)
{
    DivisionLiga d1;
    d1.equipos = {"Sevilla", "Betis", "Girona", "Getafe"};
    // Round r is stored at index r - 1, so index 4 is round 5.
    d1.jornadas.resize(6);
    d1.jornadas[4] = {{"Sevilla", "Betis", 3, 1}, {"Girona", "Getafe", 4, 4}}; // round 5
    // Negative goals mark a match that has not been played.
    d1.jornadas[5] = {{"Girona", "Sevilla", 1, 1}, {"Getafe", "Betis", -1, -1}};
    entorno.Escribir("Dat/T15/" + TTemporada::NombreArchivo(1, 15), ArchivoTemporada(15, d1, DivisionLiga{}));
    DivisionLiga n1 = d1;
    n1.jornadas[1] = {{"Betis", "Getafe", 0, 2}}; // next season, round 2
    entorno.Escribir("Dat/T16/" + TTemporada::NombreArchivo(1, 16), ArchivoTemporada(16, n1, DivisionLiga{}));
    // The number beside a team is its league. Ajax has 0, which sends its match to the other
    // tournaments.
    Equipos({{"Sevilla", 1}, {"Betis", 1}, {"Girona", 1}, {"Getafe", 1}, {"Ajax", 0}});
    // Porto-Benfica appears twice to show that the first record decides. Ajax-PSV has a score only
    // under number 250, which is passed over, and its other record holds 65535, no result.
    OtrosTorneos({Otro(1, "Porto", "Benfica", 2, 0), Otro(2, "Porto", "Benfica", 0, 1), Otro(250, "Ajax", "PSV", 5, 0),
                  Otro(3, "Ajax", "PSV", 65535, 65535)});

    auto filas = FilasSimples();
    filas[0] = {"Sevilla", "Betis", 1, 5};     // 3-1: 'a'
    filas[1] = {"Betis", "Sevilla", 1, 5};     // no such match (names in the other order)
    filas[2] = {"Sevilla", "Getafe", 1, 5};    // home name alone does not do
    filas[3] = {"Girona", "Sevilla", 1, 6};    // 1-1: 'b'
    filas[4] = {"Getafe", "Betis", 1, 6};      // not played
    filas[5] = {"Porto", "Benfica", 0, 0};     // another tournament, first match decides: 'a'
    filas[6] = {"Ajax", "PSV", 1, 5};          // home team of no league: other tournaments; 250 is no match
    // 102 stands for round 2 of the next season, so the score comes from the T16 file: 0-2 gives
    // 'c'.
    filas[7] = {"Betis", "Getafe", 1, 102};    // next season's round 2: 'c'
    // Round 5 has this match at 3-1, which would give 'a'; the stored 'b' must win.
    filas[8] = {"Sevilla", "Betis", 1, 5};     // known in the base: kept
    filas[14] = {"Girona", "Getafe", 1, 5};    // Pleno 4-4
    Jornada(filas);
    Base("nnnnnnnnbnnnnnnn");
    const auto e = Cargar(NucleoCubrirQuin::ModoEscrutinio);
    const std::string esperado = "annbnancbnnnnn";
    for (int i = 1; i <= 14; ++i) {
        EXPECT_EQ(e->ResultadosOriginales[std::size_t(i)], esperado[std::size_t(i - 1)]) << i;
        EXPECT_EQ(e->Resultados[std::size_t(i)], e->ResultadosOriginales[std::size_t(i)]) << i;
        // Loading finds results but does not score them, so these places are still blank.
        EXPECT_EQ(e->ResultadosEscrutados[std::size_t(i)], ' ');
    }
    // Four goals fall into the top class, '3', which stands for three or more.
    EXPECT_EQ(e->Resultados[15], '3');
    EXPECT_EQ(e->Resultados[16], '3');
    EXPECT_TRUE(e->PlenoCompleto);
}

// The two Pleno sides are completed separately, and the Pleno as a whole is complete only when
// both are.
TEST_F(BuscaResultados, PlenoClassesAsTheBaseStoresThem)
{
    DivisionLiga d1;
    d1.equipos = {"Sevilla", "Betis"};
    d1.jornadas = {{{"Sevilla", "Betis", 2, 0}}};
    entorno.Escribir("Dat/T15/" + TTemporada::NombreArchivo(1, 15), ArchivoTemporada(15, d1, DivisionLiga{}));
    Equipos({{"Sevilla", 1}, {"Betis", 1}});
    auto filas = FilasSimples();
    filas[14] = {"Sevilla", "Betis", 1, 1};

    Jornada(filas);
    Base("nnnnnnnnnnnnnnnn");
    auto e = Cargar(NucleoCubrirQuin::ModoEscrutinio);
    // Goals below three are stored as their own digit, so 2-0 gives '2' and '0'.
    EXPECT_EQ(e->Resultados[15], '2');
    EXPECT_EQ(e->Resultados[16], '0');
    EXPECT_TRUE(e->PlenoLocalCompleto && e->PlenoForaneoCompleto && e->PlenoCompleto);

    // A side the base knows is kept; the unknown one is looked up.
    Base("nnnnnnnnnnnnnn1n");
    e = Cargar(NucleoCubrirQuin::ModoEscrutinio);
    // The base's '1' stands although the season data says 2, while the away side is filled in from
    // the 2-0 score.
    EXPECT_EQ(e->Resultados[15], '1');
    EXPECT_EQ(e->Resultados[16], '0');

    // Without season data nothing is found and nothing is complete.
    entorno.Escribir("Dat/T15/" + TTemporada::NombreArchivo(1, 15), std::string("x"));
    Base("nnnnnnnnnnnnnn1n");
    e = Cargar(NucleoCubrirQuin::ModoEscrutinio);
    EXPECT_EQ(e->Resultados[16], 'n');
    // The home side counts as complete on the base's word alone, without season data.
    EXPECT_TRUE(e->PlenoLocalCompleto);
    EXPECT_FALSE(e->PlenoForaneoCompleto);
    EXPECT_FALSE(e->PlenoCompleto);
}

} // namespace
