// The comparison engine on the demo data of the build's program folder,
// against counts made here straight from the league results it was built
// from: meetings by venue, the head-to-head and home grids, the home record
// of the newest seasons, across divisions and across leagues.
#include "comparison/Comparativa.h"

#include "platform/ProgramDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

using namespace brovena;

namespace {

// The names are the long ones of the JSON, not those of the team database, so the tests pick a
// club by a part of its name. Resultados fills the fields by position, so their order has to stay.
struct PartidoJson {
    int temporada, ronda;
    std::string local, visitante;
    int gl, gv;
};

// Every played league-round match of the given files (e.g. "de.1.json") of
// every season, with the season as its two digits.
std::vector<PartidoJson> Resultados(const std::vector<std::string>& archivos)
{
    // Group 1 catches "Matchday 7" and "Regular, Matchday 7", group 2 catches "7. Round". The
    // whole text has to match, so a round with other words around it is dropped.
    static const std::regex ronda(R"((?:Regular, )?Matchday (\d+)|(\d+)\. Round)");
    std::vector<PartidoJson> r;
    // The folders come in no fixed order, so a test that needs the matches by age has to sort
    // them.
    for (const auto& carpeta : std::filesystem::directory_iterator(DEMO_JSON_DIR)) {
        if (!carpeta.is_directory())
            continue;
        // A folder name starts with its four-digit year: "2025-26" gives 2025 % 100 = 25. A name
        // without leading digits would make stoi throw.
        const int ss = std::stoi(carpeta.path().filename().string().substr(0, 4)) % 100;
        for (const std::string& a : archivos) {
            std::ifstream f(carpeta.path() / a);
            // A season need not have each of the files; one that does not open is passed over.
            if (!f)
                continue;
            const auto j = nlohmann::json::parse(f);
            for (const auto& m : j["matches"]) {
                std::smatch s;
                const std::string texto = m.value("round", "");
                if (!std::regex_match(texto, s, ronda) || !m.contains("score") || !m["score"].contains("ft"))
                    continue;
                // Just one of the two groups takes part in a match. The other is an empty string,
                // on which stoi would throw.
                r.push_back({ss, std::stoi(s[1].matched ? s[1].str() : s[2].str()), m["team1"], m["team2"],
                             m["score"]["ft"][0], m["score"]["ft"][1]});
            }
        }
    }
    return r;
}

using Es = std::function<bool(const std::string&)>;

Es Contiene(const std::string& parte)
{
    // The text is captured by value, so the predicate stays valid after the caller's argument is
    // gone.
    return [parte](const std::string& n) { return n.find(parte) != std::string::npos; };
}

int Clase(int g)
{
    // Three goals and more share the last class, so a 5-4 falls in cell [3][3].
    return std::min(g, 3);
}

class Demo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::is_directory(DEMO_JSON_DIR)) << "no league results in " << DEMO_JSON_DIR;
        // The program folder is set before the engine is made, so what the engine reads from then
        // on comes from the demo data.
        PonerDirAplicacion(BROVENA_PROGRAM_DIR);
        motor = std::make_unique<TComparativa>(25);
        motor->HayPesos = 1;
        // Set by hand, so no weights file decides the results. The six factors add up to 100; w7 =
        // 3, w9 = 10 and the even referee split follow. The expected figures of the tests below
        // rest on these numbers.
        motor->Pesos = {20, 15, 20, 15, 15, 15, 0, 3, 5, 10, 50, 50};
    }
    void Correr(const std::string& local, const std::string& foraneo)
    {
        for (auto [lado, n] : {std::pair{true, local}, std::pair{false, foraneo}}) {
            // A true here would mean that a similar name is waiting to be accepted, so the names
            // passed in have to be written as in the team database.
            ASSERT_FALSE(motor->ProponerEquipo(lado, n)) << n;
            motor->AsentarEquipo(lado);
        }
        ASSERT_EQ(motor->LocalEnBD + motor->ForaneoEnBD, 2);
        motor->GenerarEstadistica();
    }
    std::unique_ptr<TComparativa> motor;
};

// Counts of one club's view of a set of matches: [won, drawn, lost][total, home, away].
std::array<std::array<int, 3>, 3> Recuento(const std::vector<PartidoJson>& ps, const Es& club)
{
    std::array<std::array<int, 3>, 3> r{};
    for (const auto& p : ps) {
        // A match is taken as away whenever the club is not its home side, so the list must hold
        // only matches of that club. An away 1-2 gives a = 2, b = 1 and adds to won/total and
        // won/away.
        const bool casa = club(p.local);
        const int a = casa ? p.gl : p.gv, b = casa ? p.gv : p.gl;
        const int k = a > b ? 0 : a == b ? 1 : 2;
        ++r[std::size_t(k)][0];
        ++r[std::size_t(k)][casa ? 1 : 2];
    }
    return r;
}

std::array<std::array<int, 4>, 4> Rejilla(const std::vector<PartidoJson>& ps)
{
    // Rows are the home side's goals and columns the visitor's, whichever of the two is the club
    // under test.
    std::array<std::array<int, 4>, 4> g{};
    for (const auto& p : ps)
        ++g[std::size_t(Clase(p.gl))][std::size_t(Clase(p.gv))];
    return g;
}

// Cuts one 4x4 grid out of the engine's row. The blocks start at 0 for meetings at the local
// club's ground, 4 for all meetings, 8 and 12 for the local club's home and total matches, 16 and
// 20 for the foraneo's away and total matches.
std::array<std::array<int, 4>, 4> Bloques(const FilaResultados& f, int desde)
{
    std::array<std::array<int, 4>, 4> g{};
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            g[i][j] = f[std::size_t(desde) + i][j];
    return g;
}

std::vector<PartidoJson> Filtrar(const std::vector<PartidoJson>& ps, const std::function<bool(const PartidoJson&)>& f)
{
    std::vector<PartidoJson> r;
    std::copy_if(ps.begin(), ps.end(), std::back_inserter(r), f);
    return r;
}

} // namespace

TEST_F(Demo, TwoClubsThatMetEverySeason)
{
    // Both divisions are read, so that a season spent in the second one would count too.
    const auto todos = Resultados({"de.1.json", "de.2.json"});
    const Es dortmund = Contiene("Dortmund"), bayern = Contiene("Bayern");
    auto duelos = Filtrar(todos, [&](const PartidoJson& p) {
        return (dortmund(p.local) && bayern(p.visitante)) || (bayern(p.local) && dortmund(p.visitante));
    });
    std::set<int> temporadas;
    for (const auto& p : duelos)
        temporadas.insert(p.temporada);
    // Checks the data itself first: with a season missing, the comparisons below would prove less.
    ASSERT_EQ(temporadas.size(), 16u) << "they met in every season of the demo";
    Correr("B. DORTMUND", "BAYERN MÜNCHEN");
    const TComparativa& m = *motor;

    ASSERT_EQ(m.NumEnfrentamientos, int(duelos.size()));
    const auto rL = Recuento(duelos, dortmund), rF = Recuento(duelos, bayern);
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t v = 0; v < 3; ++v) {
            // The last index is the side. Both views come from the same matches, so a local win
            // has to show up as a foraneo defeat.
            EXPECT_EQ(m.RecuentoEnfrent[k][v][0], rL[k][v]) << "local " << k << " " << v;
            EXPECT_EQ(m.RecuentoEnfrent[k][v][1], rF[k][v]) << "foraneo " << k << " " << v;
        }
    EXPECT_EQ(Bloques(m.Resultados, 4), Rejilla(duelos));
    EXPECT_EQ(Bloques(m.Resultados, 0),
              Rejilla(Filtrar(duelos, [&](const PartidoJson& p) { return dortmund(p.local); })));
    // Newest first; each row flagged when played at the local club's ground.
    std::sort(duelos.begin(), duelos.end(), [](const PartidoJson& a, const PartidoJson& b) {
        // Season first, then round, both descending. Two-digit seasons can be compared directly
        // because the demo does not cross a century.
        return std::tie(a.temporada, a.ronda) > std::tie(b.temporada, b.ronda);
    });
    for (std::size_t k = 0; k < duelos.size(); ++k) {
        // Row 0 of the meetings is not used, so the k-th match of the sorted list is row k + 1.
        const Enfrentamiento& e = m.Enfrentamientos[k + 1];
        EXPECT_EQ(e.Temporada, duelos[k].temporada);
        EXPECT_EQ(e.GolesLocal + "-" + e.GolesVisitante, std::to_string(duelos[k].gl) + "-" + std::to_string(duelos[k].gv));
        EXPECT_EQ(m.MarcaEnfrent[k + 1], dortmund(duelos[k].local) ? 1 : 0);
    }
    // The ten newest meetings weighed by their age.
    float total = 0;
    for (std::size_t k = 0; k < 10; ++k) {
        // One point is lost per season of age, and 30 percent is added in whole numbers: season 24
        // gives b = 99, 99 * 30 / 100 = 29, so 128.
        const int b = 100 - (25 - duelos[k].temporada);
        total += float(b * 30 / 100 + b);
    }
    EXPECT_EQ(m.Acumulados().PesoTotal, total);

    // The local club's home record over the newest w7 + 1 = 4 seasons, and
    // its home grid over all of them.
    const auto casa = Filtrar(todos, [&](const PartidoJson& p) { return dortmund(p.local); });
    // Current season 25 less w7 = 3 leaves seasons 22 to 25.
    const auto recientes = Recuento(Filtrar(casa, [](const PartidoJson& p) { return p.temporada >= 22; }), dortmund);
    EXPECT_EQ(m.Acumulados().JugadosCasaL, float(recientes[0][0] + recientes[1][0] + recientes[2][0]));
    EXPECT_EQ(m.Acumulados().GanadosCasaL, float(recientes[0][0]));
    // A draw counts as half: three draws give 1.5.
    EXPECT_EQ(m.Acumulados().EmpatesCasaL, 0.5f * float(recientes[1][0]));
    EXPECT_EQ(Bloques(m.Resultados, 8), Rejilla(casa));
    // Total 2 belongs to the block starting at 8, the local club's home grid.
    EXPECT_EQ(m.TotalesResultados[2], casa.size());
    const auto fuera = Filtrar(todos, [&](const PartidoJson& p) { return bayern(p.visitante); });
    EXPECT_EQ(Bloques(m.Resultados, 16), Rejilla(fuera));

    // The current season by matchday, with the positions a fresh read gives.
    const auto actuales = Filtrar(todos, [&](const PartidoJson& p) {
        return p.temporada == 25 && (dortmund(p.local) || dortmund(p.visitante));
    });
    int enSerie = 0;
    // Elements are indexed by matchday from 1, and Resultado 0 marks a matchday without a played
    // match.
    for (std::size_t r = 1; r < 100; ++r)
        enSerie += m.PartidosLigaL[r].Resultado != 0;
    EXPECT_EQ(enSerie, int(actuales.size()));
    TTemporada fresca(4, 25);
    // The table has to be computed before the history and the ordered list are asked for.
    fresca.CalcularClasificacionDiv1(true);
    const TEquipo e = fresca.EquipoPorNombreDiv1(m.NombreLocal);
    // Makes sure the loop below has a good number of matchdays to compare.
    ASSERT_GT(m.UltimaJornadaL, 20);
    for (int r = 1; r <= m.UltimaJornadaL; ++r)
        EXPECT_EQ(m.PosicionJornadaL[std::size_t(r)], e.Historial()[std::size_t(r)].posicion) << "matchday " << r;
    const std::vector<std::string> orden = fresca.ListaEquiposDiv1();
    // The place in the table counts from 1. A club missing from the list would give its size plus
    // one.
    EXPECT_EQ(m.DatosObjetivos[7], 1 + int(std::find(orden.begin(), orden.end(), m.NombreLocal) - orden.begin()));
    // Only a lower bound is asked: it shows that the percentages were worked out and not left at
    // 0.
    EXPECT_GT(m.P1 + m.PX + m.P2, 99);
}

TEST_F(Demo, AClubThatChangedDivision)
{
    const auto todos = Resultados({"de.1.json", "de.2.json"});
    const Es hsv = Contiene("Hamburger SV"), werder = Contiene("Werder");
    Correr("HAMBURGER SV", "WERDER BREMEN");
    const TComparativa& m = *motor;
    const auto duelos = Filtrar(todos, [&](const PartidoJson& p) {
        return (hsv(p.local) && werder(p.visitante)) || (werder(p.local) && hsv(p.visitante));
    });
    // In the first division up to 2017-18 and again in 2025-26, in the second
    // in 2021-22 with Werder too.
    EXPECT_TRUE(std::any_of(duelos.begin(), duelos.end(), [](const PartidoJson& p) { return p.temporada == 21; }));
    // Meetings in either division count alike, so the total has to match both files together.
    EXPECT_EQ(m.NumEnfrentamientos, int(duelos.size()));
    const auto r = Recuento(duelos, hsv);
    // Two single cells are enough here: the local club's home wins, then its away defeats.
    EXPECT_EQ(m.RecuentoEnfrent[0][1][0], r[0][1]);
    EXPECT_EQ(m.RecuentoEnfrent[2][2][0], r[2][2]);
    EXPECT_EQ(Bloques(m.Resultados, 4), Rejilla(duelos));
    const auto casa = Filtrar(todos, [&](const PartidoJson& p) { return hsv(p.local); });
    EXPECT_EQ(Bloques(m.Resultados, 8), Rejilla(casa));
    const auto todosHsv = Filtrar(todos, [&](const PartidoJson& p) { return hsv(p.local) || hsv(p.visitante); });
    EXPECT_EQ(Bloques(m.Resultados, 12), Rejilla(todosHsv));
    // The division is that of the current season, not of the older ones gathered.
    EXPECT_EQ(m.DivisionL, 1);
}

TEST_F(Demo, TwoClubsOfDifferentLeagues)
{
    // Real Madrid Castilla, of the second division, is another club.
    const auto espana = Resultados({"es.1.json"});
    const auto alemania = Resultados({"de.1.json", "de.2.json"});
    // A prefix test alone would let the Castilla side in; reading just the first division file
    // keeps it out.
    const Es madrid = [](const std::string& n) { return n.rfind("Real Madrid", 0) == 0; };
    const Es bayern = Contiene("Bayern");
    Correr("REAL MADRID", "BAYERN MÜNCHEN");
    const TComparativa& m = *motor;
    EXPECT_EQ(m.CodigoLigaL, 1);
    EXPECT_EQ(m.CodigoLigaF, 4);
    EXPECT_EQ(m.NumEnfrentamientos, 0);
    EXPECT_EQ(Bloques(m.Resultados, 8), Rejilla(Filtrar(espana, [&](const PartidoJson& p) { return madrid(p.local); })));
    EXPECT_EQ(Bloques(m.Resultados, 16),
              Rejilla(Filtrar(alemania, [&](const PartidoJson& p) { return bayern(p.visitante); })));
    // The foraneo's grids follow its own league, unlike the away record checked below.
    EXPECT_EQ(Bloques(m.Resultados, 20),
              Rejilla(Filtrar(alemania, [&](const PartidoJson& p) { return bayern(p.local) || bayern(p.visitante); })));
    // The away record is taken from the local club's league: none here, so
    // Campo falls back; Clasificacion and Objetivos cannot compare.
    EXPECT_EQ(m.Acumulados().JugadosFueraF, 0);
    EXPECT_EQ(m.ValorFactor[1][0], 25);
    EXPECT_EQ(m.ValorFactor[0][0], 0);
    EXPECT_EQ(m.ValorFactor[0][1], 0);
    // 100 - w0 - w1 / 2 - w3 (no meeting weighed: nothing) - w4 (no referee) - w5.
    EXPECT_EQ(m.Confianza, 100 - 20 - 7 - 15 - 15);
    EXPECT_GT(m.UltimaJornadaF, 20) << "each club's own league season";
    EXPECT_GT(m.ValorFactor[2][1], 0) << "Racha from each club's own matchdays";
}
