// Final tables computed by the model from the demo data of the build's
// program folder, against the points counted here straight from the results.
#include "model/Clasebdequipos.h"
#include "model/Clasetemporada.h"
#include "platform/ProgramDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Points, won, drawn, lost, goals for, goals against.
using Linea = std::tuple<int, int, int, int, int, int>;

// Builds one line per team from the raw results, best first. Team names serve only as keys while
// adding up and are dropped from what is returned.
std::vector<Linea> DesdeJson(const std::string& ruta)
{
    std::ifstream f(ruta);
    const auto j = nlohmann::json::parse(f);
    std::map<std::string, Linea> t;
    for (const auto& m : j["matches"]) {
        // Indexing the map creates a zero line, so a team whose matches have no score yet still
        // counts towards the table's size.
        t[m["team1"].get<std::string>()];
        t[m["team2"].get<std::string>()];
        if (!m["score"].contains("ft"))
            continue;
        const int g1 = m["score"]["ft"][0], g2 = m["score"]["ft"][1];
        // Adds one match from one team's side, goals for first, hence the two calls with the goals
        // swapped. A 3-1 gives the first team 3 points, a win and 3 for, 1 against; the second
        // gets a loss and 1 for, 3 against.
        auto Sumar = [](Linea& l, int f, int c) {
            auto& [p, w, d, lo, gf, ga] = l;
            gf += f;
            ga += c;
            if (f > c) {
                p += 3;
                ++w;
            } else if (f == c) {
                p += 1;
                ++d;
            } else
                ++lo;
        };
        Sumar(t[m["team1"]], g1, g2);
        Sumar(t[m["team2"]], g2, g1);
    }
    std::vector<Linea> r;
    for (const auto& [n, l] : t)
        r.push_back(l);
    // Sorting through reverse iterators puts the highest tuple first: points decide, then wins,
    // then draws and so on along Linea. Goal difference plays no part.
    std::sort(r.rbegin(), r.rend());
    return r;
}

// The same lines from the model, kept in the order the division gives its teams. The table has to
// be calculated before the division is read.
std::vector<Linea> DesdeModelo(int liga, int temporada, int division)
{
    TTemporada t{std::uint16_t(liga), std::uint16_t(temporada)};
    EXPECT_TRUE(t.Cargada());
    if (division == 1)
        t.CalcularClasificacionDiv1(false);
    else
        t.CalcularClasificacionDiv2(false);
    const TDivision& d = division == 1 ? t.Division1() : t.Division2();
    std::vector<Linea> r;
    for (std::uint16_t i = 0; i < d.NumEquipos(); ++i) {
        const TEquipo e = d.Equipo(i);
        // The fields must follow the order of Linea, as the test compares whole tuples. Points are
        // asked of the division, the other figures of the team.
        r.emplace_back(d.Puntos(e), e.Ganados(), e.Empatados(), e.Perdidos(), e.GolesFavor(), e.GolesContra());
    }
    return r;
}

// One table to compare: temporada is the two-digit year the season starts in (15 for 2015-16), and
// archivo is relative to DEMO_JSON_DIR.
struct Caso {
    int liga, temporada, division;
    const char* archivo;
};

} // namespace

TEST(DemoTablas, FinalTablesMatchTheResults)
{
    ASSERT_TRUE(std::filesystem::is_directory(DEMO_JSON_DIR)) << "no league results in " << DEMO_JSON_DIR;
    brovena::PonerDirAplicacion(BROVENA_PROGRAM_DIR);
    for (const Caso& c : {Caso{1, 15, 1, "2015-16/es.1.json"}, Caso{1, 15, 2, "2015-16/es.2.json"},
                          Caso{2, 15, 1, "2015-16/en.1.json"}, Caso{4, 15, 1, "2015-16/de.1.json"},
                          Caso{5, 19, 1, "2019-20/fr.1.json"}}) {
        SCOPED_TRACE(c.archivo);
        const auto json = DesdeJson(std::string(DEMO_JSON_DIR) + "/" + c.archivo);
        const auto modelo = DesdeModelo(c.liga, c.temporada, c.division);
        // The loops below index both tables with the same i, so a difference in size has to end
        // the test here.
        ASSERT_EQ(modelo.size(), json.size());
        ASSERT_GE(json.size(), 3u);
        // Whole lines are compared for the top three only. Further down, teams level on points may
        // stand in another order in the model than in the tuple sort, but the list of points is
        // the same either way.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(modelo[i], json[i]) << "place " << i + 1;
        std::vector<int> pm, pj;
        for (std::size_t i = 0; i < json.size(); ++i) {
            pm.push_back(std::get<0>(modelo[i]));
            pj.push_back(std::get<0>(json[i]));
        }
        EXPECT_EQ(pm, pj) << "every team's points, in standings order";
    }
    // Known tops, as published: 2015-16 Primera 91, 90, 88; Premier League 81, 71, 70.
    EXPECT_EQ(std::get<0>(DesdeModelo(1, 15, 1)[0]), 91);
    // Index 2 is third place, the 88 of the list above.
    EXPECT_EQ(std::get<0>(DesdeModelo(1, 15, 1)[2]), 88);
    EXPECT_EQ(std::get<0>(DesdeModelo(2, 15, 1)[0]), 81);
}

TEST(DemoEquipos, OneRecordPerClubOverTheSeasons)
{
    ASSERT_TRUE(std::filesystem::is_directory(DEMO_JSON_DIR)) << "no league results in " << DEMO_JSON_DIR;
    brovena::PonerDirAplicacion(BROVENA_PROGRAM_DIR);
    TBDEquipos bd;
    int equipos = 0;
    for (int liga = 1; liga <= 5; ++liga)
        for (int ss = 10; ss <= 30; ++ss) {
            TTemporada t{std::uint16_t(liga), std::uint16_t(ss)};
            for (int div = 1; div <= 2; ++div)
                for (const auto& n : div == 1 ? t.ListaEquiposDiv1() : t.ListaEquiposDiv2()) {
                    SCOPED_TRACE(n + " " + std::to_string(ss));
                    // The club's code must be the number of the league it was listed in, so a name
                    // the base does not hold under that league fails here.
                    EXPECT_EQ(bd.CodigoEquipo(n), liga);
                    const TemporadaEquipo& e = bd.DatosTemporada(n, std::int16_t(ss));
                    // The season's entry has a field for each division, and the one for the
                    // division that listed the team must not be zero.
                    EXPECT_NE(div == 1 ? e.primera : e.segunda, 0);
                    ++equipos;
                }
        }
    // Guards against loops that found no teams and so checked nothing.
    EXPECT_GT(equipos, 1000);
    // The results name this club "Bor. Mönchengladbach" up to 2019-20 and
    // "Borussia Mönchengladbach" after: one record holds both spans.
    EXPECT_EQ(bd.CodigoEquipo("BOR. MÖNCHENGLA"), 0);
    // Names here are in capitals and cut to 15 characters. Season 15 falls in the span of the
    // shorter spelling and 22 in that of the longer, yet both must be found under this one name.
    EXPECT_NE(bd.DatosTemporada("BORUSSIA MÖNCHE", 15).primera, 0);
    EXPECT_NE(bd.DatosTemporada("BORUSSIA MÖNCHE", 22).primera, 0);
}
